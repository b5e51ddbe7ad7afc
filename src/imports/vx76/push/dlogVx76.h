#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The options of the Vx76 patch push. It holds no choices of its own: it
// shows the push settings (modVx76Commands::Settings) when it opens and
// stores its controls into them on OK; Cancel leaves them alone. OK refuses a
// scale that is 0 or not a number with a message and stays open, because
// every location would otherwise go out as 0.
class dlogVx76 : public QDialog {
    Q_OBJECT
public:
    explicit dlogVx76(QWidget* parent = nullptr);

    // SetControls, the modal wait, then whether OK closed the window.
    bool ShowDialog();
    // "Clicked OK", "Clicked Cancel", "Clicked Default 2D Radio Button",
    // "Clicked Layout Index Radio Button"; anything else does nothing.
    void UserActionDispatch(const QString& action);
    void SetControls();
    void Action_OK();
    void SetRotateValues(int row);

    void radoDefault2D_Action();
    void radoLayout_Action();
    void popmRotationValues_Change();
    void ckbxLocationText_Action();
    void ckbxTagText_Action();
    void ckbxNoteText_Action();
    void pushOK_Action();
    void pushCancel_Action();

private:
    bool mConfirm = false;

    QGroupBox* grpbPatch;
    QGroupBox* GroupBox1;
    QCheckBox* ckbxLoc3DX;
    QCheckBox* ckbxLoc3DY;
    QCheckBox* ckbxLoc3DZ;
    QCheckBox* ckbxLoc3DRotX;
    QCheckBox* ckbxLoc3DRotY;
    QCheckBox* ckbxLoc3DRotZ;
    QGroupBox* GroupBox2;
    QCheckBox* ckbxLoc2DX;
    QCheckBox* ckbxLoc2DY;
    QComboBox* popm2D_Loc_X;
    QComboBox* popm2D_Loc_Y;
    QRadioButton* radoDefault2D;
    QRadioButton* radoLayout;
    QLineEdit* textLayoutIndex;
    QComboBox* popmUnits;
    QLabel* Label1;
    QCheckBox* ckbxOnlySelected;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* textScale;
    QGroupBox* GroupBox3;
    QCheckBox* ckbxSetControlAddress;
    QCheckBox* ckbxSetDimmerAddress;
    QLabel* Label4;
    QComboBox* popmRotationValues;
    QGroupBox* grpbPatchText;
    QCheckBox* ckbxLocationText;
    QComboBox* popmLocationText;
    QCheckBox* ckbxTagText;
    QComboBox* popmTagText;
    QCheckBox* ckbxNoteText;
    QComboBox* popmNoteText;
    QPushButton* pushOK;
    QPushButton* pushCancel;
};
