// "Справка": the compiled help file KelvraHelp.chm from the current directory, handed to the
// desktop; where the desktop cannot open it, the same pages in the built-in help viewer.
#pragma once

#include <QString>

namespace kelvra {

// Opens the help at a page of the help project ("pkontur.htm"); an empty or unknown page opens the
// contents page index.htm. The desktop's viewer always starts at its own first page.
void showHelp(const QString& page = QString());

} // namespace kelvra
