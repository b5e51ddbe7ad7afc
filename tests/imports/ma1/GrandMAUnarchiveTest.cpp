/*
 * Builds tar archives byte by byte, gzips them into a temporary folder, has GrandMA_Unarchive
 * unpack them and compares what then stands on disk with what went in. A Member becomes a header
 * block and padded data through tarHeader() and tarMember(), tar() joins the members, and the
 * fixture's unpack() writes the file, starts the run and waits for it. The outcome reaches the
 * test only through Deliver(), so completedFolder and failure mean nothing before it. The cases
 * cover the ways a tar entry can state its name and size, names that lead out of the folder,
 * damaged headers, a write cut short by a size limit, and large or many entries.
 */
#include "imports/ImportLogSink.h"
#include "imports/ma1/GrandMA_Unarchive.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <zlib.h>

namespace {

// Tar's unit: a header fills one block, and data is padded up to a whole number of them.
constexpr int kBlock = 512;

// One tar member as the test writes it, header field by header field.
struct Member {
    // Cases state only the leading fields they need; the defaults give a regular file (type '0')
    // with an octal size and a POSIX header.
    Member(QByteArray n, QByteArray d = {}, char t = '0', QByteArray p = {}, bool binary = false, int64_t declared = -1,
           bool posix = true)
        : name(std::move(n)), data(std::move(d)), type(t), prefix(std::move(p)), base256Size(binary), declaredSize(declared),
          posixMagic(posix)
    {}
    QByteArray name;
    QByteArray data;
    char type;
    QByteArray prefix;    // the ustar prefix field
    bool base256Size;     // the size in GNU's binary form
    // Negative means none is given and the data's own size is written. 0 is a real value: the pax
    // size case declares 0 over 700 bytes of data.
    int64_t declaredSize; // a size other than the data's
    bool posixMagic;      // "ustar" and a NUL, else GNU's "ustar  "
};

// Writes length - 1 octal digits, padded with zeros, and leaves the field's last byte alone. The
// block starts zero-filled, so that byte is the closing NUL: 0644 in 8 bytes gives "0000644" and a
// NUL. The value must fit in the digits, since only the leading ones are copied.
void octalInto(QByteArray& block, int offset, int length, int64_t value)
{
    const QByteArray digits = QByteArray::number(qlonglong(value), 8).rightJustified(length - 1, '0');
    memcpy(block.data() + offset, digits.constData(), size_t(length - 1));
}

QByteArray tarHeader(const Member& m)
{
    QByteArray block(kBlock, '\0');
    // The name field holds 100 bytes. A longer name is cut here, and the case must give it whole
    // in a long-name or pax entry before this one.
    memcpy(block.data(), m.name.constData(), size_t(std::min<qsizetype>(m.name.size(), 100)));
    octalInto(block, 100, 8, 0644);
    octalInto(block, 108, 8, 0);
    octalInto(block, 116, 8, 0);
    const int64_t size = m.declaredSize >= 0 ? m.declaredSize : m.data.size();
    // The first byte 0x80 marks a binary size. The number stands big-endian at the field's end, in
    // bytes 128 to 135: 1500 is 0x05DC, so byte 134 is 0x05 and byte 135 is 0xDC.
    if (m.base256Size) {
        block[124] = char(0x80);
        for (int i = 0; i < 8; ++i)
            block[124 + 11 - i] = char((size >> (8 * i)) & 0xff);
    } else {
        octalInto(block, 124, 12, size);
    }
    octalInto(block, 136, 12, 0);
    block[156] = m.type;
    // Both forms fill the 8 bytes of magic and version. The POSIX literal is split because "\000"
    // in one piece would be read as a single octal escape.
    memcpy(block.data() + 257,
           m.posixMagic ? "ustar\0"
                          "00"
                        : "ustar  \0",
           8);
    memcpy(block.data() + 345, m.prefix.constData(), size_t(std::min<qsizetype>(m.prefix.size(), 155)));
    // The checksum is taken over the finished header with its own field read as eight spaces, so
    // this must follow every other field. Six digits and a NUL then replace seven of the spaces,
    // and the eighth stays as the field's end.
    memset(block.data() + 148, ' ', 8);
    int64_t sum = 0;
    // The bytes are added as unsigned: where char is signed, the 0x80 of a binary size would
    // otherwise lower the sum.
    for (char c : block)
        sum += static_cast<unsigned char>(c);
    const QByteArray checksum = QByteArray::number(qlonglong(sum), 8).rightJustified(6, '0');
    memcpy(block.data() + 148, checksum.constData(), 6);
    block[154] = '\0';
    return block;
}

// The padding follows the real data, not declaredSize, so the next header starts on a block
// boundary even when the header states another size. 700 bytes get 324 zeros; a multiple of 512
// gets none.
QByteArray tarMember(const Member& m)
{
    QByteArray bytes = tarHeader(m) + m.data;
    if (m.data.size() % kBlock)
        bytes += QByteArray(kBlock - m.data.size() % kBlock, '\0');
    return bytes;
}

// A pax record starts with its own length in decimal, and that length counts its own digits, so it
// is searched for upwards. For path=Renamed.csv the body is 18 bytes: 19 fails, since two digits
// and 18 make 20, and 20 fits.
QByteArray paxRecord(const QByteArray& key, const QByteArray& value)
{
    const QByteArray body = ' ' + key + '=' + value + '\n';
    qsizetype length = body.size() + 1;
    while (QByteArray::number(length).size() + body.size() != length)
        ++length;
    return QByteArray::number(length) + body;
}

// Two zero blocks end a tar stream.
QByteArray tar(const QList<Member>& members)
{
    QByteArray bytes;
    for (const Member& m : members)
        bytes += tarMember(m);
    return bytes + QByteArray(2 * kBlock, '\0');
}

void writeGzip(const QString& path, const QByteArray& bytes)
{
    gzFile out = gzopen(QFile::encodeName(path).constData(), "wb");
    ASSERT_TRUE(out);
    ASSERT_EQ(gzwrite(out, bytes.constData(), unsigned(bytes.size())), int(bytes.size()));
    // Closing writes out what zlib still holds, so the file is complete before the unpacker opens
    // it.
    gzclose(out);
}

// The unpacker with its events caught; they arrive from Deliver(), as from
// the progress timer's tick.
class Unpacker : public GrandMA_Unarchive {
public:
    // The run is stopped here, while the overrides and the two strings still exist; by the time a
    // base destructor runs they are gone.
    ~Unpacker() override { StopAndWait(); }
    QString completedFolder;
    QString failure;
    void Deliver()
    {
        EXPECT_TRUE(Wait(30000));
        Handler_ProgressTimer();
    }

protected:
    void UnarchiveComplete(const QString& folder) override { completedFolder = folder; }
    void UnarchiveFailed(const QString& message) override { failure = message; }
};

// Every file below the folder, as relative path -> contents.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    // Hidden files are listed too, so a stray one fails the comparison. Empty folders do not show.
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        out.insert(QDir(folder).relativeFilePath(path), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return out;
}

class GrandMAUnarchive : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the unpacker that reads the archive in it has
    // been stopped.
    QTemporaryDir dir;
    std::shared_ptr<ImportLogSink> log = std::make_shared<ImportLogSink>();
    std::unique_ptr<Unpacker> unpacker = std::make_unique<Unpacker>();

