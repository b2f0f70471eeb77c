#include "setup/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>

namespace kelvra::setup {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath)) {
    // No age limit: a long installation keeps its lock; a dead holder is detected by its process id.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

QString SingleInstance::defaultLockPath() {
    // One lock per user: the temporary folder may be shared, and another user's stale lock could
    // not be removed.
    const QByteArray user =
        QCryptographicHash::hash(QDir::homePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir::temp().filePath(QStringLiteral("KelvraSetup-%1.lock").arg(QString::fromLatin1(user)));
}

} // namespace kelvra::setup
