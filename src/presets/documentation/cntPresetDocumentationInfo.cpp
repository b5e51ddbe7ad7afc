// The information panel of the preset documentation view: the Set list of
// cmboSet, the handlers of the panel's fields and the channel rows' refresh.

#include "presets/documentation/cntPresetDocumentation.h"
#include "platform/desktop/FocusEvents.h"
#include "platform/desktop/FwKey.h"

#include "commands/CommandGroupBase.h"
#include "common/controls/KEComboBox.h"
#include "common/modAppGlobals.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "presets/documentation/PresetDocEdits.h"
#include "presets/documentation/PresetDocViewSupport.h"
#include "presets/documentation/cntPresetDocumentationHost.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <sqlite3.h>

using PresetDocViewSupport::DrawingLock;
using PresetDocViewSupport::relabelled;

namespace {

// Ties the Set, focus cue and notes fields to the show and copies stored channel entries back into
// the channel list. Key and focus events reach the view's handlers through one event filter, and
// the handlers pass the field's text on as a named user action; storeTypedInfo stores typed text
// directly as edits, guided by two flags that the text signals set. The Set list is cached per
// database handle and change count. RefreshChannelInfo compares the stored entries with the rows,
// then rewrites or rebuilds them before it brings the photo fields, the photo shown and the
// buttons into line.
bool isReturn(const QString& key) { return key == QString(QChar(13)); }

// Every write on a connection moves this count, so an unchanged count means
// the Sets read last are still the show's.
int64_t changeCount(const std::shared_ptr<SQLiteDatabase>& db)
{
    // Without an open connection the answer is -1, a value no real count takes, so a stamp kept
    // from an open show cannot match it.
    if (!db || !db->Handle())
        return -1;
    auto lock = db->LockConnection();
    return int64_t(sqlite3_total_changes64(db->Handle()));
}

// Hands the panel's key and focus events to the view's handlers.
class InfoFieldEvents : public QObject {
public:
    // The view is also the QObject parent, so the filter is deleted with the view and the
    // reference it keeps stays valid for its whole life.
    explicit InfoFieldEvents(cntPresetDocumentation& view) : QObject(&view), mView(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only cmboSet_KeyDown and cmboFocusCue_KeyDown can turn this to true; focus events are
        // watched but passed on, so the widgets still do their own focus handling.
        bool handled = false;
        if (event->type() == QEvent::KeyPress) {
            const QString key = FwKey::Text(*static_cast<QKeyEvent*>(event));
            if (watched == mView.cmboSet())
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.cmboSet_KeyDown"),
                                [&] { handled = mView.cmboSet_KeyDown(key); });
            else if (watched == mView.cmboFocusCue())
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.cmboFocusCue_KeyDown"),
                                [&] { handled = mView.cmboFocusCue_KeyDown(key); });
        } else if (event->type() == QEvent::FocusOut) {
            // A popup opening from the box itself is not leaving the control.
            const bool popup = FocusEvents::IsPopup(*event);
            if (watched == mView.cmboFocusCue() && !popup)
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.cmboFocusCue_LostFocus"),
                                [&] { mView.cmboFocusCue_LostFocus(); });
            else if (watched == mView.editNotes() && !popup)
                EventGuard::Run(QStringLiteral("cntPresetDocumentation.editNotes_LostFocus"),
                                [&] { mView.editNotes_LostFocus(); });
        }
        // Answering true stops the event here and the widget does not see the key. That is the
        // case for Return in the Set box, while Return in the focus cue box goes on to the box.
        return handled || QObject::eventFilter(watched, event);
    }

private:
    cntPresetDocumentation& mView;
};

// The channel text of a row: "channel", or "channel/fixture" when the fixture
// cell holds another number.
QString channelText(ListRow& row)
{
    const QString channel = row.CellText(0), fixture = row.CellText(1);
    // Channel "12" with an empty fixture cell or fixture "12" gives "12"; channel "12" with
    // fixture "3" gives "12/3". The cells are compared as text.
    if (fixture.isEmpty() || fixture == channel)
        return channel;
    return channel + QLatin1Char('/') + fixture;
}

} // namespace

