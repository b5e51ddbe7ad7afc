/*
 * Saves files through WholeFileWriter into a temporary folder and checks the reported outcome, the
 * bytes on disk and the folder's list of names. The fixture puts a known prefs.xml there before
 * each test, so a failed save can be compared with it. The failure cases are functions run by one
 * parameterised test, which expects the same untouched folder from them all and differs only in
 * the step and error number. Full disks are imitated with FileSizeLimit, under which a write past
 * the limit fails with EFBIG.
 */
#include "platform/files/WholeFileWriter.h"
#include "support/FilePermissions.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cerrno>
#include <climits>
#include <gtest/gtest.h>

namespace {

using Step = WholeFileWriter::Step;

const QByteArray kOld = "the old file, as it was\n";

class WholeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        put(target(), kOld);
    }

    QString target() const { return mDir.filePath("prefs.xml"); }
    // Hidden names are listed as well, so a temporary file whose name starts with a dot would be
    // seen. QDir sorts by name, which lets two lists be compared directly.
    QStringList entries() const { return QDir(mDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    // It returns nothing because the ASSERT macros leave with a plain return, which a function
    // with a result could not use.
    static void put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir mDir;
};

TEST_F(WholeFileWriterTest, ANewContentReplacesTheOldOneAndLeavesNoTemporaryFile)
{
    const WholeFileWriter::Outcome out = WholeFileWriter::Write(target(), "new");
    EXPECT_TRUE(out.Ok()) << out.errorText.toStdString();
    EXPECT_EQ(contents(target()), "new");
    EXPECT_EQ(entries(), QStringList{"prefs.xml"});

    // A file not there yet is made, also one whose name is as long as names may be.
    EXPECT_TRUE(WholeFileWriter::Write(mDir.filePath("fresh.txt"), "").Ok());
    EXPECT_TRUE(QFileInfo::exists(mDir.filePath("fresh.txt")));
    // The name has NAME_MAX characters, so a temporary name made by adding to it would be too long
    // for the file system.
    const QString longest = mDir.filePath(QString(NAME_MAX, QLatin1Char('n')));
    EXPECT_TRUE(WholeFileWriter::Write(longest, "long").Ok());
    EXPECT_EQ(contents(longest), "long");
}

TEST_F(WholeFileWriterTest, TheNewFileKeepsTheOldPermissionsAndALinkStaysALink)
{
    ASSERT_TRUE(QFile::setPermissions(target(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(target(), mDir.filePath("link.xml")));
    // Read back rather than taken from the flags set above, since Qt may also report the current
    // user's rights in the result.
    const QFileDevice::Permissions before = QFile::permissions(target());

    // A rename onto the link's own path would put a plain file in its place and leave prefs.xml
    // with the old text; both are checked below.
    ASSERT_TRUE(WholeFileWriter::Write(mDir.filePath("link.xml"), "through the link").Ok());
    EXPECT_TRUE(QFileInfo(mDir.filePath("link.xml")).isSymLink());
    EXPECT_EQ(contents(target()), "through the link");
    EXPECT_EQ(QFile::permissions(target()), before);
}

// Each way a save can fail: the old file stays byte for byte, nothing is left
// beside it, and the failed step is named with the system's words.
struct FailureCase {
    const char* name;
    // The paths come in as arguments because the cases are built before any test has its temporary
    // folder. A case that changes the folder for its own ends must put it back, as the test
    // compares the names before and after.
    std::function<WholeFileWriter::Outcome(const QString& dir, const QString& target)> run;
    Step step;
    int error;
};

// Without this, gtest would describe a failing case by the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WholeFileWriterFailure : public WholeFileWriterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WholeFileWriterFailure, LeavesTheOldFileAsItWas)
{
    const QStringList before = entries();
    const WholeFileWriter::Outcome out = GetParam().run(mDir.path(), target());
    EXPECT_FALSE(out.Ok());
    EXPECT_EQ(out.failedStep, GetParam().step);
    EXPECT_EQ(out.errorNumber, GetParam().error);
    EXPECT_EQ(out.errorText, qt_error_string(GetParam().error));
    EXPECT_EQ(contents(target()), kOld);
    EXPECT_EQ(entries(), before);
}

// Opens the target under a size limit, lets fill write to it, and expects the commit to fail
// whatever fill itself noticed. The limit is set before the file is opened, so it covers each
// write. As locals go in reverse order, fsize is destroyed before file. The checks are EXPECTs
// because the function has a result to return.
WholeFileWriter::Outcome underLimit(rlim_t limit, const std::function<void(WholeFileWriter&)>& fill, const QString& target,
                                    QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    WholeFileWriter file(target);
    FileSizeLimit fsize(limit);
    EXPECT_TRUE(fsize.Active());
    EXPECT_TRUE(file.open(mode));
    fill(file);
    EXPECT_FALSE(file.Commit());
    return file.Result();
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileWriterFailure,
                         ::testing::Values(
                             // A write the disk cuts short fails there, and every write after it.
                             FailureCase{"a write cut short",
                                         [](const QString&, const QString& t) {
                                             return underLimit(
                                                 100000,
                                                 [](WholeFileWriter& f) {
                                                     // 300000 bytes against a limit of 100000: the answer
                                                     // is -1, not the count that did fit. The 4 bytes
                                                     // after it are refused too, so a file with a gap
                                                     // cannot come about.
                                                     EXPECT_EQ(f.write(QByteArray(300000, 'x')), -1);
                                                     EXPECT_EQ(f.write("more"), -1);
                                                 },
                                                 t);
                                         },
                                         Step::Write, EFBIG},
                             // What still sits in the buffer fails at the commit's flush, which
                             // the writers above never see (their own writes all succeeded).
                             FailureCase{"the last flush",
                                         [](const QString&, const QString& t) {
                                             return underLimit(
                                                 10,
                                                 [](WholeFileWriter& f) {
                                                     QXmlStreamWriter xml(&f);
                                                     xml.writeStartDocument();
                                                     xml.writeTextElement("root", QString(1000, 'y'));
                                                     xml.writeEndDocument();
                                                     // The document is over 1000 bytes with a limit of
                                                     // 10, yet the XML writer sees no error. Code that
                                                     // asks only the XML writer would take the save for
                                                     // good; Commit has to be asked.
                                                     EXPECT_FALSE(xml.hasError());
                                                 },
                                                 t);
                                         },
                                         Step::Write, EFBIG},
                             // A new file made under its own name is removed again.
                             FailureCase{"a new file cut short",
                                         [](const QString& d, const QString&) {
                                             // The target here is new.txt, so the check on
                                             // prefs.xml says little; it is the list of names that
                                             // would show a cut-off file left behind. The result
                                             // of the write is ignored, since underLimit checks
                                             // the commit.
                                             return underLimit(
                                                 10, [](WholeFileWriter& f) { f.write(QByteArray(100, 'n')); }, d + "/new.txt",
                                                 QIODevice::WriteOnly | QIODevice::NewOnly);
                                         },
                                         Step::Write, EFBIG},
                             FailureCase{"a new file where one is",
                                         [](const QString&, const QString& t) {
                                             // SetUp has already made prefs.xml, so NewOnly is
                                             // refused at the open with EEXIST and the old bytes
                                             // stay.
                                             return WholeFileWriter::Write(t, "new", QIODevice::WriteOnly | QIODevice::NewOnly);
                                         },
                                         Step::Create, EEXIST},
                             FailureCase{"a folder that is not there",
                                         [](const QString& d, const QString&) {
                                             return WholeFileWriter::Write(d + "/gone/prefs.xml", "new");
                                         },
                                         Step::Create, ENOENT},
                             // The rename is refused: a folder stands where the file would go.
                             FailureCase{"a folder in the target's place",
                                         [](const QString& d, const QString&) {
                                             QDir(d).mkdir("taken");
                                             // Moving prefs.xml inside makes the folder non-empty,
                                             // so it could not be swapped away as an empty one
                                             // might.
                                             QFile::rename(d + "/prefs.xml", d + "/taken/keep");
                                             const WholeFileWriter::Outcome out = WholeFileWriter::Write(d + "/taken", "new");
                                             // The outcome is already held, so the folder can be
                                             // restored: first the file goes back to where the
                                             // test looks for it, then rmdir, which removes only
                                             // an empty folder.
                                             QFile::rename(d + "/taken/keep", d + "/prefs.xml");
                                             QDir(d).rmdir("taken");
                                             return out;
                                         },
                                         Step::Replace, EISDIR},
                             FailureCase{"a cancelled write",
                                         [](const QString&, const QString& t) {
                                             WholeFileWriter file(t);
                                             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                                             file.write("half");
                                             // No write has failed here. Closing before the commit
                                             // is what gives the save up, so Commit refuses and
                                             // the result carries ECANCELED, with prefs.xml
                                             // keeping its old text instead of "half".
                                             file.close();
                                             EXPECT_FALSE(file.Commit());
                                             return file.Result();
                                         },
                                         Step::Write, ECANCELED},
                             FailureCase{"an append",
                                         [](const QString&, const QString& t) {
                                             WholeFileWriter file(t);
                                             // Append is turned down by open itself, and the
                                             // result can be read without a commit.
                                             EXPECT_FALSE(file.open(QIODevice::WriteOnly | QIODevice::Append));
                                             return file.Result();
                                         },
                                         Step::Create, EINVAL}));

TEST_F(WholeFileWriterTest, AFolderThatRefusesTheFileFailsBeforeAnythingIsWritten)
{
    const QString folder = mDir.path();
    const QString result = WithFilePermissionsBinding([&] {
        // Read and execute still let the folder be listed and its files reached, but without write
        // no new name can be made in it, hence EACCES at the Create step.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const WholeFileWriter::Outcome out = WholeFileWriter::Write(folder + "/prefs.xml", "new");
        // Write permission comes back before the lambda ends; without it the temporary folder
        // could not be emptied when the fixture goes.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return QString("%1 %2").arg(int(out.failedStep)).arg(out.errorNumber);
    });
    EXPECT_EQ(result, QString("%1 %2").arg(int(Step::Create)).arg(EACCES));
    EXPECT_EQ(contents(target()), kOld);
    EXPECT_EQ(entries(), QStringList{"prefs.xml"});
}

TEST_F(WholeFileWriterTest, TheNextWriteWithSpaceStoresEverything)
{
    {
        // Ten bytes against a limit of 4 must fail. The inner block ends the limit's life, so the
        // same write is then repeated without it and has to store all ten.
        FileSizeLimit limit(4);
        ASSERT_TRUE(limit.Active());
        ASSERT_FALSE(WholeFileWriter::Write(target(), "0123456789").Ok());
    }
    ASSERT_EQ(contents(target()), kOld);
    ASSERT_TRUE(WholeFileWriter::Write(target(), "0123456789").Ok());
    EXPECT_EQ(contents(target()), "0123456789");
}

} // namespace
