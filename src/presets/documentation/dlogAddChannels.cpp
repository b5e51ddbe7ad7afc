/*
 * Builds and runs a fixed-size dialog that adds channels to the one preset selected in the
 * documentation view, either from console data or from typed channel and fixture ranges. At most
 * one open dialog is handed out at a time, through a shared pointer that closing resets. The
 * constructor lays out the controls, connects them and then fits them to the open show; switching
 * mode later enables or disables the manual fields. Adding gathers commands in one group, which is
 * executed as a whole through the command history, and the dialog closes unless the input or the
 * execution was refused.
 */
#include "presets/documentation/dlogAddChannels.h"

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "commands/IPresetDocumentationView.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/ExclusiveButtons.h"
#include "presets/commands/CmdGrpAddPresetInfoChannels.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/usage/modPresetUse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Holds the dialog currently on offer. A QPointer turns null by itself when the dialog is
// destroyed, so a dialog deleted along with its parent leaves no dangling pointer here.
QPointer<dlogAddChannels>& instance()
{
    static QPointer<dlogAddChannels> dialog;
    return dialog;
}

const QString kWho = QStringLiteral("dlogAddChannels");

// A typed number as typed, the framework's conversion, whole: a negative start
// passes the checks and adds nothing of its own; a negative thru is below its start.
int64_t typedNumber(const QLineEdit* edit) { return fw::ValInt(edit->text()); }

} // namespace

// The parent counts only when a dialog is created. While one is open, a call with another parent
// returns the existing dialog with its parent and entries unchanged.
dlogAddChannels* dlogAddChannels::ImplicitInstance(QWidget* parent)
{
    if (!instance())
        instance() = new dlogAddChannels(parent);
    return instance();
}

