#pragma once

#include "platform/graphics/FwPicture.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>

class ImageWell;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class windProfileEdit;

// "Wheel Layout": how one wheel of the profile being edited is drawn (count
// direction, side, open position, distance of the positions from the centre,
// their offset angles, a note, a picture of the wheel and a mask for its
// positions), shown from the profile editor's layout properties of that wheel
// and written back into them only on Done. Cancel, Escape and the close box
// write nothing. The pictures are kept as their stored bytes; the wells show
// scaled copies. A chosen file that is no JPEG or PNG picture is refused with
// a message and the picture already held stays. Main thread only.
class dlogWheelLayout : public QDialog {
    Q_OBJECT
public:
    explicit dlogWheelLayout(windProfileEdit* editor);
    ~dlogWheelLayout() override;

    // Kind 1 gobo, 2 colour, 3 effect; wheel 1 to 3. Other numbers fill
    // nothing, and Done then writes nothing. Modal.
    void EditWheel(int64_t kind, int64_t wheel);
    // For gobo wheel 1 only, with guides on: red marks at the centre of the
    // wheel picture and a circle through the positions' centres, drawn into
    // the dialog's picture (the profile editor's stays as it is until Done).
    void DrawWheelPicture(int64_t kind, int64_t wheel);

    void bevlWheelChoose_Action();
    void bevlWheelClear_Action();
    void bevlMaskChoose_Action();
    void bevlMaskClear_Action();
    void pushDone_Action();
    void pushCancel_Action();

    int64_t mWheelNumber = 0;
    int64_t mWheelType = 0;
    FwPicture mWheelPicture;
    FwPicture mMaskPicture;
    bool mDrawGuides = true;

    QCheckBox* ckbxClockwise;
    QCheckBox* ckbxWheelToSide;
    QGroupBox* GroupBox1;
    QRadioButton* radoOpenLeft;
    QRadioButton* radoOpenRight;
    QRadioButton* radoOpenTop;
    QRadioButton* radoOpenBottom;
    QCheckBox* ckbxOpenIsLastPosition;
    QLineEdit* editWheelToGobo;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QGroupBox* GroupBox2;
    QPushButton* bevlWheelClear;
    QPushButton* bevlWheelChoose;
    ImageWell* imgeWheel;
    QGroupBox* GroupBox3;
    ImageWell* imgeMask;
    QPushButton* bevlMaskChoose;
    QPushButton* bevlMaskClear;
    QPushButton* pushDone;
    QPushButton* pushCancel;
    QLabel* StaticText3;
    QLineEdit* editPositionOffsetAngles;
    QLineEdit* editViewNote;
    QLabel* StaticText4;

private:
    void Event_Open();
    void showWheelPreview();
    void showMaskPreview();
    // The picture of a file the user chose; none when it is too large or is no
    // JPEG or PNG picture.
    static FwPicture readPictureFile(const QString& path);
    // False when no file was chosen; a chosen file that gives no picture
    // leaves `picture` with none.
    static bool choosePicture(FwPicture& picture);

    QPointer<windProfileEdit> mEditor;
};
