/*
 * Runs a cntSwapOut view against a test show database and checks what it lists, displays and
 * stores. A test saves preset entries, calls InitView, then sends action strings through
 * UserActionDispatch or calls the list's handlers as the list would. Results are read from child
 * widgets by object name, from Rows(), from entries loaded anew and from the undo history. Column
 * widths and the splitter position live in modPreferences globals, which the fixture resets around
 * each test. Entries saved after InitView reach the rows at the next listing or refresh, but the
 * numbers to step over only at the next InitView.
 */
#include "commands/PresetCommandsTestSupport.h"

#include "common/observers/IMessageSubject.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/listsheet/ListStyle.h"
#include "commands/CommandHistory.h"
#include "platform/widgets/FwListBox.h"
#include "common/preferences/modPreferences.h"
#include "photos/reference/CReferenceImage.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "records/cues/CCueList_CueInfo.h"
#include "photos/zoom/dlogPresetDocFixturePhotoZoom.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "db/ShowDBTools.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/WindowSplitter.h"
#include "presets/swapout/cntSwapOut.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Owns the view and the fake window that points to it. A test that replaces the view has to set
// doc.view again, because the window keeps only a raw pointer.
class cntSwapOutTest : public CommandsTest {
public:
    // The document window whose swap-out view is the one under test.
    struct SwapWindow : FakeWindow {
        // Not owned: the fixture's unique_ptr holds the view, and SetUp or the test sets this
        // pointer after each construction it goes on working with.
        ISwapOutView* view = nullptr;
        ISwapOutView* viewSwapOut() override { return view; }
        // Marking the show changed and saving its preferences are only counted, so a test can tell
        // that an action did the first without the second.
        void MakeShowDocumentDirty() override { ++changedMarks; }
        void SaveShowPreferences() override { ++preferenceSaves; }
        int changedMarks = 0;
        int preferenceSaves = 0;
    };

    // The preferences are reset before the view is built, because its constructor takes the column
    // widths and the splitter position from them. An empty width string gives the built-in widths;
    // 425 is the split the layout tests count from.
    void SetUp() override
    {
        CommandsTest::SetUp();
        modPreferences::pFixtureSwapOutColWidths.clear();
        modPreferences::pFixtureSwapOutspltHorizontal = 425;
        view = std::make_unique<cntSwapOut>();
        doc.view = view.get();
        IDocumentWindow::SetCurrent(&doc);
    }
    // The view is destroyed while the base fixture is still set up. The globals are put back
    // afterwards, so widths or a split stored by Event_Close in one test do not shape the view of
    // the next.
    void TearDown() override
    {
        view.reset();
        modPreferences::pFixtureSwapOutColWidths.clear();
        modPreferences::pFixtureSwapOutspltHorizontal = 425;
        CommandsTest::TearDown();
    }

    // Finds a widget by object name and type. EXPECT_NE is used because gtest's ASSERT macros need
    // a function returning void; a wrong name or type is therefore reported by name and null is
    // returned to the caller.
    template <class T>
    T* child(const char* name)
    {
        T* w = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* label) { return child<QLabel>(label)->text(); }
    QString shown() { return child<QLineEdit>("editChanFix")->text(); }
    ListSheet* list() { return child<ListSheet>("listPresets"); }
    // Gives the zero-based row only when exactly one row is selected. No selection and a selection
    // of several rows both give -1, so a check for -1 alone does not tell the two apart.
    int64_t selectedRow()
    {
        auto s = list()->GetListSelection();
        return s && s->RowCount() == 1 ? s->FirstSelectedRow() : -1;
    }

    // A channel entry of a new preset "IP <id>".
    std::shared_ptr<CPresetData_PresetInfo> entry(int64_t channel, int64_t fixture, const QString& id, int64_t priority = 0,
                                                  bool unused = false)
    {
        // The preset is stored first because the entry refers to it by name and UUID. The entry
        // carries the channel side (cue, set, notes, focus flag and its own photos), the preset
        // its own cue, notes and photos.
        auto preset = storedEntry(*this, "Preset " + id);
        auto e = newEntry(*this, preset->PresetName, preset->UUID);
        e->PresetType = "IP";
        e->PresetID = id;
        e->ChannelNumber = channel;
        e->FixtureNumber = fixture;
        e->FixtureType = "Spot";
        e->Priority = priority;
        e->PresetUnused = unused;
        e->Save();
        EXPECT_FALSE(e->Error()) << e->ErrorMessage().toStdString();
        // Kept so that a test can give the preset its own cue, notes or photos. Each call replaces
        // it, so such changes have to be made and saved before the next entry is created.
        lastPreset = preset;
        return e;
    }

    // Loads the entry from the show again, so it tells what was stored. The tick in the list is
    // checked separately by checked(), and tests that need both to agree call both.
    bool focusedInShow(const QString& uuid) { return loadedEntry(*this, uuid)->IsFocused; }
    // Column 6 holds the focus tick. The other columns the tests address are 3 for the note, 4 for
    // the cue, 5 for the set and 7 for the priority.
    bool checked(int64_t row) { return list()->CellCheckState(row, 6) == FwListBox::Checked; }

    SwapWindow doc;
    std::unique_ptr<cntSwapOut> view;
    std::shared_ptr<CPresetData_PresetInfo> lastPreset;
};

TEST_F(cntSwapOutTest, OpensEmptyWithItsControlsInPlace)
{
    EXPECT_TRUE(CaptionsFit(view.get()));
    EXPECT_TRUE(child<QRadioButton>("radoChannel")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("ckbxHideIgnored")->isChecked());
    EXPECT_EQ(child<QComboBox>("popmOrderBy")->currentText(), "Focus Order");
    EXPECT_EQ(text("lablFixtureType"), "-");
    EXPECT_EQ(text("lablNotesPhotoNumber"), "0/0");
    EXPECT_FALSE(child<QPushButton>("bevlNext")->isEnabled());
    EXPECT_TRUE(list()->HasBorder());
    EXPECT_TRUE(list()->ColumnsResizable());

    view->show();
    view->resize(1202, 640);
    // The image group takes what the split leaves: 1202 - 425 - 33 = 744. The channel group
    // depends on the split alone, 425 - 19 = 406, and so keeps its width when the window grows.
    EXPECT_EQ(child<QGroupBox>("grpbFocusImage")->width(), 744);
    EXPECT_EQ(child<QGroupBox>("grpbFocusImage")->height(), 606);
    EXPECT_EQ(child<QGroupBox>("grpbChannel")->width(), 406) << "only the image group widens";
    EXPECT_EQ(child<QGroupBox>("grpbFocusNotes")->y(), 427);
    // Together with the top at 427 this puts the lower edge at 620, which is 20 above the bottom
    // of the 640 high view.
    EXPECT_EQ(child<QGroupBox>("grpbFocusNotes")->height(), 193);
}

TEST_F(cntSwapOutTest, KeepsTheColumnWidthsForTheNextView)
{
    // With no stored preference the eight built-in widths apply. Column 2 starts at 130 and is
    // changed to 90 below, so the stored string can be told from the default.
    EXPECT_EQ(list()->ColumnWidths(), "60,30,130,130,30,60,30,60");
    list()->ColumnWidth(2, 90);
    view->Event_Close();
    // Copied before the next view exists, so the comparison at the end is with what Event_Close
    // wrote and not with whatever the preference holds by then.
    const QString stored = modPreferences::pFixtureSwapOutColWidths;
    EXPECT_EQ(stored.split(',').value(2).trimmed(), "90");
    // make_unique builds the new view before the assignment deletes the old one. The widths must
    // therefore be in the preferences already, which is why Event_Close is called first.
    view = std::make_unique<cntSwapOut>();
    doc.view = view.get();
    EXPECT_EQ(list()->ColumnWidths(), stored);
}

