// The cue list column chooser's list operations, console presets, OK and dispatcher.

#include "ColumnChooserFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using ChooserLists = ColumnChooserTest;

// The keys in the program's own table order, which is the order the available list is expected to
// return to.
QStringList allKeys()
{
    QStringList keys;
    for (const auto& key : CueListColumnKeys::All())
        keys.append(QString::fromLatin1(key.text));
    return keys;
}

// The columns Remove All leaves displayed, in the order it shows them. Tests build expected lists
// by appending to this one, so its order matters.
const QStringList kFixed{"Has Info", "Has Photo", "Auto", "Cue Number"};

// Every operation the dispatcher reaches, recorded instead of run.
class RecordingChooser : public dlogCueListColumnSelect {
public:
    using dlogCueListColumnSelect::dlogCueListColumnSelect;
    // Holds the operations in call order. The overrides do not call the base class, so the lists
    // stay as they were at opening.
    QStringList ran;
    void Action_OK() override { ran << "OK"; }
    void Action_Add() override { ran << "Add"; }
    void Action_Remove() override { ran << "Remove"; }
    void Action_RemoveAll(bool removeFixed) override { ran << (removeFixed ? "RemoveAll(true)" : "RemoveAll(false)"); }
    void Action_AddAll() override { ran << "AddAll"; }
    void Action_Hog2Columns() override { ran << "Hog2"; }
    void Action_EOSColumns() override { ran << "EOS"; }
    void Action_MA1Columns() override { ran << "MA1"; }
    void Action_MA2Columns() override { ran << "MA2"; }
    void Action_Vx76Columns() override { ran << "Vx76"; }
    void Action_Hog4Columns() override { ran << "Hog4"; }
    void Action_MA3Columns() override { ran << "MA3"; }
};

