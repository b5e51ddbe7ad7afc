#pragma once

#include "platform/files/FolderItem.h"
#include "platform/graphics/FwPicture.h"

#include <QImage>
#include <QString>
#include <vector>

namespace PAF_PrintKit {

// Stored report images: the pictures that report templates place by name, one
// PNG file "<name>.png" each in the "Images" folder of the report preferences
// folder (PreferencesModule::ImagesFolder). A name holding "/" or NUL never
// names a file, so no name from a template or a user reaches outside that
// folder.

// The stored image of a name, or a null picture: for a blank or unusable name,
// a missing folder or file, a file that is not a picture or whose size exceeds
// the image allocation limit. Never raises and shows nothing. Reads and decodes
// the file on every call and shares nothing between calls, so it is safe on any
// thread (the report thread loads its images).
FwPicture LoadStoredImage(const QString& name);

// Asks for a picture file (every file listed), then for its name ("Please
// name this image"), and stores it as PNG, asking before it replaces an image
// of that name. Cancelling, a file that is not a picture or is too large, and
// an empty name store nothing silently; the name is taken as typed (blanks
// too), and one with a slash or too long for a file name shows why and
// stores nothing.
// Main thread; a failure to delete the old file or write the new one raises an
// IOException.
void AddStoredImageFromFile();

// Stores the picture opened from a dropped file under the file's name without
// its extension, as PNG, asking before it replaces an image of that name.
// Answers the image name, or "" when nothing was stored. Main thread; a
// failure to delete the old file or write the new one raises an IOException.
QString StoreDroppedImage(const FolderItem& file, const QImage& picture);

// The text after the last "." of the file's name; "" when the name holds no
// ".", begins with ".", or that text holds a space.
QString FileExtension(const FolderItem& file);

// Opens a picture file the user picked or dropped, its size checked against
// the image allocation limit before it is decoded; a null image when it is not
// a readable picture or too large.
QImage OpenPictureFile(const QString& path);

// The stored images of a folder: its files whose name ends with ".png"
// (letter case ignored), in the folder's order.
std::vector<FolderItem> StoredImageFiles(const FolderItem& folder);

// Whether a name can name a stored image file inside the images folder: no
// "/" or NUL, and "<name>.png" within the file system's name length.
bool IsUsableImageName(const QString& name);

} // namespace PAF_PrintKit
