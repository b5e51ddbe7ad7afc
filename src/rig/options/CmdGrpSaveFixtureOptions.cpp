/*
 * Turns a set of fixture rows into one undoable step that gives them all the same option state
 * text. ForRows appends a child command per row; Execute and Unexecute run the children and then
 * refresh the rig data view, so its column is rewritten once per step rather than once per
 * fixture.
 */
#include "rig/options/CmdGrpSaveFixtureOptions.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "rig/options/CmdSaveFixtureOptions.h"

CmdGrpSaveFixtureOptions::CmdGrpSaveFixtureOptions() : CommandGroupBase(QStringLiteral("Change Fixture Options")) {}

std::shared_ptr<CmdGrpSaveFixtureOptions> CmdGrpSaveFixtureOptions::ForRows(RecordSet* fixtures, const QString& state)
{
    if (!fixtures || fixtures->RecordCount() < 1)
        return nullptr;
    auto group = std::make_shared<CmdGrpSaveFixtureOptions>();
    // From the first row each time: a save the show refused is built again.
    fixtures->MoveFirst();
    for (; !fixtures->AfterLastRow(); fixtures->MoveNext())
        if (DatabaseField* rowID = fixtures->Field(QStringLiteral("rowID")))
            group->AppendCommand(std::make_shared<CmdSaveFixtureOptions>(rowID->IntegerValue(), state));
    return group;
}

void CmdGrpSaveFixtureOptions::refresh()
{
    // Without a current document window or a rig data view only the redraw is skipped; the rows
    // are written either way.
    if (IDocumentWindow* doc = IDocumentWindow::Current())
        if (IRigDataView* rig = doc->viewRigData())
            rig->UpdateFixtureOptionsColumn();
}

void CmdGrpSaveFixtureOptions::Execute()
{
    RunChildrenThen(true, [this] { refresh(); });
}

void CmdGrpSaveFixtureOptions::Unexecute()
{
    RunChildrenThen(false, [this] { refresh(); });
}
