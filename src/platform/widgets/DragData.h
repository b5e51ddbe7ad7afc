#pragma once

#include <QString>

class QImage;
class QMimeData;

// What the program's drags carry.
namespace DragData {

// The program's own drag type of a library gobo: its UUID as raw data. The gobo
// library list offers it and the wheel drawing takes only it.
inline constexpr char kGoboMimeType[] = "application/x-orvane-gobo";

// A drag item holding only the gobo's UUID.
QMimeData* MakeGoboData(const QString& uuid);
// The UUID of a gobo drag; empty for any other drag.
QString GoboUUID(const QMimeData* data);

// A picture drag that also offers the picture as a file already written at `filePath`,
// for targets that take files.
QMimeData* MakePictureFileData(const QImage& picture, const QString& filePath);

// The program's own temporary folder for files handed out by drags: made on first use,
// readable by the user only, removed with everything in it when the program ends.
QString PrivateTempFolder();
// A file name made from data: path separators, ".." and control characters removed, so
// the file stays inside the folder it is written to. An empty result becomes "-".
QString CleanFileName(const QString& name);
// The name of a file a drag hands out from PrivateTempFolder: the name as given, less
// "/" and NUL, the only characters this platform's file names cannot hold. Nothing else
// can lead out of the folder.
QString DragFileName(const QString& name);

} // namespace DragData
