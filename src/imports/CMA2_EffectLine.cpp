/*
 * Maps an effect line record to its table columns and manages its list of channels and fixtures.
 * The list is a single TAB-separated string: the Add methods append items through appendItem, and
 * the two lookups split it and take each item apart with parseItem. Counting relies on the
 * separators alone, so items must be joined exactly as appendItem does it.
 */
#include "imports/CMA2_EffectLine.h"

#include "platform/text/FwText.h"

#include <QStringList>

// Ties each column name to the member that holds its value; a member without an entry here is not
// part of the mapping.
KE_FIELD_TABLE(CMA2_EffectLine)
{
    using R = CMA2_EffectLine;
    f.text("Effect_Number", &R::Effect_Number);
    f.int64("Effect_NumberAsNumeric", &R::Effect_NumberAsNumeric);
    f.text("Effect_Name", &R::Effect_Name);
    f.int64("EffectLine_Number", &R::EffectLine_Number);
    f.text("EffectLine_Attribute", &R::EffectLine_Attribute);
    f.text("EffectLine_Blocks", &R::EffectLine_Blocks);
    f.text("EffectLine_Groups", &R::EffectLine_Groups);
    f.text("EffectLine_Wings", &R::EffectLine_Wings);
    f.text("EffectLine_Rate", &R::EffectLine_Rate);
    f.text("EffectLine_V1_A", &R::EffectLine_V1_A);
    f.text("EffectLine_V1_B", &R::EffectLine_V1_B);
    f.text("EffectLine_V2_A", &R::EffectLine_V2_A);
    f.text("EffectLine_V2_B", &R::EffectLine_V2_B);
    f.text("EffectLine_Phase_A", &R::EffectLine_Phase_A);
    f.text("EffectLine_Phase_B", &R::EffectLine_Phase_B);
    f.text("EffectLine_Width_A", &R::EffectLine_Width_A);
    f.text("EffectLine_Width_B", &R::EffectLine_Width_B);
    f.text("EffectLine_PWM_Attack", &R::EffectLine_PWM_Attack);
    f.text("EffectLine_PWM_Decay", &R::EffectLine_PWM_Decay);
    f.text("EffectLine_Interleave", &R::EffectLine_Interleave);
    f.int64("EffectLine_Flag_Form", &R::EffectLine_Flag_Form);
    f.int64("EffectLine_Flag_SubForm", &R::EffectLine_Flag_SubForm);
    f.text("EffectLine_Flag_PWM_Type", &R::EffectLine_Flag_PWM_Type);
    f.text("EffectLine_Flag_Absolute_Mode", &R::EffectLine_Flag_Absolute_Mode);
    f.text("EffectLine_Flag_Attack", &R::EffectLine_Flag_Attack);
    f.text("EffectLine_Flag_Decay", &R::EffectLine_Flag_Decay);
    f.text("EffectLine_Flag_Reverse", &R::EffectLine_Flag_Reverse);
    f.text("EffectLine_Flag_Bounce", &R::EffectLine_Flag_Bounce);
    f.text("EffectLine_Flag_Speed_Master", &R::EffectLine_Flag_Speed_Master);
    f.text("EffectLine_V1_P_Name", &R::EffectLine_V1_P_Name);
    f.text("EffectLine_V1_P_ID", &R::EffectLine_V1_P_ID);
    f.text("EffectLine_V2_P_Name", &R::EffectLine_V2_P_Name);
    f.text("EffectLine_V2_P_ID", &R::EffectLine_V2_P_ID);
    f.text("EffectLine_Fixture_List", &R::EffectLine_Fixture_List);
    f.uuid();
}

namespace {

// The channel and fixture an item names: "C12", "F3" or "F3/C12".
void parseItem(const QString& item, QString& channel, QString& fixture)
{
    // The callers reuse the same two strings for each item. Without clearing, the channel of "C12"
    // would still be set when the following "F3" is read.
    channel.clear();
    fixture.clear();
    // "F3/C12" splits into "F3" and "C12", giving fixture "3" and channel "12". The initial
    // decides, not the position, and a piece with another initial is ignored.
    for (const QString& piece : item.trimmed().split(QLatin1Char('/'))) {
        if (piece.startsWith(QLatin1Char('C'), Qt::CaseInsensitive))
            channel = piece.mid(1);
        else if (piece.startsWith(QLatin1Char('F'), Qt::CaseInsensitive))
            fixture = piece.mid(1);
    }
}

} // namespace

bool CMA2_EffectLine::DoesEffectHaveChannelsOrFixtures() const { return !EffectLine_Fixture_List.isEmpty(); }

int64_t CMA2_EffectLine::CountChannelsFixtures() const
{
    // One TAB separates two items, so "C12", TAB, "F3" counts 1 + 1 = 2. The empty list needs its
    // own case, or it would count as 1.
    return EffectLine_Fixture_List.isEmpty() ? 0 : EffectLine_Fixture_List.count(QLatin1Char('\t')) + 1;
}

bool CMA2_EffectLine::IsChannelInEffect(const QString& channel) const
{
    QString c;
    QString f;
    for (const QString& item : EffectLine_Fixture_List.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        parseItem(item, c, f);
        // Items that name only a fixture leave c empty and are passed over, so they cannot match
        // an empty channel.
        if (!c.isEmpty() && fw::TextEquals(c, channel))
            return true;
    }
    return false;
}

// Works like IsChannelInEffect but compares the fixture part, so "F3/C12" is found both by fixture
// 3 and by channel 12.
bool CMA2_EffectLine::IsFixtureInEffect(const QString& fixture) const
{
    QString c;
    QString f;
    for (const QString& item : EffectLine_Fixture_List.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        parseItem(item, c, f);
        if (!f.isEmpty() && fw::TextEquals(f, fixture))
            return true;
    }
    return false;
}

namespace {

// Puts the TAB between items only, never at the start. Duplicates are not checked: adding channel
// 5 twice makes two items, and CountChannelsFixtures counts both.
void appendItem(QString& list, const QString& item)
{
    if (!list.isEmpty())
        list += QLatin1Char('\t');
    list += item;
}

} // namespace

void CMA2_EffectLine::AddFixture(const QString& fixture) { appendItem(EffectLine_Fixture_List, QLatin1Char('F') + fixture); }

void CMA2_EffectLine::AddChannel(const QString& channel) { appendItem(EffectLine_Fixture_List, QLatin1Char('C') + channel); }

// Makes one item of the pair: fixture 3 with channel 12 added to "C7" gives "C7", TAB, "F3/C12",
// which counts as 2.
void CMA2_EffectLine::AddFixtureChannel(const QString& fixture, const QString& channel)
{
    appendItem(EffectLine_Fixture_List, QLatin1Char('F') + fixture + QStringLiteral("/C") + channel);
}
