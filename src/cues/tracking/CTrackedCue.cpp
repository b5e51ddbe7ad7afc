/*
 * Stores levels under a text key per pair.
 */
#include "cues/tracking/CTrackedCue.h"

QString CTrackedCue::LevelKey(int64_t channel, int64_t fixture)
{
    // The slash keeps pairs apart: "1/23" and "12/3" would otherwise both be "123".
    return QString::number(channel) + QLatin1Char('/') + QString::number(fixture);
}

void CTrackedCue::SetLevel(int64_t channel, int64_t fixture, double level) { Levels.insert(LevelKey(channel, fixture), level); }

double CTrackedCue::GetLevel(int64_t channel, int64_t fixture) const { return Levels.value(LevelKey(channel, fixture), 0.0); }
