#include "filters/coupled_line_filter.h"

#include "filters/microstrip.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kelvra {
namespace {

constexpr double kLightSpeed_m_s = 299792458;

using Pair = std::array<std::array<Complex, 2>, 2>;

Pair inverse(const Pair& m) {
    const Complex det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return {{{m[1][1] / det, -m[0][1] / det}, {-m[1][0] / det, m[0][0] / det}}};
}

Pair product(const Pair& x, const Pair& y) {
    Pair r{};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            r[i][j] = x[i][0] * y[0][j] + x[i][1] * y[1][j];
    return r;
}

} // namespace

ChainMatrix operator*(const ChainMatrix& l, const ChainMatrix& r) {
    return {l.a * r.a + l.b * r.c, l.a * r.b + l.b * r.d, l.c * r.a + l.d * r.c, l.c * r.b + l.d * r.d};
}

// The open-circuit impedance matrix of a symmetric coupled pair from its even and odd modes (ports:
// 1 strip 1 near, 2 strip 2 near, 3 strip 2 far, 4 strip 1 far). With ports 2 and 4 loaded, the
// two-port between 1 and 3 is Z13-block - Zab (Zbb + Zend)^-1 Zba, then turned into a chain matrix.
ChainMatrix coupledSectionChain(double ze, double zo, double te, double to, Complex endImpedance) {
    const Complex j{0, 1};
    const double cotE = 1 / std::tan(te), cotO = 1 / std::tan(to);
    const double cscE = 1 / std::sin(te), cscO = 1 / std::sin(to);
    const Complex self = -j / 2.0 * (ze * cotE + zo * cotO);    // Z11 = Z22 = Z33 = Z44
    const Complex sameEnd = -j / 2.0 * (ze * cotE - zo * cotO); // Z12 = Z34
    const Complex across = -j / 2.0 * (ze * cscE - zo * cscO);  // Z13 = Z24
    const Complex through = -j / 2.0 * (ze * cscE + zo * cscO); // Z14 = Z23
    const Pair zaa{{{self, across}, {across, self}}};
    const Pair zab{{{sameEnd, through}, {through, sameEnd}}};
    const Pair zbb{{{self + endImpedance, across}, {across, self + endImpedance}}};
    const Pair zba = zab;
    const Pair loaded = product(product(zab, inverse(zbb)), zba);
    const Complex z11 = zaa[0][0] - loaded[0][0], z12 = zaa[0][1] - loaded[0][1];
    const Complex z21 = zaa[1][0] - loaded[1][0], z22 = zaa[1][1] - loaded[1][1];
    return {z11 / z21, (z11 * z22 - z12 * z21) / z21, 1.0 / z21, z22 / z21};
}

Complex CoupledLineFilter::transfer(double frequency_Hz) const {
    const double h = substrateThickness_mm;
    const double w = 2 * std::numbers::pi * frequency_Hz;
    ChainMatrix chain;
    for (const CoupledLineSection& s : sections) {
        const double u = s.width_mm / h, g = s.gap_mm / h;
        const CoupledMicrostrip c = coupledMicrostrip(u, g, permittivity, frequency_Hz / 1e9 * h);
        const double length_m = s.length_mm / 1000;
        const double te = w * length_m * std::sqrt(c.evenPermittivity) / kLightSpeed_m_s;
        const double to = w * length_m * std::sqrt(c.oddPermittivity) / kLightSpeed_m_s;
        // An open end stores the field of a line extension Δl: a capacitance Δl sqrt(eeff) / (c Z0).
        const MicrostripLine strip = singleMicrostrip(u, permittivity, foilThickness_mm / h);
        const double extension_m = h * openEndExtension(u, permittivity, strip.effectivePermittivity) / 1000;
        const double capacitance = extension_m * std::sqrt(strip.effectivePermittivity) / (kLightSpeed_m_s * strip.impedance_ohm);
        const Complex endImpedance = 1.0 / Complex(0, w * capacitance);
        chain = chain * coupledSectionChain(c.evenImpedance_ohm, c.oddImpedance_ohm, te, to, endImpedance);
    }
    const double r = loadResistance_ohm;
    return 2.0 / (chain.a + chain.b / r + chain.c * r + chain.d);
}

} // namespace kelvra
