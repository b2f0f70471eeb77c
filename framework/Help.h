// "Справка": the compiled help file KelvraHelp.chm handed to the desktop, at the asking window's page
// where the desktop's viewer can be told one; where the desktop cannot open it, the same pages in the
// built-in help viewer.
#pragma once

#include <QString>

namespace kelvra {

// Opens the help at a page of the help project ("pkontur.htm"); an empty or unknown page opens the
// contents page index.htm. A desktop viewer that cannot be told a page starts at its first page.
void showHelp(const QString& page = QString());

// The topic number of a page in the compiled help file; 0 for an empty or unknown page.
int helpTopic(const QString& page);

// The name of the help file of the language installed: KelvraHelp.chm, or KelvraHelp_en.chm in English.
QString helpFileName();

// The help file "Справка" opens: helpFileName() from the first folder that holds it, in this order:
// the current folder, the program's own folder (a build folder, an unpacked copy), the installed
// data folder beside the program's bin folder. Where none holds it, the current folder's path.
QString helpFilePath(const QString& currentFolder, const QString& programFolder);

// The same for this process: its current folder and the folder of its executable.
QString helpFilePath();

} // namespace kelvra
