/*
 * Moves one fixture profile at a time from the old per-channel and per-option tables into the
 * packed columns of its profile row. ConvertEach gathers the rowIDs and passes each to a callback;
 * ConvertOne does the work for one profile in two phases, first reading its old rows into mOld,
 * then loading, changing and saving the profile record. Missing columns are noted while reading
 * and raised only in the second phase, before the save. mOld is the state the two phases share, so
 * the reading must come first, and it is replaced for each profile.
 */
#include "db/upgrade/ProfileLayoutConversion.h"

#include "common/DebugAssert.h"
#include "common/KE_UUID.h"
#include "common/modAppGlobals.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/upgrade/DBUpgrade.h"
#include "platform/runtime/OrvException.h"

#include <vector>

namespace {

constexpr int kModes = IUpgradeHost::ProfileRow::kModes;
// No DMX mode comes near this; a larger count is damage and is read as this
// many channels, so one bad number cannot make a list of a billion entries.
constexpr int64_t kMaxChannelsPerMode = 65536;

// The columns the parameter selects filter on, then the one they read.
const QStringList& parameterFilters()
{
    static const QStringList c{QStringLiteral("Parameters_ProfileID"), QStringLiteral("Parameters_DMXMode"),
                               QStringLiteral("Parameters_DMXChannel")};
    return c;
}
// The text column comes after the three filters, so loadParameters reads mode, channel and text at
// positions 1, 2 and 3. Changing the order here means changing those positions too.
const QStringList& parameterColumns()
{
    static const QStringList c = parameterFilters() + QStringList{QStringLiteral("Parameters_ParameterText")};
    return c;
}

// Option_ProfileRowID, then the option's columns in the order they are read.
const QStringList& optionColumns()
{
    static const QStringList c = [] {
        QStringList l{QStringLiteral("Option_ProfileRowID"),    QStringLiteral("Option_Name"),
                      QStringLiteral("Option_Number"),          QStringLiteral("Option_IsDIPSwitch"),
                      QStringLiteral("Option_DIPSwitchNumber"), QStringLiteral("Option_DIPIsInAddressDIP")};
        // Each choice adds four neighbouring columns, starting at position 6 after the six fixed
        // ones. loadOptions computes its positions from this layout.
        for (int n = 1; n <= IUpgradeHost::OptionRow::kChoiceCount; ++n)
            for (const char* stem : {"Option_Choice", "Option_Description", "Option_Default", "Option_IsVariableValue"})
                l << QString::fromLatin1(stem) + QString::number(n);
        return l;
    }();
    return c;
}

QString columnList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted << SQLiteDatabase::QuoteIdentifier(c);
    return quoted.join(QStringLiteral(", "));
}

// A stored mode or channel number that a quoted decimal literal matches; 0 for none.
int64_t positiveNumber(const QString& key)
{
    bool ok = false;
    const int64_t n = key.toLongLong(&ok);
    // Printing the number back and comparing rejects spellings a quoted decimal would not match:
    // "07" parses as 7 but prints as "7", so it gives 0. The upper limit keeps the value within 32
    // bits, as slot needs.
    if (!ok || n < 1 || n > 0xFFFFFFFFLL || QString::number(n) != key)
        return 0;
    return n;
}

// Packs both numbers into one hash key, the mode in the upper 32 bits and the channel in the
// lower. Mode 2, channel 5 becomes 2 * 4294967296 + 5 = 8589934597. Both must be positive and fit
// in 32 bits, or different pairs could share a key.
quint64 slot(int64_t mode, int64_t channel) { return (quint64(mode) << 32) | quint64(channel); }

} // namespace

ProfileLayoutConversion::ProfileLayoutConversion(std::shared_ptr<SQLiteDatabase> db, Rules rules)
    : mDb(std::move(db)), mRules(std::move(rules))
{
    if (!mDb)
        throw NilObjectException(QStringLiteral("ProfileLayoutConversion: no database"));
}

