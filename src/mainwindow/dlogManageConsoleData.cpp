/*
 * Lists a show's cue lists, cue data, preset data and patch data, where rows can be ticked for
 * deletion and sequences given a rig check range. ShowDialog loads the stored ranges, fills the
 * rows and runs the dialog. The data is changed only on OK, when CommitChanges removes the old
 * ranges and walks the rows, deleting data or saving a range. The user's choices live in the
 * list's cells alone, so the kind and name texts written while filling are read back to decide
 * what happens. The host then rebuilds and refreshes what depends on the deleted data.
 */
#include "mainwindow/dlogManageConsoleData.h"

#include "common/modMessages.h"
#include "common/text/modTextParsing.h"
#include "common/text/modTextTimeUtils.h"
#include "cues/CRigCheck.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsCueData.h"
#include "imports/IConsoleDataHost.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QLabel>
#include <QPushButton>

namespace {

// These texts are shown in the first column and compared again on a double-click and on commit, so
// both sides must use the same constants.
const QString kCueList = QStringLiteral("Cue List");
const QString kCueData = QStringLiteral("Cue Data");
const QString kPresetData = QStringLiteral("Preset Data");
const QString kPatchData = QStringLiteral("Patch Data");
const QString kRigCheckTable = QStringLiteral("RigCheck");

// The parent owns the new widget, as usual in Qt, so the pointers the constructor keeps need no
// delete.
template <class W>
W* make(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// Every row's first column as text; nothing when the select fails (logged).
QStringList texts(SQLiteDatabase& db, const QString& sql)
{
    QStringList out;
    auto rs = db.SQLSelect(sql);
    if (!rs) {
        ShowDBQuery::LogSelectError(db, sql);
        return out;
    }
    // The end is tested before the first read, so an empty result gives an empty list. IdxField
    // counts columns from 1.
    for (; !rs->AfterLastRow(); rs->MoveNext())
        out << rs->IdxField(1)->StringValue();
    return out;
}

QString cueText(double cue) { return modTextTimeUtils::DefaultNumberText(cue); }

// The one confirmation of a deletion, the same for every kind of row.
bool confirmDeletion(QWidget* parent, const QString& what, const QString& name)
{
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Are you sure you want to Delete the ") + what + fw::EndOfLine() + name + QStringLiteral(" ?");
    d.explanation = QStringLiteral("You will not be able to undo this action. ");
    d.actionCaption = QStringLiteral("Delete");
    d.cancelVisible = true;
    d.alternateVisible = false;
    d.parent = parent;
    // Only the Delete button counts as consent; any other answer keeps the data.
    return Prompts::instance().ShowDialog(d) == Prompts::Button::Action;
}

} // namespace

// The host is called while the list is filled and again on commit, so it has to outlive the
// dialog.
dlogManageConsoleData::dlogManageConsoleData(std::shared_ptr<SQLiteDatabase> db, IConsoleDataHost& host, QWidget* parent)
    : QDialog(parent), mDb(std::move(db)), mHost(host)
{
    setObjectName(QStringLiteral("dlogManageConsoleData"));
    setWindowTitle(QStringLiteral("Manage Console Data"));
    // No close, minimise or maximise button; only OK and Cancel close it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(710, 400));

    mListData = make<FwListBox>(this, "listData", {20, 14, 670, 334});
    mListData->ColumnCount(6);
    mListData->HasHeading(true);
    const QStringList headings{QStringLiteral("Data"),     QStringLiteral("Name"),   QStringLiteral("Rig Check"),
                               QStringLiteral("From Cue"), QStringLiteral("To Cue"), QStringLiteral("Delete")};
    for (int c = 0; c < headings.size(); ++c)
        mListData->Heading(c, headings.at(c));
    mListData->ColumnWidths(QStringLiteral("120,270,70"));
    mListData->HasHorizontalScrollbar(false);
    mListData->HasVerticalScrollbar(true);
    mListData->SelectionType(0);
    mListData->ColumnsResizable(false);
    mListData->GridLinesHorizontal(FwListBox::GridThinDotted);
    mListData->GridLinesVertical(FwListBox::GridThinDotted);
    mListData->HasBorder(true);

    mPushOK = make<QPushButton>(this, "pushOK", {610, 360, 80, 20});
    mPushOK->setText(QStringLiteral("OK"));
    mPushCancel = make<QPushButton>(this, "pushCancel", {518, 360, 80, 20});
    mPushCancel->setText(QStringLiteral("Cancel"));
    DialogKeys::Set(this, mPushOK, mPushCancel);
    mLabel1 = make<QLabel>(this, "Label1", {20, 360, 486, 20});
    mLabel1->setText(QStringLiteral("Leave Rig Check From/To Cue field blanks to apply to whole sequence/cue list."));
    QFont small = mLabel1->font();
    small.setPointSizeF(9);
    mLabel1->setFont(small);
    setTabOrder(mListData, mPushOK);
    setTabOrder(mPushOK, mPushCancel);

    connect(mPushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogManageConsoleData.pushOK_Action"),
                                [this] { UserActionDispatch(QStringLiteral("Clicked OK")); }));
    connect(mPushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Clicked Cancel")); });
    // The cell is worked out from the mouse position, and the handler checks row and column before
    // using them.
    connect(mListData, &FwListBox::doubleClicked, this,
            EventGuard::Guarded(QStringLiteral("dlogManageConsoleData.listData_DoubleClick"), [this] {
                const int64_t x = mListData->MouseX();
                const int64_t y = mListData->MouseY();
                Action_DoubleClicked_Cell(mListData->RowFromXY(x, y), mListData->ColumnFromXY(x, y));
            }));

    // OK stands left of Cancel, as the platform places them.
    SwapButtonPositions(mPushOK, mPushCancel);
}

dlogManageConsoleData::~dlogManageConsoleData() = default;

void dlogManageConsoleData::ShowDialog()
{
    // The ranges come first because filling the rows looks them up. Neither step clears what is
    // already there, so the dialog object is meant for one showing.
    BuildRigCheckObjectArray();
    PopulateDataList();
    exec();
}

void dlogManageConsoleData::UserActionDispatch(const QString& action)
{
    if (fw::TextEquals(action, QStringLiteral("Clicked OK"))) {
        // Commits before closing: if CommitChanges raises, accept is not reached and the dialog
        // stays open.
        CommitChanges();
        accept();
    } else if (fw::TextEquals(action, QStringLiteral("Clicked Cancel"))) {
        QDialog::reject();
    }
}

void dlogManageConsoleData::BuildRigCheckObjectArray()
{
    if (!mDb)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    const QString sql = QStringLiteral("SELECT * FROM RigCheck");
    auto rs = mDb->SQLSelect(sql);
    // A failed select is logged and leaves the array empty, so the dialog still opens but with no
    // sequence ticked for a rig check.
    if (!rs) {
        ShowDBQuery::LogSelectError(*mDb, sql);
        return;
    }
    // Each entry loads its row by the UUID the query gives.
    for (; !rs->AfterLastRow(); rs->MoveNext())
        mRigCheckObjectArray.push_back(std::make_shared<CRigCheck>(rs->FieldText(QStringLiteral("UUID")), mDb, kRigCheckTable));
    rs->Close();
}

// The first match wins when several stored ranges name the same sequence. The others are not
// shown, but removeRigCheckEntries still deletes them with the rest of the array. Null means the
// sequence has no range.
std::shared_ptr<CRigCheck> dlogManageConsoleData::GetRigCheckObject(const QString& sequenceID) const
{
    for (const auto& range : mRigCheckObjectArray)
        if (range && fw::TextEquals(range->SequenceID, sequenceID))
            return range;
    return nullptr;
}

// Turning the cell into a checkbox also marks the row as one that can carry a range: the
// double-click handler and CommitChanges both test the cell type before they look at the tick.
void dlogManageConsoleData::addRangeCells(int64_t row, const QString& sequenceID)
{
    mListData->CellType(row, ColRigCheck, FwListBox::TypeCheckbox);
    if (auto range = GetRigCheckObject(sequenceID)) {
        mListData->CellCheck(row, ColRigCheck, true);
        // A cue of zero means no limit on that side and leaves the cell blank. FromCue 12 with
        // ToCue 0 fills only the From cell.
        if (range->FromCue > 0)
            mListData->Cell(row, ColFromCue, cueText(range->FromCue));
        if (range->ToCue > 0)
            mListData->Cell(row, ColToCue, cueText(range->ToCue));
    }
}

void dlogManageConsoleData::PopulateDataList()
{
    ShowDBQuery::Renamed("dlogManageConsoleData.PopulateDataList", [&] {
        if (!mDb)
            throw NilObjectException(QStringLiteral("The show document holds no database connection"));
        // Adds a row with its Delete checkbox and gives back its index for further cells. Rows get
        // no rig check box here; addRangeCells adds that where it is wanted.
        auto addRow = [&](const QString& kind, const QString& name) {
            mListData->AddRow({kind, name});
            const int64_t row = mListData->LastIndex();
            mListData->CellType(row, ColDelete, FwListBox::TypeCheckbox);
            return row;
        };
        const QStringList cueLists
            = texts(*mDb, QStringLiteral("SELECT DISTINCT SequenceID FROM CueList ORDER BY SequenceIndex"));
        // Not const, because entries paired with a cue list are taken out below and only the
        // unpaired ones remain.
        QStringList cueData = texts(*mDb, QStringLiteral("SELECT DISTINCT SequenceID FROM CueData ORDER BY SequenceIndex"));
        // Cue lists A and B with cue data B and C give the rows Cue List A, Cue List B, Cue Data
        // B, Cue Data C. The range cells go to both cue lists and to Cue Data C, but not to Cue
        // Data B: its sequence already has them on the cue list row, and a second checkbox could
        // save a second range for it.
        for (const QString& sequence : cueLists) {
            addRangeCells(addRow(kCueList, sequence), sequence);
            const qsizetype match = [&] {
                for (qsizetype i = 0; i < cueData.size(); ++i)
                    if (fw::TextEquals(cueData.at(i), sequence))
                        return i;
                return qsizetype(-1);
            }();
            // The row shows the name as the cue data holds it, since that text is what a later
            // deletion is given.
            if (match >= 0) {
                addRow(kCueData, cueData.at(match));
                cueData.removeAt(match);
            }
        }
        // What is left has no cue list, so these rows carry the range themselves.
        for (const QString& sequence : cueData)
            addRangeCells(addRow(kCueData, sequence), sequence);
        for (const QString& type : texts(*mDb, QStringLiteral("SELECT DISTINCT PresetType FROM PresetData")))
            addRow(kPresetData, type);
        for (const QString& group : texts(*mDb, QStringLiteral("SELECT DISTINCT DeviceGroup FROM Patch"))) {
            const int64_t format = mHost.GetConsoleDataFormat();
            const bool byGroup = format == 1 || format == 4 || format == 7;
            const bool wholePatch = format == 3 || format == 6;
            // The name cell holds the group for formats 1, 4 and 7, "All Patch" for 3 and 6, and
            // nothing for the others. CommitChanges passes this text on to the deletion together
            // with the row's tag.
            const int64_t row = addRow(kPatchData, byGroup ? group : wholePatch ? QStringLiteral("All Patch") : QString());
            // The whole patch is asked for by this flag, never by the row's name.
            mListData->RowTag(row, QVariant(wholePatch));
        }
    });
}

void dlogManageConsoleData::Action_DoubleClicked_Cell(int64_t row, int64_t column)
{
    // Only the two cue columns open for editing, and only on an existing row.
    if (row < 0 || row >= mListData->ListCount() || (column != ColFromCue && column != ColToCue))
        return;
    const QString kind = mListData->Cell(row, ColData);
    if (kind != kCueList && kind != kCueData)
        return;
    // A range can be typed only while its Rig Check box is ticked. A cue data row paired with a
    // cue list has no such box and stops here.
    if (mListData->CellType(row, ColRigCheck) != FwListBox::TypeCheckbox || !mListData->CellCheck(row, ColRigCheck))
        return;
    // Cells become editable one at a time, when they are double-clicked, so the type has to change
    // before the edit starts.
    mListData->CellType(row, column, FwListBox::TypeEditable);
    mListData->EditCell(row, column);
}

// True means the user agreed and the deletion was called; false tells CommitChanges that the row
// stays and may keep its range. The three methods below answer in the same way.
bool dlogManageConsoleData::DeleteCueList(const QString& name)
{
    if (!confirmDeletion(this, QStringLiteral("Cue List"), name))
        return false;
    ShowDBTools::DeleteCueListSequence(name);
    return true;
}

bool dlogManageConsoleData::DeleteCueData(const QString& name)
{
    if (!confirmDeletion(this, QStringLiteral("Cue Data"), name))
        return false;
    ShowDBTools::DeleteCueDataSequence(name);
    return true;
}

bool dlogManageConsoleData::DeletePresetData(const QString& name)
{
    if (!confirmDeletion(this, QStringLiteral("Preset Data"), name))
        return false;
    ShowDBTools::DeletePresetDataOfType(name);
    return true;
}

// The name is what the prompt shows; wholePatch comes from the row's tag and is passed on beside
// it.
bool dlogManageConsoleData::DeletePatchData(const QString& name, bool wholePatch)
{
    if (!confirmDeletion(this, QStringLiteral("Patch Data"), name))
        return false;
    ShowDBTools::DeletePatchData(name, wholePatch);
    return true;
}

void dlogManageConsoleData::removeRigCheckEntries()
{
    while (!mRigCheckObjectArray.empty()) {
        // The entry leaves the array before its row is deleted, so one whose deletion raises is
        // not tried again. An error that is only reported is logged, and the loop goes on with the
        // next entry.
        const std::shared_ptr<CRigCheck> range = mRigCheckObjectArray.back();
        mRigCheckObjectArray.pop_back();
        range->Delete();
        if (range->Error())
            DebugLog::write(QStringLiteral("dlogManageConsoleData.RemoveRigCheckArrayEntries - Delete = Error : ")
                            + range->ErrorMessage());
    }
}

void dlogManageConsoleData::CommitChanges()
{
    if (!mDb)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    // No transaction of its own: each removal, deletion and save stands by itself,
    // also when a later step raises.
    removeRigCheckEntries();
    // The flags follow the Delete tick and not the answer to the confirmation, and they choose
    // which rebuild steps run at the end.
    bool cues = false;
    bool others = false;
    for (int64_t row = 0; row < mListData->ListCount(); ++row) {
        const QString kind = mListData->Cell(row, ColData);
        const QString name = mListData->Cell(row, ColName);
        // Deletion is settled before the range, so a row that is really deleted skips the save
        // further down.
        if (mListData->CellCheck(row, ColDelete)) {
            bool deleted = false;
            if (kind == kCueList) {
                deleted = DeleteCueList(name);
                cues = true;
            } else if (kind == kCueData) {
                deleted = DeleteCueData(name);
                cues = true;
            } else if (kind == kPresetData) {
                deleted = DeletePresetData(name);
                others = true;
            } else if (kind == kPatchData) {
                // The tag set while filling decides whether the whole patch goes, so a group that
                // happened to be called "All Patch" would still be deleted as a group.
                deleted = DeletePatchData(name, mListData->RowTag(row).toBool());
                others = true;
            }
            // A declined deletion keeps its range below.
            if (deleted)
                continue;
        }
        // Preset, patch and paired cue data rows have no checkbox in this column and are passed
        // over, as are sequences left unticked.
        if (mListData->CellType(row, ColRigCheck) != FwListBox::TypeCheckbox || !mListData->CellCheck(row, ColRigCheck))
            continue;
        // A new object for each row, because the stored ranges were removed above. The name cell
        // of a cue list or cue data row is its sequence ID.
        CRigCheck range(mDb, kRigCheckTable);
        range.SequenceID = name;
        range.FromCue = LeadingDecimalNumber(mListData->Cell(row, ColFromCue));
        range.ToCue = LeadingDecimalNumber(mListData->Cell(row, ColToCue));
        range.Save();
        // A failed save is logged and the remaining rows are still handled; only a saved range
        // marks the show as changed here.
        if (range.Error())
            DebugLog::write(QStringLiteral("dlogManageConsoleData.CommitChanges - rigCheckObject.Save = Error :")
                            + range.ErrorMessage());
        else
            mHost.MakeShowDocumentDirty();
    }
    // Saving ranges leaves cue, preset and patch data alone, so without a ticked deletion there is
    // nothing to rebuild or refresh.
    if (!cues && !others)
        return;
    // Ticked preset or patch rows alone skip these four calls and go straight to the refresh.
    if (cues) {
        mHost.BuildSequenceArray();
        mHost.UpdateCueListList();
        mHost.CreateTrackedCueDataDB();
        mHost.BuildTrackedCueDataDB();
    }
    // Comes after the rebuild, so the views are refreshed from the new cue data.
    mHost.RefreshConsoleDataViews(true);
    mHost.MakeShowDocumentDirty();
}
