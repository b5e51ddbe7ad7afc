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
    // A box per refused position would wait inside the step, the show locked
    // against every other program until it is closed; the refusal is told
    // once, by the history, when the step has been taken back.
    QStringList refusals;
    doc.SavePositionsArray(&refusals);
    if (!refusals.isEmpty() || SQLiteDatabase::ThreadWriteTally().refused > before.refused) {
        auto db = ShowDBTools::GetShowDB();
        const QString reason = !refusals.isEmpty() ? refusals.first()
                               : db && db->Error() ? db->ErrorMessage()
                                                   : QStringLiteral("Positions");
        throw DatabaseException(QStringLiteral("The change could not be saved. DB error : ") + reason,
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
