/*
 * Describes the tables of the three library files as ordered column lists, from which the creation
 * code makes its SQL. The gobo, console and version tables are spelled out here, while the two
 * profile tables are copied from the show's schema and so follow its changes. Each description is
 * built on the first call of its accessor and kept in a function static, so the returned
 * references stay valid while the program runs.
 */
#include "db/LibraryDBSchema.h"

namespace LibraryDBSchema {

namespace {

using ShowDBSchema::Column;
using ShowDBSchema::Table;

// The key is the first column, and add() appends after it, so the order of the calls is the column
// order of the table.
Table withKey(const QString& name, const QString& key = QStringLiteral("rowID"))
{
    Table t;
    t.name = name;
    t.columns.append(Column{key, QString::fromLatin1(ShowDBSchema::kKeyDeclaration)});
    return t;
}

void add(Table& t, const QString& name, const QString& type) { t.columns.append(Column{name, type}); }

Table versionTable(const char* versionColumn)
{
    Table t = withKey(QStringLiteral("VersionInfo"));
    add(t, QString::fromLatin1(versionColumn), QStringLiteral("Integer"));
    return t;
}

// The library's profile table is the show's copy of it, except that the library
// keeps the colour wheels' DMX values right after their offset angles (the show
// moved them to the end of the colour group).
Table buildFixtureProfiles()
{
    // The table is copied before it is changed, so the show's own description stays as it was. If
    // the show has no such table, the result has a name but no columns.
    const Table* show = ShowDBSchema::FindTable(QStringLiteral("Profile_FixtureProfiles"));
    Table t = show ? *show : Table{};
    t.name = QStringLiteral("FixtureProfiles");
    QList<Column> moved;
    // Takes the columns out in wheel order 1, 2, 3, which is also the order they go back in.
    // Taking one shifts those behind it, so the scan stops at the match and starts afresh for the
    // next wheel.
    for (int w = 1; w <= 3; ++w) {
        const QString name = QStringLiteral("Colour_PositionDMXValues") + QString::number(w);
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            if (t.columns.at(i).name == name) {
                moved.append(t.columns.takeAt(i));
                break;
            }
        }
    }
    // The place is looked up only after the removals, since taking out a column before it would
    // move it. With the anchor at index 20, at becomes 21 and three moved columns land at 21, 22
    // and 23. The anchor column must exist in the show's table, because the columns are put back
    // only then.
    qsizetype at = -1;
    for (qsizetype i = 0; i < t.columns.size(); ++i)
        if (t.columns.at(i).name == QLatin1String("Colour_PositionOffsetAngles3"))
            at = i + 1;
    if (at >= 0)
        for (qsizetype i = 0; i < moved.size(); ++i)
            t.columns.insert(at + i, moved.at(i));
    return t;
}

// Same columns and order as the show's table of profile wheel loads.
Table buildWheelLoad()
{
    const Table* show = ShowDBSchema::FindTable(QStringLiteral("Profile_WheelLoad"));
    Table t = show ? *show : Table{};
    t.name = QStringLiteral("WheelLoad");
    return t;
}

Table buildGoboLib()
{
    Table t = withKey(QStringLiteral("GoboLib"));
    const QString varchar = QStringLiteral("varchar");
    // "Catagory" must keep this spelling: the gobo upgrade from version 2 adds a column of the
    // same name. In an upgraded file UUID and Catagory stand at the end, because SQLite appends
    // added columns, so read this table by column name and not by position.
    for (const char* c : {"Title", "Manufacturer", "Reference", "Catagory"})
        add(t, QString::fromLatin1(c), varchar);
    for (int n = 1; n <= 10; ++n)
        add(t, QStringLiteral("Size") + QString::number(n), varchar);
    for (int n = 1; n <= 10; ++n)
        add(t, QStringLiteral("Reference") + QString::number(n), varchar);
    for (const char* c : {"IsFullField", "IsAColour", "IsSquare"})
        add(t, QString::fromLatin1(c), QStringLiteral("boolean"));
    add(t, QStringLiteral("TimeStamp"), QStringLiteral("double"));
    add(t, QStringLiteral("Image"), QStringLiteral("binary"));
    add(t, QStringLiteral("UUID"), varchar);
    return t;
}

Table buildConsoles()
{
    Table t = withKey(QStringLiteral("Consoles"), QStringLiteral("ID"));
    // The type text carries the constraint along into the table's SQL: SQLite then refuses a
    // second console with the same name, though several NULL names are allowed.
    add(t, QStringLiteral("Name"), QStringLiteral("varchar UNIQUE"));
    add(t, QStringLiteral("Manufacturer"), QStringLiteral("varchar"));
    for (const char* c : {"ChannelCount", "MAX_DMX_Universes", "DMX_Out", "DMX_In", "Network_Out"})
        add(t, QString::fromLatin1(c), QStringLiteral("integer"));
    for (const char* c : {"DMX_Network_Node", "UniverseIDAreAtoZ", "Protocol_ArtNet", "Protocol_ACN", "Protocol_MANet",
                          "Protocol_ETCNet", "Protocol_ShowNet", "Protocol_Virtuoso", "Protocol_Hog3", "Protocol_Custom"})
        add(t, QString::fromLatin1(c), QStringLiteral("Boolean"));
    add(t, QStringLiteral("SystemName"), QStringLiteral("varchar"));
    add(t, QStringLiteral("SystemID"), QStringLiteral("varchar"));
    add(t, QStringLiteral("Image"), QStringLiteral("binary"));
    add(t, QStringLiteral("TimeStamp"), QStringLiteral("double"));
    add(t, QStringLiteral("UUID"), QStringLiteral("varchar"));
    return t;
}

} // namespace

QString ProfileLibraryFileName() { return QStringLiteral("FixtureProfiles.plib"); }
QString GoboLibraryFileName() { return QStringLiteral("GoboLibrary.glib"); }
QString ControlLibraryFileName() { return QStringLiteral("ConsoleProfiles.clib"); }

const ShowDBSchema::Table& ProfileVersionInfo()
{
    // Initialising a function static is thread-safe in C++, so simultaneous first calls build the
    // table once.
    static const Table t = versionTable("ProfileDatabaseVersion");
    return t;
}

const ShowDBSchema::Table& FixtureProfiles()
{
    static const Table t = buildFixtureProfiles();
    return t;
}

const ShowDBSchema::Table& WheelLoad()
{
    static const Table t = buildWheelLoad();
    return t;
}

const ShowDBSchema::Table& GoboVersionInfo()
{
    static const Table t = versionTable("GoboDatabaseVersion");
    return t;
}

const ShowDBSchema::Table& GoboLib()
{
    static const Table t = buildGoboLib();
    return t;
}

const ShowDBSchema::Table& ControlVersionInfo()
{
    static const Table t = versionTable("ControlDatabaseVersion");
    return t;
}

const ShowDBSchema::Table& Consoles()
{
    static const Table t = buildConsoles();
    return t;
}

QString VersionRowInsertSQL(const QString& versionColumn, int64_t version)
{
    // The column name is joined into the SQL as it is, so it must be a plain identifier:
    // "GoboDatabaseVersion" with 3 gives INSERT INTO VersionInfo (GoboDatabaseVersion) VALUES (3).
    // The key is left to the table, and since the version is read from row 1, this must be the
    // first row inserted.
    return QStringLiteral("INSERT INTO VersionInfo (") + versionColumn + QStringLiteral(") VALUES (") + QString::number(version)
           + QLatin1Char(')');
}

} // namespace LibraryDBSchema
