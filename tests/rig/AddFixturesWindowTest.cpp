// The add-fixtures window on a new show with a small profile library: its
// form, the profile and mode choices, the add itself, its refusals, the
// "Standard" load and the restore of the last add.

#include "RigShowFixture.h"

#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "mainwindow/RigWindowLinks.h"
#include "profiles/wheelloads/CmdDeleteLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "rig/adding/windAddFixtures.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Gives each test an add-fixtures window on a new show and a temporary library of two profiles.
// The library is reached through one handle shared in ProfileDBTools, so the fixture puts its own
// there before the window is built and gives the earlier one back afterwards.
class AddFixturesWindow : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        previousLibrary = ProfileDBTools::ProfileDB();
        library = SQLiteDatabase::create(dir.filePath("FixtureProfiles.plib"));
        ProfileDBTools::SetProfileDB(library);
        // The tables have to exist before the inserts below. The call works on the library set
        // just above.
        ASSERT_TRUE(ProfileDBTools::CreateProfileDatabase());
        // The apostrophes would end a string early in SQL that is pasted together without quoting,
        // and "&" marks a shortcut letter in Qt captions, so both names test that text passes
        // through whole. The default load is written "std" while the library has "Std".
        profile("O'Brien Spot", "O'Brien",
                {{"Type", "Moving Rezov ( Mirror )"},
                 {"Control_DMXModeName1", "Basic"},
                 {"Control_DMXModeChans1", 8},
                 {"Control_DMXModeName2", "R&D"},
                 {"Control_DMXModeChans2", 16},
                 {"Control_DMXModeDefault2", true},
                 {"Control_DMXModeName3", "Ext"},
                 {"Control_DMXModeChans3", 24},
                 {"Optical_FrontLensName1", "Wide"},
                 {"Optical_FrontLensName2", "Narrow"},
                 {"Optical_FrontLensDefault2", true},
                 {"Wheel_DefaultLoad", "std"},
                 {"Bay_HasBay1", true},
                 {"Bay_Type1", "Effects"},
                 {"Bay_DefaultItem1", "Iris"},
                 {"Bay_OptionalItemA1", "Frost"}});
        // Modes 1 and 3 and lamps 2 and 4 leave gaps, so a row's position in the list differs from
        // its number in the profile.
        profile("Gap Wash", "Acme",
                {{"Type", "media server"},
                 {"Control_DMXModeName1", "One"},
                 {"Control_DMXModeChans1", 4},
                 {"Control_DMXModeName3", "Three"},
                 {"Control_DMXModeChans3", 12},
                 {"Control_DMXModeDefault3", true},
                 {"Optical_LampName2", "HMI 575"},
                 {"Optical_LampName4", "HMI 1200"},
                 {"Optical_LampDefault4", true}});
        load("O'Brien Spot", "Std", "LOADSTD");
        load("O'Brien Spot", "Alt", "LOADALT");
        sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Second')");
        // Set before the window is built, since the window opens with this system chosen.
        window->mDocumentPreferences()->DefaultSystem = 1;
        add = std::make_unique<windAddFixtures>(RigWindowLinks::AddFixturesServices(*window));
    }
    void TearDown() override
    {
        // The window goes first because it works on the show and the library. The library is
        // closed here so that the temporary folder, destroyed after this, can remove its file.
        add.reset();
        ProfileDBTools::SetProfileDB(previousLibrary);
        library->Close();
        RigShowTest::TearDown();
    }
    // Writes one library profile. The type held by each value picks the column setter, so plain
    // `int` and `bool` literals matter: a 64-bit number would go into the text branch.
    void profile(const QString& name, const QString& manufacturer, const QList<std::pair<QString, QVariant>>& values)
    {
        DatabaseRecord r;
        r.Column("Name", name);
        r.Column("Manufacturer", manufacturer);
        r.Column("UUID", name + "-uuid");
        for (const auto& [column, value] : values) {
            if (value.typeId() == QMetaType::Bool)
                r.BooleanColumn(column, value.toBool());
            else if (value.typeId() == QMetaType::Int)
                r.IntegerColumn(column, value.toLongLong());
            else
                r.Column(column, value.toString());
        }
        // A failed ASSERT leaves this helper but not its caller, so SetUp carries on with the
        // failure recorded.
        ASSERT_TRUE(library->InsertRecord("FixtureProfiles", r)) << library->ErrorMessage().toStdString();
    }
    // A load belongs to its profile by name, not by UUID, so `profileName` must match the
    // profile's name exactly.
    void load(const QString& profileName, const QString& name, const QString& uuid)
    {
        DatabaseRecord r;
        r.Column("WheelLoad_ProfileName", profileName);
        r.Column("WheelLoad_Name", name);
        r.Column("UUID", uuid);
        ASSERT_TRUE(library->InsertRecord("WheelLoad", r)) << library->ErrorMessage().toStdString();
    }
    // The manufacturer must come first, because choosing one refills the fixture list. A text that
    // is not found gives -1 and so clears the choice.
    void choose(windAddFixtures& w, const QString& manufacturer, const QString& fixture)
    {
        w.popmManufacturer->setCurrentIndex(w.popmManufacturer->findText(manufacturer));
        w.popmFixture->setCurrentIndex(w.popmFixture->findText(fixture));
    }
    // Turns each row into one string with '|' between the cells, as in "101|1|500". Fields are
    // counted from 1, and a null record set gives an empty list, just as a query without rows
    // does.
    QStringList rows(const QString& sql)
    {
        auto rs = show().SQLSelect(sql);
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList cells;
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                cells << rs->IdxField(c)->StringValue();
            out << cells.join('|');
        }
        return out;
    }
    // Sorted by rowID, the rows come in the order they were inserted, which is the order of the
    // copies.
    QStringList fixtures() { return rows("SELECT Channel, DMXUniverse, DMXAddress FROM Fixtures ORDER BY rowID"); }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> library, previousLibrary;
    std::unique_ptr<windAddFixtures> add;
};

