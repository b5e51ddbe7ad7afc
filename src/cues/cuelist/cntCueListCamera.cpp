/*
 * Brings photos into the four photo slots of a cue and stores changes to them. A chosen or dropped
 * picture goes through AddPhoto into a slot of the panel and is then saved by its number, while a
 * captured one is written to a copy of the cue's record, as its cue need not be the one on show.
 * The photo editor answers later through a callback, and commitEditedPhoto then decides between
 * the panel and the stored record. Photo numbers run from 1 to 4 and the arrays from 0, so each
 * access checks the range and subtracts one.
 */
#include "cues/CCueList_AutoPhoto.h"
#include "records/cues/CCueList_CueInfo.h"
#include "cues/commands/CmdEditCueInfo.h"
#include "cues/cuelist/CuePhotoDisplay.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"

#include "commands/CommandHistory.h"
#include "common/controls/ListBoxGraphics.h"
#include "db/ShowDBTools.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/runtime/OrvException.h"
#include "common/FileTypes.h"
#include "platform/files/FileType.h"
#include "platform/prompts/Prompts.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QPushButton>

namespace {

// Image files larger than this, or pictures that would decode larger than
// the allocation limit, are not read: a photo is never that big.
constexpr qint64 kMaxImageFileBytes = 256LL * 1024 * 1024;
// Counted in megabytes of decoded picture, while the limit above is in bytes of file. A small but
// strongly compressed file can pass the first limit and still be stopped by this one.
constexpr int kMaxDecodedMegabytes = 512;

// Pointers to the members that make up one photo of a record. They let code pick a photo by index,
// as in (*info).*f.picture, instead of repeating itself for Image1 to Image4.
struct RecordSlot {
    FwPicture CCueList_CueInfo::*picture;
    QString CCueList_CueInfo::*caption;
    QString CCueList_CueInfo::*fileName;
    QString CCueList_CueInfo::*vectorData;
    int64_t CCueList_CueInfo::*reference;
};

// The index is the photo number minus one, so the order of the entries must stay as it is.
constexpr RecordSlot kRecordSlots[4] = {
    {&CCueList_CueInfo::Image1, &CCueList_CueInfo::Image1Caption, &CCueList_CueInfo::Image1FileName,
     &CCueList_CueInfo::Image1VectorData, &CCueList_CueInfo::Image1UseReference},
    {&CCueList_CueInfo::Image2, &CCueList_CueInfo::Image2Caption, &CCueList_CueInfo::Image2FileName,
     &CCueList_CueInfo::Image2VectorData, &CCueList_CueInfo::Image2UseReference},
    {&CCueList_CueInfo::Image3, &CCueList_CueInfo::Image3Caption, &CCueList_CueInfo::Image3FileName,
     &CCueList_CueInfo::Image3VectorData, &CCueList_CueInfo::Image3UseReference},
    {&CCueList_CueInfo::Image4, &CCueList_CueInfo::Image4Caption, &CCueList_CueInfo::Image4FileName,
     &CCueList_CueInfo::Image4VectorData, &CCueList_CueInfo::Image4UseReference},
};

// Gives a null image for a file that is too large or cannot be decoded, and callers test for that.
// A missing file has size 0, passes the size test and fails in read().
QImage readImageFile(const QString& path)
{
    if (QFileInfo(path).size() > kMaxImageFileBytes)
        return QImage();
    QImageReader reader(path);
    reader.setAllocationLimit(kMaxDecodedMegabytes);
    return reader.read();
}

} // namespace

void cntCueList::Action_AddPhoto()
{
    // A return inside the lambda leaves just the lambda, so cancelling the prompt or picking an
    // unreadable file ends quietly without a photo.
    RenameFailures("cntCueList.Action_AddPhoto", [&] {
        const QString path = Prompts::instance().OpenFile(QString(), QString(), CuePhotoDisplay::PhotoFileFilter());
        if (path.isEmpty() || !QFileInfo::exists(path))
            return;
        const QImage picture = readImageFile(path);
        if (picture.isNull())
            return;
        // AddPhoto answers with the number of the slot it used. Without a positive number there is
        // nothing to save.
        const int64_t slot = AddPhoto(FwPicture::fromImage(picture), QFileInfo(path).fileName(), QString(), true);
        if (slot > 0)
            SaveCuePhoto(slot, QStringLiteral("Add Cue Photo"));
    });
}

