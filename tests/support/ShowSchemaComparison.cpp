/*
 * Reduces the expected layout file and a live database to the same set of lower-cased maps and
 * lists where they disagree. golden parses the file, actual queries the schema, and Differences
 * walks the maps both ways: wanted against found for what is missing or changed, found against
 * wanted for what is extra. Names as written are kept only for the messages about tables.
 */
#include "support/ShowSchemaComparison.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "support/TestData.h"

#include <QFile>
#include <QMap>
#include <QTextStream>

namespace ShowSchemaComparison {

namespace {

struct Layout {
    QMap<QString, QMap<QString, QString>> tables; // lower-case table -> lower-case column -> lower-case type
    QMap<QString, QString> tableNames;            // lower-case -> as written
    QMap<QString, QString> indexes;               // lower-case index -> "table(columns)", lower case
};

// Lines are split on single spaces: "table Cue" opens a table, "index IdxCue Cue number,name" is
// stored under idxcue as cue(number,name), and other lines give a column and its type for the
// table opened last. The static is built once per process, so a file that could not be opened
// leaves the layout empty for the whole run.
const Layout& golden()
{
    static const Layout layout = [] {
        Layout l;
        QFile f(TestDataDir() + QStringLiteral("/ShowSchemaV13.txt"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return l;
        QTextStream in(&f);
        QString table;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.first() == QLatin1String("table")) {
                table = words.at(1).toLower();
                l.tableNames.insert(table, words.at(1));
                // Indexing alone creates the entry, so a table without column lines still counts
                // as wanted.
                l.tables[table];
            } else if (words.first() == QLatin1String("index")) {
                l.indexes.insert(words.at(1).toLower(),
                                 (words.at(2) + QLatin1Char('(') + words.at(3) + QLatin1Char(')')).toLower());
            } else {
                // The key column's declaration carries its constraints after the type.
                l.tables[table].insert(words.at(0).toLower(), words.size() > 1 ? words.at(1).toLower() : QString());
            }
        }
        return l;
    }();
    return layout;
}

// Gathers the first column of the result. A null bound, the default, binds nothing, for statements
// without a parameter.
QStringList column(SQLiteDatabase& db, const QString& sql, const QString& bound = {})
{
    QStringList out;
    db.SelectEach(
        sql,
        [&](SQLiteBinder& b) {
            if (!bound.isNull())
                b.Text(0, bound);
        },
        [&](const SQLiteRow& row) {
            out << row.Text(0);
            return true;
        });
    return out;
}

Layout actual(SQLiteDatabase& db)
{
    Layout l;
    for (const QString& t : column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                      "AND name NOT LIKE 'sqlite_%'"))) {
        l.tableNames.insert(t.toLower(), t);
        auto& columns = l.tables[t.toLower()];
        db.SelectEach(
            QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), [&](SQLiteBinder& b) { b.Text(0, t); },
            [&](const SQLiteRow& row) {
                columns.insert(row.Text(0).toLower(), row.Text(1).toLower());
                return true;
            });
    }
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY have a null sql and are left
    // out.
    db.SelectEach(QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"), {},
                  [&](const SQLiteRow& row) {
                      l.indexes.insert(row.Text(0).toLower(), row.Text(1).toLower());
                      return true;
                  });
    // Extends each value from the bare table name to the table(columns) form that golden uses; the
    // seqno order makes the order of an index's columns count.
    for (auto it = l.indexes.begin(); it != l.indexes.end(); ++it) {
        const QStringList names = column(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), it.key());
        it.value() = it.value() + QLatin1Char('(') + names.join(QLatin1Char(',')).toLower() + QLatin1Char(')');
    }
    return l;
}

// The prefix has 24 characters, so mid(24) is the number after it: an ending of 7 passes, 11 is
// out of range, and a missing or non-numeric ending reads as 0 and is turned down.
bool allowedType(const QString& table, const QString& columnName, const QString& type)
{
    return table == QLatin1String("profile_fixtureprofiles") && columnName.startsWith(QLatin1String("control_dmxmodecellcount"))
           && columnName.mid(24).toInt() >= 1 && columnName.mid(24).toInt() <= 10 && type == QLatin1String("varchar");
}

} // namespace

QStringList Differences(SQLiteDatabase& db)
{
    QStringList out;
    const Layout& want = golden();
    // Without this return the show's tables would be reported as extra and the real cause hidden.
    if (want.tables.isEmpty())
        return {QStringLiteral("the layout file ShowSchemaV13.txt cannot be read")};
    const Layout have = actual(db);
    for (auto t = want.tables.begin(); t != want.tables.end(); ++t) {
        if (!have.tables.contains(t.key())) {
            out << QStringLiteral("missing table ") + want.tableNames.value(t.key());
            continue;
        }
        const auto& haveColumns = have.tables.value(t.key());
        for (auto c = t.value().begin(); c != t.value().end(); ++c) {
            if (!haveColumns.contains(c.key()))
                out << QStringLiteral("missing column ") + t.key() + QLatin1Char('.') + c.key();
            else if (haveColumns.value(c.key()) != c.value() && !allowedType(t.key(), c.key(), haveColumns.value(c.key())))
                out << QStringLiteral("column ") + t.key() + QLatin1Char('.') + c.key() + QStringLiteral(" is ")
                           + haveColumns.value(c.key()) + QStringLiteral(", not ") + c.value();
        }
        for (auto c = haveColumns.begin(); c != haveColumns.end(); ++c)
            if (!t.value().contains(c.key()))
                out << QStringLiteral("extra column ") + t.key() + QLatin1Char('.') + c.key();
    }
    for (auto t = have.tables.begin(); t != have.tables.end(); ++t)
        if (!want.tables.contains(t.key()) && t.key() != QLatin1String("profile_parameters")
            && t.key() != QLatin1String("profile_profileoptions"))
            out << QStringLiteral("extra table ") + have.tableNames.value(t.key());
    // value gives a null string for an absent index, which never equals a table(columns) text, so
    // a missing index is reported here too, with nothing between the quotes.
    for (auto i = want.indexes.begin(); i != want.indexes.end(); ++i)
        if (have.indexes.value(i.key()) != i.value())
            out << QStringLiteral("index ") + i.key() + QStringLiteral(" is '") + have.indexes.value(i.key())
                       + QStringLiteral("', not '") + i.value() + QLatin1Char('\'');
    for (auto i = have.indexes.begin(); i != have.indexes.end(); ++i)
        if (!want.indexes.contains(i.key()))
            out << QStringLiteral("extra index ") + i.key();
    return out;
}

} // namespace ShowSchemaComparison
