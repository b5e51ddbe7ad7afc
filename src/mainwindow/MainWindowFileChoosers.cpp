#include "mainwindow/MainWindowFileChoosers.h"

#include "common/FileTypes.h"
#include "platform/files/FileType.h"

#include <QDir>

// "Documents" at the top of the first volume, not the user's own documents
// folder; a chooser given a folder that is missing starts nearby.
QString MainWindowFileChoosers::DocumentsFolder() { return QDir::rootPath() + QStringLiteral("Documents"); }

QList<Prompts::FileFilter> MainWindowFileChoosers::TextFileFilters()
{
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    return {{QStringLiteral("Text"), FileType::PatternsForFilter(FileTypesText::All())}};
}
