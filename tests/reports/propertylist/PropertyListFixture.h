/*
 * Provides the shared base for the property list tests: an empty design canvas to which a test
 * adds bands and items, plus helpers to find and cast rows. Set-up fixes the process-wide state,
 * and tear-down clears the static hooks a test may have set before it drops the canvas. Items keep
 * a plain pointer to the canvas, so they are of use only while the fixture lives.
 */
#pragma once

#include "../ReportKitFolders.h"
#include "../datasource/DataSourceFixture.h"
#include "platform/graphics/Appearance.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/propertylist/PAF_PropertyListCC.h"
#include "reports/kit/propertylist/PAF_PropertyListKit.h"

#include <QStringList>

#include <memory>

namespace pltest {

using namespace PAF_PrintKit;
using PAF_PropertyListKit::ListItemPtr;
using PAF_PropertyListKit::ListItems;

inline QStringList Captions(const ListItems& rows)
{
    QStringList out;
    for (const ListItemPtr& row : rows)
        out << row->Caption;
    return out;
}

// The count drops only on a caption match, as && skips it otherwise: occurrence 1 passes the first
// match and returns the second. Too few matches give null.
inline ListItemPtr Row(const ListItems& rows, const QString& caption, int occurrence = 0)
{
    for (const ListItemPtr& row : rows)
        if (row->Caption == caption && occurrence-- == 0)
            return row;
    return nullptr;
}

// Null if the row is null or of another kind. The pointer is borrowed, so the row must be kept
// alive elsewhere.
template <class T>
T* As(const ListItemPtr& row)
{
    return dynamic_cast<T*>(row.get());
}

// A design canvas with its bands, on which the items of a test lie, with
// scripted prompts and the light appearance.
class PropertyListTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        ReportKitFolders::SetUp();
        Appearance::SetDarkModeOverride(false);
        canvas = std::make_unique<DesignCanvas>();
        // Empties the canvas so that the first AddBand counts from zero.
        canvas->aroBands.clear();
        canvas->aroUndo.clear();
    }
    void TearDown() override
    {
        Appearance::SetDarkModeOverride(std::nullopt);
        // These hooks are static and may capture the test's locals or the fixture, so they must
        // not survive into the next test.
        MenuItem::SetPopupHandler(nullptr);
        PAF_PropertyListCC::SetShiftKeySource(nullptr);
        canvas.reset();
        ReportKitFolders::TearDown();
    }

    std::shared_ptr<PrintBand> AddBand(const QString& type)
    {
        auto band = std::make_shared<PrintBand>(canvas.get());
        band->BandType = type;
        // Uses the count before this band is added: 72, 122, 172 and so on, which leaves 10 pixels
        // between bands 40 high.
        band->Top = 72 + 50 * double(canvas->aroBands.size());
        band->Height = 40;
        canvas->aroBands.push_back(band);
        return band;
    }

    template <class T>
    std::shared_ptr<T> Add(const std::shared_ptr<PrintBand>& band, const QString& uid = {})
    {
        auto item = std::make_shared<T>();
        item->Designer = canvas.get();
        item->SetUIDUnchecked(uid);
        band->AppendItem(item);
        return item;
    }

    ScriptedPrompts prompts;
    // Must follow `prompts`: it is built from it and, being declared later, destroyed before it.
    ScopedPrompts scoped{prompts};
    std::unique_ptr<DesignCanvas> canvas;
};

} // namespace pltest
