#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Chooses the kinds of data a whole-document Vx76 import takes. Every
// opening starts with all six checked; OK writes them into the import's
// options (modVx76DocumentImport::Options) and answers true, Cancel, Escape
// and the close box answer false and write nothing.
class dlogVx76ImportFile : public QDialog {
    Q_OBJECT
public:
    explicit dlogVx76ImportFile(QWidget* parent = nullptr);

    bool ShowDialog();
    // "Confirm Dialog" and "Cancel Dialog" (letter case ignored); anything else does nothing.
    void UserActionDispatch(const QString& action, const QString& parameter = QString());
    void pushOK_Action();
    void pushCancel_Action();
    void Action_ConfirmDialog();
    void Action_CancelDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Event_Open();

    bool mDialogConfirmed = false;
    bool mOpened = false;
    QGroupBox* grpbImport;
    QCheckBox* ckbxImportPatch;
    QCheckBox* ckbxImportGroups;
    QCheckBox* ckbxImportPresets;
    QCheckBox* ckbxImportColorPalettes;
    QCheckBox* ckbxImportBeamPalettes;
    QCheckBox* ckbxImportCueData;
    QPushButton* pushOK;
    QPushButton* pushCancel;
};
