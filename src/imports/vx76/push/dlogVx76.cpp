/*
 * Builds and runs a modal dialog that edits the push settings held by modVx76Commands. The
 * constructor creates the fixed layout and wires the signals, then ShowDialog copies the stored
 * settings into the controls, blocks while the window is open and reports whether OK was chosen.
 * OK and Cancel, like the two 2D radio buttons, go through UserActionDispatch as action strings,
 * while the remaining handlers only keep captions and enabled states in step with the controls.
 * The settings object is written in one place, Action_OK, so a cancelled dialog leaves it as it
 * was.
 */
#include "imports/vx76/push/dlogVx76.h"

#include "common/text/modVx76Commands.h"
#include "platform/desktop/DialogKeys.h"
#include "platform/desktop/WindowFrame.h"
#include "platform/text/FwText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

// These entries double as the stored values: the chosen text goes into the settings and selectText
// looks it up again later. Rewording an entry means previously stored text no longer matches it.
// The order matters too, because the constructor preselects rows 0, 1 and 2 for the three label
// lists.
const QStringList kLabelSources{"Position", "Purpose", "Label", "User 1", "User 2", "User 3", "User 4", "User 5", "User 6"};
const QStringList kAxes{"Location X", "Location Y", "Location Z"};

// Controls are placed by window coordinates; a child of a group box sits
// relative to the box's own window position.
template <class W>
W* place(W* widget, const char* name, QWidget* parent, QPoint parentAt, int left, int top, int width, int height)
{
    // Parenting has to come before the geometry, since Qt moves a widget to the new parent's
    // origin on setParent. The parent also takes ownership, which is why nothing here is deleted
    // by hand.
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    // For example, ckbxLoc3DX at window position 49, 143 inside a box at 34, 110 ends up at 15, 33
    // within that box.
    widget->setGeometry(left - parentAt.x(), top - parentAt.y(), width, height);
    return widget;
}

// Selects the row whose whole text equals the given text, case included. Without a match findText
// gives -1 and the list keeps its present row, so "cm" selects the second unit while "CM" changes
// nothing.
void selectText(QComboBox* list, const QString& text)
{
    const int row = list->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (row >= 0)
        list->setCurrentIndex(row);
}

} // namespace

