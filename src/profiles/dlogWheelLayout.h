#pragma once

#include "platform/FwPicture.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class windProfileEdit;

// "Wheel Layout" in its least form: the layout of one wheel of the profile
// being edited, shown from and written back into the editor's layout
// properties of that wheel. Drawing the wheel and choosing its pictures come
// with the wheel layout dialog itself; the pictures it was opened with are
// written back unchanged.
class dlogWheelLayout : public QDialog {
    Q_OBJECT
public:
    explicit dlogWheelLayout(windProfileEdit* editor);

    // Kind 1 gobo, 2 colour, 3 effect; wheel 1 to 3. Modal; Done writes the
    // entries back, Cancel and the close box leave the properties unchanged.
    void EditWheel(int kind, int wheel);

    QCheckBox* chbxClockwise;
    QCheckBox* chbxWheelToSide;
    QCheckBox* chbxLastPosition;
    QRadioButton* radoLeft;
    QRadioButton* radoRight;
    QRadioButton* radoTop;
    QRadioButton* radoBottom;
    QLineEdit* editCentreToPosition;
    QLineEdit* editPositionOffsets;
    QLineEdit* editViewNote;
    QPushButton* pushCancel;
    QPushButton* pushDone;

private:
    void pushDone_Action();

    QPointer<windProfileEdit> mEditor;
    int mKind = 0;
    int mWheel = 0;
    FwPicture mPicture;
    FwPicture mMask;
};
