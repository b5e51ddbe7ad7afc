/*
 * Turns text typed into the cue documentation fields into edit commands, and brings the held
 * records, the fields and the cue view up to date after a change. The state they share is
 * mCurrentInfoObjects, the records of the selected cues, together with one edited flag per field
 * and the current photo number. A save writes the field's text into each held record that differs
 * and runs the resulting commands as one group. The refresh methods then replace held records by
 * UUID, either from the database or from a record handed in, and fill the fields again only when a
 * single cue is held.
 */
#include "records/cues/CCueList_CueInfo.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueView.h"
#include "cues/cuelist/cntCueList.h"

#include "commands/CommandHistory.h"
#include "common/controls/KEComboBox.h"
#include "platform/runtime/OrvException.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Ties a field's command group title to the record member it is stored in, so one saveField body
// serves all the fields.
struct FieldSave {
    const char* group;
    QString CCueList_CueInfo::*member;
};

// Indexed by Field, as is kFields in saveField, so both tables must keep the order of that enum.
// Otherwise one field's edit would be dispatched as another's save.
constexpr const char* kSaveActions[]
    = {"Save Set Text", "Save Cue Notes Text", "Save Cue Scene Text", "Save Cue Act Number Text", "Save Cue Scene Number Text"};

} // namespace

// The caller's name goes in as who, so a failure carries the name of the action and not of this
// shared body.
void cntCueList::saveField(Field field, const char* who)
{
    static const FieldSave kFields[FieldCount] = {
        {"Edit Cue Set", &CCueList_CueInfo::Scenery},
        {"Edit Cue Notes", &CCueList_CueInfo::Notes},
        {"Edit Cue Scene", &CCueList_CueInfo::SceneText},
        {"Edit Cue Act Number", &CCueList_CueInfo::ActNumber},
        {"Edit Cue Scene Number", &CCueList_CueInfo::SceneNumber},
    };
    try {
        if (mCurrentInfoObjects.empty())
            return;
        // With several cues held the fields start out empty, so saving an untouched one would
        // blank that text in all of them. A single cue needs no flag, since its field shows its
        // own text.
        if (mCurrentInfoObjects.size() > 1 && !mFieldEdited[field])
            return;
        const QString text = field == FieldSet         ? mCmboSet->currentText()
                             : field == FieldNotes     ? mEditNotes->toPlainText()
                             : field == FieldScene     ? mEditSceneText->text()
                             : field == FieldActNumber ? mEditActNumber->text()
                                                       : mEditSceneNumber->text();
        mFieldEdited[field] = false;
        auto group = std::make_shared<CmdGrpEditCueInfo>(QString::fromLatin1(kFields[field].group));
        for (const auto& info : mCurrentInfoObjects) {
            if (!info)
                continue;
            QString& value = (*info).*(kFields[field].member);
            // Records that already hold the text add no command. If three cues are held and one
            // has it, the group gets two commands.
            if (value.compare(text, Qt::CaseInsensitive) == 0)
                continue;
            value = text;
            auto edit = std::make_shared<CmdEditCueInfo>(*info, this);
            edit->SetPhotoNumber(currentPhoto);
            group->AppendCommand(edit);
        }
        if (group->CommandCount() > 0)
            CommandHistory::ExecuteCommand(group);
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(who));
        throw;
    }
}

void cntCueList::Action_SaveCueSet() { saveField(FieldSet, "cntCueList.Action_SaveCueSet"); }
void cntCueList::Action_SaveCueNotes() { saveField(FieldNotes, "cntCueList.Action_SaveCueNotes"); }
void cntCueList::Action_SaveCueScene() { saveField(FieldScene, "cntCueList.Action_SaveCueScene"); }
void cntCueList::Action_SaveCueActNumber() { saveField(FieldActNumber, "cntCueList.Action_SaveCueActNumber"); }
void cntCueList::Action_SaveCueSceneNumber() { saveField(FieldSceneNumber, "cntCueList.Action_SaveCueSceneNumber"); }

// Must run while the records are still held, as UpdateCueList does before clearing them: with none
// held, saveField returns without storing anything.
void cntCueList::commitEditedFields()
{
    for (int field = 0; field < FieldCount; ++field)
        if (mFieldEdited[field])
            UserActionDispatch(QString::fromLatin1(kSaveActions[field]), QString());
}

