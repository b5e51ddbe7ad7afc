/*
 * Runs the camera side of the program from one shared HubState: it starts and stops the chosen
 * connection kind, triggers shots and sorts incoming events. Events enter through
 * SystemActionDispatch and user actions through UserActionDispatch; results go to the host window
 * and, while one is registered, to the set-up dialog. A requested shot triggers the camera first
 * and then queues a CTakePhotoRequest, which GetPhotoRequest later takes out, oldest first.
 * InitCameraControl has to run before a Canon connection is opened, because it makes the timer
 * that polls that camera. Nothing here locks the shared state.
 */
#include "devices/camera/modCameraControl.h"

#include "common/modAppGlobals.h"
#include "devices/camera/ICameraHost.h"
#include "devices/camera/modCameraScriptTrigger.h"
#include "devices/camera/modCanon.h"
#include "devices/camera/modDirectShow.h"
#include "platform/runtime/DebugLog.h"
#include "platform/files/FolderItem.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QVariant>

#include <cerrno>

namespace modCameraControl {

namespace {

struct HubState {
    // Empty until InitFramework first records a kind. CloseFramework does not reset it, so it
    // names the kind last started, not proof that its framework is still running.
    QString CurrentConnection;
    bool IsCameraConnected = false;
    // The timer has no parent. The QPointer turns null if the timer is deleted elsewhere, which is
    // why each use tests it first.
    QPointer<QTimer> CameraControlTimer;
    QString CameraDownloadsFolder;
    QString DownloadsBase;
    QStringList CameraEventLog;
    // New requests go in at the back and are taken from the front, so they are in order of their
    // time stamps.
    std::deque<CTakePhotoRequest> PhotoRequestQueue;
    bool PreviewDownloadedImages = false;
    bool RenameDownloadedPhotos = false;
    // Not owned. It is null while no dialog is registered, and actions for the dialog are then
    // dropped.
    ISetupDialogSink* SetupDialog = nullptr;
    // 0 is native, 1 is HD and 2 is SD; the setters further down write no other value.
    int VideoAspectRatio = 0;
    ICameraHost* Host = nullptr;
    // Gives the time in seconds. It should not be swapped while requests are waiting, because
    // their age is the difference between two of its readings.
    std::function<double()> Clock;
    TetherLink Tether;
};

HubState& hub()
{
    // Built at the first call, so the state is ready however early another module asks for it.
    static HubState state;
    return state;
}

// QString compares a null and an empty string as equal, so a connection kind that was never set
// matches an empty name.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

double now()
{
    if (hub().Clock)
        return hub().Clock();
    // Counts from the first call, not from a calendar date, so only differences between readings
    // mean something. 2,500,000,000 elapsed nanoseconds give 2.5.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void appendRequest(CTakePhotoRequest request)
{
    // The stamp is set here, whatever the caller put in, so age counts from the moment of queuing.
    request.TimeStamp = now();
    // The show is noted at the time of asking, so the request itself carries the show it was made
    // for, even if another is opened before the photo arrives.
    try {
        request.Show = ShowDBTools::GetShowDB();
        request.AskedInShow = true;
    } catch (const NilObjectException&) {
        // No show open: the photo, when it comes, finds none either.
    }
    hub().PhotoRequestQueue.push_back(std::move(request));
}

// Whether a failed trigger is worth a box (plain shots) or only the event log
// (requested shots, which may run unattended).
enum class TriggerErrors { Dialog, Log };

bool trigger(TriggerErrors errors)
{
    const QString& kind = hub().CurrentConnection;
    // Canon is the one kind with two ways to report a failure; the other kinds ignore the errors
    // argument.
    if (same(kind, kCONNECTION_CANON_SDK))
        return errors == TriggerErrors::Dialog ? modCanon::Canon_TakePicture() : modCanon::Canon_TakePictureNoDialog();
    if (same(kind, kCONNECTION_DIRECT_SHOW))
        return modDirectShow::TakePicture();
    if (same(kind, kCONNECTION_SCRIPT_TRIGGER))
        return modCameraScriptTrigger::ScriptTrigger_TakePicture();
    if (same(kind, kCONNECTION_TETHER_AGENT)) {
        const TetherLink& link = hub().Tether;
        // Both callbacks must be set, and the link must report itself connected, before a picture
        // is asked for. The order of the tests matters, since calling an empty std::function
        // throws.
        return link.Connected && link.RequestTakePicture && link.Connected() && link.RequestTakePicture();
    }
    // No connection, or a kind not listed above, counts as a failed trigger.
    return false;
}

// The queued capture operations: trigger first, queue only after it went
// through, and let a grabbed frame find its request within the same call.
void captureWithRequest(const CTakePhotoRequest& request, const QString& failureLine)
{
    // A failed shot leaves no request behind; one left in the queue could be handed out for the
    // next photo instead.
    if (!trigger(TriggerErrors::Log)) {
        DebugLog::write(failureLine);
        return;
    }
    appendRequest(request);
    if (same(hub().CurrentConnection, kCONNECTION_DIRECT_SHOW))
        modDirectShow::PostCapturedPicture();
}

QString defaultDownloadsBase()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(kDOWNLOADS_FOLDER_NAME);
}

// Makes the folder unless it is there; false when it still is not a folder.
bool ensureFolder(const QString& path, const QString& failureLine)
{
    // mkpath() also makes missing parent folders. A plain file of the same name is not a folder,
    // so it does not pass the first test.
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (QDir().mkpath(path))
        return true;
    // errno is read straight after the failed mkpath(); another call in between could overwrite
    // it.
    DebugLog::write(failureLine + QString::number(FolderItem::ErrorCodeFromErrno(errno)));
    return false;
}

} // namespace

// ---- Start and end ----

void InitCameraControl()
{
    RenameFailures("modCameraControl.InitCameraControl", [&] {
        HubState& state = hub();
        // A repeated call keeps the existing timer. The timer is not started here; InitFramework
        // does that for Canon.
        if (!state.CameraControlTimer) {
            state.CameraControlTimer = new QTimer();
            state.CameraControlTimer->setInterval(kCAMERA_CHECK_INTERVAL_MS);
        }
        state.CameraControlTimer->stop();
        // Drops the connection made by an earlier call. Without this, a second call would connect
        // the handler twice and each tick would run it twice.
        QObject::disconnect(state.CameraControlTimer, nullptr, nullptr, nullptr);
        QObject::connect(state.CameraControlTimer, &QTimer::timeout, [] { Action_CameraControlTimer(); });
        // A 45 MP camera file needs more than Qt's default allowance to decode.
        if (QImageReader::allocationLimit() < kIMAGE_ALLOCATION_LIMIT_MB)
            QImageReader::setAllocationLimit(kIMAGE_ALLOCATION_LIMIT_MB);
    });
}

void Close()
{
    RenameFailures("modCameraControl.Close", [&] {
        HubState& state = hub();
        // Once its handler is disconnected the timer does nothing even if started again, until
        // InitCameraControl connects it anew.
        if (state.CameraControlTimer) {
            StopCameraCheckTimer();
            QObject::disconnect(state.CameraControlTimer, nullptr, nullptr, nullptr);
        }
        CloseConnection();
    });
}

void CloseConnection()
{
    RenameFailures("modCameraControl.CloseConnection", [&] {
        HubState& state = hub();
        // Waiting requests and the event log go before the framework closes. Changing the
        // connection kind does not come through here, so both survive such a change.
        state.PhotoRequestQueue.clear();
        state.CameraEventLog.clear();
        CloseFramework(state.CurrentConnection);
    });
}

// ---- Frameworks and timer ----

void InitFramework(const QString& kind)
{
    RenameFailures("modCameraControl.InitFramework", [&] {
        HubState& state = hub();
        if (same(kind, kCONNECTION_NONE)) {
            // The kind is the only thing to record, as there is no framework to start. A kind that
            // matches no branch leaves the current one in place. Closing the previous framework is
            // the caller's job.
            state.CurrentConnection = kCONNECTION_NONE;
        } else if (same(kind, kCONNECTION_CANON_SDK)) {
            // The kind is recorded after the framework has started, so if the start throws, the
            // earlier kind stays recorded. The polling timer comes last, because its handler
            // returns at once for any kind but Canon.
            modCanon::Canon_InitFramework();
            state.CurrentConnection = kCONNECTION_CANON_SDK;
            StartCameraCheckTimer();
        } else if (same(kind, kCONNECTION_DIRECT_SHOW)) {
            modDirectShow::DirectShow_InitFramework();
            state.CurrentConnection = kCONNECTION_DIRECT_SHOW;
        } else if (same(kind, kCONNECTION_SCRIPT_TRIGGER)) {
            modCameraScriptTrigger::ScriptTrigger_InitFramework();
            state.CurrentConnection = kCONNECTION_SCRIPT_TRIGGER;
        } else if (same(kind, kCONNECTION_TETHER_AGENT)) {
            // Needs no start of its own: the callbacks come in through SetTetherLink.
            state.CurrentConnection = kCONNECTION_TETHER_AGENT;
        }
    });
}

void CloseFramework(const QString& kind)
{
    RenameFailures("modCameraControl.CloseFramework", [&] {
        if (same(kind, kCONNECTION_CANON_SDK)) {
            // Polling stops first, so no tick can ask a framework that is closing for events.
            StopCameraCheckTimer();
            modCanon::Canon_CloseFramework();
        } else if (same(kind, kCONNECTION_DIRECT_SHOW)) {
            modDirectShow::DirectShow_CloseFramework();
        } else if (same(kind, kCONNECTION_SCRIPT_TRIGGER)) {
            modCameraScriptTrigger::ScriptTrigger_CloseFramework();
        } else if (same(kind, kCONNECTION_TETHER_AGENT)) {
            if (hub().Tether.Close)
                hub().Tether.Close();
        }
    });
}

void StartCameraCheckTimer()
{
    RenameFailures("modCameraControl.StartCameraCheckTimer", [&] {
        // Before InitCameraControl there is no timer and the call does nothing. On a running
        // timer, start() begins a full interval again.
        if (hub().CameraControlTimer)
            hub().CameraControlTimer->start();
    });
}

void StopCameraCheckTimer()
{
    RenameFailures("modCameraControl.StopCameraCheckTimer", [&] {
        if (hub().CameraControlTimer)
            hub().CameraControlTimer->stop();
    });
}

bool IsCameraCheckTimerActive() { return hub().CameraControlTimer && hub().CameraControlTimer->isActive(); }

void Action_CameraControlTimer()
{
    RenameFailures("modCameraControl.Action_CameraControlTimer", [&] {
        HubState& state = hub();
        if (!same(state.CurrentConnection, kCONNECTION_CANON_SDK))
            return;
        // The check may open a message box; no tick may start inside it.
        StopCameraCheckTimer();
        // The host's answer is passed on inverted: with automatic cue photos on, the check gets
        // false. Without a host the check is skipped, but polling goes on. As the timer was
        // stopped, the next tick comes a full interval after this check has ended.
        if (state.Host)
            modCanon::Canon_EventCheck(!state.Host->CueListAutoPhoto());
        // The check may have switched the kind away from Canon meanwhile.
        if (same(state.CurrentConnection, kCONNECTION_CANON_SDK))
            StartCameraCheckTimer();
    });
}

// ---- The window ----

void SetHost(ICameraHost* host) { hub().Host = host; }
ICameraHost* Host() { return hub().Host; }

void Status_UpdateMessage(const QString& text)
{
    // Without a host the message is dropped, not kept for a later one.
    RenameFailures("modCameraControl.Status_UpdateMessage", [&] {
        if (hub().Host)
            hub().Host->SetCameraStatusMessage(text);
    });
}

// Tells only the host. The flag behind IsCameraConnected() is set separately by the dispatch code,
// so calling this alone leaves the two apart.
void Status_Connected()
{
    RenameFailures("modCameraControl.Status_Connected", [&] {
        if (hub().Host)
            hub().Host->SetCameraState(true);
    });
}

void Status_Disconnected()
{
    RenameFailures("modCameraControl.Status_Disconnected", [&] {
        if (hub().Host)
            hub().Host->SetCameraState(false);
    });
}

// ---- Event log and download folder ----

void LogCameraEvent(const QString& text)
{
    RenameFailures("modCameraControl.LogCameraEvent", [&] {
        const QTime t = QTime::currentTime();
        QStringList& log = hub().CameraEventLog;
        // The numbers are not padded: five minutes and seven seconds past nine is logged as "9:5:7
        // - " and the text. The log grows until CloseConnection clears it.
        log.append(QString::number(t.hour()) + QLatin1Char(':') + QString::number(t.minute()) + QLatin1Char(':')
                   + QString::number(t.second()) + QStringLiteral(" - ") + text);
    });
}

// Returns a copy, which later events do not change.
QStringList CameraEventLog() { return hub().CameraEventLog; }

// An empty path brings back the default under the user's pictures folder. The current download
// folder changes only at the next CreateCameraDownloadFolder.
void SetDownloadsBaseFolder(const QString& path) { hub().DownloadsBase = path; }

QString DownloadsBaseFolder() { return hub().DownloadsBase.isEmpty() ? defaultDownloadsBase() : hub().DownloadsBase; }

bool CreateCameraDownloadFolder(const QString& showName)
{
    return RenameFailures("modCameraControl.CreateCameraDownloadFolder", [&]() -> bool {
        static const QString kNoItem = QStringLiteral("modCameraControl:CreateCameraDownloadFolder - GetFolderItem returned nil");
        HubState& state = hub();
        const QString base = DownloadsBaseFolder();
        if (showName.isEmpty()) {
            // With no show name, the base folder itself takes the photos.
            state.CameraDownloadsFolder = base;
            // Tested here, although ensureFolder tests it again, to tell an existing folder from a
            // new one in the status message.
            if (QFileInfo(base).isDir()) {
                Status_UpdateMessage(QStringLiteral("Download folder exists."));
                return true;
            }
            if (!ensureFolder(base, QStringLiteral("modCameraControl:CreateCameraDownloadFolder - CreateAsFolder Error : ")))
                return false;
            Status_UpdateMessage(QStringLiteral("Created Download folder."));
            return true;
        }
        if (!ensureFolder(base,
                          QStringLiteral("modCameraControl:CreateCameraDownloadFolder - CreateAsFolder(parent) Error : "))) {
            DebugLog::write(kNoItem);
            return false;
        }
        // A show title becomes one folder name, never a path out of the base.
        if (!IsPlainName(showName)) {
            DebugLog::write(kNoItem);
            // A refused name leaves the previous download folder in force.
            return false;
        }
        const QString folder = QDir(base).filePath(showName);
        // Recorded before the folder is made, so GetCameraDownloadsFolder returns this path even
        // when making it fails; the return value tells whether it is there.
        state.CameraDownloadsFolder = folder;
        if (QFileInfo(folder).isDir()) {
            Status_UpdateMessage(QStringLiteral("Download folder exists."));
            return true;
        }
        if (!ensureFolder(folder, QStringLiteral("modCameraControl:CreateCameraDownloadFolder - CreateAsFolder(sub) Error : ")))
            return false;
        Status_UpdateMessage(QStringLiteral("Created Download folder."));
        return true;
    });
}

// Empty until CreateCameraDownloadFolder has first accepted a name.
QString GetCameraDownloadsFolder() { return hub().CameraDownloadsFolder; }

// ---- Accessors ----

QString GetConnectionType() { return hub().CurrentConnection; }
bool IsCameraConnected() { return hub().IsCameraConnected; }
void SetPreviewDownloadedImages(bool preview) { hub().PreviewDownloadedImages = preview; }
bool GetPreviewDownloadedImages() { return hub().PreviewDownloadedImages; }
void SetRenameDownloadedPhotos(bool rename) { hub().RenameDownloadedPhotos = rename; }
bool GetRenameDownloadedPhotos() { return hub().RenameDownloadedPhotos; }
void SetVideoAspectRatioNative() { hub().VideoAspectRatio = 0; }
void SetVideoAspectRatioHD() { hub().VideoAspectRatio = 1; }
void SetVideoAspectRatioSD() { hub().VideoAspectRatio = 2; }
bool IsVideoAspectRatioHD() { return hub().VideoAspectRatio == 1; }
bool IsVideoAspectRatioSD() { return hub().VideoAspectRatio == 2; }
// Holds one dialog at a time, a new one replacing the last. The pointer is not owned, so the
// dialog has to be released before it is destroyed.
void RegisterSetupDialog(ISetupDialogSink* dialog) { hub().SetupDialog = dialog; }
void ReleaseSetupDialog() { hub().SetupDialog = nullptr; }

// ---- Dispatch ----

namespace {

void cameraConnectionChanged(bool connected, const QString& statusText)
{
    if (connected)
        Status_Connected();
    else
        Status_Disconnected();
    Status_UpdateMessage(statusText);
    // Set before the dialog is told to refresh, so a dialog that asks IsCameraConnected() during
    // the refresh gets the new state. The host is told earlier, while the flag still has its old
    // value.
    hub().IsCameraConnected = connected;
    SendSystemActionToSetupDialog(QStringLiteral("REFRESH_CAMERA_LIST"), QString());
}

} // namespace

namespace {

// A picture or a file's path that arrives as anything else is a sender's
// mistake: it fails rather than pass as an empty picture or path.
void requireType(const QVariant& value, QMetaType::Type type)
{
    // An invalid QVariant passes and becomes an empty picture or path. A string sent where a
    // picture belongs throws, with "a QString where a QImage was expected" as its text.
    if (value.isValid() && value.typeId() != type)
        throw TypeMismatchException(QStringLiteral("a ") + QString::fromLatin1(value.typeName()) + QStringLiteral(" where a ")
                                    + QString::fromLatin1(QMetaType(type).name()) + QStringLiteral(" was expected"));
}

} // namespace

void SystemActionDispatch(const QString& action, const QVariant& value)
{
    RenameFailures("modCameraControl.SystemActionDispatch", [&] {
        // Action names match whatever their case. The first matching branch runs, and an unknown
        // action is ignored without an error.
        const auto is = [&action](const char* name) { return same(action, QLatin1String(name)); };
        const QString text = value.toString();
        if (is("CANON_CAMERA_ADDED")) {
            SendSystemActionToSetupDialog(QStringLiteral("CANON_CAMERA_ADDED"), QString());
        } else if (is("CANON_CAMERA_SHUTDOWN")) {
            // Only the shutdown of the connected camera ends the connection. For another camera
            // the dialog still gets both messages below, so its list stays current.
            if (same(text, QStringLiteral("CONNECTED_CAMERA"))) {
                modCanon::Canon_DisconnectConnectedCamera();
                Status_Disconnected();
                Status_UpdateMessage(QStringLiteral("Disconnected"));
                hub().IsCameraConnected = false;
            }
            SendSystemActionToSetupDialog(QStringLiteral("REFRESH_CAMERA_LIST"), QString());
            SendSystemActionToSetupDialog(QStringLiteral("CANON_CAMERA_SHUTDOWN"), QString());
        } else if (is("CANON_CAMERA_WILL_SOON_SHUTDOWN")) {
            modCanon::Canon_ExtendShutdownTimer();
        } else if (is("CANON_FILE_DOWNLOADED") || is("FILE_DOWNLOADED") || is("IC_FILE_DOWNLOADED")) {
            SystemAction_FileDownloaded(text);
        } else if (is("CAMERA_CONNECTED")) {
            cameraConnectionChanged(true, QStringLiteral("Connected"));
        } else if (is("CAMERA_DISCONNECTED")) {
            cameraConnectionChanged(false, QStringLiteral("Disconnected"));
        } else if (is("SCRIPT_TRIGGER_ENABLED")) {
            cameraConnectionChanged(true, QStringLiteral("Script Trigger"));
        } else if (is("SET_CONNECTION")) {
            UserAction_ChangeConnectionFramework(text);
        } else if (is("DIRECTSHOW_PICTURE_CAPTURED") || is("AVFOUNDATION_PICTURE_CAPTURED")) {
            // Checked before the conversion, because value<QImage>() turns a wrong type into a
            // null picture without complaint.
            requireType(value, QMetaType::QImage);
            SystemAction_PictureCaptured(value.value<QImage>());
        } else if (is("WATCH_FOLDER_FILE_ADDED")) {
            // toString() also accepts numbers and other types, so without this check such a value
            // would pass for a file path.
            requireType(value, QMetaType::QString);
            SystemAction_WatchFolderFileAdded(text);
        } else if (is("AVFOUNDATION_PICTURE_CAPTURE_FAILED")) {
            SystemAction_PictureCaptured_Failed();
        } else if (is("IC_DEVICE_ADDED") || is("IC_DEVICE_REMOVED") || is("IC_CAMERA_CONNECTED") || is("REFRESH_CAMERA_LIST")) {
            // The name goes on in capitals, so the dialog gets one spelling whatever case the
            // sender used.
            SendSystemActionToSetupDialog(action.toUpper(), QString());
        } else if (is("IPC_STATUS")) {
            SendSystemActionToSetupDialog(QStringLiteral("IPC_STATUS"), text);
        }
    });
}

void UserActionDispatch(const QString& action, const QString& value)
{
    RenameFailures("modCameraControl.UserActionDispatch", [&] {
        if (same(action, QStringLiteral("Connection Popup Changed")))
            UserAction_ChangeConnectionFramework(value);
        else if (same(action, QStringLiteral("Take Picture")))
            UserAction_TakePicture();
    });
}

void UserAction_ChangeConnectionFramework(const QString& kind)
{
    RenameFailures("modCameraControl.UserAction_ChangeConnectionFramework", [&] {
        HubState& state = hub();
        // Choosing the running kind again does not restart it, which spares a connected camera a
        // needless disconnect.
        if (same(kind, state.CurrentConnection))
            return;
        // The old framework closes before the new one starts, so two kinds are not meant to run
        // side by side. Requests already queued stay queued.
        CloseFramework(state.CurrentConnection);
        InitFramework(kind);
        SendSystemActionToSetupDialog(QStringLiteral("REFRESH_CAMERA_LIST"), kind);
    });
}

void BuildConnectionPopUp(QComboBox* popup)
{
    RenameFailures("modCameraControl.BuildConnectionPopUp", [&] {
        if (!popup)
            return;
        popup->clear();
        const QStringList rows{kCONNECTION_NONE, kCONNECTION_CANON_SDK, kCONNECTION_DIRECT_SHOW, kCONNECTION_SCRIPT_TRIGGER};
        popup->addItems(rows);
        const QString& current = hub().CurrentConnection;
        // Filling an empty QComboBox selects its first row by itself. Clearing that choice means a
        // current kind without a row, such as the tether agent, shows as no choice instead of as
        // the first row.
        popup->setCurrentIndex(-1);
        if (current.isEmpty()) {
            // No kind recorded yet reads as the first row, none.
            popup->setCurrentIndex(0);
            return;
        }
        for (int i = 0; i < rows.size(); ++i) {
            if (same(rows.at(i), current)) {
                popup->setCurrentIndex(i);
                return;
            }
        }
    });
}

void SendSystemActionToSetupDialog(const QString& action, const QString& text)
{
    RenameFailures("modCameraControl.SendSystemActionToSetupDialog", [&] {
        if (hub().SetupDialog)
            hub().SetupDialog->SystemActionDispatch(action, text);
    });
}

// ---- Photo requests and capture triggers ----

void SetClock(std::function<double()> clock) { hub().Clock = std::move(clock); }
double Now() { return now(); }

// Only queues the request; no camera is triggered. CaptureNewCueImage does both.
void AddPhotoRequest_Cue(const QString& sequenceID, const QString& cueNumber)
{
    RenameFailures("modCameraControl.AddPhotoRequest_Cue", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kCue;
        request.CueSequenceID = sequenceID;
        request.CueNumber = cueNumber;
        appendRequest(request);
    });
}

