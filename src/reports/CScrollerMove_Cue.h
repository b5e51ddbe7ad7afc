#pragma once

#include "reports/CScrollerMove_Channel.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// What turns a value into the label the show's console gave it: an Eos show
// (console data format 3) with a label cache hands the value to the cache's
// lookup; any other show, or one without a cache (an empty lookup), keeps it.
// Taken from the show window on the main thread, so the report's worker never
// reads the window; the lookup holds the cache itself and locks it.
struct ScrollerMoveLabels {
    int64_t consoleDataFormat = 0;
    std::function<QString(const QString&)> eosLabel;

    QString Label(const QString& value) const;
};

// One cue (number and part) of the colour moves data, with one channel entry
// per move added to it, in the order added; duplicates are kept and the
// lookups answer from the first entry of a channel (letter case ignored,
// nothing trimmed). A lookup of a channel the cue does not hold answers the
// empty text or false. Built and read by one thread; the labels, when given,
// belong to the data set that holds the cue and outlive it.
class CScrollerMove_Cue {
public:
    CScrollerMove_Cue(const QString& cueNumber, const QString& part, const ScrollerMoveLabels* labels = nullptr);

    void AddChannel(const QString& channel, const QString& data, bool isAbsolute, bool isLiveMove);
    void AddChannelCMY(const QString& channel, const QString& cyan, const QString& amber, const QString& magenta, bool isAbsolute,
                       bool isLiveMove);
    void AddChannelRGB(const QString& channel, const QString& red, const QString& green, const QString& blue, bool isAbsolute,
                       bool isLiveMove);
    void AddChannelHueSat(const QString& channel, const QString& hue, const QString& sat, bool isAbsolute, bool isLiveMove);

    // The cell text of the channel's move: a plain value (its label unless
    // absolute); a colour mix as three whole numbers joined by "/" when
    // absolute, else one label when the three agree, else the three texts; hue
    // and saturation as one label when equal and not absolute, else "hue/sat".
    QString GetChannelParameterData(const QString& channel) const;
    bool IsChannelParameterDataAbsolute(const QString& channel) const;
    bool IsChannelParameterDataCMY(const QString& channel) const;
    bool IsChannelParameterDataLiveMove(const QString& channel) const;
    bool IsChannelParameterDataRGB(const QString& channel) const;
    bool IsChannelParameterDataHueSat(const QString& channel) const;

    QString CueNumber;
    std::vector<CScrollerMove_Channel> ChannelArray;
    QString Part;

private:
    const CScrollerMove_Channel* find(const QString& channel) const;
    QString label(const QString& value) const;

    const ScrollerMoveLabels* mLabels;
};
