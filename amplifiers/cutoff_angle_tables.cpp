#include "amplifiers/cutoff_angle_tables.h"

#include <algorithm>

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

} // namespace kelvra
