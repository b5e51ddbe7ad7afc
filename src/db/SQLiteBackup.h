#pragma once

#include <QString>

struct sqlite3;

// Writes a complete copy of an open SQLite database over a file the user owns,
// so that at every moment the target is either the old file or the whole new one.
//
// - The copy goes through SQLite's backup API into a hidden temporary file beside
//   the target (".<name>.part-<8 hex digits>"). That file is thrown away on any
//   failure, so it runs without a journal; it is synced before it is renamed over
//   the target, and the folder is synced after the rename.
// - Any path the system opens will do: SQLite opens the copy by a short name of
//   its folder, so its own limit on the length of a path (512 bytes) binds
//   neither the target nor its temporary file.
// - The new file takes the old one's permission bits. When the target is a
//   symbolic link, the file at the end of the link chain is replaced and the link
//   stays.
// - Temporary files (and journals) that interrupted saves of the same target left
//   behind are removed at the start of the next save.
//
// Stateless; callers serialise use of the source connection (hold its lock).
// Failures are reported in the outcome, never raised. Every failure before the
// rename leaves the target as it was; only a folder that cannot be synced after
// the rename fails with the new file already in place (the save counts as not
// done, so the document stays marked changed and is saved again).
namespace SQLiteBackup {

struct Outcome {
    int code = 0;    // SQLite result code; 0 (SQLITE_OK) once the copy replaced the target
    QString message; // empty on success
    bool Ok() const { return code == 0; }
};

// Copies the "main" database of `source` to `destination` as described above.
Outcome WriteCopy(sqlite3* source, const QString& destination);

// Copies the "main" database of `source` into `destination` as a plain file
// copy does: the file is made there and written in place, no temporary file,
// no rename, no sync. A file already at `destination` is refused
// (SQLITE_CANTOPEN; the caller deletes one it means to replace), and a copy
// that fails part-way removes what it wrote.
Outcome WriteNewCopy(sqlite3* source, const QString& destination);

// The file a save to `destination` replaces: absolute, its folder free of links,
// and the end of its chain of symbolic links when it is one. A chain that loops
// (or runs too long) stays at the last link reached.
QString ResolvedTarget(const QString& destination);

// Removes the temporary files that interrupted saves of `target` (an already
// resolved path) left beside it, with their journals; other files stay. Returns
// how many were removed.
int SweepStaleTemps(const QString& target);

} // namespace SQLiteBackup
