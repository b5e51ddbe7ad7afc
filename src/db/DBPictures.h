#pragma once

#include <QByteArray>

class FwPicture;

// Pictures stored in show database columns.
namespace DBPictures {

// The picture held by a column's JPEG bytes; bytes that hold no readable image give
// no picture. Any exception gets the message "DBPictures.StringToPicture".
FwPicture StringToPicture(const QByteArray& jpegData);

} // namespace DBPictures