    void unpack(const QByteArray& tarBytes)
    {
        const QString path = dir.filePath("show.tar.gz");
        writeGzip(path, tarBytes);
        unpacker->SetImportLog(log);
        ASSERT_FALSE(unpacker->UnarchiveFile(path));
        unpacker->Deliver();
    }
    // Runs after a failed ASSERT as well, so a broken test leaves no unpacked files behind.
    void TearDown() override { unpacker->RemoveTempFiles(); }
};

struct NameCase {
    const char* name;
    QList<Member> members;
    // The exact set expected: a file too many fails the case just as a missing one does.
    QMap<QString, QByteArray> files;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ArchiveNames : public GrandMAUnarchive, public ::testing::WithParamInterface<NameCase> {};

const QByteArray kLongFolder = QByteArray("Exports of the second act with every moving light").repeated(2); // 100 bytes
// 149 bytes, too long for the 100-byte name field.
const QByteArray kLongName = "Devices 1 " + QByteArray("Spots of the upstage truss ").repeated(5) + ".csv";

TEST_P(ArchiveNames, EveryHeaderFormNamesAndSizesItsEntry)
{
    unpack(tar(GetParam().members));
    EXPECT_EQ(unpacker->failure.toStdString(), "");
    ASSERT_EQ(unpacker->completedFolder.toStdString(), unpacker->TempFilesFolder().toStdString());
    EXPECT_EQ(filesIn(unpacker->completedFolder), GetParam().files);
    // Extension headers that are passed over must not be reported as skipped names.
    EXPECT_TRUE(unpacker->SkippedNames().isEmpty());
}

// Several cases would go wrong visibly if a header were misapplied. The global header's size of 9
// would misread both 4-byte entries, and in the pax size case only the record's 700 leads past the
// data, as the entry's own field says 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ArchiveNames,
    ::testing::Values(
        NameCase{"plain name", {{"Seq 1.csv", "cues"}}, {{"Seq 1.csv", "cues"}}},
        NameCase{"ustar prefix",
                 {{"Seq 1.csv", "cues", '0', kLongFolder}},
                 {{QString::fromLatin1(kLongFolder + "/Seq 1.csv"), "cues"}}},
        NameCase{"the prefix of a GNU header is not a name",
                 {{"Seq 1.csv", "cues", '0', "atime-and-more", false, -1, false}},
                 {{"Seq 1.csv", "cues"}}},
        NameCase{"GNU long name",
                 {{"././@LongLink", kLongName + '\0', 'L'}, {kLongName.left(100), "patch"}},
                 {{QString::fromLatin1(kLongName), "patch"}}},
        NameCase{"pax path",
                 {{"PaxHeader/x", paxRecord("path", "show/" + kLongName) + paxRecord("mtime", "1.5"), 'x'},
                  {"show/Devices 1.csv", "patch"}},
                 {{QString::fromLatin1("show/" + kLongName), "patch"}}},
        NameCase{"a global pax header names nothing",
                 {{"GlobalHead", paxRecord("path", "every.csv") + paxRecord("size", "9"), 'g'},
                  {"Seq 1.csv", "cues"},
                  {"Presets 1.csv", "open"}},
                 {{"Seq 1.csv", "cues"}, {"Presets 1.csv", "open"}}},
        NameCase{"the pax path lasts one entry",
                 {{"PaxHeader/x", paxRecord("path", "Renamed.csv"), 'x'}, {"a.csv", "1"}, {"b.csv", "2"}},
                 {{"Renamed.csv", "1"}, {"b.csv", "2"}}},
        NameCase{"pax size",
                 {{"PaxHeader/x", paxRecord("size", "700"), 'x'}, {"Seq 1.csv", QByteArray(700, 'c'), '0', {}, false, 0}},
                 {{"Seq 1.csv", QByteArray(700, 'c')}}},
        NameCase{"other extension headers are skipped",
                 {{"././@LongLink", "target-of-a-link", 'K'},
                  {"volume", "label data", 'V'},
                  {"sparse", QByteArray(600, 's'), 'S'},
                  {"Seq 1.csv", "cues"}},
                 {{"Seq 1.csv", "cues"}}},
        NameCase{"base-256 size", {{"Seq 1.csv", QByteArray(1500, 'b'), '0', {}, true}}, {{"Seq 1.csv", QByteArray(1500, 'b')}}}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // Test names may hold only letters, digits and underscores: "pax path" becomes "pax_path".
        // Names that differ only in other characters would collide.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(GrandMAUnarchive, UnsafeNamesAreSkippedAndToldInTheImportLog)
{
    // With errors alone in the log, its whole text can be compared with the skip lines below.
    log->SetLogOnlyErrors(true);
    // The fourth member's own name is harmless; the pax path before it replaces that name, so the
    // pax path is what gets judged and reported. The last entry shows that the run goes on after a
    // skip.
    unpack(tar({{"../evil.txt", "x"},
                {"/tmp/abs.txt", "y"},
                {"PaxHeader/x", paxRecord("path", "show/../../pax.txt"), 'x'},
                {"named by the pax header.csv", "z"},
                {"Seq 1.csv", "cues"}}));
    ASSERT_EQ(unpacker->failure.toStdString(), "");
    EXPECT_EQ(filesIn(unpacker->completedFolder), (QMap<QString, QByteArray>{{"Seq 1.csv", "cues"}}));
    EXPECT_EQ(unpacker->SkippedNames(), (QStringList{"../evil.txt", "/tmp/abs.txt", "show/../../pax.txt"}));
    const QString prefix = "ERROR - Archive entry skipped, its path leads out of the archive folder : ";
    EXPECT_EQ(log->Text().split('\n', Qt::SkipEmptyParts),
              (QStringList{prefix + "../evil.txt", prefix + "/tmp/abs.txt", prefix + "show/../../pax.txt"}));
    // filesIn() looks only below the folder, so the place the first name points to is checked by
    // itself.
    EXPECT_FALSE(QFileInfo::exists(QDir(unpacker->TempFilesFolder()).filePath("../evil.txt")));
}

struct DamageCase {
    const char* name;
    QByteArray tarBytes;
    // Without the "Unarchive Error : " that the test puts before it.
    QString message;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class ArchiveDamage : public GrandMAUnarchive, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ArchiveDamage, ADamagedArchiveStopsWithOneMessageAndLeavesNoFolder)
{
    const DamageCase& c = GetParam();
    unpack(c.tarBytes);
    EXPECT_EQ(unpacker->GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(unpacker->failure.toStdString(), ("Unarchive Error : " + c.message).toStdString());
    EXPECT_TRUE(unpacker->completedFolder.isEmpty());
    // Checked before TearDown(), so the failed run itself must have removed the folder.
    EXPECT_FALSE(QFileInfo::exists(unpacker->TempFilesFolder()));
}

// The first case declares 2^40 bytes while only 1024 follow. The last holds one byte more than 1
// MB.
INSTANTIATE_TEST_SUITE_P(
    Damage, ArchiveDamage,
    ::testing::Values(DamageCase{"a base-256 size past the stream's end",
                                 tarHeader({"Huge.csv", {}, '0', {}, true, int64_t(1) << 40}) + QByteArray(2 * kBlock, '\0'),
                                 "the archive is truncated"},
                      DamageCase{"a negative base-256 size",
                                 [] {
                                     QByteArray h = tarHeader({"Neg.csv", {}, '0', {}, true, 0});
                                     // The leading byte's sign bit makes a base-256 number
                                     // negative. With the checksum put right afterwards, the size
                                     // is the only thing left to refuse.
                                     h[124] = char(0xff);
                                     // The checksum is written again over the changed byte.
                                     memset(h.data() + 148, ' ', 8);
                                     int64_t sum = 0;
                                     for (char ch : h)
                                         sum += static_cast<unsigned char>(ch);
                                     const QByteArray checksum = QByteArray::number(qlonglong(sum), 8).rightJustified(6, '0');
                                     memcpy(h.data() + 148, checksum.constData(), 6);
                                     h[154] = '\0';
                                     return h + QByteArray(2 * kBlock, '\0');
                                 }(),
                                 "damaged header in block 0"},
                      // A name or pax header is held whole until its entry comes.
                      DamageCase{"a pax header past 1 MB",
                                 tar({{"PaxHeader/x", QByteArray((1 << 20) + 1, 'a'), 'x'}, {"Seq 1.csv", "cues"}}),
                                 "damaged header in block 0"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// A disk that fills while an entry is unpacked, also only at the entry's last
// bytes: the run ends with the system's words and offers no folder, so no
// shortened file is imported as whole.
TEST_F(GrandMAUnarchive, AnEntryTheDiskCutsShortEndsTheRunWithItsError)
{
    for (const qsizetype size : {qsizetype(200000), qsizetype(3000)}) {
        SCOPED_TRACE(size);
        const QString path = dir.filePath("show.tar.gz");
        // Written before the limit begins, so that the limit falls on the unpacking alone.
        writeGzip(path, tar({{"Seq 1.csv", QByteArray(size, 'c')}}));
        // A new unpacker for each size, so no state, folder or message carries over from the round
        // before.
        unpacker = std::make_unique<Unpacker>();
        unpacker->SetImportLog(log);
        {
            FileSizeLimit full(1000);
            ASSERT_TRUE(full.Active());
            ASSERT_FALSE(unpacker->UnarchiveFile(path));
            unpacker->Deliver();
        }
        EXPECT_EQ(unpacker->GetState(), WorkerThread::State::EndedWithError);
        // A file size limit is reported as EFBIG, not as a full disk's ENOSPC.
        EXPECT_TRUE(unpacker->failure.endsWith(qt_error_string(EFBIG))) << unpacker->failure.toStdString();
        EXPECT_TRUE(unpacker->completedFolder.isEmpty());
        // TearDown() reaches only the last unpacker, so each round clears its own files.
        unpacker->RemoveTempFiles();
    }
}

// No size or count bounds an archive: a large entry and many entries are
// written whole and offered.
TEST_F(GrandMAUnarchive, LargeAndManyEntriesAreAllUnpacked)
{
    QList<Member> members;
    QMap<QString, QByteArray> files;
    const QByteArray large(12 << 20, 'x');
    members.append(Member("Seq 1.csv", large));
    files.insert("Seq 1.csv", large);
    // Each entry holds its own number, so contents written under the wrong name would show. A
    // header and one padded block make 1024 bytes per entry.
    for (int i = 0; i < 10000; ++i) {
        const QByteArray name = "Presets " + QByteArray::number(i) + ".csv";
        members.append(Member(name, QByteArray::number(i)));
        files.insert(QString::fromLatin1(name), QByteArray::number(i));
    }
    unpack(tar(members));
    EXPECT_EQ(unpacker->failure.toStdString(), "");
    ASSERT_EQ(unpacker->completedFolder.toStdString(), unpacker->TempFilesFolder().toStdString());
    // The 10000 small entries and the large one.
    EXPECT_EQ(unpacker->EntryCount(), 10001);
    EXPECT_EQ(filesIn(unpacker->completedFolder), files);
}

} // namespace
