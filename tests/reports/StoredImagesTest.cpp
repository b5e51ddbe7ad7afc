/*
 * Checks the storing and loading of report images against real files. A picture comes in as a
 * dropped file or as a picked file with a typed name, goes to the Images folder as a PNG, and is
 * read back by its name without the extension. Answers for the prompts are queued before a call,
 * and what was shown is read afterwards. Results are judged by the bytes and names on disk, so a
 * refused or failed store must leave the folder as it was. The first helpers build the test
 * pictures in memory.
 */
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include "ReportKitFolders.h"
#include "support/FilePermissions.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace PAF_PrintKit;

namespace {

QImage picture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The format has to be named, because a buffer has no file name from whose extension QImage could
// tell it.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The CRC-32 that PNG puts behind a chunk, worked out bit by bit: it starts from all ones and is
// inverted at the end. The value must be right, or a reader may reject the header before it gets
// as far as the picture size.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        // Where char is signed, a byte such as 0x89 would widen to 0xFFFFFF89 and disturb the
        // upper bits; the cast keeps it to eight bits.
        crc ^= quint8(c);
        // The term in the last brackets is all ones when the low bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lays out one PNG chunk: length, type, data, checksum, with both numbers in big-endian order. The
// length counts the data alone while the checksum covers type and data, so the empty IEND chunk
// has length 0 and still takes 12 bytes.
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray out(4, 0);
    qToBigEndian(quint32(data.size()), out.data());
    out += type + data;
    QByteArray crc(4, 0);
    qToBigEndian(crc32(type + data), crc.data());
    return out + crc;
}

// A PNG whose header claims 60000 x 60000 pixels, with no pixels behind it.
QByteArray hugePngHeader()
{
    // Width is at offset 0 and height at 4. The last three bytes stay zero, which means the
    // standard compression and filter methods and no interlacing.
    QByteArray header(13, 0);
    qToBigEndian(quint32(60000), header.data());
    qToBigEndian(quint32(60000), header.data() + 4);
    header[8] = 8;                                                   // bit depth
    header[9] = 6;                                                   // RGBA
    // qCompress puts a four-byte length before the zlib stream, which PNG does not expect, so it
    // is cut off. One row of this picture would need 60000 * 4 + 1 = 240001 bytes, against the 64
    // packed here.
    const QByteArray someRows = qCompress(QByteArray(64, 0)).mid(4); // a zlib stream, far too short
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", someRows) + chunk("IEND", {});
}

class StoredImagesTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        // The folders made next lie under paths that come from the base class, so its set-up goes
        // first.
        ReportKitFolders::SetUp();
        QDir().mkpath(Images());
        QDir().mkpath(mHome.path() + "/dropped");
    }

    QString Images() const { return DataFolder() + "/Images"; }
    // Writes the bytes as given, so a file can carry a picture's name without holding a picture.
    QString Dropped(const QString& name, const QByteArray& bytes)
    {
        const QString path = mHome.path() + "/dropped/" + name;
        TestFiles::Write(path, bytes);
        return path;
    }
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // also be noticed.
    QStringList StoredFiles() const { return QDir(Images()).entryList(QDir::Files | QDir::Hidden); }

    ScriptedPrompts mPrompts;
    // Must stay below mPrompts: members are built in order and destroyed in reverse, so the object
    // it refers to exists for its whole life.
    ScopedPrompts mScoped{mPrompts};
};

} // namespace

