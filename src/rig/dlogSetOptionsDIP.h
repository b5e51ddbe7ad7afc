#pragma once

#include "rig/FixtureOptionsDialog.h"

// The options dialog for profiles whose options are set in the fixture's
// DIP switches: one option state text for every fixture handed in.
class dlogSetOptionsDIP : public FixtureOptionsDialog {
public:
    explicit dlogSetOptionsDIP(QWidget* parent = nullptr);

    void ShowFixtureDIPOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
    {
        ShowFor(parent, profile, fixtures);
    }
};
