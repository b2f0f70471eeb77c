#include "filters/standard_values.h"

#include <array>
#include <cmath>
#include <limits>

namespace kelvra {
namespace {

constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                   178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                   316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                   562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> kE192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126,
    127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160,
    162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328,
    332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530,
    536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

struct SeriesEntry {
    ESeries series;
    const char* name;
    std::span<const int> digits;
    int decadeDigits; // 10 for two-digit values, 100 for three
};
constexpr std::array<SeriesEntry, 6> kSeries{{
    {ESeries::E6, "E6", kE6, 10},
    {ESeries::E12, "E12", kE12, 10},
    {ESeries::E24, "E24", kE24, 10},
    {ESeries::E48, "E48", kE48, 100},
    {ESeries::E96, "E96", kE96, 100},
    {ESeries::E192, "E192", kE192, 100},
}};
constexpr std::array<ESeries, 6> kAll{ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192};

const SeriesEntry& entry(ESeries series) { return kSeries[std::size_t(series)]; }

// digits x 10^exponent as the double nearest to that decimal number: powers of ten up to 10^22 are
// exact, so one multiplication or division rounds once.
double scaled(int digits, int exponent) {
    if (exponent < 0 && exponent >= -22)
        return digits / std::pow(10.0, -exponent);
    return digits * std::pow(10.0, exponent);
}

} // namespace

std::span<const ESeries> allSeries() { return kAll; }

const char* seriesName(ESeries series) { return entry(series).name; }

std::optional<ESeries> seriesNamed(std::string_view name) {
    for (const SeriesEntry& e : kSeries)
        if (name == e.name)
            return e.series;
    return std::nullopt;
}

std::span<const int> seriesDigits(ESeries series) { return entry(series).digits; }

std::optional<double> nearestStandardValue(double value, ESeries series) {
    if (!(value > 0) || !std::isfinite(value))
        return std::nullopt;
    const SeriesEntry& e = entry(series);
    // value = mantissa x 10^decade with the mantissa in [decadeDigits, 10 decadeDigits); the
    // logarithm may land a hair off an exact power of ten, which the candidates below absorb.
    const int decade = int(std::floor(std::log10(value))) - (e.decadeDigits == 10 ? 1 : 2);
    const double logValue = std::log10(value);
    // Distances are taken from the decimal logarithm of each candidate, so a candidate beyond the
    // range of doubles still counts as the nearest it is, and then refuses the value.
    int bestDigits = 0, bestExponent = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int exponent = decade - 1; exponent <= decade + 1; ++exponent)
        for (int digits : e.digits) {
            const double distance = std::fabs(std::log10(double(digits)) + exponent - logValue);
            if (distance < bestDistance) {
                bestDigits = digits;
                bestExponent = exponent;
                bestDistance = distance;
            }
        }
    const double best = scaled(bestDigits, bestExponent);
    if (!std::isfinite(best) || !std::isnormal(best))
        return std::nullopt;
    return best;
}

} // namespace kelvra
