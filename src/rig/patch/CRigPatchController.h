#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CPatchCache;
class CPatchSystem;
class CPosition;
class DMXPatchEntry;
class SQLiteDatabase;

// The open show's rig lists that live as long as its window: the DMX systems
// 1 to 10 by number with one slot occupancy each, the patch cache, the
// patched-fixture list and the hanging positions. The show window holds one
// and forwards to it; it knows no window: the show's connection is handed in
// with each call that reads or writes the show.
//
// Main thread only. Reads that fail leave a list as far as it got; a field the
// Systems table lacks raises the nil-object exception (the caller names it);
// a failed positions save tells the user through the prompt service and
// leaves the table as it was.
class CRigPatchController {
public:
    // Systems are numbered 1 to 10; the lists by number have 12 entries.
    static constexpr int kSystemSlots = 12;

    CRigPatchController();
    ~CRigPatchController();
    CRigPatchController(const CRigPatchController&) = delete;
    CRigPatchController& operator=(const CRigPatchController&) = delete;

    // ---- DMX systems and occupancy ----
    // Names and a new, empty occupancy for each system of the Systems table
    // (none without a connection), and a new, empty patch cache.
    void BuildDMXSystemArray(const std::shared_ptr<SQLiteDatabase>& showDB);
    // Empty for a number outside 1 to 10 or without a system.
    QString GetDMXSystemName(int64_t system) const;
    // 0 for an empty name or one that no system bears; letter case ignored.
    int64_t GetDMXSystemID(const QString& name) const;
    // Recounts the patch points of every fixture of the rig into the
    // occupancy of its system, through the patch cache.
    void LoadPatchedUniverseArray(const std::shared_ptr<SQLiteDatabase>& showDB);
    // Whether a slot of the range is held by another patch point as well; a
    // universe of 0 or less, or a system without occupancy, is false.
    bool IsDMXAddressOverlapping(int64_t system, int64_t universe, int64_t address, int64_t count) const;
    // The occupancy of system 1 to 10; null for any other number or a
    // system without one.
    CPatchSystem* GetPatchSystem(int64_t system) const;
    std::shared_ptr<CPatchCache> PatchCache() const { return mPatchCache; }
    const QStringList& DMXSystemArray() const { return mDMXSystemArray; }
    const std::vector<std::shared_ptr<CPatchSystem>>& PatchSystemArray() const { return mPatchSystemArray; }

    // ---- Patched fixtures ----
    std::vector<std::shared_ptr<DMXPatchEntry>>& PatchedFixtureArray() { return mPatchedFixtureArray; }
    // Both find the entry by fixture UUID, letter case ignored; an unknown
    // UUID changes nothing.
    void SetSystemInPatchedFixtureArray(const QString& uuid, int64_t system);
    void RemoveFromPatchedFixtureArray(const QString& uuid);

    // ---- Positions ----
    std::vector<std::shared_ptr<CPosition>>& PositionsArray() { return mPositionsArray; }
    const std::vector<std::shared_ptr<CPosition>>& PositionsArray() const { return mPositionsArray; }
    // Adds the positions that fixtures name and the list lacks (new ones in
    // metres when `metric`).
    void AddNamedPositions(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric);
    // Recounts each position's fixtures and their weight (in metric units
    // when `metric`).
    void CountPositions(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric);
    // Both, the counts left out with skipCounts.
    void UpdatePositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric, bool skipCounts);
    // The Positions table in list order, then the positions of the fixtures.
    void BuildPositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, bool metric);
    // Replaces the rows of Positions by the list: the old rows are deleted in a
    // transaction, then each entry is saved on its own. Answers
    // whether rows that were stored before were replaced (the show changed).
    // A refused write is told in a box, or, given `refusals`, added to them; a
    // refused delete is taken back and told once, and nothing is saved.
    bool SavePositionsArray(const std::shared_ptr<SQLiteDatabase>& showDB, QStringList* refusals = nullptr);

    // Empties every list (the window closing); the loaded state of the
    // positions stays.
    void Clear();

private:
    // Loads the Positions table into the list once: until then the list is not
    // the whole set of positions, and writing it back would drop stored ones.
    bool ensurePositionsLoaded(const std::shared_ptr<SQLiteDatabase>& showDB);

    QStringList mDMXSystemArray;
    std::vector<std::shared_ptr<CPatchSystem>> mPatchSystemArray;
    std::shared_ptr<CPatchCache> mPatchCache;
    std::vector<std::shared_ptr<DMXPatchEntry>> mPatchedFixtureArray;
    std::vector<std::shared_ptr<CPosition>> mPositionsArray;
    bool mPositionsArrayLoaded = false;
};
