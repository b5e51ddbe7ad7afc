/*
 * Turns action texts into calls on the cue list view and runs the timer that follows the current
 * cue. UserActionDispatch looks an action up in a fixed table, checks the remote-trigger switch
 * where the entry asks for it and calls the entry's function. Selection changes save typed text,
 * reload the information objects and redisplay them. TriggerCueTimer works out a cue's running
 * time from the database and StartCueTimer starts the clock; CueTimer_Action then moves the
 * progress bars and, at the end, has the photo taken and the host told. Stopping and resuming rely
 * on the progress bar keeping its position.
 */
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CueListCueText.h"
#include "cues/CueRunningTime.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"

#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/text/FwTicks.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include "common/controls/KEComboBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

// The dispatcher's table, in the order the actions are tested; the first text
// equal to the action (ignoring case) decides.
struct cntCueListActions {
    // Which position of the main window's remote-trigger switch lets an action act.
    enum class When { Always, MSCOn, MSCOff };
    // One entry ties an action text to its condition and its function. The functions are plain
    // pointers, which works because the lambdas in the table capture nothing and get the view as
    // an argument.
    struct Action {
        const char* text;
        // MSCOn and MSCOff entries form pairs such as "Goto Cue" and "OSC Goto Cue", which do the
        // same thing but act in opposite positions of the switch.
        When when;
        // The action as received, letter case included, and its parameter.
        void (*run)(cntCueList& view, const QString& action, const QString& parameter);
    };
    // Returns the first entry and puts the number of entries into count.
    static const Action* Table(std::size_t& count);
};

using Action = cntCueListActions::Action;
using When = cntCueListActions::When;

