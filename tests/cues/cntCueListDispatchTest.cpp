/*
 * Checks how the cue list view turns an action string and one parameter string into work. The
 * first half runs a subclass whose overrides write a log and compares that log with a table of
 * expected calls, so it needs no stored show. The second half sends such strings to a real view on
 * a small show and reads the result from the grid, the cue timer, the held cue records and the
 * fake host. The host's msc switch matters in both halves: a remote action acts in one position
 * and does nothing in the other, so it has to be set before the dispatch.
 */
#include "CueListViewFixture.h"

#include "records/cues/CCueList_CueInfo.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTimer>

namespace {

// Every method the dispatcher reaches, recorded as "Name(arguments)".
class RecordingCueList : public cntCueList {
public:
    // One entry per logged call, in call order. The table test joins the entries with a blank, so
    // an action that leads to two calls is expected as "ShowCuePhotoZoomDialog(2)
    // Action_SaveCuePhotoCaption()", and a swapped order fails.
    QStringList calls;
    // Makes Action_SelectCue throw, so a test can see what the dispatcher does with a failure from
    // inside an action.
    bool failSelectCue = false;

    // Logs the list name in place of loading it. "Select CueList" logs its parameter, while "Show
    // Cue Parts" logs 7, the value the test puts into mSelectedCueList.
    void UpdateCueList(const QString& s) override { log("UpdateCueList", {s}); }
    void Action_SetColumns() override { log("Action_SetColumns"); }
    void Action_SelectionChanged() override { log("Action_SelectionChanged"); }
    void Action_SaveCueSet() override { log("Action_SaveCueSet"); }
    void Action_SaveCueNotes() override { log("Action_SaveCueNotes"); }
    void Action_SaveCueScene() override { log("Action_SaveCueScene"); }
    void Action_SaveCueActNumber() override { log("Action_SaveCueActNumber"); }
    void Action_SaveCueSceneNumber() override { log("Action_SaveCueSceneNumber"); }
    void Action_SaveCuePhotoCaption() override { log("Action_SaveCuePhotoCaption"); }
    void Action_SetSelectionAutoPhoto_True() override { log("Action_SetSelectionAutoPhoto_True"); }
    void Action_SetSelectionAutoPhoto_False() override { log("Action_SetSelectionAutoPhoto_False"); }
    // Cue and part arrive as one undivided string: the comma in the expected "(5,1)" belongs to
    // the single argument and does not come from the log.
    void Action_SetAutoPhoto_True(const QString& t) override { log("Action_SetAutoPhoto_True", {t}); }
    void Action_SetAutoPhoto_False(const QString& t) override { log("Action_SetAutoPhoto_False", {t}); }
    void Action_AddPhoto() override { log("Action_AddPhoto"); }
    void Action_RemoveCuePhoto() override { log("Action_RemoveCuePhoto"); }
    void Action_RemoveCuePhotoNoConfirm() override { log("Action_RemoveCuePhotoNoConfirm"); }
    void Action_TakeCuePhoto() override { log("Action_TakeCuePhoto"); }
    // The list comes before the cue. With currentCueList at 3 and the parameter 12 the log reads
    // (3,12), so the list is taken from the view and the cue from the parameter.
    void Action_TakeSpecifiedCuePhoto(const QString& l, const QString& c) override
    {
        log("Action_TakeSpecifiedCuePhoto", {l, c});
    }
    void Action_DisplayNextPhoto() override { log("Action_DisplayNextPhoto"); }
    void Action_DisplayPreviousPhoto() override { log("Action_DisplayPreviousPhoto"); }
    void Action_DisplayPhoto(const QString& n) override { log("Action_DisplayPhoto", {n}); }
    void ShowCuePhotoZoomDialog(int64_t n) override { log("ShowCuePhotoZoomDialog", {QString::number(n)}); }
    void ShowCuePhotoZoomWindow() override { log("ShowCuePhotoZoomWindow"); }
    void Action_EditCuePhoto() override { log("Action_EditCuePhoto"); }
    void Action_CopyCuePhoto() override { log("Action_CopyCuePhoto"); }
    // Reports success although nothing is stored. The number is already converted when it arrives:
    // the parameter "2.9" is logged as 2, its fraction dropped. The name is the action string in
    // the caller's spelling, so "copy preset image to cue" is logged in small letters.
    bool SaveCuePhoto(int64_t n, const QString& name) override
    {
        log("SaveCuePhoto", {QString::number(n), name});
        return true;
    }
    // The second argument is what separates the actions that end here: "Goto Cue" passes T, "Jump
    // To Cue" and "Select Cue" pass F. The throw comes before the log, so a failed call leaves no
    // entry.
    void Action_SelectCue(const QString& c, bool t) override
    {
        if (failSelectCue)
            throw NilObjectException(QStringLiteral("cntCueList.Action_SelectCue"));
        log("Action_SelectCue", {c, flag(t)});
    }
    // List and cue are handed on still joined by their backslash, which makes them one argument in
    // front of the two flags.
    void Action_SelectCueListCue(const QString& c, bool t, bool s) override
    {
        log("Action_SelectCueListCue", {c, flag(t), flag(s)});
    }
    void Action_SelectNextCue() override { log("Action_SelectNextCue"); }
    void Action_SelectPreviousCue() override { log("Action_SelectPreviousCue"); }
    void Action_SelectFirstCue() override { log("Action_SelectFirstCue"); }
    void Action_SelectLastCue() override { log("Action_SelectLastCue"); }
    void Action_SelectNextCueRow() override { log("Action_SelectNextCueRow"); }
    void Action_SelectPreviousCueRow() override { log("Action_SelectPreviousCueRow"); }
    void Action_SelectAll() override { log("Action_SelectAll"); }
    void Action_DeselectAll() override { log("Action_DeselectAll"); }
    void CueTimer_Stop(const QString& c) override { log("CueTimer_Stop", {c}); }
    void CueTimer_Resume(const QString& c) override { log("CueTimer_Resume", {c}); }
    void Action_ShowSelectCueDialog() override { log("Action_ShowSelectCueDialog"); }
    void CheckAutoPhotoColumn() override { log("CheckAutoPhotoColumn"); }
    void SetPhotoCanvasAnnotations(bool show) override { log("SetPhotoCanvasAnnotations", {flag(show)}); }

private:
    static QString flag(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }
    // Arguments are joined by commas without quoting. An empty argument therefore looks like none
    // at all: CueTimer_Stop with an empty cue is logged as "CueTimer_Stop()", which is what the
    // table expects for "OSC Stop Cue" without a parameter.
    void log(const char* name, const QStringList& args = {})
    {
        calls.append(QString::fromLatin1(name) + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
};

// One dispatch and the log it must leave. The members are plain literals, converted to Qt strings
// when a test uses them.
struct DispatchCase {
    const char* action;
    const char* parameter;
    // Position of the host's switch during the dispatch. An action that depends on it needs two
    // rows, one for each position.
    bool msc;
    const char* calls; // joined by " "; empty: nothing happens
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of DispatchCase. Without it a failing case would be printed as the raw bytes of the struct
// instead of its action, parameter and switch.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.action << " [" << c.parameter << "]" << (c.msc ? " MSC" : ""); }

// Holds no state of its own; the host and the view are built anew inside the test body, so no case
// sees the log of another.
class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, EachActionReachesItsMethodUnderItsTriggerCondition)
{
    const DispatchCase& c = GetParam();
    // Declared before the scope that is given a reference to it, so that it is destroyed after
    // that scope has ended.
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    FakeCueListHost host;
    host.msc = c.msc;
    RecordingCueList view;
    view.SetHost(&host);
    // Three different values, so the log tells which member the dispatcher has read: 7 is the
    // selected list, 3 the current list and 2 the current photo.
    view.mSelectedCueList = QStringLiteral("7");
    view.currentCueList = QStringLiteral("3");
    view.currentPhoto = 2;
    view.UserActionDispatch(QString::fromLatin1(c.action), QString::fromLatin1(c.parameter));
    // One comparison covers the names, the arguments, the order and the absence of further calls.
    // For an action that must be ignored the joined log has to be empty.
    EXPECT_EQ(view.calls.join(QLatin1Char(' ')), QString::fromLatin1(c.calls));
}

// Remote actions have a row per switch position: the plain names act with msc on, those that begin
// with "OSC" with msc off. Some rows differ in letter case from others or are written in small
// letters or capitals, because matching ignores case; "Select All " with its trailing blank shows
// that blanks still count. "Display First Cue Photo" is given 3 and yet expects photo 1, so its
// parameter is ignored. "Goto Next Cue", "Jump To Next Cue" and "Select Next Cue" end in the same
// method, but the first two need the switch.
const DispatchCase kDispatchCases[] = {
    {"Select CueList", "4", false, "UpdateCueList(4)"},
    {"Set Columns", "", false, "Action_SetColumns()"},
    {"Cue List Selection Changed", "x", false, "Action_SelectionChanged()"},
    {"Save Set Text", "", false, "Action_SaveCueSet()"},
    {"Save Cue Notes Text", "", false, "Action_SaveCueNotes()"},
    {"Save Cue Scene Text", "", false, "Action_SaveCueScene()"},
    {"Save Cue Act Number Text", "", false, "Action_SaveCueActNumber()"},
    {"Save Cue Scene Number Text", "", false, "Action_SaveCueSceneNumber()"},
    {"Save Cue Photo Description Text", "", false, "Action_SaveCuePhotoCaption()"},
    {"Set Cue Selection Auto Photo To True", "", false, "Action_SetSelectionAutoPhoto_True()"},
    {"Set Cue Selection Auto Photo To False", "", false, "Action_SetSelectionAutoPhoto_False()"},
    {"Set Cue Auto Photo To True", "5,1", false, "Action_SetAutoPhoto_True(5,1)"},
    {"Set Cue Auto Photo To False", "5,", false, "Action_SetAutoPhoto_False(5,)"},
    {"Add Cue Photo", "", false, "Action_AddPhoto()"},
    {"Remove Cue Photo", "", false, "Action_RemoveCuePhoto()"},
    {"Remove Displayed Cue Photo", "", false, "Action_RemoveCuePhotoNoConfirm()"},
    {"Take Cue Photo", "", false, "Action_TakeCuePhoto()"},
    {"Take Specified Cue Photo", "12", false, "Action_TakeSpecifiedCuePhoto(3,12)"},
    {"Display Next Cue Photo", "", false, "Action_DisplayNextPhoto()"},
    {"Display Previous Cue Photo", "", false, "Action_DisplayPreviousPhoto()"},
    {"Display Cue Photo", "3", false, "Action_DisplayPhoto(3)"},
    {"Display First Cue Photo", "3", false, "Action_DisplayPhoto(1)"},
    {"Display Last Cue Photo", "", false, "Action_DisplayPhoto(4)"},
    {"Show Zoom Photo Dialog", "", false, "ShowCuePhotoZoomDialog(2) Action_SaveCuePhotoCaption()"},
    {"Show Zoom Photo Window", "", false, "ShowCuePhotoZoomWindow()"},
    {"Edit Cue Photo", "", false, "Action_EditCuePhoto()"},
    {"Copy Cue Photo", "", false, "Action_CopyCuePhoto()"},
    {"Copy Cue Image To Cue", "2.9", false, "SaveCuePhoto(2,Copy Cue Image To Cue)"},
    {"copy preset image to cue", "3", false, "SaveCuePhoto(3,copy preset image to cue)"},
    {"Goto Cue", "12", false, ""},
    {"Goto Cue", "12", true, "Action_SelectCue(12,T)"},
    {"OSC Goto Cue", "12", false, "Action_SelectCue(12,T)"},
    {"OSC Goto Cue", "12", true, ""},
    {"Goto CueListCue", "2\\12", true, "Action_SelectCueListCue(2\\12,T,F)"},
    {"Goto CueListCue", "2\\12", false, ""},
    {"Goto Next Cue", "", true, "Action_SelectNextCue()"},
    {"Goto Next Cue", "", false, ""},
    {"Jump To Cue", "9", true, "Action_SelectCue(9,F)"},
    {"Jump To Cue", "9", false, ""},
    {"Jump To Next Cue", "", true, "Action_SelectNextCue()"},
    {"Jump To Next Cue", "", false, ""},
    {"Stop Cue", "0", true, "CueTimer_Stop(0)"},
    {"Stop Cue", "0", false, ""},
    {"OSC Stop Cue", "", false, "CueTimer_Stop()"},
    {"OSC Stop Cue", "", true, ""},
    {"Resume Cue", "4", true, "CueTimer_Resume(4)"},
    {"Resume Cue", "4", false, ""},
    {"OSC Resume Cue", "4", false, "CueTimer_Resume(4)"},
    {"OSC Resume Cue", "4", true, ""},
    {"Select Cue", "8", false, "Action_SelectCue(8,F)"},
    {"Select Cue", "8", true, "Action_SelectCue(8,F)"},
    {"Show Select Cue Dialog", "", false, "Action_ShowSelectCueDialog()"},
    {"Enable AutoPhoto", "", false, "CheckAutoPhotoColumn()"},
    {"Disable AutoPhoto", "", false, ""},
    {"Show Cue Parts", "", false, "UpdateCueList(7)"},
    {"Hide Cue Parts", "", false, "UpdateCueList(7)"},
    {"Hide Photo Annotations", "", false, "SetPhotoCanvasAnnotations(F)"},
    {"Show Photo Annotations", "", false, "SetPhotoCanvasAnnotations(T)"},
    {"Select First Cue", "", false, "Action_SelectFirstCue()"},
    {"Select Last Cue", "", false, "Action_SelectLastCue()"},
    {"Select Next Cue", "", true, "Action_SelectNextCue()"},
    {"Select Previous Cue", "", false, "Action_SelectPreviousCue()"},
    {"Select First Cue Row", "", false, "Action_SelectFirstCue()"},
    {"Select Last Cue Row", "", false, "Action_SelectLastCue()"},
    {"Select Next Cue Row", "", false, "Action_SelectNextCueRow()"},
    {"Select Previous Cue Row", "", false, "Action_SelectPreviousCueRow()"},
    {"select all", "", false, "Action_SelectAll()"},
    {"DESELECT ALL", "", false, "Action_DeselectAll()"},
    {"Select All ", "", false, ""},
    {"Toolbutton SelectCue", "", false, ""},
};

// The cases are named by their index in the table, so a row inserted in the middle renumbers the
// tests behind it. Append new rows when the numbers are used to pick single tests.
INSTANTIATE_TEST_SUITE_P(EveryAction, Dispatch, ::testing::ValuesIn(kDispatchCases));

// Ties the table to the action list of the view. A new action string needs a new count here and at
// least one row in the table, or this test fails. The comparison runs from the list to the table
// only, which leaves room for rows with strings that must do nothing.
TEST(CueListDispatch, TheTableCoversEveryActionStringOnce)
{
    QStringList actions = cntCueList::ActionStrings();
    EXPECT_EQ(actions.size(), 57);
    // removeDuplicates() returns how many entries it has dropped, so 0 means that no string is
    // listed twice. It changes the local copy only.
    EXPECT_EQ(actions.removeDuplicates(), 0);
    QStringList tested;
    for (const DispatchCase& c : kDispatchCases)
        tested.append(QString::fromLatin1(c.action));
    // Letter case is ignored because the table spells some actions differently on purpose, such as
    // "DESELECT ALL".
    for (const QString& action : cntCueList::ActionStrings())
        EXPECT_TRUE(tested.contains(action, Qt::CaseInsensitive)) << action.toStdString();
}

// The dispatcher catches what an action throws and reports it under its own name, with the action
// and the parameter appended. The texts run together as "Goto CueinParameter= 12"; the comparison
// is exact, so adding a blank or a comma to the message breaks this test.
TEST(CueListDispatch, AFailureNamesTheActionAndItsParameterWithNoSeparator)
{
    FakeCueListHost host;
    // "Goto Cue" is ignored while the switch is off; without this line the call that throws would
    // never be reached.
    host.msc = true;
    RecordingCueList view;
    view.SetHost(&host);
    view.failSelectCue = true;
    try {
        view.UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("12"));
        // FAIL() records the failure and returns from the test, so a dispatch that does not throw
        // is not mistaken for one that does.
        FAIL() << "no failure";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("cntCueList.UserActionDispatch inActionString = Goto CueinParameter= 12"));
        // The message is replaced on the way up, but the kind of the first exception is kept, so a
        // caller can still tell a nil object from other failures.
        EXPECT_EQ(e.kind(), OrvException::Kind::NilObject);
    }
    // A remote action without a show window fails the same way.
    cntCueList orphan;
    // The view never got a host, so there is no switch to ask. The exception is still caught as
    // NilObjectException, not just as its base class.
    EXPECT_THROW(orphan.UserActionDispatch(QStringLiteral("Stop Cue"), QString()), NilObjectException);
}

// Runs the real methods of the view on the stored show of the base fixture and collects the
// messages that would otherwise ask for a user.
class CueListDispatchOnAShow : public CueListViewTest {
protected:
    CueListDispatchOnAShow() { scoped.emplace(prompts); }
    ScriptedPrompts prompts;
    // Filled in the constructor body, when prompts already exists. Members are destroyed in
    // reverse order, so this scope ends before the prompts it refers to; keep the two declarations
    // in this order.
    std::optional<ScopedPrompts> scoped;
};

// Tries both positions of the switch against both spellings of the action. With msc on the OSC
// action does nothing, with msc off the plain one does nothing, and only the matching pair selects
// the row and starts the timer.
TEST_F(CueListDispatchOnAShow, AnOwnOSCGoSelectsTheCueAndStartsTheCueTimerOnlyWhileTheSwitchIsOff)
{
    // Cue 12 runs long enough to be stopped before its time is up.
    addCue("1", "11", "");
    // The last two arguments are a column and its SQL value, hence the quotes inside the string.
    addCue("1", "12", "", "Duration", "'10'");
    addCue("1", "13", "");
    view.UpdateCueList(QStringLiteral("1"));
    host.msc = true;
    view.UserActionDispatch(QStringLiteral("OSC Goto Cue"), QStringLiteral("12"));
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_FALSE(view.timrCueTimer()->isActive());
    host.msc = false;
    view.UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("12"));
    EXPECT_TRUE(selectedRows().empty());
    view.UserActionDispatch(QStringLiteral("OSC Goto Cue"), QStringLiteral("12"));
    EXPECT_EQ(selectedTag(), QStringLiteral("12,"));
    EXPECT_TRUE(view.timrCueTimer()->isActive());
    EXPECT_EQ(view.mCueTimer_CueNumber, QStringLiteral("12"));
    // A stop names the cue it is meant for: 11 is not the running cue, so the timer goes on. The 0
    // below names no particular cue and stops the timer that runs cue 12.
    view.UserActionDispatch(QStringLiteral("OSC Stop Cue"), QStringLiteral("11"));
    EXPECT_TRUE(view.timrCueTimer()->isActive());
    view.UserActionDispatch(QStringLiteral("OSC Stop Cue"), QStringLiteral("0"));
    EXPECT_FALSE(view.timrCueTimer()->isActive());
}

