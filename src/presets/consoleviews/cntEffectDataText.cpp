/*
 * Turns stored effect texts into what the effects view shows and compares, without touching
 * widgets or the database. Eos effect texts are cut into tokens and read with a small open or
 * closed state, so that only numbers belonging to an effect list are counted. A grandMA2 line
 * becomes a row of cells in fixed column order. Entries of a line's fixture list are parsed into a
 * key that is matched against the stored effect data.
 */
#include "presets/consoleviews/cntEffectDataText.h"

#include "imports/CMA2_EffectLine.h"
#include "platform/text/FwText.h"

namespace {

// Only the word counts here; a flag stored as "1" is not true.
bool isTrue(const QString& flag) { return fw::TextEquals(flag, QStringLiteral("true")); }

// A value of a line: the preset behind it when it has one, else its A and B
// parts, one of them when they are the same.
QString valueCell(const QString& presetID, const QString& presetName, const QString& a, const QString& b)
{
    // The preset hides both parts: ID "4.2" named "Red" gives "(4.2) Red". Without one, "0" and
    // "100" give "0 - 100", and twice "50" gives "50".
    if (!presetID.isEmpty())
        return QStringLiteral("(") + presetID + QStringLiteral(") ") + presetName;
    return fw::TextEquals(a, b) ? a : a + QStringLiteral(" - ") + b;
}

// The entry without the first occurrence of a letter (either case).
QString withoutFirst(const QString& text, QChar letter)
{
    const qsizetype at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    return at < 0 ? text : text.left(at) + text.mid(at + 1);
}

// The tokens read while an effect list is open, in text order: each of them
// names the effect whose number it equals, or whose number follows its "E".
QStringList openListTokens(const QString& effectsText)
{
    // For "E5 7 M3 5 E2" the E opens the list, 7 still belongs to it, M3 closes it, 5 is skipped
    // and E2 opens it again, which leaves E5, 7 and E2. Tokens before the first E are dropped.
    QStringList open;
    bool inEffects = false;
    for (const QString& token : effectsText.split(QLatin1Char(' '))) {
        // The letter may stand anywhere in the token, and E is tested first, so a token holding
        // both E and M opens the list.
        if (token.contains(QLatin1Char('E'), Qt::CaseInsensitive))
            inEffects = true;
        else if (token.contains(QLatin1Char('M'), Qt::CaseInsensitive) || token.contains(QLatin1Char('Q'), Qt::CaseInsensitive))
            inEffects = false;
        if (inEffects)
            open.append(token);
    }
    return open;
}

// Compares whole tokens, so effect 5 is not found in "E15" or "E5.1".
bool tokenRefersTo(const QString& token, const QString& effectNumber)
{
    return fw::TextEquals(token, effectNumber) || fw::TextEquals(token, QStringLiteral("E") + effectNumber);
}

} // namespace

namespace EosEffectTokens {

// Repeats count: in "E5 5 M5" effect 5 is referenced twice, as the last token closes the list.
int CountReferences(const QString& effectsText, const QString& effectNumber)
{
    int count = 0;
    for (const QString& token : openListTokens(effectsText))
        if (tokenRefersTo(token, effectNumber))
            ++count;
    return count;
}

} // namespace EosEffectTokens

QStringList EffectLineCells(const CMA2_EffectLine& line, const QString& formName, const QString& subFormName)
{
    QStringList cells;
    // The form cell always carries both numbers: form 3 named "Sin" with sub-form 1 and no
    // sub-form name reads "(3) Sin.(1) ".
    cells << QString::number(line.EffectLine_Number) << QString::number(line.CountChannelsFixtures())
          << line.EffectLine_Interleave << line.EffectLine_Attribute
          << (isTrue(line.EffectLine_Flag_Absolute_Mode) ? QStringLiteral("Abs") : QStringLiteral("Rel"))
          << QStringLiteral("(") + QString::number(line.EffectLine_Flag_Form) + QStringLiteral(") ") + formName
                 + QStringLiteral(".(") + QString::number(line.EffectLine_Flag_SubForm) + QStringLiteral(") ") + subFormName
          << line.EffectLine_Rate << line.EffectLine_Groups;
    // Bounce is tested first and hides a Reverse flag set with it.
    if (isTrue(line.EffectLine_Flag_Bounce))
        cells << QStringLiteral("<>");
    else if (isTrue(line.EffectLine_Flag_Reverse))
        cells << QStringLiteral("<");
    else
        cells << QStringLiteral(">");
    // V1 fills the low and V2 the high value. Phase shows both parts even when they agree, while
    // equal width parts are shown once.
    cells << valueCell(line.EffectLine_V1_P_ID, line.EffectLine_V1_P_Name, line.EffectLine_V1_A, line.EffectLine_V1_B)
          << valueCell(line.EffectLine_V2_P_ID, line.EffectLine_V2_P_Name, line.EffectLine_V2_A, line.EffectLine_V2_B)
          << line.EffectLine_Phase_A + QStringLiteral(" Thru ") + line.EffectLine_Phase_B
          << (fw::TextEquals(line.EffectLine_Width_A, line.EffectLine_Width_B)
                  ? line.EffectLine_Width_A
                  : line.EffectLine_Width_A + QStringLiteral("-") + line.EffectLine_Width_B)
          << line.EffectLine_Flag_Attack << line.EffectLine_Flag_Decay << line.EffectLine_Groups << line.EffectLine_Blocks
          << line.EffectLine_Wings;
    return cells;
}

// "F12/C5" gives fixture 12, channel 5 and the key "12:5"; "C5" gives channel 5 with key "5";
// "F12" gives fixture 12 with key "12". The slash is tested first because such an entry holds both
// letters. A text with none of the three marks sets no key.
EffectEntry EffectEntry::parse(const QString& entry)
{
    EffectEntry e;
    if (entry.contains(QLatin1Char('/'))) {
        e.fixture = withoutFirst(entry.section(QLatin1Char('/'), 0, 0), QLatin1Char('F'));
        e.channel = withoutFirst(entry.section(QLatin1Char('/'), 1, 1), QLatin1Char('C'));
        e.matchText = e.fixture + QStringLiteral(":") + e.channel;
        e.hasMatch = true;
    } else if (entry.contains(QLatin1Char('C'), Qt::CaseInsensitive)) {
        e.channel = withoutFirst(entry, QLatin1Char('C'));
        e.matchText = e.channel;
        e.isChannel = true;
        e.hasMatch = true;
    } else if (entry.contains(QLatin1Char('F'), Qt::CaseInsensitive)) {
        e.fixture = withoutFirst(entry, QLatin1Char('F'));
        e.matchText = e.fixture;
        e.hasMatch = true;
    }
    return e;
}

bool EffectEntry::Matches(const QString& effectDataFixture, bool effectDataIsChannel) const
{
    // Channel 5 and fixture 5 share the key "5", so the channel flag has to agree as well.
    return hasMatch && effectDataIsChannel == isChannel && fw::TextEquals(effectDataFixture, matchText);
}
