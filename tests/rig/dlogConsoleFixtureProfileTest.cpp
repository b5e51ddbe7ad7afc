#include "rig/console/dlogConsoleFixtureProfile.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "records/console/CConsoleFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/console/cntConsolePatch.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"
#include "support/ProfileLibraryFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stored() saves into this table, while the SQL further down spells the same name out, so a change
// here has to be made there too.
const QString kTable = QStringLiteral("Console_FixtureProfiles");

// A show with a patch and a profile library with two manufacturers, one holding "&".
class ConsoleFixtureProfileDialog : public ProfileLibraryFixture {
protected:
    // The order matters: the profiles have to be in the library before the cache is created from
    // it, as a profile added later stays out until the cache is created again. Clearing the
    // history last gives each test a start with nothing to undo.
    void SetUp() override
    {
        ProfileLibraryFixture::SetUp();
        // The default flag sits on the second mode, so a test can tell the default mode from the
        // first one in the list.
        addProfile(
            "Spot 1", "A&B",
            {{"Control_DMXModeName1", "Basic"}, {"Control_DMXModeName2", "Mode & More"}, {"Control_DMXModeDefault2", true}});
        addProfile("Wash 2", "Other", {{"Control_DMXModeName1", "Std"}, {"Control_DMXModeDefault1", true}});
        ProfileCacheTools::CreateProfileCache();
        // Three patch rows with two different types: the type list must show 2 entries, not 3.
        ASSERT_TRUE(show.db->SQLExecute("INSERT INTO Patch (Type) VALUES ('LED Par'), ('Spot'), ('LED Par')"));
        CommandHistory::ClearCommandHistory();
    }
    // Runs while `show` still exists, since members are destroyed after TearDown; the commands are
    // dropped before the document they worked on.
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        ProfileCacheTools::ClearProfileCache();
        ProfileLibraryFixture::TearDown();
    }

    // Runs the dialog for `profile`, doing `act` on it once it shows.
    std::shared_ptr<CConsoleFixtureProfile> Run(int64_t format, std::shared_ptr<CConsoleFixtureProfile> profile,
                                                const std::function<void(dlogConsoleFixtureProfile&)>& act)
    {
        // The timer is queued before ShowDialog blocks and fires inside the dialog's event loop.
        // `act` has to close the dialog in some way, or Run does not return. Capturing by
        // reference works because Run outlives the dialog's loop.
        dlogConsoleFixtureProfile dialog(format);
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            act(dialog);
        });
        return dialog.ShowDialog(std::move(profile));
    }
    // Finds a child by its object name and widget class together, so a control that changes either
    // is no longer found. The failure names the child but does not stop the test, and the null
    // pointer goes back to the caller.
    template <class W>
    static W* Find(QWidget& w, const char* name)
    {
        auto* found = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void Ok(QWidget& w) { Find<QPushButton>(w, "pushOK")->click(); }

    // A saved record chosen for its edges: the type is in lower case where the patch has "LED
    // Par", the mode is the profile's second, the parameter count is 0, and the intensity position
    // is -1, which the dialog shows as empty. No manufacturer is set, so the dialog has to find it
    // from the profile.
    std::shared_ptr<CConsoleFixtureProfile> Stored()
    {
        auto p = std::make_shared<CConsoleFixtureProfile>(show.db, kTable);
        p->Title = "Old";
        p->ConsoleFixtureType = "led par";
        p->NumberOfParameters = 0;
        p->RigDataFixtureType = "Spot 1";
        p->RigDataFixtureMode = "Mode & More";
        p->IsCompound = true;
        p->CompoundFixture = 2;
        p->CompoundIntensity = -1;
        p->Save();
        EXPECT_FALSE(p->Error());
        return p;
    }

    // Holds the Patch rows and the console profiles; the profile library belongs to the base
    // fixture.
    TestShowDocument show;
};

