/*
 * Lists what the cue, preset and console import dialogs must look like and how they must answer
 * the keyboard, as three tables of rows for the window tests. Each row pairs a name with a
 * factory, which builds the dialog only when it is called, and with the expected values: the
 * frame, the buttons for Return and cancel, or the Tab order. The factories share one console data
 * host and one show context, and two dialogs get an open show first. A dialog can have several
 * rows in one table when its state changes the answer.
 */
#include "app/windows/WindowRows.h"

#include "app/App.h"
#include "mainwindow/windMain.h"

#include "cues/cuelist/dlogCuePhotoZoom.h"
#include "cues/cuelist/dlogSelectCue.h"
#include "cues/tracking/dlogChannelUsageProgressThreaded.h"
#include "cues/tracking/dlogLoadingTrackingThreaded.h"
#include "imports/DocContext.h"
#include "imports/IConsoleDataHost.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/dlogImportCueListCSV.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "imports/eos/dlogEOSImportOptions.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/ma1/dlogConsoleImportProgress.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "imports/ma2/dlogMA2ChooseFiles.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/push/dlogVx76.h"
#include "imports/vx76/push/dlogVx76AEProgress.h"
#include "imports/vx76/stream/dlogAnalysisProgressVx76.h"
#include "imports/vx76/stream/dlogVx76ImportOptions.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "mainwindow/dlogManageConsoleData.h"
#include "presets/analysis/dlogAnalysisSelection.h"
#include "presets/data/windDeletingPresetData.h"
#include "presets/documentation/dlogAddChannels.h"
#include "presets/documentation/dlogAddPreset.h"
#include "presets/documentation/dlogSetPresetFocusCue.h"
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"
#include "profiles/exchange/dlogGoboLibraryConflict.h"
#include "profiles/exchange/dlogImportGoboLibraryConflict.h"
#include "profiles/exchange/dlogProfileLibraryConflict.h"
#include "profiles/gobos/windGoboEntry.h"
#include "profiles/wheelloads/dlogRenameLoad.h"
#include "rig/console/dlogUpdateRigFromConsole.h"

#include <QPushButton>

using WindowFrame::Kind;
using WindowFrame::Within;
using namespace WindowFrame;

namespace {

// The document window's side of the console data dialogs, and a show context
// with no show: enough to build the dialogs, which read the show only later.
IConsoleDataHost& host()
{
    // Made at the first call and kept until the program ends, so a dialog that holds on to the
    // reference never outlives it. Each factory calls host() when it runs, which is why the
    // lambdas in the tables need no capture. All dialogs get this same object, so whatever one
    // changes in it, the next one finds.
    static IConsoleDataHost theHost;
    return theHost;
}

DocContext& context()
{
    // Shared in the same way as the host: one context for all the dialogs of the three tables,
    // built when the first factory that needs it runs. A row must not count on a fresh context.
    static DocContext theContext;
    return theContext;
}

// The preset documentation dialogs read the open show as they open.
template <typename W>
Factory instanceOverAShow()
{
    // The lambda captures nothing, as the dialog's type comes from the template parameter. The
    // check for a show therefore happens at each call of the factory and not while the tables are
    // built, when the application may have no show yet.
    return [] {
        // An open show is kept and used again. With no show open, the first of these rows creates
        // one, and the following rows find it as long as nothing closes it. The rows thus do not
        // depend on which of them runs first, but they do share the show's contents.
        if (!App::instance().mDocument)
            App::instance().CreateNewDocument();
        // ImplicitInstance gives a plain pointer, and the unique_ptr takes it over: whoever called
        // the factory deletes the dialog, through the virtual destructor of QWidget. The type is
        // spelled out because a unique_ptr is not made implicitly from a plain pointer.
        return std::unique_ptr<QWidget>(W::ImplicitInstance());
    };
}

// Used by all three tables, and twice in the focus table, so that the dialog is built in one way
// everywhere. The Runner is a default-made one: these rows build the dialog and look at it, and do
// not need an import to run.
Factory importCueListCSV()
{
    return [] {
        // Static, so the list outlives each dialog built here, whether the dialog copies it or
        // keeps a reference. Every call passes the same list, which starts empty: the dialog opens
        // with no import fields given to it.
        static QStringList fields;
        return std::make_unique<dlogImportCueListCSV>(fields, dlogImportCueListCSV::Runner{});
    };
}

// The grandMA1 dialog as it stands once a file is chosen: its Import button,
// disabled when it opens, is then the one Return presses.
Factory grandMA1WithAFile()
{
    return [] {
        // Built exactly as in the rows without a file, so the enabled button is the one difference
        // that the paired rows compare.
        auto dialog = std::make_unique<dlogImportGrandMA>(host(), context());
        // No file is really chosen; only the button's state is set. The button is found by its
        // object name and used at once, so the dialog must have created a QPushButton named
        // pushImport by the end of its constructor. Renaming it means changing this line as well
        // as the rows that expect it.
        dialog->findChild<QPushButton*>(QStringLiteral("pushImport"))->setEnabled(true);
        return dialog;
    };
}

} // namespace

