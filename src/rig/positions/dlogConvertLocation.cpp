/*
 * Collects the settings for changing fixture locations in a modal dialog and applies them to the
 * show's fixtures as one command group. The constructor builds the controls, and OK copies their
 * state into the inherited settings and closes the window. ShowDialog then calls ProcessFixtures,
 * which loads the chosen fixtures by UUID, runs the conversion on each and gathers a command for
 * each one that changed. When the command history refuses the group, the same dialog opens again
 * with its controls as the user left them.
 */
#include "rig/positions/dlogConvertLocation.h"

#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CmdModifyFixtures.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/modMessages.h"
#include "db/RecordSet.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/widgets/PlacedWidget.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"
#include "records/rig/CFixture.h"
#include "rig/view/cntRigData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The chosen text itself travels in the settings and is looked up by unitNamed in
// LocationConversionSettings.cpp. A name spelled differently here, even to correct it, would make
// the conversion skip without a message, so both lists change together.
const QStringList& unitNames()
{
    static const QStringList names = {QStringLiteral("Milimeters"), QStringLiteral("Centimeters"), QStringLiteral("Meters"),
                                      QStringLiteral("Inches"), QStringLiteral("Feet")};
    return names;
}

// The callers give the rectangle in window coordinates and the parent's corner as origin. For
// example, lablUnits_Currently stands at 47, 78 in the window; its group box starts at 20, 46, so
// inside the box that is 27, 32.
QLabel* rightLabel(QWidget* parent, const char* name, const QString& text, QPoint origin, QRect at)
{
    QLabel* label = MakePlaced<QLabel>(parent, name, text, origin, at);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Both unit popups start on the first name, so the two names are equal and no length is converted
// until the user changes one of them.
KEPopupMenu* unitPopup(QWidget* parent, const char* name, QPoint origin, QRect at)
{
    auto* popup = MakePlacedBare<KEPopupMenu>(parent, name, origin, at);
    popup->addItems(unitNames());
    popup->SetListIndexNoEvent(0);
    return popup;
}

// The starting 0 is also what leaves a fixture alone: ModifyFixture skips a delta of 0, so an
// untouched field causes no write.
QLineEdit* numberField(QWidget* parent, const char* name, QPoint origin, QRect at)
{
    auto* field = MakePlacedBare<QLineEdit>(parent, name, origin, at);
    field->setText(QStringLiteral("0"));
    return field;
}

} // namespace

