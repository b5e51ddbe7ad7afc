#include "records/cues/CueNumberSteps.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

namespace CueNumberSteps {

std::vector<double> TrackedCueNumbers(const std::shared_ptr<SQLiteDatabase>& tracked, const QString& sequence)
{
    std::vector<double> cues;
    if (!tracked)
        return cues;
    // One index seek per cue rather than a walk over every channel's row of
    // the sequence: a step through a large show reads a few hundred entries
    // of the sequence-and-cue index, not hundreds of thousands. A row without
    // a number still counts once, first, as a plain DISTINCT lists it.
    auto statement = tracked->Prepare(QStringLiteral(
        "WITH RECURSIVE steps(n) AS ("
        "SELECT min(CueNumberAsNumeric) FROM ChannelData WHERE SequenceID = ?1 "
        "UNION ALL SELECT (SELECT min(CueNumberAsNumeric) FROM ChannelData "
        "WHERE SequenceID = ?1 AND CueNumberAsNumeric > steps.n) FROM steps WHERE steps.n IS NOT NULL) "
        "SELECT NULL WHERE EXISTS (SELECT 1 FROM ChannelData WHERE SequenceID = ?1 AND CueNumberAsNumeric IS NULL) "
        "UNION ALL SELECT n FROM steps WHERE n IS NOT NULL ORDER BY 1"));
    if (!statement)
        return cues;
    auto rs = statement->SQLSelect({QVariant(sequence)});
    if (!rs)
        return cues;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
        cues.push_back(rs->IdxField(1)->DoubleValue());
    return cues;
}

double NextCue(const std::vector<double>& cues, double current)
{
    double target = 0;
    for (size_t i = 0; i < cues.size(); ++i) {
        if (cues[i] == current) {
            if (i + 1 < cues.size())
                target = cues[i + 1];
            break;
        }
        if (i >= 1 && cues[i - 1] < current && cues[i] > current)
            target = cues[i];
    }
    return target;
}

double PreviousCue(const std::vector<double>& cues, double current)
{
    double target = 0;
    for (size_t i = 0; i < cues.size(); ++i) {
        if (cues[i] == current) {
            if (i >= 1) {
                target = cues[i - 1];
                break;
            }
            continue;
        }
        if (i + 1 < cues.size() && cues[i] < current && cues[i + 1] > current)
            target = cues[i];
    }
    return target;
}

} // namespace CueNumberSteps