TEST_F(StoredImagesTest, ADroppedPictureIsStoredAsPngUnderItsNameWithoutTheExtension)
{
    const QString jpeg = Dropped("logo.jpg", encoded(picture(20, 10, Qt::red), "JPEG"));
    const QImage opened = OpenPictureFile(jpeg);
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(StoreDroppedImage(FolderItem(jpeg), opened), "logo");
    const QByteArray stored = TestFiles::Bytes(Images() + "/logo.png");
    // The PNG signature shows that the JPEG was encoded anew and not just copied under another
    // name.
    EXPECT_TRUE(stored.startsWith(QByteArray("\x89\x50\x4E\x47", 4)));
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    // The same name again, answered Cancel: the old file stays byte for byte.
    mPrompts.answerDialog(Prompts::Button::Cancel);
    // The second picture differs in size and colour, so an overwrite in spite of Cancel would
    // change the stored bytes.
    EXPECT_EQ(StoreDroppedImage(FolderItem(jpeg), picture(5, 5, Qt::blue)), "");
    EXPECT_EQ(TestFiles::Bytes(Images() + "/logo.png"), stored);
    const Prompts::Dialog asked = mPrompts.lastDialog();
    EXPECT_EQ(asked.message, "Replace Existing Image?");
    EXPECT_EQ(asked.explanation, "An image with that name already exists.  Do you want to replace it?");
    EXPECT_EQ(asked.actionCaption, "Replace");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_EQ(asked.icon, Prompts::Icon::Question);

    // Replace answered: the new picture.
    mPrompts.answerDialog(Prompts::Button::Action);
    EXPECT_EQ(StoreDroppedImage(FolderItem(jpeg), picture(5, 5, Qt::blue)), "logo");
    EXPECT_EQ(QImage(Images() + "/logo.png").size(), QSize(5, 5));
}

TEST_F(StoredImagesTest, DroppedFileNamesAndTheirExtensions)
{
    struct Case {
        const char* file;
        const char* extension;
        const char* name;
    };
    // The text after the last dot is the extension, so "a.png.png" is stored as "a.png". A dot at
    // the very start or end gives no extension, and neither does "print version" with its blank;
    // the whole file name is then the image name.
    const Case cases[] = {
        {"my.logo.png", "png", "my.logo"}, {"a.png.png", "png", "a.png"},
        {"LOGO.JPG", "JPG", "LOGO"},       {"photo.print version", "", "photo.print version"},
        {"Styles", "", "Styles"},          {".hidden", "", ".hidden"},
        {"photo.", "", "photo."},
    };
    const QImage image = picture(4, 4, Qt::green);
    for (const Case& c : cases) {
        // The content is no picture. The image to store is passed separately, and the file
        // supplies just the name.
        const QString path = Dropped(c.file, "x");
        EXPECT_EQ(FileExtension(FolderItem(path)), c.extension) << c.file;
        EXPECT_EQ(StoreDroppedImage(FolderItem(path), image), c.name) << c.file;
        EXPECT_TRUE(QFile::exists(Images() + "/" + c.name + ".png")) << c.file;
    }
    // A file that does not exist and a null image both give an empty name, and the later check on
    // messages shows that they do so silently.
    EXPECT_EQ(StoreDroppedImage(FolderItem(mHome.path() + "/none.png"), image), "");
    EXPECT_EQ(StoreDroppedImage(FolderItem(Dropped("blank.png", "x")), QImage()), "");
    // Blanks and backslashes are file name characters like any other.
    EXPECT_EQ(StoreDroppedImage(FolderItem(Dropped("   .png", "x")), image), "   ");
    EXPECT_TRUE(QFile::exists(Images() + "/   .png"));
    EXPECT_EQ(StoreDroppedImage(FolderItem(Dropped("back\\slash.png", "x")), image), "back\\slash");
    EXPECT_TRUE(QFile::exists(Images() + "/back\\slash.png"));
    EXPECT_TRUE(mPrompts.messages().isEmpty());

    // A name whose ".png" file the file system cannot hold says so and stores nothing.
    const QString longName(253, QChar('n'));
    // The dropped file has 253 + 2 = 255 characters, which common file systems still accept, but
    // the stored one would need 253 + 4 = 257.
    EXPECT_EQ(StoreDroppedImage(FolderItem(Dropped(longName + ".j", "x")), image), "");
    EXPECT_EQ(mPrompts.messages(), QStringList({"Image names cannot contain slashes or be too long for a file name."}));
}

TEST_F(StoredImagesTest, APickedFileIsStoredUnderTheTypedName)
{
    const QString file = Dropped("pick.bmp", encoded(picture(8, 8, Qt::red), "BMP"));
    mPrompts.answerFile(file);
    mPrompts.answerText("logo.png");
    AddStoredImageFromFile();
    // A typed name keeps its extension, unlike the name of a dropped file, so ".png" appears
    // twice.
    EXPECT_TRUE(QFile::exists(Images() + "/logo.png.png"));
    const Prompts::TextRequest asked = mPrompts.textsAsked().first();
    EXPECT_EQ(asked.prompt, "Please name this image");
    EXPECT_EQ(asked.actionCaption, "Store");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_TRUE(asked.emptyValueWarning.isEmpty());
    EXPECT_FALSE(asked.masked);

    // Taken exactly as typed: blanks, backslashes and control characters too.
    for (const QString& name :
         {QString(" x "), QString("   "), QString("a\\b"), QString("tab\there"), QString(251, QChar('n'))}) {
        // A call uses up its answers, so a new pair is queued for each round. The longest name,
        // 251 characters, becomes 255 with ".png" and just fits.
        mPrompts.answerFile(file);
        mPrompts.answerText(name);
        AddStoredImageFromFile();
        EXPECT_TRUE(QFile::exists(Images() + "/" + name + ".png")) << name.toStdString();
    }
    EXPECT_TRUE(mPrompts.messages().isEmpty());
}