TEST_F(AddFixturesWindow, OpensOnTheFixturePageWithTheFormsDefaults)
{
    EXPECT_EQ(add->windowTitle(), "Add Fixtures");
    EXPECT_EQ(add->size(), QSize(552, 419));
    // Equal limits mean the window cannot be resized.
    EXPECT_EQ(add->minimumSize(), add->maximumSize());
    ASSERT_EQ(add->tabPanelAddFixture->count(), 3);
    EXPECT_EQ(add->tabPanelAddFixture->tabText(0), "Fixture");
    EXPECT_EQ(add->tabPanelAddFixture->tabText(1), "Optical");
    EXPECT_EQ(add->tabPanelAddFixture->tabText(2), "Control");
    EXPECT_EQ(add->tabPanelAddFixture->currentIndex(), 0);
    EXPECT_EQ(add->pushAdd->geometry().left(), 358) << "Add stands left of Cancel";
    EXPECT_EQ(add->editCopies->text(), "1");
    // No mode is chosen yet, so there is no channel count to show. The offset field is off until
    // its radio button is picked.
    EXPECT_EQ(add->textDMXChannels->text(), "-");
    EXPECT_EQ(add->editDMXOffset->text(), "1");
    EXPECT_FALSE(add->editDMXOffset->isEnabled());
    EXPECT_FALSE(add->popmBay1->isEnabled());
    EXPECT_TRUE(add->popmLens->isEnabled());
    // The library's manufacturers, none chosen; the systems with the default one chosen.
    EXPECT_EQ(add->popmManufacturer->count(), 2);
    EXPECT_EQ(add->popmManufacturer->currentIndex(), -1);
    ASSERT_GE(add->popmSystem->count(), 2);
    EXPECT_EQ(add->popmSystem->currentData().toLongLong(), 1);
    EXPECT_TRUE(CaptionsFit(add.get())) << CaptionFit::Misfits(add.get()).join("\n").toStdString();
}

