#pragma once

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

class ListSheet;
class SQLiteDatabase;
class CReferenceImage;
class cntCueView;
class windCuePhotoZoom;

// What the cue list view needs of the open show's main window. The main
// window hands the view one while a show is open; the view holds none while
// no show is open, and then raises the nil-object exception where it would
// have reached the window. The operations with a body answer as a window
// without that part would.
class ICueListHost {
public:
    virtual ~ICueListHost() = default;

    // The show's console data format code, read afresh at every call.
    virtual int64_t ConsoleDataFormat() const = 0;
    // The main window's remote-trigger switch: on, the MIDI show control and
    // console cue events move the view; off, the program's own OSC cue path.
    virtual bool MSCTriggerEnabled() const { return false; }
    // The SequenceIDs of the show's cue lists, lowest SequenceIndex first.
    virtual QStringList CueListSequences() const { return {}; }
    // The tracked cue data database; null until it has been built.
    virtual std::shared_ptr<SQLiteDatabase> TrackedCueData() const { return nullptr; }
    // The cue view's grid, which follows the cue list view's selection by row number.
    virtual ListSheet* CueViewGrid() const { return nullptr; }
    // Tells the cue view which cue list the cue list view shows.
    virtual void SetCueViewSelectedCueList(const QString& sequenceID) { (void)sequenceID; }
    // Shows or hides the photo annotations of the cue photo zoom window;
    // nothing while the window has none open.
    virtual void SetCuePhotoZoomAnnotations(bool show) { (void)show; }
    // Whether camera control has a camera (or the script trigger) to take photos with.
    virtual bool IsCameraConnected() const { return false; }
    // Asks the camera for a picture that names no cue: it goes to the cue shown when it arrives.
    virtual void CaptureNewImage() {}
    // Asks the camera for a photo of one cue; it arrives later through
    // cntCueList::AddCapturedImageSpecifiedCue with the same sequence and cue.
    virtual void CaptureNewCueImage(const QString& sequenceID, const QString& cueNumber) { (void)sequenceID, (void)cueNumber; }
    // A timed cue's time has run out: its number and its planned time in
    // seconds go to the program's cue-trigger server, when it has one.
    virtual void SendCueTriggerEvent(const QString& cueNumber, double cueDuration) { (void)cueNumber, (void)cueDuration; }
    // Brings the window's set list up to date from the show and answers it, sorted.
    virtual QStringList BuildSetList() { return {}; }
    // The show's reference image of that number; null when none carries it.
    virtual std::shared_ptr<CReferenceImage> ReferenceImage(int64_t number) const
    {
        (void)number;
        return nullptr;
    }
    // The window's cue view, which mirrors the cue list view; null without one.
    virtual cntCueView* CueView() const { return nullptr; }
    // The window's cue photo zoom window; with `create` one is made (and kept)
    // when none is open. Null: none open (or none can be made).
    virtual windCuePhotoZoom* CuePhotoZoomWindow(bool create)
    {
        (void)create;
        return nullptr;
    }
    // Shows one of the view's dialogs by class name, modal within the window,
    // and answers what it hands back (invalid: nothing shown, or cancelled).
    virtual QVariant OpenDialog(const QString& dialogClass, const QVariantList& args = {})
    {
        (void)dialogClass, (void)args;
        return {};
    }
};
