// The microstrip closed forms against published values and an independent published model, the
// chain matrix of a coupled pair against its textbook closed form, and the stripline filter as
// shown analysed over a sweep of designs: its band edges where they were asked for.
#include "filters/coupled_line_filter.h"
#include "filters/microstrip.h"
#include "filters/stripline_filter.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace kelvra;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double vacuumPermittivity = 8.854187817e-12, lightSpeed = 299792458;

// Hammerstad (1975) as Pozar, Microwave Engineering, gives it (eqs. 3.195-3.197), stated to about
// 1 %: effective permittivity and impedance of a thin strip, and the width for an impedance.
double pozarPermittivity(double u, double er) { return (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u); }
double pozarImpedance(double u, double er) {
    const double ee = pozarPermittivity(u, er);
    return u >= 1 ? 120 * pi / (std::sqrt(ee) * (u + 1.393 + 0.667 * std::log(u + 1.444)))
                  : 60 / std::sqrt(ee) * std::log(8 / u + u / 4);
}
double pozarWidth(double z0, double er) {
    const double a = z0 / 60 * std::sqrt((er + 1) / 2) + (er - 1) / (er + 1) * (0.23 + 0.11 / er);
    return 8 * std::exp(a) / (std::exp(2 * a) - 2); // for u < 2
}

// Garg and Bahl (1979), the even- and odd-mode capacitances of coupled microstrip (parallel plate,
// fringing, gap capacitances in air and dielectric), stated within 3 % of Bryant and Weiss for
// 0.2 <= u <= 2, 0.05 <= g <= 2; per unit length, for h = 1.
void gargBahlCapacitances(double u, double g, double er, double& even, double& odd) {
    const double ee = pozarPermittivity(u, er), z = pozarImpedance(u, er);
    const double parallel = vacuumPermittivity * er * u;
    const double fringe = std::sqrt(ee) / (2 * lightSpeed * z) - parallel / 2;
    const double a = std::exp(-0.1 * std::exp(2.33 - 2.53 * u));
    const double fringeCoupled = fringe / (1 + a / g * std::tanh(8 * g)) * std::sqrt(er / ee);
    const double k = g / (g + 2 * u), kp = std::sqrt(1 - k * k);
    const double ratio = k * k <= 0.5 ? std::log(2 * (1 + std::sqrt(kp)) / (1 - std::sqrt(kp))) / pi
                                      : pi / std::log(2 * (1 + std::sqrt(k)) / (1 - std::sqrt(k))); // K(k')/K(k)
    const double gapAir = vacuumPermittivity * ratio;
    const double gapDielectric = vacuumPermittivity * er / pi * std::log(1 / std::tanh(pi * g / 4)) +
                                 0.65 * fringe * (0.02 * std::sqrt(er) / g + 1 - 1 / (er * er));
    even = parallel + fringe + fringeCoupled;
    odd = parallel + fringe + gapAir + gapDielectric;
}

double loss_dB(const CoupledLineFilter& f, double frequency) { return -20 * std::log10(std::abs(f.transfer(frequency))); }

// The outermost frequency, searched from the far side of the plot towards f0, at which the loss
// falls to the level: the lower (or upper) band edge.
double bandEdge(const CoupledLineFilter& f, double f0, double level, bool lower) {
    const int steps = 500;
    const double start = lower ? 0.5 * f0 : 1.5 * f0, step = (lower ? 1 : -1) * f0 / steps;
    for (int i = 1; i <= steps; ++i) {
        const double x = start + step * i;
        if (loss_dB(f, x) > level)
            continue;
        double outside = x - step, inside = x;
        for (int k = 0; k < 40; ++k) {
            const double mid = (outside + inside) / 2;
            (loss_dB(f, mid) <= level ? inside : outside) = mid;
        }
        return inside;
    }
    return NAN;
}

// The ripple of the Chebyshev prototype from its g1: g1 = 2 sin(pi / 2n) / sinh(beta / 2n),
// ripple = 20 log10 e * ... = 17.37 atanh(e^-beta) dB (Matthaei, Young and Jones, 1964).
double chebyshevRipple_dB(double g1, int n) {
    const double beta = 2 * n * std::asinh(2 * std::sin(pi / (2 * n)) / g1);
    return 40 / std::log(10.0) * std::atanh(std::exp(-beta));
}

} // namespace