TEST_F(AddFixturesWindow, AProfilesDefaultModeIsChosenByItsNumber)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    EXPECT_EQ(add->popmDMXProfile->count(), 3);
    // The default flag sits on mode 2, which is row 1 of the list. The window keeps the mode's
    // number, 2, apart from the row.
    EXPECT_EQ(add->popmDMXProfile->currentIndex(), 1);
    EXPECT_EQ(add->popmDMXProfile->currentText(), "R&D");
    EXPECT_EQ(add->textDMXChannels->text(), "16");
    // Choosing a mode also puts its channel count into the offset field, though the field is still
    // disabled.
    EXPECT_EQ(add->editDMXOffset->text(), "16");
    EXPECT_EQ(add->propSelectedDMXMode, 2);
    EXPECT_EQ(add->popmLens->currentText(), "Narrow");
    EXPECT_EQ(add->popmLoad->currentText(), "Std") << "the default load, letter case ignored";

    // Mode 2 empty: the second row is mode 3, with its own name and slots.
    choose(*add, "Acme", "Gap Wash");
    // Here the list has two rows, modes 1 and 3, so row 1 must give number 3 and 12 channels.
    // Taking the row plus one as the number would give the empty mode 2.
    EXPECT_EQ(add->popmDMXProfile->currentText(), "Three");
    EXPECT_EQ(add->propSelectedDMXMode, 3);
    EXPECT_EQ(add->textDMXChannels->text(), "12");
    EXPECT_EQ(add->popmLamp->currentText(), "HMI 1200") << "lamp 4 is the second row";
    // Row 0 is mode 1, and its 4 channels take effect at once, before any add.
    add->popmDMXProfile->setCurrentIndex(0);
    EXPECT_EQ(add->propNumDMXChannels, 4);
}

TEST_F(AddFixturesWindow, OptionBaysFollowTheChosenProfile)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    EXPECT_TRUE(add->popmBay1->isEnabled());
    // The default item and the one optional item make the two entries; the default, "Iris", is the
    // one chosen.
    EXPECT_EQ(add->popmBay1->count(), 2);
    EXPECT_EQ(add->popmBay1->currentText(), "Iris");
    EXPECT_EQ(add->textBay1->text(), "Effects");
    EXPECT_TRUE(add->textBay1Title->isEnabled());
    EXPECT_FALSE(add->popmBay2->isEnabled());

    // A profile without bays empties and disables them again; a new
    // manufacturer empties the fixture list.
    choose(*add, "Acme", "Gap Wash");
    EXPECT_EQ(add->popmBay1->count(), 0);
    EXPECT_FALSE(add->popmBay1->isEnabled());
    EXPECT_EQ(add->textBay1->text(), "...");
    EXPECT_FALSE(add->textBay1Title->isEnabled());
    // Going back to a manufacturer does not bring back the fixture chosen from it earlier, and
    // with no fixture there are no modes to list.
    add->popmManufacturer->setCurrentIndex(add->popmManufacturer->findText("O'Brien"));
    EXPECT_EQ(add->popmFixture->currentIndex(), -1);
    EXPECT_EQ(add->popmDMXProfile->count(), 0);
}

TEST_F(AddFixturesWindow, AddsTheNumberedAndPatchedCopiesAsOneUndoStep)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    add->editChannel->setText("101");
    add->editCopies->setText("3");
    // A letter is accepted as a universe: "A" is stored as 1 in the rows below.
    add->editDMXUniverse->setText("A");
    add->editDMXAddress->setText("500");
    // With the offset chosen, the copies stand 16 apart: 500, then 516, which is slot 4 of
    // universe 2, then slot 20.
    add->radoOffset->click();
    add->editDMXOffset->setText("16");
    add->cmboPosition->setEditText("Truss 1");
    add->pushAdd->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(fixtures(), (QStringList{"101|1|500", "102|2|4", "103|2|20"}));
    // With DISTINCT, a single row back proves that the three copies agree in all these columns.
    // The empty cell is FixtureOptionState.
    EXPECT_EQ(rows("SELECT DISTINCT Mounting, CaseColour, DMXProfile, NumDMXChans, DeviceType, Position, DMXSystem, "
                   "FixtureOptionState, FrontLens FROM Fixtures"),
              QStringList{"Hanging|Black|R&D|16|Moving Rezov|Truss 1|1||Narrow"});
    const QString changed = rows("SELECT ChangedFields FROM Fixtures").value(0);
    EXPECT_TRUE(changed.contains("Mounting:1") && changed.contains("DMXAddress:1")) << changed.toStdString();
    // Split into whole entries first, because a longer field name ending in "UUID" would also
    // contain this text.
    EXPECT_FALSE(changed.split(',').contains("UUID:1"));
    EXPECT_FALSE(add->isVisible());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Fixtures");
    EXPECT_EQ(grid().Rows(), 3);
    // A finished add leaves its choices in the view, from where a later window can restore them.
    EXPECT_EQ(view().mLastFixtureDMXMode, "R&D");
    EXPECT_EQ(view().mLastFixturePosition, "Truss 1");

    // One undo takes away all three copies, so the batch is a single step in the history.
    CommandHistory::UndoCommand();
    EXPECT_TRUE(fixtures().isEmpty());
}

