#pragma once

#include "rig/console/CPatchUpdateDlogState.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class CmdGrpModifyFixturesTable;
class SQLiteDatabase;

// What one rig update from the imported console patch needs of the show and
// the libraries; the main window fills it, tests fill it by hand.
struct RigUpdateContext {
    std::shared_ptr<SQLiteDatabase> db;
    // The show's console data format (ConsolePatchNotation::ConsoleFormat).
    int64_t consoleFormat = 0;
    bool UniverseStartAtZero = false;
    // Channel count of a library profile's DMX mode; 0 when the library lacks it.
    std::function<int64_t(const QString& profile, const QString& mode)> channelCount;
    // Copies a library profile into the show when the show lacks it.
    std::function<void(const QString& profile)> copyProfile;
};

// Brings the rig up to date from the show's Patch table and answers every new
// or changed fixture as one undoable group "Update Rig from Console", which the
// caller executes. Nothing is written while the group is built, except profiles
// copied into the show. Patch and Fixtures are each read once: a fixture matches
// by the first stored row (rowid order), and fixtures added by this run are never
// matched by a later patch row.
class CRigUpdateFromPatch {
public:
    enum class Variant {
        // One fixture per patch row, matched by channel and fixture number;
        // only grandMA1 address texts are taken over.
        General,
        // One fixture per console channel; the parts' addresses go into the
        // address sets by the console fixture profile.
        Eos,
        // As General, with location and rotation, and grandMA2 absolute slots.
        GrandMA2,
        // As Eos, with the separate universe and address texts of Hog 4.
        Hog4,
        // One fixture per channel from its first row, with location and
        // rotation and the main and intensity sets.
        Vx76,
        // As grandMA2, with "universe.address" texts joined by commas.
        GrandMA3,
        // The earlier two-switch forms, without a range: per row with grandMA1
        // and Eos "universe/address" texts, and per channel for Eos.
        EarlierGeneral,
        EarlierEos,
    };

    struct Result {
        // `error` tells why the patch could not be read; the group is then
        // null, except the grandMA3 update's, which is empty.
        std::shared_ptr<CmdGrpModifyFixturesTable> group;
        QString error;
    };

    // A rig that cannot be read raises DatabaseException ("DB error : " and the
    // message): the run must never take "no match" for it and add the rig again.
    static Result Run(Variant variant, const RigUpdateContext& context, const CPatchUpdateDlogState& options);

    static QString ActionName() { return QStringLiteral("Update Rig from Console"); }

    // The direct update of the rig from grandMA1 patch rows, each fixture saved
    // at once on its own and without undo: a failed save is listed and the
    // next row follows; a failure raised on the way ends the walk, the saves
    // before it kept. Other console formats change nothing.
    struct RowOptions {
        bool AddChannels = false;
        bool UpdateFixtureTypes = false;
        bool UpdateDMXAddress = false;
    };
    struct RowResult {
        // Whether any fixture was saved.
        bool saved = false;
        // One line per failure.
        QStringList failures;
        // The message of a failure raised on the way, which ended the walk.
        QString raised;
    };
    static RowResult UpdateFromPatchRows(const RigUpdateContext& context, const RowOptions& options);
};
