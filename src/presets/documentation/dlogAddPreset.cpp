/*
 * Builds and runs the dialog that adds preset entries to the documentation. The constructor
 * creates the widgets and calls Event_Open to fill the type lists; choosing a type or a filter
 * then goes through UserActionDispatch to PopulateListbox. Groups are listed at once, while other
 * types are read by a job that timrCheckThread polls until ThreadFinished copies its entries into
 * listPresets. Action_AddPreset turns the ticked rows, or the typed fields, into one command group
 * and closes the dialog when the history accepts it. mListingJob and mWaitCursor are the state
 * shared along this path, and done must stop the job before the dialog goes away.
 */
#include "presets/documentation/dlogAddPreset.h"

#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "platform/widgets/FwListBox.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/usage/modPresetUse.h"
#include "presets/documentation/thrdPopulatePresetList.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Holds the one open dialog. A QPointer turns null by itself when Qt deletes the dialog, so
// ImplicitInstance can't return a dangling pointer.
QPointer<dlogAddPreset>& instance()
{
    static QPointer<dlogAddPreset> dialog;
    return dialog;
}

// The installed test, kept in a function-local static so that it exists on first use. It outlives
// each dialog.
dlogAddPreset::PresetUseTest& presetUseTest()
{
    static dlogAddPreset::PresetUseTest test;
    return test;
}

const QString kWho = QStringLiteral("dlogAddPreset");

// Compares without case, so a type spelt "GROUP" also takes the group path, both when listing and
// when adding.
bool isGroup(const QString& type) { return type.compare(QLatin1String("Group"), Qt::CaseInsensitive) == 0; }

} // namespace

// Takes effect from the next list build, because PopulateListbox copies the test into the inputs
// of each job.
void dlogAddPreset::SetPresetUseTest(PresetUseTest test) { presetUseTest() = std::move(test); }

// The parent counts only when a dialog has to be created; an open dialog keeps the parent it has.
dlogAddPreset* dlogAddPreset::ImplicitInstance(QWidget* parent)
{
    if (!instance())
        instance() = new dlogAddPreset(parent);
    return instance();
}

