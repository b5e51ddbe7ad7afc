// ReportRKT: the band walk, which turns the records into the rows of Break,
// Body and Trailing bands.
#include "reports/kit/engine/ReportRKT.h"

#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportValues.h"
#include "reports/kit/engine/AggregateRKT.h"
#include "reports/kit/engine/ReportWalkData.h"

using namespace PAF_PrintKit;

namespace {

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Group values compare as the framework's variants do: numbers by value,
// everything else by its text without regard to letter case.
bool sameGroupValue(const QVariant& a, const QVariant& b)
{
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    return fw::TextEquals(ReportValues::Text(a), ReportValues::Text(b));
}

} // namespace

QVariant ReportRKT::Record::Value(const QString& name) const
{
    if (dict)
        return dict->Value(name);
    if (set)
        return set->Field(name);
    throw NilObjectException(QStringLiteral("ReportRKT.Record"));
}

Dictionary ReportRKT::Record::Values() const
{
    if (dict)
        return *dict;
    if (set)
        return set->CurrentValues();
    return {};
}

int64_t ReportRKT::CreateRows(DataArrayRKT& data, int64_t bandIndex, QHash<QString, AggregateList>& aggregates)
{
    ArrayWalk walked(data);
    return createRows(walked, bandIndex, aggregates);
}

int64_t ReportRKT::CreateRows(RecordSetRKT& records, int64_t bandIndex, QHash<QString, AggregateList>& aggregates)
{
    QueryWalk walked(records);
    return createRows(walked, bandIndex, aggregates);
}

