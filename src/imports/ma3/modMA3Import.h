#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteTransaction;
struct CMA3Cue;
struct CMA3Preset;
struct CMA3Sequence;
struct CMA3Stage;
struct MA3ImportContext;

// The state of one grandMA3 import run that the element handlers and savers
// share.
namespace modMA3Import {

// Whether the element handlers write their trace lines; off from start-up.
bool HandlerLogging();
void SetHandlerLogging(bool on);
// A handler's trace line: to the debug log while handler logging is on. The forms
// taking a literal build no text while it is off: they run for every element.
void Log(const QString& text);
void Log(const char* text);
void Log(const char* prefix, const QString& rest);

// Whether an element or attribute name is the literal, ignoring letter case, without
// making a text of the literal.
inline bool NameIs(QStringView name, const char* literal)
{
    return name.compare(QLatin1String(literal), Qt::CaseInsensitive) == 0;
}

// "yes" or "true" in any letter case; every other text is false.
bool TextToBoolean(const QString& text);

// The savers: each writes one parsed object into the show inside one
// transaction guard. A refused row logs its "... Save Object Error: " line as
// an error, is not counted, and the other rows go on; a failed commit rolls
// the whole object back (logged as an error line, the closing count 0), and
// so does anything raised, which passes on. A transaction SQLite ended by
// itself after a refused row raises a DatabaseException. A null object does
// nothing.
void SaveCueListData(MA3ImportContext& ctx, const CMA3Sequence* sequence);

// The cue list saver fed cue by cue as a sequence is read, so a big export is
// never held whole: the sequence's rows go in one transaction guard, begun at
// its first cue and committed by Finish, with the same lines and counts as
// SaveCueListData over the whole sequence. A saver let go of without Finish
// (a parse error, a stop) rolls every row it wrote back: a sequence whose end
// never came is not saved.
class CueListSaver {
public:
    // The sequence's number and name are read now: they come from its start element.
    CueListSaver(MA3ImportContext& ctx, const CMA3Sequence& sequence);
    ~CueListSaver();
    CueListSaver(const CueListSaver&) = delete;
    CueListSaver& operator=(const CueListSaver&) = delete;

    void Save(const CMA3Cue& cue);
    void Finish();

private:
    MA3ImportContext& mCtx;
    QString mSequenceName, mSequenceID;
    int64_t mSequenceIndex = 0;
    std::unique_ptr<SQLiteTransaction> mGuard;
    int64_t mSaved = 0;
    int64_t mRows = 0; // every row written, part rows included
};
void SaveStageData(MA3ImportContext& ctx, const CMA3Stage* stage);
void SavePresetData(MA3ImportContext& ctx, const CMA3Preset* preset);

} // namespace modMA3Import
