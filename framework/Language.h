// The language of the interface: Russian, or English from the translations compiled into the
// program. KELVRA_LANGUAGE (ru or en) chooses it at start, else the choice saved in the program's
// settings, else Russian. Windows made after installLanguage speak the new language; windows already
// open get a LanguageChange event.
#pragma once

#include <QString>

namespace kelvra {

inline constexpr char kRussian[] = "ru";
inline constexpr char kEnglish[] = "en";

// The settings file of the program (the user's configuration folder).
QString kelvraSettingsFile();

// "ru" or "en"; anything else is not a language of the program.
bool isKnownLanguage(const QString& language);

// The language to start in: KELVRA_LANGUAGE, else the saved choice, else "ru".
QString chosenLanguage();

// The language installed last ("ru" before any).
QString currentLanguage();

// Replaces the program's translators with those of `language`: every translation compiled into
// the program for it (:/i18n/*_<language>.qm) and Qt's own texts for it from Qt's translations
// folder where the system has them. Russian needs none of ours: the sources are Russian. False for
// an unknown language, which changes nothing, and for a language the program has no translation of.
bool installLanguage(const QString& language);

// Removes every translator installLanguage installed: the sources' Russian with Qt's own texts in
// English, as in a program that never installed a language.
void uninstallLanguage();

// Remembers `language` in the settings for the next start.
void saveLanguage(const QString& language);

} // namespace kelvra