const Action* cntCueListActions::Table(std::size_t& count)
{
    using V = cntCueList;
    // Static, because callers keep pointers to the entries after the call. A new action needs an
    // entry here and nothing else: ActionStrings and UserActionDispatch both read this table.
    static const Action kActions[] = {
        {"Select CueList", When::Always, [](V& v, const QString&, const QString& p) { v.UpdateCueList(p); }},
        {"Set Columns", When::Always, [](V& v, const QString&, const QString&) { v.Action_SetColumns(); }},
        {"Cue List Selection Changed", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectionChanged(); }},
        {"Save Set Text", When::Always, [](V& v, const QString&, const QString&) { v.Action_SaveCueSet(); }},
        {"Save Cue Notes Text", When::Always, [](V& v, const QString&, const QString&) { v.Action_SaveCueNotes(); }},
        {"Save Cue Scene Text", When::Always, [](V& v, const QString&, const QString&) { v.Action_SaveCueScene(); }},
        {"Save Cue Act Number Text", When::Always, [](V& v, const QString&, const QString&) { v.Action_SaveCueActNumber(); }},
        {"Save Cue Scene Number Text", When::Always, [](V& v, const QString&, const QString&) { v.Action_SaveCueSceneNumber(); }},
        {"Save Cue Photo Description Text", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_SaveCuePhotoCaption(); }},
        {"Set Cue Selection Auto Photo To True", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_SetSelectionAutoPhoto_True(); }},
        {"Set Cue Selection Auto Photo To False", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_SetSelectionAutoPhoto_False(); }},
        {"Set Cue Auto Photo To True", When::Always,
         [](V& v, const QString&, const QString& p) { v.Action_SetAutoPhoto_True(p); }},
        {"Set Cue Auto Photo To False", When::Always,
         [](V& v, const QString&, const QString& p) { v.Action_SetAutoPhoto_False(p); }},
        {"Add Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_AddPhoto(); }},
        {"Remove Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_RemoveCuePhoto(); }},
        {"Remove Displayed Cue Photo", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_RemoveCuePhotoNoConfirm(); }},
        {"Take Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_TakeCuePhoto(); }},
        {"Take Specified Cue Photo", When::Always,
         [](V& v, const QString&, const QString& p) { v.Action_TakeSpecifiedCuePhoto(v.currentCueList, p); }},
        {"Display Next Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_DisplayNextPhoto(); }},
        {"Display Previous Cue Photo", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_DisplayPreviousPhoto(); }},
        {"Display Cue Photo", When::Always, [](V& v, const QString&, const QString& p) { v.Action_DisplayPhoto(p); }},
        {"Display First Cue Photo", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_DisplayPhoto(QStringLiteral("1")); }},
        {"Display Last Cue Photo", When::Always,
         [](V& v, const QString&, const QString&) { v.Action_DisplayPhoto(QStringLiteral("4")); }},
        {"Show Zoom Photo Dialog", When::Always,
         [](V& v, const QString&, const QString&) {
             v.ShowCuePhotoZoomDialog(v.currentPhoto);
             v.Action_SaveCuePhotoCaption();
         }},
        {"Show Zoom Photo Window", When::Always, [](V& v, const QString&, const QString&) { v.ShowCuePhotoZoomWindow(); }},
        {"Edit Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_EditCuePhoto(); }},
        {"Copy Cue Photo", When::Always, [](V& v, const QString&, const QString&) { v.Action_CopyCuePhoto(); }},
        {"Copy Cue Image To Cue", When::Always,
         [](V& v, const QString& a, const QString& p) { v.SaveCuePhoto(fw::ValInt(p), a); }},
        {"Copy Preset Image To Cue", When::Always,
         [](V& v, const QString& a, const QString& p) { v.SaveCuePhoto(fw::ValInt(p), a); }},
        {"Goto Cue", When::MSCOn, [](V& v, const QString&, const QString& p) { v.Action_SelectCue(p, true); }},
        {"OSC Goto Cue", When::MSCOff, [](V& v, const QString&, const QString& p) { v.Action_SelectCue(p, true); }},
        {"Goto CueListCue", When::MSCOn,
         [](V& v, const QString&, const QString& p) { v.Action_SelectCueListCue(p, true, false); }},
        {"Goto Next Cue", When::MSCOn, [](V& v, const QString&, const QString&) { v.Action_SelectNextCue(); }},
        {"Jump To Cue", When::MSCOn, [](V& v, const QString&, const QString& p) { v.Action_SelectCue(p, false); }},
        {"Jump To Next Cue", When::MSCOn, [](V& v, const QString&, const QString&) { v.Action_SelectNextCue(); }},
        {"Stop Cue", When::MSCOn, [](V& v, const QString&, const QString& p) { v.CueTimer_Stop(p); }},
        {"OSC Stop Cue", When::MSCOff, [](V& v, const QString&, const QString& p) { v.CueTimer_Stop(p); }},
        {"Resume Cue", When::MSCOn, [](V& v, const QString&, const QString& p) { v.CueTimer_Resume(p); }},
        {"OSC Resume Cue", When::MSCOff, [](V& v, const QString&, const QString& p) { v.CueTimer_Resume(p); }},
        {"Select Cue", When::Always, [](V& v, const QString&, const QString& p) { v.Action_SelectCue(p, false); }},
        {"Show Select Cue Dialog", When::Always, [](V& v, const QString&, const QString&) { v.Action_ShowSelectCueDialog(); }},
        {"Enable AutoPhoto", When::Always,
         [](V& v, const QString&, const QString&) {
             // The mode is switched on before the camera is checked. A missing camera brings a
             // message but does not turn the mode off again.
             v.mAutoPhoto = true;
             if (!v.host("cntCueList.UserActionDispatch").IsCameraConnected())
                 Prompts::instance().MsgBox(QStringLiteral("There is currently no Camera connected."));
             v.CheckAutoPhotoColumn();
         }},
        {"Disable AutoPhoto", When::Always, [](V& v, const QString&, const QString&) { v.mAutoPhoto = false; }},
        {"Show Cue Parts", When::Always,
         [](V& v, const QString&, const QString&) {
             // The flag is set before the list is filled again. The same list is passed, so that
             // its rows are rebuilt for the new setting.
             v.mHideCueParts = false;
             v.UpdateCueList(v.mSelectedCueList);
         }},
        {"Hide Cue Parts", When::Always,
         [](V& v, const QString&, const QString&) {
             v.mHideCueParts = true;
             v.UpdateCueList(v.mSelectedCueList);
         }},
        {"Hide Photo Annotations", When::Always, [](V& v, const QString&, const QString&) { v.setPhotoAnnotations(false); }},
        {"Show Photo Annotations", When::Always, [](V& v, const QString&, const QString&) { v.setPhotoAnnotations(true); }},
        {"Select First Cue", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectFirstCue(); }},
        {"Select Last Cue", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectLastCue(); }},
        {"Select Next Cue", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectNextCue(); }},
        {"Select Previous Cue", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectPreviousCue(); }},
        {"Select First Cue Row", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectFirstCue(); }},
        {"Select Last Cue Row", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectLastCue(); }},
        {"Select Next Cue Row", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectNextCueRow(); }},
        {"Select Previous Cue Row", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectPreviousCueRow(); }},
        {"Select All", When::Always, [](V& v, const QString&, const QString&) { v.Action_SelectAll(); }},
        {"Deselect All", When::Always, [](V& v, const QString&, const QString&) { v.Action_DeselectAll(); }},
    };
    // Taken from the array itself, so the count follows when entries are added or removed.
    count = std::size(kActions);
    return kActions;
}

