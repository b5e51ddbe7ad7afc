#pragma once

#include <QByteArray>
#include <QString>

// The save of a text file the user chose (script and count output, scripts).
// The text replaces a file already there only once it is whole, so a failed
// save leaves that file as it was: when the folder refuses to replace it,
// `overwriteError` and the framework's error code are shown; a failed create
// or write (a full disk) shows "Exception occured during save." and the
// reason. Main thread only.
namespace TextFileSave {

enum class Result { Saved, OverwriteRefused, Failed };

Result Replace(const QString& path, const QByteArray& bytes, const QString& overwriteError);

// A folder where the file is to go is deleted first, as these saves delete
// whatever is there: 0 when nothing stands in the way any more, else the
// framework's error code of the failed deletion (a folder with something in
// it). A file there is left for the write to replace.
int RemoveFolderInTheWay(const QString& path);

} // namespace TextFileSave
