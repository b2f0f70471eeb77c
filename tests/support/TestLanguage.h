// The interface language of a test: English installed for a test that checks the English texts,
// and removed again so the next test sees the Russian sources without any translator.
#pragma once

#include <QString>

namespace kelvra {

// Installs the program's translations of `language` ("en", "ru"); false when it has none compiled in.
bool installTestLanguage(const QString& language);
void uninstallTestLanguage();

} // namespace kelvra