// The order matters: widgets first, then tab order and connections, then Event_Open, which already
// uses the buttons, the combo box and the check boxes. Initial ticks are set before the
// connections exist, so they run no handlers.
dlogAddChannels::dlogAddChannels(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogAddChannels"));
    // Qt deletes the dialog after it closes, so it has to be created with new and must not be used
    // once done() has returned control to the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Add Channels"));
    // A minimise box but no close box: only Add and Cancel end it.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::MinimiseBox);
    WindowFrame::Fixed(this, QSize(580, 339));

    // Group boxes hold no layout: children sit at window coordinates, made
    // relative to their box here.
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(QString::fromLatin1(name));
        // The box's own position is subtracted, so a box must be placed before its children. With
        // GroupBox1 at 20, 14, the window position 28, 22 becomes 8, 8 inside it. A widget whose
        // parent is the dialog itself keeps its coordinates.
        const QPoint origin = w->parentWidget() && w->parentWidget()->inherits("QGroupBox") ? w->parentWidget()->pos() : QPoint();
        w->setGeometry(x - origin.x(), y - origin.y(), width, height);
    };
    auto label = [&](QWidget* in, const char* name, const QString& text, int x, int y, int width) {
        auto* l = new QLabel(text, in);
        place(l, name, x, y, width, 20);
        // Labels and edit fields start disabled because the dialog opens in console mode;
        // Action_SetControls_Manual enables them.
        l->setEnabled(false);
        return l;
    };
    auto edit = [&](const char* name, int x, int y) {
        // The fields go into GroupBox2, so this helper may be called only after that box has been
        // created and placed.
        auto* e = new QLineEdit(GroupBox2);
        place(e, name, x, y, 55, 22);
        e->setEnabled(false);
        return e;
    };
    auto check = [&](QWidget* in, const char* name, const QString& text, int x, int y, int width, bool checked, bool enabled) {
        auto* c = new QCheckBox(text, in);
        place(c, name, x, y, width, 20);
        c->setChecked(checked);
        c->setEnabled(enabled);
        return c;
    };

    GroupBox1 = new QGroupBox(this);
    place(GroupBox1, "GroupBox1", 20, 14, 264, 241);
    radoFromConsole = new QRadioButton(QStringLiteral("From Console Data"), GroupBox1);
    place(radoFromConsole, "radoFromConsole", 28, 22, 223, 20);
    radoFromConsole->setChecked(true);
    ckbxOnlyUsed = check(GroupBox1, "ckbxOnlyUsed", QStringLiteral("Add only used Channels."), 28, 53, 249, false, false);
    GroupBox2 = new QGroupBox(this);
    place(GroupBox2, "GroupBox2", 296, 14, 264, 241);
    radoManual = new QRadioButton(QStringLiteral("Manually Add"), GroupBox2);
    place(radoManual, "radoManual", 304, 22, 223, 20);
    textManualChannel = label(GroupBox2, "textManualChannel", QStringLiteral("Channel :"), 304, 54, 66);
    editManualChannel = edit("editManualChannel", 371, 53);
    editManualThruChannel = edit("editManualThruChannel", 487, 53);
    textManualThruChannel = label(GroupBox2, "textManualThruChannel", QStringLiteral("Thru :"), 438, 54, 44);
    editManualThruFixture = edit("editManualThruFixture", 487, 86);
    textManualThruFixture = label(GroupBox2, "textManualThruFixture", QStringLiteral("Thru :"), 438, 87, 44);
    editManualFixture = edit("editManualFixture", 371, 86);
    textManualFixture = label(GroupBox2, "textManualFixture", QStringLiteral("Fixture :"), 304, 87, 66);
    ckbxManualFixtureAsChannel = check(GroupBox2, "ckbxManualFixtureAsChannel",
                                       QStringLiteral("Fixture number is same as Channel."), 304, 119, 249, false, false);
    cmboManualFixtureType = new QComboBox(GroupBox2);
    // Must come before the completer is used: a combo box has a completer only once it is
    // editable. NoInsert keeps Enter from adding typed text to the list, while the text itself
    // still counts as the chosen type.
    cmboManualFixtureType->setEditable(true);
    cmboManualFixtureType->setInsertPolicy(QComboBox::NoInsert);
    cmboManualFixtureType->completer()->setCompletionMode(QCompleter::InlineCompletion);
    place(cmboManualFixtureType, "cmboManualFixtureType", 399, 150, 143, 20);
    cmboManualFixtureType->setEnabled(false);
    textManualFixtureType = label(GroupBox2, "textManualFixtureType", QStringLiteral("Fixture Type :"), 304, 151, 93);
    ckbxManualSetTypeRig
        = check(GroupBox2, "ckbxManualSetTypeRig", QStringLiteral("Set type from rig data."), 304, 183, 238, false, false);
    ckbxManualSetTypeRig->setToolTip(
        QStringLiteral("Will find the fixture type for the channel from the internal rig database."));
    ckbxManualSetTypeConsole = check(GroupBox2, "ckbxManualSetTypeConsole", QStringLiteral("Set type from console patch."), 304,
                                     215, 238, false, false);
    ckbxManualSetTypeConsole->setToolTip(
        QStringLiteral("Will find the fixture type for the channel from imported console patch."));
    ckbxAutoPhotos = check(this, "ckbxAutoPhotos", QStringLiteral("Set for automated Photos."), 28, 267, 249, true, true);
    pushAdd = new QPushButton(QStringLiteral("Add"), this);
    place(pushAdd, "pushAdd", 480, 299, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(pushCancel, "pushCancel", 388, 299, 80, 20);
    DialogKeys::Set(this, pushAdd, pushCancel);
    // Starts ticked but locked. Event_Open decides whether the user may change it; if not, the
    // tick still goes along with a console Add.
    ckbxIgnoreEOSMC = check(this, "ckbxIgnoreEOSMC", QStringLiteral("Ignore EOS multicell cells."), 28, 299, 217, true, false);

    // Without this list Qt would follow the order of creation, in which the fixture thru field
    // comes before the fixture start field.
    QWidget* order[] = {radoFromConsole,
                        ckbxOnlyUsed,
                        radoManual,
                        editManualChannel,
                        editManualThruChannel,
                        editManualFixture,
                        editManualThruFixture,
                        cmboManualFixtureType,
                        ckbxManualFixtureAsChannel,
                        ckbxManualSetTypeRig,
                        ckbxManualSetTypeConsole,
                        ckbxAutoPhotos,
                        pushAdd,
                        pushCancel,
                        ckbxIgnoreEOSMC};
    // Starts at 1 because each pass links a widget to the one before it; 15 widgets give 14 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The two mode buttons lie in different boxes, yet choose one mode.
    ExclusiveButtons::JoinAcrossBoxes(this, {radoFromConsole, radoManual});
    // A click on the mode already chosen sets nothing up again: the user's entries stay.
    ExclusiveButtons::OnTurnedOnByUser(radoFromConsole, this, [this] { radoFromConsole_Action(); });
    ExclusiveButtons::OnTurnedOnByUser(radoManual, this, [this] { radoManual_Action(); });
    // toggled also fires when code changes a box, unlike clicked. A tick set or cleared by the
    // mode setup or by setTypeRule therefore runs the handler of that box too.
    connect(ckbxManualFixtureAsChannel, &QCheckBox::toggled, this, [this] { ckbxManualFixtureAsChannel_Action(); });
    connect(ckbxManualSetTypeRig, &QCheckBox::toggled, this, [this] { ckbxManualSetTypeRig_Action(); });
    connect(ckbxManualSetTypeConsole, &QCheckBox::toggled, this, [this] { ckbxManualSetTypeConsole_Action(); });
    connect(pushAdd, &QPushButton::clicked, this, [this] { pushAdd_Action(); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { pushCancel_Action(); });
    Event_Open();
}

// Fits the finished controls to the open show. Runs once, at the end of the constructor, so what
// it reads from the document reflects the moment of opening.
void dlogAddChannels::Event_Open()
{
    modMessages::SwapButtonPositions(pushAdd, pushCancel);
    BuildFixtureTypeComboBox();
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    // Only console data format 3 lets the user change this box.
    ckbxIgnoreEOSMC->setEnabled(doc.GetConsoleDataFormat() == 3);
    if (!doc.IsTrackedCueDataThreadRunning())
        ckbxOnlyUsed->setEnabled(true);
    // The preset-use module's rig-check ranges, read as the dialog opens. An
    // Add that keeps only used channels reads them again, with the tracked
    // cue data of that moment.
    if (const std::shared_ptr<modPresetUse> presetUse = modPresetUse::ForOpenShow())
        presetUse->InitModule();
}

// Refills the list with the distinct fixture types in the show's preset data while keeping the
// text in the field. If the query gives no record set, the list stays empty and a type can still
// be typed.
void dlogAddChannels::BuildFixtureTypeComboBox()
{
    const QString text = cmboManualFixtureType->currentText();
    cmboManualFixtureType->clear();
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT DISTINCT FixtureType FROM PresetData_PresetInfo"));
    if (rs)
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            // Fields are counted from 1 here; the query selects a single column, so 1 is
            // FixtureType.
            const QString type = rs->IdxField(1)->StringValue();
            if (!type.isEmpty())
                cmboManualFixtureType->addItem(type);
        }
    // Adding the first item to an empty combo box makes it current and puts it in the field.
    // Restoring the text undoes that, so at opening the field is blank instead of showing the
    // first type found.
    cmboManualFixtureType->setCurrentText(text);
}

