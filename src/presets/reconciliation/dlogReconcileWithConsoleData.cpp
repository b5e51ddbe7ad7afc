/*
 * Lets the user choose how preset documentation is reconciled with the console data, and carries
 * the choices in a CReconcileDialogState owned by the caller. The constructor builds the controls
 * at fixed places and routes radio buttons and push buttons into UserActionDispatch by action
 * name. ShowDialog fills the preset type list, restores the earlier choices and runs the dialog
 * modally. OK saves the controls into the state, checks them and only then confirms, so the caller
 * has to read DialogConfirmed to learn whether to go ahead.
 */
#include "presets/reconciliation/dlogReconcileWithConsoleData.h"

#include "commands/IDocumentWindow.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/prompts/Prompts.h"
#include "presets/reconciliation/CReconcileDialogState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Asked anew at each use, so the rules follow the format of the show that is open at that moment.
int64_t consoleDataFormat()
{
    return IDocumentWindow::Require(QStringLiteral("dlogReconcileWithConsoleData")).GetConsoleDataFormat();
}

} // namespace

// Creates the controls with their first-time defaults: Do Nothing in each group box and all
// existing presets. The signals are connected last, so setting these defaults does not run the
// dispatch, and the matching enabled states are given by hand.
dlogReconcileWithConsoleData::dlogReconcileWithConsoleData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogReconcileWithConsoleData"));
    setWindowTitle(QStringLiteral("Reconcile with Console Data"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(852, 402));

    // Group boxes hold no layout: their children are placed in window
    // coordinates, made relative to their box here.
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        // A button meant for window position 31, 37 in a box at 20, 14 lands at 11, 23 inside the
        // box. The box must already have its own place, or the offset would be wrong.
        const QPoint origin = w->parentWidget()->inherits("QGroupBox") ? w->parentWidget()->pos() : QPoint();
        w->setGeometry(x - origin.x(), y - origin.y(), width, height);
    };
    auto box = [&](const char* name, const QString& caption, int x, int y, int width, int height) {
        // The parent is the dialog, so place subtracts nothing and the numbers are used as they
        // are.
        auto* g = new QGroupBox(caption, this);
        place(g, name, x, y, width, height);
        return g;
    };
    auto radio = [&](QWidget* in, const char* name, const QString& text, int x, int y, int width, bool on) {
        // Qt lets radio buttons with the same parent exclude one another, so the parent given here
        // decides which choices form a group.
        auto* r = new QRadioButton(text, in);
        place(r, name, x, y, width, 20);
        r->setChecked(on);
        return r;
    };
    auto check = [&](QWidget* in, const char* name, const QString& text, int x, int y, int width, bool on, bool enabled) {
        auto* c = new QCheckBox(text, in);
        place(c, name, x, y, width, 20);
        c->setChecked(on);
        c->setEnabled(enabled);
        return c;
    };

    // The boxes come before their contents, because place reads a box's position when it puts a
    // child into it.
    grpbAddedPresets = box("grpbAddedPresets", QStringLiteral("Added Presets"), 20, 14, 389, 240);
    grpbDeletedPresets = box("grpbDeletedPresets", QStringLiteral("Deleted Presets"), 20, 266, 389, 116);
    grpbAddedChannels = box("grpbAddedChannels", QStringLiteral("Added Channels"), 435, 78, 195, 144);
    grpbDeletedChannels = box("grpbDeletedChannels", QStringLiteral("Deleted Channels"), 642, 78, 190, 144);
    grpbUnusedPresets = box("grpbUnusedPresets", QStringLiteral("Unused Presets"), 435, 234, 195, 84);
    grpbUnusedChannels = box("grpbUnusedChannels", QStringLiteral("Unused Channels"), 642, 234, 190, 84);
    Separator1 = new QFrame(this);
    Separator1->setFrameShape(QFrame::VLine);
    place(Separator1, "Separator1", 421, 14, 4, 304);

    QGroupBox* ap = grpbAddedPresets;
    radoAddPresetsDoNothing = radio(ap, "radoAddPresetsDoNothing", QStringLiteral("Do Nothing"), 31, 37, 151, true);
    radoAddPresetsAddNewPresets = radio(ap, "radoAddPresetsAddNewPresets", QStringLiteral("Add New Presets"), 31, 69, 151, false);
    radoAddPresetsAddNewPresets->setToolTip(QStringLiteral("Add new presets since last import."));
    radoAddPresetsAddUndocumentedPresets
        = radio(ap, "radoAddPresetsAddUndocumentedPresets", QStringLiteral("Add Undocumented Presets"), 31, 100, 204, false);
    radoAddPresetsAddUndocumentedPresets->setToolTip(QStringLiteral("Add presets not currently in Preset Documentation."));
    lablAddPresetsPresetType = new QLabel(QStringLiteral("Preset Type"), ap);
    place(lablAddPresetsPresetType, "lablAddPresetsPresetType", 40, 132, 79, 20);
    popmAddPresetsPresetType = new QComboBox(ap);
    place(popmAddPresetsPresetType, "popmAddPresetsPresetType", 131, 132, 130, 20);
    // Disabled to match Do Nothing being selected at first. Choosing either of the adding options
    // enables it.
    popmAddPresetsPresetType->setEnabled(false);
    chkbAddPresetsOnlyAddUsedPresets
        = check(ap, "chkbAddPresetsOnlyAddUsedPresets", QStringLiteral("Only Add Used Presets"), 31, 164, 168, false, false);
    chkbAddPresetsOnlyAddUsedChannels
        = check(ap, "chkbAddPresetsOnlyAddUsedChannels", QStringLiteral("Only Add Used Channels"), 31, 196, 193, false, false);
    // Ticked although disabled, so the option is already on when the console format makes it
    // available.
    ckbxAddedPresetsIgnoreEOSMC
        = check(ap, "ckbxAddedPresetsIgnoreEOSMC", QStringLiteral("Ignore EOS multicell cells."), 31, 228, 175, true, false);
    QGroupBox* dp = grpbDeletedPresets;
    radoDeletedPresetsDoNothing = radio(dp, "radoDeletedPresetsDoNothing", QStringLiteral("Do Nothing"), 29, 288, 170, true);
    radoDeletedPresetsIndicateDeletedPresets
        = radio(dp, "radoDeletedPresetsIndicateDeletedPresets", QStringLiteral("Indicate Presets"), 29, 320, 200, false);
    radoDeletedPresetsDeletePresets
        = radio(dp, "radoDeletedPresetsDeletePresets", QStringLiteral("Delete Presets"), 29, 352, 170, false);
    // Both sit directly on the window and so form a group of their own, apart from the choices
    // inside the boxes.
    radoAllPresets = radio(this, "radoAllPresets", QStringLiteral("All Presets (Existing)"), 444, 14, 383, true);
    radoSelectedPresets = radio(this, "radoSelectedPresets", QStringLiteral("Selected Presets (Existing)"), 444, 46, 383, false);
    QGroupBox* ac = grpbAddedChannels;
    radoAddedChannelsDoNothing = radio(ac, "radoAddedChannelsDoNothing", QStringLiteral("Do Nothing"), 444, 100, 151, true);
    radoAddedChannelsAddChannels
        = radio(ac, "radoAddedChannelsAddChannels", QStringLiteral("Add Channels"), 444, 132, 151, false);
    // On the window, above the box by place, as the form has it.
    chkbAddedChannelsOnlyAddUsedChannels = check(this, "chkbAddedChannelsOnlyAddUsedChannels",
                                                 QStringLiteral("Only Add Used Channels"), 444, 165, 172, false, true);
    ckbxAddedChannelsIgnoreEOSMC
        = check(ac, "ckbxAddedChannelsIgnoreEOSMC", QStringLiteral("Ignore EOS multicell cells."), 444, 195, 175, true, false);
    QGroupBox* dc = grpbDeletedChannels;
    radoDeletedChannelsDoNothing = radio(dc, "radoDeletedChannelsDoNothing", QStringLiteral("Do Nothing"), 651, 101, 170, true);
    radoDeletedChannelsIndicateChannels
        = radio(dc, "radoDeletedChannelsIndicateChannels", QStringLiteral("Indicate Channels"), 651, 133, 170, false);
    radoDeletedChannelsDeleteChannels
        = radio(dc, "radoDeletedChannelsDeleteChannels", QStringLiteral("Delete Channels"), 651, 165, 170, false);
    radoUnusedPresetsDoNothing
        = radio(grpbUnusedPresets, "radoUnusedPresetsDoNothing", QStringLiteral("Do Nothing"), 444, 256, 151, true);
    radoUnusedPresetsSetToIgnore
        = radio(grpbUnusedPresets, "radoUnusedPresetsSetToIgnore", QStringLiteral("Set to Ignore"), 444, 288, 151, false);
    radoUnusedChannelsDoNothing
        = radio(grpbUnusedChannels, "radoUnusedChannelsDoNothing", QStringLiteral("Do Nothing"), 651, 256, 151, true);
    radoUnusedChannelsIndicateChannels = radio(grpbUnusedChannels, "radoUnusedChannelsIndicateChannels",
                                               QStringLiteral("Indicate Channels"), 651, 288, 151, false);
    chkbUpdatePresetNames
        = check(this, "chkbUpdatePresetNames", QStringLiteral("Update Preset Names"), 444, 330, 181, false, true);
    chkbUpdatePresetNames->setToolTip(
        QStringLiteral("Will update any Preset names that are different to the names in the console data."));
    chkbUpdateFixtureTypes
        = check(this, "chkbUpdateFixtureTypes", QStringLiteral("Update Fixture Types"), 648, 330, 181, false, true);
    chkbUpdateFixtureTypes->setToolTip(QStringLiteral("Will update fixture types to that in the console data."));
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(pushCancel, "pushCancel", 648, 362, 80, 20);
    pushOK = new QPushButton(QStringLiteral("OK"), this);
    place(pushOK, "pushOK", 747, 362, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    // The rules follow a selection, by a click or by a restored state.
    auto onSelected = [this](QRadioButton* r, const char* action) {
        // Changing a choice fires toggled twice, once for the button going off and once for the
        // one going on. Only the second is dispatched. The action pointer may be kept because the
        // callers pass string literals, which live as long as the program.
        connect(r, &QRadioButton::toggled, this, [this, action](bool on) {
            if (on)
                UserActionDispatch(QString::fromLatin1(action));
        });
    };
    onSelected(radoAddPresetsDoNothing, "Added Presets - Do Nothing");
    // Both adding choices share one action, as they unlock the same controls.
    onSelected(radoAddPresetsAddNewPresets, "Added Presets - Add Presets");
    onSelected(radoAddPresetsAddUndocumentedPresets, "Added Presets - Add Presets");
    onSelected(radoAddedChannelsDoNothing, "Added Channels - Do Nothing");
    onSelected(radoAddedChannelsAddChannels, "Added Channels - Add Channels");
    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("OK Pushed")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Cancel Pushed")); });
    modMessages::SwapButtonPositions(pushOK, pushCancel);
}