// Lists the action texts in table order, including those that the remote-trigger switch may hold
// back at the moment.
QStringList cntCueList::ActionStrings()
{
    std::size_t count = 0;
    const Action* actions = cntCueListActions::Table(count);
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i)
        texts.append(QString::fromLatin1(actions[i].text));
    return texts;
}

// Finds the entry for an action and runs it. An unknown action is ignored without an error, as is
// one that the remote-trigger switch rules out.
void cntCueList::UserActionDispatch(const QString& action, const QString& parameter)
{
    try {
        std::size_t count = 0;
        const Action* actions = cntCueListActions::Table(count);
        const Action* found = nullptr;
        // The loop ends as soon as found is set, so of two equal texts the earlier one would win.
        for (std::size_t i = 0; i < count && !found; ++i)
            if (action.compare(QLatin1String(actions[i].text), Qt::CaseInsensitive) == 0)
                found = &actions[i];
        if (!found)
            return;
        // The switch is asked for just when the entry depends on it. With it on, "Goto Cue" runs
        // (true equals true) and "OSC Goto Cue" returns (true against false); with it off it is
        // the other way round.
        if (found->when != When::Always) {
            const bool msc = host("cntCueList.UserActionDispatch").MSCTriggerEnabled();
            if (msc != (found->when == When::MSCOn))
                return;
        }
        // The action is passed on as received, since the two image copy entries hand it to
        // SaveCuePhoto as the name of the change.
        found->run(*this, action, parameter);
    } catch (OrvException& e) {
        // No separator between the action and "inParameter= ": callers match this text.
        e.setMessage(QStringLiteral("cntCueList.UserActionDispatch inActionString = ") + action + QStringLiteral("inParameter= ")
                     + parameter);
        throw;
    }
}

void cntCueList::InitView()
{
    try {
        UpdateCueListList();
        SetNumColumns(false);
        // A view outside a show window shows no list, as a show without lists does.
        const QStringList sequences = mHost ? mHost->CueListSequences() : QStringList();
        // The first list of the show is displayed. "No List" stands in when there is no host or
        // the host has no lists.
        UpdateCueList(sequences.isEmpty() ? QStringLiteral("No List") : sequences.first());
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.InitView"));
        throw;
    }
}

// The member holds the opposite of the argument: showing annotations clears mHidePhotoDrawing. The
// panel and the zoom display are told together so that they agree.
void cntCueList::setPhotoAnnotations(bool show)
{
    mHidePhotoDrawing = !show;
    SetPhotoCanvasAnnotations(show);
    host("cntCueList.UserActionDispatch").SetCuePhotoZoomAnnotations(show);
}

void cntCueList::Action_SelectionChanged()
{
    try {
        // Typed text reaches the cues it was typed for before they are let go.
        commitEditedFields();
        // The old objects are dropped after commitEditedFields, which still needs them to know
        // where the text belongs.
        mCurrentInfoObjects.clear();
        ListSheet* grid = listCueList();
        if (!grid)
            throw NilObjectException();
        const auto selection = grid->GetListSelection();
        // With nothing selected the method ends here: no information objects are held and
        // DisplayCueInfo is not called.
        if (selection->RowCount() == 0)
            return;
        // Several cues show no photos, and every byte of theirs would be held:
        // 500 cues of four camera photos each are gigabytes.
        const bool one = selection->RowCount() == 1;
        // One object is added per selected row, in the order of the selection. A single row gets
        // its full record through GetInfoObject, several go through lookupInfo with its last
        // argument false to keep the photos out of memory.
        for (const auto& row : selection->SelectedRows) {
            const QString tag = row->RowTag.toString();
            const QString cue = CueListCueText::TagCue(tag);
            const QString part = CueListCueText::TagPart(tag);
            mCurrentInfoObjects.push_back(one ? GetInfoObject(mSelectedCueList, cue, part)
                                              : lookupInfo(mSelectedCueList, cue, part, false));
        }
        DisplayCueInfo();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.Action_SelectionChanged"));
        throw;
    }
}

// The cue information keeps the cues it showed: an edit goes into them.
void cntCueList::Action_SelectAll()
{
    // Acts just while the cue list has the focus, so that the same command given elsewhere does
    // not change the selection here.
    if (mGridCueListHasFocus)
        listCueList()->SelectAll();
}

void cntCueList::Action_DeselectAll()
{
    if (mGridCueListHasFocus)
        listCueList()->SelectNone();
}

