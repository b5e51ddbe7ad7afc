#pragma once

#include <QDialog>
#include <memory>

class CWheelLoad;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Names the copy of a wheel load of the show and may move it to another fixture type of
// the profile library. OK refuses an empty name, a name another load of the show has and,
// with the change ticked, a missing fixture type; otherwise it has the current show's
// wheel load view make the copy, and stays open with what was entered when the show
// refused it. It writes nothing itself. A new dialog per copy.
class dlogNameCopyLoad : public QDialog {
    Q_OBJECT
public:
    explicit dlogNameCopyLoad(QWidget* parent = nullptr);
    ~dlogNameCopyLoad() override;

    // Fills the dialog from the load and runs it modally; returns when it has closed.
    void ShowCopyLoadNameDialog(QWidget* parent, const std::shared_ptr<CWheelLoad>& load);
    // The dialog's own action strings; the second text is not used.
    void UserActionDispatch(const QString& action, const QString& unused = QString());

    void Action_EnableChangeFixtureType();
    void Action_DisableChangeFixtureType();
    void Action_ManufacurerChanged();
    void Action_DialogConfirmed();
    void Action_DialogCancelled();

    std::shared_ptr<CWheelLoad> mSourceLoad;

    QLabel* textTitle;
    QLineEdit* editName;
    QPushButton* pushOK;
    QPushButton* pushCancel;
    QGroupBox* grpbChangeFixtureType;
    QLabel* lablManufacturer;
    QComboBox* popmManufacturer;
    QCheckBox* ckbxChangeFixtureType;
    QLabel* lablFixtureType;
    QComboBox* popmFixtureType;
};