// Blocks until the dialog closes. The state is kept by pointer and written when OK is pressed, so
// it must outlive the call.
void dlogReconcileWithConsoleData::ShowDialog(CReconcileDialogState& state)
{
    // Comes before the restore and runs at each opening, so the list shows the types in the
    // console data now.
    BuildPresetTypeComboBox();
    // Must be set before RestoreDialogState, which reads through this pointer, as SaveDialogState
    // does later.
    mDialogState = &state;
    RestoreDialogState();
    exec();
}

void dlogReconcileWithConsoleData::BuildPresetTypeComboBox()
{
    popmAddPresetsPresetType->clear();
    // DISTINCT gives each type once, however many console rows carry it.
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT PresetType FROM PresetData"));
    // Without a record set the list stays empty, and ValidateDialog then turns down both adding
    // choices.
    if (rs)
        for (; !rs->AfterLastRow(); rs->MoveNext())
            popmAddPresetsPresetType->addItem(rs->IdxField(1)->StringValue());
    // Qt selects the first item added to an empty combo box. Going back to no selection makes the
    // current text empty, so a type counts as chosen only when the user picked it.
    popmAddPresetsPresetType->setCurrentIndex(-1);
}

// Applies the rule of one action. The names must match those passed in the constructor letter for
// letter, as an unknown name does nothing.
void dlogReconcileWithConsoleData::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    if (action == QLatin1String("Added Presets - Add Presets")) {
        const int64_t format = consoleDataFormat();
        lablAddPresetsPresetType->setEnabled(true);
        popmAddPresetsPresetType->setEnabled(true);
        // The multicell option is open only for format 3, and the two used-only options for every
        // format except 7. With format 3 all three are enabled, with format 7 none of them.
        ckbxAddedPresetsIgnoreEOSMC->setEnabled(format == 3);
        chkbAddPresetsOnlyAddUsedChannels->setEnabled(format != 7);
        chkbAddPresetsOnlyAddUsedPresets->setEnabled(format != 7);
    } else if (action == QLatin1String("Added Presets - Do Nothing")) {
        // Only disables, so ticks and the chosen type remain and come back into view when an
        // adding option is selected again. The casts give the list one element type.
        for (QWidget* w :
             {static_cast<QWidget*>(lablAddPresetsPresetType), static_cast<QWidget*>(popmAddPresetsPresetType),
              static_cast<QWidget*>(chkbAddPresetsOnlyAddUsedChannels), static_cast<QWidget*>(chkbAddPresetsOnlyAddUsedPresets),
              static_cast<QWidget*>(ckbxAddedPresetsIgnoreEOSMC)})
            w->setEnabled(false);
    } else if (action == QLatin1String("Added Channels - Do Nothing")) {
        chkbAddedChannelsOnlyAddUsedChannels->setEnabled(false);
        // The tick is removed here as well, unlike in the Added Presets group. RestoreDialogState
        // depends on this when it orders its steps.
        chkbAddedChannelsOnlyAddUsedChannels->setChecked(false);
        ckbxAddedChannelsIgnoreEOSMC->setEnabled(false);
    } else if (action == QLatin1String("Added Channels - Add Channels")) {
        const int64_t format = consoleDataFormat();
        // Same format rules as for added presets: format 3 opens the multicell option and format 7
        // closes the used-only one.
        ckbxAddedChannelsIgnoreEOSMC->setEnabled(format == 3);
        chkbAddedChannelsOnlyAddUsedChannels->setEnabled(format != 7);
    } else if (action == QLatin1String("OK Pushed")) {
        // Saved before the check, so choices that fail it are already in the state while
        // DialogConfirmed is still false.
        SaveDialogState();
        // The dialog stays open after a failed check, so the user can correct the choice and press
        // OK again.
        if (!ValidateDialog())
            return;
        // The only place that sets the flag, reached once the choices are saved and have passed
        // the check.
        mDialogState->DialogConfirmed = true;
        done(QDialog::Accepted);
    } else if (action == QLatin1String("Cancel Pushed")) {
        // Saves nothing. The flag is still false from the opening, which tells the caller that the
        // dialog was not confirmed.
        done(QDialog::Rejected);
    }
}

