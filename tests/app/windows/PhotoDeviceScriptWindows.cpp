/*
 * Describes the expected look and behaviour of the photo, device, script and preset windows as
 * three tables of rows. One table gives the frame, one the buttons behind the default and cancel
 * keys, one the order in which controls take the focus. A row pairs a window's name with a factory
 * and the expected values. The local helpers hand back lambdas, so their windows come into being
 * when the factory is called, not while a table is built. Windows that a plain constructor call
 * can't make, or that need state set first, get such a helper, and the tables share it so that a
 * window is made the same way in each.
 */
#include "app/windows/WindowRows.h"

#include "devices/CTelnetLink.h"
#include "devices/camera/dlogCameraSetup.h"
#include "devices/camera/dlogDirectShowVideoSettings.h"
#include "devices/camera/floatLiveView_DirectShow.h"
#include "devices/dlogSetupMSC.h"
#include "devices/dlogTelnetSettings.h"
#include "devices/floatGrandMA2Telnet.h"
#include "devices/ipc/dlogSetupCameraHighSierra.h"
#include "devices/osc/dlogOSCSetup.h"
#include "devices/osc/floatEOSConsole.h"
#include "photos/annotation/dlogAddChannelsToImage.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "photos/copy/dlogCopyReferencePhoto.h"
#include "photos/export/dlogExportPhotos.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "photos/intake/floatWatchFolder.h"
#include "photos/intake/windDownloadedImage.h"
#include "photos/reference/dlogAddReferenceImage.h"
#include "photos/reference/windReferenceImages.h"
#include "photos/resize/dlogResizeImages.h"
#include "photos/resize/dlogResizeProgress.h"
#include "photos/zoom/dlogPresetDocFixturePhotoZoom.h"
#include "photos/zoom/windCuePhotoZoom.h"
#include "photos/zoom/windPresetPhotoZoom.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "presets/reconciliation/dlogReconciliationReview.h"
#include "scripting/CScript.h"
#include "scripting/dlogCaptureScriptTrigger.h"
#include "scripting/dlogManageScripts.h"
#include "scripting/dlogScriptEditor.h"
#include "scripting/dlogScriptPromptChoice.h"
#include "scripting/dlogScriptPromptInput.h"
#include "scripting/dlogScriptPromptPopupMenu.h"
#include "scripting/windScriptOutput.h"

#include <QTimer>

using WindowFrame::Kind;
using WindowFrame::Within;
using namespace WindowFrame;

