// Standard component values: the E6 ... E192 series of preferred numbers, the nearest series value
// of any component value on a logarithmic scale, and the range of values parts are made in.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvra {

enum class ESeries { E6, E12, E24, E48, E96, E192 };

// The six series, coarsest first.
std::span<const ESeries> allSeries();
// "E6" ... "E192".
const char* seriesName(ESeries series);
// The series of a name as seriesName writes it; nothing for any other text.
std::optional<ESeries> seriesNamed(std::string_view name);

// The published values of one decade, ascending, as integers of two digits (E6 ... E24, 10 ... 91)
// or three digits (E48 ... E192, 100 ... 988). E24 and the coarser series keep their historical
// values (2.7, 3.3, 4.7, 8.2 ...), which are not the rounded powers of ten that E48 and above are.
std::span<const int> seriesDigits(ESeries series);

// The series value nearest to `value` on a logarithmic scale, in the decade of the value (9.9
// gives 10 in E12, 0.0337 gives 0.033). Nothing for a value that is
// not positive and finite, or whose standard value would leave the range of doubles.
std::optional<double> nearestStandardValue(double value, ESeries series);

} // namespace kelvra
