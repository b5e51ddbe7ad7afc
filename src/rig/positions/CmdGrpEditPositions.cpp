#include "rig/positions/CmdGrpEditPositions.h"

#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"

CmdGrpEditPositions::CmdGrpEditPositions(const QString& action) : CommandGroupBase(action) {}

void CmdGrpEditPositions::StorePositions(IDocumentWindow& doc)
{
    const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
    doc.SavePositionsArray();
    if (SQLiteDatabase::ThreadWriteTally().refused > before.refused) {
        // The table's own boxes have named the refused positions.
        auto db = ShowDBTools::GetShowDB();
        throw DatabaseException(QStringLiteral("The change could not be saved. DB error : ")
                                    + (db && db->Error() ? db->ErrorMessage() : QStringLiteral("Positions")),
                                db ? int(db->ErrorCode()) : 0);
    }
    if (IRigDataView* rig = doc.viewRigData())
        rig->UserActionDispatch(QStringLiteral("Rebuild Positons Filter"));
}

void CmdGrpEditPositions::Execute()
{
    RunChildrenThen(true, [] { StorePositions(IDocumentWindow::Require(QStringLiteral("CmdGrpEditPositions"))); });
}

void CmdGrpEditPositions::Unexecute()
{
    RunChildrenThen(false, [] { StorePositions(IDocumentWindow::Require(QStringLiteral("CmdGrpEditPositions"))); });
}