dlogConvertLocation::dlogConvertLocation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogConvertLocation"));
    setWindowTitle(QStringLiteral("Modify Location"));
    // A sheet over the window that opens it; ShowDialog makes it modal to the
    // whole program when it is opened over none.
    WindowFrame::Apply(this, WindowFrame::Kind::Sheet, WindowFrame::CloseBox | WindowFrame::MinimiseBox);
    WindowFrame::Resizable(this, QSize(542, 455));

    const QPoint window(0, 0);
    lablModify_For = rightLabel(this, "lablModify_For", QStringLiteral("Modify :"), window, {20, 14, 57, 20});
    radoModify_All = MakePlaced<QRadioButton>(this, "radoModify_All", QStringLiteral("All Fixtures"), window, {89, 14, 105, 20});
    radoModify_Selected
        = MakePlaced<QRadioButton>(this, "radoModify_Selected", QStringLiteral("Selected Fixtures"), window, {206, 14, 140, 20});
    // Without a choice by the user, the conversion covers the whole Fixtures table.
    radoModify_All->setChecked(true);

    grpbUnits = MakePlaced<QGroupBox>(this, "grpbUnits", QStringLiteral("Units"), window, {20, 46, 502, 105});
    // The box has to be placed before its corner is read, because the rectangles of the controls
    // inside it are given relative to this point.
    const QPoint units = grpbUnits->pos();
    lablUnits_Currently = rightLabel(grpbUnits, "lablUnits_Currently", QStringLiteral("Currently :"), units, {47, 78, 73, 20});
    popmUnits_Currently = unitPopup(grpbUnits, "popmUnits_Currently", units, {132, 78, 120, 20});
    lablUnits_ChangeTo = rightLabel(grpbUnits, "lablUnits_ChangeTo", QStringLiteral("Change To :"), units, {264, 78, 82, 20});
    popmUnits_ChangeTo = unitPopup(grpbUnits, "popmUnits_ChangeTo", units, {358, 78, 120, 20});
    lablUnits_Change = rightLabel(grpbUnits, "lablUnits_Change", QStringLiteral("Change :"), units, {47, 110, 73, 20});
    ckbxUnits_LocationX
        = MakePlaced<QCheckBox>(grpbUnits, "ckbxUnits_LocationX", QStringLiteral("Location X"), units, {132, 110, 93, 20});
    ckbxUnits_LocationY
        = MakePlaced<QCheckBox>(grpbUnits, "ckbxUnits_LocationY", QStringLiteral("Location Y"), units, {237, 110, 93, 20});
    ckbxUnits_LocationZ
        = MakePlaced<QCheckBox>(grpbUnits, "ckbxUnits_LocationZ", QStringLiteral("Location Z"), units, {342, 110, 93, 20});

    grpbMove = MakePlaced<QGroupBox>(this, "grpbMove", QStringLiteral("Move"), window, {20, 163, 245, 135});
    const QPoint move = grpbMove->pos();
    lablMove_DeltaX = rightLabel(grpbMove, "lablMove_DeltaX", QStringLiteral("Delta X :"), move, {31, 193, 73, 20});
    textMove_DeltaX = numberField(grpbMove, "textMove_DeltaX", move, {116, 192, 120, 22});
    lablMove_DeltaY = rightLabel(grpbMove, "lablMove_DeltaY", QStringLiteral("Delta Y :"), move, {31, 227, 73, 20});
    textMove_DeltaY = numberField(grpbMove, "textMove_DeltaY", move, {116, 226, 120, 22});
    lablMove_DeltaZ = rightLabel(grpbMove, "lablMove_DeltaZ", QStringLiteral("Delta Z :"), move, {31, 260, 73, 20});
    textMove_DeltaZ = numberField(grpbMove, "textMove_DeltaZ", move, {116, 259, 120, 22});

    grpbRotate = MakePlaced<QGroupBox>(this, "grpbRotate", QStringLiteral("Rotate"), window, {277, 163, 245, 135});
    const QPoint rotate = grpbRotate->pos();
    lablRotate_DeltaX = rightLabel(grpbRotate, "lablRotate_DeltaX", QStringLiteral("Delta X :"), rotate, {288, 193, 73, 20});
    textRotate_DeltaX = numberField(grpbRotate, "textRotate_DeltaX", rotate, {373, 192, 120, 22});
    lablRotate_DeltaY = rightLabel(grpbRotate, "lablRotate_DeltaY", QStringLiteral("Delta Y :"), rotate, {288, 227, 73, 20});
    textRotate_DeltaY = numberField(grpbRotate, "textRotate_DeltaY", rotate, {373, 226, 120, 22});
    lablRotate_DeltaZ = rightLabel(grpbRotate, "lablRotate_DeltaZ", QStringLiteral("Delta Z :"), rotate, {288, 260, 73, 20});
    textRotate_DeltaZ = numberField(grpbRotate, "textRotate_DeltaZ", rotate, {373, 259, 120, 22});

    grpbCoordinates
        = MakePlaced<QGroupBox>(this, "grpbCoordinates", QStringLiteral("Location Coordinates"), window, {20, 310, 502, 93});
    const QPoint axes = grpbCoordinates->pos();
    // The doubled ampersand shows as a single one; Qt would take a lone ampersand as the mark of a
    // keyboard shortcut.
    ckbxCoordinatesSwapXY = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesSwapXY", QStringLiteral("Swap X && Y"), axes,
                                                  {47, 339, 100, 20});
    ckbxCoordinatesSwapXZ = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesSwapXZ", QStringLiteral("Swap X && Z"), axes,
                                                  {159, 339, 100, 20});
    ckbxCoordinatesSwapYZ = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesSwapYZ", QStringLiteral("Swap Y && Z"), axes,
                                                  {271, 339, 100, 20});
    ckbxCoordinatesReverseX = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesReverseX", QStringLiteral("Reverse X"), axes,
                                                    {47, 371, 100, 20});
    ckbxCoordinatesReverseY = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesReverseY", QStringLiteral("Reverse Y"), axes,
                                                    {159, 371, 100, 20});
    ckbxCoordinatesReverseZ = MakePlaced<QCheckBox>(grpbCoordinates, "ckbxCoordinatesReverseZ", QStringLiteral("Reverse Z"), axes,
                                                    {271, 371, 100, 20});

    pushCancel = MakePlaced<QPushButton>(this, "pushCancel", QStringLiteral("Cancel"), window, {350, 415, 80, 20});
    connect(pushCancel, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogConvertLocation.pushCancel_Action"), [this] { pushCancel_Action(); }));
    pushOK = MakePlaced<QPushButton>(this, "pushOK", QStringLiteral("OK"), window, {442, 415, 80, 20});
    connect(pushOK, &QPushButton::clicked, this,
            EventGuard::Guarded(QStringLiteral("dlogConvertLocation.pushOK_Action"), [this] { pushOK_Action(); }));
    // The close box rejects: mDialogConfirmed stays false.
    DialogKeys::Set(this, pushOK, pushCancel);
}

