#include "framework/Platform.h"

#include "framework/QtPlatform.h"

namespace kelvra {
namespace {
std::unique_ptr<Platform>& installed() {
    static std::unique_ptr<Platform> instance;
    return instance;
}
} // namespace

Platform& platform() {
    auto& instance = installed();
    if (!instance)
        instance = std::make_unique<QtPlatform>();
    return *instance;
}

void installPlatform(std::unique_ptr<Platform> platform) { installed() = std::move(platform); }

bool Platform::openHelp(const QUrl& file, int topic) {
    Q_UNUSED(topic);
    return openDocument(file);
}

} // namespace kelvra
