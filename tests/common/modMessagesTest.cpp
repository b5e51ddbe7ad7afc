/*
 * Runs the message helpers against a scripted prompt double and compares the boxes it recorded
 * with the expected text, icon and buttons, so no real dialog opens and waits for a click. The
 * fixture gives every message test a fresh recorder and a log capture. The rest of the tests need
 * neither: they move real but unshown buttons with SwapButtonPositions and probe the limit of
 * ExceedsFiveDigits.
 */
#include "common/ProductInfo.h"
#include "common/modMessages.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every box goes through the prompt service; the scripted double records it,
// and the log capture proves nothing is written to the debug log on the way.
class MessagesTest : public ::testing::Test {
protected:
    // The order of these members matters: scope refers to prompts, so prompts has to be built
    // first and, as members are destroyed in reverse, outlives it.
    ScriptedPrompts prompts;
    ScopedPrompts scope{prompts};
    DebugLog::Capture log;
};

// ---- ShowFileError -------------------------------------------------------------

struct FileErrorCase {
    int64_t code;
    const char* detail;
    const char* expected;
};
void PrintTo(const FileErrorCase& c, std::ostream* os) { *os << c.code << " \"" << c.detail << '"'; }

// MessagesTest already derives from testing::Test, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class ShowFileErrorTest : public MessagesTest, public ::testing::WithParamInterface<FileErrorCase> {};
TEST_P(ShowFileErrorTest, ShowsThePlainBoxForTheCode)
{
    const auto& c = GetParam();
    ShowFileError(c.code, QString::fromUtf8(c.detail));
    const QList<ScriptedPrompts::Shown> shown = prompts.shown();
    // This has to be an ASSERT: with an empty list the test must stop before shown[0] is read.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, ScriptedPrompts::Shown::Kind::MsgBox);
    EXPECT_EQ(shown[0].text, QString::fromUtf8(c.expected));
    EXPECT_TRUE(log.lines().isEmpty());
}
// Codes 100 to 105 have names, and the neighbours 99 and 106 fall back to the bare number, as do 0
// and negative codes. A detail goes on a second line; without one there is no trailing line break.
// The long code shows that digits are written without grouping.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowFileErrorTest,
    ::testing::Values(FileErrorCase{100, "", "File Error : DestDoesNotExistError"},
                      FileErrorCase{101, "", "File Error : FileNotFound"},
                      FileErrorCase{101, "CopyToTempFile-inSourceFile.CopyFileTo",
                                    "File Error : FileNotFound\nCopyToTempFile-inSourceFile.CopyFileTo"},
                      FileErrorCase{102, "", "File Error : AccessDenied"}, FileErrorCase{103, "", "File Error : NotEnoughMemory"},
                      FileErrorCase{104, "", "File Error : FileInUse"}, FileErrorCase{105, "x", "File Error : InvalidName\nx"},
                      FileErrorCase{0, "", "File Error : Code 0"}, FileErrorCase{-43, "", "File Error : Code -43"},
                      FileErrorCase{106, "", "File Error : Code 106"}, FileErrorCase{99, "d", "File Error : Code 99\nd"},
                      FileErrorCase{1234567, "", "File Error : Code 1234567"}));

// ---- ShowMessageDialog -------------------------------------------------------------

TEST_F(MessagesTest, MessageDialogIsAStopBoxWithOneOK)
{
    ShowMessageDialog(QStringLiteral("Reference ID already exists."), QString());
    ASSERT_EQ(prompts.shown().size(), 1);
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.icon, Prompts::Icon::Stop);
    EXPECT_EQ(d.title, QStringLiteral("Error"));
    EXPECT_EQ(d.message, QStringLiteral("Reference ID already exists."));
    EXPECT_TRUE(d.explanation.isEmpty());
    EXPECT_EQ(d.actionCaption, QStringLiteral("OK"));
    EXPECT_FALSE(d.cancelVisible);
    EXPECT_FALSE(d.alternateVisible);
    EXPECT_EQ(d.parent, nullptr);
}

TEST_F(MessagesTest, MessageDialogWithExplanationAndParent)
{
    QWidget window;
    ShowMessageDialog(QStringLiteral("An error occured trying to create the report."), QStringLiteral("Details"), &window);
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.explanation, QStringLiteral("Details"));
    EXPECT_EQ(d.parent, &window);
}

// ---- ShowNonFatalError -------------------------------------------------------------

QString supportLine()
{
    // Built from ProductInfo, so a changed support address needs no change in the expected texts.
    return QStringLiteral("If this issue continues, please email ") + ProductInfo::SupportEmailAddress()
           + QStringLiteral(" with the details below");
}

TEST_F(MessagesTest, NonFatalErrorWithoutMessageUsesTheStandardText)
{
    ShowNonFatalError(NilObjectException(QStringLiteral("filter failed")), QString());
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.icon, Prompts::Icon::Caution);
    EXPECT_TRUE(d.title.isEmpty());
    EXPECT_EQ(d.message,
              QStringLiteral("A non-fatal error has occured. It may be wise to save before continuing.\n") + supportLine());
    EXPECT_EQ(d.explanation, QStringLiteral("NilObjectException\nfilter failed"));
    EXPECT_EQ(d.actionCaption, QStringLiteral("OK"));
    EXPECT_FALSE(d.cancelVisible);
    EXPECT_FALSE(d.alternateVisible);
}

