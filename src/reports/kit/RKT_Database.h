#pragma once

#include "platform/runtime/OrvException.h"

#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// The report kit's database support: a failed report query becomes an
// exception whose message holds the database's message and the SQL text.
namespace RKT_Database {

// A report query that failed. Its message is the whole account of the
// failure; nothing catches it by its class.
class DatabaseException : public RuntimeException {
public:
    // From the database's error state after the failed operation: ErrorCode
    // and ErrorMessage copied and the message "<code>: <message>", or
    // "Unknown error" when the database reports none; the SQL text follows
    // after a line break and three spaces. A nil database raises NilObjectException.
    DatabaseException(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql);
    // The message, then a line break, six spaces and the SQL text (each part
    // only when not empty).
    DatabaseException(const QString& message, const QString& sql);

    int64_t ErrorCode = 0;
    QString ErrorMessage;
};

// Runs the select and answers its rows; a database error raises
// DatabaseException (message constructor) instead. A nil database raises
// NilObjectException.
std::shared_ptr<RecordSet> SQLSelectOrRaise(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql);

} // namespace RKT_Database