class TestCoupledLineFilter : public QObject {
    Q_OBJECT
private slots:
    void singleStrip_data();
    void singleStrip();
    void fiftyOhmWidth_data();
    void fiftyOhmWidth();
    void coupledPair_data();
    void coupledPair();
    void looseCouplingIsTwoStrips();
    void dispersionRaisesPermittivity();
    void openEnd_data();
    void openEnd();
    void pairChainMatrix_data();
    void pairChainMatrix();
    void designSweep_data();
    void designSweep();
};

// Pozar, Microwave Engineering, Example 3.7: 50 ohm on er 2.2 needs W / d = 3.081 with an effective
// permittivity of 1.87.
void TestCoupledLineFilter::singleStrip_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("impedance");
    QTest::addColumn<double>("effective");
    QTest::newRow("Pozar example 3.7") << 3.081 << 2.2 << 50.0 << 1.87;
}

void TestCoupledLineFilter::singleStrip() {
    QFETCH(double, u);
    QFETCH(double, permittivity);
    QFETCH(double, impedance);
    QFETCH(double, effective);
    const MicrostripLine line = singleMicrostrip(u, permittivity, 0);
    QVERIFY2(std::fabs(line.impedance_ohm / impedance - 1) < 0.01, qPrintable(QString::number(line.impedance_ohm)));
    QVERIFY2(std::fabs(line.effectivePermittivity / effective - 1) < 0.01,
             qPrintable(QString::number(line.effectivePermittivity)));
}

// The 50 ohm strip on alumina (9.8) and FR4 (4.8): at the width Hammerstad's 1975 synthesis gives,
// the 1980 model's impedance is within the older formula's 1 %; foil of 35 um on 0.635 and 1.5 mm
// lowers the impedance by a little (1 to 2 %) and never raises it.
void TestCoupledLineFilter::fiftyOhmWidth_data() {
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("height");
    QTest::newRow("alumina 9.8, 0.635 mm") << 9.8 << 0.635;
    QTest::newRow("FR4 4.8, 1.5 mm") << 4.8 << 1.5;
}

void TestCoupledLineFilter::fiftyOhmWidth() {
    QFETCH(double, permittivity);
    QFETCH(double, height);
    const double u = pozarWidth(50, permittivity);
    QVERIFY(u > 0.8 && u < 2);
    const MicrostripLine thin = singleMicrostrip(u, permittivity, 0);
    QVERIFY2(std::fabs(thin.impedance_ohm / 50 - 1) < 0.01, qPrintable(QString::number(thin.impedance_ohm)));
    QVERIFY(std::fabs(thin.effectivePermittivity / pozarPermittivity(u, permittivity) - 1) < 0.01);
    const MicrostripLine foil = singleMicrostrip(u, permittivity, 0.035 / height);
    QVERIFY(foil.impedance_ohm < thin.impedance_ohm && foil.impedance_ohm > 0.97 * thin.impedance_ohm);
    QVERIFY(foil.effectivePermittivity < thin.effectivePermittivity);
}

// Kirschning and Jansen (1984) against Garg and Bahl (1979). The even modes agree within the older
// model's 3 %; the odd modes within 3 % from g = .5 and within 6 % at the tightest gaps, where the
// two models part most (measured: 5.6 % at g = .1).
void TestCoupledLineFilter::coupledPair_data() {
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("oddTolerance");
    for (double er : {9.8, 4.8})
        for (double u : {0.5, 1.0, 2.0})
            for (double g : {0.1, 0.2, 0.5, 1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("er %1 W/h %2 S/h %3").arg(er).arg(u).arg(g)))
                    << er << u << g << (g < 0.5 ? 0.06 : 0.03);
}

