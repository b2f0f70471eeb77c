// Starts the update installer: one running copy at a time, beginning with the window Start.
#include "framework/Language.h"
#include "setup/SingleInstance.h"
#include "setup/Start.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // In the language Kelvra speaks.
    kelvra::installLanguage(kelvra::chosenLanguage());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/setup/picture.svg")));
    const kelvra::setup::SingleInstance instance;
    if (!kelvra::setup::openStart(instance))
        return 0;
    return QApplication::exec();
}