// Leaves every control with a usable starting state, but not with the stored settings; those
// arrive through SetControls on each ShowDialog call.
dlogVx76::dlogVx76(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlogVx76"));
    setWindowTitle(QStringLiteral("Vx76"));
    WindowFrame::Apply(this, WindowFrame::Kind::MovableModal, WindowFrame::NoBoxes);
    WindowFrame::Fixed(this, QSize(591, 521));
    // Window origins of the group boxes, handed to place for their children. Each must equal the
    // left and top given when its box is created, so moving a box means changing both, along with
    // the window coordinates of its children.
    const QPoint window(0, 0), patch(20, 20), box1(34, 110), box2(142, 110), box3(142, 283), text(355, 110);
    grpbPatch = place(new QGroupBox(QStringLiteral("Patch")), "grpbPatch", this, window, 20, 20, 551, 449);
    GroupBox1 = place(new QGroupBox(QStringLiteral("3D Location")), "GroupBox1", grpbPatch, patch, 34, 110, 96, 267);
    ckbxLoc3DX = place(new QCheckBox(QStringLiteral("X")), "ckbxLoc3DX", GroupBox1, box1, 49, 143, 63, 20);
    ckbxLoc3DY = place(new QCheckBox(QStringLiteral("Y")), "ckbxLoc3DY", GroupBox1, box1, 49, 175, 63, 20);
    ckbxLoc3DZ = place(new QCheckBox(QStringLiteral("Z")), "ckbxLoc3DZ", GroupBox1, box1, 49, 207, 63, 20);
    ckbxLoc3DRotX = place(new QCheckBox(QStringLiteral("Tilt")), "ckbxLoc3DRotX", GroupBox1, box1, 49, 239, 70, 20);
    ckbxLoc3DRotY = place(new QCheckBox(QStringLiteral("Rotate")), "ckbxLoc3DRotY", GroupBox1, box1, 49, 271, 70, 20);
    ckbxLoc3DRotZ = place(new QCheckBox(QStringLiteral("Spin")), "ckbxLoc3DRotZ", GroupBox1, box1, 49, 303, 70, 20);
    GroupBox2 = place(new QGroupBox(QStringLiteral("2D Location")), "GroupBox2", grpbPatch, patch, 142, 110, 201, 161);
    ckbxLoc2DX = place(new QCheckBox(QStringLiteral("X")), "ckbxLoc2DX", GroupBox2, box2, 157, 143, 46, 20);
    ckbxLoc2DY = place(new QCheckBox(QStringLiteral("Y")), "ckbxLoc2DY", GroupBox2, box2, 157, 175, 46, 20);
    popm2D_Loc_X = place(new QComboBox, "popm2D_Loc_X", GroupBox2, box2, 215, 142, 110, 20);
    popm2D_Loc_X->addItems(kAxes);
    popm2D_Loc_Y = place(new QComboBox, "popm2D_Loc_Y", GroupBox2, box2, 215, 174, 110, 20);
    popm2D_Loc_Y->addItems(kAxes);
    // Starts the second axis list on "Location Y" so the two lists do not both begin on the X
    // axis.
    popm2D_Loc_Y->setCurrentIndex(1);
    // Both radio buttons share GroupBox2 as parent, which makes Qt treat them as mutually
    // exclusive; checking one unchecks the other.
    radoDefault2D = place(new QRadioButton(QStringLiteral("Default 2D")), "radoDefault2D", GroupBox2, box2, 157, 206, 168, 20);
    radoDefault2D->setChecked(true);
    radoLayout = place(new QRadioButton(QStringLiteral("Layout Index")), "radoLayout", GroupBox2, box2, 157, 238, 109, 20);
    textLayoutIndex = place(new QLineEdit, "textLayoutIndex", GroupBox2, box2, 278, 238, 47, 22);
    // At most three digits; an empty field passes as 0.
    textLayoutIndex->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), textLayoutIndex));
    popmUnits = place(new QComboBox, "popmUnits", grpbPatch, patch, 232, 45, 83, 20);
    popmUnits->addItems({"mm", "cm", "Meters", "Inches", "Feet"});
    Label1 = place(new QLabel(QStringLiteral("Rig Data Coordinates are in :")), "Label1", grpbPatch, patch, 34, 46, 186, 20);
    ckbxOnlySelected
        = place(new QCheckBox(QStringLiteral("Only Selected Fixtures")), "ckbxOnlySelected", grpbPatch, patch, 34, 389, 281, 20);
    Label2 = place(
        new QLabel(QStringLiteral("Ensure the Vx76 applications is running on this computer and that it is in Patch edit.")),
        "Label2", grpbPatch, patch, 34, 421, 281, 36);
    Label2->setWordWrap(true);
    Label3 = place(new QLabel(QStringLiteral("Scale Coordinates By :")), "Label3", grpbPatch, patch, 355, 46, 147, 20);
    textScale = place(new QLineEdit(QStringLiteral("1")), "textScale", grpbPatch, patch, 507, 45, 37, 22);
    GroupBox3 = place(new QGroupBox(QStringLiteral("Patch")), "GroupBox3", grpbPatch, patch, 142, 283, 201, 94);
    ckbxSetControlAddress = place(new QCheckBox(QStringLiteral("Set Fixture Address")), "ckbxSetControlAddress", GroupBox3, box3,
                                  157, 312, 168, 20);
    ckbxSetDimmerAddress = place(new QCheckBox(QStringLiteral("Set Intensity Address")), "ckbxSetDimmerAddress", GroupBox3, box3,
                                 157, 344, 168, 20);
    Label4 = place(new QLabel(QStringLiteral("3D Rotation Values :")), "Label4", grpbPatch, patch, 34, 78, 147, 20);
    popmRotationValues = place(new QComboBox, "popmRotationValues", grpbPatch, patch, 186, 77, 143, 20);
    // The row number, not the text, is stored for this list, and it also picks the caption row in
    // SetRotateValues. Adding or reordering entries requires the same change in that table and in
    // its range check.
    popmRotationValues->addItems({"Tilt, Rotate, Spin", "Rotate X, Y & Z", "Down Vector", "Cable Vector"});
    grpbPatchText = place(new QGroupBox(QStringLiteral("Labels")), "grpbPatchText", grpbPatch, patch, 355, 110, 200, 139);
    // Builds one label source list with a preselected row. It starts disabled because its check
    // box starts unchecked; the matching check box handler or SetControls enables it.
    auto labelList = [&](const char* name, int top, int row) {
        auto* list = place(new QComboBox, name, grpbPatchText, text, 458, top, 82, 20);
        list->addItems(kLabelSources);
        list->setCurrentIndex(row);
        list->setEnabled(false);
        return list;
    };
    ckbxLocationText
        = place(new QCheckBox(QStringLiteral("Location")), "ckbxLocationText", grpbPatchText, text, 375, 145, 79, 20);
    popmLocationText = labelList("popmLocationText", 145, 0);
    ckbxTagText = place(new QCheckBox(QStringLiteral("Tag")), "ckbxTagText", grpbPatchText, text, 375, 178, 79, 20);
    popmTagText = labelList("popmTagText", 177, 1);
    ckbxNoteText = place(new QCheckBox(QStringLiteral("Note")), "ckbxNoteText", grpbPatchText, text, 375, 211, 79, 20);
    popmNoteText = labelList("popmNoteText", 210, 2);
    pushOK = place(new QPushButton(QStringLiteral("OK")), "pushOK", this, window, 491, 481, 80, 20);
    pushCancel = place(new QPushButton(QStringLiteral("Cancel")), "pushCancel", this, window, 399, 481, 80, 20);
    DialogKeys::Set(this, pushOK, pushCancel);

    // A switch between the radio buttons makes both emit toggled, one with false and one with
    // true. Passing on only the true case yields a single action per switch.
    connect(radoDefault2D, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            radoDefault2D_Action();
    });
    connect(radoLayout, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            radoLayout_Action();
    });
    // Connected after the initial rows and checks are set, so building the dialog runs none of
    // these handlers. Changes made later by SetControls do run them.
    connect(popmRotationValues, &QComboBox::currentIndexChanged, this, &dlogVx76::popmRotationValues_Change);
    connect(ckbxLocationText, &QCheckBox::toggled, this, &dlogVx76::ckbxLocationText_Action);
    connect(ckbxTagText, &QCheckBox::toggled, this, &dlogVx76::ckbxTagText_Action);
    connect(ckbxNoteText, &QCheckBox::toggled, this, &dlogVx76::ckbxNoteText_Action);
    connect(pushOK, &QPushButton::clicked, this, &dlogVx76::pushOK_Action);
    connect(pushCancel, &QPushButton::clicked, this, &dlogVx76::pushCancel_Action);

    // Keyboard order, listed explicitly because creation order differs: textScale, for instance,
    // is created long after popmUnits but follows it here. A new control needs an entry to take
    // its place in the chain.
    const std::initializer_list<QWidget*> order{popmUnits,
                                                textScale,
                                                ckbxOnlySelected,
                                                ckbxLoc3DX,
                                                ckbxLoc3DY,
                                                ckbxLoc3DZ,
                                                ckbxLoc3DRotX,
                                                ckbxLoc3DRotY,
                                                ckbxLoc3DRotZ,
                                                ckbxLoc2DX,
                                                popm2D_Loc_X,
                                                ckbxLoc2DY,
                                                popm2D_Loc_Y,
                                                radoDefault2D,
                                                radoLayout,
                                                textLayoutIndex,
                                                ckbxSetControlAddress,
                                                ckbxSetDimmerAddress,
                                                popmRotationValues,
                                                ckbxLocationText,
                                                popmLocationText,
                                                ckbxTagText,
                                                popmTagText,
                                                ckbxNoteText,
                                                popmNoteText,
                                                pushOK,
                                                pushCancel};
    QWidget* previous = nullptr;
    // Links each control to the one before it, so the pairs are set from first to last and form
    // one chain.
    for (QWidget* w : order) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

