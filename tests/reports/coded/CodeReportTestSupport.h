#pragma once

// A show with the whole schema behind a report-side show database, a page
// setup (US Letter, quarter-inch margins, in points) and the walks that list
// what a code-built report placed on a page, in page coordinates.

#include "../reportdb/ReportDBTestSupport.h"

#include "platform/printing/PrinterSetup.h"
#include "records/CShowDatabase.h"
#include "reports/coded/CodeReportInput.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/ReportRunCancelled.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

// One item as drawn: its kind, box in page coordinates, text and style.
struct PlacedItem {
    QString kind; // "text", "rect", "line", "image", "group"
    double left = 0, top = 0, width = 0, height = 0;
    QString text;
    RKT_Doriza::StyleSetPtr style;
    RKT_Doriza::ItemPtr item;
};

inline void CollectPlaced(const RKT_Doriza::ItemPtr& item, double dx, double dy, std::vector<PlacedItem>& out)
{
    using namespace RKT_Doriza;
    PlacedItem placed;
    placed.item = item;
    placed.style = item->Style();
    const Rect b = item->Bounds();
    placed.left = b.Left() + dx;
    placed.top = b.Top() + dy;
    placed.width = b.Width();
    placed.height = b.Height();
    if (auto group = std::dynamic_pointer_cast<GroupItem>(item)) {
        placed.kind = "group";
        out.push_back(placed);
        for (const ItemPtr& child : group->Items())
            CollectPlaced(child, dx + group->Left(), dy + group->Top(), out);
        return;
    }
    if (auto text = std::dynamic_pointer_cast<TextItem>(item)) {
        placed.kind = "text";
        placed.text = text->Text();
    } else if (std::dynamic_pointer_cast<RectItem>(item)) {
        placed.kind = "rect";
    } else if (std::dynamic_pointer_cast<LineItem>(item)) {
        placed.kind = "line";
    } else if (std::dynamic_pointer_cast<ImageItem>(item)) {
        placed.kind = "image";
    }
    out.push_back(placed);
}

inline std::vector<PlacedItem> Placed(const RKT_Doriza::PagePtr& page)
{
    std::vector<PlacedItem> out;
    for (const RKT_Doriza::ItemPtr& item : page->Items())
        CollectPlaced(item, 0, 0, out);
    return out;
}

inline std::vector<PlacedItem> PlacedTexts(const RKT_Doriza::PagePtr& page)
{
    std::vector<PlacedItem> texts;
    for (const PlacedItem& p : Placed(page))
        if (p.kind == "text")
            texts.push_back(p);
    return texts;
}

inline QStringList Texts(const RKT_Doriza::PagePtr& page)
{
    QStringList texts;
    for (const PlacedItem& p : PlacedTexts(page))
        texts << p.text;
    return texts;
}

// The first text item reading exactly `text`; none when there is none.
inline std::optional<PlacedItem> FindText(const RKT_Doriza::PagePtr& page, const QString& text)
{
    for (const PlacedItem& p : PlacedTexts(page))
        if (p.text == text)
            return p;
    return std::nullopt;
}

// How a report run on a report thread ended: stopped, or with another error.
struct RunOutcome {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> otherError{false};

    void Reset() { cancelled = otherError = false; }
    // Runs `create`, noting how it ended; the exception goes on to the thread.
    void Watch(const std::function<void()>& create)
    {
        try {
            create();
        } catch (const ReportRunCancelled&) {
            cancelled = true;
            throw;
        } catch (...) {
            otherError = true;
            throw;
        }
    }
};

class CodeReportTest : public ReportDBTest {
protected:
    void SetUp() override
    {
        ReportDBTest::SetUp();
        database = std::make_shared<CShowDatabase>();
        database->ConnectToDatabase(show);
        setup = std::make_shared<PrinterSetup>();
    }

    void Landscape() { setup->Landscape(true); }

    template <class Report>
    std::shared_ptr<Report> Run(const CodeReportInput& input = {})
    {
        auto report = std::make_shared<Report>(database, input);
        report->SetPrinterSetup(setup);
        report->CreateReport();
        return report;
    }

    std::shared_ptr<CShowDatabase> database;
    std::shared_ptr<PrinterSetup> setup;
};
