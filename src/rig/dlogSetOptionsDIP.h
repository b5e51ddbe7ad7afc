#pragma once

#include "records/CProfileOption.h"

#include <QDialog>
#include <vector>

class CFixtureProfile;
class DIPSwitchControl;
class FwGraphics;
class QPushButton;
class RecordSet;

// "Configure Fixture Options" for profiles that set options by DIP switches:
// the profile's options bank (as many switches as Options_NumberOfDIPSwitches
// gives) with, above each switch, the name of the option it sets and the
// description of that option's current choice, magenta when the option is not
// at its profile default. A click moves the switch's option to its "ON" or
// "OFF" choice; "Reset to Defaults" puts every option back. Done writes the
// one state text into every fixture handed in as one undoable "Change Fixture
// Options" (also without a change); Cancel and the close box write nothing.
//
// An option is on the bank when it is a DIP option not on the address bank
// and its switch number (the number its text begins with) is 1 to the bank's
// count; no other option is drawn, shown on the bank or changed by a click,
// and each keeps the choice it was read with. The dialog works on its own
// copies of the options. Modal within its parent, holding the program's
// ModalWorkGuard while shown. Main thread only; the caller keeps the profile
// and the rows alive and closes the rows afterwards.
class dlogSetOptionsDIP : public QDialog {
public:
    explicit dlogSetOptionsDIP(QWidget* parent = nullptr);

    // Does nothing without a profile or rows; otherwise shows the dialog
    // modally within the parent and returns when it has closed.
    void ShowFixtureDIPOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);

    // "User Committed", "User Cancelled", "Reset To Defaults" or "DIP
    // Changed"; anything else does nothing.
    void UserActionDispatch(const QString& action);
    // Sets the bank from the options' choices and redraws the texts.
    void DisplayOptionData();
    // Takes the bank's switches into the options' choices and redraws the texts.
    void UpdateFromDIPSwitch();
    void DrawTextForSwitchNum(FwGraphics& g, int64_t switchNumber, const QString& optionName, const QString& description,
                              bool isChanged);
    void canvDIPText_Paint(FwGraphics& g);
    void Action_SaveFixtureOptions();
    QString BuildOptionString() const;

    void pushDone_Action();
    void pushCancel_Action();
    void bevlDefaults_Action();
    void dipControl_MouseUp();
    void Event_Open();

    // The switch of an option on the bank, 0 for an option that is not.
    int64_t BankSwitch(const CProfileOption& option) const;
    const std::vector<CProfileOption>& Options() const { return mOptionArray; }
    int64_t NumDIPSwitches() const { return mNumDIPSwitches; }

    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* bevlDefaults = nullptr;
    DIPSwitchControl* dipControl = nullptr;
    QWidget* canvDIPText = nullptr;

private:
    void BuildProfileOptionsArray();
    void BuildOptionArray();
    void ResetToDefaults();

    RecordSet* mChannelRS = nullptr;
    const CFixtureProfile* mProfileObject = nullptr;
    std::vector<CProfileOption> mOptionArray;
    int64_t mNumDIPSwitches = 8;
};