// A number field takes the whole number its text starts with: "3.9" gives 3, "12 points" gives 12,
// and text without a leading number gives 0. A value too large, such as "1e30", stops at INT64_MAX
// instead of wrapping round.
TEST_F(ConsoleFixtureProfileDialog, NumberEntriesKeepTheirLeadingWholeNumber)
{
    const QList<QPair<const char*, int64_t>> cases
        = {{"3.9", 3}, {"-2", -2}, {"12 points", 12}, {"abc", 0}, {"", 0}, {"1e30", INT64_MAX}};
    for (const auto& [text, expected] : cases) {
        auto p = Run(1, nullptr, [&](dlogConsoleFixtureProfile& d) {
            Find<QLineEdit>(d, "textNumberOfParameters")->setText(text);
            // A position typed while this box is unticked is not stored, so it must be ticked for
            // CompoundBeam to take the value.
            Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(true);
            Find<QLineEdit>(d, "textBeamAddrPos")->setText(text);
            Ok(d);
        });
        ASSERT_TRUE(p) << text;
        // With the dialog run alone the record is still new after OK: nothing here has written it
        // to the table.
        EXPECT_TRUE(p->IsNew());
        EXPECT_EQ(p->NumberOfParameters, expected) << text;
        EXPECT_EQ(p->CompoundBeam, expected) << text;
        EXPECT_TRUE(p->IsCompound);
    }
}

TEST_F(ConsoleFixtureProfileDialog, OpensForAnAddWithTheShowsTypesAndNothingChosen)
{
    // This dialog is built but not shown, which proves that the constructor alone fills the lists
    // and sets what is enabled.
    dlogConsoleFixtureProfile d(1);
    auto* types = Find<QComboBox>(d, "popmConsoleFixtureProfile");
    EXPECT_EQ(types->count(), 2);
    EXPECT_EQ(types->currentIndex(), -1);
    auto* manufacturers = Find<QComboBox>(d, "popmManufacturer");
    EXPECT_EQ(manufacturers->count(), 2);
    EXPECT_EQ(manufacturers->itemText(0), "A&B");
    EXPECT_FALSE(manufacturers->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(d, "textFixtureAddrPos")->isEnabled());
    // The heading stays enabled over the fields, which wait for the box.
    EXPECT_TRUE(Find<QLabel>(d, "lablAddressPosition")->isEnabled());
    Find<QCheckBox>(d, "ckbxIsCompound")->click();
    EXPECT_TRUE(Find<QLineEdit>(d, "textFixtureAddrPos")->isEnabled());
    // A tick followed by an untick does not lead back to the opening state: the heading, enabled
    // at first, is now disabled along with the fields.
    Find<QCheckBox>(d, "ckbxIsCompound")->click();
    EXPECT_FALSE(Find<QLabel>(d, "lablAddressPosition")->isEnabled());
    EXPECT_LT(Find<QPushButton>(d, "pushOK")->x(), Find<QPushButton>(d, "pushCancel")->x());
    EXPECT_EQ(d.windowTitle(), "Add Console Fixture Profile");
    EXPECT_TRUE(CaptionsFit(&d));

    // A second dialog is accepted untouched: lists with nothing chosen must give empty strings,
    // not the first entry.
    auto p = Run(1, nullptr, [&](dlogConsoleFixtureProfile& dialog) { Ok(dialog); });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ConsoleFixtureType, "");
    EXPECT_EQ(p->RigDataFixtureType, "");
    EXPECT_FALSE(p->IsCompound);
}

// Format 6 disables the compound box and says so in the group title. The run with format 4 is the
// counterpart, showing that the box and the plain title depend on the format.
TEST_F(ConsoleFixtureProfileDialog, AVx76ShowTakesListModeOutOfTheUsersHands)
{
    auto p = Run(6, nullptr, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_FALSE(Find<QCheckBox>(d, "ckbxIsCompound")->isEnabled());
        EXPECT_EQ(Find<QGroupBox>(d, "grpbPatchPoints")->title(), "Patch Points (Not applicable for Vx76 console)");
        EXPECT_TRUE(CaptionsFit(&d));
        Ok(d);
    });
    ASSERT_TRUE(p);
    auto other = Run(4, nullptr, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_TRUE(Find<QCheckBox>(d, "ckbxIsCompound")->isEnabled());
        EXPECT_EQ(Find<QGroupBox>(d, "grpbPatchPoints")->title(), "Patch Points");
        Ok(d);
    });
    ASSERT_TRUE(other);
}

