#include "amplifiers/cutoff_angle_tables.h"

#include <algorithm>
#include <cmath>

namespace kelvra {

// Columns: alfa0, alfa1, teta (degrees).
const std::array<CutoffAngleItem<BipolarCutoffCoefficients>, 5>& bipolarCutoffAngles() {
    static const std::array<CutoffAngleItem<BipolarCutoffCoefficients>, 5> items{{
        {"30'", {0.11, 0.22, 30}},
        {"60'", {0.22, 0.39, 60}},
        {"90'", {0.32, 0.5, 90}},
        {"120'", {0.4, 0.55, 120}},
        {"150'", {0.47, 0.53, 150}},
    }};
    return items;
}

// Columns: alfa0, alfa1, gamma1, teta (degrees).
const std::array<CutoffAngleItem<FieldEffectCutoffCoefficients>, 5>& fieldEffectCutoffAngles() {
    static const std::array<CutoffAngleItem<FieldEffectCutoffCoefficients>, 5> items{{
        {"30'", {0.11, 0.22, 0.029, 30}},
        {"60'", {0.22, 0.39, 0.196, 60}},
        {"90'", {0.32, 0.5, 0.5, 90}},
        {"120'", {0.4, 0.55, 0.805, 120}},
        {"150'", {0.47, 0.53, 0.97, 150}},
    }};
    return items;
}

// Columns: alfa0, alfa1.
const std::array<CutoffAngleItem<TubeCutoffCoefficients>, 5>& tubeCutoffAngles() {
    static const std::array<CutoffAngleItem<TubeCutoffCoefficients>, 5> items{{
        {"30'", {0.11, 0.22}},
        {"60'", {0.22, 0.39}},
        {"90'", {0.32, 0.5}},
        {"120'", {0.4, 0.55}},
        {"150'", {0.47, 0.53}},
    }};
    return items;
}

namespace {

template <typename Coefficients, std::size_t N>
std::optional<Coefficients> findItem(const std::array<CutoffAngleItem<Coefficients>, N>& items,
                                     std::string_view itemText) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& entry) { return entry.item == itemText; });
    if (found == items.end())
        return std::nullopt;
    return found->coefficients;
}

} // namespace

std::optional<BipolarCutoffCoefficients> findBipolarCutoffAngle(std::string_view itemText) {
    return findItem(bipolarCutoffAngles(), itemText);
}

std::optional<FieldEffectCutoffCoefficients> findFieldEffectCutoffAngle(std::string_view itemText) {
    return findItem(fieldEffectCutoffAngles(), itemText);
}

std::optional<TubeCutoffCoefficients> findTubeCutoffAngle(std::string_view itemText) {
    return findItem(tubeCutoffAngles(), itemText);
}

double cosinePulseHarmonic(int n, double cutoffAngle_deg) {
    constexpr double pi = 3.14159265358979323846;
    const double theta = cutoffAngle_deg * pi / 180;
    const double base = 1 - std::cos(theta); // the pulse's peak over the amplitude of its cosine
    if (n < 0 || !(base > 0))
        return 0;
    const double s = std::sin(theta), c = std::cos(theta);
    if (n == 0)
        return (s - theta * c) / (pi * base);
    if (n == 1)
        return (theta - s * c) / (pi * base);
    return 2 * (std::sin(n * theta) * c - n * std::cos(n * theta) * s) / (pi * n * (double(n) * n - 1) * base);
}

} // namespace kelvra
