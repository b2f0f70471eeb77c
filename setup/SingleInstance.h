// Keeps the installer to one running copy per user. The lock names the process that holds it, so a
// lock left by an installer that crashed is recognised as stale and taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace kelvra::setup {

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());

    // False when another running installer holds the lock.
    bool acquired() const { return acquired_; }

    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool acquired_ = false;
};

} // namespace kelvra::setup
