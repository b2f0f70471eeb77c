// "Справка": the compiled help file KelvraHelp.chm handed to the desktop; where the desktop cannot
// open it, the same pages in the built-in help viewer.
#pragma once

#include <QString>

namespace kelvra {

// Opens the help at a page of the help project ("pkontur.htm"); an empty or unknown page opens the
// contents page index.htm. The desktop's viewer always starts at its own first page.
void showHelp(const QString& page = QString());

// The help file "Справка" opens: KelvraHelp.chm from the first folder that holds it, in this order:
// the current folder, the program's own folder (a build folder, an unpacked copy), the installed
// data folder beside the program's bin folder. Where none holds it, the current folder's path.
QString helpFilePath(const QString& currentFolder, const QString& programFolder);

// The same for this process: its current folder and the folder of its executable.
QString helpFilePath();

} // namespace kelvra