// Clears the flag before opening, so any way of closing other than Action_OK returns false,
// including closing the window directly.
bool dlogVx76::ShowDialog()
{
    mConfirm = false;
    SetControls();
    exec();
    return mConfirm;
}

// The strings must match the literals sent by the handlers at the end of the file exactly; an
// unknown action is ignored.
void dlogVx76::UserActionDispatch(const QString& action)
{
    if (action == QLatin1String("Clicked OK")) {
        Action_OK();
    } else if (action == QLatin1String("Clicked Cancel")) {
        mConfirm = false;
        reject();
    } else if (action == QLatin1String("Clicked Default 2D Radio Button")) {
        // Acts only if the button really is selected, so the layout field's enabled state cannot
        // contradict the radio buttons.
        if (radoDefault2D->isChecked())
            textLayoutIndex->setEnabled(false);
    } else if (action == QLatin1String("Clicked Layout Index Radio Button")) {
        if (radoLayout->isChecked())
            textLayoutIndex->setEnabled(true);
    }
}

// Renames the three rotation check boxes to suit the chosen kind of value. Their checked states
// stay as they are, so the same three flags carry over between kinds.
void dlogVx76::SetRotateValues(int row)
{
    static const char* const kCaptions[4][3] = {{"Tilt", "Rotate", "Spin"},
                                                {"Rot X", "Rot Y", "Rot Z"},
                                                {"Down X", "Down Y", "Down Z"},
                                                {"Cable X", "Cable Y", "Cable Z"}};
    // Anything outside 1 to 3 falls back to the first row, including the -1 Qt reports when
    // nothing is selected. Row 2 gives "Down X", "Down Y" and "Down Z".
    const int r = row >= 1 && row <= 3 ? row : 0;
    ckbxLoc3DRotX->setText(QLatin1String(kCaptions[r][0]));
    ckbxLoc3DRotY->setText(QLatin1String(kCaptions[r][1]));
    ckbxLoc3DRotZ->setText(QLatin1String(kCaptions[r][2]));
}

