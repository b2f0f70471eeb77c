// Reading the desktop's font configuration (several dozen XML files) is the largest single cost of
// the first text a program shows. A FontConfigurationReader starts it on a second thread at once,
// so that it overlaps making the application object; wait() before the first widget needs a font.
#pragma once

#include <thread>

namespace kelvra {

class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader() { wait(); }
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

private:
    std::thread reader_;
};

} // namespace kelvra
