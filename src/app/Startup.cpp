#include "app/Startup.h"

#include <QApplication>
#include <QMainWindow>

namespace Startup {

int Run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZIDEZOZ"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("ZIDEZOZ"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}

} // namespace Startup
