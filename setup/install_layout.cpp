/*
 * Holds the installer's fixed file names for each platform: the program, its two modules and the
 * default folder, the six payload files in load order with the progress reached after each, and
 * the lower-case names of earlier versions' files, which are matched ignoring the case of ASCII
 * letters.
 */
#include "setup/install_layout.h"

#include <algorithm>

namespace kelvra::setup {

namespace {

#ifdef _WIN32
constexpr std::string_view kProgramFile = "Kelvra.exe";
constexpr std::string_view kSoundModuleFile = "kelvra_sound.dll";
constexpr std::string_view kPlotModuleFile = "kelvra_plot.dll";
constexpr std::string_view kDefaultFolder = "C:\\Program Files\\Kelvra";
#else
constexpr std::string_view kProgramFile = "Kelvra";
constexpr std::string_view kSoundModuleFile = "kelvra_sound.so";
constexpr std::string_view kPlotModuleFile = "kelvra_plot.so";
constexpr std::string_view kDefaultFolder = "/opt/Kelvra";
#endif

// Only A to Z change, whatever the locale; every other byte, such as those of a UTF-8 Cyrillic
// name, passes through unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string_view programFileName() { return kProgramFile; }

std::string_view defaultInstallPath() { return kDefaultFolder; }

const std::array<PayloadFile, 6>& payloadFiles() {
    // Built on the first call and kept; the progress values rise from 20 to 90 in load order.
    static const std::array<PayloadFile, 6> files = {{
        {"101", kProgramFile, 20},
        {"102", "KelvraHelp.chm", 30},
        {"103", "License.txt", 50},
        {"104", "Readmi.txt", 70},
        // The program's modules (sound cues, the АЧХ plot), beside it, where it looks first.
        {"105", kSoundModuleFile, 80},
        {"106", kPlotModuleFile, 90},
    }};
    return files;
}

const std::array<std::string_view, 10>& earlierVersionFiles() {
    static const std::array<std::string_view, 10> names = {
        "kelvra1.exe", "kelvra.exe", "kelvra1.hlp", "kelvra.hlp", "kelvra.chm",
        "license.txt", "readmi.txt", "pker.wav",    "pkop.wav",   "pkzw.wav",
    };
    return names;
}

bool isEarlierVersionFile(std::string_view fileName) {
    std::string lower(fileName);
    // Lowering the name turns "ReadMi.TXT" into "readmi.txt", which then matches the table.
    std::transform(lower.begin(), lower.end(), lower.begin(), lowerAscii);
    const auto& names = earlierVersionFiles();
    return std::find(names.begin(), names.end(), lower) != names.end();
}

} // namespace kelvra::setup
