#pragma once

#include "commands/CommandGroupBase.h"

#include <memory>

class RecordSet;

// One save of the fixture options dialogs: a CmdSaveFixtureOptions per
// fixture, then, after doing and after undoing, the rig data view rewrites
// its "Fixture Options" column.
class CmdGrpSaveFixtureOptions : public CommandGroupBase {
public:
    CmdGrpSaveFixtureOptions();

    // The group writing `state` into every fixture of the rows (from the
    // current row to the end, each by its rowID); null for no rows.
    static std::shared_ptr<CmdGrpSaveFixtureOptions> ForRows(RecordSet* fixtures, const QString& state);

    void Execute() override;
    void Unexecute() override;

private:
    void refresh();
};
