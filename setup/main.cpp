// Starts the update installer: one running copy at a time, beginning with the window Start.
#include "framework/QtTranslation.h"
#include "setup/SingleInstance.h"
#include "setup/Start.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kelvra::installQtTranslation();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/setup/picture.svg")));
    const kelvra::setup::SingleInstance instance;
    if (!kelvra::setup::openStart(instance))
        return 0;
    return QApplication::exec();
}