namespace {

// The terminal works a telnet link that must outlive it.
struct LinkHolder {
    // Built from a default Host, so no console address is given here. The struct exists only to
    // give the link a place as a base class, which lets it be constructed ahead of the window that
    // uses it.
    CTelnetLink link{CTelnetLink::Host{}};
};
// The order of the two bases matters. C++ constructs bases in the order of this list and destroys
// them in reverse, so the link is complete before the terminal's constructor receives it and is
// still there while the terminal is torn down. As an ordinary member it would be made after the
// terminal and destroyed before it. The private base keeps the link out of the outside interface,
// while the public one still lets a factory hand the object over as a window.
struct TelnetTerminal : private LinkHolder, public floatGrandMA2Telnet {
    // LinkHolder isn't named in the initialiser list but is default constructed first all the
    // same, because the base list sets the order and not this line. Without arguments, the type
    // can be built by make<TelnetTerminal>() like the plain dialogs in the tables.
    TelnetTerminal() : floatGrandMA2Telnet(LinkHolder::link) {}
};

// The one-instance windows, made as their openers make them; the table owns
// the instance and its end lets the next row make a new one.
Factory watchFolder()
{
    // The instance arrives as a raw pointer, and the explicit unique_ptr takes ownership of it.
    // The conversion has to be written out, since a raw pointer doesn't turn into a unique_ptr by
    // itself. Two results must not be alive together if they could hold the same instance, because
    // both would then delete it.
    return [] { return std::unique_ptr<QWidget>(floatWatchFolder::ImplicitInstance({})); };
}

// Same pattern as watchFolder, for a window whose ImplicitInstance takes no argument. The frame,
// key and focus tables all go through this helper, so a change to how the window is opened belongs
// here.
Factory downloadedImage()
{
    // Typed as a pointer to QWidget, the common base of the windows. Deleting through it still
    // runs the window's own destructor, because QObject's destructor is virtual.
    return [] { return std::unique_ptr<QWidget>(windDownloadedImage::ImplicitInstance()); };
}

// Needs a helper of its own because the window has to be altered after construction and before
// anyone receives it, which a bare constructor call in a table row can't do.
Factory presetPhotoHud()
{
    return [] {
        // The empty SourceLookup stands for having no source of presets. The variable keeps its
        // exact type, not QWidget, since the next step needs a method of this class. A QTimer
        // fires only from the event loop, so no tick can come between this line and the stop.
        auto window = std::make_unique<windHUDPresetPhotoZoom>(windHUDPresetPhotoZoom::SourceLookup{});
        // Without a preset documentation view the update ticks have nothing to show.
        window->timrUpdateWindow()->stop();
        // Returning the local moves it out, and the unique_ptr converts to one of the base type on
        // the way into the Factory. The timer is already stopped by then, so the receiver starts
        // with a window that doesn't update itself.
        return window;
    };
}

// Shared by the frame and focus tables. The window has no row in the key table.
Factory scriptOutput()
{
    // The script is made inside the lambda, so two windows from this factory start with two
    // separate empty scripts. Made outside and captured, one script would be common to them, and a
    // change through one window could show up in the other.
    return [] { return std::make_unique<windScriptOutput>(std::make_shared<CScript>()); };
}

// The full set of title bar boxes, for the frame table only. A row whose window lacks one of them
// spells out its own combination, as dlogPhotoEdit does with CloseBox | MinimiseBox, and NoBoxes
// stands for none.
const Boxes kAllBoxes = CloseBox | MinimiseBox | MaximiseBox;

} // namespace

