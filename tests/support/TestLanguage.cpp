#include "support/TestLanguage.h"

#include "framework/Language.h"

namespace kelvra {

bool installTestLanguage(const QString& language) { return installLanguage(language); }

void uninstallTestLanguage() { uninstallLanguage(); }

} // namespace kelvra
