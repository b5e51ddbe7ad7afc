#pragma once

#include "platform/graphics/FwPicture.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CProfileOption.h"
#include "records/profiles/CWheelLoad.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>

class ListBoxAltRows;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Edit Profile": the modal window in which one fixture profile of the profile
// library is made or changed. It keeps the editing state of that one profile
// (the record, its options, its default wheel loads and the layout of its nine
// wheels) while it is open; the dialogs it opens are handed the editor and act
// on it directly. Main thread only; its handlers catch nothing, so a failure
// reaches the application's handling of unhandled failures.
//
// Opening is split so that tests can drive a prepared window without a modal
// loop: PrepareAddProfile readies the window, AddProfile prepares and runs it.
class windProfileEdit : public QDialog {
    Q_OBJECT

public:
    // Wheel kinds as the wheel dialogs number them.
    enum WheelKind { kGobo = 1, kColour = 2, kEffect = 3 };
    static constexpr int kWheelKinds = 3;
    static constexpr int kWheelsPerKind = 3;
    static constexpr int kListRows = 20;

    // The nine layout properties of one wheel, carried between the record and
    // the wheel layout dialog; nothing reaches the record before the save.
    struct WheelLayout {
        bool Clockwise = false;
        bool WheelToSide = false;
        int64_t OpenPosition = 0;
        int64_t OpenPositionNumber = 0;
        int64_t CentreToPosition = 0;
        FwPicture Picture;
        FwPicture PositionMaskPicture;
        QString PositionOffsets;
        QString ViewNote;
    };

    explicit windProfileEdit(QWidget* parent = nullptr);
    ~windProfileEdit() override;

    // The open editor, or a newly built one when none is open.
    static windProfileEdit* ImplicitInstance();

    // A new profile: prepares the window and shows it modally.
    void AddProfile();
    void PrepareAddProfile();
    // An existing profile: takes the record, fills the controls from it and
    // shows the window modally. A load that fails closes and destroys the
    // window before the failure goes on.
    void EditProfile(std::unique_ptr<CFixtureProfile> profile);
    void PrepareEditProfile(std::unique_ptr<CFixtureProfile> profile);

    // Checks, in this order, the positions of all nine wheels, every DMX mode's
    // channel count and that a changed name is not taken in the library; the
    // first failure is shown with its tab, focus or row, and answers false.
    bool EntryIsValid();
    // Checks the entries, writes every page into the record, and stores the
    // record with its default wheel loads through the undoable add or edit
    // command. False when a check refused or the command failed: the command's
    // writes are then rolled back, its messages shown, the undo history is as
    // it was and the window keeps the user's entries.
    bool SaveProfile();
    // Every load's nine position counts from the wheel pages: a wheel that is
    // ticked counts its positions field's whole number when above 0, else 0.
    void UpdateWheelLoads();
    void UpdateOptionsList();
    void BuildWheelLoadPopup();
    void BuildBayPopup();
    void UserActionDispatch(const QString& action);
    void Action_CopyOptionsFromProfile();