void AddPhotoRequest_Preset_Preset(const QString& destinationUUID)
{
    RenameFailures("modCameraControl.AddPhotoRequest_Preset_Preset", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kPresetPreset;
        request.DestinationUUID = destinationUUID;
        appendRequest(request);
    });
}

void AddPhotoRequest_Preset_Channel(const QString& destinationUUID)
{
    RenameFailures("modCameraControl.AddPhotoRequest_Preset_Channel", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kPresetChannel;
        request.DestinationUUID = destinationUUID;
        appendRequest(request);
    });
}

// A test shot carries no cue and no destination, just its type and what appendRequest adds.
void AddPhotoRequest_TestShot()
{
    RenameFailures("modCameraControl.AddPhotoRequest_TestShot", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kTestShot;
        appendRequest(request);
    });
}

std::optional<CTakePhotoRequest> GetPhotoRequest()
{
    return RenameFailures("modCameraControl.GetPhotoRequest", [&]() -> std::optional<CTakePhotoRequest> {
        std::deque<CTakePhotoRequest>& queue = hub().PhotoRequestQueue;
        // Read once, so all waiting requests are measured against the same moment.
        const double at = now();
        while (!queue.empty()) {
            CTakePhotoRequest request = std::move(queue.front());
            queue.pop_front();
            // A request exactly at the age limit still counts. Older ones are dropped and logged
            // until a fresh one turns up. A photo is matched by order alone, so a stale request
            // left at the front would shift the later ones by one photo.
            if (at - request.TimeStamp <= kPHOTO_REQUEST_MAX_AGE)
                return request;
            DebugLog::write(QStringLiteral("Photo Request Timed Out."));
        }
        return std::nullopt;
    });
}