TEST_F(ChooserLists, EachActionStringRunsExactlyItsOperation)
{
    RecordingChooser d(&view);
    // Some texts begin with others, such as "Clicked Add" and "Clicked Add All", so matching by
    // prefix could run the wrong operation. Remove All maps to false, the form that keeps the
    // fixed columns.
    const std::pair<const char*, const char*> table[] = {
        {"Clicked OK", "OK"},
        {"Clicked Add All", "AddAll"},
        {"Clicked Add", "Add"},
        {"Clicked Remove", "Remove"},
        {"Clicked Remove All", "RemoveAll(false)"},
        {"Choose Console Columns - Hog2", "Hog2"},
        {"Choose Console Columns - EOS", "EOS"},
        {"Choose Console Columns - MA1", "MA1"},
        {"Choose Console Columns - MA2", "MA2"},
        {"Choose Console Columns - MA3", "MA3"},
        {"Choose Console Columns - Vx76", "Vx76"},
        {"Choose Console Columns - Hog4", "Hog4"},
        // Letter case aside, as the program compares text.
        {"clicked add", "Add"},
    };
    for (const auto& [action, operation] : table) {
        // Emptied for each action, so the comparison also catches an operation that runs twice or
        // a second one that runs along with it.
        d.ran.clear();
        d.UserActionDispatch(QString::fromLatin1(action));
        EXPECT_EQ(d.ran, QStringList{operation}) << action;
    }
    // Whole texts only, nothing trimmed.
    d.ran.clear();
    for (const char* nothing : {"", "Clicked Foo", "Clicked Add All ", " Clicked OK", "Clicked", "Choose Console Columns - "})
        d.UserActionDispatch(QString::fromLatin1(nothing));
    EXPECT_TRUE(d.ran.isEmpty());
    // An unknown action is ignored silently, without a message to the user.
    EXPECT_TRUE(prompts.messages().isEmpty());

    // Cancel closes and runs nothing else.
    d.show();
    // The dialog was shown first, as otherwise the check for being hidden would pass without
    // Cancel doing anything.
    d.UserActionDispatch(QStringLiteral("Clicked Cancel"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(d.ran.isEmpty());
}

TEST_F(ChooserLists, RemoveAllKeepsTheFixedColumnsDisplayedFromAnyState)
{
    // One dialog goes through the three states in turn, so each pass also starts from what the
    // previous Remove All left.
    auto d = open();
    const std::pair<const char*, const char*> states[] = {
        {"after Add All", "Clicked Add All"},
        {"after a preset", "Choose Console Columns - EOS"},
        {"after a move", "Clicked Add"},
    };
    for (const auto& [name, action] : states) {
        // Gives "Clicked Add" a selected row to move; without a selection it would do nothing and
        // the third state would equal the second.
        d->listAvailableColumns()->ListIndex(0);
        d->UserActionDispatch(QString::fromLatin1(action));
        d->UserActionDispatch(QStringLiteral("Clicked Remove All"));
        FwListBox* available = d->listAvailableColumns();
        EXPECT_EQ(tags(d->listDisplayedColumns()), kFixed) << name;
        // Of the 56 columns the four fixed ones stay displayed, which leaves 52.
        ASSERT_EQ(available->ListCount(), 52) << name;
        QStringList expected = allKeys();
        for (const QString& fixed : kFixed)
            expected.removeOne(fixed);
        // Rows return to their place in table order and are not appended in the order they were
        // removed.
        EXPECT_EQ(tags(available), expected) << name;
        // The expected list comes from the program's own table, so these two checks pin part of
        // the order with literal keys.
        EXPECT_EQ(rowOf(available, "Timecode"), rowOf(available, "Snapshot") + 1) << name;
        EXPECT_EQ(rowOf(available, "Trigger"), rowOf(available, "Timecode") + 1) << name;
        // Column 2 holds the rank a preset may have written. It has to be empty again, also after
        // the preset pass.
        EXPECT_EQ(cells(d->listDisplayedColumns(), 2), QStringList(4, QString())) << name;
    }

    // With true the fixed columns go as well. They head the available list, and the other keys
    // follow from AE on.
    d->Action_RemoveAll(true);
    EXPECT_EQ(d->listDisplayedColumns()->ListCount(), 0);
    ASSERT_EQ(d->listAvailableColumns()->ListCount(), 56);
    EXPECT_EQ(tags(d->listAvailableColumns()).mid(0, 4), kFixed);
    EXPECT_EQ(tags(d->listAvailableColumns()).at(4), QStringLiteral("AE"));

    // A sort left on by a ranked preset does not place later rows.
    d->UserActionDispatch(QStringLiteral("Choose Console Columns - EOS"));
    d->UserActionDispatch(QStringLiteral("Clicked Remove All"));
    d->listAvailableColumns()->ListIndex(rowOf(d->listAvailableColumns(), "AE"));
    d->UserActionDispatch(QStringLiteral("Clicked Add"));
    // AE is in fifth place, behind the fixed rows, because Add appends whatever a preset did
    // before.
    EXPECT_EQ(tags(d->listDisplayedColumns()), (QStringList{"Has Info", "Has Photo", "Auto", "Cue Number", "AE"}));
}

TEST_F(ChooserLists, AddAllDisplaysEveryColumnWithCueNumberAheadOfAuto)
{
    auto d = open();
    // The empty text matches no action, so the first pass starts from the opened state. The second
    // starts from a full list and would reveal duplicates, the third from the fixed columns alone.
    for (const char* before : {"", "Clicked Add All", "Clicked Remove All"}) {
        d->UserActionDispatch(QString::fromLatin1(before));
        d->UserActionDispatch(QStringLiteral("Clicked Add All"));
        FwListBox* displayed = d->listDisplayedColumns();
        EXPECT_EQ(d->listAvailableColumns()->ListCount(), 0) << before;
        ASSERT_EQ(displayed->ListCount(), 56) << before;
        // Cue Number comes third and Auto only seventh, among the other keys. This differs from
        // the order after Remove All, where Auto stands before Cue Number.
        EXPECT_EQ(tags(displayed).mid(0, 7),
                  (QStringList{"Has Info", "Has Photo", "Cue Number", "AE", "All Fade", "Assert", "Auto"}))
            << before;
        EXPECT_EQ(displayed->RowTag(55).toString(), QStringLiteral("Wait")) << before;
        EXPECT_EQ(cells(displayed, 2), QStringList(56, QString())) << before;
    }
}

TEST_F(ChooserLists, RowsTakeTheirTextsFromTheShowsConsole)
{
    // The format number selects the show's console. Column 0 of a list row is the heading and
    // column 1 names the consoles the column applies to.
    struct Case {
        int64_t format;
        const char* key;
        int column;
        const char* text;
    };
    for (const Case& c : {Case{4, "Cue Number", 0, "Number"}, Case{3, "Cue Number", 0, "Cue"}, Case{2, "MIB", 1, "--"},
                          Case{3, "MIB", 1, "EOS"}, Case{6, "MIB", 1, "MA1/MA2/MA3/EOS/Vx76"}}) {
        // Set before the chooser is opened, and a new chooser is opened for each case, so the rows
        // are built for this format.
        host.format = c.format;
        auto d = open();
        // Cue Number is normally displayed, so everything is first moved to the available list.
        // Add All then moves it across, which checks the same text in both lists.
        d->Action_RemoveAll(true);
        FwListBox* available = d->listAvailableColumns();
        EXPECT_EQ(available->Cell(rowOf(available, c.key), c.column), QString::fromLatin1(c.text)) << c.key << c.format;
        d->Action_AddAll();
        FwListBox* displayed = d->listDisplayedColumns();
        EXPECT_EQ(displayed->Cell(rowOf(displayed, c.key), c.column), QString::fromLatin1(c.text)) << c.key << c.format;
    }
}

TEST_F(ChooserLists, AKeyStringSetsBothLists)
{
    struct Case {
        const char* keys;
        QStringList displayed;
        int available;
    };
    // In the third string Bogus is unknown, one part is empty and " Name" keeps its leading space,
    // so two keys remain and 56 - 2 = 54 stay available. "Info Sc" shows that the start of a key
    // is no match. "Name,Name" displays two rows but takes one key from the available list, hence
    // 55.
    const Case cases[] = {
        {"Cue Number,Name,Wait", {"Cue Number", "Name", "Wait"}, 53},
        {"", {}, 56},
        {"Name,Bogus,,Wait, Name,", {"Name", "Wait"}, 54},
        {"Info Scene", {"Info Scene"}, 55},
        {"Info Sc", {}, 56},
        {"Name,Name", {"Name", "Name"}, 55},
        {"name", {"Name"}, 55},
    };
    for (const Case& c : cases) {
        auto d = open();
        d->SetListsFromString(QString::fromLatin1(c.keys));
        // The tag is the key as the table spells it, so "name" in the string still gives "Name"
        // here.
        EXPECT_EQ(tags(d->listDisplayedColumns()), c.displayed) << c.keys;
        FwListBox* available = d->listAvailableColumns();
        EXPECT_EQ(available->ListCount(), c.available) << c.keys;
        for (const QString& key : c.displayed)
            EXPECT_EQ(rowOf(available, key), -1) << c.keys << " leaves " << key.toStdString();
        // Keys the string does not name stay available, the fixed ones too.
        for (const QString& fixed : kFixed)
            EXPECT_EQ(rowOf(available, fixed) >= 0, !c.displayed.contains(fixed)) << c.keys << " " << fixed.toStdString();
    }
    auto d = open();
    d->SetListsFromString(QStringLiteral("Cue Number"));
    // The row gets its heading and console text as well as its tag, as rows do that arrive by
    // other routes.
    EXPECT_EQ(cells(d->listDisplayedColumns(), 0), QStringList{"Cue"});
    EXPECT_EQ(cells(d->listDisplayedColumns(), 1), QStringList{"ALL"});
}

TEST_F(ChooserLists, AddAndRemoveMoveTheSelectedRowToTheOtherListsEnd)
{
    // Six columns are displayed, so 50 are available before the first move.
    showOnly({"Has Info", "Has Photo", "Auto", "Cue Number", "Fade Time", "Name"});
    auto d = open();
    FwListBox* available = d->listAvailableColumns();
    FwListBox* displayed = d->listDisplayedColumns();

    displayed->ListIndex(rowOf(displayed, "Fade Time"));
    d->bevlRemove()->click();
    EXPECT_EQ(tags(displayed), (QStringList{"Has Info", "Has Photo", "Auto", "Cue Number", "Name"}));
    // A single removed row goes to the end of the list and not to its place in table order, unlike
    // after Remove All.
    EXPECT_EQ(tags(available).last(), QStringLiteral("Fade Time"));
    // The console text in column 1 travels with the row.
    EXPECT_EQ(available->Cell(available->ListCount() - 1, 1), QStringLiteral("MA1/MA2/MA3/Vx76"));
    EXPECT_EQ(available->ListCount(), 51);

    // The fixed columns are refused by their tags, whatever the heading shows.
    for (const char* fixed : {"Cue Number", "Auto"}) {
        prompts.clear();
        const QStringList shown = tags(displayed);
        const QStringList left = tags(available);
        const int64_t row = rowOf(displayed, fixed);
        displayed->ListIndex(row);
        // The heading is overwritten for Auto, so a check on the visible text would let the row
        // go; the tag still refuses it.
        if (qstrcmp(fixed, "Auto") == 0)
            displayed->Cell(row, 0, QStringLiteral("Renamed"));
        d->bevlRemove()->click();
        EXPECT_EQ(prompts.messages(), QStringList{"It is not possible to remove this column."}) << fixed;
        EXPECT_EQ(tags(displayed), shown) << fixed;
        EXPECT_EQ(tags(available), left) << fixed;
        // The refused row stays selected, so the user sees which column the message meant.
        EXPECT_TRUE(displayed->Selected(row)) << fixed;
    }

    // Add takes the selected row to the end of the displayed list, with an empty rank.
    prompts.clear();
    available->ListIndex(rowOf(available, "Fade Time"));
    d->bevlAdd()->click();
    EXPECT_EQ(tags(displayed).last(), QStringLiteral("Fade Time"));
    EXPECT_EQ(displayed->Cell(displayed->ListCount() - 1, 2), QString());
    EXPECT_EQ(rowOf(available, "Fade Time"), -1);

    // Nothing selected: nothing happens, nothing is shown.
    available->SetAllSelected(false);
    displayed->SetAllSelected(false);
    const QStringList shown = tags(displayed);
    const QStringList left = tags(available);
    d->bevlAdd()->click();
    d->bevlRemove()->click();
    EXPECT_EQ(tags(displayed), shown);
    EXPECT_EQ(tags(available), left);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // The first row of a key leaves the available list, never a second one.
    d->RemoveFromAvailableList(QStringLiteral("Bogus"));
    EXPECT_EQ(tags(available), left);
    // Keys are matched without letter case here too, so "ae" takes out the row tagged AE.
    d->RemoveFromAvailableList(QStringLiteral("ae"));
    EXPECT_EQ(rowOf(available, "AE"), -1);
}

TEST_F(ChooserLists, ConsolePresetsInHog4AndVx76Shows)
{
    struct Case {
        const char* action;
        QStringList displayed;
        const char* button; // the console's button, which sends the action
    };
    // The six info columns as the presets show them together. The first case lists five of them
    // itself because it leaves out "Info".
    const QStringList info{"Info", "Info Act", "Info Notes", "Info Scene", "Info Scene Num", "Info Set"};
    // After the fixed columns the keys run alphabetically without letter case, except in the
    // second case, which puts Part and Name first. The lists hold for both formats of the loop
    // below; other formats can change the order or drop columns.
    const Case cases[] = {
        {"Choose Console Columns - Hog2",
         kFixed + QStringList{"Info Act", "Info Notes", "Info Scene", "Info Scene Num", "Info Set", "Name", "Timecode", "Wait"},
         "bevlHog2"},
        {"Choose Console Columns - EOS",
         kFixed
             + QStringList{"Part", "Name", "All Fade", "Assert", "Beam Delay", "Beam Time", "Block", "Color Delay", "Color Time",
                           "Curve", "Down Time", "Duration", "Effects", "External Links", "Focus Delay", "Focus Time", "Follow"}
             + info + QStringList{"Link", "Loop", "MIB", "Out Delay", "Preheat", "Rate", "Timecode", "Up Delay", "Up Time"},
         "bevlEos"},
        {"Choose Console Columns - MA1",
         kFixed + QStringList{"Delay Time", "Dim Path", "Effects", "Fade Time", "Ind. Delay", "Ind. Fade"} + info
             + QStringList{"Link", "Link Delay", "Loop", "Loop Delay", "MIB", "Move Path", "Name", "Out Delay", "Out Time",
                           "Snap", "Timecode", "Trigger"},
         "bevlGrandMA"},
        {"Choose Console Columns - MA2",
         kFixed + QStringList{"AE", "Delay Time", "Fade Time", "Ind. Delay", "Ind. Fade"} + info
             + QStringList{"Link", "Link Delay", "Loop", "Loop Count", "Loop Time", "MIB", "Mode", "Name", "Out Delay",
                           "Out Time", "Part", "Path", "Snap", "Timecode", "Trigger", "Trigger Time"},
         "bevlGrandMA2"},
        {"Choose Console Columns - Vx76",
         kFixed
             + QStringList{"Assert", "Block", "Delay Time", "Down Time", "Duration", "Effects", "Fade Time", "Follow",
                           "Ind. Fade"}
             + info + QStringList{"Link", "Loop Count", "Macro", "MIB", "Name", "Out Time", "Snapshot", "Timecode"},
         "bevlVx76"},
        {"Choose Console Columns - Hog4", kFixed + info + QStringList{"Name", "Timecode", "Trigger", "Trigger Time"}, "bevlHog4"},
    };
    // Both formats have to give the same lists, so the expected values are shared.
    for (const int64_t format : {5, 6}) {
        host.format = format;
        auto d = open();
        // The dialog is visible so that its buttons can take real mouse clicks.
        d->show();
        // The same dialog runs through every preset, so each one has to replace the columns of the
        // one before and not add to them.
        for (const Case& c : cases) {
            for (int pass = 0; pass < 2; ++pass) {
                // Clicked once, then sent as the action (a second time changes nothing).
                if (pass == 0)
                    QTest::mouseClick(d->findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
                else
                    d->UserActionDispatch(QString::fromLatin1(c.action));
                EXPECT_EQ(tags(d->listDisplayedColumns()), c.displayed)
                    << c.action << " in format " << format << " pass " << pass;
                FwListBox* available = d->listAvailableColumns();
                // Columns are moved between the lists, so the two counts add up to 56; a larger
                // sum would mean a copy was left behind.
                EXPECT_EQ(available->ListCount() + d->listDisplayedColumns()->ListCount(), 56) << c.action;
                for (const QString& key : c.displayed)
                    EXPECT_EQ(rowOf(available, key), -1) << c.action << " " << key.toStdString();
            }
        }
        // Guards the expected lists above against a lost entry: the second is 4 fixed + 17 + 6
        // info + 9 = 36. A preset that gains or loses a column needs its number changed here too.
        ASSERT_EQ(cases[1].displayed.size(), 36);
        EXPECT_EQ(cases[2].displayed.size(), 28);
        EXPECT_EQ(cases[3].displayed.size(), 31);
        EXPECT_EQ(cases[4].displayed.size(), 27);
        EXPECT_EQ(cases[5].displayed.size(), 14);
        // The Hog 4 preset writes no ranks and leaves the other consoles' columns available.
        d->UserActionDispatch(QStringLiteral("Choose Console Columns - Hog4"));
        EXPECT_EQ(cells(d->listDisplayedColumns(), 2), QStringList(14, QString()));
        EXPECT_GE(rowOf(d->listAvailableColumns(), "MIB"), 0);
        EXPECT_GE(rowOf(d->listAvailableColumns(), "Out Delay"), 0);
    }
}

TEST_F(ChooserLists, RankedPresetsOrderByTheHeadingShown)
{
    // A grandMA3 show gives the grandMA3 cue sheet's order.
    host.format = 7;
    auto d = open();
    // Four fixed columns and 28 others make the 32 rows checked below. The order is not
    // alphabetical, so it comes from the ranks.
    const QStringList ma3
        = kFixed + QStringList{"Part",       "Name",           "Mode",        "Assert",     "Trigger",     "Trigger Time",
                               "Duration",   "Fade Time",      "Delay Time",  "Out Time",   "Out Delay",   "Snap",
                               "Path",       "Focus Time",     "Focus Delay", "Color Time", "Color Delay", "Beam Time",
                               "Beam Delay", "Link Delay",     "Link",        "MIB",        "Info Act",    "Info Notes",
                               "Info Scene", "Info Scene Num", "Info Set",    "Timecode"};
    d->show();
    for (int pass = 0; pass < 2; ++pass) {
        // The grandMA3 button, then its action once more.
        if (pass == 0)
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("bevlGrandMA3")), Qt::LeftButton);
        else
            d->UserActionDispatch(QStringLiteral("Choose Console Columns - MA3"));
        EXPECT_EQ(tags(d->listDisplayedColumns()), ma3) << pass;
        EXPECT_EQ(d->listDisplayedColumns()->ListCount(), 32);
        // Row 6 is the key "Mode", which this show heads "Release". The tag stays the same
        // whatever the heading says.
        EXPECT_EQ(cells(d->listDisplayedColumns(), 0).at(6), QStringLiteral("Release"));
        // Rows 3 to 6 are Cue Number, Part, Name and Mode. The fixed column has no rank, and the
        // ranks of the others start at 3.
        EXPECT_EQ(cells(d->listDisplayedColumns(), 2).mid(3, 4), (QStringList{"", "3", "4", "5"}));
        // This preset takes five of the info columns, so "Info" itself has to stay available.
        EXPECT_GE(rowOf(d->listAvailableColumns(), "Info"), 0);
    }

    // In an Eos show "Name" is headed "Label" and ranks with the rest.
    host.format = 3;
    d = open();
    for (int pass = 0; pass < 2; ++pass) {
        d->UserActionDispatch(QStringLiteral("Choose Console Columns - EOS"));
        const QStringList shown = tags(d->listDisplayedColumns());
        EXPECT_EQ(shown.mid(0, 5), kFixed + QStringList{"Part"});
        // With the heading "Name" the column stands right after Part, as in the test above. Headed
        // "Label" it loses that place and falls between MIB and Out Delay, while the number of
        // columns stays 36.
        EXPECT_EQ(shown.indexOf("Name"), shown.indexOf("MIB") + 1);
        EXPECT_EQ(shown.indexOf("Out Delay"), shown.indexOf("Name") + 1);
        EXPECT_EQ(shown.size(), 36);
    }

    // "MIB" and "Out Delay" follow the console: in a grandMA2 show only its own preset moves them.
    host.format = 4;
    d = open();
    // The show's own preset comes last, so the two columns have to be absent after six presets and
    // then appear with the seventh.
    for (const char* action : {"Choose Console Columns - Hog2", "Choose Console Columns - EOS", "Choose Console Columns - MA1",
                               "Choose Console Columns - MA3", "Choose Console Columns - Vx76", "Choose Console Columns - Hog4",
                               "Choose Console Columns - MA2"}) {
        d->UserActionDispatch(QString::fromLatin1(action));
        // True for the last action only, so one comparison covers both the presence and the
        // absence of a column.
        const bool own = QString::fromLatin1(action).endsWith("MA2");
        EXPECT_EQ(rowOf(d->listDisplayedColumns(), "MIB") >= 0, own) << action;
        EXPECT_EQ(rowOf(d->listDisplayedColumns(), "Out Delay") >= 0, own) << action;
    }
}

TEST_F(ChooserLists, OKPlacesTheDisplayedKeysAndReloadsTheSameCueList)
{
    addCues("1", {"1,", "2,", "3,"});
    view.UpdateCueList(QStringLiteral("1"));
    // The loop destination has a position but no key in the chooser, so OK must leave this 7
    // alone.
    view.SetCueListColumn(QStringLiteral("LoopDestination"), 7);
    auto d = open();
    d->show();
    d->SetDisplayedColumns({"Has Info", "Has Photo", "Auto", "Cue Number", "Name"});
    d->pushOK()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // One entry for each key in table order, with the loop destination at the end.
    const std::vector<int64_t> p = positions();
    const auto keys = CueListColumnKeys::All();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        // indexOf gives -1 for a key that is not in the list, which is also the position of a
        // hidden column, so one comparison covers shown and hidden keys.
        const int placed = QStringList{"Has Info", "Has Photo", "Auto", "Cue Number", "Name"}.indexOf(keys[k].text);
        EXPECT_EQ(p[k], placed) << keys[k].text;
    }
    EXPECT_EQ(p.back(), 7);
    ASSERT_EQ(grid().Cols(), 5);
    QStringList headings;
    for (int64_t c = 0; c < grid().Cols(); ++c)
        headings.append(grid().Heading(c));
    // The two marker columns are headed by a single space, and Name reads "Label" because the
    // fixture's show uses that heading.
    EXPECT_EQ(headings, (QStringList{" ", " ", "Auto", "Cue", "Label"}));
    EXPECT_EQ(view.mSelectedCueList, QStringLiteral("1"));
    EXPECT_EQ(grid().Rows(), 3);
    // Row 2, column 3 is the cue number of the third cue. It shows that the rows were loaded again
    // into the new column layout.
    EXPECT_EQ(grid().CellText(2, 3), QStringLiteral("3"));
}

