#pragma once

#include <QString>

#include <memory>

class CCueList_CueInfo;
class SQLiteDatabase;

// Finds a cue's documentation record. The cue list panel takes a stored part
// '' or '0' for a cue asked for with an empty part; the cue view takes only ''.
namespace CueInfoLookup {

enum class EmptyPart { EmptyOrZero, EmptyOnly };

// The first stored record of the cue, loaded; null when none is stored or
// the query fails. Without `withPhotos` the photo columns are not read and the
// record says so (mPhotosLeftStored). A null database raises the nil-object
// exception naming `who`.
std::shared_ptr<CCueList_CueInfo> Stored(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                         const QString& cueNumber, const QString& part, EmptyPart rule, const char* who,
                                         bool withPhotos = true);
// The stored record of a UUID; null when none is stored or the query fails.
std::shared_ptr<CCueList_CueInfo> ByUUID(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid, bool withPhotos);
// A new, unstored record for the cue, with a fresh UUID.
std::shared_ptr<CCueList_CueInfo> New(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID,
                                      const QString& cueNumber, const QString& part);

} // namespace CueInfoLookup