// The order matters here: widgets are made before the tab chain and the connections that use them,
// and Event_Open runs before the type popup is connected.
dlogAddPreset::dlogAddPreset(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAddPreset"));
    // Qt deletes the dialog once it has closed, so callers must not keep the pointer past that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add Preset"));
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(732, 455));

    // Gives a widget its object name and its fixed position; the label, check and button helpers
    // below all end in it.
    auto place = [this](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(x, y, width, height);
    };
    auto label = [&](const char* name, const QString& text, Qt::Alignment align, int x, int y, int width) {
        auto* l = new QLabel(text, this);
        l->setAlignment(align | Qt::AlignVCenter);
        place(l, name, x, y, width, 20);
        return l;
    };
    auto check = [&](const char* name, const QString& text, const QString& tip, bool checked, int x, int y, int width) {
        auto* c = new QCheckBox(text, this);
        c->setToolTip(tip);
        c->setChecked(checked);
        place(c, name, x, y, width, 20);
        return c;
    };
    auto button = [&](const char* name, const QString& text, const QString& tip, int x, int y, int width, int height) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(tip);
        place(b, name, x, y, width, height);
        return b;
    };

    editPresetID = new QLineEdit(this);
    place(editPresetID, "editPresetID", 489, 76, 223, 22);
    editPresetName = new QLineEdit(this);
    place(editPresetName, "editPresetName", 489, 108, 223, 22);
    cmboPresetType = new QComboBox(this);
    // Must come before completer() is used, since a combo box that is not editable has no
    // completer.
    cmboPresetType->setEditable(true);
    // A type typed by the user is used for the new preset but is not added to the list of choices.
    cmboPresetType->setInsertPolicy(QComboBox::NoInsert);
    cmboPresetType->completer()->setCompletionMode(QCompleter::InlineCompletion);
    place(cmboPresetType, "cmboPresetType", 489, 46, 223, 20);
    StaticText1 = label("StaticText1", QStringLiteral("Preset ID"), Qt::AlignRight, 377, 77, 100);
    StaticText2 = label("StaticText2", QStringLiteral("Preset Type"), Qt::AlignRight, 377, 47, 100);
    StaticText3 = label("StaticText3", QStringLiteral("Preset Name"), Qt::AlignRight, 377, 108, 100);
    radoManual = new QRadioButton(QStringLiteral("Manually create Preset."), this);
    radoManual->setToolTip(QStringLiteral("Manual entry of preset."));
    place(radoManual, "radoManual", 377, 14, 237, 20);
    radoConsoleData = new QRadioButton(QStringLiteral("Add from console data."), this);
    radoConsoleData->setToolTip(QStringLiteral("Add presets from data in the imported console data."));
    radoConsoleData->setChecked(true);
    place(radoConsoleData, "radoConsoleData", 20, 14, 191, 20);
    StaticText6 = label("StaticText6", QStringLiteral("Preset Type"), Qt::AlignLeft, 20, 45, 79);
    popmPresetType = new QComboBox(this);
    place(popmPresetType, "popmPresetType", 102, 46, 253, 20);
    ckbxAddChannels = check("ckbxAddChannels", QStringLiteral("Add Channels."),
                            QStringLiteral("Add all channels stored in preset to channel list."), true, 20, 319, 191);
    ckbxOnlyUsedChannels = check("ckbxOnlyUsedChannels", QStringLiteral("Add only used Channels."),
                                 QStringLiteral("Add only the channels used in cues to the channel list."), false, 20, 351, 191);
    ckbxAutoPhotos = check("ckbxAutoPhotos", QStringLiteral("Set for automated Photos."),
                           QStringLiteral("Set channels added for automatic photographing."), true, 20, 383, 191);
    pushAdd = button("pushAdd", QStringLiteral("Add"), QString(), 632, 415, 80, 20);
    listPresets = new FwListBox(this);
    place(listPresets, "listPresets", 20, 142, 335, 165);
    // Column 0 is the tick, 1 the ID and 2 the name. The AddRow calls and the Cell reads in
    // Action_AddPreset rely on this order.
    listPresets->ColumnCount(3);
    listPresets->ColumnWidths(QStringLiteral("20,50,*"));
    listPresets->ColumnType(0, FwListBox::TypeCheckbox);
    listPresets->HasHeading(true);
    listPresets->HasBorder(true);
    listPresets->ColumnsResizable(false);
    Line3 = new QFrame(this);
    Line3->setFrameShape(QFrame::VLine);
    Line3->setLineWidth(1);
    place(Line3, "Line3", 367, 24, 1, 375);
    pushCancel = button("pushCancel", QStringLiteral("Cancel"), QString(), 540, 415, 80, 20);
    bevlCheckAll = button("bevlCheckAll", QStringLiteral("All"), QStringLiteral("Check all presets to add."), 223, 319, 60, 22);
    bevlCheckNone
        = button("bevlCheckNone", QStringLiteral("None"), QStringLiteral("Uncheck all presets to add."), 295, 319, 60, 22);
    ckbxUndocumented
        = check("ckbxUndocumented", QStringLiteral("Only List Undocumented Presets."), QString(), false, 20, 79, 335);
    ckbxUsedPresets = check("ckbxUsedPresets", QStringLiteral("Only List Used Presets."), QString(), false, 20, 109, 335);
    timrCheckThread = new QTimer(this);
    timrCheckThread->setObjectName(QStringLiteral("timrCheckThread"));
    // The timer is only prepared here; PopulateListbox starts it. A finished list can therefore
    // take up to about a second to appear.
    timrCheckThread->setInterval(1000);
    progThreadProgress = new QProgressBar(this);
    progThreadProgress->setTextVisible(false);
    place(progThreadProgress, "progThreadProgress", 223, 20, 132, 20);
    progThreadProgress->hide();
    ckbxIgnoreEOSMC = check("ckbxIgnoreEOSMC", QStringLiteral("Ignore EOS multicell cells."), QString(), true, 20, 415, 217);
    DialogKeys::Set(this, pushAdd, pushCancel);

    // The initial enabled states: console-data mode.
    for (QWidget* w : {static_cast<QWidget*>(editPresetID), static_cast<QWidget*>(editPresetName),
                       static_cast<QWidget*>(cmboPresetType), static_cast<QWidget*>(ckbxOnlyUsedChannels),
                       static_cast<QWidget*>(ckbxUsedPresets), static_cast<QWidget*>(ckbxIgnoreEOSMC)})
        w->setEnabled(false);

    // The Tab key follows this array. The loop links each widget to the one before it, so a new
    // control needs only a place in the array.
    QWidget* order[] = {cmboPresetType,  editPresetID,         editPresetName,   radoManual,      radoConsoleData, popmPresetType,
                        ckbxAddChannels, ckbxOnlyUsedChannels, ckbxAutoPhotos,   pushAdd,         listPresets,     pushCancel,
                        bevlCheckAll,    bevlCheckNone,        ckbxUndocumented, ckbxUsedPresets, ckbxIgnoreEOSMC};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // A click on the mode already chosen moves no focus.
    ExclusiveButtons::OnTurnedOnByUser(radoManual, this, [this] { radoManual_Action(); });
    ExclusiveButtons::OnTurnedOnByUser(radoConsoleData, this, [this] { radoConsoleData_Action(); });
    connect(pushAdd, &QPushButton::clicked, this, [this] { pushAdd_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    connect(bevlCheckAll, &QPushButton::clicked, this, [this] { bevlCheckAll_Action(); });
    connect(bevlCheckNone, &QPushButton::clicked, this, [this] { bevlCheckNone_Action(); });
    // clicked is sent for the user's clicks and not for setChecked, so setting these boxes from
    // code does not rebuild the list.
    connect(ckbxUndocumented, &QCheckBox::clicked, this, [this] { popmPresetType_Change(); });
    connect(ckbxUsedPresets, &QCheckBox::clicked, this, [this] { popmPresetType_Change(); });
    connect(timrCheckThread, &QTimer::timeout, this, [this] { timrCheckThread_Action(); });
    Event_Open();
    // Connected after opening: filling the popup is not a choice of the user.
    connect(popmPresetType, &QComboBox::currentIndexChanged, this, [this] { popmPresetType_Change(); });
}

dlogAddPreset::~dlogAddPreset() { stopListing(); }

// Fills both type lists and sets the controls that depend on the open show. It runs inside the
// constructor, before the popup's change signal is connected.
void dlogAddPreset::Event_Open()
{
    popmPresetType->clear();
    // The rows themselves are not used; the query only tells whether the show has groups to offer.
    auto groups = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Groups"));
    if (groups && groups->RecordCount() > 0) {
        popmPresetType->addItem(QStringLiteral("Group"));
        // The separator takes an index of its own: with groups present, "Group" is 0, the
        // separator 1 and the first console type 2.
        popmPresetType->insertSeparator(popmPresetType->count());
    }
    auto types = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT PresetType FROM PresetData"));
    // IdxField counts columns from 1, so 1 is the only column selected.
    if (types)
        for (; !types->AfterLastRow(); types->MoveNext())
            popmPresetType->addItem(types->IdxField(1)->StringValue());
    // Adding the first item to an empty combo box selects it. This clears the choice, so that the
    // user's first pick is a change and starts a listing.
    popmPresetType->setCurrentIndex(-1);
    BuildPresetTypeComboBox();
    listPresets->Heading(0, QStringLiteral(" "));
    listPresets->Heading(1, QStringLiteral("ID"));
    listPresets->Heading(2, QStringLiteral("Name"));
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    // When the box is disabled it keeps its tick, and Action_AddPreset still passes that value on.
    ckbxIgnoreEOSMC->setEnabled(doc.GetConsoleDataFormat() == 3);
    // The constructor left both "used" boxes disabled. They are turned on here if no tracked cue
    // data thread is running at this moment.
    if (!doc.IsTrackedCueDataThreadRunning()) {
        ckbxUsedPresets->setEnabled(true);
        ckbxOnlyUsedChannels->setEnabled(true);
    }
}

// Offers the types already present in the documentation, unlike the popup, which lists the types
// in the console data. The field starts empty, and other text may be typed.
void dlogAddPreset::BuildPresetTypeComboBox()
{
    cmboPresetType->clear();
    auto types = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT PresetType FROM PresetData_PresetInfo"));
    if (types)
        for (; !types->AfterLastRow(); types->MoveNext())
            cmboPresetType->addItem(types->IdxField(1)->StringValue());
    cmboPresetType->setCurrentIndex(-1);
}

// The point where button clicks and list changes meet. Action names are matched without case, and
// an unknown name does nothing.
void dlogAddPreset::UserActionDispatch(const QString& action)
{
    if (action.compare(QLatin1String("User Clicked Add"), Qt::CaseInsensitive) == 0)
        Action_AddPreset();
    else if (action.compare(QLatin1String("User Clicked Cancel"), Qt::CaseInsensitive) == 0)
        done(QDialog::Rejected);
    else if (action.compare(QLatin1String("Update Preset List"), Qt::CaseInsensitive) == 0)
        PopulateListbox();
}

// Switches the two halves of the dialog: the typed fields are enabled in manual mode, the list and
// its helpers otherwise. focus applies only when manual mode is turned on.
void dlogAddPreset::setManualMode(bool manual, bool focus)
{
    for (QWidget* w :
         {static_cast<QWidget*>(cmboPresetType), static_cast<QWidget*>(editPresetID), static_cast<QWidget*>(editPresetName)})
        w->setEnabled(manual);
    if (manual && focus)
        cmboPresetType->setFocus();
    for (QWidget* w :
         {static_cast<QWidget*>(popmPresetType), static_cast<QWidget*>(ckbxAddChannels), static_cast<QWidget*>(listPresets),
          static_cast<QWidget*>(bevlCheckAll), static_cast<QWidget*>(bevlCheckNone)})
        w->setEnabled(!manual);
}

void dlogAddPreset::radoManual_Action() { setManualMode(radoManual->isChecked(), true); }

// Negated because this button stands for the opposite mode: when it is checked, manual is false.
void dlogAddPreset::radoConsoleData_Action() { setManualMode(!radoConsoleData->isChecked(), false); }

// Sets the tick in column 0 of every row; the rows that Action_AddPreset adds are those still
// ticked when Add is clicked.
void dlogAddPreset::checkAll(bool checked)
{
    for (int64_t row = 0; row < listPresets->ListCount(); ++row)
        listPresets->CellCheck(row, 0, checked);
}

// Qt stacks override cursors, so each set needs exactly one restore. The flag makes repeated calls
// harmless: stopListing runs from done and again from the destructor, and the second call must not
// remove a cursor set elsewhere.
void dlogAddPreset::waitCursor(bool on)
{
    if (on == mWaitCursor)
        return;
    mWaitCursor = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Used around a background listing. With the popup and filters off, a second job can't be started
// over the first, and with Add off, nothing is added before the rows have arrived.
void dlogAddPreset::setListingControlsEnabled(bool enabled)
{
    for (QWidget* w :
         {static_cast<QWidget*>(popmPresetType), static_cast<QWidget*>(ckbxUsedPresets), static_cast<QWidget*>(ckbxUndocumented),
          static_cast<QWidget*>(radoManual), static_cast<QWidget*>(pushCancel), static_cast<QWidget*>(pushAdd)})
        w->setEnabled(enabled);
}

// Stays true until ThreadFinished or stopListing lets the job go, which can be a little after the
// worker itself has ended.
bool dlogAddPreset::IsListing() const { return mListingJob != nullptr; }

// Rebuilds the list for the chosen type and the filters. For groups the rows are there on return;
// for other types this only starts the job, and the wait cursor stays on until ThreadFinished or
// stopListing.
void dlogAddPreset::PopulateListbox()
{
    waitCursor(true);
    listPresets->RemoveAllRows();
    // The rig-check ranges of now, loaded here for every type; the listing
    // thread then asks this object alone.
    std::shared_ptr<modPresetUse> presetUse = modPresetUse::ForOpenShow();
    try {
        if (presetUse)
            presetUse->InitModule();
    } catch (const OrvException& e) {
        // A show whose rig checks cannot be read leaves the dialog open, saying why.
        waitCursor(false);
        Prompts::instance().MsgBox(e.message());
        return;
    }
    const QString type = popmPresetType->currentText();
    if (isGroup(type)) {
        // Groups are read here on the main thread. Only the undocumented filter applies to them;
        // the "used" filter is not looked at.
        listGroups();
        waitCursor(false);
        return;
    }
    // The choices are read from the widgets now, on the main thread, and handed over as plain
    // values before the job starts.
    thrdPopulatePresetList::Inputs inputs;
    inputs.db = ShowDBTools::GetShowDB();
    inputs.presetType = type;
    inputs.onlyUsedPresets = ckbxUsedPresets->isChecked();
    inputs.undocumentedPresets = ckbxUndocumented->isChecked();
    // An installed test comes first, then the one of the open show. With neither, isPresetUsed is
    // left empty.
    if (presetUseTest())
        inputs.isPresetUsed = presetUseTest();
    else if (presetUse)
        inputs.isPresetUsed = [presetUse](const QString& presetType, const QString& presetID, const QString& presetName) {
            return presetUse->IsPresetUsed(presetType, presetID, presetName);
        };
    setListingControlsEnabled(false);
    // A maximum of 0 makes Qt show a busy bar until the first poll brings the real range.
    progThreadProgress->setMaximum(0);
    progThreadProgress->setValue(0);
    progThreadProgress->show();
    mListingJob = std::make_shared<thrdPopulatePresetList>(std::move(inputs));
    // The timer can't fire before this method returns to the event loop, so starting it ahead of
    // the job is no risk.
    timrCheckThread->start();
    mListingJob->Start();
}

// Adds the console groups in numeric order of their IDs, leaving out documented ones when that
// filter is ticked. If the query fails, the list stays empty.
void dlogAddPreset::listGroups()
{
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Groups ORDER BY GroupIDAsNumeric"));
    if (!rs)
        return;
    auto db = ShowDBTools::GetShowDB();
    // 'Group' must match the popup's item text, because Action_AddPreset stores that text as the
    // PresetType of the entries it adds.
    const QString documentedSql
        = QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE PresetType = 'Group' AND PresetID = ?");
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString id = rs->Field(QStringLiteral("GroupID"))->StringValue();
        if (ckbxUndocumented->isChecked()) {
            // A test that fails counts the group as undocumented.
            auto documented = db->Prepare(documentedSql);
            auto found = documented ? documented->SQLSelect({id}) : nullptr;
            if (!found)
                ShowDBQuery::LogSelectError(*db, documentedSql);
            if (found && found->RecordCount() > 0)
                continue;
        }
        listPresets->AddRow({QString(), id, rs->Field(QStringLiteral("GroupName"))->StringValue()});
    }
}

// Copies the job's progress to the bar and, once the job is done, stops the timer before handing
// over. The entries are not read before that.
void dlogAddPreset::timrCheckThread_Action()
{
    if (!mListingJob)
        return;
    const WorkerThread::Progress p = mListingJob->GetProgress();
    if (progThreadProgress->maximum() != int(p.maximum))
        progThreadProgress->setMaximum(int(p.maximum));
    if (progThreadProgress->value() != int(p.value))
        progThreadProgress->setValue(int(p.value));
    if (mListingJob->IsDone()) {
        timrCheckThread->stop();
        ThreadFinished();
    }
}

// Takes the result over on the main thread and brings the dialog back to normal, whether the job
// succeeded or failed.
void dlogAddPreset::ThreadFinished()
{
    // The local pointer keeps the job alive for its entries and error text, while the cleared
    // member already makes IsListing false.
    std::shared_ptr<thrdPopulatePresetList> job = std::move(mListingJob);
    mListingJob.reset();
    const bool failed = job && job->GetState() == WorkerThread::State::EndedWithError;
    // Rows are added only from a job that finished; one that ended with an error adds none.
    if (job && job->GetState() == WorkerThread::State::Finished)
        for (const CAddPresetListEntry& e : job->Entries())
            listPresets->AddRow({QString(), e.PresetID, e.PresetName});
    setListingControlsEnabled(true);
    progThreadProgress->hide();
    waitCursor(false);
    // Shown last, when the controls are usable again and the wait cursor is gone.
    if (failed)
        Prompts::instance().MsgBox(job->ErrorMessage());
}

// Cancels a running job and waits for its worker to end. It can be called again at no cost, as
// done and the destructor both do.
void dlogAddPreset::stopListing()
{
    timrCheckThread->stop();
    if (mListingJob) {
        mListingJob->StopAndWait();
        mListingJob.reset();
    }
    waitCursor(false);
}

void dlogAddPreset::reject()
{
    // The close box is Cancel, also while a list is built.
    done(QDialog::Rejected);
}

// Every way of closing ends here. The worker is stopped first, while the dialog still exists.
void dlogAddPreset::done(int result)
{
    stopListing();
    // A closed dialog is never handed out again, even before it is deleted.
    if (instance() == this)
        instance() = nullptr;
    QDialog::done(result);
}

// Collects everything to add in one command group and executes it, so that it can be undone in one
// step.
void dlogAddPreset::Action_AddPreset()
{
    waitCursor(true);
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    PresetDocAdding::Context context;
    context.db = ShowDBTools::GetShowDB();
    context.consoleDataFormat = doc.GetConsoleDataFormat();
    // Without document preferences the priority of new entries is 0.
    context.priorityDefault = doc.mDocumentPreferences() ? doc.mDocumentPreferences()->PresetDoc_PriorityDefault : 0;
    context.presetUse = modPresetUse::ForOpenShow();
    // Builds a preset entry, not a channel entry, with the values both modes share. The numeric ID
    // is worked out from the text ID and the console data format.
    auto newEntry = [&](const QString& type, const QString& id, const QString& name, int64_t order) {
        auto e = std::make_shared<CPresetData_PresetInfo>(context.db, CPresetData_PresetInfo::kTableName);
        e->IsChannelEntry = false;
        e->PresetType = type;
        e->PresetID = id;
        e->PresetIDAsNumeric = PresetDocAdding::PresetIDAsNumeric(id, context.consoleDataFormat);
        e->PresetName = name;
        e->PresetOrder = order;
        e->Priority = context.priorityDefault;
        return e;
    };

    std::shared_ptr<CmdGrpAddPresetInfo> group;
    if (radoManual->isChecked()) {
        group = std::make_shared<CmdGrpAddPresetInfo>(QStringLiteral("Add Preset"));
        group->AppendCommand(std::make_shared<CmdAddPresetInfo>(newEntry(cmboPresetType->currentText(), editPresetID->text(),
                                                                         editPresetName->text(),
                                                                         PresetDocAdding::GetNewPresetOrderNumber(context.db))));
    } else {
        const QString type = popmPresetType->currentText();
        group = std::make_shared<CmdGrpAddPresetInfo>(QStringLiteral("Add Presets"));
        if (listPresets->ListCount() > 0) {
            // Read once and then counted up for each ticked row. If it returns 12 and rows 1, 3
            // and 4 are ticked, they get 12, 13 and 14; skipped rows use no number.
            int64_t order = PresetDocAdding::GetNewPresetOrderNumber(context.db);
            for (int64_t row = 0; row < listPresets->ListCount(); ++row) {
                if (!listPresets->CellCheck(row, 0))
                    continue;
                const QString id = listPresets->Cell(row, 1);
                const QString name = listPresets->Cell(row, 2);
                auto e = newEntry(type, id, name, order++);
                group->AppendCommand(std::make_shared<CmdAddPresetInfo>(e));
                // The channel calls below take this entry's UUID, so an entry without one gets no
                // channels.
                if (!ckbxAddChannels->isChecked() || e->UUID.isEmpty())
                    continue;
                // The "only used channels" choice is passed for presets but not for groups.
                if (isGroup(type))
                    PresetDocAdding::AddChannelsForConsoleGroup(*group, context, type, id, name, e->UUID, QString(), QString(),
                                                                ckbxAutoPhotos->isChecked(), ckbxIgnoreEOSMC->isChecked());
                else
                    PresetDocAdding::AddChannelsForConsolePreset(*group, context, type, id, name, e->UUID, QString(), QString(),
                                                                 ckbxOnlyUsedChannels->isChecked(), ckbxAutoPhotos->isChecked(),
                                                                 ckbxIgnoreEOSMC->isChecked());
            }
        }
    }
    // A batch the show refused leaves the dialog open with its choices, for OK
    // to add it once the show is free.
    if (CommandHistory::ExecuteCommand(group))
        done(QDialog::Accepted);
    // Still valid after done: Qt deletes the closed dialog later, from the event loop. After a
    // successful add the cursor is already restored and this does nothing; after a refusal it is
    // what restores it.
    waitCursor(false);
}
