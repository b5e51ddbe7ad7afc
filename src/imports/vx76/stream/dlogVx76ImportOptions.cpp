/*
 * Builds a fixed-size modal form of checkboxes and a stack list, and turns the user's choices into
 * a Vx76ImportOptions. ShowDialog resets the options, fills the list and blocks in exec; the
 * buttons and the cue checkbox send action names to UserActionDispatch, which picks the handler.
 * Confirming copies the widgets into mDialogOptions before the dialog closes, and ShowDialog
 * returns that copy. The optional it returns holds a value after a cancel too, so callers must
 * test DialogConfirmed.
 */
#include "imports/vx76/stream/dlogVx76ImportOptions.h"

#include "common/modMessages.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/widgets/FwListBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

dlogVx76ImportOptions::dlogVx76ImportOptions(std::vector<Vx76AnalysisStackObject> stacks, QWidget* parent)
    : QDialog(parent), mStacks(std::move(stacks))
{
    setObjectName(QStringLiteral("dlogVx76ImportOptions"));
    setWindowTitle(QStringLiteral("Import Vx76 XML File"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::CloseBox);
    WindowFrame::Fixed(this, QSize(528, 276));

    grpbImport = new QGroupBox(QStringLiteral("Import"), this);
    grpbImport->setObjectName(QStringLiteral("grpbImport"));
    grpbImport->setGeometry(20, 14, 488, 210);
    // The group box's children are placed in its own coordinates.
    const auto check = [this](const char* name, const QString& caption, int left, int top) {
        auto* box = new QCheckBox(caption, grpbImport);
        box->setObjectName(QLatin1String(name));
        // Callers pass dialog coordinates, and the group box's origin (20, 14) is taken off here:
        // Patch at (40, 50) lands at (20, 36) inside the box. Moving the group box means changing
        // these offsets and those of listStacks too.
        box->setGeometry(left - 20, top - 14, 127, 20);
        box->setChecked(true);
        return box;
    };
    ckbxImportPatch = check("ckbxImportPatch", QStringLiteral("Patch"), 40, 50);
    ckbxImportGroups = check("ckbxImportGroups", QStringLiteral("Groups"), 40, 82);
    ckbxImportPresets = check("ckbxImportPresets", QStringLiteral("Presets"), 40, 114);
    ckbxImportColorPalettes = check("ckbxImportColorPalettes", QStringLiteral("Color Palettes"), 40, 146);
    ckbxImportBeamPalettes = check("ckbxImportBeamPalettes", QStringLiteral("Beam Palettes"), 40, 178);
    ckbxImportCueData = check("ckbxImportCueData", QStringLiteral("Cue Data (Stacks)"), 179, 50);

    listStacks = new FwListBox(grpbImport);
    listStacks->setObjectName(QStringLiteral("listStacks"));
    listStacks->setGeometry(179 - 20, 82 - 14, 309, 116);
    listStacks->ColumnCount(4);
    listStacks->ColumnWidths(QStringLiteral("50, 50, 150"));
    listStacks->HasHeading(true);
    listStacks->Heading(0, QStringLiteral("Import"));
    listStacks->Heading(1, QStringLiteral("Num"));
    listStacks->Heading(2, QStringLiteral("Name"));
    listStacks->Heading(3, QStringLiteral("Cues"));
    listStacks->ColumnType(0, FwListBox::TypeCheckbox);
    listStacks->HasBorder(true);
    listStacks->ColumnsResizable(true);
    listStacks->HasHorizontalScrollbar(true);
    listStacks->HasVerticalScrollbar(true);

    pushOK = new QPushButton(QStringLiteral("OK"), this);
    pushOK->setObjectName(QStringLiteral("pushOK"));
    // The right edge, 428 + 80 = 508, lines up with that of the group box, 20 + 488.
    pushOK->setGeometry(428, 236, 80, 20);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(336, 236, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);
    // Each call links one pair, so the calls must follow the chain from first to last: the left
    // column downwards, then cue data, its list, OK and Cancel.
    setTabOrder(ckbxImportPatch, ckbxImportGroups);
    setTabOrder(ckbxImportGroups, ckbxImportPresets);
    setTabOrder(ckbxImportPresets, ckbxImportColorPalettes);
    setTabOrder(ckbxImportColorPalettes, ckbxImportBeamPalettes);
    setTabOrder(ckbxImportBeamPalettes, ckbxImportCueData);
    setTabOrder(ckbxImportCueData, listStacks);
    setTabOrder(listStacks, pushOK);
    setTabOrder(pushOK, pushCancel);

    // Connected after the boxes were ticked, so building the dialog dispatches nothing and the
    // list keeps its initial state until the user toggles the box.
    connect(ckbxImportCueData, &QCheckBox::toggled, this, [this](bool on) {
        UserActionDispatch(on ? QStringLiteral("Enable Cue Data Controls") : QStringLiteral("Disable Cue Data Controls"));
    });
    connect(pushOK, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Confirm Dialog")); });
    connect(pushCancel, &QPushButton::clicked, this, [this] { UserActionDispatch(QStringLiteral("Cancel Dialog")); });
}

void dlogVx76ImportOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The layout keeps Cancel left of OK; the platform's order puts OK first.
    if (!mButtonsSwapped) {
        // A second swap would put the buttons back, so the flag limits it to the first show of
        // this dialog.
        mButtonsSwapped = true;
        modMessages::SwapButtonPositions(pushOK, pushCancel);
    }
}

std::optional<Vx76ImportOptions> dlogVx76ImportOptions::ShowDialog()
{
    // Fresh options drop the stack numbers an earlier call collected. They are also what the
    // caller gets when the dialog closes without either button's action running.
    mDialogOptions = Vx76ImportOptions();
    PopulateStackList();
    exec();
    return mDialogOptions;
}

// Action names are matched exactly, and an unknown one does nothing. The strings must stay
// identical to those sent by the connections in the constructor.
void dlogVx76ImportOptions::UserActionDispatch(const QString& action, const QString& parameter)
{
    (void)parameter;
    if (action == QLatin1String("Confirm Dialog"))
        Action_ConfirmDialog();
    else if (action == QLatin1String("Cancel Dialog"))
        Action_CancelDialog();
    else if (action == QLatin1String("Enable Cue Data Controls"))
        listStacks->setEnabled(true);
    else if (action == QLatin1String("Disable Cue Data Controls"))
        listStacks->setEnabled(false);
}

void dlogVx76ImportOptions::PopulateStackList()
{
    for (const Vx76AnalysisStackObject& stack : mStacks) {
        // The cells follow the headings Import, Num, Name and Cues; the first has no text because
        // that column shows a checkbox.
        listStacks->AddRow(
            {QString(), stack.Number, stack.Label1 + stack.Label2 + stack.Label3, QString::number(stack.CueCount)});
        // The tag carries the stack number to Action_ConfirmDialog, which reads it instead of the
        // cell text. It must be set right after AddRow, while LastIndex still means this row.
        listStacks->RowTag(listStacks->LastIndex(), stack.Number);
    }
}

void dlogVx76ImportOptions::Action_ConfirmDialog()
{
    // Ticked rows are collected in list order: with tags 1, 2 and 5 and the second unticked, the
    // array gets 1 and 5. This happens even when cue data is switched off, so ImportCueData has to
    // be read along with the array.
    for (int64_t row = 0; row < listStacks->ListCount(); ++row) {
        if (listStacks->CellCheck(row, 0))
            mDialogOptions.StackNumberArray << listStacks->RowTag(row).toString();
    }
    mDialogOptions.ImportPatch = ckbxImportPatch->isChecked();
    mDialogOptions.ImportGroups = ckbxImportGroups->isChecked();
    mDialogOptions.ImportPresets = ckbxImportPresets->isChecked();
    mDialogOptions.ImportColors = ckbxImportColorPalettes->isChecked();
    mDialogOptions.ImportBeams = ckbxImportBeamPalettes->isChecked();
    mDialogOptions.ImportCueData = ckbxImportCueData->isChecked();
    mDialogOptions.DialogConfirmed = true;
    // Closing comes last, since it ends exec and ShowDialog then returns the options as they
    // stand.
    accept();
}

void dlogVx76ImportOptions::Action_CancelDialog()
{
    mDialogOptions.DialogConfirmed = false;
    reject();
}
