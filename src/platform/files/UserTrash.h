#pragma once

#include <QString>

// The user's trash, where a moved file can be restored from.
namespace UserTrash {

// Moves a file or folder to the trash. Answers 0, or the framework's error
// code (FolderItem's codes; the system's errno where it has no code of its own).
// The trash folders are made and checked first: the platform's own move falls
// back to a folder in the current directory when it cannot make them, and
// never returns when they are taken by plain files.
int MoveToTrash(const QString& path);

} // namespace UserTrash
