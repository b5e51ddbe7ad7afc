#pragma once

#include "platform/prompts/Prompts.h"

#include <QList>
#include <QString>

// Where the text-file choosers of the main window and the imports start, and what they offer.
namespace FileChoosers {

// The "Documents" folder under the root of the first volume.
QString DocumentsFolder();
// The text file types, as one filter.
QList<Prompts::FileFilter> TextFileFilters();

} // namespace FileChoosers
