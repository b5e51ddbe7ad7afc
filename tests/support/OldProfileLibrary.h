#pragma once

#include "db/LibraryDBSchema.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Fixture-profile libraries of the older layouts, made for tests and benchmarks:
// the version-5 layout of LibraryDBSchema minus every column a later version
// added (the lists below are written from the upgrade's description, not taken
// from the program's steps), plus the old tables Parameters and ProfileOptions
// (choices 1 to 4 only at version 1). Header-only, so the benchmarks use it too.
namespace OldProfileLibrary {

struct Column {
    QString table;
    QString name;
    QString type;
};

// The columns version `version` (2 to 5) added, in the order it added them.
inline QList<Column> AddedIn(int version)
{
    QList<Column> c;
    const QString fp = QStringLiteral("FixtureProfiles"), wl = QStringLiteral("WheelLoad"), po = QStringLiteral("ProfileOptions");
    const QString v = QStringLiteral("varchar"), b = QStringLiteral("Boolean"), I = QStringLiteral("Integer");
    auto n = [](const QString& stem, int i) { return stem + QString::number(i); };
    switch (version) {
    case 2:
        for (int i = 1; i <= 4; ++i)
            c.append({po, n("Option_IsVariableValue", i), b});
        for (int i = 5; i <= 6; ++i) {
            c.append({po, n("Option_Choice", i), v});
            c.append({po, n("Option_Description", i), v});
            c.append({po, n("Option_Default", i), b});
            c.append({po, n("Option_IsVariableValue", i), b});
        }
        break;
    case 3:
        for (int i = 1; i <= 10; ++i)
            c.append({fp, n("Control_DMXModeParameterList", i), v});
        for (int i = 1; i <= 10; ++i)
            c.append({fp, n("Control_DMXModeCellCount", i), v});
        c.append({fp, QStringLiteral("UUID"), v});
        c.append({fp, QStringLiteral("Options_ProfileOptions"), v});
        c.append({wl, QStringLiteral("UUID"), v});
        break;
    case 4:
        for (int w = 1; w <= 3; ++w)
            for (int p = 21; p <= 32; ++p)
                for (const char* part : {"_Man", "_ID", "_Title"})
                    c.append({wl, n("ColourLoad_Wh", w) + n("_Pos", p) + part, v});
        break;
    case 5:
        c.append({fp, QStringLiteral("Electrical_DeriveLampPowerFromLampChoice"), b});
        for (int i = 11; i <= 20; ++i) {
            c.append({fp, n("Control_DMXModeName", i), v});
            c.append({fp, n("Control_DMXModeChans", i), I});
            c.append({fp, n("Control_DMXModeDefault", i), b});
            c.append({fp, n("Control_DMXModeParameterList", i), v});
            c.append({fp, n("Control_DMXModeCellCount", i), I});
        }
        for (const char* stem : {"Optical_FrontLens", "Optical_InternalLens"})
            for (int i = 11; i <= 20; ++i) {
                c.append({fp, n(QString::fromLatin1(stem) + "Name", i), v});
                c.append({fp, n(QString::fromLatin1(stem) + "Default", i), b});
            }
        for (int i = 11; i <= 20; ++i) {
            c.append({fp, n("Optical_LampName", i), v});
            c.append({fp, n("Optical_LampWatts", i), QStringLiteral("integer")});
            c.append({fp, n("Optical_LampDefault", i), b});
        }
        for (const char* stem : {"Gobo_PositionDMXValues", "Colour_PositionDMXValues", "Effect_PositionDMXValues"})
            for (int w = 1; w <= 3; ++w)
                c.append({fp, n(QString::fromLatin1(stem), w), v});
        for (int w = 1; w <= 3; ++w)
            c.append({fp, n("Effect_IsAnimationWheel", w), b});
        c.append({fp, QStringLiteral("Effect_HasWheel3"), b});
        c.append({fp, QStringLiteral("Effect_PositionsWheel3"), I});
        c.append({fp, QStringLiteral("Effect_SizeWheel3"), v});
        c.append({fp, QStringLiteral("Effect_WheelIsSideways3"), b});
        c.append({fp, QStringLiteral("Effect_ClockwiseWheel3"), b});
        for (const char* text : {"Console_Profiles", "Creator_Application", "Lightwright_Profiles", "Unique_ProfileID"})
            c.append({fp, QString::fromLatin1(text), v});
        c.append({wl, QStringLiteral("EffectLoad_Wh3_NumPositions"), I});
        for (int p = 1; p <= 20; ++p)
            for (const char* part : {"_Man", "_ID", "_Title"})
                c.append({wl, n("EffectLoad_Wh3_Pos", p) + part, v});
        break;
    default: break;
    }
    return c;
}

// The version-5 table without the columns added after `version`.
inline ShowDBSchema::Table TableAt(const ShowDBSchema::Table& current, int version)
{
    QSet<QString> later;
    for (int v = version + 1; v <= 5; ++v)
        for (const Column& c : AddedIn(v))
            if (c.table == current.name)
                later.insert(c.name.toLower());
    ShowDBSchema::Table t = current;
    t.columns.clear();
    for (const ShowDBSchema::Column& c : current.columns)
        if (!later.contains(c.name.toLower()))
            t.columns.append(c);
    return t;
}

inline QString ParametersSQL()
{
    return QStringLiteral("CREATE TABLE Parameters (rowID integer PRIMARY KEY, Parameters_ProfileID integer, "
                          "Parameters_DMXMode integer, Parameters_DMXChannel integer, Parameters_ParameterText varchar)");
}

// ProfileOptions as version 1 made it (choices 1 to 4, no variable values);
// from version 2 on with the twelve columns version 2 appended.
inline QString ProfileOptionsSQL(int version)
{
    QString sql = QStringLiteral("CREATE TABLE ProfileOptions (rowID integer PRIMARY KEY, Option_ProfileRowID integer, "
                                 "Option_Name varchar, Option_Number integer, Option_IsDIPSwitch Boolean, "
                                 "Option_DIPSwitchNumber varchar, Option_DIPIsInAddressDIP Boolean");
    for (int i = 1; i <= 4; ++i)
        sql += QStringLiteral(", Option_Choice%1 varchar, Option_Description%1 varchar, Option_Default%1 Boolean").arg(i);
    if (version >= 2)
        for (const Column& c : AddedIn(2))
            sql += QStringLiteral(", ") + c.name + QLatin1Char(' ') + c.type;
    return sql + QLatin1Char(')');
}

// Makes the library's tables at `version` (1 to 5) on a connected, empty
// database and stores that version in VersionInfo row 1, in one transaction.
// False with the database's message in `error` when a statement fails.
inline bool Create(SQLiteDatabase& db, int version, QString* error = nullptr)
{
    auto fail = [&] {
        if (error)
            *error = db.ErrorMessage();
        db.Rollback();
        return false;
    };
    if (!db.BeginTransaction())
        return fail();
    const QStringList statements{
        ShowDBSchema::CreateTableSQL(LibraryDBSchema::ProfileVersionInfo()),
        LibraryDBSchema::VersionRowInsertSQL(QStringLiteral("ProfileDatabaseVersion"), version),
        ShowDBSchema::CreateTableSQL(TableAt(LibraryDBSchema::FixtureProfiles(), version)),
        ShowDBSchema::CreateTableSQL(TableAt(LibraryDBSchema::WheelLoad(), version)),
        ParametersSQL(),
        ProfileOptionsSQL(version),
    };
    for (const QString& sql : statements)
        if (!db.SQLExecute(sql))
            return fail();
    return db.Commit() || fail();
}

} // namespace OldProfileLibrary