// Maps an action name to its method. The names are compared whole and case-sensitively; one that
// matches none of them does nothing.
void dlogAddChannels::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("User Clicked Add"))
        Action_AddChannels();
    else if (action == QLatin1String("User Clicked Cancel"))
        done(QDialog::Rejected);
    else if (action == QLatin1String("User Clicked Manual Checkbox"))
        Action_SetControls_Manual();
    else if (action == QLatin1String("User Clicked From Console Checkbox"))
        Action_SetControls_FromConsole();
}

// While the box is ticked the fixture fields are locked but keep their numbers. addManual then
// ignores those and takes the channel numbers instead.
void dlogAddChannels::ckbxManualFixtureAsChannel_Action()
{
    const bool enable = !ckbxManualFixtureAsChannel->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(editManualThruFixture), static_cast<QWidget*>(textManualThruFixture),
                       static_cast<QWidget*>(editManualFixture), static_cast<QWidget*>(textManualFixture)})
        w->setEnabled(enable);
}

// Keeps at most one of the two type sources ticked and frees the combo box only when neither is.
// Ticking console while rig is ticked clears rig and locks the combo box; clearing console
// afterwards unlocks it. Clearing a box never ticks the other.
void dlogAddChannels::setTypeRule(QCheckBox* changed, QCheckBox* other)
{
    if (changed->isChecked())
        other->setChecked(false);
    cmboManualFixtureType->setEnabled(!ckbxManualSetTypeRig->isChecked() && !ckbxManualSetTypeConsole->isChecked());
}

