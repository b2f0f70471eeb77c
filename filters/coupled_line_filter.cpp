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

// The open-circuit impedance matrix of a symmetric coupled pair from its even and odd modes (ports:
// 1 strip 1 near, 2 strip 2 near, 3 strip 2 far, 4 strip 1 far). With ports 2 and 4 loaded, the
// two-port between 1 and 3 is Z13-block - Zab (Zbb + Zend)^-1 Zba, then turned into a chain matrix.
} // namespace

ChainMatrix coupledPairChain(double ze, double zo, double te, double to, Complex endImpedance) {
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

ChainMatrix operator*(const ChainMatrix& l, const ChainMatrix& r) {
    return {l.a * r.a + l.b * r.c, l.a * r.b + l.b * r.d, l.c * r.a + l.d * r.c, l.c * r.b + l.d * r.d};
}

CoupledLineFilter::PreparedSection CoupledLineFilter::prepare(const CoupledLineSection& s, const Substrate& substrate) {
    const double h = substrate.thickness_mm, er = substrate.permittivity;
    PreparedSection p;
    p.u = s.width_mm / h;
    p.g = s.gap_mm / h;
    p.length_m = s.length_mm / 1000;
    p.pair = coupledMicrostrip(p.u, p.g, er, 0);
    // An open end stores the field of a line extension dl: a capacitance dl sqrt(eeff) / (c Z0).
    const MicrostripLine strip = singleMicrostrip(p.u, er, substrate.foil_mm / h);
    const double extension_m = h * openEndExtension(p.u, er, strip.effectivePermittivity) / 1000;
    p.endCapacitance_F = extension_m * std::sqrt(strip.effectivePermittivity) / (kLightSpeed_m_s * strip.impedance_ohm);
    return p;
}

ChainMatrix CoupledLineFilter::chainAt(PreparedSection& p, const Substrate& substrate, double frequency_Hz) {
    const double w = 2 * std::numbers::pi * frequency_Hz;
    disperse(p.pair, p.u, p.g, substrate.permittivity, frequency_Hz / 1e9 * substrate.thickness_mm);
    const double te = w * p.length_m * std::sqrt(p.pair.evenPermittivity) / kLightSpeed_m_s;
    const double to = w * p.length_m * std::sqrt(p.pair.oddPermittivity) / kLightSpeed_m_s;
    return coupledPairChain(p.pair.evenImpedance_ohm, p.pair.oddImpedance_ohm, te, to, 1.0 / Complex(0, w * p.endCapacitance_F));
}

ChainMatrix coupledSectionChain(const CoupledLineSection& s, const Substrate& substrate, double frequency_Hz) {
    CoupledLineFilter::PreparedSection p = CoupledLineFilter::prepare(s, substrate);
    return CoupledLineFilter::chainAt(p, substrate, frequency_Hz);
}

Complex CoupledLineFilter::transfer(double frequency_Hz) const { return transfers({frequency_Hz}).front(); }

std::vector<Complex> CoupledLineFilter::transfers(const std::vector<double>& frequencies_Hz) const {
    // A designed filter is symmetric: each section after the middle repeats one before it, whose
    // chain matrix at the frequency serves both.
    std::vector<PreparedSection> prepared;
    std::vector<std::size_t> sameAs(sections.size());
    for (std::size_t k = 0; k < sections.size(); ++k) {
        const CoupledLineSection& s = sections[k];
        sameAs[k] = k;
        for (std::size_t j = 0; j < k; ++j)
            if (sections[j].width_mm == s.width_mm && sections[j].gap_mm == s.gap_mm &&
                sections[j].length_mm == s.length_mm) {
                sameAs[k] = j;
                break;
            }
        prepared.push_back(prepare(s, substrate));
    }
    std::vector<ChainMatrix> chains(sections.size());
    std::vector<Complex> result;
    result.reserve(frequencies_Hz.size());
    const double r = loadResistance_ohm;
    for (double f : frequencies_Hz) {
        ChainMatrix chain;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            chains[k] = sameAs[k] == k ? chainAt(prepared[k], substrate, f) : chains[sameAs[k]];
            chain = chain * chains[k];
        }
        result.push_back(2.0 / (chain.a + chain.b / r + chain.c * r + chain.d));
    }
    return result;
}

} // namespace kelvra
