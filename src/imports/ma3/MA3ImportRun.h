#pragma once

#include <QHash>
#include <QString>
#include <memory>

class SQLiteDatabase;

// The state one grandMA3 import run keeps on the main thread: the fixture type
// names of the run's fixture type files, and whether the show held preset data
// when the run began. Each import thread gets a copy of the names in its
// context, so nothing here is read from another thread.
class MA3ImportRun {
public:
    // Opens a run: the names empty, the preset data flag read from the show
    // (and written to the debug log).
    void StartImport(const std::shared_ptr<SQLiteDatabase>& db);
    // Closes the run: the names emptied; the preset data flag keeps its value.
    void EndImport();

    // Later files of the same number replace earlier names. Nothing before the first run.
    void AddFixtureTypeName(const QString& number, const QString& name);
    // "Unknown" for a number no file named; empty before the first run.
    QString GetFixtureTypeName(const QString& number) const;
    bool HasFixtureTypeNames() const { return mHasTable; }
    const QHash<QString, QString>& FixtureTypeNames() const { return mFixtureTypeNames; }
    bool ShowHasPresetData() const { return mShowHasPresetData; }

private:
    bool mHasTable = false;
    QHash<QString, QString> mFixtureTypeNames;
    bool mShowHasPresetData = false;
};
