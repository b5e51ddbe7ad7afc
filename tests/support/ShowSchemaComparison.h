#pragma once

#include <QString>
#include <QStringList>

class SQLiteDatabase;

// Compares a show database's schema with the version-13 layout written out in
// tests/data/ShowSchemaV13.txt: its tables, each table's column names and
// declared types (letter case ignored, column order not compared: an upgraded
// table carries its later columns at the end) and its indexes with their
// columns. An upgraded show may keep the old profile tables Profile_Parameters
// and Profile_ProfileOptions, and Control_DMXModeCellCount1..10 of
// Profile_FixtureProfiles declared varchar, as the upgrade to version 4 adds them.
namespace ShowSchemaComparison {

// One line per difference; empty when the schema matches.
QStringList Differences(SQLiteDatabase& db);

} // namespace ShowSchemaComparison
