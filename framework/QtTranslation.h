// Qt's own texts in Russian: the standard buttons ("Отмена" in an input box), the line editors'
// context menu and the file dialog come from Qt's Russian translation, which Debian ships in
// qt6-translations-l10n. Kelvra and the update installer load it at start.
#pragma once

#include <QString>

namespace kelvra {

// Installs Qt's Russian translation (qtbase_ru.qm) from folder, by default Qt's translations
// folder, into the running application. Without the file Qt's texts stay English and nothing else
// changes; false then.
bool installQtTranslation(const QString& folder = QString());

} // namespace kelvra
