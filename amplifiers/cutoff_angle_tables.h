// Coefficients of the cosine-pulse current of an amplifier stage for the cutoff angles offered in
// the angle lists ("30'" to "150'"), keyed by the exact list item text. Three variants: the bipolar
// design also needs the angle itself, the field-effect design carries the cosine coefficient
// gamma1 as tabled, and the tube designs need only the two harmonic coefficients.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvra {

// Zero-initialised, as a window holds them before any list item has been found.
struct BipolarCutoffCoefficients {
    double alfa0 = 0; // DC component of the pulse relative to its peak
    double alfa1 = 0; // first harmonic relative to the peak
    double teta = 0;  // cutoff angle, degrees
};

struct FieldEffectCutoffCoefficients {
    double alfa0 = 0;
    double alfa1 = 0;
    double gamma1 = 0; // cosine coefficient of the first harmonic
    double teta = 0;   // cutoff angle, degrees
};

struct TubeCutoffCoefficients {
    double alfa0 = 0;
    double alfa1 = 0;
};

template <typename Coefficients>
struct CutoffAngleItem {
    std::string_view item; // list item text: digits and an apostrophe, e.g. "90'"
    Coefficients coefficients;
};

const std::array<CutoffAngleItem<BipolarCutoffCoefficients>, 5>& bipolarCutoffAngles();
const std::array<CutoffAngleItem<FieldEffectCutoffCoefficients>, 5>& fieldEffectCutoffAngles();
const std::array<CutoffAngleItem<TubeCutoffCoefficients>, 5>& tubeCutoffAngles();

// The coefficients of the item whose text equals the given text exactly, or nothing.
std::optional<BipolarCutoffCoefficients> findBipolarCutoffAngle(std::string_view itemText);
std::optional<FieldEffectCutoffCoefficients> findFieldEffectCutoffAngle(std::string_view itemText);
std::optional<TubeCutoffCoefficients> findTubeCutoffAngle(std::string_view itemText);

// The n-th harmonic of a cosine pulse with the given cutoff angle (degrees, 0 to 180), referred to
// the pulse's peak (Berg's coefficients alpha_n; n = 0 is the DC component). Where the tables above
// give alpha0 and alpha1 rounded, this gives any harmonic of any angle. A harmonic may be negative
// (its phase opposes the first's) or zero: at 90 degrees the odd ones from the third on, at 180
// degrees all from the second on, and at 0 degrees there is no pulse at all.
double cosinePulseHarmonic(int n, double cutoffAngle_deg);

} // namespace kelvra
