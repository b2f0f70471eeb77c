#include "filters/active_filter.h"

#include "filters/filter_circuits.h"
#include "framework/number_rules.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::FilterKind)
Q_DECLARE_METATYPE(kelvra::ActiveCharacteristic)
Q_DECLARE_METATYPE(kelvra::ActiveFilterOutcome)

namespace {

constexpr double twoPi = 2 * 3.14159265358979;

QList<double> shown(const PrototypeCells& c, int order) {
    QList<double> list;
    for (int k = 1; k <= order; ++k)
        list << c[k];
    return list;
}

// The cascade built from the shown values. Low-pass section of m capacitors: series R into ladder
// nodes with shunt C1..C(m-1), R into the inverting input, Cm to the output, R from the output back
// to the last ladder node, bias 1.67 R at the non-inverting input. High-pass: R and C exchanged.
struct ActiveCascade {
    FilterCircuit circuit;

    ActiveCascade(const ActiveFilterResult& r, FilterKind kind, double fixedComponent)
        : circuit(cascadeCircuit({kind, r.order, fixedComponent, r.biasResistor_kOhm,
                                  kind == FilterKind::LowPass ? r.capacitor_uF : r.resistor_kOhm})) {}

    std::complex<double> gain(double f) const { return circuit.transfer(f); }
};

double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }

// The unit-delay Bessel low-pass magnitude theta_n(0) / |theta_n(jx)| with the reverse Bessel
// polynomial theta_n.
double unitDelayBesselGain(int n, double x) {
    std::complex<double> theta = 0, s(0, x);
    for (int k = n; k >= 0; --k)
        theta = theta * s + factorial(2 * n - k) / (std::pow(2.0, n - k) * factorial(k) * factorial(n - k));
    return factorial(2 * n) / (std::pow(2.0, n) * factorial(n)) / std::abs(theta);
}

// The frequency where the unit-delay Bessel low-pass is 3 dB down (about 1.36 for order 2 to 2.70
// for order 6), by bisection.
double unitDelayBesselEdge(int n) {
    double lo = 0.5, hi = 5;
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        (unitDelayBesselGain(n, mid) > 1 / std::sqrt(2.0) ? lo : hi) = mid;
    }
    return lo;
}

// Ideal low-pass magnitude at normalised frequency x, relative to its value at x = 0:
// Butterworth 1/sqrt(1 + x^2n); Chebyshev 1 dB ripple, band edge at x = 1; Bessel 3 dB down at
// x = 1, the unit-delay response at x times its 3 dB frequency.
double idealGain(ActiveCharacteristic ch, int n, double x) {
    switch (ch) {
    case ActiveCharacteristic::Butterworth:
        return 1 / std::sqrt(1 + std::pow(x, 2 * n));
    case ActiveCharacteristic::Chebyshev: {
        const double eps2 = std::pow(10.0, 0.1) - 1;
        auto t = [n](double v) { return v <= 1 ? std::cos(n * std::acos(v)) : std::cosh(n * std::acosh(v)); };
        const double t0 = t(0), tx = t(x);
        return std::sqrt((1 + eps2 * t0 * t0) / (1 + eps2 * tx * tx));
    }
    case ActiveCharacteristic::Bessel:
        break;
    }
    return unitDelayBesselGain(n, x * unitDelayBesselEdge(n));
}

double dB(double ratio) { return 20 * std::log10(ratio); }

} // namespace

class TestActiveFilter : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void outcomes_data();
    void outcomes();
    void cascadeMatchesCharacteristic_data();
    void cascadeMatchesCharacteristic();
    void besselLowPassDelayFollowsItsEdge_data();
    void besselLowPassDelayFollowsItsEdge();
};

void TestActiveFilter::workedExamples_data() {
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<ActiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<double>("cutoff_Hz");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("bias_kOhm");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("rbaseShown"); // high-pass scale in ohms at 2 decimals, where given
    using A = ActiveCharacteristic;
    QTest::newRow("low-pass Butterworth 2, 10 kOhm, 1000 Hz")
        << FilterKind::LowPass << A::Butterworth << 2 << 10.0 << 1000.0 << 1 / (1000 * 62831.8530717958) << 16.7
        << QList<double>{0.0337, 0.00748} << QString();
    // rbase = 15915.49 ohm; resistors rbase / k: 15915.49 / 2.12 and 15915.49 / 0.47.
    QTest::newRow("high-pass Butterworth 2, 0.01 uF, 1000 Hz")
        << FilterKind::HighPass << A::Butterworth << 2 << 0.01 << 1000.0 << 1 / (1000 * (1e-8 * 6.28318530717958))
        << 0.0 << QList<double>{7.51, 33.86} << QStringLiteral("15915.49");
    // cbase = 1.591549 uF at 1 kOhm, 100 Hz.
    QTest::newRow("low-pass Chebyshev 6, 1 kOhm, 100 Hz")
        << FilterKind::LowPass << A::Chebyshev << 6 << 1.0 << 100.0 << 1 / (100 * 6283.18530717958) << 1.67
        << QList<double>{38.3882, 0.0666, 14.0375, 0.3232, 10.2814, 1.9735} << QString();
    QTest::newRow("high-pass Bessel 5, 0.1 uF, 50 Hz")
        << FilterKind::HighPass << A::Bessel << 5 << 0.1 << 50.0 << 1 / (50 * (1e-7 * 6.28318530717958)) << 0.0
        << QList<double>{14.29, 35.72, 114.95, 20.33, 153.62} << QStringLiteral("31830.99");
}