TEST_F(AddFixturesWindow, TickedFixtureAsChannelNumbersEachCopyByItsChannelAndFixtureStepsByTheFootprint)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    add->editChannel->setText("201");
    add->editCopies->setText("2");
    add->editFixtureNum->setText("7");
    add->editDMXUniverse->setText("1");
    add->editDMXAddress->setText("1");
    // On their marks: a check box or radio button takes clicks on its mark and caption only.
    auto clickMark = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2)); };
    clickMark(add->ckbxFixtureAsChannel);
    EXPECT_FALSE(add->editFixtureNum->isEnabled());
    // Ticking the box also clears the 7 typed above, since the number now comes from each copy's
    // channel.
    EXPECT_EQ(add->editFixtureNum->text(), "");
    clickMark(add->radoOffset);
    ASSERT_TRUE(add->editDMXOffset->isEnabled());
    add->editDMXOffset->setText("100");
    // Back to stepping by the fixture's own size: the 100 left in the disabled field is ignored,
    // and the second copy lands on 1 + 16 = 17, not on 101.
    clickMark(add->radoFixture);
    EXPECT_FALSE(add->editDMXOffset->isEnabled());
    add->pushAdd->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(rows("SELECT Channel, FixtureNumber, DMXAddress FROM Fixtures ORDER BY rowID"),
              (QStringList{"201|201|1", "202|202|17"}));

    // Unticked again, the field takes a number of its own.
    add = std::make_unique<windAddFixtures>(RigWindowLinks::AddFixturesServices(*window));
    clickMark(add->ckbxFixtureAsChannel);
    EXPECT_FALSE(add->editFixtureNum->isEnabled());
    clickMark(add->ckbxFixtureAsChannel);
    EXPECT_TRUE(add->editFixtureNum->isEnabled());
}