// Qt sends this event at each showing, and ShowDialog may show the dialog several times. The flag
// lets Event_Open run at the first one alone, so the exchange of the button positions is not
// repeated.
void dlogConvertLocation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (mOpened)
        return;
    mOpened = true;
    Event_Open();
}

void dlogConvertLocation::Event_Open() { SwapButtonPositions(pushOK, pushCancel); }

// Runs the dialog until it is cancelled or its conversion has been dealt with. ProcessFixtures is
// called only after a confirmed close, and its false result alone starts another round; a cancel
// ends the loop without touching a fixture.
void dlogConvertLocation::ShowDialog(QWidget* parent)
{
    // Lives until the function returns, so it also covers the work of ProcessFixtures and the gap
    // between two showings.
    ModalWorkGuard hold;
    // The flags are passed along because QWidget::setParent without them would turn the dialog
    // into a plain child widget inside the parent.
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    // A conversion the show refuses brings the dialog back with its settings,
    // for OK to store it once the show is free.
    do {
        // Cleared before each showing, since the close box does not set it. Otherwise a dialog
        // brought back after a refusal and then closed by its box would still count as confirmed
        // and be processed again.
        mDialogConfirmed = false;
        exec();
    } while (mDialogConfirmed && !ProcessFixtures());
}

void dlogConvertLocation::pushOK_Action() { Action_OK(); }

void dlogConvertLocation::pushCancel_Action() { Action_Cancel(); }

// Each setting is overwritten here, so after a refused attempt a second OK takes the controls as
// they stand then, not the values of the first try.
void dlogConvertLocation::Action_OK()
{
    mModifyLocationX = ckbxUnits_LocationX->isChecked();
    mModifyLocationY = ckbxUnits_LocationY->isChecked();
    mModifyLocationZ = ckbxUnits_LocationZ->isChecked();
    mModifySelected = radoModify_Selected->isChecked();
    mUnitsCurrent = popmUnits_Currently->currentText();
    mUnitsChangeTo = popmUnits_ChangeTo->currentText();
    // The locale's conversion, unchecked: text without a leading number is 0.
    mDeltaLocX = fw::CDbl(textMove_DeltaX->text());
    mDeltaLocY = fw::CDbl(textMove_DeltaY->text());
    mDeltaLocZ = fw::CDbl(textMove_DeltaZ->text());
    mDeltaRotX = fw::CDbl(textRotate_DeltaX->text());
    mDeltaRotY = fw::CDbl(textRotate_DeltaY->text());
    mDeltaRotZ = fw::CDbl(textRotate_DeltaZ->text());
    mCoordinatesSwapXY = ckbxCoordinatesSwapXY->isChecked();
    mCoordinatesSwapXZ = ckbxCoordinatesSwapXZ->isChecked();
    mCoordinatesSwapYZ = ckbxCoordinatesSwapYZ->isChecked();
    mCoordinatesReverseX = ckbxCoordinatesReverseX->isChecked();
    mCoordinatesReverseY = ckbxCoordinatesReverseY->isChecked();
    mCoordinatesReverseZ = ckbxCoordinatesReverseZ->isChecked();
    mDialogConfirmed = true;
    accept();
}

