#include "setup/SingleInstance.h"

#include <QDir>

namespace kelvra::setup {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // No age limit: a long installation keeps its lock; a dead holder is detected by its process id.
    lock_->setStaleLockTime(0);
    acquired_ = lock_->tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    return QDir::temp().filePath(QStringLiteral("KelvraSetup.lock"));
}

}  // namespace kelvra::setup
