// The application object's remote control: the MSC event timer's tick, the
// telnet link (its state in CTelnetLink) and running a script by its name.

#include "app/AppRemoteLinks.h"

#include "app/App.h"
#include "common/preferences/modPreferences.h"
#include "cues/cuelist/cntCueList.h"
#include "devices/osc/COSCSocket.h"
#include "devices/CTelnetLink.h"
#include "devices/CTelnetSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "devices/osc/dlogOSCSetup.h"
#include "devices/osc/floatEOSConsole.h"
#include "devices/MSCEventActions.h"
#include "devices/dlogSetupMSC.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/modMSC_MIDI.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/Prompts.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "scripting/CScript.h"

// ===================================================================
// MIDI show control
// ===================================================================

void App::Event_GetMSCEvent()
{
    // An empty queue is the usual case for a timer tick, so it is ruled out before anything else
    // is set up.
    if (!modMSC_MIDI::IsEventAvailable())
        return;
    const std::optional<CMSCEvent> event = modMSC_MIDI::GetNextEvent();
    if (!event)
        return;
    // The settings are copied from the preferences on every tick that has an event, so a changed
    // device or group ID counts from the next event without restarting the timer.
    MSCEventActions::Settings settings;
    settings.deviceID = modPreferences::pMSC_DeviceID;
    settings.groupID = modPreferences::pMSC_GroupID;
    settings.commandFormat = modPreferences::pMSC_CommandFormat;
    const std::optional<MSCEventActions::Action> action = MSCEventActions::ActionFor(*event, settings);
    // An event that maps to no action, or that comes while no show is open, ends here without
    // effect.
    if (!action || !mDocument)
        return;
    // A guarded pointer, because the cue list's action runs first and may end with the window
    // gone; the test before the second dispatch then sees null instead of a dangling pointer.
    QPointer<windMain> window = mDocument;
    if (cntCueList* cues = window->viewCueList())
        cues->UserActionDispatch(action->action, action->parameter);
    if (action->alsoMainWindow && window)
        window->UserActionDispatch(action->action, action->parameter);
}

// ===================================================================
// Scripts
// ===================================================================

std::shared_ptr<CScript> App::RunScriptByName(const QString& name, bool quiet)
{
    // Without this test an empty name would match a script whose own name is empty.
    if (name.isEmpty())
        return nullptr;
    // The const view keeps the loop from detaching the shared Qt list and copying it. Null entries
    // are skipped, and of two names differing just in case, such as "Blackout" and "blackout", the
    // earlier in the list wins.
    for (const std::shared_ptr<CScript>& script : std::as_const(mScriptArray))
        if (script && script->Name.compare(name, Qt::CaseInsensitive) == 0) {
            // The result tells that a script was found, not that a new run began; the outcome of
            // the request is not looked at here.
            script->RunScript(quiet);
            return script;
        }
    return nullptr;
}

// ===================================================================
// Telnet link
// ===================================================================

CTelnetLink& App::TelnetLink()
{
    // The link is made at first need and then kept, so later calls return the same object with its
    // state.
    if (!mTelnetLink) {
        CTelnetLink::Host host;
        // The callbacks look up the terminal, the show and the preference when they are called,
        // not when the link is made. A terminal opened later, or another show, is therefore
        // reached without rebuilding the link. They capture the application itself, which owns the
        // link.
        host.Terminal = [this]() -> ITelnetTerminal* { return mFloatTelnetTerminal.data(); };
        host.ProcessCommandLine = [this](const QString& line) {
            if (mDocument)
                if (const auto console = mDocument->mVirtualConsole())
                    console->ProcessCommandLine(line);
        };
        host.ScriptTrigger_MA2Macro = [this](const QString& macro) {
            if (mDocument)
                mDocument->ScriptTrigger_MA2Macro(macro);
        };
        host.ConfirmPatchCollision = [] { return modPreferences::pTelnet_Action_PatchCollision; };
        mTelnetLink = std::make_unique<CTelnetLink>(std::move(host));
    }
    return *mTelnetLink;
}

bool App::ConnectTelnetSocket(const QString& address, int64_t port, const QString& localAddress)
{
    return TelnetLink().ConnectTelnetSocket(address, port, localAddress);
}

