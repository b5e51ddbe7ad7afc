#include "mainwindow/MainWindowFileChoosers.h"

#include "common/FileTypes.h"
#include "platform/files/FileType.h"

#include <QStandardPaths>

// The user's own documents folder; a chooser given one that is missing starts nearby.
QString MainWindowFileChoosers::DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QList<Prompts::FileFilter> MainWindowFileChoosers::TextFileFilters()
{
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    return {{QStringLiteral("Text"), FileType::PatternsForFilter(FileTypesText::All())}};
}