TEST_F(ChooserLists, OKKeepsTheWidthsSeenAtOpeningUnlessDefaultWidthsIsTicked)
{
    for (bool defaults : {false, true}) {
        showOnly({"Cue Number", "Name"});
        // Column 1 is Name in this layout. The width is changed in the grid alone, as when a user
        // drags the edge of a heading.
        grid().ColumnWidth(1, 175);
        auto d = open();
        // Opening the chooser is enough to carry the grid's width over to the view, before any
        // button is pressed.
        EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Name")), 175);
        d->chbxDefaultWidths()->setChecked(defaults);
        d->UserActionDispatch(QStringLiteral("Clicked OK"));
        // Unticked, the width of 175 survives OK; ticked, the column goes back to its default of
        // 150.
        EXPECT_EQ(view.CueListColumnWidth(QStringLiteral("Name")), defaults ? 150 : 175) << defaults;
        EXPECT_EQ(grid().ColumnWidth(1), defaults ? 150 : 175) << defaults;
    }
}

TEST_F(ChooserLists, OKPutsARepeatedKeyAtItsLaterRowAndGivesAnUnknownTagNoPosition)
{
    auto d = open();
    // Bogus gets no position and the first Name gives way to the second, so Name and Wait end up
    // at 0 and 1.
    d->SetDisplayedColumns({"Name", "Bogus", "Name", "Wait"});
    d->Action_OK();
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Name")), 0);
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Wait")), 1);
    ASSERT_EQ(grid().Cols(), 2);
    EXPECT_EQ(grid().Heading(0), QStringLiteral("Label"));
    EXPECT_EQ(grid().Heading(1), QStringLiteral("Wait"));
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Name,Wait"));

    // The later row decides, and no column is left between.
    auto later = open();
    // Four rows give three columns: the first Name is dropped, Wait moves up to 1 and the second
    // Name takes 2. Counting plain row numbers would leave a gap.
    later->SetDisplayedColumns({"Cue Number", "Name", "Wait", "Name"});
    later->Action_OK();
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Wait")), 1);
    EXPECT_EQ(view.CueListColumn(QStringLiteral("Name")), 2);
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Cue Number,Wait,Name"));
    ASSERT_EQ(grid().Cols(), 3);
    EXPECT_EQ(grid().Heading(2), QStringLiteral("Label"));

    // An empty list hides every column; with no cue list shown the title says so.
    auto empty = open();
    empty->show();
    empty->SetDisplayedColumns({});
    empty->Action_OK();
    EXPECT_FALSE(empty->isVisible());
    const std::vector<int64_t> hidden = positions();
    // The last entry is the loop destination, which has no key, so it is kept out of the count of
    // 56.
    EXPECT_EQ(std::count(hidden.begin(), hidden.end() - 1, -1), 56);
    EXPECT_EQ(grid().Cols(), 0);
    EXPECT_EQ(view.textListTitle()->text(), QStringLiteral("No Cue List Selected"));
    EXPECT_TRUE(view.mSelectedCueList.isEmpty());
}

