/*
 * These tests follow fixture options from the profile library through a dialog into the show and
 * back to the grid column that says Default or Custom. The selected fixtures' type decides whether
 * "Set Fixture Options" opens the menu dialog, opens the DIP dialog or opens none. Saving writes
 * FixtureOptionState as one undoable command, and the column is then read from the show. The
 * profiles and their cache must exist before the fixtures are listed, and prompts are collected so
 * that messages can be compared exactly.
 */
#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/RecordSet.h"
#include "platform/runtime/DebugLog.h"
#include "rig/options/dlogSetOptionMenus.h"
#include "rig/options/dlogSetOptionsDIP.h"
#include "support/CaptionFit.h"
#include "support/OneProfileLibrary.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

// Makes a library record with one mode, "Std", of 16 channels. The UUID is built from the name, as
// in "LIB-Menu", so profiles need different names.
DatabaseRecord profile(const char* name, const char* options)
{
    DatabaseRecord r;
    r.Column("Name", name);
    r.Column("Manufacturer", "Maker");
    r.Column("UUID", QStringLiteral("LIB-%1").arg(QLatin1String(name)));
    r.Column("Control_DMXModeName1", "Std");
    r.IntegerColumn("Control_DMXModeChans1", 16);
    r.Column("Options_ProfileOptions", options);
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

// Fixtures of a menu-option type, a DIP-option type, a type without options
// and a type the library lacks, shown with their options column.
class RigFixtureOptions : public RigShowTest {
protected:
    std::unique_ptr<OneProfileLibrary> library;

    void SetUp() override
    {
        RigShowTest::SetUp();
        // The library starts with the first profile and the others are inserted after it. The
        // cache is created once all three are in, so that it can hold every one.
        library = std::make_unique<OneProfileLibrary>(profile("Menu", "Option_Name;Speed\tOption_Choice1;Fast"));
        for (const auto& p : {profile("Dip", "Option_Name;Mode\rOPTION_ISDIPSWITCH;true"), profile("Plain", "")})
            ASSERT_TRUE(library->db->InsertRecord("FixtureProfiles", p));
        ProfileCacheTools::CreateProfileCache();
        // Only B starts with a stored state, so it alone shows Custom. E names a type that has no
        // profile.
        const struct {
            const char* uuid;
            const char* type;
            const char* state;
        } rows[] = {{"A", "Menu", ""}, {"B", "Menu", "[Speed]1"}, {"C", "Dip", ""}, {"D", "Plain", ""}, {"E", "Unknown", ""}};
        for (const auto& r : rows)
            fixture({"UUID", "FixtureType", "FixtureOptionState", "ChangedFields"},
                    {QString::fromLatin1(r.uuid), QString::fromLatin1(r.type), QString::fromLatin1(r.state), QString()});
        columns("Channel,Fixture Type,Fixture Options");
        refresh();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the base class is taken down while the library still exists,
        // and only then is the library released.
        RigShowTest::TearDown();
        library.reset();
    }
    // Drops the old selection first, so an empty list means that nothing is selected. One cell in
    // column 0 is enough to select a row for the commands.
    void select(std::initializer_list<int64_t> rows)
    {
        grid().SelectNone();
        for (int64_t r : rows)
            grid().CellSelected(r, 0, true);
    }
    // The name of the modal dialog that "Set Fixture Options" opens (then
    // handled by `handle`, else cancelled), or empty.
    QString optionsDialog(const std::function<void(QDialog*)>& handle = {})
    {
        QString seen;
        // Owned here, so a dialog that never opened leaves no timer behind.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen = dialog->objectName();
                if (handle)
                    handle(dialog);
                else
                    dialog->reject();
            }
        });
        // The timer must be started before the command, because a modal dialog holds up the
        // dispatch until it closes. The timeout then runs in the dialog's own event loop. A
        // handler passed in has to close the dialog, or the call would not return.
        timer.start(0);
        view().UserActionDispatch(QStringLiteral("Set Fixture Options"));
        return seen;
    }
    QStringList optionCells()
    {
        QStringList out;
        for (int64_t r = 0; r < grid().Rows(); ++r)
            out << cell(r, "Fixture Options");
        return out;
    }
};

