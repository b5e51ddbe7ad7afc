/*
 * Moves cue records between their lookup and the information panel, and locks or opens the panel's
 * controls. lookupInfo finds or makes a record, and showCueInfo shows mCurrentInfoObjects: nothing
 * for an empty list, the full record and its first photo for one cue, and empty but usable fields
 * for several. Filling the fields must not look like typing, so the edit signals are blocked and
 * the mFieldEdited flags are cleared afterwards. RefreshCueInfoNoInfo swaps a held record for a
 * blank one when its cue no longer has stored information.
 */
#include "records/cues/CCueList_CueInfo.h"
#include "cues/cuelist/CueInfoLookup.h"
#include "cues/cuelist/CueListCueText.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"

#include "common/controls/KEComboBox.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "db/ShowDBTools.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/TextViewPlace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// These are the object names given in createControls; setEnabled throws for a name it cannot find.
constexpr std::initializer_list<const char*> kFieldControls
    = {"groupCueInfo", "editActNumber", "editSceneNumber", "editNotes", "cmboSet", "editSceneText"};
constexpr std::initializer_list<const char*> kLabels
    = {"textNotes", "textActNum", "textPhotoDescription", "textPhotoNumber", "textScene", "textSceneNum", "textSet"};
// bevlPhotoCopy is not in this list, so code that locks the photo buttons has to name it
// separately.
constexpr std::initializer_list<const char*> kPhotoButtons
    = {"bevlPhotoEdit", "bevlPhotoNext", "bevlPhotoPrev", "bevlPhotoZoom", "bevlTakePhoto", "bevlPhotoAdd", "bevlPhotoRemove"};

} // namespace

// Finds controls by name at any depth below the view. A missing name throws NilObjectException at
// that point, with the names before it already switched.
void cntCueList::setEnabled(std::initializer_list<const char*> names, bool enabled)
{
    for (const char* name : names) {
        const QString objectName = QString::fromLatin1(name);
        QWidget* control = objectName == QLatin1String("groupCueInfo") ? mGroupCueInfo : findChild<QWidget*>(objectName);
        if (!control)
            throw NilObjectException();
        control->setEnabled(enabled);
    }
}

std::shared_ptr<CCueList_CueInfo> cntCueList::GetInfoObject(const QString& sequenceID, const QString& cueNumber,
                                                            const QString& part)
{
    return lookupInfo(sequenceID, cueNumber, part, true);
}

// Tries three sources in order: the stored record, the unstored record held for the one cue shown,
// and a new record. The held one is checked after the database, so stored data wins over it.
std::shared_ptr<CCueList_CueInfo> cntCueList::lookupInfo(const QString& sequenceID, const QString& cueNumber, const QString& part,
                                                         bool withPhotos)
{
    const std::shared_ptr<SQLiteDatabase> db = ShowDBTools::GetShowDB();
    if (auto stored = CueInfoLookup::Stored(db, sequenceID, cueNumber, part, CueInfoLookup::EmptyPart::EmptyOrZero,
                                            "cntCueList.GetInfoObject", withPhotos))
        return stored;
    // The one cue shown keeps its unstored record, so typing into it twice
    // stores one record under one UUID.
    if (mCurrentInfoObjects.size() == 1 && mCurrentInfoObjects.front()) {
        const auto& held = mCurrentInfoObjects.front();
        if (held->SequenceID.compare(sequenceID, Qt::CaseInsensitive) == 0
            && held->CueNumber.compare(cueNumber, Qt::CaseInsensitive) == 0 && held->Part.compare(part, Qt::CaseInsensitive) == 0)
            return held;
    }
    return CueInfoLookup::New(db, sequenceID, cueNumber, part);
}

// Replaces just the canvas image. The slots, the labels and currentPhoto stay as they are, so
// callers reset what they need.
void cntCueList::DIsplayNoPhoto()
{
    RenameFailures("cntCueList.DIsplayNoPhoto",
                   [&] { mPhotoCanvas->SetImage(CuePhotoDisplay::NoImage(mPhotoCanvas->size()), QString()); });
}

void cntCueList::DisplayCueInfo() { showCueInfo(true); }

