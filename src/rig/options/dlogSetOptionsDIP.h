#pragma once

#include "rig/options/FixtureOptionsDialog.h"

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
// "OFF" choice; "Reset to Defaults" puts every option back.
//
// An option is on the bank when it is a DIP option not on the address bank
// and its switch number (the number its text begins with) is 1 to the bank's
// count; no other option is drawn, shown on the bank or changed by a click,
// and each keeps the choice it was read with.
class dlogSetOptionsDIP : public FixtureOptionsDialog {
public:
    explicit dlogSetOptionsDIP(QWidget* parent = nullptr);

    // Does nothing without a profile or rows; otherwise shows the dialog
    // modally within the parent and returns when it has closed.
    void ShowFixtureDIPOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures);

    // Also "DIP Changed".
    void UserActionDispatch(const QString& action) override;
    // Sets the bank from the options' choices and redraws the texts.
    void DisplayOptionData() override;
    // Takes the bank's switches into the options' choices and redraws the texts.
    void UpdateFromDIPSwitch();
    void DrawTextForSwitchNum(FwGraphics& g, int64_t switchNumber, const QString& optionName, const QString& description,
                              bool isChanged);
    void canvDIPText_Paint(FwGraphics& g);
    void dipControl_MouseUp();
    void Event_Open();

    // The switch of an option on the bank, 0 for an option that is not.
    int64_t BankSwitch(const CProfileOption& option) const;
    int64_t NumDIPSwitches() const { return mNumDIPSwitches; }

    QPushButton* pushDone = nullptr;
    QPushButton* pushCancel = nullptr;
    QPushButton* bevlDefaults = nullptr;
    DIPSwitchControl* dipControl = nullptr;
    QWidget* canvDIPText = nullptr;

private:
    void BuildOptionArray() override;
    void ResetToDefaults() override;

    int64_t mNumDIPSwitches = 8;
};