    // Layout of wheel `wheel` (1 to 3) of kind `kind` (1 to 3); out-of-range
    // numbers raise OutOfBoundsException.
    WheelLayout& Layout(int kind, int wheel);
    const WheelLayout& Layout(int kind, int wheel) const;

#define ORV_WHEEL_LAYOUT_ACCESSORS(Kind, k, n) \
    bool& m##Kind##Wheel##n##Clockwise() { return Layout(k, n).Clockwise; } \
    bool& m##Kind##Wheel##n##WheelToSide() { return Layout(k, n).WheelToSide; } \
    int64_t& m##Kind##Wheel##n##OpenPosition() { return Layout(k, n).OpenPosition; } \
    int64_t& m##Kind##Wheel##n##OpenPositionNumber() { return Layout(k, n).OpenPositionNumber; } \
    int64_t& m##Kind##Wheel##n##CentreToPosition() { return Layout(k, n).CentreToPosition; } \
    FwPicture& m##Kind##Wheel##n##Picture() { return Layout(k, n).Picture; } \
    FwPicture& m##Kind##Wheel##n##PositionMaskPicture() { return Layout(k, n).PositionMaskPicture; } \
    QString& m##Kind##Wheel##n##PositionOffsets() { return Layout(k, n).PositionOffsets; } \
    QString& m##Kind##Wheel##n##ViewNote() { return Layout(k, n).ViewNote; }
    ORV_WHEEL_LAYOUT_ACCESSORS(Gobo, kGobo, 1)
    ORV_WHEEL_LAYOUT_ACCESSORS(Gobo, kGobo, 2)
    ORV_WHEEL_LAYOUT_ACCESSORS(Gobo, kGobo, 3)
    ORV_WHEEL_LAYOUT_ACCESSORS(Colour, kColour, 1)
    ORV_WHEEL_LAYOUT_ACCESSORS(Colour, kColour, 2)
    ORV_WHEEL_LAYOUT_ACCESSORS(Colour, kColour, 3)
    ORV_WHEEL_LAYOUT_ACCESSORS(Effect, kEffect, 1)
    ORV_WHEEL_LAYOUT_ACCESSORS(Effect, kEffect, 2)
    ORV_WHEEL_LAYOUT_ACCESSORS(Effect, kEffect, 3)
#undef ORV_WHEEL_LAYOUT_ACCESSORS

    // Editing state.
    // Shared with the add or edit command that stores it, which keeps it for undo.
    std::shared_ptr<CFixtureProfile> mFixtureProfile;
    QList<CProfileOption> mOptionArray;
    QList<CWheelLoad> mWheelLoadArray;
    bool isProfileEdit = false;

    // On the window.
    QLabel* StaticText1;
    QLineEdit* editName;
    QLabel* textProfileDebug;
    QLabel* StaticText2;
    QLineEdit* editManufacturer;
    QLabel* StaticText3;
    QComboBox* popmType;
    QTabWidget* TabPanel1;
    QPushButton* pushCancel;
    QPushButton* pushDone;

    // "Physical".
    QLineEdit* editWeightMetric;
    QLineEdit* editWeightImperial;
    // "Electrical".
    QLineEdit* editFixturePower;
    QLineEdit* editLampPower;
    QCheckBox* chbxUseRepeaterPSU;
    QComboBox* cmboRepeaterPSU;
    QCheckBox* chbxRemoteBallastDimmer;
    QCheckBox* chbxDeriveLampPower;
    // "Control".
    QGroupBox* GroupBox1;
    ListBoxAltRows* listControlModes;
    QPushButton* bevlControl_EditParameters;
    QComboBox* popmAddressType;
    QGroupBox* grpbDIPSwitch;
    QCheckBox* ckbxControlDIPAllOffIsOne;
    QCheckBox* ckbxControlIsFixtureNum;
    QCheckBox* ckbxControlDIPOffIsON;
    QComboBox* popmControlNumDIPSwitch;
    QComboBox* popmControlNumDIPisAddress;
    QCheckBox* ckbxExtDimmer;
    QLineEdit* editExternDimmerChans;
    QLabel* textExternDimmerChans;
    QCheckBox* ckbxExtColour;
    QLineEdit* editExternColourChans;
    QLabel* textExternColourChans;
    QCheckBox* ckbxExtBeam;
    QLineEdit* editExternBeamChans;
    QLabel* textExternBeamChans;
    // "Optical".
    ListBoxAltRows* listOpticalFrontLens;
    ListBoxAltRows* listOpticalInternalLens;
    ListBoxAltRows* listOpticalLamps;
    QComboBox* cmboLampSource;

    // "Options".
    QPushButton* bevlOptionAdd;
    QPushButton* bevlOptionEdit;
    QPushButton* bevlOptionDelete;
    ListBoxAltRows* listOptions;
    QGroupBox* GroupBox17;
    QLineEdit* editOptionNumDIPSwitches;
    QPushButton* bevlCopyFromProfile;
    // "Bays/Slots": one entry per bay, [bay - 1]; each bay's labels and combo
    // boxes in the order type, default item, optional items A to D.
    static constexpr int kBays = 2;
    static constexpr int kBayRows = 6;
    std::array<QCheckBox*, kBays> chbxHasBay{};
    std::array<std::array<QLabel*, kBayRows>, kBays> textBay{};
    std::array<std::array<QComboBox*, kBayRows>, kBays> cmboBay{};
    QCheckBox* chbxHasFrost;
    QLabel* textFrostFitted;
    QComboBox* cmboFrostFilter;

