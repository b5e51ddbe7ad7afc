#include "reports/kit/styles/PrintKitStoredImages.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/graphics/RawJpegImporter.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/winInput.h"
#include "reports/kit/strings/mStrings.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace PAF_PrintKit {

namespace {

// The longest file name the file system takes, in bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

[[noreturn]] void failStore(const QString& name, const QString& reason)
{
    throw IOException(QStringLiteral("PAF_PrintKit - the image \"%1\" could not be stored: %2").arg(name, reason));
}

QString badNameMessage() { return QStringLiteral("Image names cannot contain slashes or be too long for a file name."); }

qint64 allocationLimitBytes() { return qint64(RawJpegImporter::kAllocationLimitMB) * 1024 * 1024; }

// Whether the reader's header promises an image within the allocation limit.
bool sizeAllowed(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid())
        return true; // the format tells no size up front: Qt's own limit guards the decode
    return qint64(size.width()) * qint64(size.height()) * 4 <= allocationLimitBytes();
}

QImage decode(QImageReader& reader)
{
    if (!reader.canRead() || !sizeAllowed(reader))
        return {};
    return reader.read();
}

FwPicture loadStoredImage(const QString& name)
{
    const FolderItem folder = PreferencesModule::ImagesFolder();
    if (!folder.Exists() || !folder.IsFolder())
        return {};
    const QString path = folder.NativePath() + QLatin1Char('/') + name + QStringLiteral(".png");
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return {};

    if (info.size() > allocationLimitBytes())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QByteArray data = bytes; // QBuffer needs a non-const array; the copy shares the data
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = decode(reader);
    if (image.isNull())
        return {};
    return FwPicture::fromDecoded(bytes, image);
}

// Writes the picture as "<name>.png" in the images folder; an existing file is
// replaced, after the replace question, once the new one is whole. False when
// the user kept the old image.
bool storePicture(const QString& name, const QImage& picture)
{
    const FolderItem folder = PreferencesModule::ImagesFolder();
    const QString path = folder.NativePath() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (QFileInfo::exists(path)) {
        const int answer = ShowMessageBoxEx(4, mStrings::Replace_Existing_Image(), mStrings::An_image_with_that_name(),
                                            mStrings::Replace(), mStrings::Cancel(), QString(), nullptr);
        if (answer == 2)
            return false;
    }
    // Encoded in memory first: Qt's PNG writer leaks its row table when the
    // device refuses a write (a full disk), and the file's error is the clearer one.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        failStore(name, writer.errorString());
    // The replaced image goes only once the new one is whole.
    const WholeFileWriter::Outcome written = WholeFileWriter::Write(path, encoded);
    if (!written.Ok())
        failStore(name, written.errorText);
    return true;
}

} // namespace

std::vector<FolderItem> StoredImageFiles(const FolderItem& folder)
{
    std::vector<FolderItem> out;
    for (const FolderItem& item : folder.Children())
        if (item.Name().endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            out.push_back(item);
    return out;
}

bool IsUsableImageName(const QString& name)
{
    // A slash or NUL would make the name a path, or cut it, outside the folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        return false;
    return (name + QStringLiteral(".png")).toUtf8().size() <= kMaxFileNameBytes;
}

FwPicture LoadStoredImage(const QString& name)
{
    if (name.trimmed().isEmpty() || !IsUsableImageName(name))
        return {};
    try {
        return loadStoredImage(name);
    } catch (...) {
        return {};
    }
}

QImage OpenPictureFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return decode(reader);
}

void AddStoredImageFromFile()
{
    const QString path = Prompts::instance().OpenFile(QString(), QString(), {});
    if (path.isEmpty())
        return;
    const QImage picture = OpenPictureFile(path);
    if (picture.isNull())
        return;
    winInput input;
    const QString name
        = input.GetInput(mStrings::Please_name_this_image(), mStrings::Store(), mStrings::Cancel(), QString(), false);
    if (input.bCancelled || name.isEmpty())
        return;
    if (!IsUsableImageName(name)) {
        Prompts::instance().MsgBox(badNameMessage());
        return;
    }
    storePicture(name, picture);
}

QString StoreDroppedImage(const FolderItem& file, const QImage& picture)
{
    if (!file.IsValid() || !file.Exists() || picture.isNull())
        return {};
    const QString extension = FileExtension(file);
    QString name = file.Name();
    if (!extension.isEmpty())
        name = fw::Replace(name, QLatin1Char('.') + extension, QString());
    if (name.isEmpty())
        return {};
    if (!IsUsableImageName(name)) {
        Prompts::instance().MsgBox(badNameMessage());
        return {};
    }
    return storePicture(name, picture) ? name : QString();
}

QString FileExtension(const FolderItem& file)
{
    const QString name = file.Name();
    if (!name.contains(QLatin1Char('.')) || name.startsWith(QLatin1Char('.')))
        return {};
    const QString last = name.section(QLatin1Char('.'), -1);
    return last.contains(QLatin1Char(' ')) ? QString() : last;
}

} // namespace PAF_PrintKit
