/*
 * Stands in for a drawing target: each operation hands its name and the raw address of its element
 * to record(), which appends them to one list in call order. The views are ignored. A test sets
 * failOn and failAt before rendering, and reads calls or Names() afterwards to see what was drawn
 * and how far it came.
 */
#pragma once

#include "reports/kit/document/IRenderer.h"

#include <QString>
#include <QStringList>

#include <functional>

// A renderer that records each call by its operation's name and the element
// it received, and can be made to raise at the n-th call of one operation.
class RecordingRenderer : public RKT_Doriza::IRenderer {
public:
    struct Call {
        QString name;
        // An address for comparing identity only. It keeps nothing alive, so it must not be
        // followed once the element may be gone.
        const void* element;
    };

    QList<Call> calls;
    // Raised by the operation named `failOn` at its `failAt`-th call (1-based).
    QString failOn;
    // Zero raises nothing, because the count is taken after the current call was added and so
    // starts at 1.
    int failAt = 0;

    QStringList Names() const
    {
        QStringList names;
        for (const Call& c : calls)
            names.append(c.name);
        return names;
    }

    void Barcode(const RKT_Doriza::BarcodeItemPtr& item, const RKT_Doriza::ViewPtr&) override { record("Barcode", item.get()); }
    void BeginDocument(const RKT_Doriza::DocumentPtr& d, const RKT_Doriza::ViewPtr&) override
    {
        record("BeginDocument", d.get());
    }
    void BeginGroup(const RKT_Doriza::GroupItemPtr& g, const RKT_Doriza::ViewPtr&) override { record("BeginGroup", g.get()); }
    void BeginPage(const RKT_Doriza::IPagePtr& p, const RKT_Doriza::ViewPtr&) override { record("BeginPage", p.get()); }
    void EndDocument(const RKT_Doriza::DocumentPtr& d, const RKT_Doriza::ViewPtr&) override { record("EndDocument", d.get()); }
    void EndGroup(const RKT_Doriza::GroupItemPtr& g, const RKT_Doriza::ViewPtr&) override { record("EndGroup", g.get()); }
    void EndPage(const RKT_Doriza::IPagePtr& p, const RKT_Doriza::ViewPtr&) override { record("EndPage", p.get()); }
    void Image(const RKT_Doriza::ImageItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("Image", i.get()); }
    void Line(const RKT_Doriza::LineItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("Line", i.get()); }
    void Oval(const RKT_Doriza::OvalItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("Oval", i.get()); }
    void PlainText(const RKT_Doriza::TextItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("PlainText", i.get()); }
    void Rect(const RKT_Doriza::RectItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("Rect", i.get()); }
    void RoundRect(const RKT_Doriza::RoundRectItemPtr& i, const RKT_Doriza::ViewPtr&) override { record("RoundRect", i.get()); }

private:
    // Appends before it tests for failure, so the raising call is in the list too. The count is
    // worked out anew from calls: with failOn "Rect" and failAt 2, the calls Rect, Line, Rect
    // raise at the third, where seen reaches 2. Later calls pass again, since seen is then above
    // failAt.
    void record(const char* name, const void* element)
    {
        calls.append({QString::fromLatin1(name), element});
        if (failOn == QLatin1String(name)) {
            int seen = 0;
            for (const Call& c : calls)
                seen += c.name == failOn ? 1 : 0;
            if (seen == failAt)
                throw std::runtime_error("renderer failed");
        }
    }
};