// The stored "led par" is matched without regard to case, and OK then writes the patch's spelling
// "LED Par" into the record.
TEST_F(ConsoleFixtureProfileDialog, AnEditShowsTheRecordAndStoresPlainNamesAsThePatchSpellsThem)
{
    auto stored = Stored();
    auto returned = Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_EQ(Find<QComboBox>(d, "popmConsoleFixtureProfile")->currentText(), "LED Par");
        EXPECT_EQ(Find<QLineEdit>(d, "textNumberOfParameters")->text(), "0");
        EXPECT_TRUE(Find<QCheckBox>(d, "ckbxAssignRigDataProfile")->isChecked());
        // Found by way of the profile: "Spot 1" belongs to "A&B", and the record itself was given
        // no manufacturer.
        EXPECT_EQ(Find<QComboBox>(d, "popmManufacturer")->currentText(), "A&B");
        EXPECT_EQ(Find<QComboBox>(d, "popmFixture")->currentText(), "Spot 1");
        EXPECT_EQ(Find<QComboBox>(d, "popmDMXMode")->currentText(), "Mode & More");
        EXPECT_EQ(Find<QLineEdit>(d, "textFixtureAddrPos")->text(), "2");
        EXPECT_EQ(Find<QLineEdit>(d, "textIntenAddrPos")->text(), "");
        // Empty because -1 cannot be shown, yet open for typing, since the compound box is ticked.
        EXPECT_TRUE(Find<QLineEdit>(d, "textIntenAddrPos")->isEnabled());
        Ok(d);
    });
    // The same object comes back: an edit writes into the record it was given rather than into a
    // copy.
    EXPECT_EQ(returned.get(), stored.get());
    EXPECT_EQ(stored->ConsoleFixtureType, "LED Par");
    EXPECT_EQ(stored->RigDataFixtureType, "Spot 1");
    EXPECT_EQ(stored->RigDataFixtureMode, "Mode & More");
    EXPECT_EQ(stored->CompoundIntensity, -1); // shown empty, kept
}

