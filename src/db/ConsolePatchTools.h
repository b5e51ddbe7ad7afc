#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// Lookups in the imported console patch that workers make too: they take the
// connection and the console data format instead of reaching the show window.
namespace ConsolePatchTools {

// A grandMA2 patch type without its leading type number and the blank after it.
QString MA2ProfileTypeStripTypeNumber(const QString& type);

// The console fixture type of a channel and fixture, 0 standing for the one
// not given: Whole Hog 2 reads Hog2UserNums by channel, every other console
// the first matching Patch row (a number not given is stored as NULL or 0).
// Empty when nothing matches. A failed select is logged and reads as none; a
// null connection raises NilObjectException.
QString ChannelFixtureProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t channel, int64_t fixture);
// The console fixture type of a channel (Whole Hog 2: its user number) or of
// a fixture, whatever the other number: the first matching row. Empty when
// nothing matches; a failed select is logged and reads as none; a null
// connection raises NilObjectException.
QString ChannelProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t channel);
QString FixtureProfileString(const std::shared_ptr<SQLiteDatabase>& db, int64_t format, int64_t fixture);

} // namespace ConsolePatchTools
