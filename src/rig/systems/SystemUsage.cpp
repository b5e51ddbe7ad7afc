/*
 * Counts what one DMX system's fixtures use and builds the texts of a systems list. Both counts go
 * through Each, which binds the system number and logs a failed select; they ignore its result and
 * return what was gathered. ListHeadings and ListRow share one column order that dlogSystems
 * relies on: the name in column 1, the fixture count in column 5.
 */
#include "rig/systems/SystemUsage.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"

namespace SystemUsage {

namespace {

// Walks a select with the system number bound; false when it failed.
bool Each(const QString& sql, int64_t system, const std::function<void(const SQLiteRow&)>& row)
{
    auto db = ShowDBTools::GetShowDB();
    if (!db)
        return false;
    const bool read = db->SelectEach(
        sql, [system](SQLiteBinder& bind) { bind.Integer(0, system); },
        [&row](const SQLiteRow& r) {
            row(r);
            return true;
        });
    if (!read)
        ShowDBQuery::LogSelectError(*db, sql);
    return read;
}

} // namespace

int64_t FixtureCount(int64_t system)
{
    int64_t count = 0;
    Each(QStringLiteral("SELECT COUNT(*) FROM Fixtures WHERE DMXSystem = ?"), system,
         [&count](const SQLiteRow& r) { count = r.Integer(0); });
    return count;
}

int64_t UniverseCount(int64_t system)
{
    int64_t total = 0;
    // Each column gets its own DISTINCT select, since an SQL parameter cannot stand for a column
    // name. Main universes 1 and 2 and intensity universe 2 give 2 + 1 = 3.
    for (const char* column : {"DMXUniverse", "IntensityDMXUniverse", "ColourDMXUniverse", "BeamDMXUniverse"}) {
        const QString name = QString::fromLatin1(column);
        Each(QStringLiteral("SELECT DISTINCT ") + name + QStringLiteral(" FROM Fixtures WHERE DMXSystem = ?"), system,
             [&total](const SQLiteRow& r) {
                 // Values of 0 or below are not counted as universes.
                 if (r.Integer(0) > 0)
                     ++total;
             });
    }
    return total;
}

QString Letter(int64_t system)
{
    // System 3 gives 'A' + 2, so "C".
    if (system >= 1 && system <= 6)
        return QString(QChar(u'A' + int(system - 1)));
    return QStringLiteral("N/A");
}

QStringList ListHeadings()
{
    return {QStringLiteral("Number"),   QStringLiteral("Name"),      QStringLiteral("Lightwright ID"),
            QStringLiteral("Consoles"), QStringLiteral("Universes"), QStringLiteral("Fixtures")};
}

QStringList ListRow(int64_t system, const QString& name, int64_t universes, int64_t fixtures)
{
    return {QString::number(system), name, Letter(system), QString(), QString::number(universes), QString::number(fixtures)};
}

} // namespace SystemUsage
