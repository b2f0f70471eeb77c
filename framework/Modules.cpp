#include "framework/Modules.h"

#include "kelvra_install_dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kelvra {

QStringList moduleCandidates(const QString& name) {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(name),
            QDir::cleanPath(program.filePath(QStringLiteral(KELVRA_MODULE_DIR_FROM_BIN_DIR "/") + name))};
}

QString moduleFile(const QString& name) {
    for (const QString& candidate : moduleCandidates(name)) {
        for (const QString& file : {candidate, candidate + QStringLiteral(".so")}) {
            if (QFileInfo(file).isFile() && QLibrary::isLibrary(file))
                return file;
        }
    }
    return {};
}

QFunctionPointer moduleEntry(const QStringList& candidates, const char* symbol) {
    for (const QString& candidate : candidates) {
        QLibrary module(candidate);
        if (!module.load())
            continue;
        if (const QFunctionPointer entry = module.resolve(symbol))
            return entry;
    }
    return nullptr;
}

} // namespace kelvra