void cntPresetDocumentation::wireInfoHandlers()
{
    // The focus cue box offers no rows of its own: Return must not add one.
    cmboFocusCue()->setInsertPolicy(QComboBox::NoInsert);
    // One filter serves all three fields and tells them apart by the watched object, so a field
    // added to the loop below also needs its own branch in eventFilter.
    auto* events = new InfoFieldEvents(*this);
    for (QObject* o :
         {static_cast<QObject*>(cmboSet()), static_cast<QObject*>(cmboFocusCue()), static_cast<QObject*>(editNotes())})
        o->installEventFilter(events);
    // UserChanged and Return in cmboSet_KeyDown both end in the same action with the box's current
    // text, so the action has to cope with receiving the same Set twice.
    connect(cmboSet(), &KEComboBox::UserChanged, this, [this] {
        EventGuard::Run(QStringLiteral("cntPresetDocumentation.cmboSet_UserChanged"), [this] { cmboSet_UserChanged(); });
    });
    // The program fills both with their signals blocked: a change seen here was typed.
    connect(editNotes(), &QPlainTextEdit::textChanged, this, [this] { mNotesTyped = true; });
    // This flag and mNotesTyped are cleared by storeTypedInfo. Code that fills either field
    // without blocking its signals would make program text count as typed, and storeTypedInfo
    // would then store it.
    connect(cmboFocusCue(), &QComboBox::editTextChanged, this, [this] { mFocusCueTyped = true; });
}

bool cntPresetDocumentation::cmboSet_KeyDown(const QString& key)
{
    if (!isReturn(key))
        return false;
    // The action carries the edit text, which may be a Set name that is not among the rows of the
    // box.
    UserActionDispatch(QStringLiteral("Set Preset Set Text"), cmboSet()->currentText());
    return true;
}

void cntPresetDocumentation::cmboSet_UserChanged()
{
    UserActionDispatch(QStringLiteral("Set Preset Set Text"), cmboSet()->currentText());
}

void cntPresetDocumentation::cmboFocusCue_LostFocus()
{
    // A box disabled while it has the focus hands the focus on: emptying the pane
    // does that after clearing the text, which must not reach the preset.
    if (cmboFocusCue()->isEnabled())
        UserActionDispatch(QStringLiteral("Set Preset Focus Cue Text"), cmboFocusCue()->currentText());
}

bool cntPresetDocumentation::cmboFocusCue_KeyDown(const QString& key)
{
    // The text is dispatched at once, without waiting for the focus to leave. Leaving the box
    // later dispatches it again through cmboFocusCue_LostFocus.
    if (isReturn(key))
        UserActionDispatch(QStringLiteral("Set Preset Focus Cue Text"), cmboFocusCue()->currentText());
    // False lets the box handle the key itself, Return included; the NoInsert policy set in
    // wireInfoHandlers is what stops it from adding a row.
    return false;
}

void cntPresetDocumentation::editNotes_LostFocus()
{
    // As for the focus cue box: disabled notes were emptied first.
    if (editNotes()->isEnabled())
        UserActionDispatch(QStringLiteral("Save Preset Notes Text"), {});
}

