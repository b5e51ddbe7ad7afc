#pragma once

#include <QHash>
#include <QString>
#include <memory>

class CConsoleFixtureProfile;
class SQLiteDatabase;

// A snapshot of the show's console fixture profiles by console fixture type, read once at
// construction (a rig update from a console patch builds one per run). Of two rows with one
// type the later row (by rowID) wins. Types match ignoring letter case, as the profile dialog
// matches them, but otherwise exactly: "X " and "X" are different keys. A profile added
// after construction is not seen. A failed read leaves the cache empty without a message.
// Main thread or one worker; the snapshot is never changed after construction.
class CConsoleFixtureProfileCache {
public:
    using ProfilePtr = std::shared_ptr<const CConsoleFixtureProfile>;

    explicit CConsoleFixtureProfileCache(std::shared_ptr<SQLiteDatabase> showDB);
    virtual ~CConsoleFixtureProfileCache();

    // The profile filed under that console fixture type, or none.
    virtual ProfilePtr GetConsoleFixtureProfile(const QString& consoleFixtureType) const;
    int Count() const { return int(mProfiles.size()); }

private:
    void load(const std::shared_ptr<SQLiteDatabase>& showDB);
    static QString key(const QString& type) { return type.toCaseFolded(); }
    QHash<QString, ProfilePtr> mProfiles;
};