// Prepares manual mode and chooses the type source anew each time, replacing earlier ticks:
// console patch if the show has it, otherwise rig data, otherwise neither, which leaves the type
// to the combo box.
void dlogAddChannels::Action_SetControls_Manual()
{
    radoFromConsole->setChecked(false);
    // The fixture fields are left out because their state depends on ckbxManualFixtureAsChannel,
    // applied further down. The combo box is enabled only provisionally; setTypeRule has the last
    // word, so it must run after this loop.
    for (QWidget* w : {static_cast<QWidget*>(ckbxManualFixtureAsChannel), static_cast<QWidget*>(cmboManualFixtureType),
                       static_cast<QWidget*>(textManualFixtureType), static_cast<QWidget*>(editManualChannel),
                       static_cast<QWidget*>(textManualChannel), static_cast<QWidget*>(editManualThruChannel),
                       static_cast<QWidget*>(textManualThruChannel), static_cast<QWidget*>(ckbxManualSetTypeRig),
                       static_cast<QWidget*>(ckbxManualSetTypeConsole)})
        w->setEnabled(true);
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    const bool patch = doc.HasConsolePatchData();
    const bool rig = !patch && doc.HasRigData();
    ckbxManualSetTypeRig->setChecked(rig);
    ckbxManualSetTypeConsole->setChecked(patch);
    // Setting a box to the value it has runs no handler: the rule is applied here.
    setTypeRule(patch ? ckbxManualSetTypeConsole : ckbxManualSetTypeRig, patch ? ckbxManualSetTypeRig : ckbxManualSetTypeConsole);
    // Called directly because the box itself has not changed, so no toggled signal would bring the
    // fixture fields into line.
    ckbxManualFixtureAsChannel_Action();
    editManualChannel->setFocus();
}

// Locks every manual control, including the fixture fields whatever the state of the
// same-as-channel box. Only the enabled state changes: typed numbers and ticks remain.
void dlogAddChannels::Action_SetControls_FromConsole()
{
    radoManual->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(ckbxManualFixtureAsChannel), static_cast<QWidget*>(cmboManualFixtureType),
                       static_cast<QWidget*>(textManualFixtureType), static_cast<QWidget*>(editManualChannel),
                       static_cast<QWidget*>(textManualChannel), static_cast<QWidget*>(editManualThruChannel),
                       static_cast<QWidget*>(textManualThruChannel), static_cast<QWidget*>(editManualThruFixture),
                       static_cast<QWidget*>(textManualThruFixture), static_cast<QWidget*>(editManualFixture),
                       static_cast<QWidget*>(textManualFixture), static_cast<QWidget*>(ckbxManualSetTypeRig),
                       static_cast<QWidget*>(ckbxManualSetTypeConsole)})
        w->setEnabled(false);
}

// Both Add and Cancel end here. The shared pointer is cleared first because Qt defers the
// deletion: until it happens the QPointer would still be set, and ImplicitInstance would hand out
// a dialog that is already closing.
void dlogAddChannels::done(int result)
{
    if (instance() == this)
        instance() = nullptr;
    QDialog::done(result);
}

// Reads the selected preset, fills a command group according to the mode, then executes the group.
// A missing view counts as an empty selection and just closes the dialog.
void dlogAddChannels::Action_AddChannels()
{
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    IPresetDocumentationView* view = doc.viewPresetDocumentation();
    const std::vector<PresetListRowValues> selected = view ? view->SelectedPresetRows() : std::vector<PresetListRowValues>{};
    // Kept as it always was: with several presets selected nothing is added.
    if (selected.size() != 1) {
        done(QDialog::Accepted);
        return;
    }
    const PresetListRowValues& row = selected.front();
    auto group = std::make_shared<CmdGrpAddPresetInfoChannels>(QStringLiteral("Add Preset Channels"));
    if (radoFromConsole->isChecked()) {
        PresetDocAdding::Context context;
        context.db = ShowDBTools::GetShowDB();
        context.consoleDataFormat = doc.GetConsoleDataFormat();
        // Without document preferences the priority falls back to 0.
        context.priorityDefault = doc.mDocumentPreferences() ? doc.mDocumentPreferences()->PresetDoc_PriorityDefault : 0;
        context.presetUse = modPresetUse::ForOpenShow();
        // Case is ignored, so "group" and "Group" both take the second path. That path does not
        // receive the only-used choice, which therefore has no effect for groups.
        if (row.PresetType.compare(QLatin1String("Group"), Qt::CaseInsensitive) != 0)
            PresetDocAdding::AddChannelsForConsolePreset(*group, context, row.PresetType, row.PresetID, row.PresetName,
                                                         row.PresetUUID, row.Cue, row.Set, ckbxOnlyUsed->isChecked(),
                                                         ckbxAutoPhotos->isChecked(), ckbxIgnoreEOSMC->isChecked());
        else
            PresetDocAdding::AddChannelsForConsoleGroup(*group, context, row.PresetType, row.PresetID, row.PresetName,
                                                        row.PresetUUID, row.Cue, row.Set, ckbxAutoPhotos->isChecked(),
                                                        ckbxIgnoreEOSMC->isChecked());
    } else if (!addManual(*group, row)) {
        return; // refused: the dialog stays open and nothing was executed
    }
    // A group that received nothing leaves no undo step and no changed show.
    // One the show refused leaves the dialog open with its choices, for OK to
    // add them once the show is free.
    if (group->CommandCount() > 0 && !CommandHistory::ExecuteCommand(group))
        return;
    done(QDialog::Accepted);
}

