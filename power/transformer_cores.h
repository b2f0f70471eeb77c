// Core data of the mains transformer and of the rectifier's transformer: the core types the lists
// offer, keyed by the exact list text, and the induction and current density a core of a given
// type and power carries.
#pragma once

#include "framework/translatable.h"

#include <array>
#include <optional>
#include <string_view>

namespace kelvra {

// Core types of the mains transformer list, in list order; the type number is the position + 1.
inline constexpr std::array<std::string_view, 5> mainsCoreTypeItems = {"Ш", "ШЛ", "П", "ПЛ", "ОЛ"};

// Number of secondary windings offered by the mains transformer list, in list order (1 to 5).
inline constexpr std::array<std::string_view, 5> mainsWindingCountItems = {
    QT_TRANSLATE_NOOP("kelvra::Trans", "1 обм."), QT_TRANSLATE_NOOP("kelvra::Trans", "2 обм."),
    QT_TRANSLATE_NOOP("kelvra::Trans", "3 обм."), QT_TRANSLATE_NOOP("kelvra::Trans", "4 обм."),
    QT_TRANSLATE_NOOP("kelvra::Trans", "5 обм.")};

// Type number 1..5 of a core type list text, or 0 when the text names none (nothing chosen).
int mainsCoreTypeNumber(std::string_view text);

// Number of secondary windings 1..5 of a list text, or 0 when the text names none.
int mainsWindingCount(std::string_view text);

// Peak induction and current density that a core carries without overheating.
struct CoreLoading {
    double induction_T = 0;
    double currentDensity_A_per_mm2 = 0;
};

// The loading for core type 1..5 at the given sum of the secondary powers (W); the row is chosen
// by the plain sum, each power limit belonging to the lower row. Core type 0 gives zeros.
CoreLoading mainsCoreLoading(int coreType, double secondaryPowerSum_W);

// Core list of the rectifier's transformer (sorted, as the list shows it).
inline constexpr std::array<std::string_view, 3> rectifierCoreItems = {
    QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ленточный (ПЛ)"), QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ленточный (ШЛ)"),
    QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Тороидальный (ОЛ)")};

// Number of core legs that carry windings for a rectifier core list text; nothing when the text
// names no core.
std::optional<double> rectifierCoreWoundLegs(std::string_view text);

} // namespace kelvra