void TestActiveFilter::workedExamples() {
    QFETCH(FilterKind, kind);
    QFETCH(ActiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(double, fixed);
    QFETCH(double, cutoff_Hz);
    QFETCH(double, scale);
    QFETCH(double, bias_kOhm);
    QFETCH(QList<double>, values);
    QFETCH(QString, rbaseShown);
    const ActiveFilterResult r = designActiveFilter({kind, characteristic, order, cutoff_Hz, fixed});
    QCOMPARE(r.outcome, ActiveFilterOutcome::Designed);
    if (kind == FilterKind::LowPass) {
        QCOMPARE(r.capacitanceScale_F, scale);
        QCOMPARE(r.biasResistor_kOhm, bias_kOhm);
        QCOMPARE(shown(r.capacitor_uF, order), values);
    } else {
        QCOMPARE(r.resistanceScale_ohm, scale);
        QCOMPARE(shown(r.resistor_kOhm, order), values);
        QCOMPARE(QString::fromStdString(displayRounded(r.resistanceScale_ohm, 2)), rbaseShown);
        for (int i = 1; i <= order; ++i)
            QCOMPARE(r.resistor_ohm[i], r.resistanceScale_ohm / r.k[i]);
    }
}

void TestActiveFilter::outcomes_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("cutoff_Hz");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<ActiveFilterOutcome>("expected");
    using O = ActiveFilterOutcome;
    QTest::newRow("frequency checked first") << 0 << 0.0 << 0.0 << O::CutoffFrequencyCannotBeServed;
    QTest::newRow("no order chosen") << 0 << 1000.0 << 0.0 << O::OrderCannotBeServed;
    QTest::newRow("order 1") << 1 << 1000.0 << 10.0 << O::OrderCannotBeServed;
    QTest::newRow("order 7") << 7 << 1000.0 << 10.0 << O::OrderCannotBeServed;
    QTest::newRow("order 2 lowest") << 2 << 1000.0 << 10.0 << O::Designed;
    QTest::newRow("order 6 highest") << 6 << 1000.0 << 10.0 << O::Designed;
    QTest::newRow("zero component") << 3 << 1000.0 << 0.0 << O::FixedComponentCannotBeServed;
    QTest::newRow("negative frequency") << 3 << -1.0 << 10.0 << O::CutoffFrequencyCannotBeServed;
    QTest::newRow("tiny frequency overflows the scale") << 3 << 1e-320 << 1.0 << O::CutoffFrequencyCannotBeServed;
    QTest::newRow("tiny component overflows the scale") << 3 << 1.0 << 1e-320 << O::FixedComponentCannotBeServed;
    QTest::newRow("huge component overflows the bias resistor")
        << 3 << 1.0 << 1.5e308 << O::FixedComponentCannotBeServed;
}

void TestActiveFilter::outcomes() {
    QFETCH(int, order);
    QFETCH(double, cutoff_Hz);
    QFETCH(double, fixed);
    QFETCH(ActiveFilterOutcome, expected);
    for (FilterKind kind : {FilterKind::LowPass, FilterKind::HighPass}) {
        // The bias resistor exists only in the low-pass filter.
        const bool highPassHasNoBias = kind == FilterKind::HighPass && fixed > 1e300;
        const ActiveFilterResult r =
            designActiveFilter({kind, ActiveCharacteristic::Chebyshev, order, cutoff_Hz, fixed});
        QCOMPARE(r.outcome, highPassHasNoBias ? ActiveFilterOutcome::Designed : expected);
        for (double x : r.capacitor_uF)
            QVERIFY(std::isfinite(x));
        for (double x : r.resistor_ohm)
            QVERIFY(std::isfinite(x));
        QVERIFY(std::isfinite(r.capacitanceScale_F) && std::isfinite(r.resistanceScale_ohm));
    }
}

