#pragma once

#include <QDialog>

struct CReconcileDialogState;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Reconcile with Console Data": the options of bringing the preset
// documentation into line with console data imported again. Edits the
// caller's state object in place: OK saves the controls into it, and marks it
// confirmed only when its check passes (else the dialog stays open). Cancel,
// Escape and the close box leave it unconfirmed. The enabling rules follow
// the radio buttons being selected, by a click or by restoring a state. A new
// dialog serves each use. Main thread.
class dlogReconcileWithConsoleData : public QDialog {
    Q_OBJECT
public:
    explicit dlogReconcileWithConsoleData(QWidget* parent = nullptr);

    void ShowDialog(CReconcileDialogState& state);
    void UserActionDispatch(const QString& action, const QString& parameter = QString());
    void BuildPresetTypeComboBox();
    void RestoreDialogState();
    void SaveDialogState();
    bool ValidateDialog();

    QGroupBox* grpbAddedPresets;
    QGroupBox* grpbDeletedPresets;
    QGroupBox* grpbAddedChannels;
    QGroupBox* grpbDeletedChannels;
    QGroupBox* grpbUnusedPresets;
    QGroupBox* grpbUnusedChannels;
    QFrame* Separator1;
    QRadioButton* radoAddPresetsDoNothing;
    QRadioButton* radoAddPresetsAddNewPresets;
    QRadioButton* radoAddPresetsAddUndocumentedPresets;
    QLabel* lablAddPresetsPresetType;
    QComboBox* popmAddPresetsPresetType;
    QCheckBox* chkbAddPresetsOnlyAddUsedPresets;
    QCheckBox* chkbAddPresetsOnlyAddUsedChannels;
    QCheckBox* ckbxAddedPresetsIgnoreEOSMC;
    QRadioButton* radoDeletedPresetsDoNothing;
    QRadioButton* radoDeletedPresetsIndicateDeletedPresets;
    QRadioButton* radoDeletedPresetsDeletePresets;
    QRadioButton* radoAllPresets;
    QRadioButton* radoSelectedPresets;
    QRadioButton* radoAddedChannelsDoNothing;
    QRadioButton* radoAddedChannelsAddChannels;
    QCheckBox* chkbAddedChannelsOnlyAddUsedChannels;
    QCheckBox* ckbxAddedChannelsIgnoreEOSMC;
    QRadioButton* radoDeletedChannelsDoNothing;
    QRadioButton* radoDeletedChannelsIndicateChannels;
    QRadioButton* radoDeletedChannelsDeleteChannels;
    QRadioButton* radoUnusedPresetsDoNothing;
    QRadioButton* radoUnusedPresetsSetToIgnore;
    QRadioButton* radoUnusedChannelsDoNothing;
    QRadioButton* radoUnusedChannelsIndicateChannels;
    QCheckBox* chkbUpdatePresetNames;
    QCheckBox* chkbUpdateFixtureTypes;
    QPushButton* pushCancel;
    QPushButton* pushOK;

protected:
    void reject() override { UserActionDispatch(QStringLiteral("Cancel Pushed")); }

private:
    CReconcileDialogState* mDialogState = nullptr;
};
