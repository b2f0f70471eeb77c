/*
 * Checks designPassiveFilter in four ways: worked examples of the shown element values, the
 * outcome reported for unusable inputs, ladders built from the shown values against the ideal
 * Butterworth and Chebyshev insertion loss, and Cauer ladders against ripple, notch and stop-band
 * limits. Ladder turns a result into a FilterCircuit through ladderCircuit and reads its loss.
 * idealLoss_dB supplies the reference curve. Each test slot reads its rows from the matching _data
 * slot.
 */
#include "filters/passive_filter.h"

#include "filters/filter_circuits.h"
#include "framework/number_rules.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace kelvra;

// These declarations let QTest::addColumn and QFETCH carry the enums as row values.
Q_DECLARE_METATYPE(kelvra::FilterKind)
Q_DECLARE_METATYPE(kelvra::PassiveCharacteristic)
Q_DECLARE_METATYPE(kelvra::PassiveFilterOutcome)

namespace {

// Used only for the Cauer notch frequency 1/(2π√(LC)).
constexpr double twoPi = 2 * 3.14159265358979;

// Collects cells 1..order, or with evenOnly only 2, 4, …; order 5 with evenOnly gives {c[2],
// c[4]}. Cell 0 is never read.
QList<double> shown(const PrototypeCells& c, int order, bool evenOnly = false) {
    QList<double> list;
    for (int k = evenOnly ? 2 : 1; k <= order; k += evenOnly ? 2 : 1)
        list << c[k];
    return list;
}

// The doubly terminated ladder built from the shown element values (nF, uH), driven through the
// source resistance; the insertion loss in dB relative to a matched load (0 dB = all power delivered).
struct Ladder {
    // Built once in the constructor, so every loss query reuses the same circuit.
    FilterCircuit circuit;

    // Non-Cauer ladders get an empty PrototypeCells in place of the resonating capacitors, so no
    // capacitor is placed across the even branches.
    Ladder(const PassiveFilterResult& r, FilterKind kind, bool cauer, double resistance)
        : circuit(ladderCircuit(
              {kind, r.order, resistance, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}})) {}

    // The transfer is negated in dB so that attenuation comes out positive and full delivery comes
    // out as 0.
    double insertionLoss_dB(double f_Hz) const { return -decibels(circuit.transfer(f_Hz)); }
};

// Ideal insertion loss at the normalised low-pass frequency x (x = f/fc low-pass, fc/f high-pass).
double chebyshevT(int n, double x) { return x <= 1 ? std::cos(n * std::acos(x)) : std::cosh(n * std::acosh(x)); }
// Butterworth gives 10·log10(1+x^2n), which is 10·log10 2 = 3.0103 dB at x = 1. Chebyshev uses
// chebyshevT, whose cos/acos form holds only for x ≤ 1 and whose cosh/acosh form holds beyond it.
// Since T(1) = 1, the Chebyshev loss at the cutoff equals the ripple.
double idealLoss_dB(PassiveCharacteristic ch, int n, double x) {
    if (ch == PassiveCharacteristic::Butterworth)
        return 10 * std::log10(1 + std::pow(x, 2 * n));
    // Chosen so that eps2·T² = eps2 gives exactly 10·log10(1+eps2) = 0.1 dB whenever |T| = 1.
    const double eps2 = std::pow(10.0, 0.01) - 1; // 0.1 dB ripple
    const double t = chebyshevT(n, x);
    return 10 * std::log10(1 + eps2 * t * t);
}

} // namespace

// Every test slot except outcomes builds ladders or element lists from the same
// designPassiveFilter call with a kind, characteristic, order, resistance and cutoff in kHz.
class TestPassiveFilter : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void outcomes_data();
    void outcomes();
    void ladderMatchesCharacteristic_data();
    void ladderMatchesCharacteristic();
    void cauerLadderMeetsAcceptance_data();
    void cauerLadderMeetsAcceptance();
};

