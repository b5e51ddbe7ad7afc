/*
 * Edits the layout of one wheel through plain check boxes, radios and text fields. EditWheel
 * remembers which wheel it was given, copies that layout into the controls and runs the modal
 * loop; pushDone_Action looks the same layout up again and copies the controls back. Until Done
 * the editor's layout is not touched, so Cancel has nothing to undo. The two pictures have no
 * controls here and travel through members.
 */
#include "profiles/dlogWheelLayout.h"

#include "common/modMessages.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "profiles/windProfileEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

dlogWheelLayout::dlogWheelLayout(windProfileEdit* editor) : QDialog(editor), mEditor(editor)
{
    setObjectName(QStringLiteral("dlogWheelLayout"));
    setWindowTitle(QStringLiteral("Wheel Layout"));
    setFixedSize(420, 250);
    setModal(true);
    auto check = [this](QCheckBox*& box, const char* name, const QString& text, int x, int y) {
        box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x, y, 180, 20);
    };
    check(chbxClockwise, "chbxClockwise", QStringLiteral("Clockwise"), 20, 16);
    check(chbxWheelToSide, "chbxWheelToSide", QStringLiteral("Wheel to side"), 210, 16);
    check(chbxLastPosition, "chbxLastPosition", QStringLiteral("Last Position"), 20, 76);
    auto radio = [this](QRadioButton*& r, const char* name, const QString& text, int x) {
        r = new QRadioButton(text, this);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(x, 46, 90, 20);
    };
    radio(radoLeft, "radoLeft", QStringLiteral("Left"), 20);
    radio(radoRight, "radoRight", QStringLiteral("Right"), 115);
    radio(radoTop, "radoTop", QStringLiteral("Top"), 210);
    radio(radoBottom, "radoBottom", QStringLiteral("Bottom"), 305);
    // A side is selected from the start, and since the four radios share this dialog as parent,
    // choosing one unchecks the others. The check boxes do not take part in that.
    radoTop->setChecked(true);
    auto field = [this](QLineEdit*& edit, const char* name, const QString& caption, int y) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QStringLiteral("label_") + QString::fromLatin1(name));
        l->setGeometry(20, y + 2, 150, 20);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(175, y, 225, 22);
    };
    field(editCentreToPosition, "editCentreToPosition", QStringLiteral("Centre to position :"), 106);
    field(editPositionOffsets, "editPositionOffsets", QStringLiteral("Position offsets :"), 136);
    field(editViewNote, "editViewNote", QStringLiteral("View note :"), 166);
    pushCancel = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel->setObjectName(QStringLiteral("pushCancel"));
    pushCancel->setGeometry(230, 210, 80, 26);
    pushCancel->setAutoDefault(false);
    pushDone = new QPushButton(QStringLiteral("Done"), this);
    pushDone->setObjectName(QStringLiteral("pushDone"));
    pushDone->setGeometry(320, 210, 80, 26);
    pushDone->setAutoDefault(false);
    connect(pushDone, &QPushButton::clicked, this, &dlogWheelLayout::pushDone_Action);
    connect(pushCancel, &QPushButton::clicked, this, &QDialog::reject);
    modMessages::SwapButtonPositions(pushDone, pushCancel);
}

void dlogWheelLayout::EditWheel(int kind, int wheel)
{
    // Thrown before anything is changed, so mKind, mWheel and the controls keep their former
    // values.
    if (!mEditor)
        throw NilObjectException(QStringLiteral("dlogWheelLayout.EditWheel: no profile editor"));
    const windProfileEdit::WheelLayout& layout = mEditor->Layout(kind, wheel);
    // Kept for pushDone_Action, which asks the editor for the layout anew instead of holding this
    // reference through the modal loop.
    mKind = kind;
    mWheel = wheel;
    chbxClockwise->setChecked(layout.Clockwise);
    chbxWheelToSide->setChecked(layout.WheelToSide);
    editCentreToPosition->setText(QString::number(layout.CentreToPosition));
    editViewNote->setText(layout.ViewNote);
    editPositionOffsets->setText(layout.PositionOffsets);
    // Read as a yes or no: a number of 1 or more ticks the box, 0 leaves it clear. Done turns the
    // tick back into 1 or 0.
    chbxLastPosition->setChecked(layout.OpenPositionNumber > 0);
    // Any other side leaves the dialog's own start, "Top".
    switch (layout.OpenPosition) {
    case 1: radoLeft->setChecked(true); break;
    case 2: radoRight->setChecked(true); break;
    case 3: radoTop->setChecked(true); break;
    case 4: radoBottom->setChecked(true); break;
    default: break;
    }
    // Carried through the dialog so that Done can assign the whole layout; without these two lines
    // it would write null or earlier pictures over the wheel's own.
    mPicture = layout.Picture;
    mMask = layout.PositionMaskPicture;
    exec();
}

void dlogWheelLayout::pushDone_Action()
{
    if (mEditor) {
        windProfileEdit::WheelLayout& layout = mEditor->Layout(mKind, mWheel);
        layout.Clockwise = chbxClockwise->isChecked();
        layout.WheelToSide = chbxWheelToSide->isChecked();
        // The inverse of the switch in EditWheel: Left is 1, Right 2, Top 3, Bottom 4. A layout
        // opened with side 2 and left alone checks Right and comes back as 2.
        layout.OpenPosition = radoLeft->isChecked()     ? 1
                              : radoRight->isChecked()  ? 2
                              : radoTop->isChecked()    ? 3
                              : radoBottom->isChecked() ? 4
                                                        : 0;
        layout.CentreToPosition = fw::ValInt(editCentreToPosition->text());
        layout.PositionOffsets = editPositionOffsets->text();
        layout.ViewNote = editViewNote->text();
        layout.OpenPositionNumber = chbxLastPosition->isChecked() ? 1 : 0;
        layout.Picture = mPicture;
        layout.PositionMaskPicture = mMask;
    }
    // Closes the dialog even when the editor is gone and nothing was written.
    accept();
}
