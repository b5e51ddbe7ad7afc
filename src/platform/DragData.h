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

} // namespace DragData