// elements lists the odd and even ladder positions, capacitors in nF and inductors in uH.
// resonating lists only the capacitors across the even positions and is empty for non-Cauer rows.
void TestPassiveFilter::workedExamples_data() {
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<PassiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("cutoff_kHz");
    QTest::addColumn<QList<double>>("elements");
    QTest::addColumn<QList<double>>("resonating");
    using P = PassiveCharacteristic;
    const QList<double> none{};
    // Values keep at least three significant digits beyond their 3 (nF) or 1 (uH) decimals:
    // 3.979 uH shows 3.98, not 4; 0.2443 nF shows 0.244, not 0.2.
    QTest::newRow("low-pass Butterworth 3, 50 ohm, 1000 kHz")
        << FilterKind::LowPass << P::Butterworth << 3 << 50.0 << 1000.0 << QList<double>{3.183, 15.9, 3.183} << none;
    QTest::newRow("high-pass Butterworth 3, 50 ohm, 1000 kHz")
        << FilterKind::HighPass << P::Butterworth << 3 << 50.0 << 1000.0 << QList<double>{3.183, 3.98, 3.183} << none;
    QTest::newRow("low-pass Chebyshev 5, 50 ohm, 1000 kHz")
        << FilterKind::LowPass << P::Chebyshev << 5 << 50.0 << 1000.0 << QList<double>{3.641, 10.9, 6.277, 10.9, 3.641}
        << none;
    // cb = 3.1831 nF, lb = 7.9577 uH: EL2 = 1.293 lb, across it 0.0768 cb; high-pass cb / c'.
    QTest::newRow("low-pass Cauer 5, 50 ohm, 1000 kHz")
        << FilterKind::LowPass << P::Cauer << 5 << 50.0 << 1000.0 << QList<double>{3.454, 10.3, 5.701, 9.1, 3.1}
        << QList<double>{0.244, 0.63};
    QTest::newRow("high-pass Cauer 5, 50 ohm, 1000 kHz")
        << FilterKind::HighPass << P::Cauer << 5 << 50.0 << 1000.0 << QList<double>{2.934, 6.15, 1.777, 6.96, 3.268}
        << QList<double>{41.4, 16.1};
    // Order 9 has even positions 2, 4, 6 and 8, hence four resonating capacitors.
    QTest::newRow("low-pass Cauer 9 fills nine elements and four extras")
        << FilterKind::LowPass << P::Cauer << 9 << 50.0 << 1000.0
        << QList<double>{3.431, 10.4, 4.883, 6.96, 3.543, 5.77, 3.96, 7.63, 2.61}
        << QList<double>{0.419, 2.46, 3.38, 1.53};
}

