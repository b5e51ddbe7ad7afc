#pragma once

#include <QString>
#include <cstdint>
#include <memory>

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
// an error, is not counted, and the other rows go on, but for the part rows of
// a cue whose own row was refused: they go with it, each logged. Every row the
// show refused counts among the file's refused rows (the context's `kept`). A commit the show
// refuses (another program reading the file) logs its "... Commit Error: "
// line and keeps the rows waiting on the connection for the run's next
// commit, which takes them with it; the run ends what still waits (the
// context's `kept`). Anything raised rolls the object back and passes on. A
// transaction SQLite ended by itself after a refused row raises a
// DatabaseException. A null object does nothing. The removal of the old rows
// the object replaces, waiting in the context's `kinds`, goes in with the
// first of its rows the show takes; an object none of whose rows went in is
// taken back whole, and the show keeps the old rows.
void SaveCueListData(MA3ImportContext& ctx, const CMA3Sequence* sequence);
void SaveStageData(MA3ImportContext& ctx, const CMA3Stage* stage);
void SavePresetData(MA3ImportContext& ctx, const CMA3Preset* preset);

} // namespace modMA3Import
