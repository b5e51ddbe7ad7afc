/*
 * Finds or prepares the info record for a cue within a sequence. A lookup selects only the row's
 * UUID and then builds the record from it. A missing row is not created here: the caller gets null
 * and can ask for a fresh record, which is filled in memory and not saved.
 */
#include "cues/CueInfoLookup.h"

#include "cues/CCueList_CueInfo.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"

namespace CueInfoLookup {

std::shared_ptr<CCueList_CueInfo> Stored(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                         const QString& cueNumber, const QString& part, EmptyPart rule, const char* who)
{
    if (!db)
        throw NilObjectException(QString::fromLatin1(who));
    const bool empty = part.isEmpty();
    // An empty part matches '' alone, or '' and '0' under EmptyOrZero; a given part such as "0"
    // matches exactly that text.
    const QString sql
        = !empty ? QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND Part = ?")
          : rule == EmptyPart::EmptyOrZero
              ? QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND (Part = '' OR "
                               "Part = '0')")
              : QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ? AND Part = ''");
    const SQLitePreparedStatementPtr statement = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs;
    // The values must match the placeholders: both empty-part queries have two, the other has
    // three.
    if (statement)
        rs = empty ? statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber)})
                   : statement->SQLSelect({QVariant(sequenceID), QVariant(cueNumber), QVariant(part)});
    // Null covers a statement that could not be prepared as well as no match; of several matches
    // the first is used.
    if (!rs || rs->AfterLastRow())
        return nullptr;
    return std::make_shared<CCueList_CueInfo>(rs->FieldText(QStringLiteral("UUID")), db, CCueList_CueInfo::kTableName);
}

std::shared_ptr<CCueList_CueInfo> New(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                      const QString& cueNumber, const QString& part)
{
    auto info = std::make_shared<CCueList_CueInfo>(db, CCueList_CueInfo::kTableName);
    info->SequenceID = sequenceID;
    info->CueNumber = cueNumber;
    info->CueNumberAsNumeric = fw::Val(cueNumber);
    info->Part = part;
    return info;
}

} // namespace CueInfoLookup
