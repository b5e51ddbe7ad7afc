/*
 * Gives canvas tests a fresh design canvas with fixed text metrics, scripted prompts and recorded
 * events, plus helpers that fill it. SetUp resets the shared state (styles, dialogs, alert count,
 * Shift key) before it builds the canvas, and TearDown clears up once the canvas is gone. AddBand
 * makes a band, and Put or PutLine place items on it; Connect is called only where a test wants a
 * data source. Handlers on the canvas append to selections, updatedBands and undoChanges, which
 * tests compare with what they expect.
 */
#pragma once

#include "../datasource/DataSourceFixture.h"
#include "platform/desktop/KeyboardState.h"
#include "platform/graphics/RecordingGraphics.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/desktop/SystemAlert.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/PrintKitMeasureGraphics.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace canvastest {

using namespace PAF_PrintKit;

// A design canvas 800 × 600 on a Letter page (margins 36/36/72/36), measuring
// with fixed metrics (7 per character, 16 per line), its prompts scripted and
// the events it raised recorded.
class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh dictionary, as the designer holds once a template's styles are loaded.
        DiscardStyles();
        EnsureStyles();
        ReportKitDialogs::ResetAll();
        SystemAlert::ResetCount();
        KeyboardState::SetShiftDown(false);
        canvas = std::make_unique<DesignCanvas>();
        canvas->resize(800, 600);
        canvas->MeasureWith(&metrics);
        canvas->Reset(612, 792, 36, 36, 72, 36);
        // The handlers are attached after Reset, so nothing raised while the page is set up
        // reaches the lists or the counter.
        canvas->SelectionChanged = [this](const ItemList& selected) { selections.push_back(selected); };
        canvas->UndoChanged = [this] { ++undoChanges; };
        canvas->BandObjectsUpdated = [this](const std::shared_ptr<PrintBand>& band) { updatedBands.push_back(band); };
        selections.clear();
    }
    void TearDown() override
    {
        // The canvas must go first. Left to the destructor it would outlive selections and
        // updatedBands, which are declared after it and which its handlers append to.
        canvas.reset();
        KeyboardState::SetShiftDown(std::nullopt);
        ReportKitDialogs::ResetAll();
        DiscardStyles();
    }

    // A band appended below the others, laid out at once.
    std::shared_ptr<PrintBand> AddBand(const QString& type, double height)
    {
        auto band = std::make_shared<PrintBand>(canvas.get());
        band->BandType = type;
        band->Height = height;
        band->Width = canvas->dPageWidth();
        // The 1000 is a provisional distance that only puts the band below the last one;
        // AdjustBands replaces it with the stacked position.
        band->Top = canvas->aroBands.empty() ? 0 : canvas->aroBands.back()->Top + 1000;
        canvas->aroBands.push_back(band);
        canvas->AdjustBands();
        return band;
    }
    template <class T>
    std::shared_ptr<T> Put(const std::shared_ptr<PrintBand>& band, double left, double top, double width, double height,
                           const QString& uid = {})
    {
        auto item = std::make_shared<T>(canvas.get());
        item->Left = left;
        item->Top = top;
        item->Width = width;
        item->Height = height;
        item->SetUIDUnchecked(uid);
        band->AppendItem(item);
        return item;
    }
    std::shared_ptr<PrintLine> PutLine(const std::shared_ptr<PrintBand>& band, double x1, double y1, double x2, double y2)
    {
        auto line = std::make_shared<PrintLine>(canvas.get());
        line->Left = x1;
        line->Top = y1;
        line->X2 = x2;
        line->Y2 = y2;
        // Numbered by the items already in the band, so a line put beside one rectangle becomes
        // Line2.
        line->SetUIDUnchecked(QStringLiteral("Line%1").arg(band->Items()->size() + 1));
        band->AppendItem(line);
        return line;
    }
    // A data source over a file with orders(amount REAL, paid BOOLEAN, Name TEXT, Price REAL).
    void Connect()
    {
        const QString path = dstest::MakeDatabase(dir, "orders.sqlite",
                                                  {"CREATE TABLE orders (amount REAL, paid BOOLEAN, Name TEXT, Price REAL)"});
        canvas->oDBWrapper = dstest::Connect(path);
        // Held in a member so that the designer lives on after this call.
        link = std::make_shared<dstest::RecordingDesigner>();
        canvas->oDBWrapper->LoadSchema(link, false);
    }
    QStringList UndoActions() const
    {
        QStringList actions;
        for (const auto& entry : canvas->aroUndo)
            actions << entry->Action;
        return actions;
    }
    // Page position (x, y) as canvas pixels of an unscrolled canvas.
    int64_t CX(int64_t x) const { return x + canvas->iPageXOffset + canvas->xOrigin; }
    // The origin counts with its current value: after a scroll of 30 rows down yOrigin is -30, and
    // the same page row lies 30 pixels higher.
    int64_t CY(int64_t y) const { return y + canvas->iPageYOffset + canvas->yOrigin; }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed before the object it refers to.
    ScopedPrompts scoped{prompts};
    // Declared before canvas, which measures with it and so must not outlive it.
    RecordingGraphics metrics{1, 1};
    std::shared_ptr<dstest::RecordingDesigner> link;
    std::unique_ptr<DesignCanvas> canvas;
    // One entry for each announcement, including those of an empty selection.
    std::vector<ItemList> selections;
    std::vector<std::shared_ptr<PrintBand>> updatedBands;
    int undoChanges = 0;
};

} // namespace canvastest
