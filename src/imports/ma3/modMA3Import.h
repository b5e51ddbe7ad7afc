#pragma once

#include <QString>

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
// transaction guard, first removing the rows it replaces (the context's
// replaceOldRows, run once). A refused row raises a DatabaseException with
// its "... Save Object Error: " text, which ends the file's run; a failed
// removal or commit rolls the whole object back (logged as an error line, the
// closing count 0). Anything raised rolls back too and passes on. A null
// object does nothing.
void SaveCueListData(MA3ImportContext& ctx, const CMA3Sequence* sequence);
void SaveStageData(MA3ImportContext& ctx, const CMA3Stage* stage);
void SavePresetData(MA3ImportContext& ctx, const CMA3Preset* preset);

} // namespace modMA3Import
