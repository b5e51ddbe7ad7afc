#pragma once

#include "../ReportKitFolders.h"
#include "platform/text/FwText.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/layout/IDesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// A design canvas that holds bands and answers the naming rules over their
// items, with settable switches and margins.
class FakeCanvas : public PAF_PrintKit::IDesignCanvas {
public:
    bool showBoundaries = false;
    bool showInvisible = false;
    double leftMargin = 0, rightMargin = 0, topMargin = 0, pageWidth = 612;
    PAF_PrintKit::BandList bands;

    bool ShowBoundaries() const override { return showBoundaries; }
    bool ShowInvisibleItems() const override { return showInvisible; }
    double dLeftMargin() const override { return leftMargin; }
    double dRightMargin() const override { return rightMargin; }
    double dTopMargin() const override { return topMargin; }
    double GetWidth() const override { return pageWidth; }
    bool IsUniqueName(const PAF_PrintKit::PrintItem* item, const QString& name) const override
    {
        if (name.isEmpty())
            return true;
        for (const auto& band : bands)
            for (const auto& other : *band->Items())
                if (other.get() != item && !other->UID().isEmpty() && fw::TextEquals(other->UID(), name))
                    return false;
        return true;
    }
};

// Each test starts with an empty kit style dictionary, private folders and
// scripted prompts.
class LayoutTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        ReportKitFolders::SetUp();
        PAF_PrintKit::EnsureStyles();
    }

    static QJsonObject Json(const char* text) { return QJsonDocument::fromJson(text).object(); }
    static QByteArray Compact(const OrderedJsonObject& o) { return o.toJson(QJsonDocument::Compact); }
    // Stores a style under its name in the kit's dictionary.
    static std::shared_ptr<PAF_PrintKit::PrintStyle> AddStyle(const QString& name)
    {
        auto style = std::make_shared<PAF_PrintKit::PrintStyle>();
        style->Name = name;
        PAF_PrintKit::EnsureStyles().SetValue(name, style);
        return style;
    }

    ScriptedPrompts mPrompts;
    ScopedPrompts mScoped{mPrompts};
};
