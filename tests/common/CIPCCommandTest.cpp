/*
 * Checks how a message text is cut into a four-character command and its data, how the two are
 * joined again for sending, and how the web server's helper program is looked up below a program
 * folder. The splitting runs over a table of cases. The lookup is tested in a temporary folder
 * whose contents change from step to step, so each step there relies on the ones before it.
 */
#include "common/webserver/CIPCCommand.h"
#include "common/webserver/modWebServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    QString message;
    QString command;
    QString data;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class CIPCCommandSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CIPCCommandSplit, AReceivedMessageSplitsAfterItsFourthCharacter)
{
    const CIPCCommand command(GetParam().message);
    EXPECT_EQ(command.Command, GetParam().command);
    EXPECT_EQ(command.Data, GetParam().data);
}

// Four characters outside the Basic Multilingual Plane, two UTF-16 units each.
const QString kWide = QString::fromUcs4(U"\U0001F3AD\U0001F3AC\U0001F3B5\U0001F3B6");

// Fewer than four characters leave both parts empty, and nothing is trimmed, so a leading space
// counts as a character. Counting goes by whole characters and not by UTF-16 units: kWide is eight
// units long yet forms just one command, while its first six units are only three characters and
// give nothing.
INSTANTIATE_TEST_SUITE_P(
    Messages, CIPCCommandSplit,
    ::testing::Values(SplitCase{"code alone", QStringLiteral("RiQL"), QStringLiteral("RiQL"), QString()},
                      SplitCase{"code and data", QStringLiteral("RiQLabc"), QStringLiteral("RiQL"), QStringLiteral("abc")},
                      SplitCase{"three characters", QStringLiteral("abc"), QString(), QString()},
                      SplitCase{"empty", QString(), QString(), QString()},
                      SplitCase{"leading space", QStringLiteral(" RiQL"), QStringLiteral(" RiQ"), QStringLiteral("L")},
                      SplitCase{"line end after the code", QStringLiteral("RiQL\r\n"), QStringLiteral("RiQL"),
                                QStringLiteral("\r\n")},
                      SplitCase{"wide characters", kWide + QStringLiteral("x"), kWide, QStringLiteral("x")},
                      SplitCase{"three wide characters", kWide.left(6), QString(), QString()}));

// The four-character rule applies to received text alone. Given as a code, "rpQLxx" stays whole,
// but its wire text would be split on receipt into "rpQL" and "xx", and "rp" would arrive as two
// empty parts.
TEST(CIPCCommand, TheTwoTextFormKeepsWhatItIsGiven)
{
    for (const QString& code : {QStringLiteral("rp"), QStringLiteral("rpQLxx"), QString()}) {
        const CIPCCommand command(code, QString());
        EXPECT_EQ(command.Command, code);
        EXPECT_EQ(command.Data, QString());
        EXPECT_EQ(command.ToWireText(), code);
    }
    EXPECT_EQ(CIPCCommand(QStringLiteral("rpQL"), QStringLiteral("<CueList/>")).ToWireText(), QStringLiteral("rpQL<CueList/>"));
}

TEST(FindWebServerApplication, FindsOnlyTheHelperOfThatExactName)
{
    QTemporaryDir program;
    const QString folder = program.filePath(QStringLiteral("WebServer"));
    const QString helper = QDir(folder).filePath(QStringLiteral("ORV_WebServer"));
    // The file is left empty, which is enough for the lookup. A failed ASSERT in here leaves only
    // the lambda, and the test goes on.
    auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(modWebServer::FindWebServerApplication(QString()), QString());
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), QString()); // no folder
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), QString()); // no helper
    // A name with an added suffix must not be taken for the helper.
    touch(helper + QStringLiteral(".exe"));
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), QString());
    touch(helper);
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), helper);

    // A link to the helper gives the link's target; a link to nothing is no helper.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("server"));
    touch(target);
    // QFile::link does not replace an existing file, so the name has to be freed first.
    ASSERT_TRUE(QFile::remove(helper));
    ASSERT_TRUE(QFile::link(target, helper));
    // The expected path is made canonical as well, because the temporary folder may itself be
    // reached through a link.
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), QFileInfo(target).canonicalFilePath());
    ASSERT_TRUE(QFile::remove(target));
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), QString());

    // A folder of that name (an application bundle) is the helper too.
    ASSERT_TRUE(QFile::remove(helper));
    // The folder can be made only once the dangling link no longer holds the name.
    ASSERT_TRUE(QDir().mkpath(helper));
    EXPECT_EQ(modWebServer::FindWebServerApplication(program.path()), helper);
}

} // namespace
