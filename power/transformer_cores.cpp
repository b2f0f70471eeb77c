#include "power/transformer_cores.h"

#include <cstddef>

namespace kelvra {
namespace {

// Which induction and which current-density column of the loading table a core type uses:
// strip-wound cores (ШЛ, ПЛ, ОЛ) take a higher induction; U-shaped cores (П, ПЛ) and toroids (ОЛ)
// cool their windings better and take a higher current density.
struct CoreTypeColumns {
    int inductionColumn;
    int densityColumn;
};
constexpr std::array<CoreTypeColumns, 5> coreTypeColumns = {{
    {0, 0}, // Ш
    {1, 0}, // ШЛ
    {0, 1}, // П
    {1, 1}, // ПЛ
    {1, 1}, // ОЛ
}};

struct LoadingRow {
    double powerLimit_W; // the row holds sums up to and including this power
    double induction_T[2];
    double currentDensity_A_per_mm2[2];
};
constexpr double noLimit = 0; // marks the last row, which takes every larger sum
constexpr std::array<LoadingRow, 7> loadingRows = {{
    {10, {1.1, 1.2}, {4.8, 5.4}},
    {20, {1.2, 1.4}, {4.2, 4.8}},
    {50, {1.35, 1.55}, {3.5, 4.1}},
    {100, {1.35, 1.6}, {3, 3.6}},
    {200, {1.3, 1.5}, {2.5, 2.9}},
    {500, {1.15, 1.4}, {2, 2.3}},
    {noLimit, {1.1, 1.3}, {1.6, 2}},
}};

template <std::size_t N>
int positionOf(const std::array<std::string_view, N>& items, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i] == text)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

int mainsCoreTypeNumber(std::string_view text) { return positionOf(mainsCoreTypeItems, text); }

int mainsWindingCount(std::string_view text) { return positionOf(mainsWindingCountItems, text); }

CoreLoading mainsCoreLoading(int coreType, double secondaryPowerSum_W) {
    if (coreType < 1 || coreType > static_cast<int>(coreTypeColumns.size()))
        return {};
    const CoreTypeColumns columns = coreTypeColumns[static_cast<std::size_t>(coreType) - 1];
    std::size_t row = 0;
    while (row + 1 < loadingRows.size() && secondaryPowerSum_W > loadingRows[row].powerLimit_W)
        ++row;
    return {loadingRows[row].induction_T[columns.inductionColumn],
            loadingRows[row].currentDensity_A_per_mm2[columns.densityColumn]};
}

std::optional<double> rectifierCoreWoundLegs(std::string_view text) {
    struct CoreLegs {
        std::string_view item;
        double woundLegs;
    };
    // A ПЛ core carries its windings on both legs; ШЛ and toroidal cores on one.
    constexpr std::array<CoreLegs, 3> cores = {{
        {"Ленточный (ПЛ)", 2},
        {"Ленточный (ШЛ)", 1},
        {"Тороидальный (ОЛ)", 1},
    }};
    for (const CoreLegs& core : cores)
        if (core.item == text)
            return core.woundLegs;
    return std::nullopt;
}

} // namespace kelvra
