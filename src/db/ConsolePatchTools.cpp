/*
 * Finds the fixture type text for a channel, a fixture or both in a show database. The format
 * number picks the source: 2 reads channels from Hog2UserNums, other values read Patch, and 4 also
 * strips a leading type number from the result. The lookups go through select, which logs
 * failures, so a failed query and an unknown number both come back as empty text. Only a null
 * database throws.
 */
#include "db/ConsolePatchTools.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"

namespace {

// The values are bound to the question marks in order. A failed prepare and a failed select both
// end as a logged null.
std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    auto statement = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = statement ? statement->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

QString firstText(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    // IdxField counts from 1, so this is the first column of the first row.
    auto rs = select(db, sql, values);
    return ShowDBQuery::HasRows(rs) ? rs->IdxField(1)->StringValue() : QString();
}

} // namespace

// Turns "12 Spot Wide" into "Spot Wide": the space is at index 2 and the text from index 3 is
// kept. "Spot Wide" starts with no digit and comes back unchanged, while "12" alone has no space
// and gives empty text.
QString ConsolePatchTools::MA2ProfileTypeStripTypeNumber(const QString& type)
{
    if (type.isEmpty() || !(type.at(0) >= QLatin1Char('0') && type.at(0) <= QLatin1Char('9')))
        return type;
    const qsizetype space = type.indexOf(QLatin1Char(' '));
    return space < 0 ? QString() : type.mid(space + 1);
}

QString ConsolePatchTools::ChannelFixtureProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t channel,
                                                       int64_t fixture)
{
    if (!db)
        throw NilObjectException(QStringLiteral("ConsolePatchTools.ChannelFixtureProfileString"));
    QString type;
    if (format == 2) {
        // The user-number table knows channels only.
        type = firstText(db, QStringLiteral("SELECT FixtureType FROM Hog2UserNums WHERE Channel = ? LIMIT 1"), {qint64(channel)});
    } else if (channel != 0 && fixture != 0) {
        // Both numbers must match in the same patch row; there is no fallback to one of them.
        type = firstText(db, QStringLiteral("SELECT Type FROM Patch WHERE Channel = ? AND Fixture = ? LIMIT 1"),
                         {qint64(channel), qint64(fixture)});
    } else if (channel != 0 || fixture != 0) {
        // A patch point without the other number stores it as NULL or as 0.
        const QString column = channel != 0 ? QStringLiteral("Channel") : QStringLiteral("Fixture");
        const QString other = channel != 0 ? QStringLiteral("Fixture") : QStringLiteral("Channel");
        const QVariantList number{qint64(channel != 0 ? channel : fixture)};
        // Channel 0 with fixture 7 gives "... WHERE Fixture = ? AND Channel", with 7 bound. The
        // names are joined in as text because SQL placeholders cannot stand for columns. With both
        // numbers 0 no query runs and the type stays empty.
        const QString head = QStringLiteral("SELECT Type FROM Patch WHERE ") + column + QStringLiteral(" = ? AND ") + other;
        auto rs = select(db, head + QStringLiteral(" IS NULL LIMIT 1"), number);
        // Asking in two steps makes a row with NULL win over one with 0.
        if (!ShowDBQuery::HasRows(rs))
            rs = select(db, head + QStringLiteral(" = 0 LIMIT 1"), number);
        if (ShowDBQuery::HasRows(rs))
            type = rs->IdxField(1)->StringValue();
    }
    return format == 4 ? MA2ProfileTypeStripTypeNumber(type) : type;
}

QString ConsolePatchTools::ChannelProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t channel)
{
    if (!db)
        throw NilObjectException(QStringLiteral("ConsolePatchTools.ChannelProfileString"));
    // Several fixtures may share a channel. LIMIT 1 without an ORDER BY then takes whichever row
    // SQLite returns first.
    const QString type
        = format == 2
              ? firstText(db, QStringLiteral("SELECT FixtureType FROM Hog2UserNums WHERE Channel = ? LIMIT 1"), {qint64(channel)})
              : firstText(db, QStringLiteral("SELECT Type FROM Patch WHERE Channel = ? LIMIT 1"), {qint64(channel)});
    return format == 4 ? MA2ProfileTypeStripTypeNumber(type) : type;
}

QString ConsolePatchTools::FixtureProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t fixture)
{
    if (!db)
        throw NilObjectException(QStringLiteral("ConsolePatchTools.FixtureProfileString"));
    // Fixtures are looked up in Patch whatever the console, Whole Hog 2 included.
    const QString type = firstText(db, QStringLiteral("SELECT Type FROM Patch WHERE Fixture = ? LIMIT 1"), {qint64(fixture)});
    // An unknown fixture gives empty text, which the strip passes through unchanged.
    return format == 4 ? MA2ProfileTypeStripTypeNumber(type) : type;
}
