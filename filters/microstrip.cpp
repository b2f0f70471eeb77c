/*
 * Closed-form microstrip formulas. singleMicrostrip widens the strip for its foil thickness, then
 * takes the air impedance and the thin-strip permittivity of the widened widths. coupledMicrostrip
 * derives a pair's static even and odd permittivities from the single strip's static value and
 * corrects the single-strip impedance by the coupling terms. It then calls disperse, which sets
 * the dispersed permittivities from the stored static ones. The helpers share no state.
 * dispersionTerms feeds both dispersion functions. disperse reads only the static fields, so it
 * can be called again on a finished pair for another frequency.
 */
#include "filters/microstrip.h"

#include <cmath>
#include <numbers>

namespace kelvra {
namespace {

constexpr double pi = std::numbers::pi;
// Enters only the impedances: airImpedance scales by it, and coupledMicrostrip divides by it to
// form its load term, so both use the same constant.
constexpr double freeSpaceImpedance = 376.73; // ohm, as the models below were fitted with

// Hammerstad and Jensen (1980): the impedance of a strip of width u in air ...
double airImpedance(double u) {
    // f moves from 6 for a narrow strip (exp of a large negative number is near 0) to 2 pi for a
    // wide one (exp near 1).
    const double f = 6 + (2 * pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    // u must be positive; as u grows the square root tends to 1, and as u shrinks it tends to 2 /
    // u.
    return freeSpaceImpedance / (2 * pi) * std::log(f / u + std::sqrt(1 + 4 / (u * u)));
}

// ... and the effective permittivity of a strip of no thickness.
double effectivePermittivityThin(double u, double er) {
    // evenPermittivityStatic repeats this polynomial with the even-mode width v in place of u; a
    // change here is not carried there.
    const double u4 = u * u * u * u;
    const double a = 1 + std::log((u4 + (u / 52) * (u / 52)) / (u4 + 0.432)) / 49 + std::log(1 + std::pow(u / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    // For positive a and b the power falls from 1 toward 0 as u shrinks, so the result runs from
    // er for a wide strip to (er + 1) / 2 for a narrow one; er = 1 gives 1 for any u.
    return (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / u, -a * b);
}

// Hammerstad and Jensen (1980): the widening of a strip by its thickness, in air (du1) and on the
// substrate (dur).
void thicknessWidening(double u, double er, double tOverH, double& du1, double& dur) {
    du1 = dur = 0;
    // Written as !(t > 0), so zero, a negative ratio and NaN all leave both widenings at zero and
    // give the thin-strip result.
    if (!(tOverH > 0))
        return;
    // The hyperbolic cotangent tends to 1 for a wide strip, so du1 then depends on the thickness
    // alone.
    const double coth = 1 / std::tanh(std::sqrt(6.517 * u));
    du1 = tOverH / pi * std::log(1 + 4 * std::numbers::e / (tOverH * coth * coth));
    // dur is du1 times (1 + sech sqrt(er - 1)) / 2: for er = 1 the factor is 1 and dur equals du1,
    // and for large er it tends to du1 / 2.
    dur = 0.5 * (1 + 1 / std::cosh(std::sqrt(er - 1))) * du1;
}

// Kirschning and Jansen (1982): the dispersion terms of a strip, shared with the coupled pair.
struct DispersionTerms {
    // P1..P4 of the model; both evenPermittivity and oddPermittivity combine them with their own
    // mode terms.
    double p1, p2, p3, p4;
};

// fn is frequency times height as the header states it (GHz mm); only p1 and p3 depend on it,
// while p2 and p4 depend on er alone.
DispersionTerms dispersionTerms(double u, double er, double fn) {
    return {0.27488 + (0.6315 + 0.525 / std::pow(1 + 0.0157 * fn, 20)) * u - 0.065683 * std::exp(-8.7513 * u),
            0.33622 * (1 - std::exp(-0.03442 * er)),
            0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fn / 38.7, 4.97))),
            1 + 2.751 * (1 - std::exp(-std::pow(er / 15.916, 8)))};
}

// Kirschning and Jansen (1984): the static even-mode effective permittivity ...
double evenPermittivityStatic(double u, double g, double er) {
    // v is the even mode's equivalent width. For large g, (20 + g²) / (10 + g²) tends to 1 and g
    // e^-g to 0, so v tends to u and the result to the single strip's value.
    const double v = u * (20 + g * g) / (10 + g * g) + g * std::exp(-g);
    const double v4 = v * v * v * v;
    const double a = 1 + std::log((v4 + (v / 52) * (v / 52)) / (v4 + 0.432)) / 49 + std::log(1 + std::pow(v / 18.1, 3)) / 18.7;
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    return (er + 1) / 2 + (er - 1) / 2 * std::pow(1 + 10 / v, -a * b);
}

// ... and its dispersion.
double evenPermittivity(double static0, double u, double g, double er, double fn) {
    // A zero, negative or NaN fn returns static0 unchanged, which is how a static pair keeps its
    // static values.
    if (!(fn > 0))
        return static0;
    const DispersionTerms p = dispersionTerms(u, er, fn);
    const double p5 = 0.334 * std::exp(-3.3 * std::pow(er / 15, 3)) + 0.746;
    const double p6 = p5 * std::exp(-std::pow(fn / 18, 0.368));
    const double p7 = 1 + 4.069 * p6 * std::pow(g, 0.479) * std::exp(-1.347 * std::pow(g, 0.595) - 0.17 * std::pow(g, 2.5));
    // fe grows with fn, moving the result from static0 at fn = 0 toward er; fe = 1 gives the
    // midpoint er - (er - static0) / 2.
    const double fe = p.p1 * p.p2 * std::pow((p.p3 * p.p4 + 0.1844 * p7) * fn, 1.5763);
    return er - (er - static0) / (1 + fe);
}

// Kirschning and Jansen (1984): the static odd-mode effective permittivity (single0: the static
// value of one strip of the same width) ...
double oddPermittivityStatic(double u, double g, double er, double single0) {
    const double ao = 0.7287 * (single0 - (er + 1) / 2) * (1 - std::exp(-0.179 * u));
    const double bo = 0.747 * er / (0.15 + er);
    const double co = bo - (bo - 0.207) * std::exp(-0.414 * u);
    const double d = 0.593 + 0.694 * std::exp(-0.562 * u);
    // For large g the exponential tends to 0 and the result to single0; as g tends to 0 it tends
    // to (er + 1) / 2 + ao.
    return ((er + 1) / 2 + ao - single0) * std::exp(-co * std::pow(g, d)) + single0;
}

// ... and its dispersion.
double oddPermittivity(double static0, double u, double g, double er, double fn) {
    if (!(fn > 0))
        return static0;
    const DispersionTerms p = dispersionTerms(u, er, fn);
    const double p8 = 0.7168 * (1 + 1.076 / (1 + 0.0576 * (er - 1)));
    const double p9 = p8 - 0.7913 * (1 - std::exp(-std::pow(fn / 20, 1.424))) * std::atan(2.481 * std::pow(er / 8, 0.946));
    const double p10 = 0.242 * std::pow(er - 1, 0.55);
    const double p11 = 0.6366 * (std::exp(-0.3401 * fn) - 1) * std::atan(1.263 * std::pow(u / 3, 1.629));
    const double p12 = p9 + (1 - p9) / (1 + 1.183 * std::pow(u, 1.376));
    const double p13 = 1.695 * p10 / (0.414 + 1.605 * p10);
    const double p14 = 0.8928 + 0.1072 * (1 - std::exp(-0.42 * std::pow(fn / 20, 3.215)));
    // fabs keeps the base of the later 1.5763 power non-negative, as std::pow of a negative base
    // with a non-integer exponent gives NaN.
    const double p15 = std::fabs(1 - 0.8928 * (1 + p11) * p12 * std::exp(-p13 * std::pow(g, 1.092)) / p14);
    // Unlike fe, this term has no p7 inside the sum, and p15 multiplies fn inside the power.
    const double fo = p.p1 * p.p2 * std::pow((p.p3 * p.p4 + 0.1844) * fn * p15, 1.5763);
    return er - (er - static0) / (1 + fo);
}

// Kirschning and Jansen (1984): the coupling terms Q4 (even mode) and Q10 (odd mode) of the static
// impedances.
void couplingTerms(double u, double g, double& q4, double& q10) {
    // q1..q10 are intermediate terms; only q4 and q10 leave through the references.
    const double q1 = 0.8695 * std::pow(u, 0.194);
    const double q2 = 1 + 0.7519 * g + 0.189 * std::pow(g, 2.31);
    // g10, q3, q6 and q8 take powers and logarithms of g, so g must be positive.
    const double g10 = std::pow(g, 10);
    const double q3 = 0.1975 + std::pow(16.6 + std::pow(8.4 / g, 6), -0.387) + std::log(g10 / (1 + std::pow(g / 3.4, 10))) / 241;
    q4 = 2 * q1 / q2 / (std::exp(-g) * std::pow(u, q3) + (2 - std::exp(-g)) * std::pow(u, -q3));
    const double q5 = 1.794 + 1.14 * std::log(1 + 0.638 / (g + 0.517 * std::pow(g, 2.43)));
    const double q6 = 0.2305 + std::log(g10 / (1 + std::pow(g / 5.8, 10))) / 281.3 + std::log(1 + 0.598 * std::pow(g, 1.154)) / 5.1;
    const double q7 = (10 + 190 * g * g) / (1 + 82.3 * g * g * g);
    const double q8 = std::exp(-6.5 - 0.95 * std::log(g) - std::pow(g / 0.15, 5));
    const double q9 = std::log(q7) * (q8 + 1 / 16.5);
    // exp(q6 ln u · u^-q9) is u raised to q6 · u^-q9, written with log and exp; u must be
    // positive.
    q10 = q4 - q5 / q2 * std::exp(q6 * std::log(u) * std::pow(u, -q9));
}

} // namespace

// The permittivity and the impedance use the substrate-widened width ur; the air-widened width u1
// enters only through the factor (z1 / zr)².
MicrostripLine singleMicrostrip(double u, double permittivity, double tOverH) {
    double du1 = 0, dur = 0;
    thicknessWidening(u, permittivity, tOverH, du1, dur);
    const double u1 = u + du1, ur = u + dur;
    const double effective = effectivePermittivityThin(ur, permittivity);
    const double zr = airImpedance(ur), z1 = airImpedance(u1);
    // With tOverH = 0 both widenings are zero and z1 = zr, so the pair is zr / sqrt(effective) and
    // effective itself.
    return {zr / std::sqrt(effective), effective * (z1 / zr) * (z1 / zr)};
}

CoupledMicrostrip coupledMicrostrip(double u, double g, double permittivity, double frequencyTimesHeight) {
    const double er = permittivity;
    // The pair model is for strips of no thickness, so single0 and singleZ use u without widening.
    const double single0 = effectivePermittivityThin(u, er);
    const double singleZ = airImpedance(u) / std::sqrt(single0);
    const double even0 = evenPermittivityStatic(u, g, er);
    const double odd0 = oddPermittivityStatic(u, g, er, single0);
    double q4 = 0, q10 = 0;
    couplingTerms(u, g, q4, q10);
    // singleZ times sqrt(single0) is airImpedance(u), so load is the strip's air impedance over
    // the free-space value; each mode divides by 1 - load · q.
    const double load = singleZ / freeSpaceImpedance * std::sqrt(single0);
    CoupledMicrostrip c;
    c.evenImpedance_ohm = singleZ * std::sqrt(single0 / even0) / (1 - load * q4);
    c.oddImpedance_ohm = singleZ * std::sqrt(single0 / odd0) / (1 - load * q10);
    c.staticEvenPermittivity = even0;
    c.staticOddPermittivity = odd0;
    // The static fields must be set before this call, as disperse reads them.
    disperse(c, u, g, er, frequencyTimesHeight);
    return c;
}

void disperse(CoupledMicrostrip& c, double u, double g, double permittivity, double frequencyTimesHeight) {
    // Overwrites only the two dispersed fields; the impedances and static permittivities stay as
    // they were.
    c.evenPermittivity = evenPermittivity(c.staticEvenPermittivity, u, g, permittivity, frequencyTimesHeight);
    c.oddPermittivity = oddPermittivity(c.staticOddPermittivity, u, g, permittivity, frequencyTimesHeight);
}

double openEndExtension(double u, double permittivity, double effectivePermittivity) {
    const double er = permittivity, ee = effectivePermittivity;
    const double e81 = std::pow(ee, 0.81), u8544 = std::pow(u, 0.8544);
    const double x1 = 0.434907 * (e81 + 0.26) / (e81 - 0.189) * (u8544 + 0.236) / (u8544 + 0.87);
    const double x2 = 1 + std::pow(u, 0.371) / (2.358 * er + 1);
    const double x3 = 1 + 0.5274 * std::atan(0.084 * std::pow(u, 1.9413 / x2)) / std::pow(ee, 0.9236);
    const double x4 = 1 + 0.0377 * std::atan(0.067 * std::pow(u, 1.456)) * (6 - 5 * std::exp(0.036 * (1 - er)));
    const double x5 = 1 - 0.218 * std::exp(-7.5 * u);
    // x1 is the main term, and x3, x4 and x5 correct it. x5 matters only for narrow strips: at u =
    // 0.1 it is 1 - 0.218 e^-0.75 ≈ 0.897.
    return x1 * x3 * x5 / x4;
}

} // namespace kelvra
