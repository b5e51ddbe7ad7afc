#include "common/FileChoosers.h"

#include "common/FileTypes.h"
#include "platform/files/FileType.h"

#include <QDir>

// "Documents" at the top of the first volume, not the user's own documents
// folder; a chooser given a folder that is missing starts nearby.
QString FileChoosers::DocumentsFolder() { return QDir::rootPath() + QStringLiteral("Documents"); }

QList<Prompts::FileFilter> FileChoosers::TextFileFilters()
{
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    return {{QStringLiteral("Text"), FileType::PatternsForFilter(FileTypesText::All())}};
}
