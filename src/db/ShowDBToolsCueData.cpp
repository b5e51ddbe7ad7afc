/*
 * Looks up single rows and fields of the cue, cue info and preset tables, and deletes cue, preset
 * and patch data by sequence, type or device group. Lookups bind their values to placeholders and
 * end in one of two helpers, which return either the text of one field or a record set standing on
 * its first row. Deletes go through one routine that shows a notice, writes to the import log and
 * runs the statement. The observer behind notice and log is shared by the whole module and
 * optional; without it deletes run silently.
 */
#include "db/ShowDBToolsCueData.h"

#include "db/IShowDataDeleteObserver.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"

#include <atomic>

namespace ShowDBTools {

using ShowDBQuery::HasRows;
using ShowDBQuery::Select;

namespace {

// Not owned here. A running delete keeps using the pointer it loaded at its start, so an observer
// must outlive any delete begun while it was set.
std::atomic<IShowDataDeleteObserver*> gDeleteObserver{nullptr};

// Returns an empty text when there is no row, so callers can't tell a missing row from a field
// that is itself empty.
QString FirstText(const std::shared_ptr<RecordSet>& rs, const char* column)
{
    if (!HasRows(rs))
        return {};
    return ShowDBQuery::RequireField(*rs, QString::fromLatin1(column)).StringValue();
}

// Folds an empty result into null, so callers need a single test before reading fields.
std::shared_ptr<RecordSet> FirstRowOrNull(std::shared_ptr<RecordSet> rs)
{
    if (!HasRows(rs))
        return nullptr;
    rs->MoveFirst();
    return rs;
}

// The column name is joined into the SQL because a placeholder can stand only for a value;
// keyColumn must therefore stay a literal from this file, as "Channel" and "Fixture" are. IFNULL
// is needed because in SQL a NULL Part equals nothing, not even another NULL.
std::shared_ptr<RecordSet> SelectCueData(const char* keyColumn, const QString& key, const QString& sequenceID,
                                         const QString& cueNumber, const QString& part)
{
    // Consoles without cue parts (grandMA1, Whole Hog 2) leave Part NULL.
    const QString sql = QStringLiteral("SELECT * FROM CueData WHERE ") + QString::fromLatin1(keyColumn)
                        + QStringLiteral(" = ? AND SequenceID = ? AND CueNumber = ? AND IFNULL(Part,'') = ?");
    // The key arrives as text but is bound as an integer; sequence, cue number and part are bound
    // as text.
    return FirstRowOrNull(Select(sql, {qint64(fw::ValInt(key)), sequenceID, cueNumber, part}, false));
}

// Shows the notice while a delete runs and closes it however the delete ends.
class NoticeScope {
public:
    NoticeScope(IShowDataDeleteObserver* o, IShowDataDeleteObserver::Notice n) : mObserver(o), mNotice(n)
    {
        if (mObserver)
            mObserver->ShowNotice(mNotice);
    }
    ~NoticeScope()
    {
        if (mObserver)
            mObserver->CloseNotice(mNotice);
    }
    // A copy would close the same notice a second time.
    NoticeScope(const NoticeScope&) = delete;
    NoticeScope& operator=(const NoticeScope&) = delete;

private:
    IShowDataDeleteObserver* mObserver;
    IShowDataDeleteObserver::Notice mNotice;
};

// Returns true when the statement ran, even if it matched no rows. For sequence "5" a failed
// CueData delete logs "ShowDBTools - Deleting Cue Data Sequence: 5 Failed Error: " and the
// connection's message.
bool RunDelete(IShowDataDeleteObserver::Notice notice, const QString& startLine, const QString& failurePrefix,
               const QString& argument, const QString& sql, const QVariantList& values)
{
    // Loaded once, so the notice is closed on the same observer that showed it, even if another is
    // set meanwhile.
    IShowDataDeleteObserver* observer = gDeleteObserver.load();
    NoticeScope scope(observer, notice);
    if (observer)
        observer->LogImportText(startLine + argument, false);
    auto db = ShowDBQuery::RequireShowDB();
    if (ShowDBQuery::Execute(sql, values))
        return true;
    // The failure goes to the import log only, and like the start line only
    // while the document logs more than import errors.
    if (observer)
        observer->LogImportText(failurePrefix + argument + QStringLiteral(" Failed Error: ") + db->ErrorMessage(), false);
    return false;
}

} // namespace

QString GetCueName(const QString& sequenceID, const QString& cueNumber)
{
    return FirstText(
        Select(QStringLiteral("SELECT Name FROM CueList WHERE SequenceID = ? AND CueNumber = ?"), {sequenceID, cueNumber}, false),
        "Name");
}

QString GetCueUUIDText(const QString& sequenceID, const QString& cueNumber)
{
    return FirstText(
        Select(QStringLiteral("SELECT UUID FROM CueList WHERE SequenceID = ? AND CueNumber = ?"), {sequenceID, cueNumber}, false),
        "UUID");
}

QString GetCueInfoUUIDText(const QString& sequenceID, const QString& cueNumber)
{
    return FirstText(Select(QStringLiteral("SELECT UUID FROM CueList_CueInfo WHERE SequenceID = ? AND CueNumber = ?"),
                            {sequenceID, cueNumber}, false),
                     "UUID");
}

QString GetPresetOrderUUIDText(const QString& name)
{
    // An empty name is answered without running a query.
    if (name.isEmpty())
        return {};
    return FirstText(Select(QStringLiteral("SELECT * FROM PresetOrder WHERE Name = ?"), {name}, false), "UUID");
}

std::shared_ptr<RecordSet> SelectPresetDataRow(int64_t channel, const QString& presetType, const QString& presetID)
{
    return FirstRowOrNull(Select(QStringLiteral("SELECT * FROM PresetData WHERE Channel = ? AND PresetType = ? AND PresetID = ?"),
                                 {qint64(channel), presetType, presetID}, false));
}

std::shared_ptr<RecordSet> SelectCueDataForChannel(const QString& channel, const QString& sequenceID, const QString& cueNumber,
                                                   const QString& part)
{
    return SelectCueData("Channel", channel, sequenceID, cueNumber, part);
}

std::shared_ptr<RecordSet> SelectCueDataForFixture(const QString& fixture, const QString& sequenceID, const QString& cueNumber,
                                                   const QString& part)
{
    return SelectCueData("Fixture", fixture, sequenceID, cueNumber, part);
}

void SetShowDataDeleteObserver(IShowDataDeleteObserver* observer) { gDeleteObserver.store(observer); }

bool DeleteCueDataSequence(const QString& sequenceID)
{
    return RunDelete(IShowDataDeleteObserver::Notice::SequenceData, QStringLiteral("ShowDBTools - Deleting sequence (CueData) "),
                     QStringLiteral("ShowDBTools - Deleting Cue Data Sequence: "), sequenceID,
                     QStringLiteral("DELETE FROM CueData WHERE SequenceID = ?"), {sequenceID});
}

bool DeleteCueListSequence(const QString& sequenceID)
{
    return RunDelete(IShowDataDeleteObserver::Notice::SequenceData, QStringLiteral("ShowDBTools - Deleting sequence (CueList) "),
                     QStringLiteral("ShowDBTools - Deleting Cue List Sequence: "), sequenceID,
                     QStringLiteral("DELETE FROM CueList WHERE SequenceID = ?"), {sequenceID});
}

bool DeletePresetDataOfType(const QString& presetType)
{
    return RunDelete(IShowDataDeleteObserver::Notice::PresetData, QStringLiteral("ShowDBTools - Deleting Preset Data: "),
                     QStringLiteral("ShowDBTools - Deleting Preset Data: "), presetType,
                     QStringLiteral("DELETE FROM PresetData WHERE PresetType = ?"), {presetType});
}

bool DeletePatchData(const QString& deviceGroup)
{
    // The text "All Patch" selects the whole table instead of naming a device group.
    return DeletePatchData(deviceGroup, fw::TextEquals(deviceGroup, QStringLiteral("All Patch")));
}

// With all set, deviceGroup appears only in the log lines and every Patch row goes. Statement and
// value list switch together, since the unfiltered DELETE has no placeholder to bind.
bool DeletePatchData(const QString& deviceGroup, bool all)
{
    return RunDelete(IShowDataDeleteObserver::Notice::PatchData, QStringLiteral("ShowDBTools - Deleting Patch Data: "),
                     QStringLiteral("ShowDBTools - Deleting Patch Data: "), deviceGroup,
                     all ? QStringLiteral("DELETE FROM Patch") : QStringLiteral("DELETE FROM Patch WHERE DeviceGroup = ?"),
                     all ? QVariantList{} : QVariantList{deviceGroup});
}

} // namespace ShowDBTools
