#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CConsoleFixtureProfile;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that adds or edits one console fixture profile. ShowDialog hands back the
// record: for an edit the very object given, changed in place on OK; for an add a new record,
// not stored. Cancel and Escape cancel: none comes back and a record given is untouched. The
// close box hands back what it was given: none for an add, the untouched record for an edit. The dialog stores nothing; the
// caller's command does, through the store step OK runs before the dialog closes: a record
// the show refused keeps the dialog open with the entries, the record as it was given, for OK
// once the show is free. Popups show and keep plain names (a combo box shows "&" literally).
// Main thread only.
class dlogConsoleFixtureProfile : public QDialog {
public:
    // consoleDataFormat: the open show's; 6 (Vx76) takes list mode out of the user's hands.
    explicit dlogConsoleFixtureProfile(int64_t consoleDataFormat, QWidget* parent = nullptr);
    ~dlogConsoleFixtureProfile() override;

    // The caller's step for the record OK wrote: false when the show refused it.
    using StoreProfile = std::function<bool(const std::shared_ptr<CConsoleFixtureProfile>&)>;
    // With a store step, OK closes only once the step has stored the record.
    std::shared_ptr<CConsoleFixtureProfile> ShowDialog(std::shared_ptr<CConsoleFixtureProfile> profile, StoreProfile store = {});

    void UserActionDispatch(const QString& action);
    void PopulateDialog();
    void CreateConsoleFixtureProfile();
    // Fills the popup with the distinct Type values of the show's Patch and selects the last
    // that matches `toSelect`, ignoring letter case.
    void BuildConsoleProfilesMenu(QComboBox* popup, const QString& toSelect);
    void EnableTextFields(bool enable);
    void EnableAssignRigDataProfile(bool enable);

    std::shared_ptr<CConsoleFixtureProfile> mConsoleProfile;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void fillManufacturers(const QString& manufacturer);
    void fillFixtures(const QString& manufacturer, const QString& profileName);
    void fillDMXModes(const QString& profileName, const QString& mode);

    // What PopulateDialog left in the controls. Some stored values have no
    // place there (a type the patch lacks, a profile or mode the library
    // lacks, a list position of 0 or less): a control still showing them as
    // it was filled, empty, keeps the stored value on OK.
    struct Filled {
        int manufacturer = -1;
        int fixture = -1;
        int mode = -1;
        bool listMode = false;
        QString positions[5];
    };
    std::optional<Filled> mFilled;

    int64_t mConsoleDataFormat = 0;
    StoreProfile mStore;
    bool mClosedByBox = false;
    QLabel* Label11 = nullptr;
    QLineEdit* textTitle = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* popmConsoleFixtureProfile = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* textNumberOfParameters = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ckbxAssignRigDataProfile = nullptr;
    QLabel* lablManufacturer = nullptr;
    QComboBox* popmManufacturer = nullptr;
    QLabel* lablFixture = nullptr;
    QComboBox* popmFixture = nullptr;
    QLabel* lablDMXMode = nullptr;
    QComboBox* popmDMXMode = nullptr;
    QGroupBox* grpbPatchPoints = nullptr;
    QCheckBox* ckbxIsCompound = nullptr;
    QLabel* lablAddressPosition = nullptr;
    QLineEdit* textPositions[5] = {};
    QPushButton* pushOK = nullptr;
    QPushButton* pushCancel = nullptr;
};