// With buildSets false the set box keeps the popup rows it has, and only its text changes.
void cntCueList::showCueInfo(bool buildSets)
{
    RenameFailures("cntCueList.DisplayCueInfo", [&] {
        auto* description = findChild<QLabel*>(QStringLiteral("textPhotoDescription"));
        auto* reference = findChild<QLabel*>(QStringLiteral("textReferenceState"));
        auto* number = findChild<QLabel*>(QStringLiteral("textPhotoNumber"));
        const auto fill = [&](const CCueList_CueInfo* shown) {
            // Without the blockers, setPlainText would raise the notes' edited flag. The set box
            // is not blocked here, as SetTextNoEvent is used for it.
            const QSignalBlocker notes(mEditNotes), scene(mEditSceneText), act(mEditActNumber), sceneNumber(mEditSceneNumber);
            mEditActNumber->setText(shown ? shown->ActNumber : QString());
            mEditSceneNumber->setText(shown ? shown->SceneNumber : QString());
            // The same cue shown again after an edit keeps the user's place in its notes.
            const QString cue
                = shown ? shown->SequenceID + QChar(0x1f) + shown->CueNumber + QChar(0x1f) + shown->Part : QString();
            // The separator keeps neighbouring keys apart: cue 1 part 23 and cue 12 part 3 would
            // otherwise both read 123.
            if (shown && cue == mNotesShownFor)
                TextViewPlace::SetPlainText(mEditNotes, shown->Notes);
            else
                mEditNotes->setPlainText(shown ? shown->Notes : QString());
            // An empty fill clears this too, so the next cue shown starts at the top of its notes.
            mNotesShownFor = cue;
            mCmboSet->SetTextNoEvent(shown ? shown->Scenery : QString());
            mEditSceneText->setText(shown ? shown->SceneText : QString());
            // Cleared last, so the flags stand for what the user types after this fill.
            std::fill(std::begin(mFieldEdited), std::end(mFieldEdited), false);
        };
        const auto empty = [&] {
            fill(nullptr);
            DIsplayNoPhoto();
            fillPhotoSlots(nullptr);
            description->clear();
            reference->clear();
            number->setText(QStringLiteral("0/0"));
        };
        if (mCurrentInfoObjects.empty()) {
            empty();
            return;
        }
        const std::shared_ptr<CCueList_CueInfo> first = mCurrentInfoObjects.front();
        if (!first)
            throw NilObjectException();
        if (mCurrentInfoObjects.size() == 1) {
            // The rows are built before the fields are filled: a QComboBox that was empty makes
            // its first added item current, and the cue's own set text must come after that.
            if (buildSets)
                BuildSceneComboBox();
            currentCueList = first->SequenceID;
            currentCueNumber = first->CueNumber;
            currentPartNumber = first->Part;
            fill(first.get());
            DIsplayNoPhoto();
            description->clear();
            // DisplayPhoto leaves this label alone when the cue has no photo, so the count is
            // reset beforehand.
            number->setText(QStringLiteral("0/0"));
            fillPhotoSlots(first.get());
            DisplayPhoto(1);
            // This opens the fields and labels but no photo buttons, so the button states just set
            // by DisplayPhoto remain.
            EnableCueInfo();
            return;
        }
        // Several cues are edited together from empty fields.
        currentCueList = first->SequenceID;
        if (buildSets)
            BuildSceneComboBox();
        // Emptying the slots also keeps one cue's photos from being taken for those of the whole
        // selection.
        empty();
        EnableCueInfoMultiple();
    });
}

// Clears the fields and locks the panel. bevlPhotoCopy is not named, but it is locked along with
// the group box around it.
void cntCueList::DisableCueInfo()
{
    RenameFailures("cntCueList.DisableCueInfo", [&] {
        {
            const QSignalBlocker notes(mEditNotes), scene(mEditSceneText), act(mEditActNumber), number(mEditSceneNumber);
            mEditActNumber->clear();
            mEditSceneNumber->clear();
            mEditNotes->clear();
            mCmboSet->SetTextNoEvent(QString());
            mEditSceneText->clear();
        }
        std::fill(std::begin(mFieldEdited), std::end(mFieldEdited), false);
        setEnabled(kFieldControls, false);
        setEnabled(kPhotoButtons, false);
        setEnabled(kLabels, false);
    });
}

void cntCueList::EnableCueInfo()
{
    RenameFailures("cntCueList.EnableCueInfo", [&] {
        setEnabled(kFieldControls, true);
        setEnabled(kLabels, true);
    });
}

