#include "platform/AppResources.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppResources::Init();
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setOrganizationDomain(QStringLiteral("kelm.com"));
    QApplication::setApplicationVersion(QStringLiteral("1.4.0"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