void dlogVx76::SetControls()
{
    const modVx76Commands::PushSettings& s = modVx76Commands::Settings();
    ckbxOnlySelected->setChecked(s.OnlySelected);
    ckbxLoc2DX->setChecked(s.Loc2DX);
    ckbxLoc2DY->setChecked(s.Loc2DY);
    // An out-of-range stored row is skipped, leaving the current selection in place.
    if (s.RotationValues >= 0 && s.RotationValues < popmRotationValues->count())
        popmRotationValues->setCurrentIndex(int(s.RotationValues));
    // Called explicitly because currentIndexChanged is not emitted when the stored row is already
    // the current one.
    SetRotateValues(popmRotationValues->currentIndex());
    ckbxLoc3DRotX->setChecked(s.Loc3DRotX);
    ckbxLoc3DRotY->setChecked(s.Loc3DRotY);
    ckbxLoc3DRotZ->setChecked(s.Loc3DRotZ);
    ckbxLoc3DX->setChecked(s.Loc3DX);
    ckbxLoc3DY->setChecked(s.Loc3DY);
    ckbxLoc3DZ->setChecked(s.Loc3DZ);
    ckbxSetControlAddress->setChecked(s.SetControlAddress);
    ckbxSetDimmerAddress->setChecked(s.SetDimmerAddress);
    // The field's enabled state is set directly in both branches, since checking an already
    // checked radio button emits no toggled signal. On first opening with Default2D set, no
    // handler would run to disable the field.
    if (s.Default2D) {
        radoDefault2D->setChecked(true);
        textLayoutIndex->setEnabled(false);
    } else {
        radoLayout->setChecked(true);
        textLayoutIndex->setText(QString::number(s.LayoutIndex));
        textLayoutIndex->setEnabled(true);
    }
    textScale->setText(modVx76Commands::NumberText(s.Scale));
    ckbxLocationText->setChecked(s.LocationText);
    ckbxTagText->setChecked(s.TagText);
    ckbxNoteText->setChecked(s.NoteText);
    popmLocationText->setEnabled(s.LocationText);
    popmTagText->setEnabled(s.TagText);
    popmNoteText->setEnabled(s.NoteText);
    // Done by text rather than row, mirroring how Action_OK saves these lists.
    selectText(popmUnits, s.Units);
    selectText(popm2D_Loc_X, s.Loc2DXSource);
    selectText(popm2D_Loc_Y, s.Loc2DYSource);
    selectText(popmLocationText, s.LocationTextField);
    selectText(popmTagText, s.TagTextField);
    selectText(popmNoteText, s.NoteTextField);
}