// Returns the number entered in the dialog, or an empty string if the dialog gave no valid answer.
QString cntCueList::askCueNumber()
{
    const QVariant answer = host("cntCueList.Action_ShowSelectCueDialog").OpenDialog(QStringLiteral("dlogSelectCue"));
    return answer.isValid() ? answer.toString() : QString();
}

void cntCueList::Action_ShowSelectCueDialog()
{
    const QString cue = askCueNumber();
    // The cue is selected through the dispatcher, so it takes the same path and the same error
    // text as a "Select Cue" action from elsewhere.
    if (!cue.isEmpty())
        UserActionDispatch(QStringLiteral("Select Cue"), cue);
}

void cntCueList::Action_SetColumns()
{
    host("cntCueList.Action_SetColumns").OpenDialog(QStringLiteral("dlogCueListColumnSelect"));
}

// Warns when the flags cannot be seen, either because the "Auto" column is not displayed or
// because it lies beyond the right edge. It shows messages and changes nothing.
void cntCueList::CheckAutoPhotoColumn()
{
    const int64_t autoColumn = CueListColumn(QStringLiteral("Auto"));
    if (autoColumn < 0) {
        Prompts::instance().MsgBox(
            QStringLiteral("The 'Auto' column is not a displayed column. You should display this column so you can "
                           "select which cues you wish to Auto Photograph."));
        return;
    }
    ListSheet* grid = listCueList();
    int64_t total = 0;
    // Adds the widths from the first column up to and including "Auto". With widths of 60, 200 and
    // 50 and "Auto" third, the sum is 310, which brings the message in a grid 300 wide. The sum
    // takes no account of scrolling, so it tells where the column lies and not what is in view.
    for (int64_t c = 0; c <= autoColumn && c < grid->Cols(); ++c)
        total += grid->WidthActual(c);
    if (total > grid->width())
        Prompts::instance().MsgBox(
            QStringLiteral("The 'Auto' column may not be visible. You may want to see this column so you can select "
                           "which cues you wish to Auto Photograph."));
}

// Starts timing a cue of the selected list. If no running time comes out of its rows, the timer
// fields and the bars stay as they were.
void cntCueList::TriggerCueTimer(const QString& cueNumber)
{
    // The cue timed so far is cut short and will not reach CueTimer_Completed, so its photo is
    // asked for now, while the members still name it.
    if (CueTimer_IsRunning() && !mCueTimer_CueNumber.isEmpty() && mAutoPhoto)
        Action_TakeSpecifiedCuePhoto(mCueTimer_SequenceID, mCueTimer_CueNumber);
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("cntCueList.TriggerCueTimer"));
    const int64_t format = consoleDataFormat("cntCueList.TriggerCueTimer");
    QString sql = QStringLiteral("SELECT * FROM CueList WHERE SequenceID = ? AND CueNumber = ?");
    // Formats 3 and 4 mark the row of the whole cue differently, with '' or '0', and just that row
    // is read. For other formats the rows of the parts are read too.
    if (format == 3)
        sql += QStringLiteral(" AND Part = ''");
    else if (format == 4)
        sql += QStringLiteral(" AND Part = '0'");
    const SQLitePreparedStatementPtr statement = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs;
    if (statement)
        rs = statement->SQLSelect({QVariant(mSelectedCueList), QVariant(cueNumber)});
    std::vector<CueRunningTime::Times> rows;
    // A failed statement leaves rs null, the loop does not run and Seconds gets an empty list.
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        const auto text = [&](const char* field) { return rs->FieldText(QString::fromLatin1(field)); };
        // The values are given by position, so their order must match the fields of
        // CueRunningTime::Times.
        rows.push_back({text("Duration"), text("FadeTime"), text("DelayTime"), text("OutfadeTime"), text("OutdelayTime"),
                        text("IndependentFade"), text("IndependentDelay")});
    }
    const std::optional<double> seconds = CueRunningTime::Seconds(format, rows);
    if (!seconds)
        return;
    // The cue and its list are noted before the timer starts, because the end of the timer and the
    // stop and resume actions refer to them.
    mCueTimer_CueNumber = cueNumber;
    // The photo asked for at the end goes to this list, whatever is shown then.
    mCueTimer_SequenceID = mSelectedCueList;
    StartCueTimer(CueRunningTime::Ticks(*seconds));
}

