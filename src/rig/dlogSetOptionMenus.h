#pragma once

#include "rig/FixtureOptionsDialog.h"

// The options dialog for profiles whose options are set in the fixture's
// menus: one option state text for every fixture handed in.
class dlogSetOptionMenus : public FixtureOptionsDialog {
public:
    explicit dlogSetOptionMenus(QWidget* parent = nullptr);

    void ShowFixtureOptionsDialog(QWidget* parent, const CFixtureProfile* profile, RecordSet* fixtures)
    {
        ShowFor(parent, profile, fixtures);
    }
};
