#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

struct DocContext;
class IImportProgress;

// Whole Hog 2 channels are a fixture type and a number within it; the show
// keeps a user number (a show channel) for each pair in Hog2UserNums, which
// the Hog 2 cue import maps every channel through.
namespace modHog2Import {

enum class Outcome {
    NoChannels, // the table holds no pair: no dialog, no cue import
    Cancelled,  // the user numbers dialog was left without Done
    Confirmed,  // Done: the cue import ran
};

// The pairs of a file whose Hog2UserNums row the show refused while the
// file's channels were read, each with the show's reason. Their channels have
// no show channel, so the cue import leaves their cue data out: for the
// show's refusal, not because the user gave them none.
class RefusedUserNumbers {
public:
    void Add(int64_t typeChannel, const QString& fixtureType, const QString& reason);
    // The show's reason; empty when it did not refuse the pair's row.
    QString Reason(int64_t typeChannel, const QString& fixtureType) const;

private:
    static QString key(int64_t typeChannel, const QString& fixtureType);
    QHash<QString, QString> mReasons;
};

// An optional sign, digits, and an optional point with digits: "12", "-3",
// "12.7". Neither "1e3" nor " 12" nor "" is one.
bool IsWholeNumber(const QString& text);

// Reads a data row (line 4 on) of a cue list file for the channel it names:
// a field 1 text, or a field 2 text that is no number, becomes the fixture
// type, carried in `fixtureType` from row to row; a numeric field 2, or field
// 3 after a type in field 2, is the channel's number within that type. The
// user numbers record each channel by this pair, and the cue import looks its
// channels up by it, so both read the file alike.
std::optional<int64_t> ReadChannelPair(const QStringList& fields, QString& fixtureType);

// The two lines that open a Hog 2 cue list file's part of the import log,
// written whatever the log keeps: 34 hyphens, then the file's display name.
void LogFileStart(DocContext& ctx, const QString& path);
// Reads the cue list file's fixture types and channel numbers into
// Hog2UserNums (the missing pairs only, each inserted on its own), lets
// `runDialog` have the user number them, and on Done runs `runCueImport`. An
// unreadable file raises IOException. `refused`, when given, holds the pairs
// whose row the show refused before `runCueImport` runs.
Outcome LoadHog2UserNumbers(DocContext& ctx, const QString& path, IImportProgress* progress,
                            const std::function<bool(DocContext&)>& runDialog, const std::function<void()>& runCueImport,
                            RefusedUserNumbers* refused = nullptr);
// Adds the pair with user number 0, marked new, when the table lacks it; an
// insert the show refuses shows the database's message in a message box and
// answers false, the message in `reason` when given.
bool AddHog2UserNumber(DocContext& ctx, int64_t typeChannel, const QString& fixtureType, QString* reason = nullptr);
// The show channel the user gave the pair; 0 for none, or when the query fails.
int64_t GetHog2Channel(DocContext& ctx, int64_t typeChannel, const QString& fixtureType);

} // namespace modHog2Import
