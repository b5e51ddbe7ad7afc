#pragma once

#include "common/observers/CMessageSubject.h"

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>

namespace VirtualConsole {

// The number a word begins with (sign, digits, fraction); 0 for a word that
// begins with none.
double NumberAtStart(const QString& word);
// That number truncated toward zero. Beyond 64 bits it saturates.
int64_t NumericValue(const QString& word);

// A channel or fixture number with its kind.
class CChannelFixture {
public:
    int64_t Number = 0;
    // "Channel" or "Fixture".
    QString Type;

    static CChannelFixture CreateChannel(int64_t number);
    static CChannelFixture CreateFixture(int64_t number);
    // -1, 0 or 1. A channel and a fixture never compare equal: with equal
    // numbers each calls itself the greater. That is no strict weak order, so
    // it must never drive a sort or an ordered container.
    int64_t Operator_Compare(const CChannelFixture* other) const;
};

// The channel selection of the console a show's data came from, fed by the
// console's command lines. One per open show, shared by its main window and,
// while connected, the OSC link. Main thread only.
class CVirtualConsole : public CMessageSubject {
public:
    // Console types: 1 Eos, 2 grandMA2, 3 Hog 4, 4 Vx76.
    explicit CVirtualConsole(int64_t consoleType);
    ~CVirtualConsole() override;

    int64_t ConsoleType() const { return mConsoleType; }
    // In order of first addition; every entry above 0, none twice.
    const QList<int64_t>& SelectedChannels() const { return mSelectedChannels; }
    int64_t SelectedChannelPointer() const { return mSelectedChannelPointer; }
    QString LastPresetRecall() const { return mLastPresetRecall; }
    QString GetLastRecalledPreset() const { return mLastPresetRecall; }

    // Numbers of 0 or below are ignored; an added number already selected
    // keeps its place.
    void AddToChannelSelection(int64_t channel);
    void AddChannelToSelection(int64_t channel) { AddToChannelSelection(channel); }
    void RemoveFromChannelSelection(int64_t channel);
    // Inclusive, walked from first towards last (descending when first is
    // the larger). A range ending above 99,999 or spanning more than 100,000
    // numbers is ignored with one log line: walked one by one it would hold
    // the main thread for minutes.
    void AddRangeToChannelSelection(int64_t first, int64_t last);
    void RemoveRangeFromChannelSelection(int64_t first, int64_t last);
    // Empties the selection and forgets the walking position.
    void ClearChannelSelection();
    // The numbers joined by "," ("12,3,101"), empty for no selection.
    QString GetChannelSelectionText() const;

    // Empties the selection and forgets the walking position; the console
    // type, the last recalled preset and the observers stay.
    void Reset() { ClearChannelSelection(); }
    // A command line the console reports, read with the grammar of the
    // console type: Eos command lines and grandMA2 executed commands; Hog 4
    // and Vx76 lines are ignored.
    void ProcessCommandLine(const QString& line);
    // The Eos console's active channels, ranges already expanded, "5,12".
    void EOS_SetActiveChannels(const QString& channels);

private:
    void EOS_ProcessCommandLine(QString line);
    void EOS_SelectChannels(const QString& clause);
    void EOS_SelectTarget(const QString& clause);
    void MA2_ProcessExecutedCommandLine(const QString& command);
    void MA2_ProcessChannelFixtureSelection(const QStringList& words);
    QString MA2_GetNextChannel();
    QString MA2_GetPreviousChannel();
    // Words from `from` on: numbers, "Thru", "+" and "-".
    void RunChannelTokens(const QStringList& words, qsizetype from);
    // False, silently, for a range too long to walk.
    static bool RangeIsWalkable(int64_t first, int64_t last);

    QList<int64_t> mSelectedChannels;
    QSet<int64_t> mSelectedSet;
    int64_t mConsoleType = 0;
    int64_t mSelectedChannelPointer = -1;
    QString mLastPresetRecall;
};

} // namespace VirtualConsole