// One refused entry. `byOffset` picks the offset radio button, and `page` is the tab the window
// must turn to: 0 is Fixture, 2 is Control.
struct RefusalCase {
    const char* name;
    bool chooseProfile;
    const char* copies;
    bool byOffset;
    const char* offset;
    const char* universe;
    const char* message;
    int page;
    const char* focus; // empty: not checked
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// The fixture already has a base of its own, so the parameter comes in through GoogleTest's
// separate interface.
class AddFixturesRefusals : public AddFixturesWindow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AddFixturesRefusals, ARefusedEntryAddsNothingAndKeepsTheWindow)
{
    const RefusalCase& c = GetParam();
    // Shown first, because the last checks ask whether the window is still visible.
    add->show();
    if (c.chooseProfile)
        choose(*add, "O'Brien", "O'Brien Spot");
    add->editCopies->setText(c.copies);
    if (c.byOffset)
        add->radoOffset->click();
    add->editDMXOffset->setText(c.offset);
    add->editDMXUniverse->setText(c.universe);
    // Page 1 is expected by none of the cases, so the page check below proves that the refusal
    // itself turned the page.
    add->tabPanelAddFixture->setCurrentIndex(1);
    add->pushAdd->click();
    EXPECT_EQ(prompts.messages(), QStringList{c.message});
    EXPECT_EQ(add->tabPanelAddFixture->currentIndex(), c.page);
    // The window's own focusWidget() is asked instead of the application's, so the answer does not
    // depend on the window being active on the desktop.
    if (*c.focus) {
        ASSERT_NE(add->focusWidget(), nullptr);
        EXPECT_EQ(add->focusWidget()->objectName(), c.focus);
    }
    EXPECT_TRUE(fixtures().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_TRUE(add->isVisible());
    // The refusal has to come before the load is copied, or a rejected add would still leave a
    // load in the show.
    EXPECT_TRUE(rows("SELECT UUID FROM WheelLoad").isEmpty());
}

// An empty universe is a valid entry, as other tests add with one, so the second case fails on its
// offset alone. The last two reach the same message from letters and from a negative number.
INSTANTIATE_TEST_SUITE_P(
    Entries, AddFixturesRefusals,
    ::testing::Values(
        RefusalCase{"NoMode", false, "1", false, "1", "", "Please select a fixture profile and DMX mode.", 0, ""},
        RefusalCase{"NoOffset", true, "1", true, "", "", "Please enter a DMX offset value.", 2, "editDMXOffset"},
        RefusalCase{"LettersNamingNoUniverse", true, "1", false, "1", "AAA", "Invalid Universe specifier.", 2, "editDMXUniverse"},
        RefusalCase{"NegativeUniverse", true, "1", false, "1", "-1", "Invalid Universe specifier.", 2, "editDMXUniverse"}),
    [](const auto& info) { return std::string(info.param.name); });

// The number of copies is not checked: none, or a negative number, adds no
// fixture, and the window closes as after any add; the choices remembered from
// an earlier add stay, since only a copy made sets them.
TEST_F(AddFixturesWindow, NoCopiesAddNothingSayNothingAndKeepTheRememberedChoices)
{
    // Texts that no choice below could produce, so any write to the remembered values would show.
    view().mLastFixtureFixtureType = QStringLiteral("Earlier Type");
    view().mLastFixturePosition = QStringLiteral("Earlier Position");
    // "none" is not a number and acts as zero copies.
    for (const char* copies : {"0", "-3", "none"}) {
        SCOPED_TRACE(copies);
        // A successful add closes its window, so each count gets a new one.
        windAddFixtures w(RigWindowLinks::AddFixturesServices(*window));
        w.show();
        choose(w, "O'Brien", "O'Brien Spot");
        w.cmboPosition->setEditText("Boom");
        w.editCopies->setText(QString::fromLatin1(copies));
        w.pushAdd->click();
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
        EXPECT_TRUE(fixtures().isEmpty());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(view().mLastFixtureFixtureType, QStringLiteral("Earlier Type"));
        EXPECT_EQ(view().mLastFixturePosition, QStringLiteral("Earlier Position"));
    }
}

// A "Standard" copied anew after the user deleted the show's: the delete's
// undo would give the profile two, so the step leaves the history, and the
// adds stay there.
TEST_F(AddFixturesWindow, ANewStandardCopyEndsTheUndoOfTheLoadStepBeforeIt)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    add->pushAdd->click();
    const QString standard = QStringLiteral("SELECT count(*) FROM WheelLoad WHERE WheelLoad_Name = 'Standard'");
    // The first add has copied the library's load into the show under the name "Standard".
    ASSERT_EQ(rows(standard), QStringList{"1"});
    const QString uuid = rows(QStringLiteral("SELECT UUID FROM WheelLoad WHERE WheelLoad_Name = 'Standard'")).value(0);
    // The load is deleted through the history, not by SQL, so that an undo step for the delete
    // stands between the two adds.
    ASSERT_TRUE(CommandHistory::ExecuteCommand(
        std::make_shared<CmdDeleteLoad>(std::make_shared<CWheelLoad>(uuid, window->ShowDB(), "WheelLoad"), [] {})));
    ASSERT_EQ(rows(standard), QStringList{"0"});

    windAddFixtures again(RigWindowLinks::AddFixturesServices(*window));
    choose(again, "O'Brien", "O'Brien Spot");
    again.pushAdd->click();
    ASSERT_EQ(rows(standard), QStringList{"1"});
    // Three steps were made, but just the two adds are left: both undos carry the add's name, and
    // after them nothing remains to undo.
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Fixtures");
        CommandHistory::UndoCommand();
    }
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Undoing the adds removes fixtures and leaves the copied load in the show.
    EXPECT_EQ(rows(standard), QStringList{"1"});
}

