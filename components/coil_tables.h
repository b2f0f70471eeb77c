// Data of the air-core coil calculator: the shape coefficient of a single-layer winding by its
// diameter-to-length ratio, and the frequency bands of the constructive quality estimate.
#pragma once

#include <span>

namespace kelvra {

struct ShapeCoefficientRow {
    double ratioFrom; // the row holds for ratioFrom <= Dn / l < the next row's ratioFrom
    double theta;
};

// Rows in rising order of ratio; the first row also takes every ratio below 0.2.
std::span<const ShapeCoefficientRow> shapeCoefficientTable();

struct QualityBand {
    double inductanceFrom_uH; // the band holds for inductanceFrom_uH <= K (highest band first)
    double rootValue;         // the value under the square root of the estimate
    double frequency_MHz;     // the frequency shown beside the estimate
};

// Bands from the highest inductance down; the last band takes every K below 0.7 uH.
std::span<const QualityBand> qualityBandTable();

double shapeCoefficient(double diameterToLength);
const QualityBand& qualityBand(double inductance_uH);

} // namespace kelvra