// Fills the group from the typed ranges. False means the input was refused, after a message and
// before anything was put into the group; true does not promise that something was added, since
// numbers without a type are skipped.
bool dlogAddChannels::addManual(CommandGroupBase& group, const PresetListRowValues& row)
{
    IDocumentWindow& doc = IDocumentWindow::Require(kWho);
    int64_t c = typedNumber(editManualChannel);
    int64_t ct = typedNumber(editManualThruChannel);
    int64_t f = typedNumber(editManualFixture);
    int64_t ft = typedNumber(editManualThruFixture);
    // Done before the checks, so they and the loops see the copied numbers: channel 5 thru 8 also
    // becomes fixture 5 thru 8, whatever the locked fields hold.
    if (ckbxManualFixtureAsChannel->isChecked()) {
        f = c;
        ft = ct;
    }
    QString refusal;
    if (c == 0 && f == 0)
        refusal = QStringLiteral("Channel or Fixture field must contain a number.");
    else if (c > 0 && ct != 0 && ct < c)
        refusal = QStringLiteral("Channel Thru number must be greater than the start number.");
    else if (f > 0 && ft != 0 && ft < f)
        refusal = QStringLiteral("Fixture Thru number must be greater than the start number.");
    // A thru of 0 means none was given, so the range shrinks to its start: channel 5 with thru 0
    // runs 5 to 5. This has to follow the checks above, which use 0 to recognise a missing thru,
    // and precede the range count below.
    if (ct == 0)
        ct = c;
    if (ft == 0)
        ft = f;
    // Both ends count, so 5 thru 8 is 8 - 5 + 1 = 4. The fixture range is measured only without a
    // positive channel, because otherwise the channel range alone decides how many rows are made.
    if (refusal.isEmpty() && ((c > 0 && ct - c + 1 > kMaxRange) || (c <= 0 && f > 0 && ft - f + 1 > kMaxRange)))
        refusal = QStringLiteral("A range can hold at most 10000 channels or fixtures.");
    if (!refusal.isEmpty()) {
        Prompts::instance().MsgBox(refusal);
        return false;
    }

    PresetDocAdding::Context context;
    context.db = ShowDBTools::GetShowDB();
    context.consoleDataFormat = doc.GetConsoleDataFormat();
    context.priorityDefault = doc.mDocumentPreferences() ? doc.mDocumentPreferences()->PresetDoc_PriorityDefault : 0;
    // The rig box is asked first, then the console box, then the combo box. With either box ticked
    // the type is looked up for each number, so one range can yield different types; the combo box
    // text is the same for all of them.
    auto typeFor = [&](int64_t n, bool channel) {
        if (ckbxManualSetTypeRig->isChecked())
            return channel ? doc.GetRigChannelProfileString(n) : doc.GetRigFixtureProfileString(n);
        if (ckbxManualSetTypeConsole->isChecked())
            return channel ? doc.GetConsoleChannelProfileString(n) : doc.GetConsoleFixtureProfileString(n);
        return cmboManualFixtureType->currentText();
    };
    auto add = [&](int64_t channel, int64_t fixture, const QString& type) {
        // A number with an empty type is passed over and the rest of the range goes on. If this
        // happens to all of them the group stays empty, and Action_AddChannels closes without
        // executing it.
        if (!type.isEmpty())
            PresetDocAdding::AddChannel(group, context, channel, fixture, type, row.PresetType, row.PresetID, row.PresetName,
                                        row.PresetUUID, row.Cue, row.Set, ckbxAutoPhotos->isChecked());
    };
    // Fixtures advance in step with the channels: channels 1 thru 3 with fixture 101 give 1/101,
    // 2/102 and 3/103. A fixture of 0 stays 0 for the whole range. The fixture thru is not read in
    // this branch.
    int64_t nf = f;
    if (c > 0) {
        for (int64_t ch = c; ch <= ct; ++ch) {
            add(ch, nf, typeFor(ch, true));
            if (nf > 0)
                ++nf;
        }
    } else if (f > 0) {
        // Without a positive channel the fixtures drive the loop and the types are looked up by
        // fixture number. Fixtures 7 thru 9 with channel 0 give three calls, each passing channel
        // 0.
        for (int64_t fx = f; fx <= ft; ++fx)
            add(c, fx, typeFor(fx, false));
    }
    return true;
}