void TestCoupledLineFilter::coupledPair() {
    QFETCH(double, permittivity);
    QFETCH(double, u);
    QFETCH(double, g);
    QFETCH(double, oddTolerance);
    double even = 0, odd = 0, evenAir = 0, oddAir = 0;
    gargBahlCapacitances(u, g, permittivity, even, odd);
    gargBahlCapacitances(u, g, 1, evenAir, oddAir);
    const double evenReference = 1 / (lightSpeed * std::sqrt(even * evenAir));
    const double oddReference = 1 / (lightSpeed * std::sqrt(odd * oddAir));
    const CoupledMicrostrip pair = coupledMicrostrip(u, g, permittivity, 0);
    QVERIFY2(std::fabs(pair.evenImpedance_ohm / evenReference - 1) < 0.03,
             qPrintable(QStringLiteral("%1 / %2").arg(pair.evenImpedance_ohm).arg(evenReference)));
    QVERIFY2(std::fabs(pair.oddImpedance_ohm / oddReference - 1) < oddTolerance,
             qPrintable(QStringLiteral("%1 / %2").arg(pair.oddImpedance_ohm).arg(oddReference)));
    // The modes are ordered as the fields are: the odd mode has more of its field in the air.
    QVERIFY(pair.evenPermittivity > pair.oddPermittivity);
}

// Strips ten substrate thicknesses apart hardly couple: both modes are the single strip to 1 %.
void TestCoupledLineFilter::looseCouplingIsTwoStrips() {
    for (double er : {2.2, 4.8, 9.8})
        for (double u : {0.3, 1.0, 3.0}) {
            const MicrostripLine strip = singleMicrostrip(u, er, 0);
            const CoupledMicrostrip pair = coupledMicrostrip(u, 10, er, 0);
            QVERIFY(std::fabs(pair.evenImpedance_ohm / strip.impedance_ohm - 1) < 0.01);
            QVERIFY(std::fabs(pair.oddImpedance_ohm / strip.impedance_ohm - 1) < 0.01);
            QVERIFY(pair.evenImpedance_ohm > pair.oddImpedance_ohm);
        }
}

// Dispersion draws the field into the substrate: both permittivities grow with f h towards er.
void TestCoupledLineFilter::dispersionRaisesPermittivity() {
    double evenBefore = 0, oddBefore = 0;
    for (double fh : {0.0, 1.0, 5.0, 10.0, 25.0}) {
        const CoupledMicrostrip pair = coupledMicrostrip(1, 0.5, 9.8, fh);
        QVERIFY(pair.evenPermittivity > evenBefore && pair.oddPermittivity > oddBefore);
        QVERIFY(pair.evenPermittivity < 9.8 && pair.oddPermittivity < 9.8);
        evenBefore = pair.evenPermittivity;
        oddBefore = pair.oddPermittivity;
    }
}

// Kirschning, Jansen and Koster (1981) against Hammerstad's older end-effect formula
// dl/h = 0.412 (ee + 0.3)(u + 0.264) / ((ee - 0.258)(u + 0.8)), within 5 %.
void TestCoupledLineFilter::openEnd_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("permittivity");
    for (double er : {3.38, 4.8, 9.8})
        for (double u : {0.5, 1.0, 2.0})
            QTest::newRow(qPrintable(QStringLiteral("er %1 W/h %2").arg(er).arg(u))) << u << er;
}

void TestCoupledLineFilter::openEnd() {
    QFETCH(double, u);
    QFETCH(double, permittivity);
    const double ee = singleMicrostrip(u, permittivity, 0).effectivePermittivity;
    const double hammerstad = 0.412 * (ee + 0.3) * (u + 0.264) / ((ee - 0.258) * (u + 0.8));
    const double extension = openEndExtension(u, permittivity, ee);
    QVERIFY2(std::fabs(extension / hammerstad - 1) < 0.05, qPrintable(QString::number(extension / hammerstad)));
}

// A homogeneous pair with both far-apart ends open is the parallel-coupled section of Pozar
// (Microwave Engineering, 8.8): A = D = (Ze + Zo) cos t / (Ze - Zo), C = 2j sin t / (Ze - Zo),
// B = j ((Ze - Zo)^2 - (Ze + Zo)^2 cos^2 t) / (2 (Ze - Zo) sin t).
void TestCoupledLineFilter::pairChainMatrix_data() {
    QTest::addColumn<double>("theta");
    for (double t : {0.6, 1.2, pi / 2, 2.0})
        QTest::newRow(qPrintable(QString::number(t))) << t;
}

