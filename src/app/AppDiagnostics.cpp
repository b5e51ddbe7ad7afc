/*
 * Gives the diagnostic windows their way to the open show and fills in what the Debug menu entries
 * do. The host answers from whatever show window the application holds at the moment of the call,
 * so it stays valid while shows open and close; with no show open its commands do nothing and its
 * queries come back empty or null. Install makes the host current first and then registers the
 * menu actions by entry name, which pass the application on where a window needs it.
 */
#include "app/AppDiagnostics.h"

#include "app/App.h"
#include "app/AppWindows.h"
#include "app/floatTimeCode.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "common/diagnostics/IDiagnosticsHost.h"
#include "common/diagnostics/dlogDebugCueList.h"
#include "common/diagnostics/dlogDebugPresetDoc.h"
#include "common/webserver/dlogWebServer.h"
#include "common/diagnostics/floatSystemInfo.h"
#include "common/diagnostics/windDbaseViewer.h"
#include "cues/CCueList_Cue.h"
#include "cues/cuelist/cntCueList.h"
#include "db/DiagnosticsDatabase.h"
#include "devices/floatGrandMA2Telnet.h"
#include "mainwindow/windMain.h"
#include "presets/documentation/cntPresetDocumentation.h"

namespace AppDiagnostics {

namespace {

// The open show as the diagnostic windows see it: App.mDocument, looked up
// at every call.
class Host : public IDiagnosticsHost {
public:
    explicit Host(App& app) : mApp(app) {}

    bool HasDocument() const override { return !mApp.mDocument.isNull(); }
    void LaunchWebServer() override
    {
        if (windMain* w = mApp.mDocument)
            w->LaunchWebServer();
    }
    void KillWebServer() override
    {
        if (windMain* w = mApp.mDocument)
            w->KillWebServer();
    }
    void AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command) override
    {
        if (windMain* w = mApp.mDocument)
            w->AddIPCCommandToQueue(command);
    }
    // An empty string means there was no show or no show database to read from, so callers need
    // not check for an open show first.
    QString CueListRecordXML(const QString& uuid) override
    {
        windMain* w = mApp.mDocument;
        if (!w || !w->ShowDB())
            return QString();
        // The record is a local built on the show's own database from the uuid, and lives just
        // long enough to be turned into XML.
        const CCueList_Cue record(uuid, w->ShowDB(), QStringLiteral("CueList"));
        return record.ToXMLString();
    }
    void CueListUserActionDispatch(const QString& action, const QString& parameter) override
    {
        // Both the window and its view are tested, as a show can be open without a cue list view;
        // the action is then dropped.
        if (windMain* w = mApp.mDocument)
            if (cntCueList* view = w->viewCueList())
                view->UserActionDispatch(action, parameter);
    }
    void PresetDocumentationUserActionDispatch(const QString& action, const QString& parameter) override
    {
        if (windMain* w = mApp.mDocument)
            if (cntPresetDocumentation* view = w->PresetDocumentationView())
                view->UserActionDispatch(action, parameter);
    }
    // Names are compared exactly, letter case included: "showDB" picks the show's database, while
    // "ShowDB" matches neither branch, leaves the pointer null and gives null back.
    std::shared_ptr<IDiagnosticsDatabase> Database(const QString& name) override
    {
        windMain* w = mApp.mDocument;
        if (!w)
            return nullptr;
        std::shared_ptr<SQLiteDatabase> db;
        if (name == QLatin1String("showDB"))
            db = w->ShowDB();
        else if (name == QLatin1String("mTrackedCueData"))
            db = w->mTrackedCueData();
        return db ? std::make_shared<DiagnosticsDatabase>(std::move(db)) : nullptr;
    }

private:
    // Held by reference, so the application object must outlive the host.
    App& mApp;
};

// For windows that exist once: the class supplies its shared instance, and raising it brings a
// window already open behind others to the front.
template <class Window>
void showShared()
{
    Window* window = Window::ImplicitInstance();
    window->show();
    window->raise();
}

} // namespace

void Install(App& app)
{
    // Static because its address is handed out on the next line and must stay valid after this
    // function returns. It is bound to the application passed at the first call.
    static Host host(app);
    IDiagnosticsHost::SetCurrent(&host);

    // Each choice makes a further window, and no pointer to it is kept here, unlike the two shared
    // command windows below.
    DebugMenuItem::SetAction(QStringLiteral("System Information"), [] { (new floatSystemInfo())->show(); });
    DebugMenuItem::SetAction(QStringLiteral("Cue List Command"), [] { showShared<dlogDebugCueList>(); });
    DebugMenuItem::SetAction(QStringLiteral("Preset Doc Command"), [] { showShared<dlogDebugPresetDoc>(); });
    DebugMenuItem::SetAction(QStringLiteral("Lua Script"), [] { AppWindows::Open(QStringLiteral("dlogScriptEditor")); });
    // The new terminal replaces the one held; that one stays open on its own.
    DebugMenuItem::SetAction(QStringLiteral("Telnet Terminal"), [&app] {
        app.mFloatTelnetTerminal = new floatGrandMA2Telnet(app.TelnetLink());
        if (floatGrandMA2Telnet* terminal = app.mFloatTelnetTerminal)
            terminal->show();
    });
    DebugMenuItem::SetAction(QStringLiteral("Web Server"), [] { (new dlogWebServer())->show(); });
    DebugMenuItem::SetAction(QStringLiteral("Database"), [] { (new windDbaseViewer())->show(); });
    // Every choice opens one more timecode window; none is looked for or kept.
    DebugMenuItem::SetAction(QStringLiteral("Timecode"), [] { (new floatTimeCode())->ShowDialog(); });
    // "Counting" and "EOS" belong to the production and photo links, which
    // install them with their windows.
}

} // namespace AppDiagnostics
