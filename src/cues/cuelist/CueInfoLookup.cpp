/*
 * Reads one row of the table CueList_CueInfo into a record object, or fills a new record in memory
 * without a query. Stored and ByUUID both take their column list from columns() and pass the
 * result to loaded(). Both steps must get the same withPhotos value, because it decides what is
 * selected and also what mPhotosLeftStored tells the record's users.
 */
#include "cues/cuelist/CueInfoLookup.h"

#include "records/cues/CCueList_CueInfo.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/activerecord/KE_FieldInfo.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

namespace CueInfoLookup {

namespace {

// Every stored column; the photos as empty values unless they are wanted.
QString columns(bool withPhotos)
{
    QString list;
    for (const KE_FieldInfo& f : CCueList_CueInfo::Fields().Fields()) {
        if (!f.stored)
            continue;
        const QString name = SQLiteDatabase::QuoteIdentifier(f.name);
        // NULL AS keeps a picture column in the result under its own name while its bytes stay
        // unread. With stored columns A, B and a picture P, the list is A, B, NULL AS P, each name
        // quoted.
        list += (list.isEmpty() ? QString() : QStringLiteral(", "))
                + (f.kind == KE_FieldKind::Picture && !withPhotos ? QStringLiteral("NULL AS ") + name : name);
    }
    return list;
}

std::shared_ptr<CCueList_CueInfo> loaded(const std::shared_ptr<SQLiteDatabase>& db, const std::shared_ptr<RecordSet>& rs,
                                         bool withPhotos)
{
    // A failed query and a query without rows both give null, so callers cannot tell the two
    // apart.
    if (!rs || rs->AfterLastRow())
        return nullptr;
    auto info = std::make_shared<CCueList_CueInfo>(db, CCueList_CueInfo::kTableName);
    info->LoadFromRecordSet(rs.get());
    info->mPhotosLeftStored = !withPhotos;
    return info;
}

} // namespace

std::shared_ptr<CCueList_CueInfo> Stored(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                         const QString& cueNumber, const QString& part, EmptyPart rule, const char* who,
                                         bool withPhotos)
{
    if (!db)
        throw NilObjectException(QString::fromLatin1(who));
    const bool empty = part.isEmpty();
    // The rule matters only for an empty part; a part of '0' asked for by name matches '0' and not
    // ''. Only the first text has a third placeholder, so the values bound below must follow the
    // same test on `empty`.
    const QString where = !empty                           ? QStringLiteral("SequenceID = ? AND CueNumber = ? AND Part = ?")
                          : rule == EmptyPart::EmptyOrZero ? QStringLiteral("SequenceID = ? AND CueNumber = ? AND (Part = '' OR "
                                                                            "Part = '0')")
                                                           : QStringLiteral("SequenceID = ? AND CueNumber = ? AND Part = ''");
    // When '' and '0' are both stored for a cue, the row with the lower rowID wins.
    const SQLitePreparedStatementPtr statement
        = db->Prepare(QStringLiteral("SELECT ") + columns(withPhotos) + QStringLiteral(" FROM CueList_CueInfo WHERE ") + where
                      + QStringLiteral(" ORDER BY rowID LIMIT 1"));
    std::shared_ptr<RecordSet> rs;
    if (statement)
        rs = empty ? statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber)})
                   : statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber), QVariant(part)});
    return loaded(db, rs, withPhotos);
}

std::shared_ptr<CCueList_CueInfo> ByUUID(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid, bool withPhotos)
{
    // Unlike Stored, a null database here is answered with null and not with an exception.
    if (!db)
        return nullptr;
    const SQLitePreparedStatementPtr statement
        = db->Prepare(QStringLiteral("SELECT ") + columns(withPhotos) + QStringLiteral(" FROM CueList_CueInfo WHERE UUID = ?"));
    return loaded(db, statement ? statement->SQLSelect({QVariant(uuid)}) : nullptr, withPhotos);
}

std::shared_ptr<CCueList_CueInfo> New(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                      const QString& cueNumber, const QString& part)
{
    auto info = std::make_shared<CCueList_CueInfo>(db, CCueList_CueInfo::kTableName);
    info->SequenceID = sequenceID;
    info->CueNumber = cueNumber;
    // The number is derived from the text, so both fields of a new record agree.
    info->CueNumberAsNumeric = fw::Val(cueNumber);
    info->Part = part;
    return info;
}

} // namespace CueInfoLookup
