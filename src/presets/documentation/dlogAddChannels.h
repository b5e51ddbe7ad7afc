#pragma once

#include <QDialog>
#include <cstdint>

class CommandGroupBase;
struct PresetListRowValues;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Add Channels": adds channel entries to the one preset selected in the
// preset documentation view, from the console data or from a typed channel
// or fixture range. One Add is one undo step ("Add Preset Channels"); a
// refused range leaves the dialog open and the show unchanged. One instance
// at a time (ImplicitInstance); a closed one is never reused. Main thread.
class dlogAddChannels : public QDialog {
    Q_OBJECT
public:
    static dlogAddChannels* ImplicitInstance(QWidget* parent = nullptr);
    // The largest manual range one Add takes.
    static constexpr int64_t kMaxRange = 10000;

    void radoFromConsole_Action() { UserActionDispatch(QStringLiteral("User Clicked From Console Checkbox")); }
    void radoManual_Action() { UserActionDispatch(QStringLiteral("User Clicked Manual Checkbox")); }
    void ckbxManualFixtureAsChannel_Action();
    void ckbxManualSetTypeRig_Action() { setTypeRule(ckbxManualSetTypeRig, ckbxManualSetTypeConsole); }
    void ckbxManualSetTypeConsole_Action() { setTypeRule(ckbxManualSetTypeConsole, ckbxManualSetTypeRig); }
    void pushAdd_Action() { UserActionDispatch(QStringLiteral("User Clicked Add")); }
    void pushCancel_Action() { UserActionDispatch(QStringLiteral("User Clicked Cancel")); }
    void Event_Open();
    void BuildFixtureTypeComboBox();
    void Action_AddChannels();
    void UserActionDispatch(const QString& action);
    void Action_SetControls_Manual();
    void Action_SetControls_FromConsole();

    void done(int result) override;

    QGroupBox* GroupBox1;
    QRadioButton* radoFromConsole;
    QCheckBox* ckbxOnlyUsed;
    QGroupBox* GroupBox2;
    QRadioButton* radoManual;
    QLabel* textManualChannel;
    QLineEdit* editManualChannel;
    QLineEdit* editManualThruChannel;
    QLabel* textManualThruChannel;
    QLineEdit* editManualThruFixture;
    QLabel* textManualThruFixture;
    QLineEdit* editManualFixture;
    QLabel* textManualFixture;
    QCheckBox* ckbxManualFixtureAsChannel;
    QComboBox* cmboManualFixtureType;
    QLabel* textManualFixtureType;
    QCheckBox* ckbxManualSetTypeRig;
    QCheckBox* ckbxManualSetTypeConsole;
    QCheckBox* ckbxAutoPhotos;
    QPushButton* pushAdd;
    QPushButton* pushCancel;
    QCheckBox* ckbxIgnoreEOSMC;

private:
    explicit dlogAddChannels(QWidget* parent);
    void setTypeRule(QCheckBox* changed, QCheckBox* other);
    // The manual path; false (after its message) when the numbers are refused.
    bool addManual(CommandGroupBase& group, const PresetListRowValues& row);
};