// The widest of the three tables: the windows in the key and focus tables also have a row here.
// When a window is added, start with its frame row and reuse the same factory expression in the
// others, so that the tables don't describe differently built windows.
std::vector<FrameRow> PhotoDeviceScriptFrames()
{
    // A row reads name, factory, kind, boxes, a flag and, where needed, Within. Take
    // dlogResizeImages: a movable modal with a close box alone, its flag false, held within its
    // parent. Rows that leave out the last value take the default of FrameRow. The values are
    // positional, so one put in the wrong place either fails to compile or quietly changes the
    // expectation.
    return {
        // Preset reconciliation and ordering
        {"dlogReconciliationReview", make<dlogReconciliationReview>(std::shared_ptr<CommandGroupBase>()), Kind::MovableModal,
         CloseBox | MaximiseBox, true},
        {"dlogPresetManualSort", make<dlogPresetManualSort>(), Kind::MovableModal, kAllBoxes, true},
        {"dlogAddUserSort", make<dlogAddUserSort>(), Kind::MovableModal, NoBoxes, false, Within::Parent},
        // Photo display, intake and editing
        {"dlogPhotoEdit", make<dlogPhotoEdit>(nullptr, PhotoEditContext()), Kind::Sheet, CloseBox | MinimiseBox, false,
         Within::Parent},
        {"floatWatchFolder", watchFolder(), Kind::Floating, CloseBox | MinimiseBox, true},
        {"windDownloadedImage", downloadedImage(), Kind::MovableModal, MinimiseBox | MaximiseBox, true},
        {"dlogAddChannelsToImage", make<dlogAddChannelsToImage>(), Kind::MovableModal, CloseBox | MinimiseBox, true},
        // Photo copy, export and resizing
        {"dlogCopyCuePhoto", make<dlogCopyCuePhoto>(CopyPhotoSources(), nullptr), Kind::MovableModal, NoBoxes, false},
        {"dlogCopyPhoto", make<dlogCopyPhoto>(CopyPhotoSources(), nullptr), Kind::MovableModal, NoBoxes, false},
        {"dlogExportPhotos", make<dlogExportPhotos>(dlogExportPhotos::Context()), Kind::MovableModal, NoBoxes, true},
        {"dlogResizeProgress", make<dlogResizeProgress>(dlogResizeProgress::Context()), Kind::MovableModal, NoBoxes, false},
        {"dlogResizeImages", make<dlogResizeImages>(dlogResizeImages::Context()), Kind::MovableModal, CloseBox, false,
         Within::Parent},
        // Photo zoom windows and the preset photo head-up display
        {"dlogPresetDocFixturePhotoZoom", make<dlogPresetDocFixturePhotoZoom>(dlogPresetDocFixturePhotoZoom::PhotoSource()),
         Kind::Sheet, CloseBox, false, Within::Parent},
        {"windCuePhotoZoom", make<windCuePhotoZoom>(), Kind::Document, kAllBoxes, true},
        {"windPresetPhotoZoom", make<windPresetPhotoZoom>(windPresetPhotoZoom::SourceLookup(), nullptr), Kind::Document,
         kAllBoxes, true},
        {"windHUDPresetPhotoZoom", presetPhotoHud(), Kind::Document, kAllBoxes, true},
        // Reference images
        {"windReferenceImages", make<windReferenceImages>(CReferenceImageCachePtr()), Kind::Document, CloseBox, true},
        {"dlogAddReferenceImage", make<dlogAddReferenceImage>(), Kind::MovableModal, NoBoxes, false, Within::Parent},
        {"dlogCopyReferencePhoto", make<dlogCopyReferencePhoto>(CopyPhotoSources()), Kind::MovableModal, NoBoxes, false},
        // Cameras
        {"dlogCameraSetup", make<dlogCameraSetup>(), Kind::MovableModal, NoBoxes, false},
        {"floatLiveView_DirectShow", make<floatLiveView_DirectShow>(), Kind::Floating, CloseBox, true},
        {"dlogDirectShowVideoSettings", make<dlogDirectShowVideoSettings>(), Kind::MovableModal, CloseBox, false},
        {"dlogSetupCameraHighSierra", make<dlogSetupCameraHighSierra>(), Kind::MovableModal, NoBoxes, false},
        // Remote inputs, telnet and OSC
        {"dlogSetupMSC", make<dlogSetupMSC>(), Kind::Sheet, NoBoxes, false, Within::Parent},
        {"floatGrandMA2Telnet", make<TelnetTerminal>(), Kind::Floating, CloseBox | MinimiseBox, true},
        {"dlogTelnetSettings", make<dlogTelnetSettings>(), Kind::Sheet, NoBoxes, false, Within::Parent},
        {"floatEOSConsole", make<floatEOSConsole>(), Kind::Floating, kAllBoxes, true},
        // No sheets on this desktop: modal within its owner instead.
        {"dlogOSCSetup", make<dlogOSCSetup>(), Kind::MovableModal, CloseBox, false, Within::Parent},
        // Scripts
        {"dlogScriptEditor", make<dlogScriptEditor>(), Kind::Floating, CloseBox, true},
        {"dlogScriptPromptInput", make<dlogScriptPromptInput>(), Kind::MovableModal, CloseBox, false},
        {"dlogScriptPromptChoice", make<dlogScriptPromptChoice>(), Kind::MovableModal, NoBoxes, false},
        {"dlogManageScripts", make<dlogManageScripts>(QList<std::shared_ptr<CScript>>()), Kind::Modal, CloseBox, false},
        {"dlogCaptureScriptTrigger", make<dlogCaptureScriptTrigger>(), Kind::Modal, CloseBox, false},
        {"windScriptOutput", scriptOutput(), Kind::Document, kAllBoxes, true},
        {"dlogScriptPromptPopupMenu", make<dlogScriptPromptPopupMenu>(), Kind::MovableModal, CloseBox, false},
    };
}