ProfileLayoutConversion::Outcome ProfileLayoutConversion::ConvertEach(SQLiteDatabase& db, uint64_t level,
                                                                      const QString& profileTable,
                                                                      const std::function<QString(int64_t)>& convertOne,
                                                                      const std::function<void()>& afterEach)
{
    Outcome outcome;
    std::vector<int64_t> rowIDs;
    // The rowIDs are collected before the first conversion, so no profile is saved while this
    // select is still walking the same table.
    db.SelectEach(QStringLiteral("SELECT rowID FROM ") + SQLiteDatabase::QuoteIdentifier(profileTable)
                      + QStringLiteral(" ORDER BY rowID"),
                  {}, [&](const SQLiteRow& row) {
                      rowIDs.push_back(row.Integer(0));
                      return true;
                  });
    for (int64_t id : rowIDs) {
        ++outcome.profiles;
        const QString problem = convertOne(id);
        if (!problem.isEmpty())
            outcome.problems << problem;
        // Runs for a failed profile as well, and before the check that may stop the walk.
        if (afterEach)
            afterEach();
        // A later profile's save would land outside the caller's transaction.
        if (!problem.isEmpty() && DBUpgrade::TransactionEnded(db, level)) {
            outcome.transactionEnded = true;
            break;
        }
    }
    return outcome;
}

QString ProfileLayoutConversion::ConvertOne(int64_t rowID)
{
    loadOldRows(QString::number(rowID));
    return convert(rowID);
}

void ProfileLayoutConversion::loadOldRows(const QString& profile)
{
    // Starts from empty, so a profile without old rows cannot inherit those of the profile
    // converted before it.
    mOld = OldRows();
    loadParameters(profile);
    loadOptions(profile);
}

bool ProfileLayoutConversion::findable(const QString& table, const QStringList& filters, const QStringList& read,
                                       QString& missing)
{
    // On false `missing` is left untouched; both callers then return at once and the profile
    // counts as having no old rows.
    if (!DBUpgrade::TableExists(*mDb, table) || !DBUpgrade::MissingColumns(*mDb, table, filters).isEmpty())
        return false;
    const QStringList lacking = DBUpgrade::MissingColumns(*mDb, table, read);
    missing = lacking.isEmpty() ? QString() : table + QLatin1Char('.') + lacking.first();
    return true;
}

void ProfileLayoutConversion::loadParameters(const QString& profile)
{
    QString missing;
    // Only the text column is passed as `read`, since a missing filter column already makes the
    // table unfindable.
    if (!findable(mRules.parameterTable, parameterFilters(), {parameterColumns().last()}, missing))
        return;
    // Without the text the rows are still found; reading one raises.
    const QString sql = QStringLiteral("SELECT ") + columnList(missing.isEmpty() ? parameterColumns() : parameterFilters())
                        + QStringLiteral(" FROM ") + SQLiteDatabase::QuoteIdentifier(mRules.parameterTable)
                        + QStringLiteral(" WHERE Parameters_ProfileID = ? ORDER BY rowID");
    mDb->SelectEach(
        sql, [&](SQLiteBinder& b) { b.Text(0, profile); },
        [&](const SQLiteRow& row) {
            const int64_t mode = positiveNumber(DBUpgrade::RowKey(row, 1));
            const int64_t channel = positiveNumber(DBUpgrade::RowKey(row, 2));
            // Rows whose mode or channel is not a plain number in range are skipped here, before
            // parameterMissing is set, so they can never cause the missing-column exception.
            if (mode < 1 || mode > kModes || channel < 1)
                return true;
            mOld.parameterMissing = missing;
            const quint64 at = slot(mode, channel);
            // Rows arrive in rowID order and QHash::insert would overwrite, so this test is what
            // makes the first row win over later duplicates.
            if (!mOld.parameters.contains(at))
                mOld.parameters.insert(at, missing.isEmpty() ? DBUpgrade::RowText(row, 3) : QString());
            return true;
        });
}

void ProfileLayoutConversion::loadOptions(const QString& profile)
{
    QString missing;
    if (!findable(mRules.optionTable, {optionColumns().first()}, optionColumns().mid(1), missing))
        return;
    // Without one of the option's fields the rows are still found; reading one raises.
    const QString sql = QStringLiteral("SELECT ") + columnList(missing.isEmpty() ? optionColumns() : optionColumns().mid(0, 1))
                        + QStringLiteral(" FROM ") + SQLiteDatabase::QuoteIdentifier(mRules.optionTable)
                        + QStringLiteral(" WHERE Option_ProfileRowID = ? ORDER BY rowID");
    mDb->SelectEach(
        sql, [&](SQLiteBinder& b) { b.Text(0, profile); },
        [&](const SQLiteRow& row) {
            mOld.optionMissing = missing;
            IUpgradeHost::OptionRow o;
            if (!missing.isEmpty()) {
                // The blank entry only records that a row exists: convert sees a non-empty list
                // together with optionMissing and raises before using it.
                mOld.options.append(o);
                return true;
            }
            o.Option_Name = DBUpgrade::RowText(row, 1);
            o.Option_Number = DBUpgrade::RowInteger(row, 2);
            o.Option_IsDIPSwitch = DBUpgrade::RowBoolean(row, 3);
            o.Option_DIPSwitchNumber = DBUpgrade::RowText(row, 4);
            o.Option_DIPIsInAddressDIP = DBUpgrade::RowBoolean(row, 5);
            for (int i = 0; i < IUpgradeHost::OptionRow::kChoiceCount; ++i) {
                // Choice 1 (i = 0) takes positions 6 to 9, choice 2 takes 10 to 13, matching the
                // order built in optionColumns.
                const int at = 6 + 4 * i;
                o.Option_Choice[size_t(i)] = DBUpgrade::RowText(row, at);
                o.Option_Description[size_t(i)] = DBUpgrade::RowText(row, at + 1);
                o.Option_Default[size_t(i)] = DBUpgrade::RowBoolean(row, at + 2);
                o.Option_IsVariableValue[size_t(i)] = DBUpgrade::RowBoolean(row, at + 3);
            }
            mOld.options.append(o);
            return true;
        });
}

