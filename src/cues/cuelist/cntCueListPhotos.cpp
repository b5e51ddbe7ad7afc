/*
 * Keeps the photos of the cue shown in mPhotoSlots, a working copy that the display, the buttons
 * and the edits all read. fillPhotoSlots loads it from a record, and the editing methods change it
 * and then call SaveCuePhoto, which copies it back into the record and runs an edit command
 * through CommandHistory. Photo numbers count from 1 while the slots count from 0, and the filled
 * slots are expected at the front without gaps. Storing needs exactly one current cue; with
 * several, the slots are empty and nothing is written.
 */
#include "records/cues/CCueList_CueInfo.h"
#include "records/cues/CuePhotoSlots.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QLabel>
#include <QPushButton>

namespace {} // namespace

// Gives null for an unknown name; the callers check for it.
QPushButton* cntCueList::photoButton(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// Counts the slots with a picture. DisplayPhoto uses the count as the number of the last photo,
// which holds as long as there are no gaps; removeCurrentPhoto closes the gap it makes.
int64_t cntCueList::PhotoCount() const
{
    int64_t count = 0;
    for (const PhotoSlot& slot : mPhotoSlots)
        count += slot.picture.isNull() ? 0 : 1;
    return count;
}

// Loads the slots from a record, or empties them for null. Slot k belongs to entry k of
// kCuePhotoSlots, whose member pointers name the record's fields for that photo.
void cntCueList::fillPhotoSlots(const CCueList_CueInfo* info)
{
    for (size_t k = 0; k < mPhotoSlots.size(); ++k) {
        PhotoSlot& slot = mPhotoSlots[k];
        if (!info) {
            // The captions stay: only a slot with a picture shows one.
            slot.picture = FwPicture();
            slot.vectorData.clear();
            slot.referenceID = 0;
            continue;
        }
        const CuePhotoSlot& f = kCuePhotoSlots[k];
        slot.picture = (*info).*f.picture;
        // An empty slot shows as empty whatever its other fields hold.
        slot.caption = slot.picture.isNull() ? QString() : (*info).*f.caption;
        slot.vectorData = slot.picture.isNull() ? QString() : (*info).*f.vectorData;
        slot.referenceID = slot.picture.isNull() ? 0 : (*info).*f.reference;
    }
}

// Derives the photo buttons from the number of photos and the one shown. With photo 3 of 3,
// Previous is on and Next is off, and Take, Add and Copy stay on as the fourth slot is free; with
// four photos those three go off.
void cntCueList::SetPhotoControlState()
{
    RenameFailures("cntCueList.SetPhotoControlState", [&] {
        const int64_t count = PhotoCount();
        const int64_t current = currentPhoto;
        const std::pair<const char*, bool> states[] = {
            {"bevlPhotoPrev", count >= 1 && current > 1},
            {"bevlPhotoNext", count >= 1 && current < count},
            {"bevlPhotoZoom", count >= 1},
            {"bevlPhotoEdit", count >= 1},
            {"bevlPhotoRemove", count >= 1},
            {"bevlTakePhoto", count < 4},
            {"bevlPhotoAdd", count < 4},
            {"bevlPhotoCopy", count < 4},
        };
        for (const auto& [name, enabled] : states)
            if (QPushButton* button = photoButton(name))
                button->setEnabled(enabled);
    });
}

// Shows a photo by number and brings the labels, the buttons and an open zoom window into line
// with it. A number from 1 to 4 beyond the last photo shows the last one: 4 with two photos gives
// "2/2".
void cntCueList::DisplayPhoto(int64_t photoNumber)
{
    RenameFailures("cntCueList.DisplayPhoto", [&] {
        auto* number = findChild<QLabel*>(QStringLiteral("textPhotoNumber"));
        auto* description = findChild<QLabel*>(QStringLiteral("textPhotoDescription"));
        auto* reference = findChild<QLabel*>(QStringLiteral("textReferenceState"));
        const int64_t count = PhotoCount();
        const int64_t n = std::min(photoNumber, count);
        // On this path currentPhoto and the number label keep their values; showCueInfo and
        // ShowNoCueInfo write "0/0" themselves.
        if (photoNumber < 1 || photoNumber > 4 || count == 0) {
            DIsplayNoPhoto();
            SetPhotoControlState();
            description->clear();
            reference->clear();
            UpdateCuePhotoZoomWindowNoPhoto();
            return;
        }
        const PhotoSlot& slot = mPhotoSlots[size_t(n - 1)];
        const QImage shown = CuePhotoDisplay::Decoded(slot.picture, mPhotoCanvas->size());
        // A number no reference image carries shows the photo alone, still marked.
        const std::shared_ptr<CReferenceImage> referenceImage
            = slot.referenceID > 0 ? host("cntCueList.DisplayPhoto").ReferenceImage(slot.referenceID) : nullptr;
        mPhotoCanvas->SetImage(shown, slot.vectorData, referenceImage);
        reference->setText(slot.referenceID > 0 ? QStringLiteral("(R)") : QString());
        // A label shows "&" as it is; only buttons and menus take it as a mnemonic.
        description->setText(slot.caption);
        number->setText(QString::number(n) + QLatin1Char('/') + QString::number(count));
        // Set before SetPhotoControlState, which reads it to decide on Previous and Next.
        currentPhoto = n;
        SetPhotoControlState();
        // The zoom window enlarges the photo itself: it gets the whole picture,
        // decoded only while the window is open.
        if (mHost && mHost->CuePhotoZoomWindow(false))
            UpdateCuePhotoZoomWindow(slot.picture.image(), slot.vectorData, slot.caption, n, count);
    });
}

// Draws the current photo again, for instance after the canvas has changed size.
void cntCueList::RefreshPhotoDisplay()
{
    RenameFailures("cntCueList.RefreshPhotoDisplay", [&] { DisplayPhoto(currentPhoto); });
}

// Puts a photo into the first empty slot and returns its number from 1 to 4, or 0 when all are
// taken. Just the working copy changes; the caller stores it with SaveCuePhoto.
int64_t cntCueList::AddPhoto(const FwPicture& picture, const QString& caption, const QString& vectorData, bool scale)
{
    return RenameFailures("cntCueList.AddPhoto", [&]() -> int64_t {
        for (size_t k = 0; k < mPhotoSlots.size(); ++k) {
            PhotoSlot& slot = mPhotoSlots[k];
            if (!slot.picture.isNull())
                continue;
            FwPicture stored = picture;
            if (scale) {
                const QImage scaled = ScalePhotoToShowResolution(picture.image());
                // An unknown resolution gives no picture: keep the photo as it came.
                if (!scaled.isNull() && scaled.size() != picture.image().size())
                    stored = FwPicture::fromImage(scaled);
            }
            slot.picture = stored;
            slot.caption = caption;
            slot.vectorData = vectorData;
            return int64_t(k + 1);
        }
        return 0;
    });
}

// Adds a camera picture to the cue and stores it. The result is false only when no slot was free;
// an empty picture, or a refusal already shown in a message, gives true.
bool cntCueList::AddCapturedImage(const QImage& picture, const QString& caption)
{
    bool placed = true;
    RenameFailures("cntCueList.AddCapturedImage", [&] {
        if (picture.isNull())
            return;
        // isEnabled() also takes in the widgets around the button, so a locked panel refuses the
        // picture just as a cue with four photos does.
        if (QPushButton* add = photoButton("bevlPhotoAdd"); !add || !add->isEnabled()) {
            Prompts::instance().MsgBox(QStringLiteral("Can not add a picture to Cue"));
            return;
        }
        const int64_t slot = AddPhoto(FwPicture::fromImage(picture), caption, QString(), true);
        if (slot > 0)
            SaveCuePhoto(slot, QStringLiteral("Add Captured Cue Photo"));
        else
            placed = false;
    });
    return placed;
}

// Copies the slots into the current record and runs the change as a command named actionName. The
// result is the command's own, or true when there was nothing to store.
bool cntCueList::SaveCuePhoto(int64_t photoNumber, const QString& actionName)
{
    return RenameFailures("cntCueList.SaveCuePhoto", [&] {
        // With several cues current the slots are empty: storing them would
        // erase every selected cue's photos.
        if (mCurrentInfoObjects.size() != 1 || !mCurrentInfoObjects.front() || photoNumber < 1 || photoNumber > 4)
            return true;
        CCueList_CueInfo& info = *mCurrentInfoObjects.front();
        // All slots are written, not just photoNumber, because a removal shifts the photos behind
        // it as well.
        for (size_t k = 0; k < mPhotoSlots.size(); ++k) {
            const PhotoSlot& slot = mPhotoSlots[k];
            const CuePhotoSlot& f = kCuePhotoSlots[k];
            info.*f.picture = slot.picture;
            info.*f.caption = slot.caption;
            info.*f.vectorData = slot.vectorData;
            info.*f.reference = slot.referenceID;
        }
        auto group = std::make_shared<CmdGrpEditCueInfo>(actionName);
        auto edit = std::make_shared<CmdEditCueInfo>(info, this);
        edit->SetPhotoNumber(photoNumber);
        group->AppendCommand(edit);
        return CommandHistory::ExecuteCommand(group);
    });
}

// Replaces the drawing, caption and reference of the photo shown, leaving its picture, and stores
// the cue. If currentPhoto is outside 1 to 4 no slot changes, and SaveCuePhoto returns true
// without storing.
bool cntCueList::SetCurrentPhotoData(const QString& vectorData, const QString& caption, int64_t referenceID)
{
    return RenameFailures("cntCueList.SetCurrentPhotoData", [&] {
        if (currentPhoto >= 1 && currentPhoto <= 4) {
            PhotoSlot& slot = mPhotoSlots[size_t(currentPhoto - 1)];
            slot.vectorData = vectorData;
            slot.caption = caption;
            slot.referenceID = referenceID;
        }
        return SaveCuePhoto(currentPhoto, QStringLiteral("Edit Cue Photo"));
    });
}

// Removes the photo shown, closes the gap and stores the result. With A, B and C and photo 1
// shown, B moves to slot 1 and C to slot 2, and slot 3 ends up empty. With keepFreedCaption that
// last slot still carries C's caption.
void cntCueList::removeCurrentPhoto(const char* who, bool keepFreedCaption)
{
    RenameFailures(who, [&] {
        const int64_t n = currentPhoto;
        // With several cues the slots are empty: nothing moves, and SaveCuePhoto stores nothing.
        if (n < 1 || n > 4)
            return;
        // The removed photo's own caption goes here in either case; keepFreedCaption matters only
        // when a later photo moves down.
        mPhotoSlots[size_t(n - 1)] = PhotoSlot();
        // The later photos move down together with their captions, drawings and references.
        for (size_t k = size_t(n); k < mPhotoSlots.size() && !mPhotoSlots[k].picture.isNull(); ++k) {
            // n counts from 1, so as an index it already means the slot behind the removed one.
            // Copying must come before slot k is emptied.
            mPhotoSlots[k - 1] = mPhotoSlots[k];
            PhotoSlot freed;
            if (keepFreedCaption)
                freed.caption = mPhotoSlots[k].caption;
            mPhotoSlots[k] = freed;
        }
        SaveCuePhoto(n, QStringLiteral("Delete Cue Photo"));
    });
}

void cntCueList::Action_RemoveCuePhoto()
{
    RenameFailures("cntCueList.Action_RemoveCuePhoto", [&] {
        Prompts::Dialog dialog;
        dialog.icon = Prompts::Icon::Caution;
        dialog.actionCaption = QStringLiteral("Delete");
        dialog.cancelVisible = true;
        const QString caption
            = currentPhoto >= 1 && currentPhoto <= 4 ? mPhotoSlots[size_t(currentPhoto - 1)].caption : QString();
        dialog.message = QStringLiteral("Are you sure you want to Delete the photo\n") + caption + QStringLiteral(" ?");
        dialog.parent = window();
        const auto shownCue = [this] {
            // An empty list stands for no single cue, so a change from one cue to a selection of
            // several also differs from what was asked about.
            const CCueList_CueInfo* info = mCurrentInfoObjects.size() == 1 ? mCurrentInfoObjects.front().get() : nullptr;
            return info ? QStringList{info->SequenceID, info->CueNumber, info->Part} : QStringList();
        };
        const QStringList asked = shownCue();
        // The photo is remembered as well as the cue, since the user may be shown another photo of
        // the same cue before answering.
        const int64_t photo = currentPhoto;
        if (Prompts::instance().ShowDialog(dialog) != Prompts::Button::Action)
            return;
        // The question ran its own event loop: a go from the console may have shown another cue meanwhile.
        if (shownCue() == asked && currentPhoto == photo)
            removeCurrentPhoto("cntCueList.Action_RemoveCuePhoto", false);
    });
}

void cntCueList::Action_RemoveCuePhotoNoConfirm()
{
    // Without a photo on display there is nothing to remove and no step to make.
    if (currentPhoto < 1 || currentPhoto > 4 || mPhotoSlots[size_t(currentPhoto - 1)].picture.isNull())
        return;
    // Unlike the confirmed removal, this one lets the slot freed at the end keep its caption.
    removeCurrentPhoto("cntCueList.Action_RemoveCuePhotoNoConfirm", true);
}

// Stops at the last photo and does not wrap round to the first.
void cntCueList::Action_DisplayNextPhoto()
{
    RenameFailures("cntCueList.Action_DisplayNextPhoto", [&] {
        if (currentPhoto + 1 <= PhotoCount())
            DisplayPhoto(currentPhoto + 1);
    });
}

// Stops at photo 1; with no number below it the display stays as it is.
void cntCueList::Action_DisplayPreviousPhoto()
{
    RenameFailures("cntCueList.Action_DisplayPreviousPhoto", [&] {
        if (currentPhoto - 1 > 0)
            DisplayPhoto(currentPhoto - 1);
    });
}

void cntCueList::Action_DisplayPhoto(const QString& photoNumber)
{
    // A number outside the four slots, or none, leaves the photo shown as it is.
    const int64_t n = photoNumber.isEmpty() ? 0 : fw::ValInt(photoNumber);
    // A number within range but beyond the last photo is brought down by DisplayPhoto, so 3 with
    // two photos shows the second.
    if (n >= 1 && n <= 4)
        DisplayPhoto(n);
}

// Stores changed captions alone: the pictures, drawings and references in the record are not
// touched, unlike in SaveCuePhoto.
void cntCueList::Action_SaveCuePhotoCaption()
{
    RenameFailures("cntCueList.Action_SaveCuePhotoCaption", [&] {
        // With several cues the slots are empty: their captions name no photo.
        if (mCurrentInfoObjects.size() != 1 || !mCurrentInfoObjects.front())
            return;
        CCueList_CueInfo& info = *mCurrentInfoObjects.front();
        bool changed = false;
        // Case is ignored, so changing "front" to "Front" alone does not count as a change.
        for (size_t k = 0; k < mPhotoSlots.size(); ++k)
            changed = changed || (info.*kCuePhotoSlots[k].caption).compare(mPhotoSlots[k].caption, Qt::CaseInsensitive) != 0;
        // With nothing changed no command is run.
        if (!changed)
            return;
        // All four go together: a slot differing only in letter case is written too.
        for (size_t k = 0; k < mPhotoSlots.size(); ++k)
            info.*kCuePhotoSlots[k].caption = mPhotoSlots[k].caption;
        auto group = std::make_shared<CmdGrpEditCueInfo>(QStringLiteral("Edit Cue Photo Description"));
        auto edit = std::make_shared<CmdEditCueInfo>(info, this);
        edit->SetPhotoNumber(currentPhoto);
        group->AppendCommand(edit);
        CommandHistory::ExecuteCommand(group);
    });
}
