#include "profiles/wheelloads/CmdRenameLoad.h"

#include "platform/runtime/OrvException.h"
#include "profiles/wheelloads/IWheelLoadDocument.h"
#include "records/profiles/CWheelLoad.h"

CmdRenameLoad::CmdRenameLoad(std::shared_ptr<CWheelLoad> load, const QString& newName, Refresh refresh)
    : RecordCommand(QStringLiteral("Rename Load"), std::move(refresh),
                    IWheelLoadDocument::WheelLoadViewRefresh(QStringLiteral("Command Display Load List"))),
      mLoad(std::move(load)), mNewName(newName)
{
    if (!mLoad)
        throw NilObjectException(QStringLiteral("CmdRenameLoad.Constructor"));
    // Read again keeping the row's NULLs: each save of the whole load, the
    // undo's too, writes them back as NULL rather than as 0 or empty text.
    mLoad->KeepStoredNulls();
    mLoad->Load();
    mOldName = mLoad->WheelLoad_Name;
}

void CmdRenameLoad::store(const QString& name)
{
    if (!mLoad)
        return;
    mLoad->WheelLoad_Name = name;
    RunRecord(*mLoad, Operation::Save);
    RefreshView();
}

void CmdRenameLoad::Execute() { store(mNewName); }
void CmdRenameLoad::Unexecute() { store(mOldName); }
