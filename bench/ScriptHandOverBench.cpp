// A script that walks 2,000 cue rows, two hand-overs to the main thread per
// row (select the next row, read it): the cost of the command hand-over.
#include "platform/lua/LuaScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// A Lua script's calls to two registered host functions become command objects, and the script
// waits for each until the dispatcher completes it. SelectNextRow raises a row counter and GetRow
// reads its text back, so the counter shows at the end whether the walk was complete. The
// registrar and dispatcher are installed before any runtime is created. The application returned
// here is static and so are its arguments, because QApplication keeps references to them.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_WalkTwoThousandCueRows(benchmark::State& state)
{
    application();
    CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) {
        // The name is captured by value because the loop variable changes; lua is captured by
        // reference and must outlive the functions registered on it.
        for (const char* name : {"SelectNextRow", "GetRow"})
            lua.RegisterFunction(QString::fromLatin1(name), [&lua, name](LuaScript::Call& call) {
                auto command
                    = std::make_shared<CScriptUICommand>(QStringLiteral("Bench"), QString::fromLatin1(name), call.Text(1));
                // A false result means no answer will come, so the throw unwinds the script
                // instead of pushing a result.
                if (!static_cast<CScriptRuntime*>(lua.HostObject())->WaitForUICommand(command))
                    throw LuaScript::Stopped{};
                call.PushText(command->CommandResult.toString());
                return 1;
            });
    });
    int row = 0;
    CScriptRuntime::SetDispatcher([&row](CScriptRuntime&, const std::shared_ptr<CScriptUICommand>& command) {
        if (command->Command == QLatin1String("SelectNextRow"))
            ++row;
        // Both commands are completed here, since the script waits on each one.
        command->Complete(QStringLiteral("Cue %1").arg(row));
    });
    QWidget document;
    const QString script
        = QStringLiteral("local n = 0 for i = 1, 2000 do SelectNextRow() if GetRow() ~= '' then n = n + 1 end end");
    for (auto _ : state) {
        row = 0;
        auto runtime = std::make_shared<CScriptRuntime>(script, &document, nullptr);
        runtime->RunScript();
        // Events must keep running while the script does: blocking here until it ended would leave
        // its commands unserved, and both sides would wait for ever.
        while (!runtime->IsScriptFinished())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (row != 2000)
            state.SkipWithError("the walk did not reach every row");
    }
    ScriptRuntimeRegistry::Current().StopAndJoinAll();
    CScriptRuntime::SetHostAPIRegistrar({});
}
BENCHMARK(BM_WalkTwoThousandCueRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