// Lists the windows whose answer to Return and Escape is pinned down. It is shorter than the frame
// table: the head-up display, the live view, the EOS console, the script editor and the script
// output have no row here.
std::vector<KeyRow> PhotoDeviceScriptKeys()
{
    // The third value names the default button, the fourth the one that Escape presses, and
    // nullptr says that no button answers that key. So dlogPresetDocFixturePhotoZoom expects
    // pushDone for the first and nothing for the second. A nullptr is an expectation in its own
    // right, not a gap to fill in. The buttons needn't be called OK and Cancel: in
    // dlogScriptPromptChoice they are pushDefault and pushAlternate.
    return {
        {"dlogReconciliationReview", make<dlogReconciliationReview>(std::shared_ptr<CommandGroupBase>()), "pushOK", "pushCancel"},
        {"dlogPresetManualSort", make<dlogPresetManualSort>(), "pushOK", "pushCancel"},
        {"dlogAddUserSort", make<dlogAddUserSort>(), "pushOK", "pushCancel"},
        // No default button; Escape cancels.
        {"dlogPhotoEdit", make<dlogPhotoEdit>(nullptr, PhotoEditContext()), nullptr, "pushCancel"},
        {"floatWatchFolder", watchFolder(), nullptr, nullptr},
        {"windDownloadedImage", downloadedImage(), "pushAdd", "pushCancel"},
        {"dlogAddChannelsToImage", make<dlogAddChannelsToImage>(), "pushAdd", "pushCancel"},
        // OK and Cancel are the only ways out of the copy dialogs.
        {"dlogCopyCuePhoto", make<dlogCopyCuePhoto>(CopyPhotoSources(), nullptr), nullptr, nullptr},
        {"dlogCopyPhoto", make<dlogCopyPhoto>(CopyPhotoSources(), nullptr), nullptr, nullptr},
        {"dlogExportPhotos", make<dlogExportPhotos>(dlogExportPhotos::Context()), "pushExport", "pushCancel"},
        {"dlogResizeProgress", make<dlogResizeProgress>(dlogResizeProgress::Context()), nullptr, "pushCancel"},
        {"dlogResizeImages", make<dlogResizeImages>(dlogResizeImages::Context()), "pushOK", "pushCancel"},
        // Done or the close box; Escape presses nothing.
        {"dlogPresetDocFixturePhotoZoom", make<dlogPresetDocFixturePhotoZoom>(dlogPresetDocFixturePhotoZoom::PhotoSource()),
         "pushDone", nullptr},
        // Escape only leaves full screen.
        {"windCuePhotoZoom", make<windCuePhotoZoom>(), nullptr, nullptr},
        {"windPresetPhotoZoom", make<windPresetPhotoZoom>(windPresetPhotoZoom::SourceLookup(), nullptr), "pushDone", nullptr},
        {"windReferenceImages", make<windReferenceImages>(CReferenceImageCachePtr()), nullptr, nullptr},
        {"dlogAddReferenceImage", make<dlogAddReferenceImage>(), "pushOK", "pushCancel"},
        {"dlogCopyReferencePhoto", make<dlogCopyReferencePhoto>(CopyPhotoSources()), nullptr, nullptr},
        // OK is the only way out.
        {"dlogCameraSetup", make<dlogCameraSetup>(), "pushOK", nullptr},
        {"dlogDirectShowVideoSettings", make<dlogDirectShowVideoSettings>(), "pushDone", nullptr},
        {"dlogSetupCameraHighSierra", make<dlogSetupCameraHighSierra>(), "pushOK", nullptr},
        {"dlogSetupMSC", make<dlogSetupMSC>(), "pushOK", "pushCancel"},
        {"floatGrandMA2Telnet", make<TelnetTerminal>(), nullptr, nullptr},
        {"dlogTelnetSettings", make<dlogTelnetSettings>(), "pushOK", "pushCancel"},
        {"dlogOSCSetup", make<dlogOSCSetup>(), "pushConnect", "pushCancel"},
        // No cancel button: OK or the close box.
        {"dlogScriptPromptInput", make<dlogScriptPromptInput>(), "pushOK", nullptr},
        {"dlogScriptPromptChoice", make<dlogScriptPromptChoice>(), "pushDefault", "pushAlternate"},
        {"dlogManageScripts", make<dlogManageScripts>(QList<std::shared_ptr<CScript>>()), "pushOK", "pushCancel"},
        // Return is a key to capture, and refused.
        {"dlogCaptureScriptTrigger", make<dlogCaptureScriptTrigger>(), nullptr, "pushCancel"},
        {"dlogScriptPromptPopupMenu", make<dlogScriptPromptPopupMenu>(), "pushOK", "pushCancel"},
    };
}