// Sets the clock and both progress displays to the start of a cue. The length is in ticks of 1/60
// s: a cue of 5 seconds has 300 ticks, and started at tick 1000 it ends at 1300.
void cntCueList::StartCueTimer(int64_t durationTicks)
{
    // Stops a timer still running for an earlier cue, so that its time span is not mixed with the
    // new one.
    mTimrCueTimer->stop();
    mCueTimer_Start = FwTicks::Ticks();
    mCueTimer_End = mCueTimer_Start + durationTicks;
    mProgCueTime->setValue(0);
    // A maximum of 0 would draw the bar as busy; a cue without time shows empty.
    mProgCueTime->setMaximum(int(std::max<int64_t>(durationTicks, 1)));
    // The cue view is optional: without a host or an open view, just the bar of this list is
    // driven.
    cntCueView* cueView = mHost ? mHost->CueView() : nullptr;
    if (cueView) {
        cueView->SetCueProgressValue(0);
        cueView->SetCueProgressMaximum(durationTicks);
    }
    mTimrCueTimer->start();
    mProgCueTime->update();
    if (cueView)
        cueView->RefreshCueProgress();
}

// Runs once a timed cue has reached its end. It uses the list and cue noted at the start, not the
// present selection, which may have changed.
void cntCueList::CueTimer_Completed()
{
    if (mAutoPhoto)
        Action_TakeSpecifiedCuePhoto(mCueTimer_SequenceID, mCueTimer_CueNumber);
    // Ticks of 1/60 s: the cue's planned time, not a measured one.
    if (mHost)
        mHost->SendCueTriggerEvent(mCueTimer_CueNumber, double(mCueTimer_End - mCueTimer_Start) / 60.0);
}

namespace {

// Empty and "0" stand for whatever cue is timed.
bool NamesTimedCue(const QString& cueNumber, const QString& timed)
{
    return cueNumber.isEmpty() || cueNumber == QLatin1String("0") || cueNumber.compare(timed, Qt::CaseInsensitive) == 0;
}

} // namespace

// Judged by the clock and not by the timer object, so a stopped cue still counts as running until
// its planned end. CueTimer_Resume depends on this to tell a stopped cue from a finished one.
bool cntCueList::CueTimer_IsRunning() const { return mCueTimer_End >= FwTicks::Ticks(); }

// Halts the progress of the timed cue. A request that names another cue is ignored.
void cntCueList::CueTimer_Stop(const QString& cueNumber)
{
    if (!CueTimer_IsRunning() || !NamesTimedCue(cueNumber, mCueTimer_CueNumber))
        return;
    // Start, end and the bar's value stay as they are, since CueTimer_Resume works out the
    // remaining time from the bar.
    mTimrCueTimer->stop();
}

void cntCueList::CueTimer_Resume(const QString& cueNumber)
{
    // A timer that is still active must not be resumed: its start would be moved to fit the last
    // value drawn.
    if (!CueTimer_IsRunning() || mTimrCueTimer->isActive() || !NamesTimedCue(cueNumber, mCueTimer_CueNumber))
        return;
    // The rest of the cue's time runs from now, from the progress the bar shows.
    const int64_t now = FwTicks::Ticks();
    // The start is moved so that the time already spent fits the bar. Start 1000, end 1300,
    // stopped at 120 and resumed at 1200 gives a start of 1080 and an end of 1380, which leaves
    // the missing 180 ticks.
    mCueTimer_Start = now - int64_t(double(mProgCueTime->value()));
    mCueTimer_End = int64_t(mProgCueTime->maximum()) + mCueTimer_Start;
    mTimrCueTimer->start();
}

// Handles one tick of the timer: it moves the bars while the cue runs and closes the cue once its
// end has passed.
void cntCueList::CueTimer_Action()
{
    // A stopped timer's progress stands still.
    if (!mTimrCueTimer->isActive())
        return;
    const int64_t now = FwTicks::Ticks();
    cntCueView* cueView = mHost ? mHost->CueView() : nullptr;
    // The end tick itself still belongs to the cue, in agreement with CueTimer_IsRunning.
    if (now <= mCueTimer_End) {
        mProgCueTime->setValue(int(now - mCueTimer_Start));
        if (cueView)
            cueView->SetCueProgressValue(now - mCueTimer_Start);
        return;
    }
    // Stopped before the completion work, so a tick that arrives during it leaves at the test
    // above and the cue is not completed twice.
    mTimrCueTimer->stop();
    CueTimer_Completed();
    // A cue without time gave the cue view a maximum of 0. With 1 in both places, the value set
    // below shows as a full bar.
    if (mCueTimer_Start == mCueTimer_End) {
        mProgCueTime->setMaximum(1);
        if (cueView)
            cueView->SetCueProgressMaximum(1);
    }
    // Ticks do not land exactly on the end, so the last value drawn may fall short. The bars are
    // set to full here.
    mProgCueTime->setValue(mProgCueTime->maximum());
    if (cueView)
        cueView->SetCueProgressValue(mProgCueTime->maximum());
}
