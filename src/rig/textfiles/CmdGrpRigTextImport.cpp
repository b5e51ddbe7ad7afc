#include "rig/textfiles/CmdGrpRigTextImport.h"

#include "commands/CmdModifyFixtures.h"
#include "commands/CommandHistory.h"

#include <QSet>

CmdGrpRigTextImport::CmdGrpRigTextImport(std::function<void(const QString&)> log)
    : CmdGrpModifyFixturesTable(QStringLiteral("Text Import"), true), mLog(std::move(log))
{}

void CmdGrpRigTextImport::HoldLine(const QString& line, std::shared_ptr<CFixture> changed)
{
    mHeld.push_back({line, std::move(changed)});
}

void CmdGrpRigTextImport::EndLog()
{
    if (!mLogged)
        writeLog(false);
}

void CmdGrpRigTextImport::Execute()
{
    CmdGrpModifyFixturesTable::Execute();
    // Once the show kept the step, before its refusals are shown; dropped
    // when the show refused or took back the step.
    if (!mLogged)
        CommandHistory::AfterStep(this, [this] { writeLog(true); });
}

void CmdGrpRigTextImport::writeLog(bool stepKept)
{
    mLogged = true;
    const std::vector<Line> lines = std::move(mHeld);
    mHeld.clear();
    if (!mLog)
        return;
    // The matched fixtures whose change the show holds: their command ran
    // without an error of the show's.
    QSet<const CFixture*> stored;
    if (stepKept)
        for (const CommandPtr& child : mCommandList)
            if (const auto* modify = dynamic_cast<const CmdModifyFixtures*>(child.get()); modify && !modify->DidErrorOccur())
                stored.insert(modify->mFixture.get());
    for (const Line& line : lines)
        if (!line.changed || stored.contains(line.changed.get()))
            mLog(line.text);
}