// Copies every control back into the shared settings through a reference, so the changes take
// effect at once, then closes the dialog as accepted.
void dlogVx76::Action_OK()
{
    const double scale = fw::Val(textScale->text());
    modVx76Commands::PushSettings& s = modVx76Commands::Settings();
    s.OnlySelected = ckbxOnlySelected->isChecked();
    s.Units = popmUnits->currentText();
    s.Loc2DX = ckbxLoc2DX->isChecked();
    s.Loc2DY = ckbxLoc2DY->isChecked();
    s.RotationValues = popmRotationValues->currentIndex();
    s.Loc3DRotX = ckbxLoc3DRotX->isChecked();
    s.Loc3DRotY = ckbxLoc3DRotY->isChecked();
    s.Loc3DRotZ = ckbxLoc3DRotZ->isChecked();
    s.Loc3DX = ckbxLoc3DX->isChecked();
    s.Loc3DY = ckbxLoc3DY->isChecked();
    s.Loc3DZ = ckbxLoc3DZ->isChecked();
    s.Scale = scale;
    s.Loc2DXSource = popm2D_Loc_X->currentText();
    s.Loc2DYSource = popm2D_Loc_Y->currentText();
    s.SetControlAddress = ckbxSetControlAddress->isChecked();
    s.SetDimmerAddress = ckbxSetDimmerAddress->isChecked();
    s.Default2D = radoDefault2D->isChecked();
    // The index is stored whichever radio button is selected; Default2D records which choice
    // applies. Typed input is limited to three digits, so it ranges from 0 to 999.
    s.LayoutIndex = int64_t(std::trunc(fw::Val(textLayoutIndex->text())));
    s.LocationText = ckbxLocationText->isChecked();
    s.TagText = ckbxTagText->isChecked();
    s.NoteText = ckbxNoteText->isChecked();
    // The source texts are saved even when their check boxes are off, so a disabled list shows the
    // same choice next time.
    s.LocationTextField = popmLocationText->currentText();
    s.TagTextField = popmTagText->currentText();
    s.NoteTextField = popmNoteText->currentText();
    // ShowDialog returns this flag once exec ends, so it has to be set here along with the accept
    // call.
    mConfirm = true;
    accept();
}

void dlogVx76::radoDefault2D_Action() { UserActionDispatch(QStringLiteral("Clicked Default 2D Radio Button")); }
void dlogVx76::radoLayout_Action() { UserActionDispatch(QStringLiteral("Clicked Layout Index Radio Button")); }
void dlogVx76::popmRotationValues_Change() { SetRotateValues(popmRotationValues->currentIndex()); }
void dlogVx76::ckbxLocationText_Action() { popmLocationText->setEnabled(ckbxLocationText->isChecked()); }
void dlogVx76::ckbxTagText_Action() { popmTagText->setEnabled(ckbxTagText->isChecked()); }
void dlogVx76::ckbxNoteText_Action() { popmNoteText->setEnabled(ckbxNoteText->isChecked()); }
void dlogVx76::pushOK_Action() { UserActionDispatch(QStringLiteral("Clicked OK")); }
void dlogVx76::pushCancel_Action() { UserActionDispatch(QStringLiteral("Clicked Cancel")); }