void App::DisconnectTelnetSocket()
{
    // Goes to the member and not through TelnetLink(), so that disconnecting does not create a
    // link just to close it.
    if (mTelnetLink)
        mTelnetLink->DisconnectTelnetSocket();
}

// Sending goes through TelnetLink() and so creates the link when there is none yet; what happens
// to text sent without a connection is left to the link.
void App::SendTelnetSocket(const QString& text, bool echo) { TelnetLink().SendTelnetSocket(text, echo); }

// The queries test the member directly, so asking for the state never creates the link. Before its
// first use the answer is false.
bool App::Telnet_IsSocketConnected() const { return mTelnetLink && mTelnetLink->Telnet_IsSocketConnected(); }

// False also stands for "no link yet", so a caller that waits for true should make sure a link
// exists.
bool App::IsTelnetSocketCommandProcessed() { return mTelnetLink && mTelnetLink->IsTelnetSocketCommandProcessed(); }

// The link keeps the socket; callers get a plain pointer, null before the link exists, and should
// ask again rather than store it.
CTelnetSocket* App::mTelnetSocket() const { return mTelnetLink ? mTelnetLink->Socket() : nullptr; }

void App::ShowTelnetTerminal()
{
    // The guarded pointer turns null once the window is destroyed, so the next call makes a new
    // one; a window still there is shown again and brought to the front.
    if (!mFloatTelnetTerminal)
        mFloatTelnetTerminal = new floatGrandMA2Telnet(TelnetLink());
    mFloatTelnetTerminal->show();
    mFloatTelnetTerminal->raise();
}

// ===================================================================
// OSC layer
// ===================================================================

void App::OSC_EOS_SendCommandLine(const QString& text)
{
    // The socket pointer is null while there is no OSC link. This test is repeated in the senders
    // below, so callers may send at any time; the message is then dropped, not kept for later.
    if (mOSCSocket)
        mOSCSocket->EOS_SendCommandLine(text);
}
void App::OSC_EOS_SendNewCommandLine(const QString& text)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendNewCommandLine(text);
}
void App::OSC_EOS_SendEvent(const QString& text)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendEvent(text);
}
void App::OSC_EOS_SendNewEvent(const QString& text)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendNewEvent(text);
}
void App::OSC_EOS_SendOSCReset()
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendOSCReset();
}
void App::OSC_EOS_SendKey(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendKey(key);
}
void App::OSC_EOS_SendKeyDown(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendKeyDown(key);
}
void App::OSC_EOS_SendKeyUp(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->EOS_SendKeyUp(key);
}
void App::OSC_HOG_SendKey(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->HOG_SendKey(key);
}
void App::OSC_HOG_SendKeyDown(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->HOG_SendKeyDown(key);
}
void App::OSC_HOG_SendKeyUp(const QString& key)
{
    if (mOSCSocket)
        mOSCSocket->HOG_SendKeyUp(key);
}
void App::OSC_SendString(const QString& address, const QString& text)
{
    if (mOSCSocket)
        mOSCSocket->SendString(address, text);
}
void App::OSC_SendFloat(const QString& address, double value)
{
    if (mOSCSocket)
        mOSCSocket->SendFloat(address, value);
}
// The argument is 64 bits wide and no range check is made here, so the caller keeps it within
// -2147483648 to 2147483647.
void App::OSC_SendInt32(const QString& address, int64_t value)
{
    if (mOSCSocket)
        mOSCSocket->SendInt32(address, value);
}
void App::OSC_SendInt64(const QString& address, int64_t value)
{
    if (mOSCSocket)
        mOSCSocket->SendInt64(address, value);
}
void App::OSC_SendBoolean(const QString& address, bool value)
{
    if (mOSCSocket)
        mOSCSocket->SendBoolean(address, value);
}
void App::OSC_SendNilParameter(const QString& address)
{
    if (mOSCSocket)
        mOSCSocket->SendNilParameter(address);
}
// Takes a whole argument list, for messages that the single-value senders above cannot express.
void App::OSC_SendMethod(const QString& address, const QList<ORV_OSC::OSCMessage::Argument>& arguments)
{
    if (mOSCSocket)
        mOSCSocket->SendMethod(address, arguments);
}
// False covers both a missing link and one that exists but is not connected.
bool App::OSC_IsSocketConnected() const { return mOSCSocket && mOSCSocket->IsConnected(); }
void App::OSC_EOS_DownloadShowData()
{
    if (mOSCSocket)
        mOSCSocket->EOS_DownloadShowData();
}

