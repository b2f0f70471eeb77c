#include "framework/Help.h"

#include "framework/HelpViewer.h"
#include "framework/Platform.h"

#include <QDir>
#include <QUrl>

namespace kelvra {

void showHelp(const QString& page) {
    const QString helpFile = QDir::current().absoluteFilePath(QStringLiteral("KelvraHelp.chm"));
    if (!platform().openDocument(QUrl::fromLocalFile(helpFile)))
        HelpViewer::showPage(page);
}

} // namespace kelvra
