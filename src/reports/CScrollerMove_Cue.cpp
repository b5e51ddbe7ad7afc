/*
 * Collects the channel moves of one cue and turns a channel's move into the text of its report
 * cell. The Add methods append entries, and each query goes through find() to the first entry of
 * that channel. The entry's kind flags and IsAbsolute then choose between plain numbers, joined
 * texts and a console label. Labels come from a ScrollerMoveLabels that the cue points to but does
 * not own.
 */
#include "reports/CScrollerMove_Cue.h"

#include "common/text/modTextTimeUtils.h"
#include "platform/text/FwText.h"

namespace {

constexpr int64_t kEosFormat = 3;

// A value read as a number and rounded to whole (halves away from zero).
QString wholeText(const QString& value)
{
    return QString::number(modTextTimeUtils::NearestWhole(modTextTimeUtils::NumberValue(value)));
}

} // namespace

QString ScrollerMoveLabels::Label(const QString& value) const
{
    // Calling an empty std::function throws, so the lookup is tested as well as the format.
    if (consoleDataFormat == kEosFormat && eosLabel)
        return eosLabel(value);
    return value;
}

CScrollerMove_Cue::CScrollerMove_Cue(const QString& cueNumber, const QString& part, const ScrollerMoveLabels* labels)
    : CueNumber(cueNumber), Part(part), mLabels(labels)
{}

void CScrollerMove_Cue::AddChannel(const QString& channel, const QString& data, bool isAbsolute, bool isLiveMove)
{
    // The number of arguments picks the entry's constructor: four for a plain value, five for hue
    // and saturation, seven for a colour mix.
    ChannelArray.emplace_back(channel, data, isAbsolute, isLiveMove);
}

void CScrollerMove_Cue::AddChannelCMY(const QString& channel, const QString& cyan, const QString& amber, const QString& magenta,
                                      bool isAbsolute, bool isLiveMove)
{
    // The false sends the three values to cyan, amber and magenta; AddChannelRGB passes true.
    ChannelArray.emplace_back(channel, false, cyan, amber, magenta, isAbsolute, isLiveMove);
}

void CScrollerMove_Cue::AddChannelRGB(const QString& channel, const QString& red, const QString& green, const QString& blue,
                                      bool isAbsolute, bool isLiveMove)
{
    ChannelArray.emplace_back(channel, true, red, green, blue, isAbsolute, isLiveMove);
}

void CScrollerMove_Cue::AddChannelHueSat(const QString& channel, const QString& hue, const QString& sat, bool isAbsolute,
                                         bool isLiveMove)
{
    ChannelArray.emplace_back(channel, hue, sat, isAbsolute, isLiveMove);
}

// The pointer leads into ChannelArray, so a later Add call can make it invalid; the callers here
// use it at once and don't keep it.
const CScrollerMove_Channel* CScrollerMove_Cue::find(const QString& channel) const
{
    for (const CScrollerMove_Channel& entry : ChannelArray)
        if (fw::TextEquals(entry.Channel, channel))
            return &entry;
    return nullptr;
}

QString CScrollerMove_Cue::label(const QString& value) const { return mLabels ? mLabels->Label(value) : value; }

QString CScrollerMove_Cue::GetChannelParameterData(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    if (!entry)
        return {};
    auto mix = [&](const QString& first, const QString& second, const QString& third) {
        // Absolute values of "49.6", "0" and "100" become "50/0/100", and no label is looked up.
        if (entry->IsAbsolute)
            return wholeText(first) + QLatin1Char('/') + wholeText(second) + QLatin1Char('/') + wholeText(third);
        // Three equal references, such as "CP 5" each time, shrink to the one label of "CP 5";
        // when one differs, the three texts are joined as they are, without labels.
        if (fw::TextEquals(first, second) && fw::TextEquals(second, third))
            return label(first);
        return first + QLatin1Char('/') + second + QLatin1Char('/') + third;
    };
    if (entry->IsCMY)
        return mix(entry->ParameterCyan, entry->ParameterAmber, entry->ParameterMagenta);
    if (entry->IsRGB)
        return mix(entry->ParameterRed, entry->ParameterGreen, entry->ParameterBlue);
    if (entry->IsHueSat) {
        // An absolute pair stays a pair even when equal, so 50 and 50 show as "50/50"; unlike a
        // mix, it is not rounded.
        if (!entry->IsAbsolute && fw::TextEquals(entry->ParameterHue, entry->ParameterSat))
            return label(entry->ParameterHue);
        return entry->ParameterHue + QLatin1Char('/') + entry->ParameterSat;
    }
    return entry->IsAbsolute ? entry->ParameterData : label(entry->ParameterData);
}

bool CScrollerMove_Cue::IsChannelParameterDataAbsolute(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    return entry && entry->IsAbsolute;
}

bool CScrollerMove_Cue::IsChannelParameterDataCMY(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    return entry && entry->IsCMY;
}

bool CScrollerMove_Cue::IsChannelParameterDataLiveMove(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    return entry && entry->IsLiveMove;
}

bool CScrollerMove_Cue::IsChannelParameterDataRGB(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    return entry && entry->IsRGB;
}

bool CScrollerMove_Cue::IsChannelParameterDataHueSat(const QString& channel) const
{
    const CScrollerMove_Channel* entry = find(channel);
    return entry && entry->IsHueSat;
}
