/*
 * Turns the figures for one channel and fixture pair into the texts of a row. Statistics gathers
 * cue count, maximum and first cue from the tracked lists, and SetIntensity writes such a result
 * as text; SetPresetCounts works separately, from the row's own preset lists.
 */
#include "cues/tracking/CChannelUsageRow.h"

void CChannelUsageRow::SetIntensity(const CTrackStatistics& stats)
{
    if (stats.ActiveCues <= 0) {
        IntCues = QStringLiteral("UNUSED");
        intMax.clear();
        FirstCue.clear();
        return;
    }
    IntCues = QString::number(stats.ActiveCues);
    intMax = QString::number(stats.MaximumLevel);
    FirstCue = stats.FirstActiveCue;
}

void CChannelUsageRow::SetPresetCounts(bool presetCheck)
{
    // The counts are fixed as text here, so the used lists must be filled before this call when
    // the check is on.
    if (!presetCheck) {
        PositonPresets = ColourPresets = GoboPresets = AllPresets = QStringLiteral("-");
        return;
    }
    PositonPresets = QString::number(PresetUseList->GetUsedPositionPresetCount());
    ColourPresets = QString::number(PresetUseList->GetUsedColourPresetCount());
    GoboPresets = QString::number(PresetUseList->GetUsedGoboPresetCount());
    AllPresets = QString::number(PresetUseList->GetUsedAllPresetCount());
}

CTrackStatistics CChannelUsageRow::Statistics(const std::vector<std::shared_ptr<const CTrackedCueList>>& lists, int64_t channel,
                                              int64_t fixture, const QString& sequence, double fromCue, double toCue)
{
    CTrackStatistics total;
    if (sequence.compare(QLatin1String("All"), Qt::CaseInsensitive) != 0) {
        for (const auto& list : lists) {
            if (!list || list->SequenceID.compare(sequence, Qt::CaseInsensitive) != 0)
                continue;
            // A range such as 5 to 3, or 0 to 10, is not used: 0, 0 is passed instead, as for
            // "All".
            const bool ranged = fromCue > 0 && toCue > 0 && fromCue <= toCue;
            return ranged ? list->GetChannelStatistics(channel, fixture, fromCue, toCue)
                          : list->GetChannelStatistics(channel, fixture, 0, 0);
        }
        return total;
    }
    for (const auto& list : lists) {
        if (!list)
            continue;
        const CTrackStatistics one = list->GetChannelStatistics(channel, fixture, 0, 0);
        // Counts add up while maxima compete: 3 cues reaching 50 and 2 cues reaching 80 give 5 and
        // 80.
        total.ActiveCues += one.ActiveCues;
        if (one.MaximumLevel > total.MaximumLevel)
            total.MaximumLevel = one.MaximumLevel;
        if (total.FirstActiveCue.isEmpty())
            total.FirstActiveCue = one.FirstActiveCue;
    }
    return total;
}
