// The multiple-feedback band-pass design: worked examples, refusals, and the designed circuit
// analysed node by node with an ideal op-amp.
#include "filters/bandpass.h"
#include "framework/number_rules.h"

#include "mfb_bandpass_circuit.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <numbers>

using kelvra::BandPassInput;
using kelvra::BandPassOutcome;
using mfb::measure;
using mfb::Measured;
using mfb::MfbCircuit;
using mfb::relativeError;

// Registering BandPassOutcome as a metatype lets the refusals table carry it as a column and lets
// QTEST compare it.
Q_DECLARE_METATYPE(BandPassOutcome)

namespace {

// Tests compare the displayed text, not the raw double, so the expected strings follow
// displayRounded's rounding and trimming, e.g. 0.7998 at 3 decimals shows as "0.8".
QString shown(double x, int decimals) { return QString::fromStdString(kelvra::displayRounded(x, decimals)); }

} // namespace

class TestBandPass : public QObject {
    Q_OBJECT

private slots:
    // Q is f0 / bw (1 / 0.1 = 10, 455 / 10 = 45.5). The expected R2 values fit Q / (pi f0 C): 10 /
    // (pi * 1000 Hz * 10 nF) = 318.31 kOhm. R1 is R2 / (2K), and R3 is R1 K / (2Q^2 - K).
    void designs_data() {
        QTest::addColumn<double>("f0_kHz");
        QTest::addColumn<double>("bw_kHz");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("c_nF");
        QTest::addColumn<QString>("r1");
        QTest::addColumn<QString>("r2");
        QTest::addColumn<QString>("r3");
        QTest::addColumn<QString>("q");
        QTest::newRow("1 kHz, 0.1 kHz band, gain 1, 10 nF") << 1.0 << 0.1 << 1.0 << 10.0 << "159.15"
                                                            << "318.31"
                                                            << "0.8"
                                                            << "10";
        QTest::newRow("Q of 1/3 with gain 0.1") << 1.0 << 3.0 << 0.1 << 10.0 << "53.05"
                                                << "10.61"
                                                << "43.406"
                                                << "0.333333333333333";
        QTest::newRow("10 kHz, gain 10, 1 nF") << 10.0 << 1.0 << 10.0 << 1.0 << "15.92"
                                               << "318.31"
                                               << "0.838"
                                               << "10";
        QTest::newRow("455 kHz IF, gain 2, 0.47 nF") << 455.0 << 10.0 << 2.0 << 0.47 << "16.93"
                                                     << "67.73"
                                                     << "0.008"
                                                     << "45.5";
        // With Q = 1, 2Q^2 - K is only 0.01. So R3 = 7.998 * 1.99 / 0.01 = 1591.549 kOhm, which is
        // the boundary the refusals test crosses at gain 2.
        QTest::newRow("just above 2Q^2 = K") << 1.0 << 1.0 << 1.99 << 10.0 << "8"
                                             << "31.83"
                                             << "1591.549"
                                             << "1";
        QTest::newRow("50 kHz, gain 20, 2.2 nF") << 50.0 << 5.0 << 20.0 << 2.2 << "0.72"
                                                 << "28.94"
                                                 << "0.08"
                                                 << "10";
    }
    void designs() {
        QFETCH(double, f0_kHz);
        QFETCH(double, bw_kHz);
        QFETCH(double, gain);
        QFETCH(double, c_nF);
        const auto result = kelvra::designBandPass({f0_kHz, bw_kHz, gain, c_nF});
        QCOMPARE(result.outcome, BandPassOutcome::Designed);
        const auto& d = result.design;
        // Centre and bandwidth come back in hertz, exactly 1000 times the kHz input.
        QCOMPARE(d.centreFrequency_Hz, f0_kHz * 1000);
        QCOMPARE(d.bandWidth_Hz, bw_kHz * 1000);
        QTEST(shown(d.r1_kOhm, 2), "r1");
        QTEST(shown(d.r2_kOhm, 2), "r2");
        QTEST(shown(d.r3_kOhm, 3), "r3");
        QTEST(QString::fromStdString(kelvra::displayText(d.q)), "q");
        // The unrounded R1 / R2 relation is checked separately because the shown strings alone
        // cannot prove it.
        QCOMPARE(d.r1_kOhm, d.r2_kOhm / (2 * gain));
    }

    // At Q = 10 and unity gain, 2Q^2 - K = 200 - 1 = 199, so R3 must be R1 / 199 exactly.
    void narrowBandUnityGainR3IsR1Over199() {
        const auto d = kelvra::designBandPass({1, 0.1, 1, 10}).design;
        QCOMPARE(d.q, 10.0);
        QCOMPARE(d.r1_kOhm, d.r2_kOhm / 2);
        QCOMPARE(d.r3_kOhm, d.r1_kOhm / 199);
    }