TEST_F(MessagesTest, NonFatalErrorMessageReplacesTheStandardText)
{
    // The caller's message replaces the first line only, and the support line still follows. The
    // explanation is the exception's type name, a line break and its own text.
    ShowNonFatalError(std::runtime_error("copy failed"),
                      QStringLiteral("An error occured while trying to copy the file to import from."));
    const Prompts::Dialog d = prompts.lastDialog();
    EXPECT_EQ(d.message, QStringLiteral("An error occured while trying to copy the file to import from.\n") + supportLine());
    EXPECT_EQ(d.explanation, QStringLiteral("std::runtime_error\ncopy failed"));
}

TEST_F(MessagesTest, NonFatalErrorFromCatchAll)
{
    try {
        throw IOException(QStringLiteral("temp file locked"));
    } catch (...) {
        // Inside catch (...) the exception has no name, so it is handed on as a pointer, from
        // which the type and text are still recovered. A thrown int has neither and gives "Unknown
        // Exception" with an empty second line, and so does a null pointer.
        ShowNonFatalError(std::current_exception(), QString());
    }
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("IOException\ntemp file locked"));

    try {
        throw 7;
    } catch (...) {
        ShowNonFatalError(std::current_exception(), QStringLiteral("m"));
    }
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("Unknown Exception\n"));
    ShowNonFatalError(std::exception_ptr(), QString());
    EXPECT_EQ(prompts.lastDialog().explanation, QStringLiteral("Unknown Exception\n"));
    EXPECT_EQ(prompts.shown().size(), 3);
}

// ---- SwapButtonPositions --------------------------------------------------------

struct SwapCase {
    // The left-hand button moves so that it ends where the right-hand one ended, and the
    // right-hand one takes the left-hand start; heights on the window are exchanged and sizes
    // stay. In DifferentWidths the right end is 200 + 100 = 300, so the 80 wide button goes to 300
    // - 80 = 220. With equal left edges the wider button counts as left-hand, which can give a
    // negative position: 10 + 80 - 120 = -30.
    const char* name;
    QRect first, second;      // before
    QPoint firstAt, secondAt; // after
};
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class SwapButtonPositionsTest : public ::testing::TestWithParam<SwapCase> {};
TEST_P(SwapButtonPositionsTest, MovesTheButtons)
{
    const auto& c = GetParam();
    QWidget window;
    // Declared after their parent, the buttons are destroyed first and leave its child list. In
    // the other order the window would delete objects that live on the stack.
    QPushButton confirm(&window), cancel(&window);
    confirm.setGeometry(c.first);
    cancel.setGeometry(c.second);
    SwapButtonPositions(&confirm, &cancel);
    EXPECT_EQ(confirm.pos(), c.firstAt);
    EXPECT_EQ(cancel.pos(), c.secondAt);
    EXPECT_EQ(confirm.size(), c.first.size());
    EXPECT_EQ(cancel.size(), c.second.size());
}
INSTANTIATE_TEST_SUITE_P(
    Cases, SwapButtonPositionsTest,
    ::testing::Values(
        SwapCase{"DifferentWidths", QRect(100, 50, 80, 20), QRect(200, 50, 100, 20), QPoint(220, 50), QPoint(100, 50)},
        SwapCase{"EqualWidths", QRect(300, 360, 80, 20), QRect(212, 362, 80, 22), QPoint(212, 362), QPoint(300, 360)},
        SwapCase{"RightHandFirst", QRect(200, 50, 100, 20), QRect(100, 50, 80, 20), QPoint(100, 50), QPoint(220, 50)},
        // The wider one counts as left-hand: it ends where the narrower one ended.
        SwapCase{"EqualLeftsWiderIsLeftHand", QRect(10, 5, 80, 20), QRect(10, 30, 120, 20), QPoint(10, 30), QPoint(-30, 5)},
        SwapCase{"EqualLeftsWiderFirst", QRect(10, 5, 120, 20), QRect(10, 30, 80, 20), QPoint(-30, 30), QPoint(10, 5)}));

TEST(SwapButtonPositions, TwiceRestoresEqualWidthButtons)
{
    QWidget window;
    QPushButton a(&window), b(&window);
    a.setGeometry(300, 360, 80, 20);
    b.setGeometry(212, 360, 80, 20);
    SwapButtonPositions(&a, &b);
    SwapButtonPositions(&a, &b);
    EXPECT_EQ(a.geometry(), QRect(300, 360, 80, 20));
    EXPECT_EQ(b.geometry(), QRect(212, 360, 80, 20));
}

TEST(SwapButtonPositions, NullControlRaisesNilObject)
{
    QPushButton a;
    EXPECT_THROW(SwapButtonPositions(&a, nullptr), NilObjectException);
    EXPECT_THROW(SwapButtonPositions(nullptr, &a), NilObjectException);
}

// ---- ExceedsFiveDigits ----------------------------------------------------------------

TEST(ExceedsFiveDigits, OnlyAboveNinetyNineThousandNineHundredNinetyNine)
{
    // The test is on the signed value, not on the number of digits, so -100000 does not exceed.
    // INT64_MIN is included because it has no positive counterpart: a version that took the
    // absolute value first would overflow there.
    EXPECT_FALSE(ExceedsFiveDigits(99999));
    EXPECT_TRUE(ExceedsFiveDigits(100000));
    EXPECT_FALSE(ExceedsFiveDigits(0));
    EXPECT_FALSE(ExceedsFiveDigits(-100000));
    EXPECT_FALSE(ExceedsFiveDigits(INT64_MIN));
    EXPECT_TRUE(ExceedsFiveDigits(INT64_MAX));
}

} // namespace
