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
    // One walk over the sequence's rows. A seek per cue would need an index
    // that leads with the sequence and the cue number, which the tracked data
    // do not have: each seek walked every row, once per cue.
    auto statement = tracked->Prepare(
        QStringLiteral("SELECT DISTINCT CueNumberAsNumeric FROM ChannelData WHERE SequenceID = ? ORDER BY CueNumberAsNumeric"));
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