// Picks the first choice of the first option, as the list does, then Done.
void pickFirstChoiceAndSave(QDialog* dialog)
{
    auto* menus = dynamic_cast<dlogSetOptionMenus*>(dialog);
    // value(0) gives null for a menu without actions, so an empty menu ends in the failure branch
    // below.
    QAction* item = menus ? menus->listOptions->CellMenu(0, 2)->actions().value(0) : nullptr;
    if (!item || menus->listOptions_CellMenuChanged(menus->listOptions, 0, 2, item)) {
        ADD_FAILURE() << "no plain first choice to pick";
        // The dialog is closed even on failure; otherwise the test would hang in it instead of
        // reporting.
        dialog->reject();
        return;
    }
    // The text goes into the cell before the action handler is called, so that the handler finds
    // the new choice there.
    menus->listOptions->CellText(0, 2, item->text());
    menus->listOptions_CellAction(menus->listOptions, 0, 2);
    menus->pushDone->click();
}

TEST_F(RigFixtureOptions, TheProfileDecidesWhichDialogOpensOrWhyNone)
{
    const QString lines = QStringLiteral("Multiple Fixture Types Selected.\nSelect only channels of the same fixture type.");
    const QString noOptions
        = QStringLiteral("There are no menu or DIP switch options defined\nfor the fixture type used by these channels.");
    // Rows 1 and 2 both have options but differ in type, so the message about mixed types shows
    // that this is checked first. Plain is in the library without options and gets a message,
    // while Unknown opens nothing and says nothing.
    const struct {
        std::initializer_list<int64_t> rows;
        const char* dialog;
        QString message;
    } cases[] = {
        {{0, 1}, "dlogSetOptionMenus", {}},
        {{2}, "dlogSetOptionsDIP", {}},
        {{1, 2}, "", lines},
        {{3}, "", noOptions},
        {{4}, "", {}}, // a type the library lacks: silence
        {{}, "", QStringLiteral("No Channels selected.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        SCOPED_TRACE(c.message.toStdString());
        // Cleared for each case, so that a message from the case before is not counted.
        prompts.clear();
        select(c.rows);
        EXPECT_EQ(optionsDialog(), QString::fromLatin1(c.dialog));
        EXPECT_EQ(prompts.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // Opening a dialog and cancelling it must leave nothing to undo.
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(RigFixtureOptions, SavingWritesEveryFixtureAndTheColumnFollowsUndo)
{
    ASSERT_EQ(optionCells(), (QStringList{"Default", "Custom", "Default", "Default", "Default"}));
    select({0, 1});
    optionsDialog([](QDialog* dialog) {
        EXPECT_TRUE(CaptionsFit(dialog));
        pickFirstChoiceAndSave(dialog);
    });
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Change Fixture Options"));
    // The saved state ends with a carriage return and a line feed, which char(13, 10) supplies. A
    // count of 2 means that B's older text "[Speed]1" was replaced as well.
    auto rs = show().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures WHERE FixtureOptionState = '[Speed]1[/Speed]' || "
                                              "char(13, 10)"));
    EXPECT_EQ(rs ? rs->RecordCount() : 0, 2);
    EXPECT_EQ(optionCells(), (QStringList{"Custom", "Custom", "Default", "Default", "Default"}));
    // One undo must give each fixture its own former state: A becomes empty again and B gets back
    // its text without the closing tag, which is why B is also read from the show.
    CommandHistory::UndoCommand();
    EXPECT_EQ(optionCells(), (QStringList{"Default", "Custom", "Default", "Default", "Default"}));
    rs = show().SQLSelect(QStringLiteral("SELECT FixtureOptionState FROM Fixtures WHERE UUID = 'B'"));
    EXPECT_EQ(rs->FieldText(QStringLiteral("FixtureOptionState")), QStringLiteral("[Speed]1"));
    CommandHistory::RedoCommand();
    EXPECT_EQ(optionCells(), (QStringList{"Custom", "Custom", "Default", "Default", "Default"}));

    // Cancel writes nothing.
    select({2});
    optionsDialog([](QDialog* dialog) {
        EXPECT_TRUE(CaptionsFit(dialog));
        dialog->findChild<QPushButton*>(QStringLiteral("bevlDefaults"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("pushCancel"))->click();
    });
    EXPECT_EQ(cell(2, "Fixture Options"), QStringLiteral("Default"));
}

TEST_F(RigFixtureOptions, TheColumnUpdatesReadTheShowOnly)
{
    // The states are changed by SQL alone, so the grid still shows the old words. D's profile has
    // no options, yet D will read Custom, because the column looks only at the stored state.
    sql(QStringLiteral("UPDATE Fixtures SET FixtureOptionState = '[x]1' WHERE UUID IN ('C', 'D')"));
    select({2});
    // Only the selected row C is read again. D keeps its outdated Default until the whole column
    // is updated.
    view().UpdateSelectionFixtureOptions();
    EXPECT_EQ(optionCells(), (QStringList{"Default", "Custom", "Custom", "Default", "Default"}));
    view().UpdateFixtureOptionsColumn();
    EXPECT_EQ(optionCells(), (QStringList{"Default", "Custom", "Custom", "Custom", "Default"}));
    grid().SelectNone();
    view().UpdateSelectionFixtureOptions();
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("No fixtures selected.")});
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Each grid row is read on its own: one that cannot be read is told once and
// keeps its cell, also while the grid does not show the column.
TEST_F(RigFixtureOptions, ARowThatCannotBeReadIsToldOncePerRowAndKeepsItsCell)
{
    const QString nil = QStringLiteral("DEBUG - fixtureRS = nil");
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // The columns are chosen while the table still has its name, since the choice rebuilds the
        // rows from it.
        columns(shown ? "Channel,Fixture Type,Fixture Options" : "Channel,Fixture Type");
        ASSERT_EQ(grid().Rows(), 5);
        const QStringList before = shown ? optionCells() : QStringList();
        prompts.clear();
        // With the table renamed each read fails, while the grid keeps the five rows it already
        // has.
        sql(QStringLiteral("ALTER TABLE Fixtures RENAME TO Kept"));
        view().UpdateFixtureOptionsColumn();
        // This list is the same message five times, one for each row; after two rows are selected
        // it is expected twice.
        EXPECT_EQ(prompts.messages(), QStringList(5, nil));
        select({1, 2});
        // Cleared after the selection is made, so that only messages from the update itself are
        // compared.
        prompts.clear();
        view().UpdateSelectionFixtureOptions();
        EXPECT_EQ(prompts.messages(), QStringList(2, nil));
        // The name is put back before the cells are compared and before the next round, which
        // needs the table for its rebuild.
        sql(QStringLiteral("ALTER TABLE Kept RENAME TO Fixtures"));
        if (shown) {
            EXPECT_EQ(optionCells(), before);
        }
    }
}

// A selection far past SQLite's expression depth still names every fixture.
TEST_F(RigFixtureOptions, FifteenHundredSelectedFixturesGetTheirEditorsAndDialog)
{
    // SQLite's default limit on expression depth is 1000, so a chain of 1500 comparisons joined by
    // OR would be refused.
    sql(QStringLiteral("DELETE FROM Fixtures"));
    // One transaction around the inserts avoids a separate commit for each of the 1500 rows.
    sql(QStringLiteral("BEGIN"));
    for (int n = 0; n < 1500; ++n)
        fixture({"UUID", "FixtureType", "DMXProfile", "ChangedFields"},
                {QStringLiteral("F%1'").arg(n, 4, 10, QLatin1Char('0')), "Menu", "Std", QString()});
    sql(QStringLiteral("COMMIT"));
    columns("Channel,DMX Mode");
    refresh();
    ASSERT_EQ(grid().Rows(), 1500);
    // Each UUID holds a quote, which must never reach the SQL as text.
    DebugLog::Capture log;
    // The edit popup depends on the selected column, so the cells are selected under DMX Mode and
    // not in column 0.
    const int64_t modeColumn = view().GetFixturesListColumnByName(QStringLiteral("DMX Mode"));
    for (int64_t r = 0; r < grid().Rows(); ++r)
        grid().CellSelected(r, modeColumn, true);
    view().UserActionDispatch(QStringLiteral("List Selection Changed"));
    ASSERT_TRUE(view().popmEditPopup()->isEnabled());
    // All fixtures share a type with a single mode, so 1500 selected rows still give one entry.
    ASSERT_EQ(view().popmEditPopup()->count(), 1);
    EXPECT_EQ(view().popmEditPopup()->itemText(0), QStringLiteral("Std"));
    EXPECT_EQ(optionsDialog([&](QDialog* dialog) { pickFirstChoiceAndSave(dialog); }), QStringLiteral("dlogSetOptionMenus"));
    // Counting the saved states in the show proves that no selected fixture was dropped on the
    // way, which the dialog alone could not tell.
    auto rs = show().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures WHERE FixtureOptionState = '[Speed]1[/Speed]' || "
                                              "char(13, 10)"));
    EXPECT_EQ(rs ? rs->RecordCount() : 0, 1500);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("ERROR"))) << log.lines().join('|').toStdString();
}

} // namespace