// Builds the line returned to the caller, which names only the rowID; the detailed message goes
// into the assertion and, under logFailures, the debug log. Any `what` other than "load" is
// reported as a save error.
QString ProfileLayoutConversion::failure(const char* what, int64_t rowID, const QString& message) const
{
    const QString id = QString::number(rowID);
    const QString line = QStringLiteral("Profile : ") + id + QStringLiteral(" Did not ") + QLatin1String(what)
                         + QStringLiteral(". Msg : ") + message;
    DebugAssert(false, line);
    if (mRules.logFailures)
        modAppGlobals::WriteDebugLog(line, true);
    return QStringLiteral("Profile ") + (qstrcmp(what, "load") == 0 ? QStringLiteral("Load") : QStringLiteral("Save"))
           + QStringLiteral(" Error: rowID ") + id;
}

QString ProfileLayoutConversion::convert(int64_t rowID)
{
    // Taken before the load so that the stamp marks the beginning of this profile's conversion,
    // not its save.
    const double startedAt = DBUpgrade::TimeStampNow();

    const std::unique_ptr<IUpgradeHost::ProfileRow> profile = DBUpgrade::LoadProfileRow(rowID, mDb, mRules.profileTable);
    profile->Load();
    if (profile->Error())
        return failure("load", rowID, profile->ErrorMessage());
    // A rowID that matches no row is not an error to Load, so it is tested separately; otherwise
    // the save below would work on a record that was never loaded.
    if (profile->IsNew())
        return failure("load", rowID, QStringLiteral("No row has this rowID"));

    profile->SetUUID(KE_UUID::GetUUID());
    if (mRules.setTimeStamp)
        profile->SetTimeStamp(startedAt);

    const OldRows& old = mOld;
    for (int m = 1; m <= kModes; ++m) {
        const int64_t count = std::min(profile->ModeChannelCount(m), kMaxChannelsPerMode);
        if (count <= 0)
            continue;
        QStringList entries;
        entries.reserve(qsizetype(count));
        bool anyRow = false;
        for (int64_t c = 1; c <= count; ++c) {
            const auto it = old.parameters.constFind(slot(m, c));
            // Raised only when a channel within the mode's count has a row. With a count of 16, a
            // row for channel 20 is neither read nor a reason to raise.
            if (it != old.parameters.constEnd() && !old.parameterMissing.isEmpty())
                throw NilObjectException(old.parameterMissing);
            anyRow = anyRow || it != old.parameters.constEnd();
            // With 4 channels and rows "Dimmer" for channel 1 and "Pan" for channel 3, the joined
            // list is "Dimmer;;Pan;", so each text stays at its channel's position.
            entries << (it != old.parameters.constEnd() ? *it : QString());
        }
        if (!anyRow && mRules.keepListWithoutRows)
            continue;
        // Without the anyRow test, a 4-channel mode with no rows would get ";;;" instead of the
        // empty text.
        profile->SetModeParameterList(m, anyRow ? entries.join(QLatin1Char(';')) : QString());
    }
    // Both missing-column exceptions come before Save, so the stored profile row is still as it
    // was when they leave this method.
    if (!old.options.isEmpty() && !old.optionMissing.isEmpty())
        throw NilObjectException(old.optionMissing);
    if (!old.options.isEmpty())
        profile->SetOptionsText(DBUpgrade::OptionsText(old.options));

    // The UUID, time stamp, lists and options text have so far been set only on the record; this
    // one save stores them together.
    profile->Save();
    if (profile->Error())
        return failure("save", rowID, profile->ErrorMessage());
    return {};
}