void CancelLastRequest()
{
    RenameFailures("modCameraControl.CancelLastRequest", [&] {
        // Takes the request at the front, the oldest one waiting and the next that GetPhotoRequest
        // would look at. With an empty queue nothing happens.
        if (!hub().PhotoRequestQueue.empty())
            hub().PhotoRequestQueue.pop_front();
    });
}

void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber)
{
    RenameFailures("modCameraControl.CaptureNewCueImage", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kCue;
        request.CueSequenceID = sequenceID;
        request.CueNumber = cueNumber;
        // The request is filled in beforehand but joins the queue only if the trigger succeeds;
        // otherwise the log line names the sequence and cue that got no photo.
        captureWithRequest(request, QStringLiteral("Cue Photo : FAIL - Seq:") + sequenceID + QStringLiteral(" Cue:") + cueNumber);
    });
}

void CaptureNewPresetPresetImage(const QString& destinationUUID)
{
    RenameFailures("modCameraControl.CaptureNewPresetPresetImage", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kPresetPreset;
        request.DestinationUUID = destinationUUID;
        captureWithRequest(request, QStringLiteral("Preset Preset Photo : FAIL"));
    });
}

void CaptureNewPresetChannelImage(const QString& destinationUUID)
{
    RenameFailures("modCameraControl.CaptureNewPresetChannelImage", [&] {
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kPresetChannel;
        request.DestinationUUID = destinationUUID;
        captureWithRequest(request, QStringLiteral("Preset Channel Photo : FAIL"));
    });
}

