#include "components/coil_tables.h"

#include <array>

namespace kelvra {

namespace {

constexpr std::array<ShapeCoefficientRow, 16> shapeRows{{
    {0, 1.8},
    {0.2, 2},
    {0.25, 2.5},
    {0.3, 3},
    {0.35, 3.5},
    {0.45, 4},
    {0.5, 4.5},
    {0.6, 5},
    {0.75, 5.5},
    {0.85, 6},
    {0.95, 6.5},
    {1, 7},
    {1.3, 8},
    {1.5, 9},
    {1.7, 10},
    {2, 12},
}};

// In the lowest band the root is taken of 10 while 150 MHz is shown; both as the calculator has
// always given them.
constexpr std::array<QualityBand, 5> qualityBands{{
    {200, 1, 1},
    {10, 5, 5},
    {3, 30, 30},
    {0.7, 70, 70},
    {0, 10, 150},
}};

} // namespace

std::span<const ShapeCoefficientRow> shapeCoefficientTable() { return shapeRows; }
std::span<const QualityBand> qualityBandTable() { return qualityBands; }

double shapeCoefficient(double diameterToLength) {
    double theta = shapeRows.front().theta;
    for (const ShapeCoefficientRow& row : shapeRows)
        if (diameterToLength >= row.ratioFrom)
            theta = row.theta;
    return theta;
}

const QualityBand& qualityBand(double inductance_uH) {
    for (const QualityBand& band : qualityBands)
        if (inductance_uH >= band.inductanceFrom_uH)
            return band;
    return qualityBands.back();
}

} // namespace kelvra