// Puts the saved choices back into the controls. Checking a radio button that was off fires the
// same signal as a click, so the enabled states follow without being stored.
void dlogReconcileWithConsoleData::RestoreDialogState()
{
    CReconcileDialogState& s = *mDialogState;
    // Cleared ahead of the early return, so a confirmation left from an earlier opening cannot be
    // taken for one of this opening.
    s.DialogConfirmed = false;
    // On the very first opening the fields are all false and describe no choice, so the
    // constructor's defaults are left in place.
    if (!s.Initilised)
        return;
    (s.AddedPresets_AddNew            ? radoAddPresetsAddNewPresets
     : s.AddedPresets_AddUndocumented ? radoAddPresetsAddUndocumentedPresets
                                      : radoAddPresetsDoNothing)
        ->setChecked(true);
    // Tick boxes can be set while disabled, so this works for a restored Do Nothing too.
    chkbAddPresetsOnlyAddUsedPresets->setChecked(s.AddedPresets_AddOnlyUsedPresets);
    chkbAddPresetsOnlyAddUsedChannels->setChecked(s.AddedPresets_AddOnlyUsedChannels);
    ckbxAddedPresetsIgnoreEOSMC->setChecked(s.AddedPresets_IgnoreMulticellCells);
    (s.DeletedPresets_IndicatePresets ? radoDeletedPresetsIndicateDeletedPresets
     : s.DeletedPresets_DeletePresets ? radoDeletedPresetsDeletePresets
                                      : radoDeletedPresetsDoNothing)
        ->setChecked(true);
    (s.AddedChannels_AddChannels ? radoAddedChannelsAddChannels : radoAddedChannelsDoNothing)->setChecked(true);
    // Has to come after the channel radio buttons: turning Do Nothing on unticks this box and
    // would undo a tick restored earlier.
    chkbAddedChannelsOnlyAddUsedChannels->setChecked(s.AddedChannels_AddOnlyUsedChannels);
    ckbxAddedChannelsIgnoreEOSMC->setChecked(s.AddedChannels_IgnoreMulticellCells);
    (s.DeletedChannels_IndicateChannels ? radoDeletedChannelsIndicateChannels
     : s.DeletedChannels_DeleteChannels ? radoDeletedChannelsDeleteChannels
                                        : radoDeletedChannelsDoNothing)
        ->setChecked(true);
    (s.UnusedPresets_SetToIgnore ? radoUnusedPresetsSetToIgnore : radoUnusedPresetsDoNothing)->setChecked(true);
    (s.UnusedChannels_IndicateChannels ? radoUnusedChannelsIndicateChannels : radoUnusedChannelsDoNothing)->setChecked(true);
    (s.AllPresets ? radoAllPresets : radoSelectedPresets)->setChecked(true);
    // These two stand outside the groups and have no rule tied to them, so their place in the
    // order does not matter.
    chkbUpdateFixtureTypes->setChecked(s.UpdateFixtureType);
    chkbUpdatePresetNames->setChecked(s.UpdatePresetName);
}