    void refusals_data() {
        QTest::addColumn<double>("f0_kHz");
        QTest::addColumn<double>("bw_kHz");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("c_nF");
        QTest::addColumn<BandPassOutcome>("outcome");
        // A design is refused when 2Q^2 does not exceed K. Here Q = 1/3 gives 2Q^2 = 0.22, below
        // gain 1, while gain 0.1 in designs passes.
        QTest::newRow("Q of 1/3 with gain 1") << 1.0 << 3.0 << 1.0 << 10.0 << BandPassOutcome::BandTooWideForGain;
        QTest::newRow("2Q^2 equal to K") << 1.0 << 1.0 << 2.0 << 10.0 << BandPassOutcome::BandTooWideForGain;
        // Gain 20 needs 2Q^2 > 20, so Q must exceed sqrt(10) = 3.16. 10 kHz over 5 kHz gives only
        // Q = 2.
        QTest::newRow("gain 20 needs Q above 3.16")
            << 10.0 << 5.0 << 20.0 << 10.0 << BandPassOutcome::BandTooWideForGain;
        // A bandwidth of 1e-300 kHz gives Q near 1e303, and 1e-10 nF is tiny, so the resistances
        // leave the double range.
        QTest::newRow("resistance beyond the number range")
            << 1.0 << 1e-300 << 1.0 << 1e-10 << BandPassOutcome::ResultOutOfRange;
    }
    void refusals() {
        QFETCH(double, f0_kHz);
        QFETCH(double, bw_kHz);
        QFETCH(double, gain);
        QFETCH(double, c_nF);
        QTEST(kelvra::designBandPass({f0_kHz, bw_kHz, gain, c_nF}).outcome, "outcome");
    }

    void circuitMeetsTheRequest_data() {
        QTest::addColumn<double>("f0_kHz");
        QTest::addColumn<double>("bw_kHz");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("c_nF");
        QTest::newRow("Q 10, gain 1") << 1.0 << 0.1 << 1.0 << 10.0;
        QTest::newRow("Q 1/3, gain 0.1") << 1.0 << 3.0 << 0.1 << 10.0;
        QTest::newRow("Q 10, gain 10") << 10.0 << 1.0 << 10.0 << 1.0;
        QTest::newRow("Q 45.5, gain 2, 455 kHz") << 455.0 << 10.0 << 2.0 << 0.47;
        QTest::newRow("Q 1, gain 1.99") << 1.0 << 1.0 << 1.99 << 10.0;
        QTest::newRow("Q 5, gain 4, 2.2 nF") << 20.0 << 4.0 << 4.0 << 2.2;
    }
    void circuitMeetsTheRequest() {
        QFETCH(double, f0_kHz);
        QFETCH(double, bw_kHz);
        QFETCH(double, gain);
        QFETCH(double, c_nF);
        const auto d = kelvra::designBandPass({f0_kHz, bw_kHz, gain, c_nF}).design;
        // The circuit model works in ohms and farads, hence the 1e3 and 1e-9 factors.
        const double c = c_nF * 1e-9;

        // The exact design meets the request to the precision of the arithmetic.
        const Measured exact =
            measure(MfbCircuit(d.r1_kOhm * 1e3, d.r2_kOhm * 1e3, d.r3_kOhm * 1e3, c), d.centreFrequency_Hz);
        QVERIFY2(relativeError(exact.centre_Hz, d.centreFrequency_Hz) < 1e-9,
                 qPrintable(QString::number(exact.centre_Hz)));
        QVERIFY2(relativeError(exact.q, d.q) < 1e-9, qPrintable(QString::number(exact.q)));
        QVERIFY2(relativeError(exact.gain, gain) < 1e-9, qPrintable(QString::number(exact.gain)));

        // Built from the shown (rounded) values it stays within what the rounding allows.
        const double r1 = kelvra::roundHalfEven(d.r1_kOhm, 2), r2 = kelvra::roundHalfEven(d.r2_kOhm, 2),
                     r3 = kelvra::roundHalfEven(d.r3_kOhm, 3);
        // The tolerance comes from the rounded resistances themselves, so small values such as R3
        // = 0.008 kOhm, which lose most precision, get a wider bound.
        const double roundingBound = mfb::roundingBound(r1, r2, r3);
        const Measured built = measure(MfbCircuit(r1 * 1e3, r2 * 1e3, r3 * 1e3, c), d.centreFrequency_Hz);
        QVERIFY2(relativeError(built.centre_Hz, d.centreFrequency_Hz) <= roundingBound,
                 qPrintable(QString::number(built.centre_Hz)));
        QVERIFY2(relativeError(built.q, d.q) <= roundingBound, qPrintable(QString::number(built.q)));
        QVERIFY2(relativeError(built.gain, gain) <= roundingBound, qPrintable(QString::number(built.gain)));
    }

    // The relation R3 = R1 K / (2Q^2 + K) would move the centre frequency and Q by sqrt(1 + K/Q^2);
    // the circuit confirms that the form used here does not.
    void plusSignFormWouldMissTheCentre() {
        const auto d = kelvra::designBandPass({1, 3, 0.1, 10}).design;
        const double k = 0.1;
        // Q = 1/3 and K = 0.1 give K / Q^2 = 0.9, so the plus form should shift the centre by
        // sqrt(1.9), about 1.378. This large offset makes the check decisive.
        const double r3Plus = d.r1_kOhm * k / (2 * d.q * d.q + k);
        const Measured wrong =
            measure(MfbCircuit(d.r1_kOhm * 1e3, d.r2_kOhm * 1e3, r3Plus * 1e3, 10e-9), d.centreFrequency_Hz);
        // The measured centre lands on that shifted frequency, showing that the circuit model
        // tells the two R3 forms apart.
        QVERIFY(relativeError(wrong.centre_Hz, d.centreFrequency_Hz * std::sqrt(1 + k / (d.q * d.q))) < 1e-9);
    }
};

// The moc include is required because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBandPass)
#include "test_bandpass.moc"
