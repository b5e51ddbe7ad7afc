#pragma once

#include <QByteArray>
#include <QString>

// The output windows' save of a chosen file, done in place: a file already
// there is deleted first, and one that cannot be deleted stays as it was, with
// `overwriteError` and the framework's error code shown. The bytes are then
// written unbuffered, so a write the disk cuts short fails at once and what it
// wrote stays; a failed create or write shows "Exception occured during save."
// and the reason. True when the whole text was written. Main thread only.
namespace TextFileSave {

bool ReplaceInPlace(const QString& path, const QByteArray& bytes, const QString& overwriteError);

} // namespace TextFileSave