TEST_F(cntSwapOutTest, DisplaysTheTypedChannelOrFixture)
{
    // Channel 12 and fixture 3 overlap in one entry: listing channel 12 finds presets 1 and 2,
    // listing fixture 3 finds presets 1 and 3. Each listing has two rows, so the row's channel is
    // checked to tell them apart.
    entry(12, 3, "1");
    entry(12, 4, "2");
    entry(13, 3, "3");
    view->InitView();

    // The fraction is dropped, not rounded: 12.9 lists channel 12 with its two entries, where
    // rounding would give channel 13 with one.
    view->UserActionDispatch("Display Channel", "12.9");
    EXPECT_EQ(view->Rows().size(), 2u);
    EXPECT_EQ(text("lablDisplayedPresetCount"), "2 Presets displayed.");
    EXPECT_EQ(text("lablFixtureType"), "Spot");

    // Choosing a fixture also switches the radio button away from Channel, so the number box and
    // later steps work on fixture numbers from here on.
    view->UserActionDispatch("Display Fixture", "3");
    EXPECT_FALSE(child<QRadioButton>("radoChannel")->isChecked());
    ASSERT_EQ(view->Rows().size(), 2u);
    EXPECT_EQ(view->Rows()[1].channel, 13);

    // Text that is no number is not refused: the listing is rebuilt and comes out empty, while the
    // fixture type label keeps its last value.
    view->UserActionDispatch("Display Channel", "abc");
    EXPECT_TRUE(view->Rows().empty());
    EXPECT_EQ(text("lablDisplayedPresetCount"), "No Presets to display.");
    EXPECT_EQ(text("lablFixtureType"), "Spot") << "a number without entries leaves the label as it was";

    view->UserActionDispatch("No Such Action", "12");
    EXPECT_TRUE(view->Rows().empty()) << "an unknown action changes nothing";
}

TEST_F(cntSwapOutTest, StepsOverTheNumbersDocumentedWhenTheShowWasOpened)
{
    entry(1, 7, "1");
    entry(5, 8, "2");
    entry(10, 9, "3");
    view->InitView();
    // Channel 3 is not in the list 0, 1, 5, 10, so the pointer goes to the next higher listed
    // number, 5. The first step forward therefore shows 10, the second stays there, and three
    // steps back show 5, 1 and 0.
    view->UserActionDispatch("Display Channel", "3");
    const QStringList expected = {"10", "10", "5", "1", "0"}; // the preset entries bring channel 0
    const char* steps[] = {"Display Next Channel/Fixture", "Display Next Channel/Fixture", "Display Previous Channel/Fixture",
                           "Display Previous Channel/Fixture", "Display Previous Channel/Fixture"};
    for (int i = 0; i < 5; ++i) {
        view->UserActionDispatch(steps[i], {});
        EXPECT_EQ(shown(), expected[i]) << i;
    }

    // Fixtures have their own list of numbers and their own pointer: from 8 the next documented
    // fixture is 9, whatever channel was shown before.
    view->UserActionDispatch("Display Fixture", "8");
    view->UserActionDispatch("Display Next Channel/Fixture", {});
    EXPECT_EQ(shown(), "9");
    EXPECT_EQ(view->Rows().size(), 1u);

    // Documentation added later, and the refresh it brings, leave the lists
    // as they were: channel 20 is not stepped to.
    entry(20, 9, "4");
    view->Action_RefreshView(); // hidden: rebuilt at once all the same
    EXPECT_EQ(view->Rows().size(), 2u) << "the refresh still rebuilds the listed fixture's rows";
    view->show();
    // Fixture 9 gained a second row by the refresh, yet stepping back from it still gives 8, the
    // listed number before it.
    view->UserActionDispatch("Display Previous Channel/Fixture", {});
    EXPECT_EQ(shown(), "8") << "the fixture pointer did not move";
    // Channel 20 exists in the show by now, but the channel list still ends at 10. A step forward
    // from the last listed number changes nothing.
    view->UserActionDispatch("Display Channel", "10");
    view->UserActionDispatch("Display Next Channel/Fixture", {});
    EXPECT_EQ(shown(), "10");
    view->UserActionDispatch("Display Channel", "15");
    // As the pointer cannot move beyond 10, nothing new is displayed and the typed 15 stays in the
    // box.
    view->UserActionDispatch("Display Next Channel/Fixture", {});
    EXPECT_EQ(shown(), "15") << "15 is above every listed number: the pointer stays on 10, the last";

    // The show opened anew builds the lists again.
    view->InitView();
    // After the rebuild the list is 0, 1, 5, 10, 20, so the same step that stayed on 10 before now
    // reaches 20.
    view->UserActionDispatch("Display Channel", "10");
    view->UserActionDispatch("Display Next Channel/Fixture", {});
    EXPECT_EQ(shown(), "20");
}

TEST_F(cntSwapOutTest, OrdersAndHidesIgnoredEntries)
{
    // The colour of priority 3 is set before the rows are built, so that the priority cell of the
    // matching row can be checked for it further down.
    doc.prefs->SetPriorityColour(3, FwColor::FromQColor(QColor(10, 20, 30)));
    entry(101, 1, "1", 1);
    entry(101, 1, "2", 6);
    // The only entry marked unused. With hiding on, as the view starts, it is left out and two of
    // the three entries are listed.
    entry(101, 1, "3", 3, true);
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    EXPECT_EQ(text("lablDisplayedPresetCount"), "2 Presets displayed.");

    // "0" is accepted as off and lists the unused entry as well. A word that is neither on nor off
    // leaves the box as it is, so it stays unticked below.
    view->UserActionDispatch("Set Hide Ignored", "0");
    EXPECT_EQ(view->Rows().size(), 3u);
    view->UserActionDispatch("Set Hide Ignored", "maybe");
    EXPECT_FALSE(child<QCheckBox>("ckbxHideIgnored")->isChecked());
    view->UserActionDispatch("Set Hide Ignored", " true"); // the text as given: not "true"
    EXPECT_FALSE(child<QCheckBox>("ckbxHideIgnored")->isChecked());

    // The order name is matched without regard to letter case. The rows then run from the highest
    // number down: 6, 3, 1, which are the IDs 2, 3 and 1.
    view->UserActionDispatch("Sort By", "priority");
    EXPECT_EQ(child<QComboBox>("popmOrderBy")->currentText(), "Priority");
    ASSERT_EQ(view->Rows().size(), 3u);
    EXPECT_EQ(view->Rows()[0].id, "2");
    EXPECT_EQ(view->Rows()[2].id, "1");
    // Row 1 is the entry with priority 3. Its cell shows the name from the preferences, not the
    // number, on the background colour set above.
    EXPECT_EQ(list()->CellText(1, 7), doc.prefs->GetPriorityName(3));
    ASSERT_NE(list()->CellStyle(1, 7), nullptr);
    EXPECT_EQ(list()->CellStyle(1, 7)->BackColor, QColor(10, 20, 30));
    view->UserActionDispatch("Sort By", "Colour");
    EXPECT_EQ(child<QComboBox>("popmOrderBy")->currentText(), "Priority");
    // The trailing space keeps this from matching "Set", so the order does not change: names are
    // compared without trimming.
    view->UserActionDispatch("Sort By", "Set ");
    EXPECT_EQ(child<QComboBox>("popmOrderBy")->currentText(), "Priority");
    view->UserActionDispatch("order by set", "Preset ID"); // names its own order; the parameter is ignored
    EXPECT_EQ(child<QComboBox>("popmOrderBy")->currentText(), "Set");
}