// What the controls cannot show (a type the patch lacks, a profile or mode
// the library lacks, a position of 0 or less) stays stored through an OK that
// changes nothing; a new choice or entry in the same control is stored.
TEST_F(ConsoleFixtureProfileDialog, AnUnchangedOKKeepsWhatTheControlsCannotShow)
{
    // None of these three names exists in the patch or the library, so the lists have no entry to
    // select and their empty state must not be taken for a choice.
    auto stored = std::make_shared<CConsoleFixtureProfile>(show.db, kTable);
    stored->ConsoleFixtureType = "Gone Type";
    stored->RigDataFixtureType = "Gone Profile";
    stored->RigDataFixtureMode = "Gone Mode";
    stored->IsCompound = true;
    stored->CompoundFixture = 3;
    stored->CompoundIntensity = -1;
    stored->CompoundColour = 0;
    stored->Save();
    ASSERT_FALSE(stored->Error());
    Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_EQ(Find<QComboBox>(d, "popmConsoleFixtureProfile")->currentIndex(), -1);
        EXPECT_EQ(Find<QComboBox>(d, "popmFixture")->currentIndex(), -1);
        EXPECT_EQ(Find<QLineEdit>(d, "textIntenAddrPos")->text(), "");
        // Unticked and ticked again, the box still shows what it was filled with.
        Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(false);
        Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(true);
        Ok(d);
    });
    EXPECT_EQ(stored->ConsoleFixtureType, "Gone Type");
    EXPECT_EQ(stored->RigDataFixtureType, "Gone Profile");
    EXPECT_EQ(stored->RigDataFixtureMode, "Gone Mode");
    EXPECT_EQ(stored->CompoundFixture, 3);
    EXPECT_EQ(stored->CompoundIntensity, -1);
    EXPECT_EQ(stored->CompoundColour, 0);

    // A mode its profile lacks stays too, while the profile is left as it was.
    stored->RigDataFixtureType = "Spot 1";
    // The type was changed in memory and not saved, so this run also shows that the dialog reads
    // the object it is handed, not the table.
    Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_EQ(Find<QComboBox>(d, "popmFixture")->currentText(), "Spot 1");
        EXPECT_EQ(Find<QComboBox>(d, "popmDMXMode")->currentIndex(), -1);
        Ok(d);
    });
    EXPECT_EQ(stored->RigDataFixtureType, "Spot 1");
    EXPECT_EQ(stored->RigDataFixtureMode, "Gone Mode");

    // Chosen anew, each is stored as the controls show it.
    Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        // Entry 1 is "Spot"; entry 0 is "LED Par".
        Find<QComboBox>(d, "popmConsoleFixtureProfile")->setCurrentIndex(1);
        auto* manufacturers = Find<QComboBox>(d, "popmManufacturer");
        manufacturers->setCurrentIndex(manufacturers->findText("Other"));
        // "Wash 2" is the one profile of "Other". Choosing it also selects its default mode, which
        // is how "Std" gets stored without a step of its own.
        Find<QComboBox>(d, "popmFixture")->setCurrentIndex(0);
        Find<QLineEdit>(d, "textIntenAddrPos")->setText("4");
        // Emptying a field that showed 3 is a change and stores 0. That differs from the intensity
        // field earlier, which was empty from the start and kept its -1.
        Find<QLineEdit>(d, "textFixtureAddrPos")->clear();
        Ok(d);
    });
    EXPECT_EQ(stored->ConsoleFixtureType, "Spot");
    EXPECT_EQ(stored->RigDataFixtureType, "Wash 2");
    EXPECT_EQ(stored->RigDataFixtureMode, "Std");
    EXPECT_EQ(stored->CompoundIntensity, 4);
    EXPECT_EQ(stored->CompoundFixture, 0);
    EXPECT_EQ(stored->CompoundColour, 0);
}

// The three lists depend on each other from left to right: a manufacturer fills the profiles and a
// profile fills the modes, so the choices have to be made in this order.
TEST_F(ConsoleFixtureProfileDialog, ChoosingAManufacturerWithAnAmpersandListsItsProfilesAndTheDefaultMode)
{
    auto p = Run(1, nullptr, [&](dlogConsoleFixtureProfile& d) {
        Find<QCheckBox>(d, "ckbxAssignRigDataProfile")->setChecked(true);
        auto* manufacturers = Find<QComboBox>(d, "popmManufacturer");
        EXPECT_TRUE(manufacturers->isEnabled());
        manufacturers->setCurrentIndex(manufacturers->findText("A&B"));
        auto* fixtures = Find<QComboBox>(d, "popmFixture");
        EXPECT_EQ(fixtures->count(), 1);
        // Even a single profile is not chosen for the user; the mode follows once the profile is
        // picked.
        EXPECT_EQ(fixtures->currentIndex(), -1);
        fixtures->setCurrentIndex(0);
        EXPECT_EQ(Find<QComboBox>(d, "popmDMXMode")->currentText(), "Mode & More");
        Ok(d);
    });
    ASSERT_TRUE(p);
    EXPECT_EQ(p->RigDataFixtureType, "Spot 1");
    EXPECT_EQ(p->RigDataFixtureMode, "Mode & More");
}

