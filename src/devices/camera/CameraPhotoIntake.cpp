// Photo intake: where each photo that reaches camera control goes.
#include "common/modAppGlobals.h"
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraControl.h"
#include "platform/runtime/DebugLog.h"
#include "platform/files/FolderItem.h"
#include "platform/prompts/Prompts.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QTime>

namespace modCameraControl {

namespace {

// A photo on its way: the camera's own bytes, so unscaled destinations keep
// them, and the file it came from, if any, so a cue photo can rename it.
struct ArrivingPhoto {
    QByteArray Bytes;
    QImage Picture; // a frame that came without bytes
    QString Name;
    // Empty for a captured frame, which has no file to rename.
    QString Path;
};

// Reads a regular file's bytes when they hold an image of sane size.
bool readPhotoFile(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    // The size is checked before the read, so an oversized file is never loaded. Folders and empty
    // files are refused here too.
    if (!info.isFile() || info.size() <= 0 || info.size() > kMAX_PHOTO_FILE_BYTES)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The caller's array is filled before the image test, so after a false it can hold bytes that
    // are no image. The callers here return at once in that case.
    bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks for the format and the size without decoding the pixels; decode does that later, and
    // only for destinations that need an image. A format that cannot tell its size beforehand is
    // refused.
    return reader.canRead() && reader.size().isValid() && !reader.size().isEmpty();
}

// Decodes once, straight at the size asked for, so a 45 MP file never sits
// in memory at full size and back again.
QImage decode(const ArrivingPhoto& photo, const std::function<QSize(const QSize&)>& sizeFor = {})
{
    // A captured frame is already decoded, so it is only scaled, and only when a size function is
    // given. A null picture is returned as it is.
    if (photo.Bytes.isEmpty())
        return sizeFor && !photo.Picture.isNull()
                   ? photo.Picture.scaled(sizeFor(photo.Picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   : photo.Picture;
    // QBuffer needs a non-const array, and the photo is const. The copy shares its data, so the
    // bytes are not duplicated.
    QByteArray bytes = photo.Bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Turns the picture upright by the orientation stored in the file, which the reader otherwise
    // ignores.
    reader.setAutoTransform(true);
    if (sizeFor) {
        const QSize full = reader.size();
        const QSize wanted = sizeFor(full);
        // An empty, invalid or unchanged size leaves the reader at full size. With the default
        // CuePhotoSize, which returns the size it was given, nothing is scaled.
        if (wanted.isValid() && !wanted.isEmpty() && wanted != full)
            reader.setScaledSize(wanted);
    }
    return reader.read();
}

// Hands over the encoded bytes when there are any, so a preset, channel or unrequested photo is
// not decoded and compressed again on its way to the host.
FwPicture asPicture(const ArrivingPhoto& photo)
{
    return photo.Bytes.isEmpty() ? FwPicture::fromImage(photo.Picture) : FwPicture::fromBytes(photo.Bytes);
}

bool askedInOpenShow(const CTakePhotoRequest& request)
{
    // A test shot, or one asked with no show open, names no show to check.
    if (request.PhotoType == CTakePhotoRequest::kTestShot || !request.AskedInShow)
        return true;
    try {
        // The weak pointer locks to null once the database it named is gone, so a show opened
        // later cannot be mistaken for it, even at the same address. A missing show, reported by
        // the exception, counts as no match.
        return request.Show.lock() == ShowDBTools::GetShowDB();
    } catch (const NilObjectException&) {
        return false;
    }
}

// Decides in a fixed order: no host drops the photo, a test shot goes to its preview, the preview
// setting takes everything else, and only then is a request filed at its destination or an
// unrequested photo added to the shown page. An earlier case hides the later ones, so moving one
// changes where photos end up.
void file(const std::optional<CTakePhotoRequest>& request, const ArrivingPhoto& photo)
{
    ICameraHost* host = Host();
    if (!host) {
        modAppGlobals::WriteDebugLog(
            QStringLiteral("modCameraControl: no show is open; the photo ") + photo.Name + QStringLiteral(" is dropped."), true);
        return;
    }
    // Tested ahead of the preview setting, so that a test shot is previewed as one, with true as
    // the last argument, whether the setting is on or off.
    if (request && request->PhotoType == CTakePhotoRequest::kTestShot) {
        host->PreviewCapturedImage(decode(photo), photo.Name, true);
        return;
    }
    // With this setting on, a requested photo is shown too and not filed from here.
    if (GetPreviewDownloadedImages()) {
        host->PreviewCapturedImage(decode(photo), photo.Name, false);
        return;
    }
    // A request asked in a show that has been closed since is not filed: its
    // cue number or UUID would land on a same-numbered cue of the show now open.
    if (request && !askedInOpenShow(*request)) {
        modAppGlobals::WriteDebugLog(QStringLiteral("modCameraControl: the show the photo ") + photo.Name
                                         + QStringLiteral(" was asked in is no longer open; it is not stored."),
                                     true);
        return;
    }
    // A destination whose four photo slots are taken stores nothing.
    if (request) {
        switch (request->PhotoType) {
        case CTakePhotoRequest::kCue:
            // Renaming the file on disk does not disturb the filing, because its bytes are already
            // in memory. The returned name is not used: the host gets the name the photo arrived
            // with. A captured frame has no path and skips this.
            if (!photo.Path.isEmpty() && GetRenameDownloadedPhotos())
                RenamePhoto_Cue(photo.Path, request->CueSequenceID, request->CueNumber);
            // Only a cue photo is decoded here, at the size the host wants. The preset and channel
            // cases below pass the picture on unscaled.
            host->AddCapturedImageSpecifiedCue(decode(photo, [host](const QSize& s) { return host->CuePhotoSize(s); }),
                                               photo.Name, request->CueSequenceID, request->CueNumber);
            break;
        case CTakePhotoRequest::kPresetPreset:
            host->AddCapturedPresetPresetImage(asPicture(photo), photo.Name, request->DestinationUUID);
            break;
        case CTakePhotoRequest::kPresetChannel:
            host->AddCapturedPresetChannelImage(asPicture(photo), photo.Name, request->DestinationUUID);
            break;
        default: break;
        }
        // A photo with a request never falls through to the shown page, even when its type matched
        // no case.
        return;
    }
    // Without a request, the page in view is the only hint of where the photo belongs. The user is
    // told when that page cannot take it or when neither page is shown.
    switch (host->ShownPage()) {
    case ICameraHost::Page::PresetDocumentation:
        if (!host->CanAddPhoto(ICameraHost::Page::PresetDocumentation))
            Prompts::instance().MsgBox(QStringLiteral("Can not add a picture to Preset/Channel"));
        else
            host->AddCapturedImage(ICameraHost::Page::PresetDocumentation, asPicture(photo), photo.Name);
        break;
    case ICameraHost::Page::CueList:
        if (!host->CanAddPhoto(ICameraHost::Page::CueList))
            Prompts::instance().MsgBox(QStringLiteral("Can not add a picture to Cue"));
        else
            host->AddCapturedImage(ICameraHost::Page::CueList, asPicture(photo), photo.Name);
        break;
    case ICameraHost::Page::Other:
        Prompts::instance().MsgBox(QStringLiteral("Preset Documentation (Presets) or Cue List is not in view."));
        break;
    }
}

} // namespace

// Accepts a name only if joining it to a folder stays inside that folder: "IMG_1.jpg" passes,
// "../IMG_1.jpg" and ".." do not. Used for incoming file names and for the names built in
// RenamePhoto_Cue.
bool IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Both separators are refused on every platform, along with control characters.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void SystemAction_FileDownloaded(const QString& fileName)
{
    RenameFailures("modCameraControl.SystemAction_FileDownloaded", [&] {
        Status_UpdateMessage(QStringLiteral("File Downloaded : ") + fileName);
        const QString folder = GetCameraDownloadsFolder();
        // Fetched ahead of the early returns, so the call is made for an unusable file as well.
        // The other three handlers keep the same order.
        const auto request = GetPhotoRequest();
        // A name from a camera or the helper is only ever a name inside the folder.
        if (folder.isEmpty() || !IsPlainName(fileName))
            return;
        ArrivingPhoto photo;
        photo.Name = fileName;
        photo.Path = QDir(folder).filePath(fileName);
        if (!readPhotoFile(photo.Path, photo.Bytes))
            return;
        file(request, photo);
    });
}

void SystemAction_PictureCaptured(const QImage& picture)
{
    RenameFailures("modCameraControl.SystemAction_PictureCaptured", [&] {
        ArrivingPhoto photo;
        // A frame has no file name, so the time of day serves as one. It is used for display and
        // filing, not as a path.
        photo.Name = QStringLiteral("Image_") + QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
        Status_UpdateMessage(QStringLiteral("Captured : ") + photo.Name);
        const auto request = GetPhotoRequest();
        if (picture.isNull())
            return;
        photo.Picture = picture;
        file(request, photo);
    });
}

void SystemAction_WatchFolderFileAdded(const QString& path)
{
    RenameFailures("modCameraControl.SystemAction_WatchFolderFileAdded", [&] {
        const auto request = GetPhotoRequest();
        if (path.isEmpty())
            return;
        ArrivingPhoto photo;
        photo.Name = QFileInfo(path).fileName();
        // The path is used as given, since the watch folder reports a whole path and not a bare
        // name.
        photo.Path = path;
        Status_UpdateMessage(QStringLiteral("File Added : ") + photo.Name);
        if (!readPhotoFile(path, photo.Bytes))
            return;
        file(request, photo);
    });
}

void SystemAction_PictureCaptured_Failed()
{
    RenameFailures("modCameraControl.SystemAction_PictureCaptured_Failed", [&] {
        Status_UpdateMessage(QStringLiteral("Captured : Failed"));
        const auto request = GetPhotoRequest();
        // Without a request there is nothing to name in the log; the status message above has
        // already told of the failure.
        if (!request)
            return;
        static const QString kPrefix = QStringLiteral("modCameraControl.SystemAction_PictureCaptured_Failed - ");
        const QString preset = QStringLiteral("Preset: ") + request->PresetType + QLatin1Char(' ') + request->PresetID;
        switch (request->PhotoType) {
        case CTakePhotoRequest::kTestShot: modAppGlobals::WriteDebugLog(kPrefix + QStringLiteral("Test Shot"), true); break;
        case CTakePhotoRequest::kCue:
            modAppGlobals::WriteDebugLog(kPrefix + QStringLiteral("Cue: ") + request->CueNumber, true);
            break;
        case CTakePhotoRequest::kPresetPreset: modAppGlobals::WriteDebugLog(kPrefix + preset, true); break;
        case CTakePhotoRequest::kPresetChannel:
            modAppGlobals::WriteDebugLog(kPrefix + preset + QStringLiteral(" Channel/Fixture: ")
                                             + QString::number(request->PresetChannel) + QLatin1Char('/')
                                             + QString::number(request->PresetFixture),
                                         true);
            break;
        default: break;
        }
    });
}

// Gives the new name when the rename worked, the old name when it failed, and an empty string when
// there is no such file. For sequence 1 and cue 2.5, "IMG_0012.JPG" becomes "Seq 1 Cue 2_5
// (IMG_0012).JPG".
QString RenamePhoto_Cue(const QString& path, const QString& sequenceID, const QString& cueNumber)
{
    return RenameFailures("modCameraControl.RenamePhoto_Cue", [&]() -> QString {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists())
            return QString();
        const QString oldName = info.fileName();
        const QStringList parts = oldName.split(QLatin1Char('.'));
        const QString base = parts.size() == 2 ? parts.at(0) : QString();
        const QString extension = parts.size() == 2 ? parts.at(1) : QString();
        QString cue = cueNumber;
        const qsizetype dot = cue.indexOf(QLatin1Char('.'));
        // The cue's point becomes an underscore, so that it is not taken for the start of the
        // extension.
        if (dot >= 0)
            cue[dot] = QLatin1Char('_');
        const QString newName = QStringLiteral("Seq ") + sequenceID + QStringLiteral(" Cue ") + cue + QStringLiteral(" (") + base
                                + QStringLiteral(").") + extension;
        // The sequence and cue come from the show: a separator in them must not
        // move the file out of its folder.
        int error = 0;
        if (!IsPlainName(newName)) {
            error = FolderItem::InvalidName;
        } else {
            QFile file(path);
            // QFile::rename does not overwrite: if the new name is taken it fails, and the photo
            // stays under its old name.
            if (file.rename(info.dir().filePath(newName)))
                return newName;
            // Read while the QFile still exists, because the error is lost with it.
            error = static_cast<int>(file.error());
        }
        DebugLog::write(QStringLiteral("modCameraControl.RenamePhoto_Cue File Error = ") + QString::number(error));
        LogCameraEvent(QStringLiteral("FAILED File Rename (Cue). File : ") + oldName + QStringLiteral(" Seq : ") + sequenceID
                       + QStringLiteral(" Cue : ") + cue + QStringLiteral(" File Error : ") + QString::number(error));
        return oldName;
    });
}

} // namespace modCameraControl
