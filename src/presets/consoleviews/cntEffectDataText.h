#pragma once

#include <QString>
#include <QStringList>

class CMA2_EffectLine;

// The texts the effect data view reads out of the console data, kept apart
// from the widgets so they can be checked from tables.

// Eos cues name their effects in the text column CueList.Effects: tokens
// separated by single blanks, where a token holding "E" opens an effect list
// and one holding "M" or "Q" (and no "E") closes it; inside the list a token
// "5" or "E5" names effect 5. Letter case is ignored throughout.
namespace EosEffectTokens {

// How many tokens of the text name the effect (a cue may name it twice).
int CountReferences(const QString& effectsText, const QString& effectNumber);

} // namespace EosEffectTokens

// The 18 cells of a grandMA2 effect line's row, Line to Wings, with the form
// name and sub-form name that the form lookup left.
QStringList EffectLineCells(const CMA2_EffectLine& line, const QString& formName, const QString& subFormName);

// One entry of an effect line's fixture list: "F12" (a fixture), "C301" (a
// channel) or "F12/C3" (a fixture with its channel), and the text that finds
// its values among the line's effect data rows.
struct EffectEntry {
    QString channel;
    QString fixture;
    // EffectData_Fixture of its values: the channel, the fixture, or "fixture:channel".
    QString matchText;
    // EffectData_IsChannelNumber of its values.
    bool isChannel = false;
    // False for an entry holding neither "C" nor "F": it matches no values.
    bool hasMatch = false;

    static EffectEntry parse(const QString& entry);
    // Whether a row of MA2_EffectData holds this entry's values.
    bool Matches(const QString& effectDataFixture, bool effectDataIsChannel) const;
};