// The library's names are shown and stored as the library spells them, a
// doubled "&" included, so an edit finds the stored mode again.
TEST_F(ConsoleFixtureProfileDialog, NamesWithADoubledAmpersandAreShownAndStoredAsTheLibrarySpellsThem)
{
    addProfile("Beam 3", "R&&D", {{"Control_DMXModeName1", "Std && Ext"}, {"Control_DMXModeDefault1", true}});
    // The cache made in SetUp does not know "Beam 3", so it is created again before a dialog is
    // opened.
    ProfileCacheTools::CreateProfileCache();
    auto added = Run(1, nullptr, [&](dlogConsoleFixtureProfile& d) {
        Find<QCheckBox>(d, "ckbxAssignRigDataProfile")->setChecked(true);
        auto* manufacturers = Find<QComboBox>(d, "popmManufacturer");
        // Checked first because findText gives -1 for a missing name, and setCurrentIndex(-1)
        // would then select nothing without any error.
        EXPECT_NE(manufacturers->findText("R&&D"), -1);
        manufacturers->setCurrentIndex(manufacturers->findText("R&&D"));
        Find<QComboBox>(d, "popmFixture")->setCurrentIndex(0);
        EXPECT_EQ(Find<QComboBox>(d, "popmDMXMode")->currentText(), "Std && Ext");
        Ok(d);
    });
    ASSERT_TRUE(added);
    EXPECT_EQ(added->RigDataFixtureMode, "Std && Ext");

    // The way back: a record that already holds the doubled names must select the matching entry
    // in all three lists and come through an unchanged OK as it was.
    auto stored = std::make_shared<CConsoleFixtureProfile>(show.db, kTable);
    stored->ConsoleFixtureType = "Spot";
    stored->RigDataFixtureType = "Beam 3";
    stored->RigDataFixtureMode = "Std && Ext";
    stored->Save();
    ASSERT_FALSE(stored->Error());
    auto edited = Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        EXPECT_EQ(Find<QComboBox>(d, "popmManufacturer")->currentText(), "R&&D");
        EXPECT_EQ(Find<QComboBox>(d, "popmFixture")->currentText(), "Beam 3");
        EXPECT_EQ(Find<QComboBox>(d, "popmDMXMode")->currentText(), "Std && Ext");
        Ok(d);
    });
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->RigDataFixtureType, "Beam 3");
    EXPECT_EQ(edited->RigDataFixtureMode, "Std && Ext");
}

// The two boxes differ when unticked: the compound box leaves the stored positions alone, while
// the profile box empties the stored profile and mode.
TEST_F(ConsoleFixtureProfileDialog, UntickingKeepsThePositionsAndClearsTheRigDataProfile)
{
    auto stored = Stored();
    Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
        Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(false);
        EXPECT_FALSE(Find<QLineEdit>(d, "textFixtureAddrPos")->isEnabled());
        EXPECT_EQ(Find<QLineEdit>(d, "textFixtureAddrPos")->text(), "2");
        // setText works on a disabled field too. The 9 must be ignored at OK, so the record keeps
        // its 2.
        Find<QLineEdit>(d, "textFixtureAddrPos")->setText("9");
        Find<QCheckBox>(d, "ckbxAssignRigDataProfile")->setChecked(false);
        Ok(d);
    });
    EXPECT_FALSE(stored->IsCompound);
    EXPECT_EQ(stored->CompoundFixture, 2);
    EXPECT_EQ(stored->CompoundIntensity, -1);
    EXPECT_EQ(stored->RigDataFixtureType, "");
    EXPECT_EQ(stored->RigDataFixtureMode, "");
}

