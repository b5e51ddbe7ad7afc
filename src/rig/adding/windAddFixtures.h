#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

class KEPopupMenu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class RecordSet;

// The window in which fixtures are added to the current show's rig: a
// profile and DMX mode from the profile library, position, numbering, copies,
// DMX system and patch, and the optical and option-bay choices. Add makes one
// fixture per copy and hands them to the undo history as one "Add Fixtures"
// group; a refused entry is told with its message and leaves the window open
// as it was. The entries of the last add live in the show's rig data view and
// can be restored. One shared instance, made anew once closed. Main thread only.
class windAddFixtures : public QDialog {
public:
    // What the window needs of the show window: the option popup builders
    // (each answers the row to select, -1 none) and the copies of a library
    // load and profile into the show.
    struct ShowServices {
        using Builder = std::function<int64_t(KEPopupMenu*, RecordSet*, const QString&)>;
        Builder BuildLensPopup, BuildInternalLensPopup, BuildLampPopup, BuildBay1Popup, BuildBay2Popup;
        std::function<bool(const QString& libraryLoadUUID, const QString& name)> CopyLoadFromProfileToShow;
        std::function<void(const QString& profileName)> CopyProfileToShow;
    };

    explicit windAddFixtures(ShowServices services, QWidget* parent = nullptr);
    ~windAddFixtures() override;

    // The open window, or a new one built for these services.
    static windAddFixtures* ImplicitInstance(const ShowServices& services);

    // Restores the last add's entries when asked, then shows the window
    // modally until it closes.
    void ShowDialog(bool restorePrevious);
    void Event_Open();
    void Action_AddFixtures();

    void pushAdd_Action();
    void pushCancel_Action();
    void popmManufacturer_Change();
    void popmFixture_Change();
    void popmDMXProfile_Change();
    void ckbxFixtureAsChannel_Action();
    void radoFixture_Action();
    void radoOffset_Action();

    std::shared_ptr<RecordSet> propProfileRecordSet;
    int64_t propSelectedDMXMode = 0;
    int64_t propNumDMXChannels = 0;

    QPushButton* pushAdd;
    QPushButton* pushCancel;
    QTabWidget* tabPanelAddFixture;
    QGroupBox* GroupBox4;
    QLabel* StaticText9;
    QLabel* StaticText10;
    QComboBox* popmDMXProfile;
    QLabel* textDMXChannels;
    QGroupBox* GroupBox2;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QComboBox* popmManufacturer;
    QComboBox* popmFixture;
    QGroupBox* GroupBox5;
    QLabel* StaticText11;
    QComboBox* cmboPosition;
    QGroupBox* GroupBox1;
    QLabel* StaticText1;
    QLineEdit* editChannel;
    QLineEdit* editCopies;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLineEdit* editIncrement;
    QLineEdit* editFixtureNum;
    QLabel* StaticText16;
    QCheckBox* ckbxFixtureAsChannel;
    QGroupBox* GroupBox3;
    QLabel* StaticText6;
    QLineEdit* editDMXUniverse;
    QLineEdit* editDMXAddress;
    QLabel* StaticText7;
    QLabel* StaticText8;
    QLineEdit* editDMXOffset;
    QRadioButton* radoFixture;
    QRadioButton* radoOffset;
    QGroupBox* GroupBox7;
    QLabel* StaticText13;
    KEPopupMenu* popmLens;
    QGroupBox* GroupBox8;
    QLabel* StaticText14;
    KEPopupMenu* popmInternalLens;
    QGroupBox* GroupBox6;
    QLabel* StaticText12;
    KEPopupMenu* popmLoad;
    QGroupBox* GroupBox9;
    QLabel* StaticText15;
    KEPopupMenu* popmLamp;
    QGroupBox* GroupBox10;
    QLabel* textBay1Title;
    KEPopupMenu* popmBay1;
    KEPopupMenu* popmBay2;
    QLabel* textBay2Title;
    QLabel* textBay1;
    QLabel* textBay2;
    QGroupBox* GroupBox11;
    QComboBox* popmSystem;

private:
    void fillBay(int bay);
    void copyStandardLoad();
    ShowServices mServices;
    // Set once the window ended: the next use gets a new one.
    bool mClosed = false;
};