// The controls are not read, so the settings keep whatever the last OK put there; the cleared flag
// is what keeps ShowDialog from using them.
void dlogConvertLocation::Action_Cancel()
{
    mDialogConfirmed = false;
    reject();
}

// Adds a command to the group only for a fixture the settings wrote to. The CFixture is made anew
// on each call, so a retry after a refusal does not convert a record object that the earlier
// attempt had already changed.
void dlogConvertLocation::processFixture(const QString& uuid, CmdGrpModifyFixturesTable& group)
{
    auto fixture = std::make_shared<CFixture>(uuid, ShowDBTools::GetShowDB(), QStringLiteral("Fixtures"));
    if (ModifyFixture(fixture.get()))
        group.AppendCommand(std::make_shared<CmdModifyFixtures>(fixture));
}

// A true result means that ShowDialog can stop, not that something was stored: it also comes back
// when no fixtures are selected and when no fixture was changed.
bool dlogConvertLocation::ProcessFixtures()
{
    auto group = std::make_shared<CmdGrpModifyFixturesTable>(QStringLiteral("Change Location/Rotation"), true);
    cntRigData* view = nullptr;
    cntRigData::KeptSelection kept;
    if (!mModifySelected) {
        // A missing or empty result adds no commands, and the function then ends as a conversion
        // that changed nothing.
        std::shared_ptr<RecordSet> rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Fixtures"));
        if (rs && rs->RecordCount() >= 1)
            for (; !rs->AfterLastRow(); rs->MoveNext())
                processFixture(rs->FieldText(QStringLiteral("UUID")), *group);
        if (rs)
            rs->Close();
    } else {
        // The rig data view's selection, whether or not that view is on show.
        IDocumentWindow* doc = IDocumentWindow::Current();
        view = doc ? dynamic_cast<cntRigData*>(doc->viewRigData()) : nullptr;
        // Without the rig data view there is no selection to read. The exception stops the work
        // here, so it does not fall back on all fixtures.
        if (!view || !view->listFixture())
            throw NilObjectException(QStringLiteral("dlogConvertLocation.ProcessFixtures"));
        std::unique_ptr<ListSelection> selection = view->listFixture()->GetListSelection();
        if (!selection || selection->RowCount() < 1) {
            Prompts::instance().MsgBox(QStringLiteral("No fixtures selected."));
            return true;
        }
        // The row's tag is used as the fixture's UUID, the same key that the other branch reads
        // from the table.
        for (const std::shared_ptr<ListRow>& row : selection->SelectedRows)
            if (row)
                processFixture(row->RowTag.toString(), *group);
        // The refused step's rebuild of the list drops the selection that the
        // dialog, brought back for OK again, converts: it is selected again
        // before the refusal is told.
        kept = view->KeepSelection();
    }
    // An empty group is not handed to the history, so no undo step appears for it. The callback
    // holds kept by reference and may therefore run only while this call is under way; view stays
    // null when all fixtures were converted, and then there is no selection to restore.
    return group->CommandCount() == 0 || CommandHistory::ExecuteCommand(group, [view, &kept] {
               if (view)
                   view->RestoreSelection(kept);
           });
}
