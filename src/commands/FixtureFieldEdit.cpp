#include "commands/FixtureFieldEdit.h"

#include "commands/CommandBase.h"
#include "commands/IDocumentWindow.h"
#include "commands/IRigDataView.h"
#include "common/listsheet/ListMarker.h"
#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "records/CFixture.h"

namespace FixtureFieldEdit {

QString StoredFixtureColumn(const QString& fieldName)
{
    const KE_FieldInfo* f = CFixture::Fields().Find(fieldName);
    if (!f || !f->stored)
        return QString();
    if (fw::TextEquals(f->name, QStringLiteral("UUID")) || fw::TextEquals(f->name, QStringLiteral("ChangedFields")))
        return QString();
    return f->name;
}

std::shared_ptr<RecordSet> SelectFixtureRow(const QString& column, const QString& uuid, bool withFixtureType)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    const QString sql = QStringLiteral("SELECT ") + SQLiteDatabase::QuoteIdentifier(column)
                        + (withFixtureType ? QStringLiteral(",UUID,ChangedFields,rowID,FixtureType")
                                           : QStringLiteral(",UUID,ChangedFields,rowID"))
                        + QStringLiteral(" FROM Fixtures WHERE UUID = ?");
    auto stmt = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect({uuid}) : nullptr;
    if (!rs || db->Error()) {
        ShowDBQuery::LogSelectError(*db, sql);
        return nullptr;
    }
    return rs;
}

bool WriteFixtureRow(int64_t rowID, const QString& column, const QVariant& value, const QString& changedFields,
                     QString& errorMessage)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    auto stmt = db->Prepare(QStringLiteral("UPDATE Fixtures SET ") + SQLiteDatabase::QuoteIdentifier(column)
                            + QStringLiteral(" = ?, ChangedFields = ? WHERE rowID = ?"));
    const bool ok = stmt && stmt->SQLExecute({value, changedFields, QVariant::fromValue<qlonglong>(rowID)});
    if (!ok || db->Error()) {
        errorMessage = db->ErrorMessage();
        return false;
    }
    return true;
}

std::shared_ptr<ListMarker> ChangedFieldMarker(int64_t changedBy)
{
    IDocumentWindow* doc = IDocumentWindow::Current();
    if (!doc || changedBy < 1 || changedBy > 4)
        return nullptr;
    QColor colour;
    switch (changedBy) {
    case 1: colour = doc->userChangedMarkerColour(); break;
    case 2: colour = doc->importChangedMarkerColour(); break;
    case 3: colour = doc->networkChangedMarkerColour(); break;
    default: colour = doc->consoleChangedMarkerColour(); break;
    }
    return std::make_shared<ListMarker>(colour, 1);
}

std::shared_ptr<RecordSet> ApplyFieldEdit(CommandBase& command, const QString& who, const QString& uuid, const QString& fieldName,
                                          int64_t changedBy, const QVariant& newValue, bool withFixtureType,
                                          std::optional<QVariant>& oldValue, QString& oldChangedFields)
{
    const QString column = StoredFixtureColumn(fieldName);
    if (column.isEmpty()) {
        command.ErrorMsg(QStringLiteral("Unable to set ") + fieldName
                         + QStringLiteral(" for fixtures. It is not a fixture field."));
        return nullptr;
    }
    auto rs = SelectFixtureRow(column, uuid, withFixtureType);
    if (!rs || rs->RecordCount() < 1) {
        command.ErrorMsg(QStringLiteral("Could not find database entry - DB UUID : ") + uuid + QStringLiteral(" Field : ")
                         + fieldName);
        return nullptr;
    }
    oldValue = rs->IdxField(1)->Value();
    oldChangedFields = rs->Field(QStringLiteral("ChangedFields"))->StringValue();
    const int64_t rowID = rs->Field(QStringLiteral("rowID"))->IntegerValue();

    QString changedFields = oldChangedFields;
    if (IRigDataView* rig = IDocumentWindow::Require(who).viewRigData())
        rig->FieldChanged(fieldName, changedFields, changedBy);
    else
        CFixture::RecordChangedField(changedFields, fieldName, changedBy);

    QString dbError;
    if (!WriteFixtureRow(rowID, column, newValue, changedFields, dbError)) {
        command.ErrorMsg(QStringLiteral("Unable to set ") + fieldName + QStringLiteral(" for fixtures. DB Error : ") + dbError);
        return nullptr;
    }
    return rs;
}

} // namespace FixtureFieldEdit
