/*
 * Runs each prompt call on a std::thread while the main thread blocks in join, then compares the
 * returned answer, the log lines and the message boxes posted for later. A call that waited for
 * the main thread's event loop would hang here, since join does not run that loop. The case table
 * feeds one parameterized test body, and each case's lambda turns its result into text so that all
 * calls compare alike. A dialog with just its action button is posted, while one offering a choice
 * is answered at once and only logged.
 */
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/QtPrompts.h"
#include "support/PostedMessageBoxes.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// What one call of the interactive service answers from a worker thread, and whether it
// reaches the screen later.
struct WorkerCallCase {
    const char* name;
    std::function<QString(QtPrompts&)> call; // the answer, as text
    // Empty for a call without a result and for a chooser that answers as cancelled.
    QString answer;
    QStringList shownOnGuiThread;
    QString logged;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkerCallCase; failures then print the case name instead of raw bytes.
void PrintTo(const WorkerCallCase& c, std::ostream* os) { *os << c.name; }

QString buttonName(Prompts::Button b)
{
    switch (b) {
    case Prompts::Button::Action: return QStringLiteral("Action");
    case Prompts::Button::Cancel: return QStringLiteral("Cancel");
    case Prompts::Button::Alternate: return QStringLiteral("Alternate");
    }
    return {};
}

// The alternate caption is set even when its button is hidden, so the cases differ only in the two
// visibility flags.
Prompts::Dialog question(bool cancel, bool alternate)
{
    Prompts::Dialog d;
    d.message = QStringLiteral("Replace the data?");
    d.explanation = QStringLiteral("The show holds data of another console.");
    d.actionCaption = QStringLiteral("Replace");
    d.cancelVisible = cancel;
    d.alternateVisible = alternate;
    d.alternateCaption = QStringLiteral("Merge");
    return d;
}

class QtPromptsFromWorker : public ::testing::TestWithParam<WorkerCallCase> {};

TEST_P(QtPromptsFromWorker, AnswersWithoutWaitingLogsAndPostsOnlyMessages)
{
    const WorkerCallCase& c = GetParam();
    ASSERT_TRUE(TakePostedMessageBoxes().isEmpty());
    // Must exist before the worker starts, or the line that the call logs would be missed.
    DebugLog::Capture log;
    QtPrompts prompts;
    // Written by the worker without a lock; join orders that write before the comparison below.
    QString answer;
    // The main thread joins without turning its event loop, as a closing show does.
    std::thread worker([&] { answer = c.call(prompts); });
    // Nothing may return between starting the thread and this join: destroying a joinable
    // std::thread ends the process.
    worker.join();

    EXPECT_EQ(answer, c.answer);
    // Compares the whole list, so a second log line fails the test too.
    EXPECT_EQ(log.lines(), QStringList{c.logged});
    EXPECT_EQ(TakePostedMessageBoxes(), c.shownOnGuiThread);
}

const QString kReplace = QStringLiteral("Replace the data?");
// Reads kReplace, so it has to be defined after it. The log joins message and explanation with a
// space, while the posted box carries the message alone.
const QString kReplaceLogged = kReplace + QStringLiteral(" The show holds data of another console.");

// The last lambda supplies the test name suffix, so case names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, QtPromptsFromWorker,
    ::testing::Values(
        WorkerCallCase{"MessageBox",
                       [](QtPrompts& p) {
                           p.MsgBox(QStringLiteral("Universe Update Error !"));
                           return QString();
                       },
                       QString(),
                       {QStringLiteral("Universe Update Error !")},
                       QStringLiteral("QtPrompts - message from a worker thread : Universe Update Error !")},
        WorkerCallCase{"DialogWithOnlyItsActionButton",
                       [](QtPrompts& p) { return buttonName(p.ShowDialog(question(false, false))); },
                       QStringLiteral("Action"),
                       {kReplace},
                       QStringLiteral("QtPrompts - message from a worker thread : ") + kReplaceLogged},
        WorkerCallCase{"QuestionWithCancel",
                       [](QtPrompts& p) { return buttonName(p.ShowDialog(question(true, false))); },
                       QStringLiteral("Action"),
                       {},
                       QStringLiteral("QtPrompts - question from a worker thread answered Replace : ") + kReplaceLogged},
        WorkerCallCase{"QuestionWithAlternate",
                       [](QtPrompts& p) { return buttonName(p.ShowDialog(question(false, true))); },
                       QStringLiteral("Action"),
                       {},
                       QStringLiteral("QtPrompts - question from a worker thread answered Replace : ") + kReplaceLogged},
        WorkerCallCase{"OpenFile",
                       [](QtPrompts& p) { return p.OpenFile(QStringLiteral("Open Show"), QStringLiteral("/tmp"), {}); },
                       QString(),
                       {},
                       QStringLiteral("QtPrompts - file chooser from a worker thread answered cancelled : Open Show")},
        WorkerCallCase{"SaveFile",
                       [](QtPrompts& p) {
                           // Neither the folder nor a.orv appears in the expected log line, which
                           // ends with the title.
                           return p.SaveFile(QStringLiteral("Save Show"), QStringLiteral("/tmp"), QStringLiteral("a.orv"), {});
                       },
                       QString(),
                       {},
                       QStringLiteral("QtPrompts - file chooser from a worker thread answered cancelled : Save Show")},
        WorkerCallCase{"SelectFolder",
                       [](QtPrompts& p) { return p.SelectFolder(QStringLiteral("Export To"), QStringLiteral("/tmp")); },
                       QString(),
                       {},
                       QStringLiteral("QtPrompts - folder chooser from a worker thread answered cancelled : Export To")}),
    [](const ::testing::TestParamInfo<WorkerCallCase>& info) { return std::string(info.param.name); });

} // namespace