QString cntCueList::PhotoDropFile(const QMimeData* data)
{
    // The image types are created on first need, before All() is asked for its list of patterns.
    if (!FileTypesImage::ImageJpeg())
        FileTypesImage::Create();
    return FileType::FirstDroppedFile(data, FileTypesImage::All().split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

void cntCueList::photoCanvas_DropObject(const QMimeData* data)
{
    // The state of the add button also decides about drops: while it is disabled or absent, a drop
    // is ignored.
    QPushButton* add = photoButton("bevlPhotoAdd");
    if (!data || !add || !add->isEnabled())
        return;
    QImage picture;
    QString caption;
    // Picture data in the drop is preferred to a file. It has no file name, so its caption stays
    // empty.
    if (data->hasImage()) {
        picture = qvariant_cast<QImage>(data->imageData());
    } else if (const QString path = PhotoDropFile(data); !path.isEmpty()) {
        picture = readImageFile(path);
        caption = QFileInfo(path).fileName();
    }
    if (picture.isNull())
        return;
    const int64_t slot = AddPhoto(FwPicture::fromImage(picture), caption, QString(), true);
    if (slot > 0)
        SaveCuePhoto(slot, QStringLiteral("Add Cue Photo"));
}

void cntCueList::Action_TakeCuePhoto()
{
    RenameFailures("cntCueList.Action_TakeCuePhoto", [&] {
        // The button's state guards every sender of the action, keys and remotes too.
        if (QPushButton* take = photoButton("bevlTakePhoto"); take && take->isEnabled())
            host("cntCueList.Action_TakeCuePhoto").CaptureNewImage();
    });
}

void cntCueList::Action_TakeSpecifiedCuePhoto(const QString& sequenceID, const QString& cueNumber)
{
    RenameFailures("cntCueList.Action_TakeSpecifiedCuePhoto", [&] {
        // The empty part makes the lookup accept a flag stored under '' as well as under '0'.
        const auto record = GetAutoPhotoObject(sequenceID, cueNumber, QString());
        if (record && record->AutoPhoto)
            host("cntCueList.Action_TakeSpecifiedCuePhoto").CaptureNewCueImage(sequenceID, cueNumber);
    });
}

// Returns false when the four slots of the cue are taken. True also covers the cases in which
// there is nothing to store, such as a null picture or a cue without a record.
bool cntCueList::AddCapturedImageSpecifiedCue(const QImage& picture, const QString& photoName, const QString& sequenceID,
                                              const QString& cueNumber, bool atShowResolution)
{
    return RenameFailures("cntCueList.AddCapturedImageSpecifiedCue", [&] {
        // The show it was taken for is closed: there is no cue to keep it.
        if (picture.isNull() || !mHost || !ShowDBTools::GetShowDB())
            return true;
        // In console data format 4 the whole cue is stored under part "0", otherwise under an
        // empty part.
        const QString part = mHost->ConsoleDataFormat() == 4 ? QStringLiteral("0") : QString();
        const std::shared_ptr<CCueList_CueInfo> found = GetInfoObject(sequenceID, cueNumber, part);
        if (!found)
            return true;
        // The view's own held record is not changed behind the panel's back;
        // the command's refresh shows the stored state.
        auto info = std::shared_ptr<CCueList_CueInfo>(static_cast<CCueList_CueInfo*>(found->Clone().release()));
        // The first empty slot takes the photo: with Image1 and Image3 filled, k stops at 1 and
        // the picture is saved as photo 2. Filled slots are not overwritten.
        for (size_t k = 0; k < std::size(kRecordSlots); ++k) {
            const RecordSlot& f = kRecordSlots[k];
            if (!((*info).*f.picture).isNull())
                continue;
            const QImage scaled = atShowResolution ? picture : ScalePhotoToShowResolution(picture);
            // An unknown resolution gives no picture: keep the photo as it came.
            (*info).*f.picture = FwPicture::fromImage(scaled.isNull() ? picture : scaled);
            (*info).*f.caption = photoName;
            (*info).*f.fileName = photoName;
            SaveCuePhoto_Info(info, int64_t(k + 1), QStringLiteral("Add Auto Captured Cue Photo"));
            return true;
        }
        return false;
    });
}

// Stores one photo of a record through the command history and returns the result of the command.
// A missing record or a number outside 1 to 4 is answered with true, as there is nothing to run.
bool cntCueList::SaveCuePhoto_Info(const std::shared_ptr<CCueList_CueInfo>& info, int64_t photoNumber, const QString& actionName)
{
    return RenameFailures("cntCueList.SaveCuePhoto_Info", [&] {
        if (!info || photoNumber < 1 || photoNumber > 4)
            return true;
        auto group = std::make_shared<CmdGrpEditCueInfo>(actionName);
        auto edit = std::make_shared<CmdEditCueInfo>(*info, this);
        // The number tells the edit which of the photos it concerns, so it is set before the edit
        // joins the group that is run.
        edit->SetPhotoNumber(photoNumber);
        group->AppendCommand(edit);
        return CommandHistory::ExecuteCommand(group);
    });
}

// This setter and the two after it fill a slot of the panel and do not save. A caller sets what it
// needs and then saves the slot by number, and a number outside 1 to 4 is ignored.
void cntCueList::SetPhotoData_Photo(int64_t photoNumber, const QByteArray& jpeg)
{
    RenameFailures("cntCueList.SetPhotoData_Photo", [&] {
        // The bytes go in as they came: a copied photo is not re-encoded.
        const FwPicture picture = FwPicture::fromBytes(jpeg);
        if (photoNumber >= 1 && photoNumber <= 4)
            mPhotoSlots[size_t(photoNumber - 1)].picture = picture;
    });
}

void cntCueList::SetPhotoData_Vector(int64_t photoNumber, const QString& vectorData)
{
    RenameFailures("cntCueList.SetPhotoData_Vector", [&] {
        if (photoNumber >= 1 && photoNumber <= 4)
            mPhotoSlots[size_t(photoNumber - 1)].vectorData = vectorData;
    });
}

void cntCueList::SetPhotoData_Caption(int64_t photoNumber, const QString& caption)
{
    RenameFailures("cntCueList.SetPhotoData_Caption", [&] {
        if (photoNumber >= 1 && photoNumber <= 4)
            mPhotoSlots[size_t(photoNumber - 1)].caption = caption;
    });
}

FwPicture cntCueList::GetCurrentPhoto() const
{
    // With no valid current photo the result is an empty picture, not an error.
    return currentPhoto >= 1 && currentPhoto <= 4 ? mPhotoSlots[size_t(currentPhoto - 1)].picture : FwPicture();
}

void cntCueList::SetResizedCurrentPhotoData(const FwPicture& picture)
{
    RenameFailures("cntCueList.SetResizedCurrentPhotoData", [&] {
        // The slot is filled first, because SaveCuePhoto is handed the number and not the picture.
        if (currentPhoto >= 1 && currentPhoto <= 4)
            mPhotoSlots[size_t(currentPhoto - 1)].picture = picture;
        SaveCuePhoto(currentPhoto, QStringLiteral("Resize Cue Photo"));
    });
}

void cntCueList::Action_CopyCuePhoto() { host("cntCueList.Action_CopyCuePhoto").OpenDialog(QStringLiteral("dlogCopyCuePhoto")); }

void cntCueList::Action_EditCuePhoto()
{
    const QString channels = GetChannelsOnInCue();
    if (currentPhoto < 1 || currentPhoto > 4)
        return;
    const PhotoSlot& slot = mPhotoSlots[size_t(currentPhoto - 1)];
    PhotoTarget target;
    // The record is known just when a single cue is selected. Otherwise the target keeps an empty
    // uuid, and commitEditedPhoto stores nothing for it.
    const std::shared_ptr<CCueList_CueInfo> shown
        = mCurrentInfoObjects.size() == 1 ? mCurrentInfoObjects.front() : std::shared_ptr<CCueList_CueInfo>();
    if (shown)
        target.uuid = shown->GetUUID();
    // The target is copied into the callback, so it still names this photo when the selection has
    // moved on before the editor is accepted.
    target.sequenceID = currentCueList;
    target.cueNumber = currentCueNumber;
    target.part = currentPartNumber;
    target.slot = currentPhoto;
    auto* editor = new dlogPhotoEdit(window());
    // The dialog is opened without waiting for it, so it outlives this method and deletes itself
    // on closing.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    // Becomes null when the view is destroyed while the editor is open. The callback then answers
    // true without touching the view.
    QPointer<cntCueList> self(this);
    editor->EditCuePhoto(slot.picture.image(), slot.vectorData, slot.referenceID, channels, slot.caption,
                         [self, target](const QString& vectorData, const QString& caption, int64_t referenceID) {
                             return !self || self->commitEditedPhoto(target, vectorData, caption, referenceID);
                         });
    editor->open();
}

// Returns false if storing did not succeed. True includes the cases with nothing left to store,
// such as a closed show or a photo that is gone.
bool cntCueList::commitEditedPhoto(const PhotoTarget& target, const QString& vectorData, const QString& caption,
                                   int64_t referenceID)
{
    const auto db = ShowDBTools::GetShowDB();
    if (!db || target.uuid.isEmpty() || target.slot < 1 || target.slot > 4)
        return true;
    // The record is compared by its uuid, not by pointer, since the panel may have loaded the same
    // record again in the meantime.
    const bool stillShown
        = mCurrentInfoObjects.size() == 1 && mCurrentInfoObjects.front() && mCurrentInfoObjects.front()->GetUUID() == target.uuid;
    // SetCurrentPhotoData takes no photo number, so it may be used just while the edited photo is
    // still the current one.
    if (stillShown && currentPhoto == target.slot) {
        if (!SetCurrentPhotoData(vectorData, caption, referenceID))
            return false;
        RefreshPhotoDisplay();
        return true;
    }
    // Another cue or photo is shown by now (a remote go or step): the edit
    // goes to the photo it was made on, from what is stored of it, not to the
    // panel's slots.
    auto info = std::make_shared<CCueList_CueInfo>(target.uuid, db, CCueList_CueInfo::kTableName);
    // No stored record with this uuid could be read, so writing it now would bring back a cue's
    // information that is gone.
    if (info->IsNew() || info->Error())
        return true;
    const RecordSlot& f = kRecordSlots[size_t(target.slot - 1)];
    // The photo was removed while it was being edited. A drawing and a caption without a picture
    // are not stored.
    if (((*info).*f.picture).isNull())
        return true;
    (*info).*f.vectorData = vectorData;
    (*info).*f.caption = caption;
    (*info).*f.reference = referenceID;
    return SaveCuePhoto_Info(info, target.slot, QStringLiteral("Edit Cue Photo"));
}
