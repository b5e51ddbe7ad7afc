#include "mainwindow/MainWindowFileChoosers.h"

#include "common/FileTypes.h"
#include "platform/files/FileType.h"

QString MainWindowFileChoosers::DocumentsFolder() { return QStringLiteral("/Documents"); }

QList<Prompts::FileFilter> MainWindowFileChoosers::TextFileFilters()
{
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    return {{QStringLiteral("Text"), FileType::PatternsForFilter(FileTypesText::All())}};
}