TEST_F(cntSwapOutTest, SelectsByKeyAndStepsThroughRows)
{
    view->InitView();
    // No entry exists yet, so this puts 101 in the number box and leaves the list empty. The later
    // "Display Channel/Fixture" carries no number and lists the one in the box again.
    view->UserActionDispatch("Display Channel", "101");
    EXPECT_TRUE(view->IsLastPresetSelected()) << "an empty list";

    entry(101, 1, "5");
    // Created as IP 6 and then turned into FP 5, which gives two rows with ID 5 and different
    // types. The rows are IP 5, FP 5 and IP 7.
    auto fp = entry(101, 1, "6");
    fp->PresetType = "FP";
    fp->PresetID = "5";
    fp->Save();
    entry(101, 1, "7");
    view->UserActionDispatch("Display Channel/Fixture", {});
    ASSERT_EQ(view->Rows().size(), 3u);
    EXPECT_FALSE(view->IsLastPresetSelected());

    // With a comma the key is type and ID. Both parts are trimmed and the type ignores letter
    // case, so this finds IP 5 in row 0 and passes over FP 5.
    view->UserActionDispatch("Select Preset", "ip , 5");
    EXPECT_EQ(selectedRow(), 0);
    // Without a comma only the ID counts. Rows 0 and 1 both match and the later one wins.
    view->UserActionDispatch("Select Preset", "5");
    EXPECT_EQ(selectedRow(), 1) << "the last row with that ID";
    view->UserActionDispatch("Select Next Preset", {});
    EXPECT_EQ(selectedRow(), 2);
    EXPECT_TRUE(view->IsLastPresetSelected());
    view->UserActionDispatch("Select Next Preset", {});
    EXPECT_EQ(selectedRow(), 2) << "no wrap";
    // A key with more than two parts matches no row. The earlier selection is cleared and not
    // kept.
    view->UserActionDispatch("Select Preset", "a,b,c");
    EXPECT_EQ(selectedRow(), -1);
}

TEST_F(cntSwapOutTest, ARefreshSelectsTheFirstRowOfTheSamePresetAndStepsOnFromTheNumberShown)
{
    // Fixture 105 lists IP 1 through channel 5, IP 2, then IP 1 again through channel 6.
    const struct {
        int64_t channel;
        const char* id;
    } entries[] = {{5, "1"}, {5, "2"}, {6, "1"}};
    for (int i = 0; i < 3; ++i) {
        auto e = entry(entries[i].channel, 105, entries[i].id);
        // The view starts with Focus Order, so these values fix the row order: IP 1 through
        // channel 5, IP 2, IP 1 through channel 6. The row numbers used below rely on it.
        e->PresetOrder = i + 1;
        e->Save();
    }
    // Belongs to another fixture, so it does not appear among the rows of 105. It is the entry
    // selected in the second half, listed through channel 1.
    entry(1, 0, "3");
    view->InitView();
    view->show();
    view->UserActionDispatch("Display Fixture", "105");
    ASSERT_EQ(view->Rows().size(), 3u);
    // Selects the second IP 1 row. A refresh remembers type and ID and not the entry, so the
    // selection afterwards lands on row 0.
    list()->SelectRow(2);
    ASSERT_EQ(view->Rows()[2].channel, 6);

    view->Action_RefreshView();
    // Two requests in a row, then the event loop: with the view on screen the refresh waits for
    // processEvents, whereas a hidden view rebuilds within the call.
    view->Action_RefreshView();
    QCoreApplication::processEvents();
    EXPECT_EQ(selectedRow(), 0) << "the first row of IP 1, not the entry selected before";
    EXPECT_EQ(text("lablNotesPresetInfo"), "IP (1) - Preset 1");

    // A number typed without Return is listed by the refresh, and stepping goes on from it.
    view->UserActionDispatch("Display Channel", "1");
    list()->SelectRow(0);
    // setText changes the box without the Return key, so nothing is listed yet. The refresh reads
    // the number from the box and finds the two entries of channel 5.
    child<QLineEdit>("editChanFix")->setText("5");
    view->Action_RefreshView();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->Rows().size(), 2u);
    EXPECT_EQ(selectedRow(), -1) << "IP 3 is not listed for channel 5";
    // The refresh moved the channel pointer from 1 to 5 along with the number, so the next step
    // gives 6. Had the pointer stayed on 1, the step would give 5.
    view->UserActionDispatch("Display Next Channel/Fixture", {});
    EXPECT_EQ(shown(), "6");
}