// Cancel and Escape give null, whereas the close box gives the record itself without the typed
// entries. A caller can therefore not read a returned record as proof that OK was pressed.
TEST_F(ConsoleFixtureProfileDialog, CancelAndEscapeReturnNoneTheCloseBoxHandsBackTheUntouchedRecord)
{
    struct Way {
        const char* name;
        std::function<void(dlogConsoleFixtureProfile&)> act;
        // Applies to an edit; an add has no record to hand back, so all three ways give null
        // there.
        bool returnsTheRecord;
    };
    const QList<Way> ways = {
        {"Cancel", [](dlogConsoleFixtureProfile& d) { Find<QPushButton>(d, "pushCancel")->click(); }, false},
        {"Escape", [](dlogConsoleFixtureProfile& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"close box", [](dlogConsoleFixtureProfile& d) { d.close(); }, true},
    };
    for (const auto& way : ways) {
        // A fresh record for each way, so that one round cannot hide a change made by another.
        auto stored = Stored();
        auto p = Run(1, stored, [&](dlogConsoleFixtureProfile& d) {
            Find<QLineEdit>(d, "textTitle")->setText("typed");
            Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(false);
            way.act(d);
        });
        EXPECT_EQ(p.get(), way.returnsTheRecord ? stored.get() : nullptr) << way.name;
        EXPECT_EQ(stored->Title, "Old") << way.name;
        EXPECT_TRUE(stored->IsCompound) << way.name;
        // An add closed any of these ways hands back nothing.
        EXPECT_FALSE(Run(1, nullptr, [&](dlogConsoleFixtureProfile& d) {
            Find<QLineEdit>(d, "textTitle")->setText("typed");
            way.act(d);
        })) << way.name;
    }
}

// The show window whose console patch page is `view`: the commands refresh it.
struct PageWindow : IDocumentWindow {
    // Not owned. It has to be set before this window becomes the current one, because
    // ConsolePatchViewDispatch uses it without a check.
    cntConsolePatch* view = nullptr;
    CDocumentPreferencesPtr mDocumentPreferences() const override { return nullptr; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr&) override {}
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    void ConsolePatchViewDispatch(const QString& action) override { view->UserActionDispatch(action); }
};

// The view's actions: the dialog and the commands together.
struct ViewActions : ConsoleFixtureProfileDialog {
    cntConsolePatch view;
    PageWindow window;
    // Takes effect only where a test puts it in place with ScopedPrompts.
    ScriptedPrompts answers;

    // The view gets a fixed format of 1, and the window learns of its view before it is made
    // current, so no command can reach a window without one.
    void SetUp() override
    {
        ConsoleFixtureProfileDialog::SetUp();
        view.SetConsoleDataFormatSource([] { return int64_t(1); });
        window.view = &view;
        IDocumentWindow::SetCurrent(&window);
    }
    // The current window is taken away first, so clearing the history cannot lead to a window that
    // is about to be destroyed.
    void TearDown() override
    {
        IDocumentWindow::SetCurrent(nullptr);
        ConsoleFixtureProfileDialog::TearDown();
    }
    // Does `act` on the modal dialog the next action opens.
    static void OnDialog(const std::function<void(QWidget&)>& act)
    {
        // `act` is copied because OnDialog returns before the timer fires. Call this directly
        // before the action that opens the dialog: whichever modal window is active when the timer
        // fires gets the steps.
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_TRUE(modal);
            act(*modal);
        });
    }
    // Counts in the table itself, independent of what the list shows. IdxField counts columns from
    // 1.
    int64_t Rows() const
    {
        auto rs = show.db->SQLSelect("SELECT COUNT(*) FROM Console_FixtureProfiles");
        return rs->IdxField(1)->IntegerValue();
    }
};

TEST_F(ViewActions, AddThroughTheDialogRunsAnUndoableCommandAndRefillsTheList)
{
    view.InitView();
    OnDialog([](QWidget& d) {
        Find<QLineEdit>(d, "textTitle")->setText("New");
        Ok(d);
    });
    view.bevlAddProfile()->click();
    ASSERT_EQ(view.listConsoleProfiles()->ListCount(), 1);
    EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "New");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add Console Fixture Profile");
    // The undo also refills the list: the command goes through the current window back to the
    // view.
    CommandHistory::UndoCommand();
    EXPECT_EQ(view.listConsoleProfiles()->ListCount(), 0);

    OnDialog([](QWidget& d) { d.close(); });
    // The action is written in lower case here and in capitals elsewhere, and both must work.
    // Closing an add returns no record, so no command may run.
    view.UserActionDispatch("add console profile");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// Since the close box returns the record, the view runs an edit that changes nothing, and that