void TestPassiveFilter::workedExamples() {
    QFETCH(FilterKind, kind);
    QFETCH(PassiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(double, resistance);
    QFETCH(double, cutoff_kHz);
    QFETCH(QList<double>, elements);
    QFETCH(QList<double>, resonating);
    // All rows use 1000 kHz, so the angular frequency checked below is the same for each: 2π·1000
    // = 6283.18530717958.
    const PassiveFilterResult r = designPassiveFilter({kind, characteristic, order, resistance, cutoff_kHz});
    QCOMPARE(r.outcome, PassiveFilterOutcome::Designed);
    QCOMPARE(QString::fromStdString(displayText(r.angularFrequency)), QStringLiteral("6283.18530717958"));
    QCOMPARE(shown(r.element, order), elements);
    // Without resonating values, every even position must still be exactly zero: order/2 zeros,
    // one for order 3.
    if (resonating.isEmpty())
        QCOMPARE(shown(r.resonatingCapacitor_nF, order, true), QList<double>(order / 2, 0.0));
    else
        QCOMPARE(shown(r.resonatingCapacitor_nF, order, true), resonating);
    // Positions past the order up to index 10 must stay zero, so the cells hold indexes at least
    // up to 10.
    for (int k = order + 1; k <= 10; ++k)
        QCOMPARE(r.element[k], 0.0);
}

// The rows fix which check wins. An unusable order is reported before an unusable resistance or
// cutoff, as the order-2 row with zero resistance and cutoff shows. Cauer needs at least fifth
// order.
void TestPassiveFilter::outcomes_data() {
    QTest::addColumn<PassiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("cutoff_kHz");
    QTest::addColumn<PassiveFilterOutcome>("expected");
    using P = PassiveCharacteristic;
    using O = PassiveFilterOutcome;
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("no order chosen") << P::Butterworth << 0 << 50.0 << 1000.0 << O::OrderCannotBeServed;
    QTest::newRow("even order") << P::Chebyshev << 4 << 50.0 << 1000.0 << O::OrderCannotBeServed;
    QTest::newRow("order above 9") << P::Butterworth << 11 << 50.0 << 1000.0 << O::OrderCannotBeServed;
    QTest::newRow("Cauer of order 3") << P::Cauer << 3 << 50.0 << 1000.0 << O::CauerBelowFifthOrder;
    QTest::newRow("order checked before resistance") << P::Butterworth << 2 << 0.0 << 0.0 << O::OrderCannotBeServed;
    QTest::newRow("zero resistance") << P::Butterworth << 3 << 0.0 << 1000.0 << O::LoadResistanceCannotBeServed;
    QTest::newRow("negative resistance") << P::Butterworth << 3 << -5.0 << 1000.0 << O::LoadResistanceCannotBeServed;
    QTest::newRow("infinite resistance") << P::Butterworth << 3 << inf << 1000.0 << O::LoadResistanceCannotBeServed;
    QTest::newRow("zero cutoff") << P::Butterworth << 3 << 50.0 << 0.0 << O::CutoffFrequencyCannotBeServed;
    // A cutoff this small drives the element values past the double range. It must be reported as
    // an outcome, never returned as an infinite element.
    QTest::newRow("tiny cutoff overflows the inductors")
        << P::Butterworth << 3 << 50.0 << 1e-306 << O::CutoffFrequencyCannotBeServed;
    QTest::newRow("tiny resistance overflows the capacitors")
        << P::Butterworth << 3 << 1e-307 << 1e-3 << O::LoadResistanceCannotBeServed;
    QTest::newRow("smallest positive values") << P::Cauer << 5 << 5e-324 << 5e-324 << O::CutoffFrequencyCannotBeServed;
    // Order 9 Chebyshev at 1 ohm and 1e-290 kHz is still expected to design, bounding the overflow
    // rows from the other side.
    QTest::newRow("cutoff just representable") << P::Chebyshev << 9 << 1.0 << 1e-290 << O::Designed;
}

// Every row is tried for both low-pass and high-pass. All cells must be finite in every case, and
// the first nine must be zero on failure.
void TestPassiveFilter::outcomes() {
    QFETCH(PassiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(double, resistance);
    QFETCH(double, cutoff_kHz);
    QFETCH(PassiveFilterOutcome, expected);
    for (FilterKind kind : {FilterKind::LowPass, FilterKind::HighPass}) {
        const PassiveFilterResult r = designPassiveFilter({kind, characteristic, order, resistance, cutoff_kHz});
        QCOMPARE(r.outcome, expected);
        for (double x : r.element)
            QVERIFY(std::isfinite(x));
        if (expected != PassiveFilterOutcome::Designed)
            QCOMPARE(shown(r.element, 9), QList<double>(9, 0.0));
    }
}

void TestPassiveFilter::ladderMatchesCharacteristic_data() {
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<PassiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("cutoff_kHz");
    // 2 kinds × 2 characteristics × 4 orders × 2 terminations give 32 rows.
    for (FilterKind kind : {FilterKind::LowPass, FilterKind::HighPass})
        for (PassiveCharacteristic ch : {PassiveCharacteristic::Butterworth, PassiveCharacteristic::Chebyshev})
            for (int order : {3, 5, 7, 9}) {
                const QByteArray name = QByteArray(kind == FilterKind::LowPass ? "low-pass " : "high-pass ") +
                                        (ch == PassiveCharacteristic::Butterworth ? "Butterworth " : "Chebyshev ") +
                                        QByteArray::number(order);
                QTest::newRow(name + ", 50 ohm, 10 kHz") << kind << ch << order << 50.0 << 10.0;
                QTest::newRow(name + ", 600 ohm, 3.4 kHz") << kind << ch << order << 600.0 << 3.4;
            }
}

// Element values large enough that the shown decimals do not matter. The ladder from the shown
// values follows the ideal response: 3 dB (Butterworth) or the 0.1 dB ripple edge (Chebyshev) at
// the requested cutoff, the ripple inside the pass band and the slope of the stop band.
void TestPassiveFilter::ladderMatchesCharacteristic() {
    QFETCH(FilterKind, kind);
    QFETCH(PassiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(double, resistance);
    QFETCH(double, cutoff_kHz);
    const PassiveFilterResult r = designPassiveFilter({kind, characteristic, order, resistance, cutoff_kHz});
    QCOMPARE(r.outcome, PassiveFilterOutcome::Designed);
    // Non-Cauer ladder, so only the element values shape the response.
    const Ladder ladder(r, kind, false, resistance);
    const double fc = cutoff_kHz * 1000;
    const bool butterworth = characteristic == PassiveCharacteristic::Butterworth;
    const double atCutoff = ladder.insertionLoss_dB(fc);
    // Allows 0.06 dB around 3.0103 dB for Butterworth or 0.1 dB for Chebyshev.
    QVERIFY2(std::fabs(atCutoff - (butterworth ? 3.0103 : 0.1)) < 0.06, qPrintable(QString::number(atCutoff)));
    for (double x : {0.1, 0.3, 0.5, 0.7, 0.85, 0.95, 1.0, 1.1, 1.3, 1.6, 2.0, 3.0}) {
        // The low-pass frequency fc·x and the high-pass fc/x both put x > 1 in the stop band, so
        // one ideal curve serves both kinds.
        const double f = kind == FilterKind::LowPass ? fc * x : fc / x;
        const double got = ladder.insertionLoss_dB(f);
        const double want = idealLoss_dB(characteristic, order, x);
        // An absolute 0.06 dB near the pass band, and 3 % of the ideal loss beyond it. For
        // example, 40 dB allows 1.2 dB.
        const double tolerance = want < 3.1 ? 0.06 : 0.03 * want;
        QVERIFY2(std::fabs(got - want) <= tolerance,
                 qPrintable(QStringLiteral("x=%1 loss %2 dB, ideal %3 dB").arg(x).arg(got).arg(want)));
    }
}

void TestPassiveFilter::cauerLadderMeetsAcceptance_data() {
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<int>("order");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("cutoff_kHz");
    for (FilterKind kind : {FilterKind::LowPass, FilterKind::HighPass})
        for (int order : {5, 7, 9}) {
            // 2 kinds × 3 orders × 2 terminations give 12 rows.
            const QByteArray name = QByteArray(kind == FilterKind::LowPass ? "low-pass Cauer " : "high-pass Cauer ") +
                                    QByteArray::number(order);
            QTest::newRow(name + ", 50 ohm, 10 kHz") << kind << order << 50.0 << 10.0;
            QTest::newRow(name + ", 600 ohm, 1 kHz") << kind << order << 600.0 << 1.0;
        }
}

// Doubly terminated ladder from the shown values: pass-band ripple within 0.1 dB (plus the shown
// rounding) up to the cutoff, every notch on the stop-band side of the cutoff, and at least 50 dB
// from the notch nearest the cutoff on.
void TestPassiveFilter::cauerLadderMeetsAcceptance() {
    QFETCH(FilterKind, kind);
    QFETCH(int, order);
    QFETCH(double, resistance);
    QFETCH(double, cutoff_kHz);
    const PassiveFilterResult r =
        designPassiveFilter({kind, PassiveCharacteristic::Cauer, order, resistance, cutoff_kHz});
    QCOMPARE(r.outcome, PassiveFilterOutcome::Designed);
    // Cauer ladder, with the resonating capacitors across the even positions.
    const Ladder ladder(r, kind, true, resistance);
    const double fc = cutoff_kHz * 1000;
    const bool lowPass = kind == FilterKind::LowPass;

    double worstRipple = 0;
    // Samples x = 0.0025 … 1 in 400 steps and keeps the largest loss.
    for (int i = 1; i <= 400; ++i) {
        const double x = i / 400.0; // pass band, normalised low-pass frequency
        worstRipple = std::max(worstRipple, ladder.insertionLoss_dB(lowPass ? fc * x : fc / x));
    }
    // 0.11 dB leaves 0.01 dB for the rounding of the shown values beyond the 0.1 dB ripple.
    QVERIFY2(worstRipple <= 0.11, qPrintable(QString::number(worstRipple)));

    // The low-pass search starts high and takes the minimum; the high-pass search starts at 0 and
    // takes the maximum. Either way it ends at the notch closest to fc.
    double nearestNotch = lowPass ? 1e300 : 0;
    for (int k = 2; k <= order; k += 2) {
        // Each even branch resonates at 1/(2π√(LC)), with uH converted by 1e-6 and nF by 1e-9 to
        // henries and farads.
        const double notch = 1 / (twoPi * std::sqrt(r.element[k] * 1e-6 * r.resonatingCapacitor_nF[k] * 1e-9));
        QVERIFY2(lowPass ? notch > fc : notch < fc, qPrintable(QStringLiteral("notch %1 Hz").arg(notch)));
        // At a notch the parallel LC branch blocks, so the loss must exceed 80 dB.
        QVERIFY(ladder.insertionLoss_dB(notch) > 80);
        nearestNotch = lowPass ? std::min(nearestNotch, notch) : std::max(nearestNotch, notch);
    }
    double weakestStop = 1e300;
    for (int i = 0; i <= 4000; ++i) {
        // 4001 logarithmic points, each about 1.00115 times the previous one. High-pass divides by
        // the ratio to move away from the cutoff.
        const double ratio = std::pow(100.0, i / 4000.0); // two decades beyond the nearest notch
        weakestStop =
            std::min(weakestStop, ladder.insertionLoss_dB(lowPass ? nearestNotch * ratio : nearestNotch / ratio));
    }
    QVERIFY2(weakestStop >= 50, qPrintable(QString::number(weakestStop)));
}

// Runs without a GUI. The moc include is needed because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestPassiveFilter)
#include "test_passive_filter.moc"
