/*
 * Drives a Canon camera through the ICanonSdk interface: it loads and starts the library, keeps
 * track of one connected camera, triggers pictures and saves what the camera sends into the
 * current download folder. The SDK's callbacks run on their own handlers, which log, save files
 * and put events in a locked queue rather than open boxes or call the camera hub's dispatch. A
 * timer takes one event per tick from that queue and passes it to modCameraControl or shows its
 * error. Canon_InitFramework must have succeeded before connecting or taking a picture has any
 * effect, and Canon_CloseFramework undoes it. Both sides share the single CanonState.
 */
#include "devices/camera/modCanon.h"

#include "common/modAppGlobals.h"
#include "devices/camera/modCameraControl.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>

#include <cerrno>
#include <deque>
#include <mutex>

namespace modCanon {

namespace {

// Queued by a handler so that a failed download takes the failed-capture road
// on the main thread.
const QString kCAPTURE_FAILED = QStringLiteral("CANON_CAPTURE_FAILED");
// Queued by a handler so that its error box opens on the main thread.
const QString kSHOW_ERROR = QStringLiteral("CANON_SHOW_ERROR");
// The SDK's codes for a file stream that cannot be opened or written.
constexpr int kFileOpenError = 35;
constexpr int kFileWriteError = 40;
constexpr int kDiskFullError = 42;

// QueueLock guards Queue alone; the other fields are used without it.
struct CanonState {
    // The SDK the library was loaded for; a load lasts the run.
    const ICanonSdk* LoadedFor = nullptr;
    // Set once the SDK's Initialize has succeeded and cleared after Terminate. Most entry points
    // test it before they call the SDK.
    bool Initialised = false;
    QPointer<QTimer> EventTimer;
    std::mutex QueueLock;
    std::deque<CCanonCameraEvent> Queue;
    // Set just before the session is opened and emptied just before it is closed, so it can name a
    // camera whose OpenSession call is still running.
    std::optional<CameraHandle> ConnectedCamera;
    // The camera whose state handler is still attached; it outlives a
    // disconnect of the connected camera until the next connect or stop.
    std::optional<CameraHandle> StateHandlerCamera;
    bool HandlersAttached = false;
    bool OutputToPC = false;
    // Error codes that Canon_EventCheck has already shown in a box since the last start of the
    // framework.
    QSet<int> EventCheckCodesShown;
};

CanonState& canon()
{
    static CanonState state;
    return state;
}

ICanonSdk& sdk() { return CanonSdk::Current(); }

void log(const QString& text) { modAppGlobals::WriteDebugLog(text, true); }

void post(const QString& event, const QVariant& argument = QString()) { modCameraControl::SystemActionDispatch(event, argument); }

// Opens its box at once, so handlers use reportFromHandler instead. Code 0 means success and
// reports nothing, which lets callers pass an SDK result straight in.
void reportToUser(int code)
{
    if (code == 0)
        return;
    log(Canon_ErrorReport(code));
    Prompts::instance().MsgBox(Canon_ErrorReport(code));
}

// From a handler: logged now, shown by the event timer.
void reportFromHandler(int code)
{
    if (code == 0)
        return;
    log(Canon_ErrorReport(code));
    // The event's DownloadFile field carries the code as text here, for example "35";
    // Action_EventTimer turns it back into a number.
    Canon_AddEventToQueue({kSHOW_ERROR, QString::number(code)});
}

// Changes only this module's record and makes no SDK call. Callers that close a session run it
// first, so that an event arriving during the close no longer matches a connected camera.
void dropSessionHandlers(bool keepStateHandler)
{
    canon().ConnectedCamera.reset();
    canon().OutputToPC = false;
    if (!keepStateHandler)
        canon().StateHandlerCamera.reset();
}

// A name inside the folder that no file has yet: IMG_0001_2.JPG after IMG_0001.JPG.
QString uniqueName(const QDir& folder, const QString& name)
{
    if (!QFileInfo::exists(folder.filePath(name)))
        return name;
    // Only the last dot splits the name, and a dot in first place does not count: "a.b.jpg"
    // becomes "a.b_2.jpg", while ".jpg" becomes ".jpg_2".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('_') + QString::number(n) + extension;
        if (!QFileInfo::exists(folder.filePath(candidate)))
            return candidate;
    }
}

// Looks at the format and the picture size without decoding the pixels, so true does not promise
// that the whole image can be read. A format whose reader cannot tell the size counts as not
// decodable.
bool decodable(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

void onCameraAdded()
{
    log(QStringLiteral("Canon_EDSDK - Camera Added"));
    Canon_AddEventToQueue({QStringLiteral("CANON_CAMERA_ADDED"), QString()});
}

// Compares with StateHandlerCamera, not ConnectedCamera. After Canon_DisconnectConnectedCamera a
// shutdown of that same camera is therefore still queued as the connected camera's, while any
// other camera's shutdown gets the plain event.
void onStateChanged(CameraHandle camera, uint32_t stateEvent)
{
    RenameFailures("MyEdsCameraStateEventHandlerMBS.StateChanged", [&] {
        log(QStringLiteral("Canon - stateEventHandler"));
        const bool connected = canon().StateHandlerCamera == camera;
        if (stateEvent == ICanonSdk::kStateEvent_Shutdown) {
            log(QStringLiteral("Canon_EDSDK - Camera Shutdown"));
            Canon_AddEventToQueue(
                {connected ? QStringLiteral("CANON_CONNECTED_CAMERA_SHUTDOWN") : QStringLiteral("CANON_CAMERA_SHUTDOWN"),
                 QString()});
        } else if (stateEvent == ICanonSdk::kStateEvent_WillSoonShutDown && connected) {
            log(QStringLiteral("Canon_EDSDK - Camera Will Soon Shutdown"));
            Canon_AddEventToQueue({QStringLiteral("CANON_CAMERA_WILL_SOON_SHUTDOWN"), QString()});
        }
    });
}

// Fetches the new picture, saves it under a free name and queues its outcome. Items from a camera
// other than the connected one, or without a file name, are left alone.
void onObjectChanged(CameraHandle camera, const ICanonSdk::DirectoryItem& item)
{
    log(QStringLiteral("Canon - ObjectChangedHandler"));
    if (canon().ConnectedCamera != camera || !item.FileName)
        return;
    const QString folderPath = modCameraControl::GetCameraDownloadsFolder();
    const QString& cameraName = *item.FileName;
    QByteArray bytes;
    const int downloadError = sdk().Download(camera, item, bytes);
    reportFromHandler(downloadError);
    // Called even when the download failed. Its own error is reported but does not stop the file
    // from being saved, since only downloadError is tested below.
    reportFromHandler(sdk().DownloadComplete(camera, item));
    // The camera's name becomes a file name only as a plain name inside the folder.
    if (downloadError != 0 || folderPath.isEmpty() || !modCameraControl::IsPlainName(cameraName)) {
        Canon_AddEventToQueue({kCAPTURE_FAILED, cameraName});
        return;
    }
    const QDir folder(folderPath);
    // The free name is only a snapshot. NewOnly in the write below makes creation fail if such a
    // file has appeared meanwhile, so an existing photo is not overwritten.
    const QString name = uniqueName(folder, cameraName);
    // A file that cannot be made or written is a download error like the
    // camera's own: logged and shown, under the SDK's code for it. What a
    // failed write made is removed.
    const WholeFileWriter::Outcome written
        = WholeFileWriter::Write(folder.filePath(name), bytes, QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!written.Ok()) {
        // A full disk and a used-up quota share one code. The failed step is tested first, so a
        // file that could not even be created reports 35 whatever the error number, and 42 appears
        // only for a later step.
        const bool full = written.errorNumber == ENOSPC || written.errorNumber == EDQUOT;
        reportFromHandler(written.failedStep == WholeFileWriter::Step::Create ? kFileOpenError
                          : full                                              ? kDiskFullError
                                                                              : kFileWriteError);
        Canon_AddEventToQueue({kCAPTURE_FAILED, cameraName});
        return;
    }
    // The RAW half of a RAW+JPEG pair stays on disk but takes no request.
    if (decodable(bytes))
        Canon_AddEventToQueue({QStringLiteral("CANON_FILE_DOWNLOADED"), name});
}

// Only logs and keeps OutputToPC up to date; nothing is queued from here. The flag remembers the
// last known state so that start and stop are logged once per change, not on every event.
void onPropertyChanged(CameraHandle camera, uint32_t propertyEvent, uint32_t propertyID)
{
    log(QStringLiteral("Canon - PropertyEventHandler"));
    DebugLog::write(QStringLiteral("MyEdsPropertyEventHandlerMBS.PropertyChanged"));
    if (canon().ConnectedCamera != camera)
        return;
    if (propertyEvent == ICanonSdk::kPropertyEvent_PropertyChanged
        || propertyEvent == ICanonSdk::kPropertyEvent_PropertyDescChanged) {
        const uint32_t value = sdk().GetPropertyDataUInt32(camera, propertyID);
        switch (propertyID) {
        case ICanonSdk::kPropID_Av: log(QStringLiteral("Aperture Change to : ") + Canon_ApertureText(value)); break;
        case ICanonSdk::kPropID_Tv: log(QStringLiteral("Shutter Change to : ") + Canon_ShutterText(value)); break;
        case ICanonSdk::kPropID_AEMode: log(QStringLiteral("AE Mode Change to : ") + Canon_AEModeText(value)); break;
        case ICanonSdk::kPropID_WhiteBalance:
            // The SDK value arrives unsigned, but white balance codes can be negative: 0xFFFFFFFF
            // has to become -1 before the text is looked up.
            log(QStringLiteral("White Balance Change to : ") + Canon_WhiteBalanceText(static_cast<int32_t>(value)));
            break;
        default: break;
        }
    }
    if (propertyID == ICanonSdk::kPropID_Evf_OutputDevice) {
        log(QStringLiteral("kEdsPropID_Evf_OutputDevice"));
        // The property is a set of bits, so the PC bit is tested alone; other output devices may
        // be switched on alongside it.
        const bool toPC = (sdk().GetPropertyDataUInt32(camera, propertyID) & ICanonSdk::kEvfOutputDevice_PC) != 0;
        if (!canon().OutputToPC && toPC) {
            log(QStringLiteral("Output To PC started..."));
            canon().OutputToPC = true;
        } else if (canon().OutputToPC && !toPC) {
            log(QStringLiteral("Output To PC stopped..."));
            canon().OutputToPC = false;
        }
    }
}

// True means only that the camera accepted the command; the picture itself arrives later through
// onObjectChanged. The flag chooses whether an error opens a box or goes to the camera event log,
// and the debug log gets it either way.
bool takePicture(bool dialog)
{
    CanonState& state = canon();
    if (!state.Initialised || !state.ConnectedCamera)
        return false;
    const int error = sdk().SendCommand(*state.ConnectedCamera, ICanonSdk::kCameraCommand_TakePicture, 0);
    if (error == 0)
        return true;
    log(Canon_ErrorReport(error));
    if (dialog)
        Prompts::instance().MsgBox(Canon_ErrorReport(error));
    else
        modCameraControl::LogCameraEvent(Canon_ErrorReport(error));
    return false;
}

} // namespace

bool Canon_LoadLibrary()
{
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Orvane Libs/EDSDK.dll"));
    const bool loaded = sdk().LoadLibrary(file);
    // Remembers which SDK object was loaded, so that Canon_InitFramework loads again if
    // CanonSdk::Current has changed. After a failure it is null, and the next start tries once
    // more.
    canon().LoadedFor = loaded ? &sdk() : nullptr;
    if (loaded) {
        log(QStringLiteral("Loaded Canon EDSDK library."));
    } else {
        Prompts::instance().MsgBox(QString::fromLatin1(kSDK_LOAD_FAILED));
        log(QString::fromLatin1(kSDK_LOAD_FAILED));
    }
    return loaded;
}

// Goes through load, initialise, attach handlers and start the timer, in that order. A failed load
// or initialise leaves Initialised false, so a later call can try again; a call on a running
// framework does nothing.
void Canon_InitFramework()
{
    CanonState& state = canon();
    if (state.Initialised)
        return;
    if (state.LoadedFor != &sdk() && !Canon_LoadLibrary()) {
        log(QStringLiteral("Canon EDSDK Library not available."));
        return;
    }
    const int error = sdk().Initialize();
    if (error != 0) {
        const QString text = QStringLiteral("Failed to initialise Canon EDSDK : ") + QString::number(error);
        Prompts::instance().MsgBox(text);
        log(text);
        return;
    }
    state.Initialised = true;
    state.EventCheckCodesShown.clear();
    sdk().SetHandlers({onCameraAdded, onStateChanged, onObjectChanged, onPropertyChanged});
    log(QStringLiteral("Canon EDSDK Initlised."));
    // The timer is made once and kept across closes; later starts only restart it.
    if (!state.EventTimer) {
        state.EventTimer = new QTimer();
        state.EventTimer->setInterval(kEVENT_TIMER_MS);
        QObject::connect(state.EventTimer, &QTimer::timeout, [] { Action_EventTimer(); });
    }
    state.EventTimer->start();
}

// Tears down in the reverse direction: stop delivering events, close the session, detach the
// handlers, then terminate the SDK.
void Canon_CloseFramework()
{
    CanonState& state = canon();
    if (!state.Initialised)
        return;
    if (state.EventTimer)
        state.EventTimer->stop();
    if (state.ConnectedCamera) {
        // The handle is copied first because dropSessionHandlers empties the optional it comes
        // from.
        const CameraHandle camera = *state.ConnectedCamera;
        dropSessionHandlers(false);
        sdk().CloseSession(camera);
        log(QStringLiteral("Canon - Session Closed"));
        post(QStringLiteral("CAMERA_DISCONNECTED"));
    }
    // Needed even without an open session: Canon_DisconnectConnectedCamera may have left
    // StateHandlerCamera set.
    dropSessionHandlers(false);
    sdk().SetHandlers({});
    sdk().Terminate();
    state.Initialised = false;
    // Cleared last, so events queued while the session was closing are discarded too and cannot
    // surface after the next start.
    std::lock_guard lock(state.QueueLock);
    state.Queue.clear();
}

bool Canon_IsInitialised() { return canon().Initialised; }
bool Canon_IsSessionOpen() { return canon().ConnectedCamera.has_value(); }
QList<ICanonSdk::CameraInfo> Canon_Cameras() { return canon().Initialised ? sdk().Cameras() : QList<ICanonSdk::CameraInfo>(); }

void Canon_Connect(CameraHandle camera)
{
    RenameFailures("modCanon.Canon_Connect", [&] {
        CanonState& state = canon();
        if (!state.Initialised)
            return;
        // Recorded before OpenSession so that handlers already recognise the camera if events
        // arrive while it opens. A failed open takes the record back below.
        state.ConnectedCamera = camera;
        state.StateHandlerCamera = camera;
        state.OutputToPC = false;
        const int error = sdk().OpenSession(camera);
        if (error != 0) {
            dropSessionHandlers(false);
            reportToUser(error);
            return;
        }
        log(QStringLiteral("Canon - Session Opened"));
        // A disconnect stopped the check timer; without it no download arrives.
        if (modCameraControl::GetConnectionType().compare(modCameraControl::kCONNECTION_CANON_SDK, Qt::CaseInsensitive) == 0)
            modCameraControl::StartCameraCheckTimer();
        post(QStringLiteral("CAMERA_CONNECTED"));
    });
}

// Ignores a handle that is not the connected camera's. Unlike Canon_DisconnectConnectedCamera it
// also forgets the state handler's camera, so a later shutdown of it is queued as an ordinary one.
void Canon_Disconnect(CameraHandle camera)
{
    RenameFailures("modCanon.Canon_Disconnect", [&] {
        if (canon().ConnectedCamera != camera)
            return;
        dropSessionHandlers(false);
        sdk().CloseSession(camera);
        log(QStringLiteral("Canon - Session Closed"));
        post(QStringLiteral("CAMERA_DISCONNECTED"));
    });
}

void Canon_DisconnectConnectedCamera()
{
    RenameFailures("modCanon.Canon_DisconnectConnectedCamera", [&] {
        if (!canon().ConnectedCamera)
            return;
        const CameraHandle camera = *canon().ConnectedCamera;
        dropSessionHandlers(true);
        sdk().CloseSession(camera);
        log(QStringLiteral("Canon - Session Closed"));
        post(QStringLiteral("CAMERA_DISCONNECTED"));
    });
}

bool Canon_IsConnectedCamera(CameraHandle camera) { return canon().ConnectedCamera == camera; }

void Canon_EventCheck(bool showErrors)
{
    RenameFailures("modCanon.Canon_EventCheck", [&] {
        CanonState& state = canon();
        if (!state.Initialised)
            return;
        const int error = sdk().GetEvent();
        if (error == 0)
            return;
        // Every failing check is written to the debug log, even when its box is held back: the
        // same code on ten checks gives ten lines and at most one box. A check with showErrors
        // false does not mark the code as shown.
        DebugLog::write(QStringLiteral("Canon_EventCheck: ") + QString::number(error) + QStringLiteral(": ")
                        + Canon_ErrorText(error));
        // The check runs five times a second: one box per code is enough.
        if (showErrors && !state.EventCheckCodesShown.contains(error)) {
            state.EventCheckCodesShown.insert(error);
            Prompts::instance().MsgBox(Canon_ErrorReport(error));
        }
    });
}

bool Canon_TakePicture() { return takePicture(true); }
bool Canon_TakePictureNoDialog() { return takePicture(false); }

void Canon_ExtendShutdownTimer()
{
    RenameFailures("modCanon.Canon_ExtendShutdownTimer", [&] {
        if (!canon().Initialised || !canon().ConnectedCamera)
            return;
        reportToUser(sdk().SendCommand(*canon().ConnectedCamera, ICanonSdk::kCameraCommand_ExtendShutDownTimer, 0));
    });
}

void Canon_AddEventToQueue(const CCanonCameraEvent& event)
{
    RenameFailures("modCanon.Canon_AddEventToQueue", [&] {
        std::lock_guard lock(canon().QueueLock);
        canon().Queue.push_back(event);
    });
}

// Moves the oldest event out under the lock and releases it on return, so the event is handled
// without the lock and its handling may queue further events.
std::optional<CCanonCameraEvent> GetCameraEvent()
{
    return RenameFailures("modCanon.GetCameraEvent", [&]() -> std::optional<CCanonCameraEvent> {
        std::lock_guard lock(canon().QueueLock);
        if (canon().Queue.empty())
            return std::nullopt;
        CCanonCameraEvent event = std::move(canon().Queue.front());
        canon().Queue.pop_front();
        return event;
    });
}

int QueuedEventCount()
{
    std::lock_guard lock(canon().QueueLock);
    return static_cast<int>(canon().Queue.size());
}

bool IsEventTimerActive() { return canon().EventTimer && canon().EventTimer->isActive(); }

// Handles a single event per tick, oldest first; three waiting events need three ticks. Names that
// match no branch are dropped.
void Action_EventTimer()
{
    RenameFailures("modCanon.Action_EventTimer", [&] {
        const std::optional<CCanonCameraEvent> event = GetCameraEvent();
        if (!event)
            return;
        CanonState& state = canon();
        // A handler may open a box; no tick may start inside it.
        const bool wasActive = IsEventTimerActive();
        if (state.EventTimer)
            state.EventTimer->stop();
        const auto is
            = [&event](const char* name) { return event->EventString.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("CANON_CONNECTED_CAMERA_SHUTDOWN")) {
            DebugLog::write(QStringLiteral("CANON_CONNECTED_CAMERA_SHUTDOWN"));
            // Both kinds of shutdown are posted under one name; the argument "CONNECTED_CAMERA" is
            // what tells the hub that its own camera went away.
            post(QStringLiteral("CANON_CAMERA_SHUTDOWN"), QStringLiteral("CONNECTED_CAMERA"));
        } else if (is("CANON_CAMERA_SHUTDOWN")) {
            DebugLog::write(QStringLiteral("CANON_CAMERA_SHUTDOWN"));
            post(QStringLiteral("CANON_CAMERA_SHUTDOWN"));
        } else if (is("CANON_CAMERA_WILL_SOON_SHUTDOWN")) {
            post(QStringLiteral("CANON_CAMERA_WILL_SOON_SHUTDOWN"));
        } else if (is("CANON_CAMERA_ADDED")) {
            post(QStringLiteral("CANON_CAMERA_ADDED"));
        } else if (is("CANON_FILE_DOWNLOADED")) {
            post(QStringLiteral("CANON_FILE_DOWNLOADED"), event->DownloadFile);
        } else if (event->EventString == kCAPTURE_FAILED) {
            modCameraControl::SystemAction_PictureCaptured_Failed();
        } else if (event->EventString == kSHOW_ERROR) {
            Prompts::instance().MsgBox(Canon_ErrorReport(event->DownloadFile.toInt()));
        }
        // Handling the event may have closed the framework, in which case the timer has to stay
        // off. A direct call made while the timer was stopped does not start it either.
        if (wasActive && state.Initialised && state.EventTimer)
            state.EventTimer->start();
    });
}

// Builds the one wording used for boxes and log lines alike: code 42 gives "Error 42: " followed
// by its text.
QString Canon_ErrorReport(int code)
{
    return QStringLiteral("Error ") + QString::number(code) + QStringLiteral(": ") + Canon_ErrorText(code);
}

} // namespace modCanon