// Copies each control as it stands, whether enabled or not. A tick in a disabled box is therefore
// saved as well, and the group's radio choice tells whether the option was open to the user.
void dlogReconcileWithConsoleData::SaveDialogState()
{
    CReconcileDialogState& s = *mDialogState;
    s.AddedPresets_DoNothing = radoAddPresetsDoNothing->isChecked();
    s.AddedPresets_AddNew = radoAddPresetsAddNewPresets->isChecked();
    s.AddedPresets_AddUndocumented = radoAddPresetsAddUndocumentedPresets->isChecked();
    s.AddedPresets_AddOnlyUsedPresets = chkbAddPresetsOnlyAddUsedPresets->isChecked();
    s.AddedPresets_AddOnlyUsedChannels = chkbAddPresetsOnlyAddUsedChannels->isChecked();
    // Empty when no type is selected, which is the case ValidateDialog looks for.
    s.AddedPresets_PresetType = popmAddPresetsPresetType->currentText();
    s.AddedPresets_IgnoreMulticellCells = ckbxAddedPresetsIgnoreEOSMC->isChecked();
    s.DeletedPresets_DoNothing = radoDeletedPresetsDoNothing->isChecked();
    s.DeletedPresets_IndicatePresets = radoDeletedPresetsIndicateDeletedPresets->isChecked();
    s.DeletedPresets_DeletePresets = radoDeletedPresetsDeletePresets->isChecked();
    s.AddedChannels_DoNothing = radoAddedChannelsDoNothing->isChecked();
    s.AddedChannels_AddChannels = radoAddedChannelsAddChannels->isChecked();
    s.AddedChannels_AddOnlyUsedChannels = chkbAddedChannelsOnlyAddUsedChannels->isChecked();
    s.AddedChannels_IgnoreMulticellCells = ckbxAddedChannelsIgnoreEOSMC->isChecked();
    s.DeletedChannels_DoNothing = radoDeletedChannelsDoNothing->isChecked();
    s.DeletedChannels_IndicateChannels = radoDeletedChannelsIndicateChannels->isChecked();
    s.DeletedChannels_DeleteChannels = radoDeletedChannelsDeleteChannels->isChecked();
    s.UnusedPresets_DoNothing = radoUnusedPresetsDoNothing->isChecked();
    s.UnusedPresets_SetToIgnore = radoUnusedPresetsSetToIgnore->isChecked();
    // Only the Indicate choice of this group has a field. When it is false, the restore selects Do
    // Nothing.
    s.UnusedChannels_IndicateChannels = radoUnusedChannelsIndicateChannels->isChecked();
    s.UpdateFixtureType = chkbUpdateFixtureTypes->isChecked();
    s.UpdatePresetName = chkbUpdatePresetNames->isChecked();
    // The restore reads only AllPresets and selects the other button when it is false.
    s.AllPresets = radoAllPresets->isChecked();
    s.SelectedPresets = radoSelectedPresets->isChecked();
    // From now on the restore uses the saved fields in place of the constructor's defaults.
    s.Initilised = true;
}

// Checks the controls, not the saved state, and reports a problem to the user itself, so the
// caller only has to stop.
bool dlogReconcileWithConsoleData::ValidateDialog()
{
    // A type is needed only when presets are to be added. With Do Nothing selected an empty list
    // passes.
    if ((radoAddPresetsAddUndocumentedPresets->isChecked() || radoAddPresetsAddNewPresets->isChecked())
        && popmAddPresetsPresetType->currentText().isEmpty()) {
        Prompts::instance().MsgBox(QStringLiteral("A Preset Type has not been selected."));
        return false;
    }
    return true;
}