// One row for each dialog: its name, its factory, the kind of window, the boxes in its title bar
// and a last flag. The boxes are combined with a bar, so CloseBox | MinimiseBox asks for both,
// while dlogAddChannels has MinimiseBox alone. The kind does not settle the boxes: among the
// sheets, dlogRenameLoad has a close box, dlogSelectCue has two boxes and dlogEOSImportOptions has
// none. Each value must therefore be set per dialog and not copied from a neighbour of the same
// kind.
std::vector<FrameRow> CuePresetImportFrames()
{
    // A short name for the empty set, which keeps the many rows without boxes on one line. It
    // means that no box is expected, not that the boxes go unchecked.
    const Boxes none = NoBoxes;
    // The dialogs with constructor arguments get lambdas written in place, with null pointers,
    // empty callbacks or the shared host and context. The lambdas return a pointer to the dialog's
    // own class, which converts to the pointer to QWidget that the other factories give.
    return {
        {"dlogGoboLibraryConflict", make<dlogGoboLibraryConflict>(), Kind::MovableModal, none, false},
        {"dlogImportGoboLibraryConflict", make<dlogImportGoboLibraryConflict>(), Kind::MovableModal, none, false},
        {"dlogProfileLibraryConflict", make<dlogProfileLibraryConflict>(), Kind::MovableModal, CloseBox | MinimiseBox, true},
        {"dlogRenameLoad", shared<dlogRenameLoad>(), Kind::Sheet, CloseBox, false},
        {"windGoboEntry", withTheLibraries(make<windGoboEntry>()), Kind::MovableModal, none, false},
        {"dlogCuePhotoZoom", [] { return std::make_unique<dlogCuePhotoZoom>(nullptr, nullptr); }, Kind::Sheet,
         CloseBox | MinimiseBox, false},
        {"dlogSelectCue", make<dlogSelectCue>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogLoadingTrackingThreaded",
         [] { return std::make_unique<dlogLoadingTrackingThreaded>(dlogLoadingTrackingThreaded::StatusSink{}); }, Kind::Modal,
         CloseBox | MinimiseBox, true},
        {"dlogChannelUsageProgressThreaded", make<dlogChannelUsageProgressThreaded>(), Kind::MovableModal, none, false},
        {"dlogAddPreset", instanceOverAShow<dlogAddPreset>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogAddChannels", instanceOverAShow<dlogAddChannels>(), Kind::Sheet, MinimiseBox, false},
        {"dlogSetPresetFocusCue", make<dlogSetPresetFocusCue>(), Kind::Sheet, CloseBox, false},
        {"dlogReconcileWithConsoleData", make<dlogReconcileWithConsoleData>(), Kind::MovableModal, CloseBox, false},
        {"windDeletingPresetData", shared<windDeletingPresetData>(), Kind::Modal, CloseBox | MinimiseBox, true},
        {"dlogImportCueListCSV", importCueListCSV(), Kind::Sheet, CloseBox, false},
        {"dlogManageConsoleData", [] { return std::make_unique<dlogManageConsoleData>(nullptr, host()); }, Kind::Sheet, none,
         false},
        {"dlogConsoleImportProgressEOS", [] { return std::make_unique<dlogConsoleImportProgressEOS>(host()); },
         Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogEOSImportOptions", make<dlogEOSImportOptions>(), Kind::Sheet, none, false},
        {"dlogConsoleImportProgressMA2", [] { return std::make_unique<dlogConsoleImportProgressMA2>(host(), context()); },
         Kind::MovableModal, none, false},
        {"dlogMA2ChooseFiles", [] { return std::make_unique<dlogMA2ChooseFiles>(host(), context(), nullptr); },
         Kind::MovableModal, none, false},
        {"dlogMA3ChooseFiles", [] { return std::make_unique<dlogMA3ChooseFiles>(host(), context(), nullptr); },
         Kind::MovableModal, none, false},
        {"dlogConsoleImportProgressMA3", [] { return std::make_unique<dlogConsoleImportProgressMA3>(host(), context()); },
         Kind::MovableModal, none, false},
        {"dlogImportGrandMA", [] { return std::make_unique<dlogImportGrandMA>(host(), context()); }, Kind::MovableModal,
         CloseBox | MinimiseBox, false},
        {"dlogConsoleImportProgress",
         [] {
             // The sequence check is passed as a default-made value, so the row brings no check of
             // its own. Building the window is all that is wanted here, and nothing in this row
             // starts an import.
             return std::make_unique<dlogConsoleImportProgress>(host(), context(), dlogConsoleImportProgress::SequenceCheck{});
         },
         Kind::MovableModal, none, false},
        {"dlogHog2UserNumbers", [] { return std::make_unique<dlogHog2UserNumbers>(context()); }, Kind::MovableModal,
         CloseBox | MinimiseBox, true},
        {"dlogImportThreaded", [] { return std::make_unique<dlogImportThreaded>(host()); }, Kind::MovableModal, none, false},
        {"dlogConsoleImportProgressHog4", [] { return std::make_unique<dlogConsoleImportProgressHog4>(host()); },
         Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogVx76", make<dlogVx76>(), Kind::MovableModal, none, false},
        {"dlogVx76AEProgress",
         [] { return std::make_unique<dlogVx76AEProgress>(nullptr, dlogVx76AEProgress::SelectionSource{}); }, Kind::MovableModal,
         none, false},
        {"dlogVx76ImportFile", make<dlogVx76ImportFile>(), Kind::MovableModal, CloseBox, false},
        {"dlogConsoleImportProgressVx76", [] { return std::make_unique<dlogConsoleImportProgressVx76>(host()); },
         Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogVx76ImportOptions", [] { return std::make_unique<dlogVx76ImportOptions>(std::vector<Vx76AnalysisStackObject>{}); },
         Kind::MovableModal, CloseBox, false},
        {"dlogVx76ImportProgress", [] { return std::make_unique<dlogVx76ImportProgress>(host()); }, Kind::MovableModal,
         CloseBox | MinimiseBox, false},
        {"dlogAnalysisProgressVx76", make<dlogAnalysisProgressVx76>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogUpdateRigFromConsole",
         [] { return std::make_unique<dlogUpdateRigFromConsole>(dlogUpdateRigFromConsole::Update{}); }, Kind::MovableModal, none,
         true},
        {"dlogRedundantMoves", shared<dlogRedundantMoves>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogPresetUse", shared<dlogPresetUse>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
    };
}

// The third value names the button that Return presses and the fourth the cancel button, both by
// object name; a null pointer says that there is no such button. The two are independent:
// dlogCuePhotoZoom has pushDone and no cancel button, while dlogImportGrandMA as it opens has
// pushCancel and nothing for Return. The two windows of Kind::Modal in the frame table,
// dlogLoadingTrackingThreaded and windDeletingPresetData, have no row here.
std::vector<KeyRow> CuePresetImportKeys()
{
    // Two null pointers do not mean a window without buttons. dlogVx76ImportProgress has them
    // here, yet the focus table lists its pushCancel as a Tab stop: the button can be reached, but
    // neither key is tied to it. The default button is not always pushOK either; it can be
    // pushAdd, pushDone, pushImport or pushSearch, so the name has to match the dialog.
    return {
        {"dlogGoboLibraryConflict", make<dlogGoboLibraryConflict>(), "pushOK", "pushCancel"},
        {"dlogImportGoboLibraryConflict", make<dlogImportGoboLibraryConflict>(), "pushOK", "pushCancel"},
        {"dlogProfileLibraryConflict", make<dlogProfileLibraryConflict>(), "pushOK", "pushCancel"},
        {"dlogRenameLoad", shared<dlogRenameLoad>(), "pushOK", "pushCancel"},
        {"windGoboEntry", withTheLibraries(make<windGoboEntry>()), "pushDone", "pushCancel"},
        // Done is the default button; no button is the cancel button.
        {"dlogCuePhotoZoom", [] { return std::make_unique<dlogCuePhotoZoom>(nullptr, nullptr); }, "pushDone", nullptr},
        {"dlogSelectCue", make<dlogSelectCue>(), "pushOK", "pushCancel"},
        // Its Cancel is neither the default nor the cancel button.
        {"dlogChannelUsageProgressThreaded", make<dlogChannelUsageProgressThreaded>(), nullptr, nullptr},
        {"dlogAddPreset", instanceOverAShow<dlogAddPreset>(), "pushAdd", "pushCancel"},
        {"dlogAddChannels", instanceOverAShow<dlogAddChannels>(), "pushAdd", "pushCancel"},
        {"dlogSetPresetFocusCue", make<dlogSetPresetFocusCue>(), "pushOK", "pushCancel"},
        {"dlogReconcileWithConsoleData", make<dlogReconcileWithConsoleData>(), "pushOK", "pushCancel"},
        {"dlogImportCueListCSV", importCueListCSV(), "pushImport", "pushCancel"},
        {"dlogManageConsoleData", [] { return std::make_unique<dlogManageConsoleData>(nullptr, host()); }, "pushOK",
         "pushCancel"},
        {"dlogConsoleImportProgressEOS", [] { return std::make_unique<dlogConsoleImportProgressEOS>(host()); }, nullptr, nullptr},
        {"dlogEOSImportOptions", make<dlogEOSImportOptions>(), "pushOK", "pushCancel"},
        {"dlogConsoleImportProgressMA2", [] { return std::make_unique<dlogConsoleImportProgressMA2>(host(), context()); },
         nullptr, nullptr},
        {"dlogMA2ChooseFiles", [] { return std::make_unique<dlogMA2ChooseFiles>(host(), context(), nullptr); }, "pushOK",
         "pushCancel"},
        {"dlogMA3ChooseFiles", [] { return std::make_unique<dlogMA3ChooseFiles>(host(), context(), nullptr); }, "pushOK",
         "pushCancel"},
        {"dlogConsoleImportProgressMA3", [] { return std::make_unique<dlogConsoleImportProgressMA3>(host(), context()); },
         nullptr, nullptr},
        // As it opens, its default button is disabled: Return presses nothing.
        {"dlogImportGrandMA", [] { return std::make_unique<dlogImportGrandMA>(host(), context()); }, nullptr, "pushCancel"},
        {"dlogImportGrandMA with a file", grandMA1WithAFile(), "pushImport", "pushCancel"},
        {"dlogConsoleImportProgress",
         [] {
             // Built with the same arguments as in the frame table, so both tables speak of the
             // same state of the window. A change to the constructor has to be made in both
             // places.
             return std::make_unique<dlogConsoleImportProgress>(host(), context(), dlogConsoleImportProgress::SequenceCheck{});
         },
         nullptr, nullptr},
        {"dlogHog2UserNumbers", [] { return std::make_unique<dlogHog2UserNumbers>(context()); }, "pushDone", "pushCancel"},
        // No button at all: only the end of the import closes it.
        {"dlogImportThreaded", [] { return std::make_unique<dlogImportThreaded>(host()); }, nullptr, nullptr},
        {"dlogConsoleImportProgressHog4", [] { return std::make_unique<dlogConsoleImportProgressHog4>(host()); }, nullptr,
         nullptr},
        {"dlogVx76", make<dlogVx76>(), "pushOK", "pushCancel"},
        {"dlogVx76AEProgress",
         [] { return std::make_unique<dlogVx76AEProgress>(nullptr, dlogVx76AEProgress::SelectionSource{}); }, nullptr, nullptr},
        {"dlogVx76ImportFile", make<dlogVx76ImportFile>(), "pushOK", "pushCancel"},
        {"dlogConsoleImportProgressVx76", [] { return std::make_unique<dlogConsoleImportProgressVx76>(host()); }, nullptr,
         nullptr},
        {"dlogVx76ImportOptions", [] { return std::make_unique<dlogVx76ImportOptions>(std::vector<Vx76AnalysisStackObject>{}); },
         "pushOK", "pushCancel"},
        {"dlogVx76ImportProgress", [] { return std::make_unique<dlogVx76ImportProgress>(host()); }, nullptr, nullptr},
        {"dlogAnalysisProgressVx76", make<dlogAnalysisProgressVx76>(), nullptr, nullptr},
        {"dlogUpdateRigFromConsole",
         [] { return std::make_unique<dlogUpdateRigFromConsole>(dlogUpdateRigFromConsole::Update{}); }, "pushOK", "pushCancel"},
        {"dlogRedundantMoves", shared<dlogRedundantMoves>(), "pushSearch", "pushCancel"},
        {"dlogPresetUse", shared<dlogPresetUse>(), "pushSearch", "pushCancel"},
    };
}

// Each row gives the object names in the order in which Tab reaches them, which is not always the
// order on the screen. Controls that are disabled or hidden in that state are left out, so a row
// holds for one state only. Where a choice changes the stops, a second row follows with a suffix
// to its name and, in most cases, Ticks with the buttons to tick first. Adding, removing or
// disabling a control means updating every row of that dialog.
std::vector<FocusRow> CuePresetImportFocus()
{
    // Named only to keep its row short. As a lambda it still builds a new dialog at each call, and
    // the host and context are fetched then.
    const auto ma3 = [] { return std::make_unique<dlogMA3ChooseFiles>(host(), context(), nullptr); };
    // The dialog as it opens, with Import disabled. Its row has 12 stops; the row built by
    // grandMA1WithAFile has 13, with pushImport between ckbxOpenLog and pushCancel.
    const auto grandMA1 = [] { return std::make_unique<dlogImportGrandMA>(host(), context()); };
    // The paired rows show what a tick adds. In dlogVx76, ticking the three text boxes turns 23
    // stops into 26, each new pop-up menu directly after its own check box. In
    // dlogImportCueListCSV, two ticks turn 16 into 19: textStartCue follows ckbxGenerateCueNumber,
    // but textCueNumberPrefix and textCueIncrement come at the very end. In dlogAddPreset the tick
    // replaces stops: radoManual takes the place of radoConsoleData as the one stop of their
    // group, and the preset list with its two check buttons drops out in favour of the three entry
    // fields.
    return {
        // Of the radio buttons of one group, Tab reaches the first (Qt then
        // keeps to the one that had the focus last).
        {"dlogGoboLibraryConflict",
         make<dlogGoboLibraryConflict>(),
         {"radoAppLibrary", "chbxApplyToAll", "pushOK", "pushCancel"}},
        {"dlogImportGoboLibraryConflict",
         make<dlogImportGoboLibraryConflict>(),
         {"radoAppLibrary", "chbxApplyToAll", "pushOK", "pushCancel"}},
        {"dlogProfileLibraryConflict",
         make<dlogProfileLibraryConflict>(),
         {"radoShowDoc", "pushOK", "pushCancel", "chbxApplyToAll"}},
        {"dlogRenameLoad", shared<dlogRenameLoad>(), {"editName", "pushOK", "pushCancel"}},
        // Rows 5 and 6 take both sizes before both references.
        {"windGoboEntry",
         withTheLibraries(make<windGoboEntry>()),
         {"editTitle",      "cmboManufacturer", "editCatagory",
          "cmboSize1",      "editReference1",   "cmboSize2",
          "editReference2", "cmboSize3",        "editReference3",
          "cmboSize4",      "editReference4",   "cmboSize5",
          "cmboSize6",      "editReference5",   "editReference6",
          "bevlChoose",     "bevlColour",       "bevlClear",
          "chbxFullField",  "chbxSquareImage",  "chbxImportSourceResolution",
          "pushCancel",     "pushDone"}},
        {"dlogCuePhotoZoom",
         [] { return std::make_unique<dlogCuePhotoZoom>(nullptr, nullptr); },
         {"bevlPrevious", "bevlNext", "pushDone"}},
        {"dlogSelectCue", make<dlogSelectCue>(), {"textCue", "pushOK", "pushCancel"}},
        {"dlogChannelUsageProgressThreaded", make<dlogChannelUsageProgressThreaded>(), {"pushCancel"}},
        {"dlogAddPreset, console data",
         instanceOverAShow<dlogAddPreset>(),
         {"radoConsoleData", "popmPresetType", "ckbxAddChannels", "ckbxOnlyUsedChannels", "ckbxAutoPhotos", "pushAdd",
          "listPresets", "pushCancel", "bevlCheckAll", "bevlCheckNone", "ckbxUndocumented", "ckbxUsedPresets"}},
        {"dlogAddPreset, manual",
         instanceOverAShow<dlogAddPreset>(),
         {"cmboPresetType", "editPresetID", "editPresetName", "radoManual", "ckbxOnlyUsedChannels", "ckbxAutoPhotos", "pushAdd",
          "pushCancel", "ckbxUndocumented", "ckbxUsedPresets"},
         Ticks({"radoManual"})},
        // The two mode buttons stand in two boxes: Tab reaches both.
        {"dlogAddChannels, from the console",
         instanceOverAShow<dlogAddChannels>(),
         {"radoFromConsole", "ckbxOnlyUsed", "radoManual", "ckbxAutoPhotos", "pushAdd", "pushCancel"}},
        // The type box comes before the check box above it.
        {"dlogAddChannels, manual",
         instanceOverAShow<dlogAddChannels>(),
         {"radoFromConsole", "ckbxOnlyUsed", "radoManual", "editManualChannel", "editManualThruChannel", "editManualFixture",
          "editManualThruFixture", "cmboManualFixtureType", "ckbxManualFixtureAsChannel", "ckbxManualSetTypeRig",
          "ckbxManualSetTypeConsole", "ckbxAutoPhotos", "pushAdd", "pushCancel"},
         Ticks({"radoManual"})},
        {"dlogSetPresetFocusCue",
         make<dlogSetPresetFocusCue>(),
         {"ckbxOnlyEmptyCues", "pushOK", "pushCancel", "ckbxUseHighestCue", "ckbxUseLowestCue"}},
        {"dlogImportCueListCSV",
         importCueListCSV(),
         {"listImportFields", "listDBFields", "ckbxIgnoreFirstRecord", "editDelimiterChar", "pushImport", "pushCancel",
          "bevlResetFields", "ckbxTabDelimiter", "bevlSuggeted", "textSequenceID", "bevlVx76", "ckbxSplitVx76Stacks",
          "ckbxGenerateCueNumber", "bevlReaper", "bevlInqScribe", "ckbxInqScribeTranscriptCueNumber"}},
        {"dlogImportCueListCSV, generated and prefixed cue numbers",
         importCueListCSV(),
         {"listImportFields", "listDBFields", "ckbxIgnoreFirstRecord", "editDelimiterChar", "pushImport", "pushCancel",
          "bevlResetFields", "ckbxTabDelimiter", "bevlSuggeted", "textSequenceID", "bevlVx76", "ckbxSplitVx76Stacks",
          "ckbxGenerateCueNumber", "textStartCue", "bevlReaper", "bevlInqScribe", "ckbxInqScribeTranscriptCueNumber",
          "textCueNumberPrefix", "textCueIncrement"},
         Ticks({"ckbxGenerateCueNumber", "ckbxInqScribeTranscriptCueNumber"})},
        {"dlogManageConsoleData",
         [] { return std::make_unique<dlogManageConsoleData>(nullptr, host()); },
         {"listData", "pushOK", "pushCancel"}},
        {"dlogMA3ChooseFiles",
         ma3,
         {"bevlChooseFolder", "listAvailableFiles", "listFilesToImport", "bevlAddAll", "bevlRemoveAll", "bevlAdd", "bevlRemove",
          "pushOK", "pushCancel"}},
        {"dlogConsoleImportProgressMA3",
         [] { return std::make_unique<dlogConsoleImportProgressMA3>(host(), context()); },
         {"pushCancel"}},
        // The two mode buttons stand in two boxes: Tab reaches both.
        {"dlogImportGrandMA",
         grandMA1,
         {"radoSingleFile", "radoFolder", "bevlFolderChoose", "listAvailableFiles", "listFilesToImport", "bevlAddAll",
          "bevlRemoveAll", "bevlAdd", "bevlRemove", "ckbxLogErrors", "ckbxOpenLog", "pushCancel"}},
        {"dlogImportGrandMA, a file chosen",
         grandMA1WithAFile(),
         {"radoSingleFile", "radoFolder", "bevlFolderChoose", "listAvailableFiles", "listFilesToImport", "bevlAddAll",
          "bevlRemoveAll", "bevlAdd", "bevlRemove", "ckbxLogErrors", "ckbxOpenLog", "pushImport", "pushCancel"}},
        {"dlogVx76",
         make<dlogVx76>(),
         {"popmUnits",
          "textScale",
          "ckbxOnlySelected",
          "ckbxLoc3DX",
          "ckbxLoc3DY",
          "ckbxLoc3DZ",
          "ckbxLoc3DRotX",
          "ckbxLoc3DRotY",
          "ckbxLoc3DRotZ",
          "ckbxLoc2DX",
          "popm2D_Loc_X",
          "ckbxLoc2DY",
          "popm2D_Loc_Y",
          "radoDefault2D",
          "textLayoutIndex",
          "ckbxSetControlAddress",
          "ckbxSetDimmerAddress",
          "popmRotationValues",
          "ckbxLocationText",
          "ckbxTagText",
          "ckbxNoteText",
          "pushOK",
          "pushCancel"}},
        {"dlogVx76, every label",
         make<dlogVx76>(),
         {"popmUnits",
          "textScale",
          "ckbxOnlySelected",
          "ckbxLoc3DX",
          "ckbxLoc3DY",
          "ckbxLoc3DZ",
          "ckbxLoc3DRotX",
          "ckbxLoc3DRotY",
          "ckbxLoc3DRotZ",
          "ckbxLoc2DX",
          "popm2D_Loc_X",
          "ckbxLoc2DY",
          "popm2D_Loc_Y",
          "radoDefault2D",
          "textLayoutIndex",
          "ckbxSetControlAddress",
          "ckbxSetDimmerAddress",
          "popmRotationValues",
          "ckbxLocationText",
          "popmLocationText",
          "ckbxTagText",
          "popmTagText",
          "ckbxNoteText",
          "popmNoteText",
          "pushOK",
          "pushCancel"},
         Ticks({"ckbxLocationText", "ckbxTagText", "ckbxNoteText"})},
        {"dlogVx76ImportFile",
         make<dlogVx76ImportFile>(),
         {"ckbxImportPatch", "ckbxImportGroups", "ckbxImportPresets", "ckbxImportColorPalettes", "ckbxImportBeamPalettes",
          "ckbxImportCueData", "pushOK", "pushCancel"}},
        {"dlogVx76ImportOptions",
         [] { return std::make_unique<dlogVx76ImportOptions>(std::vector<Vx76AnalysisStackObject>{}); },
         {"ckbxImportPatch", "ckbxImportGroups", "ckbxImportPresets", "ckbxImportColorPalettes", "ckbxImportBeamPalettes",
          "ckbxImportCueData", "listStacks", "pushOK", "pushCancel"}},
        {"dlogVx76ImportProgress", [] { return std::make_unique<dlogVx76ImportProgress>(host()); }, {"pushCancel"}},
        {"dlogUpdateRigFromConsole",
         [] { return std::make_unique<dlogUpdateRigFromConsole>(dlogUpdateRigFromConsole::Update{}); },
         {"ckbxAddChannels", "ckbxRemoveChannels", "ckbxUpdateFixtureTypes", "ckbxUpdateDMXAddress", "ckbxUpdateLocation",
          "pushOK", "pushCancel"}},
        // The left list is disabled where it lists nothing to choose.
        {"dlogRedundantMoves", shared<dlogRedundantMoves>(), {"listSequences", "pushSearch", "pushCancel"}},
        {"dlogPresetUse", shared<dlogPresetUse>(), {"listPresetTypes", "listSequences", "pushSearch", "pushCancel"}},
    };
}