// Gives the order in which controls take the focus. A control that is hidden, disabled or takes no
// focus in the window's starting state must stay out of its list, even though the window contains
// it.
std::vector<FocusRow> PhotoDeviceScriptFocus()
{
    // The sequence within a list is the expectation, so sorting or tidying it changes what is
    // asked of the window. It need not follow the usual order of buttons: dlogSetupMSC has
    // pushCancel before pushOK, and dlogPresetManualSort starts with its two buttons. The strings
    // name controls, so renaming a control means changing it here and, for a button, in the key
    // table too.
    return {
        {"dlogPresetManualSort",
         make<dlogPresetManualSort>(),
         {"pushOK", "pushCancel", "listPresets", "popmSortBy", "popmSubSort1", "popmSubSort2", "popmSortByDirection",
          "popmSubSortDirection1", "popmSubSortDirection2"}},
        {"dlogAddUserSort", make<dlogAddUserSort>(), {"textName", "ckbxIncludeFilter", "pushOK", "pushCancel"}},
        // Tool buttons and swatches take no focus; the reference image popup is hidden.
        {"dlogPhotoEdit",
         make<dlogPhotoEdit>(nullptr, PhotoEditContext()),
         {"mainCanvas", "bevlClear", "pushDone", "pushCancel", "slidBrightness", "slidContrast", "ckbxGreyscale",
          "bevlAdjustReset", "cmboBorderWeight", "popmFill", "cmboArrowSize", "cmboFontSize", "bevlAddChannels", "popmChannel",
          "chbxGroupByChanID", "editDescription"}},
        {"floatWatchFolder", watchFolder(), {"bevlChoose", "chbxPreview"}},
        {"windDownloadedImage", downloadedImage(), {"imgeDownloadedImage", "pushAdd", "pushCancel"}},
        {"dlogAddChannelsToImage",
         make<dlogAddChannelsToImage>(),
         {"listChannels", "pushAdd", "pushCancel", "bevlAllText", "bevlNoneText", "bevlNonePool", "bevlAllPool", "textPoolWidth",
          "ckbxPoolIsOval"}},
        {"dlogExportPhotos",
         make<dlogExportPhotos>(dlogExportPhotos::Context()),
         {"radoCues", "ckbxIncludeDrawings", "listImages", "pushExport", "pushCancel", "popmSequence"}},
        // The photo canvas and the labels take no focus; Tab enters the two
        // photo buttons at the first.
        {"windPresetPhotoZoom",
         make<windPresetPhotoZoom>(windPresetPhotoZoom::SourceLookup(), nullptr),
         {"bevlPrevious", "bevlNext", "pushDone", "radoChannelImage", "listZoomChannels"}},
        {"windReferenceImages",
         make<windReferenceImages>(CReferenceImageCachePtr()),
         {"listImages", "bevlAdd", "bevlEdit", "bevlRemove"}},
        {"dlogAddReferenceImage", make<dlogAddReferenceImage>(), {"radoFile", "pushOK", "pushCancel"}},
        // The network port field is hidden until a network format is chosen.
        {"dlogSetupMSC",
         make<dlogSetupMSC>(),
         {"popmMIDIPort", "textDeviceID", "popmCommandFormat", "pushCancel", "pushOK", "popmGroupID"}},
        {"floatGrandMA2Telnet",
         make<TelnetTerminal>(),
         {"textTerminal", "bevlConnect", "bevlLogin", "bevlSettings", "bevlDisconnect"}},
        // Disconnect is disabled until there is a connection.
        {"dlogOSCSetup",
         make<dlogOSCSetup>(),
         {"popmSocketType", "popmLocalAddress", "textLocalPort", "textConsoleAddress", "textConsolePort", "popmConsoleType",
          "pushConnect", "pushCancel", "ckbxEnableORVOSC"}},
        {"dlogScriptPromptInput", make<dlogScriptPromptInput>(), {"textInput", "pushOK"}},
        {"dlogScriptPromptChoice", make<dlogScriptPromptChoice>(), {"pushDefault", "pushAlternate"}},
        {"windScriptOutput", scriptOutput(), {"textOutput", "pushSave", "popmFileType"}},
        {"dlogScriptPromptPopupMenu", make<dlogScriptPromptPopupMenu>(), {"popmChoices", "pushOK", "pushCancel"}},
    };
}