TEST_F(ChooserLists, CancelAfterAnyEditLeavesTheViewAsItWas)
{
    showOnly({"Has Info", "Cue Number", "Name", "Fade Time"});
    // Taken before the chooser opens, so a change made by opening it would be noticed as well.
    const std::vector<int64_t> before = positions();
    auto d = open();
    d->show();
    for (const char* action : {"Clicked Add All", "Clicked Remove All", "Choose Console Columns - MA3", "Clicked Remove",
                               "Clicked Add", "Choose Console Columns - Hog4"}) {
        // Add and Remove need a selected row to act on, so the last row of each list is selected
        // before every action. The count is checked because Add All leaves the available list
        // empty.
        for (FwListBox* list : {d->listAvailableColumns(), d->listDisplayedColumns()})
            if (list->ListCount() > 0)
                list->ListIndex(list->ListCount() - 1);
        d->UserActionDispatch(QString::fromLatin1(action));
    }
    d->UserActionDispatch(QStringLiteral("Clicked Cancel"));
    EXPECT_FALSE(d->isVisible());
    // Edits live in the dialog's lists until OK, so none of the six actions may have reached the
    // view.
    EXPECT_EQ(positions(), before);
    EXPECT_EQ(view.GetListColumnsAsString(), QStringLiteral("Has Info,Cue Number,Name,Fade Time"));
}

} // namespace
