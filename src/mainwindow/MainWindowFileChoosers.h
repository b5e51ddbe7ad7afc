#pragma once

#include "platform/prompts/Prompts.h"

#include <QList>
#include <QString>

// Where the main window's text-file choosers start and what they offer.
namespace MainWindowFileChoosers {

// The "Documents" folder under the root of the first volume.
QString DocumentsFolder();
// The text file types, as one filter.
QList<Prompts::FileFilter> TextFileFilters();

} // namespace MainWindowFileChoosers