TEST_F(cntSwapOutTest, TheNotesShowThePresetLineItsFocusCueAndNote)
{
    auto e = entry(101, 1, "4");
    // The entry's cue 5 and the preset's cue 7 differ on purpose of the check: the label must show
    // 7, while the cue photos are looked up under 5.
    e->Cue = "5";
    e->Scenery = "Act 1";
    e->Save();
    lastPreset->Cue = "7";
    lastPreset->Notes = "Check the gel\nand the shutter";
    lastPreset->Save();
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select First Preset", {});
    EXPECT_EQ(text("lablNotesPresetInfo"), "IP (4) - Preset 4");
    EXPECT_EQ(text("lablNotesFocusCue"), "7") << "the preset's focus cue, not the channel's";
    EXPECT_EQ(text("lablNotesScenery"), "Act 1");
    auto* note = child<QPlainTextEdit>("textNotesPresetNote");
    EXPECT_EQ(note->toPlainText(), "Check the gel\nand the shutter");
    EXPECT_TRUE(note->isReadOnly());
    // The note is for reading only and is left out of the Tab order, so the keyboard passes over
    // it.
    EXPECT_FALSE(note->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(child<QRadioButton>("radoNotesCue")->isEnabled()) << "the cue photos follow the channel's cue 5";
    EXPECT_TRUE(text("Label2") == "Focus Cue :" && child<QLabel>("Label2")->font().bold());

    // A focus cue without photos: the placeholder, and the Cue choice stays open.
    child<QRadioButton>("radoNotesCue")->setChecked(true);
    // The canvas holds a placeholder picture though the count is 0/0. A stored photo that cannot
    // be decoded behaves the other way round: it is counted and the canvas stays empty.
    EXPECT_FALSE(child<PhotoDisplayCanvas>("photoCanvas")->Image().isNull());
    EXPECT_EQ(text("lablNotesPhotoNumber"), "0/0");
    EXPECT_EQ(text("lablNotesCaption"), "-");
    EXPECT_TRUE(child<QRadioButton>("radoNotesCue")->isEnabled());
    // Photos given to the cue meanwhile show at the next display of the cue.
    doc.prefs->MainShowSequence = "1";
    // The photos are found by sequence and cue number together: the sequence must be the show's
    // main one, set to "1" just above, and the number must equal the entry's cue.
    auto info = std::make_shared<CCueList_CueInfo>(show.db, CCueList_CueInfo::kTableName);
    info->SequenceID = "1";
    info->CueNumber = "5";
    // Only slot 2 is filled, yet the label reads 1/1 below: the count and the position run over
    // filled slots, not over slot numbers.
    info->Image2 = testPhoto(50);
    info->Image2Caption = "cue 5 photo";
    info->Save();
    ASSERT_FALSE(info->Error());
    view->ResizePhotoCanvas();
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/1");
    EXPECT_EQ(text("lablNotesCaption"), "cue 5 photo");

    view->UserActionDispatch("Display Channel", "102"); // a rebuild with no row blanks the notes
    EXPECT_EQ(text("lablNotesPresetInfo"), "-");
    EXPECT_EQ(text("lablNotesFocusCue"), "-");
    EXPECT_TRUE(note->toPlainText().isEmpty());
}

TEST_F(cntSwapOutTest, TheCueSourceReadsThePhotosOfAnEmptyFocusCueToo)
{
    doc.prefs->MainShowSequence = "1";
    // One set of photos under an empty cue number and one under 5. The captions name the cue, so
    // the label tells which of the two was read.
    for (const char* number : {"", "5"}) {
        auto info = std::make_shared<CCueList_CueInfo>(show.db, CCueList_CueInfo::kTableName);
        info->SequenceID = "1";
        info->CueNumber = number;
        info->Image1 = testPhoto(50);
        info->Image1Caption = QStringLiteral("cue '%1'").arg(number);
        if (QString::fromLatin1(number) == "5") {
            // Cue 5 gets a sound photo in slot 1 and bytes that are no picture in slot 3. Both
            // count as filled, which makes two photos with the damaged one second.
            info->Image3 = FwPicture::fromBytes("not a picture");
            info->Image3Caption = "damaged";
        }
        info->Save();
        ASSERT_FALSE(info->Error());
    }
    auto withCue = entry(101, 1, "1");
    withCue->Cue = "5";
    withCue->PresetOrder = 1;
    withCue->Save();
    // No cue is set on this entry, so its cue photos are those stored under the empty number.
    auto withoutCue = entry(101, 1, "2");
    withoutCue->PresetOrder = 2;
    withoutCue->Save();
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select First Preset", {});
    child<QRadioButton>("radoNotesCue")->setChecked(true);
    EXPECT_EQ(text("lablNotesCaption"), "cue '5'");
    // A cue photo that does not decode is counted too.
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/2");
    view->UserActionDispatch("Display Next Photo", {});
    EXPECT_EQ(text("lablNotesPhotoNumber"), "2/2");
    EXPECT_EQ(text("lablNotesCaption"), "damaged");

    // The Cue source stays chosen for a row with neither channel nor preset photos.
    view->UserActionDispatch("Select Next Preset", {});
    ASSERT_TRUE(child<QRadioButton>("radoNotesCue")->isChecked());
    // Checked and disabled at once: the button cannot be chosen anew for a row without a cue, but
    // the source already chosen stays in use because the row offers no other photos.
    EXPECT_FALSE(child<QRadioButton>("radoNotesCue")->isEnabled());
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/1");
    EXPECT_EQ(text("lablNotesCaption"), "cue ''");
}

TEST_F(cntSwapOutTest, StepsThroughTheFilledPhotoSlotsOfTheSelectedRow)
{
    auto e = entry(101, 1, "1");
    // The entry fills slots 1 and 3 and the preset slots 1, 2 and 4, so counts of 2 and 3 with
    // gaps show whether stepping skips empty slots.
    e->Image1 = testPhoto(40);
    e->Image3 = testPhoto(60);
    e->Image3Caption = "third";
    e->Save();
    for (FwPicture* p : {&lastPreset->Image1, &lastPreset->Image2, &lastPreset->Image4})
        *p = testPhoto(30);
    lastPreset->Save();
    // This entry gets a new preset without photos; its single photo, in slot 2, is made of bytes
    // that do not decode.
    auto corrupt = entry(101, 1, "2");
    corrupt->Image2 = FwPicture::fromBytes("not a picture");
    corrupt->Image2Caption = "damaged";
    corrupt->Save();
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");

    view->UserActionDispatch("Select First Preset", {});
    EXPECT_TRUE(child<QRadioButton>("radoNotesChannel")->isChecked());
    EXPECT_EQ(view->mNumberOfChannelPhotos, 2);
    EXPECT_EQ(view->mNumberOfPresetPhotos, 3);
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/2");
    EXPECT_FALSE(child<QPushButton>("bevlPrevious")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bevlNext")->isEnabled());
    view->UserActionDispatch("Display Next Photo", {});
    EXPECT_EQ(text("lablNotesPhotoNumber"), "2/2");
    EXPECT_EQ(text("lablNotesCaption"), "third") << "the second filled slot is slot 3";
    // Already on the last photo: a further step stays at 2/2 and does not wrap to the first.
    view->UserActionDispatch("Display Next Photo", {});
    EXPECT_EQ(text("lablNotesPhotoNumber"), "2/2");

    // Changing the source starts at its first filled slot, so the position goes from 2 back to 1.
    view->UserActionDispatch("Display Preset Photo", {});
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/3");

    // Stored bytes that do not decode still count: the photo shows as an empty canvas.
    DebugLog::Capture log;
    view->UserActionDispatch("Select Next Preset", {});
    EXPECT_EQ(view->mNumberOfChannelPhotos, 1);
    // The preset source was chosen for the row before, but this row's preset has no photos. The
    // view falls back to the channel source, which has one.
    EXPECT_TRUE(child<QRadioButton>("radoNotesChannel")->isChecked());
    EXPECT_EQ(text("lablNotesPhotoNumber"), "1/1");
    EXPECT_EQ(text("lablNotesCaption"), "damaged");
    EXPECT_TRUE(child<PhotoDisplayCanvas>("photoCanvas")->Image().isNull());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();

    // With no row selected the step buttons go off, whatever they showed.
    view->UserActionDispatch("Select First Preset", {});
    // Moves to 2/2, where the Previous button is on. That gives the check after SelectNone a
    // button that really has to go off.
    view->UserActionDispatch("Display Next Photo", {});
    ASSERT_TRUE(child<QPushButton>("bevlPrevious")->isEnabled());
    list()->SelectNone();
    // Displays the notes for an empty selection: the count returns to 0/0, and both step buttons
    // are disabled whatever photo was shown last.
    view->DisplayFocusNotes();
    EXPECT_EQ(text("lablNotesPhotoNumber"), "0/0");
    EXPECT_FALSE(child<QPushButton>("bevlPrevious")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bevlNext")->isEnabled());
}

TEST_F(cntSwapOutTest, TicksFocusPerEntryOrForEveryListedOneAsOneStep)
{
    std::vector<QString> uuids;
    for (int i = 0; i < 5; ++i)
        uuids.push_back(entry(101, 1, QString::number(i + 1))->UUID);
    // Entries 0 and 3 are focused before the view opens. Focusing the whole list then changes only
    // 1, 2 and 4, and undo has to leave these two focused.
    for (int i : {0, 3}) {
        auto e = loadedEntry(*this, uuids[size_t(i)]);
        e->IsFocused = true;
        e->Save();
    }
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    ASSERT_EQ(view->Rows().size(), 5u);

    const int64_t row1 = 1;
    // Calls the handler as the list does when a tick is set, with row, column and new state. The
    // entry behind the row is taken from Rows(), so creation order is not assumed.
    list()->CellCheckboxChanged(list(), row1, 6, true);
    const QString uuid1 = view->Rows()[size_t(row1)].uuid;
    EXPECT_TRUE(focusedInShow(uuid1));
    EXPECT_TRUE(checked(row1));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel Focused");
    // One entry's step names its preset, so the documentation view refreshes just that one.
    EXPECT_TRUE(doc.presets.calls.contains("RefreshChannelInfo " + loadedEntry(*this, uuid1)->PresetUUID + " 0"))
        << doc.presets.calls.join("; ").toStdString();
    // Undo has to reach both places: the flag in the show and the tick in the list, which follows
    // through the refresh of the view.
    CommandHistory::UndoCommand();
    EXPECT_FALSE(focusedInShow(uuid1));
    EXPECT_FALSE(checked(row1));

    // "yes" is not one of the accepted words, so no step runs. The first step was already undone,
    // which leaves the menu text at a bare "Undo".
    view->UserActionDispatch("Set Channel Focussed", "yes");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo") << "nothing recorded";
    view->UserActionDispatch("Set Channel Focussed", "TRUE");
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(focusedInShow(view->Rows()[i].uuid)) << i;
        EXPECT_TRUE(checked(int64_t(i))) << i;
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel Presets Focused");
    // The step holds the former flags of the three entries it changed. One undo clears those and
    // leaves the two that were focused from the start.
    CommandHistory::UndoCommand();
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(focusedInShow(uuids[i]), i == 0 || i == 3) << "undo restores exactly the changed ones " << i;
}

// A flag another program stored as text reads as the loaded entry reads it.
TEST_F(cntSwapOutTest, AFocusFlagStoredAsTrueIsTickedAsTheListWideActionsReadIt)
{
    const QString yes = entry(101, 1, "1")->UUID;
    const QString no = entry(101, 1, "2")->UUID;
    // Written by SQL because the entry class sets the flag as a bool. The column now holds the
    // words 'True' and 'False', and only the first may count as focused.
    show.exec("UPDATE PresetData_PresetInfo SET IsFocused = 'True' WHERE UUID = '" + yes + "'");
    show.exec("UPDATE PresetData_PresetInfo SET IsFocused = 'False' WHERE UUID = '" + no + "'");
    ASSERT_TRUE(focusedInShow(yes));
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    ASSERT_EQ(view->Rows().size(), 2u);
    // Finds the row by UUID so the checks do not depend on the order of the two entries. A UUID
    // that is not listed gives -1.
    auto rowOf = [&](const QString& uuid) {
        for (size_t i = 0; i < view->Rows().size(); ++i)
            if (view->Rows()[i].uuid == uuid)
                return int64_t(i);
        return int64_t(-1);
    };
    EXPECT_TRUE(checked(rowOf(yes)));
    EXPECT_FALSE(checked(rowOf(no)));

    // Clearing unfocuses the one entry the list ticks; its undo writes the stored text back.
    view->UserActionDispatch("Clear Focussed For Channel", {});
    EXPECT_FALSE(focusedInShow(yes));
    EXPECT_FALSE(checked(rowOf(yes)));
    CommandHistory::UndoCommand();
    // Reads the raw column and not the loaded flag: undo must put back the exact text "True",
    // since a rewritten 1 would look the same through focusedInShow.
    EXPECT_EQ(column(yes, "IsFocused", "PresetData_PresetInfo"), "True");
    EXPECT_TRUE(checked(rowOf(yes))) << "the refresh reads the flag as the list does";
    EXPECT_FALSE(checked(rowOf(no)));
}

TEST_F(cntSwapOutTest, ANoteEditWritesEverySelectedEntryAsOneStepNamedByTheSelection)
{
    for (int i = 0; i < 4; ++i) {
        auto e = entry(101, 1, QString::number(i + 1));
        e->Notes = QStringLiteral("old %1").arg(i);
        e->Save();
    }
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    ASSERT_EQ(view->Rows().size(), 4u);
    // Reads the stored note of the entry in a row, not the cell's text. The row is looked up in
    // Rows() at each call, so it follows a rebuilt list.
    const auto note = [&](int64_t row) { return loadedEntry(*this, view->Rows()[size_t(row)].uuid)->Notes; };
    const QStringList before = {note(0), note(1), note(2), note(3)};

    // Nothing selected: no step.
    list()->SelectNone();
    // Even though a cell is named, an edit without a selection has no target: the entries to write
    // come from the selection alone.
    list()->CellTextChanged(list(), 0, 3, "nobody selected");
    EXPECT_FALSE(CommandHistory::CanUndo());

    // One row: the edited text reaches its entry.
    list()->SelectRow(1);
    list()->CellTextChanged(list(), 1, 3, "Iris in");
    EXPECT_EQ(note(1), "Iris in");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Note");
    // Undo restores the old note of this one entry, so the comparisons with the values noted in
    // before hold again for the three-row case.
    CommandHistory::UndoCommand();
    EXPECT_EQ(note(1), before[1]);

    // Three rows, all differing: three entries in one step, the fourth untouched.
    list()->SelectRows({0, 1, 2});
    // The cell's own row does not matter: the selection decides.
    list()->CellTextChanged(list(), 3, 3, "Hard edge");
    EXPECT_EQ((QStringList{note(0), note(1), note(2), note(3)}), (QStringList{"Hard edge", "Hard edge", "Hard edge", before[3]}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Notes");
    CommandHistory::UndoCommand();
    EXPECT_EQ((QStringList{note(0), note(1), note(2), note(3)}), before);
    EXPECT_FALSE(CommandHistory::CanUndo()) << "one undo took all three back";

    // Three rows of which one differs (the others only in letter case): one
    // entry changes, the step keeps the plural name.
    for (int64_t row : {0, 1}) {
        // Saved directly and not through a command, so nothing is added to the history and the
        // later CanUndo check concerns the typed edit alone.
        auto e = loadedEntry(*this, view->Rows()[size_t(row)].uuid);
        e->Notes = row == 0 ? QStringLiteral("soft edge") : QStringLiteral("SOFT EDGE");
        e->Save();
    }
    // The selection is made anew before each edit, because the refresh after a step or an undo may
    // leave a single row selected.
    list()->SelectRows({0, 1, 2});
    // Notes are compared without letter case, so rows 0 and 1 count as equal and keep their own
    // spelling. Row 2 is the only one written, but three selected rows give the step its plural
    // name.
    view->UserActionDispatch("Set Channel Note Text", "Soft Edge");
    EXPECT_EQ((QStringList{note(0), note(1), note(2)}), (QStringList{"soft edge", "SOFT EDGE", "Soft Edge"}));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Notes");
    CommandHistory::UndoCommand();
    EXPECT_EQ(note(2), before[2]);
    EXPECT_FALSE(CommandHistory::CanUndo());

    // None differing: nothing recorded.
    list()->SelectRows({0, 1});
    // Rows 0 and 1 hold "soft edge" and "SOFT EDGE", both equal to the new text when case is
    // ignored. With no entry left to change, no step is recorded.
    view->UserActionDispatch("Set Channel Note Text", "Soft Edge");
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(cntSwapOutTest, ACueEditAlsoSetsItsNumberAndTheSetEditRunsOnlyWhenCalled)
{
    auto e = entry(101, 1, "1");
    // The flag has to survive each cue edit below: the edit changes the cue text and its number
    // and nothing else of this kind.
    e->CueIsChannelSpecific = true;
    e->Scenery = "Act 1";
    e->Save();
    entry(101, 1, "2");
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    ASSERT_EQ(view->Rows().size(), 2u);
    const int64_t row = view->Rows()[0].uuid == e->UUID ? 0 : 1;
    // Selected once for the four edits that follow. The refresh after each one selects the same
    // preset again, and its ID occurs only once in the list.
    list()->SelectRow(row);

    struct CueCase {
        const char* text;
        double number;
    };
    // The number is read from the start of the text: "12.5" gives 12.5, "7a" gives 7, and "A1" and
    // the empty text give 0. The text itself is stored exactly as typed.
    for (const CueCase& c : {CueCase{"12.5", 12.5}, CueCase{"7a", 7}, CueCase{"A1", 0}, CueCase{"", 0}}) {
        list()->CellTextChanged(list(), row, 4, c.text);
        const auto stored = loadedEntry(*this, e->UUID);
        EXPECT_EQ(stored->Cue, c.text);
        EXPECT_EQ(stored->CueAsNumeric, c.number) << c.text;
        EXPECT_TRUE(stored->CueIsChannelSpecific);
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Cue");
    // Two selected rows give the step its plural name, "Edit Channels Cue" in place of "Edit
    // Channel Cue".
    list()->SelectRows({0, 1});
    view->UserActionDispatch("Set Channel Focus Cue Text", "9");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channels Cue");

    // The Set column is not editable and no action string reaches the set edit.
    EXPECT_NE(list()->ColumnType(5), FwListBox::TypeEditable);
    EXPECT_EQ(list()->ColumnType(3), FwListBox::TypeEditable);
    EXPECT_EQ(list()->ColumnType(4), FwListBox::TypeEditable);
    // Empties the history left by the cue edits, so that CanUndo below shows whether either of the
    // two attempts at the set recorded a step.
    CommandHistory::ClearCommandHistory();
    list()->CellTextChanged(list(), row, 5, "Act 2");
    view->UserActionDispatch("Set Channel Set Text", "Act 2");
    EXPECT_EQ(loadedEntry(*this, e->UUID)->Scenery, "Act 1");
    EXPECT_FALSE(CommandHistory::CanUndo());
    // Called directly, it runs the same steps on the set. (The refresh after
    // the cue edit selected the first of the two rows again, alone.)
    EXPECT_EQ(list()->GetListSelection()->RowCount(), 1);
    // Both rows must be selected again for the plural step name; with the single row left by the
    // refresh it would read "Edit Channel Set".
    list()->SelectRows({0, 1});
    view->Action_EditChannelSet("Act 2");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channels Set");
    list()->SelectRow(row);
    view->Action_EditChannelSet("Act 3");
    EXPECT_EQ(loadedEntry(*this, e->UUID)->Scenery, "Act 3");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Edit Channel Set");
}

// A typed note or cue that stores nothing (it differs from the stored text only
// in letter case, or the selected entries hold it already) runs no step and so
// no refresh: the cell shows the stored text again, not the typed one.
TEST_F(cntSwapOutTest, AnEditThatStoresNothingShowsTheStoredTextAgain)
{
    // Notes and cues contain small letters, so that toUpper gives a text that differs from the
    // stored one in case only: "d note 1" becomes "D NOTE 1".
    for (const char* id : {"1", "2"}) {
        auto e = entry(101, 1, id);
        e->Notes = QStringLiteral("d note ") + id;
        e->Cue = QStringLiteral("a") + id;
        e->Save();
    }
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    ASSERT_EQ(view->Rows().size(), 2u);
    // Reads from the show, not from the cell. Only columns 3 and 4 are meant: 3 gives the note,
    // any other number the cue.
    const auto stored = [&](int64_t row, int64_t column) {
        auto e = loadedEntry(*this, view->Rows()[size_t(row)].uuid);
        return column == 3 ? e->Notes : e->Cue;
    };
    // As the list does: the typed text goes into the cell, then to the view.
    const auto type = [&](int64_t row, int64_t column, const QString& text) {
        // Without this the cell would still hold the stored text, and the check that it is put
        // back would pass even if the view did nothing.
        list()->CellText(row, column, text);
        list()->CellTextChanged(list(), row, column, text);
    };
    struct Case {
        const char* name;
        std::vector<int64_t> selected;
        int64_t row;
        int64_t column;
        // A function and not a text, so the value is worked out when its case runs, from what is
        // stored at that time.
        std::function<QString()> typed;
    };
    // In the third case row 1 is selected while row 0 is edited with row 1's own note. The
    // selected entry already holds that text, row 0 is not a target, and so the cell of row 0 must
    // return to its own stored note.
    const std::vector<Case> cases = {
        {"a note in other letter case", {0}, 0, 3, [&] { return stored(0, 3).toUpper(); }},
        {"a cue in other letter case", {1}, 1, 4, [&] { return stored(1, 4).toUpper(); }},
        {"a note the selected entry holds already", {1}, 0, 3, [&] { return stored(1, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list()->SelectRows(c.selected);
        const QString before = stored(c.row, c.column);
        type(c.row, c.column, c.typed());
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(stored(c.row, c.column), before);
        EXPECT_EQ(list()->CellText(c.row, c.column), before);
    }

    // A text that is stored shows as typed.
    list()->SelectRow(0);
    // The opposite case: the text differs from the stored note, so it is written and the cell
    // keeps it.
    type(0, 3, "Iris in");
    EXPECT_EQ(stored(0, 3), "Iris in");
    EXPECT_EQ(list()->CellText(0, 3), "Iris in");
}

TEST_F(cntSwapOutTest, AFailingEditOrRefreshCarriesTheNameOfItsOperation)
{
    entry(101, 1, "1");
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    // The note, cue and set edits act on the selection, so without a selected row they would have
    // no entry to load and nothing to fail on.
    list()->SelectRow(0);
    // Pairs each action with the message its exception must carry. Focusing and unfocusing the
    // listed entries have separate names, although both arrive through the same action string.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"cntSwapOut.Action_EditChannelNote", [&] { view->UserActionDispatch("Set Channel Note Text", "x"); }},
        {"cntSwapOut.Action_EditChannelCue", [&] { view->UserActionDispatch("Set Channel Focus Cue Text", "x"); }},
        {"cntSwapOut.Action_EditChannelSet", [&] { view->Action_EditChannelSet("x"); }},
        {"cntSwapOut.Action_SetChannelFocusedFlag", [&] { view->Action_SetChannelFocusedFlag(view->Rows()[0].uuid, true); }},
        {"cntSwapOut.Action_SetChannelToFocussed", [&] { view->UserActionDispatch("Set Channel Focussed", "TRUE"); }},
        {"cntSwapOut.Action_SetChannelToUnfocussed", [&] { view->UserActionDispatch("Set Channel Focussed", "false"); }},
        {"cntSwapOut.Action_RefreshView", [&] { view->Action_RefreshView(); }},
    };
    // The rows were listed while the show was available, so each action gets as far as loading an
    // entry or reading the rows and fails there.
    ShowDBTools::SetShowDBProvider(nullptr); // the entries cannot be loaded
    for (const auto& [message, edit] : edits) {
        try {
            // The call must leave by a NilObjectException. Returning normally is reported as a
            // failure with the operation's name, and the loop goes on to the next action.
            edit();
            ADD_FAILURE() << message << " raised nothing";
        } catch (const NilObjectException& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    // The provider is put back before the last check and the fixture's teardown. An operation that
    // failed must not have left a step in the history.
    ShowDBTools::SetShowDBProvider(&show);
    EXPECT_FALSE(CommandHistory::CanUndo());
}

// A console that only keeps its observers.
struct FakeConsole : IMessageSubject {
    // Raw pointers, not owned. An observer has to remove itself before it is destroyed, which the
    // last check of the test below looks for.
    std::vector<IMessageObserver*> observers;
    void NotifyObservers(const QString& key, const QVariant& value) override
    {
        // The loop runs over the list itself, so an observer must not register or remove one while
        // it is being notified.
        for (IMessageObserver* o : observers)
            o->NotificationReceived(key, value);
    }
    // Keeps duplicates, so a view that registered twice would show up as a size of 2.
    void RegisterObserver(IMessageObserver* o) override { observers.push_back(o); }
    // std::erase takes out every occurrence of the pointer, so one removal is enough to empty the
    // list even after a double registration.
    void RemoveObserver(IMessageObserver* o) override { std::erase(observers, o); }
};

TEST_F(cntSwapOutTest, FollowsTheConsolesChannelSelectionWhenAskedTo)
{
    entry(101, 3, "1");
    entry(102, 3, "2");
    view->InitView();
    auto console = std::make_shared<FakeConsole>();
    // The same console is set twice. The view must recognise it and register only once, or each
    // selection on the console would be handled twice.
    view->SetConsole(console);
    view->SetConsole(console);
    ASSERT_EQ(console->observers.size(), 1u) << "registered once";

    view->UserActionDispatch("Display Fixture", "3");
    console->NotifyObservers("Console Select Channel List", "101,102");
    EXPECT_EQ(shown(), "3") << "following is off";

    view->UserActionDispatch("Enable Follow Console", {});
    // The first item of the list is empty, and the 5 behind it is not used in its place: the
    // number shown stays 3.
    console->NotifyObservers("Console Select Channel List", ",5");
    EXPECT_EQ(shown(), "3");
    // Only the first channel, 101, is listed. The view also changes from fixtures to channels, as
    // the console's numbers are channel numbers.
    console->NotifyObservers("Console Select Channel List", "101,102");
    EXPECT_TRUE(child<QRadioButton>("radoChannel")->isChecked());
    EXPECT_EQ(shown(), "101");
    EXPECT_EQ(view->Rows().size(), 1u);
    // No source for the last recalled preset is set yet, so the new list starts without a
    // selection.
    EXPECT_EQ(selectedRow(), -1);

    // The preset last recalled on the console is selected in the new list.
    entry(102, 4, "7");
    // The source returns a key in the same "type,ID" form that "Select Preset" takes. Channel 102
    // lists IP 2 and IP 7, and the key picks the second of them.
    view->LastRecalledPresetSource = [] { return QStringLiteral("IP,7"); };
    console->NotifyObservers("Console Select Channel List", "102");
    ASSERT_EQ(view->Rows().size(), 2u);
    ASSERT_GE(selectedRow(), 0);
    EXPECT_EQ(view->Rows()[size_t(selectedRow())].id, "7");

    auto renewed = std::make_shared<FakeConsole>();
    // Setting another console has to remove the view from the old one first; otherwise both would
    // go on driving the same view.
    view->SetConsole(renewed);
    EXPECT_TRUE(console->observers.empty());
    // Destroys the view while the test still holds the console, so the console's list can be
    // inspected afterwards.
    view.reset();
    EXPECT_TRUE(renewed->observers.empty()) << "closing the view leaves the console";
}

TEST_F(cntSwapOutTest, TheSplitterWidensOneSideAndIsKeptForTheNextView)
{
    view->show();
    auto* bar = child<WindowSplitter>("spltHorizontal");
    EXPECT_EQ(bar->Position(), 425);
    DebugLog::Capture log;
    // MoveBy returns the distance really moved. Here there is room for the full 40, so the
    // position goes from 425 to 465.
    EXPECT_EQ(bar->MoveBy(40), 40);
    EXPECT_TRUE(log.lines().contains("Splitter - 465")) << log.lines().join('|').toStdString();
    // The left groups follow the bar at 465 - 19 = 446, and the image group begins at 465 + 13 =
    // 478. The image group gives up the same 40 that the left side gains.
    EXPECT_EQ(child<QGroupBox>("grpbChannel")->width(), 446);
    EXPECT_EQ(child<QGroupBox>("grpbFocusNotes")->width(), 446);
    EXPECT_EQ(child<QGroupBox>("grpbFocusImage")->x(), 478);
    EXPECT_EQ(child<QGroupBox>("grpbFocusImage")->width(), 604);
    EXPECT_EQ(child<QWidget>("photoCanvas")->width(), 584) << "the canvas follows its narrower group";
    // The bar stops after 23 of the 1000 asked for, at 465 + 23 = 488, where the limit of the
    // photo side is reached.
    EXPECT_EQ(bar->MoveBy(1000), 23) << "the photo side keeps 600";

    log.clear();
    view->resize(1202, 640);
    EXPECT_EQ(bar->Position(), 488) << "a resize keeps the split";
    EXPECT_EQ(child<QGroupBox>("grpbChannel")->width(), 469);
    // The window's extra width goes to the photo side alone: 1202 - 488 - 33 = 681, while the
    // channel group stays at 488 - 19 = 469.
    EXPECT_EQ(child<QGroupBox>("grpbFocusImage")->width(), 681);
    EXPECT_TRUE(log.lines().isEmpty()) << "only moves of the bar are logged";

    view->Event_Close();
    EXPECT_EQ(modPreferences::pFixtureSwapOutspltHorizontal, 488);
    // The new view reads the stored position in its constructor, so its groups are laid out for
    // 488 before it is ever shown.
    view = std::make_unique<cntSwapOut>();
    doc.view = view.get();
    EXPECT_EQ(child<WindowSplitter>("spltHorizontal")->Position(), 488);
    EXPECT_EQ(child<QGroupBox>("grpbChannel")->width(), 469);
    EXPECT_EQ(child<QWidget>("listPresets")->width(), 444) << "the list widens with its group";
}

// The colour goes into the open show's preferences in memory, with no step of
// its own; the show is marked changed, so its save keeps the colour.
TEST_F(cntSwapOutTest, AChosenHighlightColourReachesCanvasRibbonAndTheShowsPreferences)
{
    // While the scope lives, colour prompts are answered from this script. Only one answer is
    // queued, so the second request further down counts as cancelled.
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    QImage icon;
    view->HighlightIconChanged = [&](const QImage& i) { icon = i; };
    // Set before InitView, which passes the stored colour on to the canvas.
    doc.prefs->HighlightColour = FwColor(10, 20, 30);
    // A second reference to the same preferences object. It shows later that the colour was set on
    // this object, so others holding it see the new colour too.
    const CDocumentPreferencesPtr held = doc.prefs;
    view->InitView();
    auto* canvas = child<PhotoDisplayCanvas>("photoCanvas");
    EXPECT_EQ(canvas->GetHighlightColour().ToQColor().rgb(), QColor(10, 20, 30).rgb()) << "the stored colour";

    prompts.answerColor(QColor(255, 255, 255, 100));
    view->UserActionDispatch("Set Highlight Colour", {});
    ASSERT_EQ(prompts.colorsAsked().size(), 1);
    // The prompt opens with the colour in force, not with a fixed default, and offers alpha. rgb()
    // leaves alpha out of this comparison.
    EXPECT_EQ(prompts.colorsAsked()[0].initial.rgb(), QColor(10, 20, 30).rgb());
    EXPECT_EQ(prompts.colorsAsked()[0].title, "Select a Highlight Colour");
    EXPECT_TRUE(prompts.colorsAsked()[0].showAlpha);
    // The centre is an opaque (240, 240, 240), not the chosen white with alpha 100: comparing
    // QColor values includes alpha. The corner lies outside the filled area and is transparent.
    EXPECT_EQ(icon.pixelColor(16, 16), QColor(240, 240, 240));
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(doc.prefs, held) << "assigned, not replaced";
    EXPECT_EQ(doc.prefs->HighlightColour.ToQColor(), QColor(255, 255, 255, 100)) << "alpha is kept for the session";
    EXPECT_EQ(canvas->GetHighlightColour().ToQColor(), QColor(255, 255, 255, 100));
    EXPECT_EQ(doc.changedMarks, 1);
    EXPECT_EQ(doc.preferenceSaves, 0) << "nothing is written here";
    EXPECT_FALSE(CommandHistory::CanUndo());

    view->UserActionDispatch("Set Highlight Colour", {}); // cancelled
    EXPECT_EQ(doc.prefs->HighlightColour.ToQColor(), QColor(255, 255, 255, 100));
    EXPECT_EQ(doc.changedMarks, 1);
    // The preference is changed behind the view's back. "Update Highlight Colour" carries it to
    // the canvas without a prompt.
    doc.prefs->HighlightColour = FwColor(1, 2, 3);
    view->UserActionDispatch("Update Highlight Colour", {});
    EXPECT_EQ(canvas->GetHighlightColour().ToQColor().rgb(), QColor(1, 2, 3).rgb());
}

TEST_F(cntSwapOutTest, SwitchesTheCanvasMarksAndClearsTheChannelsFocus)
{
    auto* canvas = child<PhotoDisplayCanvas>("photoCanvas");
    // The steps build on each other: each starts from the state the one before left. Showing only
    // the selected marks turns highlighting off, and ending that mode does not turn it on again.
    // The lower-case action shows that action names ignore letter case.
    const struct {
        const char* action;
        bool highlight;
        bool selectedOnly;
    } steps[] = {{"Enable Highlight", true, false},
                 {"Enable Show Selected Only", false, true},
                 {"Disable Show Selected Only", false, false},
                 {"enable highlight", true, false},
                 {"Disable Highlight", false, false}};
    for (const auto& s : steps) {
        view->UserActionDispatch(s.action, {});
        EXPECT_EQ(canvas->HighlightEnabled(), s.highlight) << s.action;
        EXPECT_EQ(canvas->ShowSelectedOnly(), s.selectedOnly) << s.action;
    }

    std::vector<QString> uuids;
    for (int i = 0; i < 3; ++i) {
        auto e = entry(101, 1, QString::number(i + 1));
        // Entries 0 and 2 are focused and 1 is not, so undoing the clearing must restore two flags
        // and leave the middle one off.
        e->IsFocused = i != 1;
        e->Save();
        uuids.push_back(e->UUID);
    }
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Update Clear Focussed", {});
    EXPECT_TRUE(focusedInShow(uuids[0])) << "accepted, changes nothing";
    // Clears the focus of the listed entries in one step. Entry 1 was already unfocused and has to
    // stay so after the undo.
    view->UserActionDispatch("Clear Focussed For Channel", {});
    for (const QString& u : uuids)
        EXPECT_FALSE(focusedInShow(u));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel Presets Unfocused");
    CommandHistory::UndoCommand();
    EXPECT_TRUE(focusedInShow(uuids[0]));
    EXPECT_FALSE(focusedInShow(uuids[1]));
    EXPECT_TRUE(focusedInShow(uuids[2]));
}

TEST_F(cntSwapOutTest, ShowsTheReferenceImageAndZoomsOnTheCurrentPresetSlot)
{
    auto e = entry(101, 1, "1");
    e->Image1 = testPhoto(40);
    // Slot 1 of the channel refers to reference image 7. The preset's slots have no such
    // reference, so switching to them must take the reference off the canvas.
    e->Image1UseReference = 7;
    e->Save();
    // The preset's photos are in slots 2 and 4, so that position 2/2 and slot number 4 differ in
    // the zoom check.
    lastPreset->Image2 = testPhoto(30);
    lastPreset->Image2Caption = "second";
    lastPreset->Image4 = testPhoto(50);
    lastPreset->Image4Caption = "fourth";
    lastPreset->Save();
    auto reference = std::make_shared<CReferenceImage>();
    reference->ImageRefID = 7;
    std::vector<int64_t> asked;
    // Stands in for the look-up and notes each ID asked for. The vector must outlive the view's
    // use of the callback, which holds it by reference.
    view->ReferenceImageSource = [&](int64_t id) {
        asked.push_back(id);
        return id == 7 ? reference : nullptr;
    };
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select First Preset", {});
    auto* canvas = child<PhotoDisplayCanvas>("photoCanvas");
    EXPECT_EQ(canvas->ReferenceImage(), reference);
    EXPECT_EQ(text("lablReferenceState"), "(R)");
    view->UserActionDispatch("Display Preset Photo", {});
    EXPECT_EQ(canvas->ReferenceImage(), nullptr);
    EXPECT_EQ(text("lablReferenceState"), "");
    EXPECT_EQ(asked, std::vector<int64_t>{7}) << "no look-up for a slot without a reference";

    view->UserActionDispatch("Display Next Photo", {});
    ASSERT_EQ(text("lablNotesPhotoNumber"), "2/2");
    bool preset = false;
    int64_t number = 0;
    QString caption;
    // "Zoom Photo" blocks in a modal dialog, so the checks are queued beforehand and run in the
    // dialog's own event loop. The values are copied out because the dialog is closed before they
    // are compared.
    QTimer::singleShot(0, [&] {
        auto* zoom = qobject_cast<dlogPresetDocFixturePhotoZoom*>(QApplication::activeModalWidget());
        ASSERT_NE(zoom, nullptr);
        preset = zoom->IsPresetPhoto();
        number = zoom->CurrentPhotoNumber();
        caption = zoom->textDescriptionText()->text();
        // Closes the dialog and lets the blocked "Zoom Photo" call return; without it the test
        // would wait for ever.
        zoom->reject();
    });
    view->UserActionDispatch("Zoom Photo", {});
    EXPECT_TRUE(preset);
    EXPECT_EQ(number, 4) << "the second filled preset photo is slot 4";
    EXPECT_EQ(caption, "fourth");
    EXPECT_EQ(view->ZoomPhotos().Channel.Caption, "") << "the channel's first photo has no caption";
    EXPECT_FALSE(view->ZoomPhotos().Channel.Picture.isNull());
    // The zoom keeps one place per slot, counted from zero: index 0 is slot 1, which this preset
    // leaves empty.
    EXPECT_TRUE(view->ZoomPhotos().Preset[0].Picture.isNull());
}

TEST_F(cntSwapOutTest, TheZoomOfNoPresetKeepsTheEarlierPhotosAndAnEmptySlotKeepsItsCaption)
{
    entry(101, 1, "1");
    lastPreset->Image1 = testPhoto(40);
    lastPreset->Image1Caption = "first";
    lastPreset->Save();
    entry(101, 1, "2");
    // lastPreset is now the preset of IP 2. It has a caption in slot 1 and no photo, so the slot
    // counts as empty but its caption must still reach the zoom.
    lastPreset->Image1Caption = "caption without a photo";
    lastPreset->Save();
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select Preset", "IP, 1"); // the preset photos become the view's source

    struct Case {
        const char* select; // "Select Preset" key; one no row has shows no preset
        const char* shownNumber;
        const char* number;
        const char* caption;
        bool presetOn;
        const char* afterNext;
    };
    // The order matters: "IP, 9" matches no row and relies on IP 1's photos loaded by the case
    // before. Its zoom opens at "0" with no picture and reaches "first" after one step. IP 2 does
    // replace the photos, with none filled, which gives "1/0".
    const Case cases[] = {
        {"IP, 1", "1/1", "1/1", "first", true, "first"},
        // IP 1's photos stay for the zoom, which reaches them with ">".
        {"IP, 9", "0/0", "0", "", true, "first"},
        {"IP, 2", "0/0", "1/0", "caption without a photo", false, "caption without a photo"},
    };
    for (const Case& c : cases) {
        view->UserActionDispatch("Select Preset", c.select);
        EXPECT_EQ(text("lablNotesPhotoNumber"), c.shownNumber) << c.select;
        QString number, caption, afterNext;
        // The start values are chosen so that a lambda that never ran is noticed: stepsOn is false
        // here but expected true in each case.
        bool pictured = true, stepsOn = false, presetOn = false;
        QTimer::singleShot(0, [&] {
            auto* zoom = qobject_cast<dlogPresetDocFixturePhotoZoom*>(QApplication::activeModalWidget());
            ASSERT_NE(zoom, nullptr);
            EXPECT_TRUE(zoom->IsPresetPhoto());
            number = zoom->textPhotoNumber()->text();
            caption = zoom->textDescriptionText()->text();
            pictured = !zoom->canvPhoto()->Image().isNull();
            stepsOn = zoom->bevlPrevious()->isEnabled() && zoom->bevlNext()->isEnabled();
            presetOn = zoom->radoPreset()->isEnabled();
            // Steps once with the dialog's own button. With a single photo, or none filled, the
            // caption afterwards is the one of slot 1.
            zoom->bevlNext()->click();
            afterNext = zoom->textDescriptionText()->text();
            zoom->reject();
        });
        view->UserActionDispatch("Zoom Photo", {});
        EXPECT_EQ(number, c.number) << c.select;
        EXPECT_EQ(caption, c.caption) << c.select;
        // The canvas has a picture only where the caption is "first". For IP 9 it is empty until
        // the step, and for IP 2 it is empty although a caption is shown.
        EXPECT_EQ(pictured, QString::fromLatin1(c.caption) == "first") << c.select;
        EXPECT_TRUE(stepsOn) << c.select;
        EXPECT_EQ(presetOn, c.presetOn) << c.select;
        EXPECT_EQ(afterNext, c.afterNext) << c.select;
    }
}

TEST_F(cntSwapOutTest, TheZoomShowsOnlyTheChannelsFirstSlot)
{
    auto e = entry(101, 1, "1");
    // Only slot 2 is filled. The notes count it as photo 1/1, but the zoom's channel photo is tied
    // to slot 1 and stays empty, caption included.
    e->Image2 = testPhoto(40);
    e->Image2Caption = "second slot";
    e->Save();
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select Preset", "IP, 1");
    ASSERT_EQ(text("lablNotesPhotoNumber"), "1/1") << "the row's one channel photo is loaded";
    EXPECT_TRUE(view->ZoomPhotos().Channel.Picture.isNull()) << "a photo in a later slot is not the channel photo";
    EXPECT_EQ(view->ZoomPhotos().Channel.Caption, "");

    e->Image1 = testPhoto(30);
    e->Image1Caption = "first slot";
    e->Save();
    // The entry was changed in the show only, so the view has to read, list and select it again
    // before the zoom photos can reflect slot 1.
    view->InitView();
    view->UserActionDispatch("Display Channel", "101");
    view->UserActionDispatch("Select Preset", "IP, 1");
    EXPECT_FALSE(view->ZoomPhotos().Channel.Picture.isNull());
    EXPECT_EQ(view->ZoomPhotos().Channel.Caption, "first slot");
}

} // namespace
