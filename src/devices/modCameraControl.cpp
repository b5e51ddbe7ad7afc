/*
 * Pairs arriving pictures with the requests that wait for them. A preset or channel capture queues
 * a request with its time, kind, destination and show, then triggers a shot;
 * SystemAction_PictureCaptured takes the oldest request still in time and passes the picture to
 * the matching callback in gTargets, or to the unrequested one when nothing waits. The state is
 * held in file-level variables without a lock, so callers have to stay on one thread.
 */
#include "devices/modCameraControl.h"

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/FwTicks.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"

#include <QVariant>

namespace modCameraControl {

namespace {
bool gInitialised = false;
QString gConnectionType;
std::deque<CuePhotoRequest> gRequests;
// Oldest request at the front. Pictures carry no request of their own, so the pairing rests on
// their arriving in the order of the shots.
std::deque<CTakePhotoRequest> gPhotoRequests;
PhotoTargets gTargets;
bool gSimulated = false;
bool gHoldShots = false;
int64_t gHeldShots = 0;
int64_t gSimulatedCount = 0;
constexpr int64_t kRequestLifeTicks = 30 * 60;
} // namespace

void InitCameraControl() { gInitialised = true; }

void Close()
{
    CloseConnection();
    gRequests.clear();
    // Requests left here could otherwise claim pictures taken after a later start.
    gPhotoRequests.clear();
    gInitialised = false;
}

bool IsInitialised() { return gInitialised; }
bool IsConnected() { return gSimulated; }
bool IsCameraConnected() { return IsConnected(); }
QString GetConnectionType() { return gConnectionType; }
void CloseConnection() { gConnectionType.clear(); }

void SystemActionDispatch(const QString& action, const QVariant& value)
{
    if (action != QLatin1String("SET_CONNECTION"))
        return;
    const QString kind = value.toString();
    if (kind == gConnectionType)
        return;
    // Has to precede the assignment, because CloseConnection empties gConnectionType.
    CloseConnection();
    gConnectionType = kind;
}

} // namespace modCameraControl

namespace modCameraControl {

namespace {

// The simulated camera's picture: it arrives at once, as a real one would later.
void takeSimulatedPicture()
{
    // A held shot is only counted; its picture is made later, in ReleaseSimulatedShots.
    if (gHoldShots) {
        ++gHeldShots;
        return;
    }
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(90, 120, 160));
    SystemAction_PictureCaptured(picture, QStringLiteral("Image_%1").arg(++gSimulatedCount));
}

void capturePreset(int64_t kind, const QString& uuid, const QString& failLine)
{
    if (!IsConnected()) {
        modAppGlobals::WriteDebugLog(failLine);
        return;
    }
    std::weak_ptr<SQLiteDatabase> show;
    try {
        // An OrvException here is treated like a missing camera: the fail line is logged and
        // nothing is queued.
        show = ShowDBTools::GetShowDB();
    } catch (const OrvException&) {
        modAppGlobals::WriteDebugLog(failLine);
        return;
    }
    // Queued before the shot, because the simulated picture comes back inside takeSimulatedPicture
    // and looks for its request there. The show is held weakly, so a waiting request does not keep
    // a closed one alive.
    gPhotoRequests.push_back({FwTicks::Ticks(), kind, uuid, show});
    takeSimulatedPicture();
}

bool isOpenShow(const std::weak_ptr<SQLiteDatabase>& show)
{
    const std::shared_ptr<SQLiteDatabase> wanted = show.lock();
    if (!wanted)
        return false;
    try {
        // The same database object is required, so a photo requested for one show cannot land in
        // another opened since.
        return ShowDBTools::GetShowDB() == wanted;
    } catch (const OrvException&) {
        return false;
    }
}

} // namespace

void CaptureNewImage()
{
    if (IsConnected())
        takeSimulatedPicture();
}

void CaptureNewPresetChannelImage(const QString& uuid)
{
    capturePreset(CTakePhotoRequest::kChannelPhoto, uuid, QStringLiteral("Preset Channel Photo : FAIL"));
}

void CaptureNewPresetPresetImage(const QString& uuid)
{
    capturePreset(CTakePhotoRequest::kPresetPhoto, uuid, QStringLiteral("Preset Preset Photo : FAIL"));
}

const std::deque<CTakePhotoRequest>& PendingPhotoRequests() { return gPhotoRequests; }

std::optional<CTakePhotoRequest> GetPhotoRequest()
{
    const int64_t now = FwTicks::Ticks();
    while (!gPhotoRequests.empty()) {
        CTakePhotoRequest r = gPhotoRequests.front();
        gPhotoRequests.pop_front();
        // The limit is 1800 ticks: a request exactly that old is still served, one of 1801 is
        // logged and dropped, and the next in the queue is tried.
        if (now - r.TimeStamp <= kRequestLifeTicks)
            return r;
        modAppGlobals::WriteDebugLog(QStringLiteral("Photo Request Timed Out."));
    }
    return std::nullopt;
}

void SetPhotoTargets(PhotoTargets targets) { gTargets = std::move(targets); }

void SystemAction_PictureCaptured(const QImage& picture, const QString& name)
{
    // Returns before a request is taken, so the one waiting stays for the next picture.
    if (picture.isNull())
        return;
    const std::optional<CTakePhotoRequest> request = GetPhotoRequest();
    if (!request) {
        if (gTargets.unrequested)
            gTargets.unrequested(picture, name);
        return;
    }
    if (!isOpenShow(request->Show)) {
        modAppGlobals::WriteDebugLog(QStringLiteral("Photo for ") + request->DestinationUUID
                                     + QStringLiteral(" dropped: its show is no longer open."));
        Prompts::instance().MsgBox(QStringLiteral("The preset or channel for this photo no longer exists."));
        return;
    }
    // Every kind other than kChannelPhoto goes to the presetPreset callback.
    const auto& target = request->PhotoType == CTakePhotoRequest::kChannelPhoto ? gTargets.presetChannel : gTargets.presetPreset;
    if (target)
        target(picture, name, request->DestinationUUID);
}

void SetSimulatedCamera(bool on, bool holdShots)
{
    gSimulated = on;
    gHoldShots = holdShots;
    // Shots still held are forgotten, and picture names start again at Image_1.
    gHeldShots = 0;
    gSimulatedCount = 0;
}

void ReleaseSimulatedShots()
{
    // Count and mode are saved and the hold lifted first, since takeSimulatedPicture would
    // otherwise just count again. With 3 shots held, three pictures are delivered, the count is 0
    // and the hold is back on afterwards.
    const int64_t shots = gHeldShots;
    const bool hold = gHoldShots;
    gHeldShots = 0;
    gHoldShots = false;
    for (int64_t n = 0; n < shots; ++n)
        takeSimulatedPicture();
    gHoldShots = hold;
}

void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber)
{
    if (!IsConnected()) {
        modAppGlobals::WriteDebugLog(QStringLiteral("Cue Photo : FAIL - Seq:") + sequenceID + QStringLiteral(" Cue:")
                                     + cueNumber);
        return;
    }
    // Kept apart from gPhotoRequests, so GetPhotoRequest does not hand a cue's request to a preset
    // or channel picture.
    gRequests.push_back({sequenceID, cueNumber});
}

const std::deque<CuePhotoRequest>& PendingCueRequests() { return gRequests; }

} // namespace modCameraControl