void cntPresetDocumentation::storeTypedInfo()
{
    // Both flags are taken and cleared before the checks, so typing that has no preset to go to is
    // forgotten rather than stored into the preset shown next.
    const bool notes = std::exchange(mNotesTyped, false);
    const bool cue = std::exchange(mFocusCueTyped, false);
    if ((!notes && !cue) || !mCurrentPresetObject || mCurrentPresetObject->GetUUID().isEmpty())
        return;
    const QString uuid = mCurrentPresetObject->UUID;
    // Both texts and the UUID are copied before either edit runs. Whatever the focus cue edit does
    // to the panel or to the preset object then cannot change the notes stored second.
    const QString typedNotes = editNotes()->toPlainText();
    const QString typedCue = cmboFocusCue()->currentText();
    // The cue is compared with the preset's own value, so typing a cue and changing it back stores
    // nothing. The notes edit below has no such test and runs whenever the notes were typed in.
    if (cue && typedCue != mCurrentPresetObject->Cue)
        executeEdit(PresetDocEdits::PresetFieldEdit(editContext(), uuid, PresetDocEdits::Field::FocusCue, typedCue));
    if (notes)
        executeEdit(PresetDocEdits::PresetNotesEdit(editContext(), uuid, typedNotes));
}

// Runs the two focus handlers as if both fields had just been left, so the same rule holds here: a
// disabled field is skipped, because its text was emptied and does not belong to the preset.
void cntPresetDocumentation::commitPendingEdits()
{
    // Closing or saving need not take the focus away first.
    cmboFocusCue_LostFocus();
    editNotes_LostFocus();
}

void cntPresetDocumentation::BuildSceneryCombo()
{
    relabelled(QStringLiteral("BuildSceneryCombo"), [this] {
        // The rows are cleared on each call, whether or not the cache still holds; only the
        // reading of the Sets is spared, and the rows are always filled again from mSceneryCache.
        cmboSet()->ClearPopupRows();
        const std::shared_ptr<SQLiteDatabase> show = db();
        const void* handle = show ? static_cast<const void*>(show->Handle()) : nullptr;
        const int64_t stamp = changeCount(show);
        // The cache is used only for the same connection at the same count. With no connection the
        // list is built anew each time, and another show is noticed by its handle even if its
        // count happens to be equal.
        if (!handle || handle != mSceneryCacheHandle || stamp != mSceneryCacheStamp) {
            mSceneryCache = Host().BuildSetList();
            mSceneryCacheHandle = handle;
            // The stamp was taken before BuildSetList ran. Should building the list write to the
            // connection, the count has moved past this stamp and the next call reads the Sets
            // again instead of trusting an outdated one.
            mSceneryCacheStamp = stamp;
        }
        // The first row added would otherwise become the box's text.
        const QString text = cmboSet()->currentText();
        const QSignalBlocker block(cmboSet());
        cmboSet()->addItems(mSceneryCache);
        cmboSet()->setEditText(text);
    });
}

void cntPresetDocumentation::BuildSceneryCombo1()
{
    relabelled(QStringLiteral("BuildSceneryCombo1"), [this] {
        // Fills the same box as BuildSceneryCombo but reads the names straight from the preset
        // table, past the cache. When the query gives no record set, the box is left without rows.
        cmboSet()->ClearPopupRows();
        auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT Scenery FROM PresetData_PresetInfo"));
        if (!rs)
            return;
        QStringList names;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // Fields of a RecordSet are numbered from 1, unlike the columns of the SQLiteRow used
            // in RefreshChannelInfo, which start at 0.
            const QString name = rs->IdxField(1)->StringValue();
            if (!name.isEmpty())
                names << name;
        }
        // The text is saved, the rows are added and the text is put back with signals blocked, so
        // filling the list neither changes the Set shown nor looks like a user's choice.
        const QString text = cmboSet()->currentText();
        const QSignalBlocker block(cmboSet());
        cmboSet()->addItems(names);
        cmboSet()->setEditText(text);
    });
}

QString cntPresetDocumentation::GetCurrentChannelChannel()
{
    // With no row or several rows selected there is no single channel to name: the channel label
    // becomes "-" and the result is empty. Calling this therefore can change the panel.
    auto selection = listChannels()->GetListSelection();
    if (selection->RowCount() == 1)
        return channelText(*selection->GetFirstSelectedRow());
    textChannel()->setText(QStringLiteral("-"));
    return {};
}