    // "Gobos", "Colours", "Effects": one entry per wheel, [kind - 1][wheel - 1].
    template <class T>
    using WheelControls = std::array<std::array<T*, kWheelsPerKind>, kWheelKinds>;
    WheelControls<QCheckBox> chbxHasWheel{};
    WheelControls<QLineEdit> editPositions{};
    WheelControls<QComboBox> cmboSize{};
    WheelControls<QPushButton> bevlLayout{};
    // Gobo wheels only.
    std::array<QCheckBox*, kWheelsPerKind> chbxGoboIsBayItem{};
    std::array<QComboBox*, kWheelsPerKind> popmGoboBayItem{};
    std::array<QRadioButton*, kWheelsPerKind> radoGoboRotating{};
    std::array<QRadioButton*, kWheelsPerKind> radoGoboFixed{};
    // Colour and effect wheels only.
    std::array<QCheckBox*, kWheelsPerKind> chbxColourIsScroller{};
    std::array<QCheckBox*, kWheelsPerKind> chbxEffectIsAnimation{};
    QComboBox* popmGoboLoad;
    QCheckBox* chbxGoboNumFromZero;
    QComboBox* popmColourLoad;
    QCheckBox* chbxColourNumFromZero;
    QComboBox* popmEffectLoad;

    // The 14 items every wheel size box offers, in order.
    static QStringList WheelSizes();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    QWidget* createPhysicalPage();
    QWidget* createElectricalPage();
    QWidget* createControlPage();
    QWidget* createOpticalPage();
    QWidget* createWheelPage(int kind);
    QWidget* createOptionsPage();
    void placeOptionsPage();
    QWidget* createBaysPage();
    void Event_Open();
    // The filling of every control from the record; EditProfile's guard
    // destroys the window when it fails.
    void loadProfile(std::unique_ptr<CFixtureProfile> profile);
    void loadControlPage();
    void loadOpticalPage();
    void loadWheel(int kind, int wheel);
    void loadWheels();
    void loadBaysAndFrost();
    // The save's copies of the pages into the record, in the order they run.
    void saveGeneralFields();
    void saveOpticalFields();
    void saveWheel(int kind, int wheel);
    void saveWheelFields();
    void saveBaysAndFrost();

    void BuildProfileOptionsArray();
    void SaveProfileOptionArray();
    void numberListRows();
    void Action_EditControlModeParameters();
    void Action_EditOption();
    void Action_AddOption();
    void Action_DeleteOption();

    // Handlers.
    void TabPanel1_Change(int page);
    void pushDone_Action();
    void pushCancel_Action();
    void chbxUseRepeaterPSU_Action();
    void popmAddressType_Change();
    void externalChannels_Action(QCheckBox* box, QLineEdit* field, QLabel* label);
    void markList_Open(ListBoxAltRows* list);
    bool markList_CellClick(ListBoxAltRows* list, int64_t row, int64_t column);
    void markList_DoubleClick(ListBoxAltRows* list);
    void hasWheel_Action(int kind, int wheel);
    void chbxGoboIsBayItem_Action(int wheel);
    void chbxEffectIsAnimation_Action(int wheel);
    void bevlLayout_Action(int kind, int wheel);
    void loadPopup_Change(int kind);
    void numFromZero_Action(QCheckBox* changed);
    bool listOptions_DragReorderRows(int64_t newPosition);
    void chbxHasBay_Action(int bay);
    void chbxHasFrost_Action();
    // The selected row's index when the array has an element there; else -1.
    int selectedOption() const;

    std::array<std::array<WheelLayout, kWheelsPerKind>, kWheelKinds> mWheelLayouts;
    QString mOldProfileName;
    QWidget* mPageOptions = nullptr;
    // The window the shared accessor hands out; cleared when it is destroyed.
    static QPointer<windProfileEdit> sOpen;
};
