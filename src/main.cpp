#include "app/App.h"
#include "common/FileTypes.h"
#include "platform/graphics/AppFonts.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/EventGuard.h"
#include "platform/files/FolderItem.h"
#include "platform/graphics/RawJpegImporter.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Big camera pictures (45 MP and more) decode; anything past this is refused.
    QImageReader::setAllocationLimit(RawJpegImporter::kAllocationLimitMB);
    AppResources::Init();
    AppFonts::Install();
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setOrganizationDomain(QStringLiteral("kelm.com"));
    QApplication::setApplicationVersion(QStringLiteral("1.4.0"));

    FileTypes::CreateAll();
    App& orvane = App::instance();
    orvane.Install();

    // A show document named on the command line is handed over like a
    // double-clicked one: kept until the start-up sequence has finished.
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i < args.size(); ++i)
        if (QFileInfo(args.at(i)).isFile())
            orvane.Event_OpenDocument(FolderItem(QFileInfo(args.at(i)).absoluteFilePath()));

    QTimer::singleShot(0, &orvane,
                       [&orvane] { EventGuard::Run(QStringLiteral("App.Event_Open"), [&orvane] { orvane.Event_Open(); }); });
    return app.exec();
}