void TestCoupledLineFilter::pairChainMatrix() {
    QFETCH(double, theta);
    const double ze = 70.61, zo = 36.78;
    const ChainMatrix m = coupledPairChain(ze, zo, theta, theta, Complex(1e300, 0));
    const Complex j{0, 1};
    const double c = std::cos(theta), s = std::sin(theta);
    const Complex a = (ze + zo) * c / (ze - zo);
    const Complex b = j * ((ze - zo) * (ze - zo) - (ze + zo) * (ze + zo) * c * c) / (2 * (ze - zo) * s);
    const Complex cc = 2.0 * j * s / (ze - zo);
    QVERIFY(std::abs(m.a - a) < 1e-9 && std::abs(m.d - a) < 1e-9);
    QVERIFY(std::abs(m.b - b) < 1e-9 * std::abs(b) + 1e-9);
    QVERIFY(std::abs(m.c - cc) < 1e-12);
    QVERIFY(std::abs(m.a * m.d - m.b * m.c - 1.0) < 1e-9); // reciprocal
}

// Every design of the sweep that can be made, as shown (rounded to 0.01 mm), analysed with its
// sections' own even/odd impedances and dispersive permittivities and open ends: band edges within
// 1 % of f0 of those asked for (Butterworth at -3 dB, Chebyshev at the ripple of its prototype) and
// under 0.5 dB loss at f0. Designs that cannot be made must be refused with a message; the sweep
// insists that most of each substrate's designs are made.
void TestCoupledLineFilter::designSweep_data() {
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("height");
    QTest::newRow("FR4 4.8, 0.8 mm") << 4.8 << 0.8;
    QTest::newRow("FR4 4.8, 1.5 mm") << 4.8 << 1.5;
    QTest::newRow("laminate 3.38, 0.508 mm") << 3.38 << 0.508;
    QTest::newRow("alumina 9.8, 0.635 mm") << 9.8 << 0.635;
}

void TestCoupledLineFilter::designSweep() {
    QFETCH(double, permittivity);
    QFETCH(double, height);
    int made = 0, refused = 0;
    for (bool chebyshev : {false, true})
        for (int order : {2, 3, 5, 7, 9}) {
            if (chebyshev && order == 2)
                continue;
            for (double bandwidth : {0.03, 0.05, 0.1, 0.2})
                for (double f0 : {150e6, 1e9, 2.4e9, 5e9}) {
                    StriplineFilterInput in;
                    in.characteristic = chebyshev ? StriplineCharacteristic::Chebyshev : StriplineCharacteristic::Butterworth;
                    in.order = order;
                    in.loadResistance_ohm = 50;
                    in.lowerEdge_MHz = f0 * (1 - bandwidth / 2) / 1e6;
                    in.upperEdge_MHz = f0 * (1 + bandwidth / 2) / 1e6;
                    in.foilThickness_mm = 0.035;
                    in.substrateThickness_mm = height;
                    in.permittivity = permittivity;
                    const StriplineFilterResult r = designStriplineFilter(in);
                    const QString name = QStringLiteral("%1 %2, %3 %, %4 MHz")
                                             .arg(chebyshev ? "Chebyshev" : "Butterworth")
                                             .arg(order)
                                             .arg(bandwidth * 100)
                                             .arg(f0 / 1e6);
                    if (r.outcome == StriplineFilterOutcome::SectionCannotBeMade) {
                        QVERIFY2(!sectionRefusalText(r).empty(), qPrintable(name));
                        ++refused;
                        continue;
                    }
                    QVERIFY2(r.outcome == StriplineFilterOutcome::Designed, qPrintable(name));
                    ++made;
                    const CoupledLineFilter filter = shownFilter(in, r);
                    const double level = chebyshev ? chebyshevRipple_dB(r.g[1], order) : 10 * std::log10(2.0);
                    const double lower = bandEdge(filter, f0, level, true), upper = bandEdge(filter, f0, level, false);
                    const double lowerError = std::fabs(lower - r.lowerEdge_Hz) / f0;
                    const double upperError = std::fabs(upper - r.upperEdge_Hz) / f0;
                    QVERIFY2(lowerError < 0.01 && upperError < 0.01,
                             qPrintable(name + QStringLiteral(": edges %1, %2 MHz").arg(lower / 1e6).arg(upper / 1e6)));
                    QVERIFY2(loss_dB(filter, f0) < 0.5, qPrintable(name));
                }
        }
    QVERIFY2(made > 2 * refused, qPrintable(QStringLiteral("%1 made, %2 refused").arg(made).arg(refused)));
}

QTEST_GUILESS_MAIN(TestCoupledLineFilter)
#include "test_coupled_line_filter.moc"