TEST_F(AddFixturesWindow, TheChosenLibraryLoadBecomesTheShowsStandardLoadOnce)
{
    choose(*add, "O'Brien", "O'Brien Spot");
    // "Alt" is not the profile's default, so this checks that the window's choice is what gets
    // copied.
    add->popmLoad->setCurrentIndex(add->popmLoad->findText("Alt"));
    add->pushAdd->click();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(rows("SELECT DISTINCT WheelLoad FROM Fixtures"), QStringList{"Standard"});
    const QStringList loads = rows("SELECT WheelLoad_ProfileName, WheelLoad_Name FROM WheelLoad");
    ASSERT_FALSE(loads.isEmpty());
    // Comparing the count with the size proves that no load kept its library name, without fixing
    // how many rows there are.
    EXPECT_EQ(loads.count("O'Brien Spot|Standard"), loads.size());

    // This window keeps the default load "Std", yet the show already has a "Standard" for the
    // profile, so nothing more is copied.
    windAddFixtures again(RigWindowLinks::AddFixturesServices(*window));
    choose(again, "O'Brien", "O'Brien Spot");
    again.pushAdd->click();
    EXPECT_EQ(fixtures().size(), 2);
    EXPECT_EQ(rows("SELECT WheelLoad_Name FROM WheelLoad").size(), loads.size()) << "no second copy";
}

// Add on a batch whose every write the show refuses, or that another
// program's read on the show file holds back, keeps the window open with its
// entries and copies no load or profile into the show; Add once the show takes
// it adds the batch once, with its load.
TEST_F(AddFixturesWindow, ABatchTheShowRefusesKeepsTheWindowOpenForAddAgain)
{
    CommandHistory::SetErrorPresenter({});
    choose(*add, "O'Brien", "O'Brien Spot");
    add->editCopies->setText("2");
    add->popmLoad->setCurrentIndex(add->popmLoad->findText("Alt"));
    const QString profiles = "SELECT Name FROM FixtureProfiles";
    // Taken before the first try and compared after each one, so a profile copied by a refused
    // batch would show up.
    const QStringList profilesBefore = rows(profiles);
    // Every write of the batch refused (a trigger), then its commit held back.
    for (const bool heldRead : {false, true}) {
        SCOPED_TRACE(heldRead ? "held read" : "trigger");
        prompts.clear();
        if (heldRead) {
            // The reader lives to the end of this block, so it holds back the click and is gone
            // before the checks.
            HeldRead reader(show());
            add->pushAdd->click();
        } else {
            // The refusal covers inserts into Fixtures and is lifted right after the click, so the
            // next round meets the held read alone.
            RefusedSteps::Refuse(show(), RefusedSteps::Refusal::Write, "Fixtures", "INSERT");
            add->pushAdd->click();
            RefusedSteps::Lift(show());
        }
        // The window is not shown in this test, so visibility would prove nothing; its result
        // tells whether the add went through.
        EXPECT_NE(add->result(), QDialog::Accepted);
        EXPECT_TRUE(fixtures().isEmpty());
        EXPECT_TRUE(rows("SELECT UUID FROM WheelLoad").isEmpty());
        EXPECT_EQ(rows(profiles), profilesBefore);
        EXPECT_FALSE(CommandHistory::CanUndo());
        // ASSERT and not EXPECT, because the next line reads the first message.
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].startsWith(heldRead ? "The change could not be saved." : "refused"))
            << prompts.messages()[0].toStdString();
        EXPECT_EQ(add->editCopies->text(), "2");
    }
    prompts.clear();

    // The same window is used with nothing entered again, so success here also proves that the
    // entries survived both refusals.
    add->pushAdd->click();
    EXPECT_EQ(add->result(), QDialog::Accepted);
    EXPECT_EQ(fixtures().size(), 2);
    EXPECT_EQ(rows("SELECT DISTINCT WheelLoad_Name FROM WheelLoad"), QStringList{"Standard"});
    // One undo empties the history: the refused tries left no steps behind.
    CommandHistory::UndoCommand();
    EXPECT_TRUE(fixtures().isEmpty());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// A batch the disk fills under, at one of its writes or at the commit the
// file must grow for: SQLite takes it back by itself and nothing of it is
// stored. The window stays open with its entries, as for any refused batch,
// whatever the room left; Add once there is room adds the batch once.
TEST_F(AddFixturesWindow, ABatchTheDiskFillsUnderKeepsTheWindowOpen)
{
    CommandHistory::SetErrorPresenter({});
    add->show();
    choose(*add, "O'Brien", "O'Brien Spot");
    // A batch this large needs more than even the 40000 bytes of the last round, so it fails at
    // each of the three sizes.
    add->editCopies->setText("200");
    for (const int64_t room : {int64_t(0), int64_t(6000), int64_t(40000)}) {
        SCOPED_TRACE(testing::Message() << room << " bytes free");
        prompts.clear();
        {
            // The limit ends with this block, before the checks and the next round.
            FullDisk full(room);
            add->pushAdd->click();
        }
        EXPECT_TRUE(fixtures().isEmpty());
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_NE(add->result(), QDialog::Accepted);
        EXPECT_TRUE(add->isVisible());
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains("database or disk is full")) << prompts.messages()[0].toStdString();
    }
    // Exactly 200 fixtures, so none of the three failed batches left any of its copies behind.
    add->pushAdd->click();
    EXPECT_EQ(add->result(), QDialog::Accepted);
    EXPECT_EQ(fixtures().size(), 200);
}

