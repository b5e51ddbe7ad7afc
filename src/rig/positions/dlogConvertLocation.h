#pragma once

#include "rig/positions/LocationConversionSettings.h"

#include <QDialog>

class KEPopupMenu;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CFixture;
class CmdGrpModifyFixturesTable;

// "Modify Location": converts, moves, turns, swaps and reverses the stored
// locations and rotations of every fixture or of those selected in the rig
// data view, as one undoable step "Change Location/Rotation". The settings
// are the dialog's own (LocationConversionSettings); OK reads the controls
// into them, and after the window has closed ShowDialog applies them.
//
// The six move and rotate fields take a number in the user's locale or with
// a decimal point; an empty field is 0. Anything else (also "nan" and "inf",
// which would be stored as NULL and lose the location) is refused with a
// message and the dialog stays open. One dialog per use, window-modal on its
// parent, holding the ModalWorkGuard while it is shown. Main thread only.
class dlogConvertLocation : public QDialog, public LocationConversionSettings {
public:
    explicit dlogConvertLocation(QWidget* parent = nullptr);

    // Shows the dialog modally within the parent (to the application without
    // one); once it has closed by OK, processes the fixtures, and shows it
    // again with its settings when the show refused them.
    void ShowDialog(QWidget* parent);

    void pushOK_Action();
    void pushCancel_Action();
    // Reads every control into the settings (nothing is checked) and closes.
    void Action_OK();
    void Action_Cancel();
    // Applies the settings to the chosen fixtures as one command group; a
    // group that changed nothing is dropped. False when the show refused it.
    bool ProcessFixtures();

    bool ModifyFixture(CFixture* fixture) const { return ::ModifyFixture(*this, fixture); }
    static double RotateByAngle(double angle, double change) { return ::RotateByAngle(angle, change); }

    bool mDialogConfirmed = false;

    QLabel* lablModify_For = nullptr;
    QRadioButton* radoModify_All = nullptr;
    QRadioButton* radoModify_Selected = nullptr;
    QGroupBox* grpbUnits = nullptr;
    QLabel* lablUnits_Currently = nullptr;
    KEPopupMenu* popmUnits_Currently = nullptr;
    QLabel* lablUnits_ChangeTo = nullptr;
    KEPopupMenu* popmUnits_ChangeTo = nullptr;
    QLabel* lablUnits_Change = nullptr;
    QCheckBox* ckbxUnits_LocationX = nullptr;
    QCheckBox* ckbxUnits_LocationY = nullptr;
    QCheckBox* ckbxUnits_LocationZ = nullptr;
    QGroupBox* grpbMove = nullptr;
    QLabel* lablMove_DeltaX = nullptr;
    QLineEdit* textMove_DeltaX = nullptr;
    QLabel* lablMove_DeltaY = nullptr;
    QLineEdit* textMove_DeltaY = nullptr;
    QLabel* lablMove_DeltaZ = nullptr;
    QLineEdit* textMove_DeltaZ = nullptr;
    QGroupBox* grpbRotate = nullptr;
    QLabel* lablRotate_DeltaX = nullptr;
    QLineEdit* textRotate_DeltaX = nullptr;
    QLabel* lablRotate_DeltaY = nullptr;
    QLineEdit* textRotate_DeltaY = nullptr;
    QLabel* lablRotate_DeltaZ = nullptr;
    QLineEdit* textRotate_DeltaZ = nullptr;
    QGroupBox* grpbCoordinates = nullptr;
    QCheckBox* ckbxCoordinatesSwapXY = nullptr;
    QCheckBox* ckbxCoordinatesSwapXZ = nullptr;
    QCheckBox* ckbxCoordinatesSwapYZ = nullptr;
    QCheckBox* ckbxCoordinatesReverseX = nullptr;
    QCheckBox* ckbxCoordinatesReverseY = nullptr;
    QCheckBox* ckbxCoordinatesReverseZ = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* pushOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Event_Open();
    void processFixture(const QString& uuid, CmdGrpModifyFixturesTable& group);

    bool mOpened = false;
};