std::shared_ptr<RecordSet> cntPresetDocumentation::GetSelectedChannel() const
{
    auto presets = listPresets()->GetListSelection();
    // A selection of none or several leaves the UUID empty, and likewise channel and fixture at 0
    // below. The query still runs with those values instead of being skipped.
    const QString presetUUID = presets->RowCount() == 1 ? presets->GetFirstSelectedRow()->RowTag.toString() : QString();
    auto channels = listChannels()->GetListSelection();
    int64_t channel = 0, fixture = 0;
    if (channels->RowCount() == 1) {
        auto row = channels->GetFirstSelectedRow();
        channel = fw::ValInt(row->CellText(0));
        fixture = fw::ValInt(row->CellText(1));
    }
    return ShowDBQuery::Select(QStringLiteral("SELECT * FROM PresetData_PresetInfo WHERE PresetUUID = ? AND ChannelNumber = ? "
                                              "AND FixtureNumber = ?"),
                               {presetUUID, qlonglong(channel), qlonglong(fixture)}, true);
}

void cntPresetDocumentation::RefreshChannelInfo(const QString& presetUUID, int64_t photoNumber)
{
    relabelled(QStringLiteral("RefreshChannelInfo"), [&] {
        // A refresh for a preset that is no longer shown is dropped, as the rows now belong to
        // another one.
        if (!mCurrentPresetObject || !fw::TextEquals(mCurrentPresetObject->UUID, presetUUID))
            return;
        const std::shared_ptr<SQLiteDatabase> show = db();
        if (!show)
            return;
        // The stored entries with their photo marks, in list order.
        struct Stored {
            QString uuid;
            bool has[4];
        };
        std::vector<Stored> stored;
        // Only the UUIDs and a yes or no per photo are fetched, so comparing the rows does not
        // pull the photo bytes out of the database.
        show->SelectEach(
            QStringLiteral("SELECT UUID, length(Image1) > 0, length(Image2) > 0, length(Image3) > 0, "
                           "length(Image4) > 0 FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND "
                           "PresetUUID = ? ORDER BY ChannelNumber"),
            [&](SQLiteBinder& b) { b.Text(0, mCurrentPresetObject->UUID); },
            [&](const SQLiteRow& row) {
                Stored s{row.Text(0), {}};
                // Column 0 is the UUID, so the mark of photo place k + 1 is in column k + 1.
                for (int k = 0; k < 4; ++k)
                    s.has[k] = row.Integer(k + 1) != 0;
                stored.push_back(s);
                return true;
            });
        // Rows are rewritten in place while they still stand for the same
        // entries; an entry added or removed meanwhile changes the rows
        // themselves, so the list is built again.
        bool inPlace = stored.size() == mCurrentChannelObjects.size() && int64_t(stored.size()) == listChannels()->Rows();
        // Equal counts are not enough: one entry removed and another added leaves the count
        // unchanged. Each position must agree in the stored row, the object held and the tag of
        // the list row.
        for (size_t i = 0; inPlace && i < stored.size(); ++i) {
            ListRow* row = listChannels()->Row(int64_t(i));
            inPlace = row && stored[i].uuid == mCurrentChannelObjects[i]->UUID && row->RowTag.toString() == stored[i].uuid;
        }
        if (!inPlace) {
            // The selection is noted by UUID before the rebuild discards the rows, since the same
            // entry may come back at another row number.
            const QStringList selected = selectedChannelUUIDs();
            DisplayChannelsForPreset(mCurrentPresetObject->UUID);
            reselectChannels(selected);
        } else {
            DrawingLock lock(listChannels());
            for (size_t i = 0; i < stored.size(); ++i) {
                auto entry = std::make_shared<CPresetData_PresetInfo>(stored[i].uuid, show, CPresetData_PresetInfo::kTableName);
                if (entry->UUID.isEmpty())
                    continue; // removed meanwhile; the next build drops it
                // The held object is replaced together with the row's cells, so
                // mCurrentChannelObjects and the list keep describing the same entry at the same
                // index.
                mCurrentChannelObjects[i] = entry;
                ListRow* row = listChannels()->Row(int64_t(i));
                CPresetData_PresetInfo& e = *entry;
                row->CellText(0, e.ChannelNumber > 0 ? QString::number(e.ChannelNumber) : QString());
                row->CellText(1, e.FixtureNumber > 0 ? QString::number(e.FixtureNumber) : QString());
                row->CellText(2, e.FixtureType);
                row->CellText(3, e.Notes);
                // A cue that is not specific to the channel is left blank here rather than
                // repeated in the row.
                row->CellText(4, e.CueIsChannelSpecific ? e.Cue : QString());
                row->CellCheckState(5, e.IsFocused ? FwListBox::Checked : FwListBox::Unchecked);
                row->CellCheckState(6, e.AutoPhotograph ? FwListBox::Checked : FwListBox::Unchecked);
                const QString captions[] = {e.Image1Caption, e.Image2Caption, e.Image3Caption, e.Image4Caption};
                const QString vectors[] = {e.Image1VectorData, e.Image2VectorData, e.Image3VectorData, e.Image4VectorData};
                const int64_t references[]
                    = {e.Image1UseReference, e.Image2UseReference, e.Image3UseReference, e.Image4UseReference};
                for (int k = 0; k < 4; ++k) {
                    // Each photo place owns four cells, for bytes, caption, drawing and reference:
                    // place 1 has cells 8 to 11 and place 4 has cells 20 to 23.
                    const int cell = 8 + 4 * k;
                    // Bytes already read are read again, as the command may have
                    // replaced the photo; a row never shown keeps reading them on
                    // its first selection.
                    const bool read = row->CellTag(cell).isValid();
                    row->CellTag(cell, stored[i].has[k] && read ? QVariant(e.ReadImage(k + 1).bytes()) : QVariant());
                    row->CellText(cell + 1, stored[i].has[k] ? captions[k] : QString());
                    row->CellText(cell + 2, stored[i].has[k] ? vectors[k] : QString());
                    // A held photo without a reference writes "0", not an empty text.
                    // UpdateImageColumn takes a non-empty reference cell as the sign that the
                    // place holds a photo, so this difference must be kept.
                    row->CellText(cell + 3, stored[i].has[k] ? QString::number(references[k]) : QString());
                }
                listChannels()->InvalidateRow(int64_t(i));
            }
            // This has to follow the loop, because it reads the reference cells just written. The
            // rebuild branch does not call it here.
            UpdateImageColumn();
        }
        // The photo fields follow the first selected row (they keep their values
        // with none selected), in either photo mode, so that switching to the
        // channel's photos later shows what the command left.
        if (auto first = listChannels()->GetListSelection()->GetFirstSelectedRow())
            fillChannelPhotos(*first, first->RowIndex);
        // DisplayChannelPhoto takes a count among the filled places, so the place is converted
        // first. With places 1 and 3 filled, place 3 becomes photo 2, while an empty place gives 0
        // and is raised to 1.
        if (radoPhotoChannel()->isChecked()) {
            // Channel photo `photoNumber` (a place) is shown; below 1 the photo
            // shown stays, drawn again from the fields, as a caption or picture
            // may have changed (photo 1 when its place is empty now).
            const int64_t place = photoNumber >= 1 ? photoNumber : mCurrentChannelPhoto;
            const int64_t shown = PhotoSet::IsPosition(place) ? std::max(1, mChannelPhotos.OrdinalOfPosition(place))
                                  : place >= 1                ? place
                                                              : 1;
            DisplayChannelPhoto(shown, 0);
        }
        // In preset mode nothing was displayed above, yet the channel photos may have changed, so
        // the buttons are set here for either mode.
        SetPhotoControlState();
    });
}

