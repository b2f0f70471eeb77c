// Where and under which names the update installer writes the suite's files, and which files of
// earlier versions it removes. Everything that differs between Windows and other systems is here.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelvra::setup {

// The program file: "Kelvra.exe" on Windows, "Kelvra" elsewhere.
std::string_view programFileName();

// The folder offered before the user picks one.
std::string_view defaultInstallPath();

// One file carried inside the installer: its resource name, the name it is written under in the
// installation folder, and the progress shown once it is loaded.
struct PayloadFile {
    std::string_view resource;  // resource alias under ":/payload/"
    std::string_view writtenAs; // file name in the installation folder
    int progressAfterLoad;      // percent
};

const std::array<PayloadFile, 6>& payloadFiles();

// Progress shown before the first file is loaded and after the last one is written.
inline constexpr int kProgressStart = 10;
inline constexpr int kProgressDone = 100;

// Names of files left by earlier versions, in lower case.
const std::array<std::string_view, 10>& earlierVersionFiles();

// True when a file of the installation folder belongs to an earlier version; the comparison
// ignores the case of ASCII letters, as file names do on Windows.
bool isEarlierVersionFile(std::string_view fileName);

} // namespace kelvra::setup