TEST_F(AddFixturesWindow, AShowCopyWithoutAUUIDIsReplacedByTheLibrarysProfile)
{
    // An older copy of the profile, as other programs leave it: no UUID on it or its load.
    sql("INSERT INTO Profile_FixtureProfiles (Name, Manufacturer, Type, UUID) VALUES ('O''Brien Spot', 'O''Brien', 'old', NULL)");
    // The load hangs on the same profile name, so it must go together with the old copy.
    sql("INSERT INTO Profile_WheelLoad (WheelLoad_ProfileName, WheelLoad_Name, UUID) VALUES ('O''Brien Spot', 'Old', NULL)");
    choose(*add, "O'Brien", "O'Brien Spot");
    QTest::mouseClick(add->pushAdd, Qt::LeftButton);
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join("|").toStdString();
    EXPECT_EQ(fixtures().size(), 1);
    // Comparing NULL with '' gives NULL, which is not 1, so the "1" proves that the new copy has a
    // real UUID. The type shows that the row holds the library's values.
    EXPECT_EQ(rows("SELECT Type, UUID <> '' FROM Profile_FixtureProfiles"), QStringList{"Moving Rezov ( Mirror )|1"});
    // "Old" is gone and both library loads have come, although the add itself uses just one of
    // them.
    EXPECT_EQ(rows("SELECT WheelLoad_Name FROM Profile_WheelLoad ORDER BY rowID"), (QStringList{"Std", "Alt"}));
}

TEST_F(AddFixturesWindow, RestoringBringsBackTheLastAddsChoicesButNotItsLoad)
{
    // The mode, lens, load and system picked below differ from what the window would choose by
    // itself, so a restored value cannot be mistaken for a default.
    choose(*add, "O'Brien", "O'Brien Spot");
    add->popmDMXProfile->setCurrentIndex(2);
    add->popmLens->setCurrentIndex(0);
    add->popmLoad->setCurrentIndex(add->popmLoad->findText("Alt"));
    add->popmSystem->setCurrentIndex(add->popmSystem->findText("Second"));
    add->cmboPosition->setEditText("Boom");
    add->pushAdd->click();
    ASSERT_EQ(fixtures().size(), 1);

    // Holds what the window shows while it is open; the checks wait until it has closed.
    struct Seen {
        QString manufacturer, fixture, mode, lens, load, system, position;
        int64_t slots = 0;
    } seen;
    windAddFixtures restored(RigWindowLinks::AddFixturesServices(*window));
    // Must be queued before ShowDialog, which blocks. The timer fires inside the dialog's own
    // event loop, after the restore has filled the form.
    QTimer::singleShot(0, [&] {
        seen = {restored.popmManufacturer->currentText(), restored.popmFixture->currentText(),
                restored.popmDMXProfile->currentText(),   restored.popmLens->currentText(),
                restored.popmLoad->currentText(),         restored.popmSystem->currentText(),
                restored.cmboPosition->currentText(),     restored.propNumDMXChannels};
        // Ends the dialog's loop; without it ShowDialog would not return.
        restored.pushCancel->click();
    });
    restored.ShowDialog(true);
    EXPECT_EQ(seen.manufacturer, "O'Brien");
    EXPECT_EQ(seen.fixture, "O'Brien Spot");
    EXPECT_EQ(seen.mode, "Ext");
    EXPECT_EQ(seen.slots, 24);
    EXPECT_EQ(seen.lens, "Wide");
    EXPECT_EQ(seen.load, "Std") << "the profile's default, not the load of the last add";
    EXPECT_EQ(seen.system, "Second");
    EXPECT_EQ(seen.position, "Boom");
    EXPECT_EQ(fixtures().size(), 1) << "Cancel adds nothing";
}

} // namespace