// edit still counts as a step to undo.
TEST_F(ViewActions, TheCloseBoxOnAnEditRunsAnEditOfTheUnchangedRecord)
{
    Stored();
    view.InitView();
    view.listConsoleProfiles()->ListIndex(0);
    OnDialog([](QWidget& d) {
        Find<QLineEdit>(d, "textTitle")->setText("typed");
        d.close();
    });
    view.bevlEditProfile()->click();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Console Fixture Profile");
    ASSERT_EQ(view.listConsoleProfiles()->ListCount(), 1);
    EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Old");
    // Refilling the list drops the selection, so the row is selected again before the next edit.
    EXPECT_EQ(view.listConsoleProfiles()->ListIndex(), -1);
    auto title = show.db->SQLSelect("SELECT Title FROM Console_FixtureProfiles");
    EXPECT_EQ(title->IdxField(1)->StringValue(), "Old");

    view.listConsoleProfiles()->ListIndex(0);
    OnDialog([](QWidget& d) {
        Find<QLineEdit>(d, "textTitle")->setText("Renamed");
        Ok(d);
    });
    view.bevlEditProfile()->click();
    EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Renamed");
    CommandHistory::UndoCommand();
    EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Old");
    // The second undo takes back the edit that changed nothing: the title stays "Old", but the
    // history is empty only after it.
    CommandHistory::UndoCommand();
    EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Old");
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// An add or an edit whose record the show refuses, by another program's read
// of the file or by a trigger on the table: the dialog stays open with the
// entries, nothing is stored or recorded and the list shows the table. OK once
// the file is free stores the record once, and Undo and Redo go over it whole;
// the close box after the refusal hands back the record as it was given (none
// for an add), so what was typed is not stored.
TEST_F(ViewActions, ARecordTheShowRefusesKeepsTheDialogOpenForOKOnceTheFileIsFree)
{
    QStringList told;
    // The presenter holds a reference to `told`, a local of this test, so it has to be removed
    // again at the end.
    CommandHistory::SetErrorPresenter([&](const QString& text) { told << text; });
    // Gives a line such as "Typed|0" for each row: title, then the compound flag. A select that
    // fails gives an empty list.
    const auto titles = [this] {
        QStringList out;
        auto rs = show.db->SQLSelect("SELECT Title || '|' || IsCompound FROM Console_FixtureProfiles");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    };
    // Two actions, two causes of refusal and two ways to finish make eight rounds.
    for (const bool edit : {false, true}) {
        for (const bool heldRead : {true, false}) {
            for (const bool closeBox : {false, true}) {
                SCOPED_TRACE(std::string(edit ? "edit" : "add") + (heldRead ? ", held read" : ", trigger")
                             + (closeBox ? ", close box" : ", OK"));
                // Removed by plain SQL, so the history knows nothing of it; it is cleared as well,
                // so that no step from the previous round refers to a deleted row.
                ASSERT_TRUE(show.db->SQLExecute("DELETE FROM Console_FixtureProfiles"));
                if (edit)
                    Stored();
                CommandHistory::ClearCommandHistory();
                view.InitView();
                const QStringList before = titles();
                told.clear();
                OnDialog([&](QWidget& d) {
                    Find<QLineEdit>(d, "textTitle")->setText("Typed");
                    Find<QLineEdit>(d, "textNumberOfParameters")->setText("4");
                    Find<QCheckBox>(d, "ckbxIsCompound")->setChecked(false);
                    {
                        // Lives until the end of this block, so the file is held during the first
                        // OK and free again before the checks and the second attempt.
                        std::unique_ptr<HeldRead> reader;
                        if (heldRead) {
                            reader = std::make_unique<HeldRead>(*show.db);
                        } else {
                            // The trigger stops just the statement this round needs, UPDATE for an
                            // edit and INSERT for an add. Reading still works.
                            ASSERT_TRUE(show.db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON "
                                                                           "Console_FixtureProfiles BEGIN SELECT "
                                                                           "RAISE(ABORT, 'refused'); END")
                                                                .arg(edit ? "UPDATE" : "INSERT")));
                        }
                        Ok(d);
                        if (!heldRead) {
                            // Dropped before the second OK, which would otherwise be refused as
                            // well.
                            ASSERT_TRUE(show.db->SQLExecute("DROP TRIGGER refuse"));
                        }
                    }
                    EXPECT_TRUE(d.isVisible());
                    ASSERT_EQ(told.size(), 1);
                    EXPECT_TRUE(told[0].contains(heldRead ? "The change could not be saved." : "refused"))
                        << told[0].toStdString();
                    EXPECT_EQ(titles(), before);
                    EXPECT_EQ(view.listConsoleProfiles()->ListCount(), before.size());
                    EXPECT_FALSE(CommandHistory::CanUndo());
                    EXPECT_EQ(Find<QLineEdit>(d, "textTitle")->text(), "Typed");
                    EXPECT_EQ(Find<QLineEdit>(d, "textNumberOfParameters")->text(), "4");
                    // The second attempt works on the same open dialog, with the entries still in
                    // its fields.
                    if (closeBox)
                        d.close();
                    else
                        Ok(d);
                });
                if (edit)
                    view.listConsoleProfiles()->ListIndex(0);
                view.UserActionDispatch(edit ? "Edit Console Profile" : "Add Console Profile");
                // The dispatch returns after the dialog is gone, so the queued steps have all run
                // by this point.
                EXPECT_FALSE(QApplication::activeModalWidget());
                ASSERT_EQ(told.size(), 1) << told.join('|').toStdString();
                if (closeBox) {
                    EXPECT_EQ(titles(), before);
                    // The close box of an edit stores the record as it was given, as one step.
                    EXPECT_EQ(CommandHistory::CanUndo(), edit);
                    continue;
                }
                // Exactly one row, so the refused first attempt left no second copy behind.
                EXPECT_EQ(titles(), QStringList{"Typed|0"});
                ASSERT_EQ(view.listConsoleProfiles()->ListCount(), 1);
                EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Typed");
                EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 2), "4");
                CommandHistory::UndoCommand();
                // One undo returns to the rows from before the dialog, and nothing is left to
                // undo: the refused attempt was not recorded as a step.
                EXPECT_EQ(titles(), before);
                EXPECT_FALSE(CommandHistory::CanUndo());
                CommandHistory::RedoCommand();
                EXPECT_EQ(titles(), QStringList{"Typed|0"});
                EXPECT_EQ(view.listConsoleProfiles()->Cell(0, 0), "Typed");
                EXPECT_EQ(told.size(), 1) << told.join('|').toStdString();
            }
        }
    }
    CommandHistory::SetErrorPresenter({});
}