void CaptureNewTestShot()
{
    RenameFailures("modCameraControl.CaptureNewTestShot", [&] {
        // A test shot is looked at by the user, so its camera error may show a box.
        if (!trigger(TriggerErrors::Dialog)) {
            DebugLog::write(QStringLiteral("Test Shot : FAIL."));
            return;
        }
        // These steps mirror captureWithRequest, which cannot be used here because it always
        // triggers in the log-only mode.
        CTakePhotoRequest request;
        request.PhotoType = CTakePhotoRequest::kTestShot;
        appendRequest(request);
        // The request must be in the queue by now, so that the picture posted here can be matched
        // to it.
        if (same(hub().CurrentConnection, kCONNECTION_DIRECT_SHOW))
            modDirectShow::PostCapturedPicture();
    });
}

void CaptureNewImage()
{
    // Takes the same way as the user's own command, so both behave alike. The text must match the
    // one tested in UserActionDispatch.
    RenameFailures("modCameraControl.CaptureNewImage", [&] { UserActionDispatch(QStringLiteral("Take Picture"), QString()); });
}

void UserAction_TakePicture()
{
    RenameFailures("modCameraControl.UserAction_TakePicture", [&] {
        // A plain shot queues no request. Direct Show needs the second step to post the frame it
        // has captured, and it is skipped when the trigger failed.
        if (trigger(TriggerErrors::Dialog) && same(hub().CurrentConnection, kCONNECTION_DIRECT_SHOW))
            modDirectShow::PostCapturedPicture();
    });
}

// Refers to the live queue, not a copy: adding, taking or cancelling a request changes what the
// caller sees and can invalidate its iterators.
const std::deque<CTakePhotoRequest>& PendingCueRequests() { return hub().PhotoRequestQueue; }

// Replaces all callbacks of the link together and does not call Close on the old one.
void SetTetherLink(TetherLink link) { hub().Tether = std::move(link); }

} // namespace modCameraControl