void TestActiveFilter::cascadeMatchesCharacteristic_data() {
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<ActiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<double>("cutoff_Hz");
    const char* names[] = {"", "Bessel ", "Butterworth ", "Chebyshev "};
    for (FilterKind kind : {FilterKind::LowPass, FilterKind::HighPass})
        for (ActiveCharacteristic ch :
             {ActiveCharacteristic::Bessel, ActiveCharacteristic::Butterworth, ActiveCharacteristic::Chebyshev})
            for (int order = 2; order <= 6; ++order) {
                const bool lowPass = kind == FilterKind::LowPass;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1%2%3").arg(lowPass ? "low-pass " : "high-pass ", names[int(ch)]).arg(order)))
                    << kind << ch << order << (lowPass ? 1.0 : 0.01) << 100.0;
            }
    QTest::newRow("low-pass Butterworth 2 example")
        << FilterKind::LowPass << ActiveCharacteristic::Butterworth << 2 << 10.0 << 1000.0;
    QTest::newRow("high-pass Butterworth 2 example")
        << FilterKind::HighPass << ActiveCharacteristic::Butterworth << 2 << 0.01 << 1000.0;
}

// The cascade from the shown values, solved with ideal op-amps: the response follows the ideal
// characteristic over the pass band and transition (within what two-digit coefficients allow: up to
// 0.4 dB near the edge of the high-Q sections of orders 5 and 6), the
// Butterworth and Bessel filters are 3 dB down and the Chebyshev filter at its 1 dB ripple edge at
// the requested frequency, and the Chebyshev ripple stays within 1 dB plus 20 %.
void TestActiveFilter::cascadeMatchesCharacteristic() {
    QFETCH(FilterKind, kind);
    QFETCH(ActiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(double, fixed);
    QFETCH(double, cutoff_Hz);
    const ActiveFilterResult r = designActiveFilter({kind, characteristic, order, cutoff_Hz, fixed});
    QCOMPARE(r.outcome, ActiveFilterOutcome::Designed);
    const ActiveCascade cascade(r, kind, fixed);
    const bool lowPass = kind == FilterKind::LowPass;
    const double reference = std::abs(cascade.gain(lowPass ? cutoff_Hz * 1e-4 : cutoff_Hz * 1e4));
    auto relative_dB = [&](double x) {
        return dB(std::abs(cascade.gain(lowPass ? cutoff_Hz * x : cutoff_Hz / x)) / reference);
    };

    for (double x : {0.1, 0.3, 0.5, 0.7, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 2.0, 3.0, 5.0}) {
        const double got = relative_dB(x);
        const double want = dB(idealGain(characteristic, order, x));
        const double tolerance = std::max(0.4, 0.06 * std::fabs(want));
        QVERIFY2(std::fabs(got - want) <= tolerance,
                 qPrintable(QStringLiteral("x=%1: %2 dB, ideal %3 dB").arg(x).arg(got).arg(want)));
    }
    if (characteristic != ActiveCharacteristic::Chebyshev)
        QVERIFY2(std::fabs(relative_dB(1.0) + 3.0103) < 0.25, qPrintable(QString::number(relative_dB(1.0))));
    if (characteristic == ActiveCharacteristic::Chebyshev) {
        double peak = -1e300, valley = 1e300;
        for (int i = 1; i <= 500; ++i) {
            const double g = relative_dB(i / 500.0);
            peak = std::max(peak, g);
            valley = std::min(valley, g);
        }
        QVERIFY2(peak - valley <= 1.2, qPrintable(QString::number(peak - valley)));
        QVERIFY2(std::fabs(relative_dB(1.0) - (peak - 1.0)) < 0.3,
                 qPrintable(QString::number(relative_dB(1.0) - peak)));
    }
}

void TestActiveFilter::besselLowPassDelayFollowsItsEdge_data() {
    QTest::addColumn<int>("order");
    for (int order = 2; order <= 6; ++order)
        QTest::newRow(qPrintable(QStringLiteral("Bessel %1").arg(order))) << order;
}

// Normalised to its 3 dB frequency, the Bessel filter keeps the flat delay of the unit-delay
// polynomial scaled by that frequency: the low-frequency group delay is w3 / (2 pi f), w3 the 3 dB
// frequency of the unit-delay response.
void TestActiveFilter::besselLowPassDelayFollowsItsEdge() {
    QFETCH(int, order);
    const double f = 100;
    const ActiveFilterResult r = designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Bessel, order, f, 1.0});
    const ActiveCascade cascade(r, FilterKind::LowPass, 1.0);
    const double f1 = 0.01 * f, f2 = 0.011 * f;
    const double phase = std::arg(cascade.gain(f2) / cascade.gain(f1));
    const double delay = -phase / (twoPi * (f2 - f1));
    const double w3 = unitDelayBesselEdge(order);
    QVERIFY2(std::fabs(delay * twoPi * f / w3 - 1) < 0.03,
             qPrintable(QStringLiteral("%1, expected %2").arg(delay * twoPi * f).arg(w3)));
}

QTEST_GUILESS_MAIN(TestActiveFilter)
#include "test_active_filter.moc"
