#pragma once

#include "platform/files/FolderItem.h"

// An existing, readable file in a folder where nobody, root included, can
// make a file: writing a replacement beside it fails and it stays as it was.
inline FolderItem UnwritableFile() { return FolderItem(QStringLiteral("/proc/version")); }