TEST_F(StoredImagesTest, ABadTypedNameWritesNothingAnywhere)
{
    const QString file = Dropped("pick.png", encoded(picture(8, 8, Qt::red), "PNG"));
    // The last name is one character longer than the longest accepted one: 252 + 4 = 256.
    const QString badNames[] = {"../x", "a/b", QString(252, QChar('n'))};
    for (const QString& name : badNames) {
        mPrompts.clear();
        mPrompts.answerFile(file);
        mPrompts.answerText(name);
        AddStoredImageFromFile();
        EXPECT_EQ(mPrompts.messages(), QStringList({"Image names cannot contain slashes or be too long for a file name."}));
    }
    // Empty and cancelled names store nothing and say nothing.
    mPrompts.clear();
    for (const auto& [name, cancelled] : {std::pair{QString(), false}, {QString("ok"), true}}) {
        mPrompts.answerFile(file);
        mPrompts.answerText(name, cancelled);
        AddStoredImageFromFile();
    }
    EXPECT_TRUE(mPrompts.messages().isEmpty());
    EXPECT_TRUE(StoredFiles().isEmpty());
    // "../x" would have landed one level above Images, so the folders further up are checked as
    // well.
    EXPECT_EQ(QDir(DataFolder()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(mHome.path()).entryList(QDir::Files), QStringList());

    // No file chosen, or not a picture: no name is asked.
    const qsizetype asked = mPrompts.textsAsked().size();
    // With no file answer queued, this call stands for a file dialog closed without a choice. The
    // number of name requests is compared with the count before it, since the two rounds above
    // have already asked.
    AddStoredImageFromFile();
    mPrompts.answerFile(Dropped("text.png", "not a picture"));
    AddStoredImageFromFile();
    EXPECT_EQ(mPrompts.textsAsked().size(), asked);
}

TEST_F(StoredImagesTest, AReplaceKeepsTheOldImageUntilTheNewOneIsWholeAndAFailureRaises)
{
    const QImage big = picture(400, 400, Qt::red);
    big.save(Images() + "/logo.png");
    const QByteArray old = TestFiles::Bytes(Images() + "/logo.png");
    QImage noise(400, 400, QImage::Format_RGB32);
    // An irregular pattern compresses badly, so the PNG is sure to outgrow the 1024 bytes allowed
    // further down. A flat colour could shrink enough to fit.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            noise.setPixel(x, y, qRgb((x * 7) ^ y, (y * 13) ^ x, x * y));
    const QString jpeg = Dropped("logo.jpg", "x");

    // A folder that refuses the delete: the failure reaches the caller and the old file stays.
    mPrompts.answerDialog(Prompts::Button::Action);
    // Without write permission on the folder, files in it can be read but not created or removed.
    QFile::setPermissions(Images(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Answered inside: as root the check runs in a child, which uses up only its own copy.
    const QString seen = WithFilePermissionsBinding([&] {
        mPrompts.answerDialog(Prompts::Button::Action);
        try {
            StoreDroppedImage(FolderItem(jpeg), noise);
        } catch (const IOException&) {
            // The outcome travels back as text, because an exception or a failed expectation
            // inside a child process would not reach this one.
            return QStringLiteral("raised");
        }
        return QStringLiteral("stored");
    });
    // Write permission returns before the checks, since the steps below and the clean-up need to
    // change the folder.
    QFile::setPermissions(Images(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(seen, "raised");
    EXPECT_EQ(TestFiles::Bytes(Images() + "/logo.png"), old);

    // Replace answered, then the write fails part-way (the disk is full): the
    // failure raises and the old image stays as it was.
    mPrompts.answerDialog(Prompts::Button::Action);
    {
        FileSizeLimit limit(1024);
        // Without a working limit the write would succeed and the expectation below would prove
        // nothing.
        ASSERT_TRUE(limit.Active());
        EXPECT_THROW(StoreDroppedImage(FolderItem(jpeg), noise), IOException);
    }
    EXPECT_EQ(TestFiles::Bytes(Images() + "/logo.png"), old);
    // No half-written or temporary file may remain beside the old image.
    EXPECT_EQ(StoredFiles(), QStringList{"logo.png"});
}

TEST_F(StoredImagesTest, LoadingFindsOnlyFilesInsideTheImagesFolder)
{
    picture(6, 3, Qt::red).save(Images() + "/ logo.png");
    // This is a real picture at the place "../x" leads to from Images, so a null result below
    // means the name was refused and not that nothing was there.
    picture(2, 2, Qt::red).save(DataFolder() + "/x.png");
    picture(2, 2, Qt::red).save(mHome.path() + "/data/x.png");
    picture(2, 2, Qt::red).save(mHome.path() + "/outside.png");
    QFile::link(mHome.path() + "/outside.png", Images() + "/link.png");
    TestFiles::Write(Images() + "/broken.png", "not a picture");

    EXPECT_EQ(LoadStoredImage(" logo").image().size(), QSize(6, 3));
    // The stored name begins with a blank. Names are not trimmed, so "logo" finds nothing.
    EXPECT_TRUE(LoadStoredImage("logo").isNull());
    EXPECT_TRUE(LoadStoredImage("").isNull());
    EXPECT_TRUE(LoadStoredImage("   ").isNull());
    EXPECT_TRUE(LoadStoredImage("../x").isNull());
    EXPECT_TRUE(LoadStoredImage("../../x").isNull());
    EXPECT_EQ(LoadStoredImage("link").image().size(), QSize(2, 2)); // a link the user put there is followed
    EXPECT_TRUE(LoadStoredImage("broken").isNull());
    EXPECT_TRUE(LoadStoredImage("tab\t").isNull());
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    // Without a usable folder: nothing, and no failure.
    QDir(Images()).removeRecursively();
    // A plain file now takes the folder's path, which is why the folder had to be removed first.
    TestFiles::Write(Images(), "a file where the folder should be");
    EXPECT_TRUE(LoadStoredImage(" logo").isNull());
}

TEST_F(StoredImagesTest, OversizedPicturesAreRefusedBeforeDecoding)
{
    const QByteArray huge = hugePngHeader();
    TestFiles::Write(Images() + "/huge.png", huge);
    // At four bytes a pixel, 60000 x 60000 would need 14.4 GB, so the size must be judged from the
    // header.
    EXPECT_TRUE(LoadStoredImage("huge").isNull());
    const QString dropped = Dropped("huge.png", huge);
    // Proves that the header itself is readable; otherwise the refusals could come from a
    // malformed file instead of its size.
    EXPECT_EQ(QImageReader(dropped).size(), QSize(60000, 60000)) << "the header reads";
    EXPECT_TRUE(OpenPictureFile(dropped).isNull());
    mPrompts.answerFile(dropped);
    AddStoredImageFromFile();
    // The picture is refused before a name is asked for.
    EXPECT_TRUE(mPrompts.textsAsked().isEmpty());
}

TEST_F(StoredImagesTest, LoadingKeepsTheFilesBytesAndSeesARewrite)
{
    picture(30, 20, Qt::red).save(Images() + "/logo.png");
    const FwPicture first = LoadStoredImage("logo");
    EXPECT_EQ(first.bytes(), TestFiles::Bytes(Images() + "/logo.png"));
    EXPECT_EQ(first.image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(LoadStoredImage("logo"), first);

    mPrompts.answerDialog(Prompts::Button::Action);
    // The new picture has the same name and dimensions as the old one, so a stale copy kept from
    // the first load would show up by its colour. The dropped file has no extension, and its whole
    // name matches the stored image.
    EXPECT_EQ(StoreDroppedImage(FolderItem(Dropped("logo", "x")), picture(30, 20, Qt::blue)), "logo");
    const FwPicture second = LoadStoredImage("logo");
    EXPECT_EQ(second.image().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(second.bytes(), TestFiles::Bytes(Images() + "/logo.png"));
}