void cntCueList::EnableCueInfoMultiple()
{
    RenameFailures("cntCueList.EnableCueInfoMultiple", [&] {
        setEnabled(kFieldControls, true);
        // Several cues share no photos: no photo button applies to them all.
        setEnabled(kPhotoButtons, false);
        // Copy is named on its own because kPhotoButtons leaves it out.
        setEnabled({"bevlPhotoCopy"}, false);
        setEnabled(kLabels, true);
    });
}

// Refills the popup with the host's set list. Signals are blocked during the adding, as the first
// item added can change the current index.
void cntCueList::BuildSceneComboBox()
{
    RenameFailures("cntCueList.BuildSceneComboBox", [&] {
        mCmboSet->ClearPopupRows();
        const QStringList sets = host("cntCueList.BuildSceneComboBox").BuildSetList();
        const QSignalBlocker blocker(mCmboSet);
        for (const QString& set : sets)
            mCmboSet->addItem(set);
    });
}

// Blanks the panel for a cue whose information is gone. It acts only if that cue's list is the one
// shown and the cue is among the selected rows; otherwise the panel shows something else and stays
// untouched.
void cntCueList::RefreshCueInfoNoInfo(const QString& sequenceID, const QString& cueNumber, const QString& part)
{
    RenameFailures("cntCueList.RefreshCueInfoNoInfo", [&] {
        if (sequenceID.compare(mSelectedCueList, Qt::CaseInsensitive) != 0)
            return;
        const auto selection = mListCueList->GetListSelection();
        bool found = false;
        for (const auto& row : selection->SelectedRows) {
            if (!row)
                continue;
            const QString tag = row->RowTag.toString();
            // The row tag holds cue and part together, so both are taken out of it and compared
            // without regard to case.
            if (CueListCueText::TagCue(tag).compare(cueNumber, Qt::CaseInsensitive) == 0
                && CueListCueText::TagPart(tag).compare(part, Qt::CaseInsensitive) == 0) {
                found = true;
                break;
            }
        }
        if (!found)
            return;
        // The held record still carries what the undone edit typed: compared
        // with it, typing the same text again would store nothing.
        for (auto& info : mCurrentInfoObjects) {
            if (!info || info->CueNumber.compare(cueNumber, Qt::CaseInsensitive) != 0
                || info->Part.compare(part, Qt::CaseInsensitive) != 0)
                continue;
            auto blank = CueInfoLookup::New(info->Database(), info->SequenceID, info->CueNumber, info->Part);
            // The same UUID, so a redo and a new edit name the same row.
            blank->UUID = info->UUID;
            blank->SetUUID(info->GetUUID());
            // info refers to the element of mCurrentInfoObjects, so this replaces the held record
            // itself.
            info = blank;
            if (cntCueView* cueView = mHost ? mHost->CueView() : nullptr)
                cueView->RefreshCueInfo(info.get(), 0);
        }
        ShowNoCueInfo();
    });
}

// Empties the panel but leaves the fields open, so that new information can be typed for the cue.
void cntCueList::ShowNoCueInfo()
{
    {
        const QSignalBlocker notes(mEditNotes), scene(mEditSceneText), act(mEditActNumber), number(mEditSceneNumber);
        mEditActNumber->clear();
        mEditSceneNumber->clear();
        mEditNotes->clear();
        mEditSceneText->clear();
        mCmboSet->SetTextNoEvent(QString());
    }
    std::fill(std::begin(mFieldEdited), std::end(mFieldEdited), false);
    DIsplayNoPhoto();
    // Dropping the pictures is enough to make the slots count as empty, because PhotoCount looks
    // at nothing else.
    for (PhotoSlot& slot : mPhotoSlots)
        slot.picture = FwPicture();
    findChild<QLabel*>(QStringLiteral("textPhotoDescription"))->clear();
    findChild<QLabel*>(QStringLiteral("textReferenceState"))->clear();
    findChild<QLabel*>(QStringLiteral("textPhotoNumber"))->setText(QStringLiteral("0/0"));
    // The grid's selection decides here, not the number of held records.
    if (mListCueList->GetListSelection()->RowCount() > 1)
        EnableCueInfoMultiple();
    else
        EnableCueInfo();
}
