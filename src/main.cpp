#include "app/App.h"
#include "platform/AppResources.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppResources::Init();
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setOrganizationDomain(QStringLiteral("kelm.com"));
    QApplication::setApplicationVersion(QStringLiteral("1.4.0"));

    // The start-up runs from the first turn of the event loop.
    QTimer::singleShot(0, [] {
        App::instance().RegisterMenuHandlers();
        if (!App::instance().CreateNewDocument())
            QCoreApplication::quit();
    });
    return app.exec();
}