int64_t ReportRKT::createRows(WalkData& data, int64_t bandIndex, QHash<QString, AggregateList>& aggregates)
{
    // A Break band goes on with the next band on the same record and answers
    // what that visit answers: a loop here, where the walk recursed.
    for (;;) {
        if (iHighestBreak != -1)
            for (auto& [index, count] : dictCounter)
                if (index > iHighestBreak)
                    count = 0;
        if (bandIndex < 0)
            return -1;
        if (bandIndex >= int64_t(aroBands.size())) {
            Checkpoint();
            if (data.AtEnd())
                return -1;
            if (mbGroupHadNoData) {
                // The record whose Body row was empty is passed over; once
                // passed, it is not passed over a second time.
                data.MoveNext();
                ++mConsumed;
                mbGroupHadNoData = false;
                if (data.AtEnd())
                    return -1;
            }
            // A band list that consumes no record would pass over the same
            // record for ever.
            if (mConsumed == mConsumedAtPassStart) {
                if (++mIdlePasses >= 2) {
                    sLastError = QStringLiteral("The report has no Body band.");
                    return -1;
                }
            } else {
                mIdlePasses = 0;
            }
            mConsumedAtPassStart = mConsumed;
            return 0;
        }
        const BandPtr band = aroBands[size_t(bandIndex)];
        if (!band)
            throw NilObjectException(QStringLiteral("ReportRKT.CreateRows"));
        const QString type = band->BandType;
        if (bandIndex == 0 && iLastGroupChange != 0)
            return iLastGroupChange;
        if (dictSkipTrailingBand.count(bandIndex))
            return bandIndex + 1;
        if (!band->Visible) {
            if (fw::TextEquals(type, QStringLiteral("Break"))) {
                SetupAggregatesDictionary(*band, aggregates);
            } else if (fw::TextEquals(type, QStringLiteral("Body"))) {
                Checkpoint();
                data.MoveNext();
                ++mConsumed;
            }
            return bandIndex + 1;
        }
        int64_t& kept = dictEvenOddCounter[bandIndex];
        const bool even = kept % 2 == 0;

        if (fw::TextEquals(type, QStringLiteral("Break"))) {
            SetupAggregatesDictionary(*band, aggregates);
            const QVariant value = data.FieldValue(band->GroupBy);
            auto open = std::find_if(mGroupValues.begin(), mGroupValues.end(),
                                     [&band](const GroupValue& g) { return fw::TextEquals(g.field, band->GroupBy); });
            // A group keeps the position of the Break band that first opened
            // it, so a walk resumes at that band whatever bands stand before it.
            if (open == mGroupValues.end())
                mGroupValues.push_back({band->GroupBy, value, bandIndex});
            else
                open->value = value;
            const GroupItemPFPtr row = createRow(data.Current(), band, even);
            const bool hasItems = row->HasItems();
            // The group's trailer takes this row's values, or none when it was dropped.
            mBreakRows.insert(band->GroupBy.toCaseFolded(), hasItems ? row : nullptr);
            if (hasItems) {
                aroRows.push_back(row);
                ++kept;
            }
            ++bandIndex;
            continue;
        }

        if (fw::TextEquals(type, QStringLiteral("Trailing"))) {
            const GroupItemPFPtr breakRow = mBreakRows.value(band->GroupBy.toCaseFolded());
            const GroupItemPFPtr row = CreateRow(breakRow ? &breakRow->dictRecordSetValues : nullptr, band, even);
            const auto entry = aggregates.find(band->GroupBy.toCaseFolded());
            if (band->HasAggregates() && entry != aggregates.end()) {
                const AggregateList totals = entry.value();
                ReplaceAggregateData(*row, totals);
                if (!band->oHeaderBand.expired() && breakRow)
                    ReplaceAggregateData(*breakRow, totals);
                aggregates.erase(entry);
            }
            aroRows.push_back(row);
            ++kept;
            return bandIndex + 1;
        }

        if (fw::TextEquals(type, QStringLiteral("Body"))) {
            for (;;) {
                Checkpoint();
                if (data.AtEnd())
                    return bandIndex + 1;
                if (!mGroupValues.empty()) {
                    const int64_t change = groupChange(data);
                    if (change >= 0) {
                        iLastGroupChange = change;
                        FindTrailersToSkip();
                        return bandIndex + 1;
                    }
                }
                iLastGroupChange = 0;
                dictSkipTrailingBand.clear();
                const GroupItemPFPtr row = createRow(data.Current(), band, dictEvenOddCounter[bandIndex] % 2 == 0);
                if (!row->HasItems()) {
                    mbGroupHadNoData = true;
                    return bandIndex + 1;
                }
                ProcessReportHeaderFooterAggregates(*row);
                ProcessGroupAggregates(*row, aggregates);
                aroRows.push_back(row);
                ++dictEvenOddCounter[bandIndex];
                mbGroupHadNoData = false;
                data.MoveNext();
                ++mConsumed;
            }
        }

        sLastError = QStringLiteral("Unknown bandtype found: ") + type;
        return -1;
    }
}

int64_t ReportRKT::groupChange(WalkData& data) const
{
    int64_t change = -1;
    for (auto it = mGroupValues.rbegin(); it != mGroupValues.rend(); ++it)
        if (!sameGroupValue(data.FieldValue(it->field), it->value) && (change < 0 || it->position < change))
            change = it->position;
    return change;
}

void ReportRKT::FindTrailersToSkip()
{
    // Every group that encloses the changed one goes on, so none of their
    // trailers is made yet, whether linked to its Break band or not, and
    // whether that Break band shows or is hidden.
    for (int64_t p = std::min<int64_t>(iLastGroupChange, int64_t(aroBands.size())) - 1; p >= 0; --p) {
        const BandPtr& band = aroBands[size_t(p)];
        if (!band || !fw::TextEquals(band->BandType, QStringLiteral("Break")))
            continue;
        const BandPtr trailing = PrintBand::GetTrailingBand(aroBands, *band);
        if (!trailing)
            continue;
        for (size_t t = 0; t < aroBands.size(); ++t)
            if (aroBands[t] == trailing)
                dictSkipTrailingBand[int64_t(t)] = band->GroupBy;
    }
}