// Deleting needs a selected row and the answer Action; Cancel leaves the row in place. The
// deletion can be undone.
TEST_F(ViewActions, DeleteAsksByConsoleTypeAndOnlyDeleteRemovesTheRow)
{
    ScopedPrompts scoped(answers);
    Stored();
    view.InitView();
    view.UserActionDispatch("Delete Console Profile"); // nothing selected: nothing asked
    EXPECT_TRUE(answers.shown().isEmpty());

    view.listConsoleProfiles()->ListIndex(0);
    // The answer is queued before the click, because the question is asked and answered within it.
    answers.answerDialog(Prompts::Button::Cancel);
    view.bevlRemoveProfile()->click();
    // The question names the record by its console type as stored, "led par", and not by its title
    // "Old".
    EXPECT_EQ(answers.lastDialog().message, "Are you sure you want to Delete the Console Fixture Profile ? \nled par");
    EXPECT_EQ(answers.lastDialog().actionCaption, "Delete");
    EXPECT_EQ(answers.lastDialog().icon, Prompts::Icon::Caution);
    EXPECT_EQ(Rows(), 1);

    answers.answerDialog(Prompts::Button::Action);
    view.bevlRemoveProfile()->click();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(view.listConsoleProfiles()->ListCount(), 0);
    CommandHistory::UndoCommand();
    EXPECT_EQ(Rows(), 1);
}

} // namespace
