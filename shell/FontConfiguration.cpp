#include "shell/FontConfiguration.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <fontconfig/fontconfig.h>
#endif

namespace kelvra {

// Fontconfig loads its configuration once per process and may be asked from any thread; Qt's font
// database, made later on the main thread, finds it loaded.
FontConfigurationReader::FontConfigurationReader() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    reader_ = std::thread([] { FcInit(); });
#endif
}

void FontConfigurationReader::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace kelvra