void cntCueList::RefreshCurrentCueInfo(int64_t photoNumber)
{
    try {
        // Photos are asked for only when one cue is held, the one case in which they are shown
        // again below.
        const bool withPhotos = mCurrentInfoObjects.size() == 1;
        for (auto& info : mCurrentInfoObjects) {
            if (!info || info->GetUUID().isEmpty())
                continue;
            // A record whose row an undo removed shows as new and empty again.
            auto fresh = CueInfoLookup::ByUUID(info->Database(), info->GetUUID(), withPhotos);
            if (!fresh) {
                fresh = CueInfoLookup::New(info->Database(), info->SequenceID, info->CueNumber, info->Part);
                // The replacement keeps the old UUID, so later refreshes, which match by UUID,
                // still find this record.
                fresh->UUID = info->UUID;
                fresh->SetUUID(info->GetUUID());
            }
            info = fresh;
        }
        // Several cues show empty fields for a shared edit: nothing to show again.
        if (mCurrentInfoObjects.size() == 1)
            showHeldAgain(photoNumber);
        if (!mCurrentInfoObjects.empty())
            if (cntCueView* cueView = mHost ? mHost->CueView() : nullptr)
                cueView->RefreshCueInfo(mCurrentInfoObjects.front().get(), currentPhoto);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.RefreshCurrentCueInfo"));
        throw;
    }
}

void cntCueList::showHeldAgain(int64_t photoNumber)
{
    // Worked out before the fill, which shows its first photo. With photoNumber 0 and currentPhoto
    // 3, the fill is followed by a return to photo 3.
    const int64_t shown = photoNumber > 0 ? photoNumber : currentPhoto;
    // The fields and photos only: the set list is built when a cue is selected.
    showCueInfo(false);
    // Before any photo was shown there is no slot to go back to: the
    // fill's first photo stands, with its own counter.
    if (shown > 0)
        DisplayPhoto(shown);
}

void cntCueList::RefreshCueInfo(const CCueList_CueInfo* info, int64_t photoNumber)
{
    if (!info)
        return;
    try {
        // An empty UUID matches nothing, so two records without one are not taken for the same.
        const auto same = [&](const std::shared_ptr<CCueList_CueInfo>& held) {
            return held && !held->GetUUID().isEmpty() && held->GetUUID().compare(info->GetUUID(), Qt::CaseInsensitive) == 0;
        };
        for (auto& held : mCurrentInfoObjects)
            if (same(held)) {
                // A copy: the list never shares the caller's record.
                held.reset(static_cast<CCueList_CueInfo*>(info->Clone().release()));
                break;
            }
        if (mCurrentInfoObjects.size() == 1 && same(mCurrentInfoObjects.front()))
            showHeldAgain(photoNumber);
        // The cue view is told even when the record is not among those held here.
        RefreshCueViewInfo(info, photoNumber);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.RefreshCueInfo"));
        throw;
    }
}

void cntCueList::RefreshCueViewInfo(const CCueList_CueInfo* info, int64_t photoNumber)
{
    if (!info)
        return;
    if (cntCueView* cueView = mHost ? mHost->CueView() : nullptr)
        cueView->RefreshCueInfo(info, photoNumber);
}

// Hands out the held record itself, or null when none is held, so a change made through it changes
// the list's own state. GetSelectedCueInfoObjects gives copies instead.
std::shared_ptr<CCueList_CueInfo> cntCueList::GetFirstCurrentInfoObject() const
{
    return mCurrentInfoObjects.empty() ? nullptr : mCurrentInfoObjects.front();
}

std::vector<std::shared_ptr<CCueList_CueInfo>> cntCueList::GetSelectedCueInfoObjects() const
{
    std::vector<std::shared_ptr<CCueList_CueInfo>> copies;
    copies.reserve(mCurrentInfoObjects.size());
    for (const auto& info : mCurrentInfoObjects)
        if (info)
            copies.push_back(std::shared_ptr<CCueList_CueInfo>(static_cast<CCueList_CueInfo*>(info->Clone().release())));
    return copies;
}

// Runs the given record as a group of one command, without comparing it with the held records or
// writing into them here.
void cntCueList::ScriptAction_SaveCueInfo(const std::shared_ptr<CCueList_CueInfo>& info)
{
    try {
        if (!info)
            return;
        auto group = std::make_shared<CmdGrpEditCueInfo>(QStringLiteral("Script SaveCueInfo"));
        auto edit = std::make_shared<CmdEditCueInfo>(*info, this);
        edit->SetPhotoNumber(currentPhoto);
        group->AppendCommand(edit);
        CommandHistory::ExecuteCommand(group);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("cntCueList.ScriptAction_SaveCueInfo"));
        throw;
    }
}