// ---------------------------------------------------------------------------
// Focus marks and check boxes

void cntPresetDocumentation::SetPresetFocusState()
{
    relabelled(QStringLiteral("SetPresetFocusState"), [this] {
        ListSheet* channels = listChannels();
        int64_t checked = 0;
        for (int64_t i = 0; i < channels->Rows(); ++i)
            if (channels->CellCheckState(i, 5) == FwListBox::Checked)
                ++checked;
        auto selection = listPresets()->GetListSelection();
        if (selection->RowCount() == 0) {
            Prompts::instance().MsgBox(QStringLiteral("No Preset selected."));
        } else {
            // Testing for none checked first means that an empty channel list clears the icon
            // instead of counting as all checked. With 5 rows, 0 checked gives no icon, 3 the grey
            // tick and 5 the green one.
            const std::shared_ptr<QImage> icon = checked == 0 ? nullptr : checked == channels->Rows() ? GreenTick() : GreyTick();
            for (const auto& row : selection->SelectedRows)
                if (row)
                    row->CellIcon(2, icon);
        }
        listPresets()->Invalidate(false);
    });
}

void cntPresetDocumentation::ClearAllFocusedFlags()
{
    const std::shared_ptr<SQLiteDatabase> show = db();
    const QString where = QStringLiteral(" FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND IsFocused = 1");
    auto rs = show ? show->SQLSelect(QStringLiteral("SELECT count(*)") + where) : nullptr;
    if (!rs && show)
        ShowDBQuery::LogSelectError(*show, QStringLiteral("SELECT count(*)") + where);
    // The count comes first so that a show with nothing focused starts no transaction and writes
    // nothing.
    if (rs && !rs->AfterLastRow() && rs->IdxField(1)->IntegerValue() > 0) {
        SQLiteTransaction tx(show);
        // The chain stops at the first step that fails, so the error message read below belongs to
        // that step.
        if (!tx.Began()
            || !show->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET IsFocused = 0 WHERE "
                                                "IsChannelEntry = 1 AND IsFocused = 1"))
            || !tx.Commit()) {
            const QString message = show->ErrorMessage();
            modAppGlobals::WriteDebugLog(QStringLiteral("Database Commit Error : ") + message);
            Prompts::instance().MsgBox(message);
        }
    }
    for (int64_t i = 0; i < listPresets()->Rows(); ++i)
        listPresets()->CellIcon(i, 2, nullptr);
    // The marks of the rows on screen are cleared directly, without reading the entries again.
    for (int64_t i = 0; i < listChannels()->Rows(); ++i)
        listChannels()->CellCheckState(i, 5, FwListBox::Unchecked);
    listChannels()->Invalidate(false);
    listPresets()->Invalidate(false);
}

void cntPresetDocumentation::SetChannelSelectionFocusCheckbox(bool value)
{
    relabelled(QStringLiteral("SetChannelSelectionFocusCheckbox"), [&] {
        auto selection = listChannels()->GetListSelection();
        // A single row is left alone; only a selection of two or more has its boxes set together.
        // Just the cells change here, nothing is stored.
        if (selection->RowCount() <= 1)
            return;
        for (const auto& row : selection->SelectedRows)
            if (row)
                row->CellCheckState(5, value ? FwListBox::Checked : FwListBox::Unchecked);
    });
}

void cntPresetDocumentation::SetChannelSelectionAutoCheckbox(bool value)
{
    relabelled(QStringLiteral("SetChannelSelectionAutoCheckbox"), [&] {
        auto selection = listChannels()->GetListSelection();
        // The same rule as for the focus boxes, applied to column 6: fewer than two selected rows
        // change nothing.
        if (selection->RowCount() <= 1)
            return;
        for (const auto& row : selection->SelectedRows)
            if (row)
                row->CellCheckState(6, value ? FwListBox::Checked : FwListBox::Unchecked);
    });
}
