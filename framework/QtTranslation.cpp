#include "framework/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvra {

bool installQtTranslation(const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_ru"), from) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace kelvra
