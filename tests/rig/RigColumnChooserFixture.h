#pragma once

#include "RigViewWindow.h"

#include "common/listsheet/ListSheet.h"
#include "common/preferences/modPreferences.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "rig/view/RigDataColumn.h"
#include "rig/view/dlogRigDataColumnSelect.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The first cells of a list's rows, top first.
inline QStringList ChooserListTexts(const FwListBox* list)
{
    QStringList t;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        t.append(list->Cell(r, 0));
    return t;
}

// A document window around a real rig data view, the rig column chooser's
// lists read back as texts, and the preferences and prompts of a test of
// their own. The chooser a test opens is its own and goes with it.
class RigColumnChooserTest : public ::testing::Test {
protected:
    RigColumnChooserTest() { modPreferences::ResetToDefaults(); }
    ~RigColumnChooserTest() override
    {
        // A dialog deleted later must not outlive the test's chooser.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        modPreferences::ResetToDefaults();
    }

    cntRigData& view() { return *doc.view; }
    ListSheet& grid() { return *view().listFixture(); }

    // The view shows exactly `titles`, in order.
    void showOnly(const QStringList& titles)
    {
        view().SetCurrentColumnsFromString(titles.join(QLatin1Char(',')));
        view().SetNumColumns(false);
    }
    static std::unique_ptr<dlogRigDataColumnSelect> open()
    {
        return std::unique_ptr<dlogRigDataColumnSelect>(dlogRigDataColumnSelect::ImplicitInstance());
    }

    static QStringList texts(const FwListBox* list) { return ChooserListTexts(list); }
    static QStringList titles(RigDataColumn::ChooserOrder order)
    {
        QStringList t;
        for (const RigDataColumn* c : RigDataColumn::InChooserOrder(order))
            t.append(c->ChooserTitle());
        return t;
    }
    // Every index property of the view, in table order.
    std::vector<int64_t> positions()
    {
        std::vector<int64_t> p;
        for (const RigDataColumn& c : RigDataColumn::All())
            p.push_back(view().MainColumn(c.key));
        return p;
    }
    // A point on row `row` of `list` in its viewport's coordinates, as a drag sees it.
    static QPoint onRow(const FwListBox* list, int64_t row)
    {
        return {30, int((row - list->ScrollPosition()) * list->RowHeight() + list->RowHeight() / 2)};
    }
    // Sends a drag of `text` over `list` at `at` and drops it there; whether
    // the list took it.
    static bool drop(FwListBox* list, const QString& text, QPoint at)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &event);
        return enter.isAccepted() && move.isAccepted() && event.isAccepted();
    }
    // Names slots directly, as a preferences file would.
    static void nameSlots(std::initializer_list<std::pair<int, const char*>> named)
    {
        QString* names[] = {&modPreferences::pMainWinColSelectionNameUser1, &modPreferences::pMainWinColSelectionNameUser2,
                            &modPreferences::pMainWinColSelectionNameUser3, &modPreferences::pMainWinColSelectionNameUser4,
                            &modPreferences::pMainWinColSelectionNameUser5, &modPreferences::pMainWinColSelectionNameUser6,
                            &modPreferences::pMainWinColSelectionNameUser7, &modPreferences::pMainWinColSelectionNameUser8,
                            &modPreferences::pMainWinColSelectionNameUser9, &modPreferences::pMainWinColSelectionNameUser10};
        for (const auto& [slot, name] : named)
            *names[slot - 1] = QString::fromUtf8(name);
    }
    static QStringList menu(const dlogRigDataColumnSelect& d)
    {
        QStringList entries;
        for (int i = 0; i < d.CustomMenu()->Count(); ++i)
            entries.append(d.CustomMenu()->Item(i)->Text);
        return entries;
    }

    RigViewWindow doc;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};