// Neither tells the cue information: it keeps showing cue 2.
TEST_F(CueListDispatchOnAShow, SelectAllActsOnlyWhileTheGridHasTheFocusAndLeavesTheCueInformation)
{
    addCues("1", {"1,", "2,", "3,"});
    view.UpdateCueList(QStringLiteral("1"));
    // Rows count from 0, so this is cue 2.
    view.listCueList()->SelectRow(1);
    // Lists the cue numbers of the records the view holds, which can differ from the selected
    // rows. That difference is what this test is about.
    const auto shown = [&] {
        QStringList cues;
        for (const auto& info : view.mCurrentInfoObjects)
            cues << info->CueNumber;
        return cues.join(QLatin1Char(','));
    };
    ASSERT_EQ(shown(), QStringLiteral("2"));
    view.UserActionDispatch(QStringLiteral("select all"), QString());
    EXPECT_EQ(selectedRows(), std::vector<int64_t>({1}));
    // The focus events are sent by hand and handled before sendEvent() returns, so the test does
    // not depend on the window system giving the grid the focus.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(view.listCueList(), &in);
    EXPECT_TRUE(view.DoesCueListGridHaveFocus());
    view.UserActionDispatch(QStringLiteral("Select All"), QString());
    EXPECT_EQ(selectedRows(), std::vector<int64_t>({0, 1, 2}));
    EXPECT_EQ(shown(), QStringLiteral("2"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(view.listCueList(), &out);
    // The grid has lost the focus again, so the three rows stay selected. The same action works
    // two lines further on, after the focus has come back.
    view.UserActionDispatch(QStringLiteral("Deselect All"), QString());
    EXPECT_EQ(selectedRows().size(), 3u);
    QApplication::sendEvent(view.listCueList(), &in);
    view.UserActionDispatch(QStringLiteral("Deselect All"), QString());
    EXPECT_TRUE(selectedRows().empty());
    EXPECT_EQ(shown(), QStringLiteral("2"));
}

TEST_F(CueListDispatchOnAShow, AutoPhotoWarnsOfAMissingCameraAndOfAnAutoColumnOutOfSight)
{
    // Position -1 takes the column out of the display, which leads to the second of the two
    // messages below; the camera message comes first.
    view.SetCueListColumn(QStringLiteral("Auto"), -1);
    view.UserActionDispatch(QStringLiteral("Enable AutoPhoto"), QString());
    EXPECT_TRUE(view.mAutoPhoto);
    EXPECT_EQ(prompts.messages(),
              QStringList({"There is currently no Camera connected.",
                           "The 'Auto' column is not a displayed column. You should display this column so you can "
                           "select which cues you wish to Auto Photograph."}));
    // messages() keeps collecting, so it is emptied before each step that checks for exact texts.
    prompts.clear();
    view.UserActionDispatch(QStringLiteral("Disable AutoPhoto"), QString());
    EXPECT_FALSE(view.mAutoPhoto);
    EXPECT_TRUE(prompts.messages().isEmpty());

    // A camera, and "Auto" as the 47th column of a narrow grid.
    host.camera = true;
    // Brings back a full set of columns after "Auto" was taken out above, so that it can be placed
    // far to the right.
    view.SetDefaultColumns();
    // Positions count from 0, so 46 is the 47th column. At a width of 400 it is displayed but out
    // of sight, which gives the milder "may not be visible" text.
    view.SetCueListColumn(QStringLiteral("Auto"), 46);
    view.SetCueListColumn(QStringLiteral("Info_Set"), 2);
    view.SetNumColumns(false);
    view.resize(400, 300);
    view.UserActionDispatch(QStringLiteral("Enable AutoPhoto"), QString());
    EXPECT_EQ(prompts.messages(),
              QStringList({"The 'Auto' column may not be visible. You may want to see this column so you can select "
                           "which cues you wish to Auto Photograph."}));
    prompts.clear();
    // "Auto" is now the first column and a camera is present, so neither reason for a message is
    // left.
    view.SetCurrentColumnsFromString(QStringLiteral("Auto,Name"));
    view.SetNumColumns(false);
    view.UserActionDispatch(QStringLiteral("Enable AutoPhoto"), QString());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(CueListDispatchOnAShow, PhotoAnnotationsFollowInTheViewAndTheZoomWindow)
{
    view.UserActionDispatch(QStringLiteral("Hide Photo Annotations"), QString());
    EXPECT_TRUE(view.GetHidePhotoDrawing());
    view.UserActionDispatch(QStringLiteral("Show Photo Annotations"), QString());
    EXPECT_FALSE(view.GetHidePhotoDrawing());
    // The host is told whether to show the annotations, the opposite of the view's hide flag:
    // hiding sends false, showing sends true.
    EXPECT_EQ(host.zoomAnnotations, std::vector<bool>({false, true}));
}

// Starts the view twice. Without sequences from the host it shows the empty state, even though
// cues are stored; with them it shows the first name the host gives. List B is stored first but A
// is listed first, so the order comes from the host and not from the table.
TEST_F(CueListDispatchOnAShow, TheStartShowsTheFirstCueListOrNone)
{
    addCues("B", {"1,"});
    addCues("A", {"1,", "2,"});
    view.InitView();
    EXPECT_EQ(view.mSelectedCueList, QString());
    EXPECT_EQ(view.textListTitle()->text(), QStringLiteral("No Cue List Selected"));
    EXPECT_EQ(grid().Rows(), 0);
    host.sequences = QStringList({"A", "B"});
    view.InitView();
    EXPECT_EQ(view.mSelectedCueList, QStringLiteral("A"));
    EXPECT_EQ(view.textListTitle()->text(), QStringLiteral("A"));
    EXPECT_EQ(tags(), QStringList({"1,", "2,"}));
    EXPECT_EQ(host.cueViewList, QStringLiteral("A"));
    // Only the main rows while parts are hidden, and all again after.
    addCue("A", "2", "1");
    // A NULL part gives the tag "3,", the same form as an empty one. With parts hidden both "3,"
    // and "3,0" stay, since part 0 counts as the cue itself, and "2,1" is the one row that goes.
    addCue("A", "3", "NULL");
    addCue("A", "3", "0");
    view.UserActionDispatch(QStringLiteral("Hide Cue Parts"), QString());
    EXPECT_TRUE(view.GetHideCueParts());
    EXPECT_EQ(tags(), QStringList({"1,", "2,", "3,", "3,0"}));
    view.UserActionDispatch(QStringLiteral("Show Cue Parts"), QString());
    EXPECT_EQ(tags(), QStringList({"1,", "2,", "2,1", "3,", "3,0"}));
}

// Follows a selection into the held records: one record per selected row, in row order, either
// read from the show or newly made when none is stored.
TEST_F(CueListDispatchOnAShow, ASelectionBecomesTheDocumentationOfTheSelectedCues)
{
    addCues("1", {"4,", "5,", "5,1"});
    // Stored under part 0, while the row of cue 5 has no part. The lookup finds it all the same,
    // so the first record is not new; "5,1" finds nothing and gets a new record with part 1.
    doc.exec(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, UUID) VALUES "
                            "('1', '5', '0', 'stored', 'INFO5')"));
    view.UpdateCueList(QStringLiteral("1"));
    grid().SelectRows({1, 2});
    ASSERT_EQ(view.mCurrentInfoObjects.size(), 2u);
    EXPECT_EQ(view.mCurrentInfoObjects[0]->Notes, QStringLiteral("stored"));
    EXPECT_FALSE(view.mCurrentInfoObjects[0]->IsNew());
    EXPECT_TRUE(view.mCurrentInfoObjects[1]->IsNew());
    EXPECT_EQ(view.mCurrentInfoObjects[1]->Part, QStringLiteral("1"));
    EXPECT_EQ(view.currentCueList, QStringLiteral("1"));
    // Several cues name no one cue: the last cue shown stays (none yet).
    EXPECT_EQ(view.currentCueNumber, QString());
    EXPECT_TRUE(view.groupCueInfo()->isEnabled());
    EXPECT_EQ(view.editNotes()->toPlainText(), QString()); // two cues: edited together
    grid().SelectRow(1);
    EXPECT_EQ(view.editNotes()->toPlainText(), QStringLiteral("stored"));
    grid().SelectNone();
    // With no row selected, the action lets go of the held records.
    view.UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
    EXPECT_TRUE(view.mCurrentInfoObjects.empty());
    // Showing a list lets the documentation of the one before go.
    grid().SelectRow(0);
    EXPECT_EQ(view.mCurrentInfoObjects.size(), 1u);
    view.UpdateCueList(QStringLiteral("1"));
    EXPECT_TRUE(view.mCurrentInfoObjects.empty());
    EXPECT_FALSE(view.groupCueInfo()->isEnabled());
    EXPECT_EQ(view.editNotes()->toPlainText(), QString());
}

// The fake host answers in place of the dialog. A cancelled dialog leaves the selection as it was,
// yet it is recorded among the opened ones, which is why dlogSelectCue appears twice.
TEST_F(CueListDispatchOnAShow, TheSelectCueDialogSelectsTheCueTypedAndNothingOnCancel)
{
    addCues("1", {"1,", "2,"});
    view.UpdateCueList(QStringLiteral("1"));
    host.dialogAnswer = QStringLiteral("");
    view.UserActionDispatch(QStringLiteral("Show Select Cue Dialog"), QString());
    EXPECT_TRUE(selectedRows().empty());
    host.dialogAnswer = QStringLiteral("2");
    view.UserActionDispatch(QStringLiteral("Show Select Cue Dialog"), QString());
    EXPECT_EQ(selectedTag(), QStringLiteral("2,"));
    view.UserActionDispatch(QStringLiteral("Set Columns"), QString());
    EXPECT_EQ(host.dialogsOpened, QStringList({"dlogSelectCue", "dlogSelectCue", "dlogCueListColumnSelect"}));
}

} // namespace
