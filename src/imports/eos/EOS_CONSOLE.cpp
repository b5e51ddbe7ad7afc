/*
 * Builds the reference-to-label table from the show's PresetData rows. One query finds the
 * distinct preset types, then a second query per labelled type fetches its numbers and names, and
 * the type's prefix joined to the number becomes the key. ReadLabels returns the table as a value
 * and touches no cache; LoadLabelCache copies it into one.
 */
#include "imports/eos/EOS_CONSOLE.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "imports/eos/CEOSLabelCache.h"

namespace EOS_CONSOLE {

namespace {

// The reference prefix of a preset type; empty for a type without labels.
QString keyPrefix(const QString& presetType)
{
    // The trailing space is part of the key: "IP " and ID "1.5" give "IP 1.5".
    static const std::pair<const char*, const char*> prefixes[] = {
        {"Preset", "Preset "},    {"Intensity Palette", "IP "}, {"Focus Palette", "FP "},
        {"Color Palette", "CP "}, {"Beam Palette", "BP "},
    };
    for (const auto& [type, prefix] : prefixes)
        if (presetType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(prefix);
    return QString();
}

std::shared_ptr<RecordSet> selectLogged(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql,
                                        const QVariantList& values = {})
{
    auto stmt = db->Prepare(sql);
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect(values) : nullptr;
    // A record set is dropped too when the connection reports an error, so callers need only test
    // for null.
    if (!rs || db->Error()) {
        ShowDBQuery::LogSelectError(*db, sql);
        return nullptr;
    }
    return rs;
}

} // namespace

QHash<QString, QString> ReadLabels(const std::shared_ptr<SQLiteDatabase>& showDB)
{
    QHash<QString, QString> labels;
    if (!showDB)
        return labels;
    auto types = selectLogged(showDB, QStringLiteral("SELECT DISTINCT PresetType FROM PresetData"));
    if (!types || types->RecordCount() < 1)
        return labels;
    for (; !types->AfterLastRow(); types->MoveNext()) {
        const DatabaseField* typeField = types->Field(QStringLiteral("PresetType"));
        const QString type = typeField ? typeField->StringValue() : QString();
        const QString prefix = keyPrefix(type);
        // Without a prefix the bare ID would become the key.
        if (prefix.isEmpty())
            continue;
        // One row per preset or palette number, however many channels store it.
        auto rows = selectLogged(showDB,
                                 QStringLiteral("SELECT PresetID, PresetName FROM PresetData WHERE PresetType = ? "
                                                "GROUP BY PresetID ORDER BY PresetIDNumber"),
                                 {type});
        // A failed query costs only this type's labels; the other types are still read.
        if (!rows)
            continue;
        for (; !rows->AfterLastRow(); rows->MoveNext()) {
            const DatabaseField* id = rows->Field(QStringLiteral("PresetID"));
            const DatabaseField* name = rows->Field(QStringLiteral("PresetName"));
            // A missing name is stored as an empty label, for which GetLabel hands back the
            // reference itself.
            labels.insert(prefix + (id ? id->StringValue() : QString()), name ? name->StringValue() : QString());
        }
        rows->Close();
    }
    types->Close();
    return labels;
}

void LoadLabelCache(CEOSLabelCache* cache, std::shared_ptr<SQLiteDatabase> showDB)
{
    if (!showDB)
        showDB = ShowDBTools::GetShowDB();
    const QHash<QString, QString> labels = ReadLabels(showDB);
    if (!cache)
        return;
    // Each AddLabel locks separately, so a reader on another thread can see the cache partly
    // filled; ReplaceLabels swaps in a whole set.
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it)
        cache->AddLabel(it.key(), it.value());
}

} // namespace EOS_CONSOLE