void App::ShowEOSWindow()
{
    if (!mFloatEOSWindow) {
        mFloatEOSWindow = new floatEOSConsole();
        // Forgotten at the close itself, not at the deferred delete, so an
        // opening right after a close makes a fresh window.
        mFloatEOSWindow->SetCloseHandler([this] { mFloatEOSWindow = nullptr; });
    }
    mFloatEOSWindow->show();
    mFloatEOSWindow->raise();
}

void App::ShowOSCSetupDialog()
{
    // The dialog needs both the link and a show window to belong to; the same message is shown
    // whichever is missing.
    if (!mOSCSocket || !mDocument) {
        Prompts::instance().MsgBox(QStringLiteral("Error : mOSCSocket is not initlised"));
        return;
    }
    dlogOSCSetup dialog(mDocument);
    // The dialog's console source holds a guarded pointer, so it answers null rather than reaching
    // into a window destroyed while the dialog is open.
    QPointer<windMain> window = mDocument;
    dialog.ConsoleSource
        = [window]() -> std::shared_ptr<VirtualConsole::CVirtualConsole> { return window ? window->mVirtualConsole() : nullptr; };
    // The dialog borrows the socket; the application keeps ownership, so the link must stay in
    // place until this call returns.
    dialog.ShowDialog(mDocument, mOSCSocket.get());
}

// ===================================================================
// Where the main window and the scripts reach them
// ===================================================================

void AppRemoteLinks::Install(App& app)
{
    // These functions hold a reference to the application and ask it anew at each call, so the
    // application must outlive their registration. The state is never cached here.
    MainWindowServices::Current().TelnetConnected = [&app] { return app.Telnet_IsSocketConnected(); };
    MainWindowServices::Current().OSCConnected = [&app] { return app.OSC_IsSocketConnected(); };
    // True reports that the request was handled; the terminal is shown without waiting for the
    // user to close it.
    MainWindowDialogs::SetFactory(QStringLiteral("floatGrandMA2Telnet"), [&app](windMain&, const QVariantList&) {
        app.ShowTelnetTerminal();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogOSCSetup"), [&app](windMain&, const QVariantList&) {
        app.ShowOSCSetupDialog();
        // True comes back even when the setup could not open and a message was shown instead.
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogSetupMSC"), [](windMain& window, const QVariantList&) {
        dlogSetupMSC dialog(&window);
        dialog.ShowDialog();
        // Unlike the two entries above, this result carries the user's choice: true when the
        // dialog was accepted, false when it was dismissed.
        return QVariant(dialog.result() == QDialog::Accepted);
    });
}

// Connects what the socket receives to the windows. Both sinks look up their window at each call,
// so the socket can stay while shows and the console window come and go; the application must
// outlive the sinks.
void AppRemoteLinks::RouteOSCSocket(App& app, ORV_OSC::COSCSocket& socket)
{
    // Lines that come while no window is open are not kept.
    socket.SetCommandLineSink([&app](const QString& line) {
        if (app.mFloatEOSWindow)
            app.mFloatEOSWindow->SetCommandLine(line);
    });
    socket.SetActionSink([&app](ORV_OSC::LinkTarget target, const QString& action, const QString& value) {
        QPointer<windMain> window = app.mDocument;
        // Incoming actions are dropped while no show is open.
        if (!window)
            return;
        // The link names the receiver and the matching view gets the action with its value
        // unchanged. A view that does not exist is skipped, with no fallback to the main window.
        switch (target) {
        case ORV_OSC::LinkTarget::PresetDocumentation:
            if (cntPresetDocumentation* view = window->PresetDocumentationView())
                view->UserActionDispatch(action, value);
            break;
        case ORV_OSC::LinkTarget::CueList:
            if (cntCueList* view = window->viewCueList())
                view->UserActionDispatch(action, value);
            break;
        case ORV_OSC::LinkTarget::MainWindow: window->UserActionDispatch(action, value); break;
        // Just the value is passed on, as the macro to trigger; the action text plays no part for
        // this target.
        case ORV_OSC::LinkTarget::EOSMacroTrigger: window->ScriptTrigger_EOSMacro(value); break;
        }
    });
}
