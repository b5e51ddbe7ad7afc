#include "AppTestFixture.h"

#include "commands/CommandBase.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/preferences/windPreferences.h"
#include "db/RecordSet.h"
#include "db/TestShowDocument.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"
#include "reports/datasource/winDBConnection.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/thread/RKT_Thread.h"
#include "rig/console/cntConsolePatch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// A failure that a handler passes on, as raised, reaches the program's
// unhandled-failure handling through the entry point the user drove (or the
// caller, where that is where it goes), and nothing it interrupted is left
// half-written.
namespace {

// What a row saw: the failures the unhandled-failure handling received (entry
// point and message), the one its caller received, and whether everything the
// failure interrupted is as it was before.
struct Seen {
    QStringList reported;
    QString raisedToCaller;
    bool untouched = false;
};

class FailuresPassedOn;

struct FailureCase {
    const char* name;
    std::function<Seen(FailuresPassedOn& program)> run;
    QStringList reported;   // "<entry point> : <message>", the message's start
    QString raisedToCaller; // the caller's failure message, the start
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The program's object in a private home (the close sequence is one of the
// entry points), with what a row needs of it.
class FailuresPassedOn : public AppTestFixture, public ::testing::WithParamInterface<FailureCase> {
public:
    App& Program() { return app; }
    windLaunch* LaunchWindow() { return launchWindow(); }
    int Quits() const { return quits; }
};

// Records what reaches the unhandled-failure handling while it lives.
class Recorder {
public:
    Recorder()
        : mPrevious(EventGuard::SetUnhandledExceptionHandler([this](const EventGuard::UnhandledError& e) {
              reported << e.where + QStringLiteral(" : ") + e.message;
              return true;
          }))
    {}
    ~Recorder() { EventGuard::SetUnhandledExceptionHandler(mPrevious); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    QStringList reported;

private:
    EventGuard::Handler mPrevious;
};

QString storedUserHeadings(SQLiteDatabase& db)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT group_concat(User1ColumnName, '|') FROM ShowPreferences"));
    return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("?");
}

// A save whose command writes its row and then fails with a failure of no
// kind the undo history reports itself.
class FailingSaveCommand : public CommandBase {
public:
    explicit FailingSaveCommand(std::shared_ptr<SQLiteDatabase> db) : CommandBase(QStringLiteral("Change Preferences")), mDb(db)
    {}
    void Execute() override
    {
        mDb->SQLExecute(QStringLiteral("INSERT INTO ShowPreferences (User1ColumnName) VALUES ('Gel')"));
        throw std::runtime_error("disk I/O error");
    }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

Seen preferencesDialogOK(FailuresPassedOn&)
{
    TestShowDocument show;
    const QString before = storedUserHeadings(*show.db);
    CommandHistory::ClearCommandHistory();
    Recorder recorder;
    windPreferences dialog;
    dialog.SetSavePreferencesHook([&show](const DocumentPreferencesValues&) {
        return CommandHistory::ExecuteCommand(std::make_shared<FailingSaveCommand>(show.db));
    });
    DocumentPreferencesValues prefs;
    bool openWithEdit = false;
    QTimer::singleShot(0, &dialog, [&dialog, &openWithEdit] {
        auto* heading = dialog.findChild<QLineEdit*>(QStringLiteral("textUserColHeading1"));
        heading->setText(QStringLiteral("Gel"));
        dialog.findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
        openWithEdit = dialog.isVisible() && heading->text() == QLatin1String("Gel");
        dialog.reject();
    });
    dialog.ShowDocumentPreferencesDialog(nullptr, &prefs, {});
    Seen seen;
    seen.reported = recorder.reported;
    seen.untouched = openWithEdit && storedUserHeadings(*show.db) == before && CommandHistory::UndoMenuText() == "Undo";
    return seen;
}

Seen reportThreadHandler(FailuresPassedOn&)
{
    Recorder recorder;
    QStringList delivered;
    RKT_Thread thread;
    thread.Run = [](RKT_Thread& t) {
        for (const char* value : {"page 1", "page 2"}) {
            auto d = std::make_shared<Dictionary>();
            d->SetValue(QStringLiteral("k"), QString::fromLatin1(value));
            t.UpdateUI(d);
        }
    };
    thread.HandleEvent = [&delivered](RKT_Thread&, const QString& text) { delivered << text; };
    thread.UIUpdate = [&delivered](RKT_Thread&, const RKT_Thread::DictionaryPtr& d) {
        if (d->Value(QStringLiteral("k")) == QLatin1String("page 1"))
            throw std::runtime_error("the page cannot be shown");
        delivered << d->Value(QStringLiteral("k")).toString();
    };
    thread.Start();
    const bool ended = QTest::qWaitFor(
        [&delivered] { return delivered.contains(QLatin1String("Finished")) && delivered.contains(QLatin1String("page 2")); },
        5000);
    Seen seen;
    seen.reported = recorder.reported;
    // The failed delivery is lost; the rest still comes.
    seen.untouched = ended && delivered.contains(QLatin1String("Start")) && delivered.contains(QLatin1String("page 2"))
                     && delivered.contains(QLatin1String("Finished")) && !delivered.contains(QLatin1String("page 1"));
    return seen;
}

Seen backgroundTaskHandler(FailuresPassedOn&)
{
    Recorder recorder;
    QStringList delivered;
    Task task;
    task.SetRunHandler([](Task& t) {
        t.UpdateUI({{QStringLiteral("k"), QStringLiteral("photo 1")}});
        t.UpdateUI({{QStringLiteral("k"), QStringLiteral("photo 2")}});
    });
    task.SetUpdateUIHandler([&delivered](const QVariantMap& m) {
        if (m.value(QStringLiteral("k")) == QLatin1String("photo 1"))
            throw std::runtime_error("the photo cannot be shown");
        delivered << m.value(QStringLiteral("k")).toString();
    });
    task.SetFinishedHandler([&delivered] { delivered << QStringLiteral("Finished"); });
    task.Start();
    const bool failed = QTest::qWaitFor([&recorder] { return !recorder.reported.isEmpty(); }, 5000);
    task.Wait();
    // The failed delivery is lost; what was queued behind it, the run's end
    // included, still arrives though the run posts nothing more.
    const bool ended = QTest::qWaitFor([&delivered] { return delivered.contains(QLatin1String("Finished")); }, 5000);
    Seen seen;
    seen.reported = recorder.reported;
    seen.untouched = failed && ended && delivered == QStringList({"photo 2", "Finished"});
    return seen;
}

Seen consolePatchFill(FailuresPassedOn&)
{
    TestShowDocument show;
    show.exec(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type) VALUES (101, 1, 'Spot')"));
    show.exec(QStringLiteral("ALTER TABLE Patch DROP COLUMN MediaServer"));
    cntConsolePatch view;
    view.SetConsoleDataFormatSource([] { return int64_t(6); });
    Recorder recorder;
    Seen seen;
    try {
        view.InitView();
    } catch (const OrvException& e) {
        seen.raisedToCaller = e.message();
    }
    seen.reported = recorder.reported;
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT Channel FROM Patch"));
    seen.untouched = view.listPatch()->ListCount() == 0 && rs && rs->RecordCount() == 1;
    return seen;
}

// The close sequence, from the launch window's Exit, with a preferences file
// that cannot be written: a folder holds its place.
Seen quitFromTheLaunchWindow(FailuresPassedOn& program)
{
    const QString file = modPreferences::PreferencesFilePath();
    QDir().mkpath(file);
    program.Program().ShowLaunchWindowWhenNoShow();
    windLaunch* launch = program.LaunchWindow();
    Seen seen;
    if (!launch)
        return seen;
    {
        Recorder recorder;
        launch->findChild<QPushButton*>(QStringLiteral("bevlExit"))->click();
        seen.reported = recorder.reported;
    }
    // The sequence stopped at the failure: the program did not go on to quit.
    seen.untouched = program.Quits() == 0 && QFileInfo(file).isDir() && QDir(file).isEmpty();
    launch->close();
    QDir(file).removeRecursively();
    return seen;
}

TEST_P(FailuresPassedOn, TheFailureReachesItsHandlingAndNothingIsHalfWritten)
{
    const FailureCase& c = GetParam();
    const Seen seen = c.run(*this);
    ASSERT_EQ(seen.reported.size(), c.reported.size()) << seen.reported.join("\n").toStdString();
    for (qsizetype i = 0; i < c.reported.size(); ++i)
        EXPECT_TRUE(seen.reported[i].startsWith(c.reported[i])) << seen.reported[i].toStdString();
    EXPECT_TRUE(seen.raisedToCaller.startsWith(c.raisedToCaller)) << seen.raisedToCaller.toStdString();
    EXPECT_EQ(seen.raisedToCaller.isEmpty(), c.raisedToCaller.isEmpty());
    EXPECT_TRUE(seen.untouched);
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, FailuresPassedOn,
    ::testing::Values(
        FailureCase{
            "PreferencesOKWithASaveThatRaises", preferencesDialogOK, {"windPreferences.pushOK_Action : disk I/O error"}, {}},
        FailureCase{
            "ReportThreadHandlerThatRaises", reportThreadHandler, {"RKT_Thread.DispatchEvents : the page cannot be shown"}, {}},
        FailureCase{
            "BackgroundTaskHandlerThatRaises", backgroundTaskHandler, {"Task.DeliverNotices : the photo cannot be shown"}, {}},
        FailureCase{"ConsolePatchViewOverAPatchTableMissingAColumn", consolePatchFill, {}, "Patch has no column MediaServer"},
        FailureCase{"QuitWithAPreferencesFileThatCannotBeWritten",
                    quitFromTheLaunchWindow,
                    {"windLaunch.bevlExit_Action : Cannot write "},
                    {}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
