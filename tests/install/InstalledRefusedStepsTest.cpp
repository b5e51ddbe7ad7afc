// An undo or redo of a show command that the show refuses whole, chosen from
// the show window's Edit menu of the program as installed: the show keeps its
// rows, the command errors window tells why, and the Edit menu still offers
// that step, so the user does it again once the show takes writes.

#include "InstalledFixture.h"

#include "mainwindow/windMain.h"
#include "support/HeldRead.h"
#include "support/MenuChoice.h"
#include "support/ModalWindows.h"

#include <memory>

namespace {

struct RefusedStepRow {
    const char* name;
    bool undo;     // the refused step is the undo, else the redo
    bool heldRead; // another program reads the show file, else a trigger refuses the writes
};

void PrintTo(const RefusedStepRow& row, std::ostream* os) { *os << row.name; }

class InstalledRefusedStep : public InstalledFixture, public ::testing::WithParamInterface<RefusedStepRow> {
protected:
    // The two Edit menu items as the user finds them when the menu opens.
    static QString editMenu(windMain& w)
    {
        QStringList items;
        for (const char* name : {"EditUndo", "EditRedo"}) {
            const bool enabled = EnabledInMenuBar(w, QString::fromLatin1(name));
            items << w.MenuAction(QString::fromLatin1(name))->text() + (enabled ? "" : " (off)");
        }
        return items.join(QStringLiteral(" / "));
    }
    // The entries' reconciliation states, one text.
    QString states(windMain& w)
    {
        return column(w, "SELECT PresetName || ':' || Reconcilliation_PresetState || ':' || PresetUnused FROM "
                         "PresetData_PresetInfo ORDER BY PresetName")
            .join(QLatin1Char(' '));
    }
    // Edit ▸ Undo or Redo with the command errors window closed as it opens;
    // the titles of the windows that came up.
    static QStringList choose(windMain& w, bool undo)
    {
        ShownWindows shown;
        WindowCloser closer;
        EXPECT_TRUE(ChooseFromMenuBar(w, QString::fromLatin1(undo ? "EditUndo" : "EditRedo")));
        return shown.titles();
    }
};

TEST_P(InstalledRefusedStep, StaysTheStepTheEditMenuOffers)
{
    const RefusedStepRow& row = GetParam();
    windMain* window = openStoredShow(
        {"INSERT INTO PresetData_PresetInfo (UUID, PresetName, IsChannelEntry, Reconcilliation_PresetState, PresetUnused) "
         "VALUES ('P1', 'Alpha', 0, 3, 1), ('P2', 'Beta', 0, 1, 0)"},
        0);
    ASSERT_TRUE(window);
    const QString before = states(*window);
    ASSERT_EQ(before, QStringLiteral("Alpha:3:1 Beta:1:0"));
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("EditMenuClearReconciliationState")));
    const QString after = states(*window);
    ASSERT_EQ(after, QStringLiteral("Alpha:0:0 Beta:0:0"));
    const QString undoOffered = QStringLiteral("Undo Clear Reconciliation State / Can't Redo (off)");
    const QString redoOffered = QStringLiteral("Can't Undo (off) / Redo Clear Reconciliation State");
    if (!row.undo) {
        ASSERT_EQ(choose(*window, true), QStringList());
    }
    ASSERT_EQ(editMenu(*window), row.undo ? undoOffered : redoOffered);

    std::unique_ptr<HeldRead> held;
    if (row.heldRead) {
        held = std::make_unique<HeldRead>(*window->ShowDB());
    } else {
        ASSERT_TRUE(window->ShowDB()->SQLExecute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON PresetData_PresetInfo BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(choose(*window, row.undo), QStringList{"Command Errors"}) << i;
        EXPECT_EQ(states(*window), row.undo ? after : before) << i;
        EXPECT_EQ(editMenu(*window), row.undo ? undoOffered : redoOffered) << i;
    }
    if (held) {
        held.reset();
    } else {
        ASSERT_TRUE(window->ShowDB()->SQLExecute("DROP TRIGGER refuse"));
    }

    // The show takes the step now, and the ones after it.
    choose(*window, row.undo);
    EXPECT_EQ(states(*window), row.undo ? before : after);
    EXPECT_EQ(editMenu(*window), row.undo ? redoOffered : undoOffered);
    choose(*window, !row.undo);
    EXPECT_EQ(states(*window), row.undo ? after : before);
}

const RefusedStepRow kRefusedSteps[] = {
    {"UndoRefusedByATrigger", true, false},
    {"UndoRefusedByAHeldRead", true, true},
    {"RedoRefusedByATrigger", false, false},
    {"RedoRefusedByAHeldRead", false, true},
};

INSTANTIATE_TEST_SUITE_P(Program, InstalledRefusedStep, ::testing::ValuesIn(kRefusedSteps),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
