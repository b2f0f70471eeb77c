// Standard parts: the E series against their published values, the nearest series value at decade
// edges, rounding a whole design, the figures of a response against closed-form circuits, the
// tolerance Monte-Carlo (repeatable for a seed, yield falling as the tolerance grows) and values
// that no series part can take.
#include "filters/bandpass.h"
#include "filters/passive_filter.h"
#include "filters/standard_parts.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::ESeries)
Q_DECLARE_METATYPE(kelvra::PassiveCharacteristic)

namespace {

// The ladder the passive filter window computes, as parts.
PartsDesign passiveDesign(PassiveCharacteristic characteristic, int order, double ohms, double cutoff_kHz) {
    const PassiveFilterResult r = designPassiveFilter({FilterKind::LowPass, characteristic, order, ohms, cutoff_kHz});
    const bool cauer = characteristic == PassiveCharacteristic::Cauer;
    return passiveFilterParts({FilterKind::LowPass, r.order, ohms, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}},
                              characteristic != PassiveCharacteristic::Butterworth, cutoff_kHz * 1000);
}

ResponseFigures figuresOfValues(const PartsDesign& d, const std::vector<double>& values) {
    return responseFigures(d, d.build(values), figureFrequencies(d));
}

// The equal-capacitor multiple-feedback band-pass in closed form.
struct MfbFigures {
    double centre_Hz, gain, bandwidth_Hz;
};
MfbFigures mfb(double r1, double r2, double r3, double c) {
    const double w0 = std::sqrt((r1 + r3) / (r1 * r2 * r3 * c * c));
    const double q = 0.5 * std::sqrt(r2 * (r1 + r3) / (r1 * r3));
    const double f0 = w0 / (2 * std::numbers::pi);
    return {f0, r2 / (2 * r1), f0 / q};
}

} // namespace

class TestStandardParts : public QObject {
    Q_OBJECT
private slots:
    void seriesTables_data() {
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<int>("perDecade");
        QTest::addColumn<int>("decade"); // 10 for two-digit values, 100 for three
        QTest::newRow("E6") << ESeries::E6 << 6 << 10;
        QTest::newRow("E12") << ESeries::E12 << 12 << 10;
        QTest::newRow("E24") << ESeries::E24 << 24 << 10;
        QTest::newRow("E48") << ESeries::E48 << 48 << 100;
        QTest::newRow("E96") << ESeries::E96 << 96 << 100;
        QTest::newRow("E192") << ESeries::E192 << 192 << 100;
    }
    // Each decade has its count of values, strictly ascending (so no duplicates), from 1.0 to
    // below 10; the name goes both ways.
    void seriesTables() {
        QFETCH(ESeries, series);
        QFETCH(int, perDecade);
        QFETCH(int, decade);
        const std::span<const int> digits = seriesDigits(series);
        QCOMPARE(int(digits.size()), perDecade);
        QCOMPARE(digits.front(), decade);
        QVERIFY(digits.back() < 10 * decade);
        for (std::size_t i = 1; i < digits.size(); ++i)
            QVERIFY2(digits[i] > digits[i - 1], qPrintable(QString::number(digits[i])));
        QCOMPARE(seriesNamed(seriesName(series)), std::optional<ESeries>(series));
    }

    // E48, E96 and E192 are the powers 10^(i/n) rounded to three digits, with the one published
    // exception 9.20 of E192 (the rule gives 9.19); E96 is every second E192 value, E48 every fourth.
    void finerSeriesFollowTheirRule_data() {
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<int>("step");
        QTest::newRow("E48") << ESeries::E48 << 4;
        QTest::newRow("E96") << ESeries::E96 << 2;
        QTest::newRow("E192") << ESeries::E192 << 1;
    }
    void finerSeriesFollowTheirRule() {
        QFETCH(ESeries, series);
        QFETCH(int, step);
        const std::span<const int> digits = seriesDigits(series);
        const std::span<const int> e192 = seriesDigits(ESeries::E192);
        const int n = int(digits.size());
        for (int i = 0; i < n; ++i) {
            const int rule = int(std::lround(100 * std::pow(10.0, double(i) / n)));
            const int published = series == ESeries::E192 && i == 185 ? 920 : rule;
            QVERIFY2(digits[std::size_t(i)] == published, qPrintable(QString("%1: %2").arg(i).arg(digits[std::size_t(i)])));
            QCOMPARE(digits[std::size_t(i)], e192[std::size_t(i * step)]);
        }
        QCOMPARE(e192[185], 920);
    }

    // E24 and below keep their historical values: 2.7, 3.0 ... 4.7 and 8.2 where the rule of the
    // finer series would give 2.6, 2.9 ... 4.6 and 8.3. E12 is every second E24 value, E6 every
    // second E12 value.
    void coarseSeriesKeepTheirHistoricalValues() {
        const std::vector<int> e24(seriesDigits(ESeries::E24).begin(), seriesDigits(ESeries::E24).end());
        const std::vector<int> published{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
        QCOMPARE(e24, published);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(seriesDigits(ESeries::E12)[std::size_t(i)], e24[std::size_t(2 * i)]);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(seriesDigits(ESeries::E6)[std::size_t(i)], e24[std::size_t(4 * i)]);
    }

    void nearestValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<ESeries>("series");
        QTest::addColumn<double>("standard");
        QTest::newRow("9.9 to the next decade, E12") << 9.9 << ESeries::E12 << 10.0;
        QTest::newRow("0.0337 uF to 0.033 uF, E12") << 0.0337e-6 << ESeries::E12 << 0.033e-6;
        QTest::newRow("0.0337 uF, E24") << 0.0337e-6 << ESeries::E24 << 0.033e-6;
        QTest::newRow("0.0337 uF, E96") << 0.0337e-6 << ESeries::E96 << 0.0340e-6;
        QTest::newRow("an exact decade stays, E6") << 1000.0 << ESeries::E6 << 1000.0;
        QTest::newRow("just below a decade, E96") << 0.999e-3 << ESeries::E96 << 1e-3;
        QTest::newRow("just above a decade, E192") << 1.002e5 << ESeries::E192 << 1.00e5;
        // ln(4.7/4.5) = 0.0435 < ln(4.5/4.3) = 0.0455: nearer on the log scale though not in value.
        QTest::newRow("4.5 k to 4.7 k on the log scale, E24") << 4500.0 << ESeries::E24 << 4700.0;
        QTest::newRow("1.7 pF to 1.8 pF, E24") << 1.7e-12 << ESeries::E24 << 1.8e-12;
        QTest::newRow("9.6 k to 10 k, E6") << 9600.0 << ESeries::E6 << 10000.0;
        QTest::newRow("919.6 to 920, E192") << 919.6 << ESeries::E192 << 920.0;
        QTest::newRow("3.18 uH, E12") << 3.18e-6 << ESeries::E12 << 3.3e-6;
        QTest::newRow("16.7 k, E48") << 16700.0 << ESeries::E48 << 16900.0;
    }
    void nearestValue() {
        QFETCH(double, value);
        QFETCH(ESeries, series);
        QFETCH(double, standard);
        const std::optional<double> got = nearestStandardValue(value, series);
        QVERIFY(got);
        QCOMPARE(*got, standard);
    }

    void noStandardValue_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -4.7;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("above the largest double's series value") << 1.7e308;
    }
    void noStandardValue() {
        QFETCH(double, value);
        QCOMPARE(nearestStandardValue(value, ESeries::E24), std::optional<double>());
    }

    // The design rounded as a whole: every part to its nearest series value, in order.
    void roundsEveryPartOfADesign() {
        const PartsDesign d = bandPassParts(16.7, 33.4, 0.084, 10, 1000);
        const StandardValues s = roundToSeries(d, ESeries::E12);
        QCOMPARE(s.outcome, StandardOutcome::Rounded);
        QCOMPARE(s.values, (std::vector<double>{18e3, 33e3, 82.0, 10e-9}));
    }

    void valueOutsideTheSeriesIsRefused_data() {
        QTest::addColumn<double>("cutoff_kHz");
        QTest::addColumn<QString>("blamed");
        // 50 ohm at 1 THz: EL1 is 0.003 pF, below any capacitor made.
        QTest::newRow("a capacitor too small") << 1e9 << "EL1";
        // 50 ohm at 10 mHz: EL1 is 318 uF, EL2 is 1.6 kH, beyond any inductor made.
        QTest::newRow("an inductor too large") << 1e-5 << "EL2";
    }
    void valueOutsideTheSeriesIsRefused() {
        QFETCH(double, cutoff_kHz);
        QFETCH(QString, blamed);
        const PartsDesign d = passiveDesign(PassiveCharacteristic::Butterworth, 3, 50, cutoff_kHz);
        const StandardValues s = roundToSeries(d, ESeries::E24);
        QCOMPARE(s.outcome, StandardOutcome::ValueOutsideSeries);
        QVERIFY(s.blamedPart >= 0);
        QCOMPARE(QString::fromStdString(d.parts[std::size_t(s.blamedPart)].name), blamed);
        QVERIFY(s.values.empty());
    }

    void butterworthInE24_data() {
        QTest::addColumn<double>("ohms");
        QTest::newRow("50 ohm") << 50.0;
        QTest::newRow("300 ohm") << 300.0;
    }
    // A Butterworth order 5 low-pass at 1 kHz: the ideal ladder has its -3 dB point at 1 kHz, the
    // E24 one within 2 % of it; nearly every build of 1 % parts lies within 5 % of it, far fewer of
    // 20 % parts.
    void butterworthInE24() {
        QFETCH(double, ohms);
        const PartsDesign d = passiveDesign(PassiveCharacteristic::Butterworth, 5, ohms, 1);
        const ResponseFigures ideal = figuresOfValues(d, d.values());
        QVERIFY2(std::fabs(ideal[FigureKind::Cutoff] / 1000 - 1) < 1e-3, qPrintable(QString::number(ideal[FigureKind::Cutoff])));
        const StandardValues s = roundToSeries(d, ESeries::E24);
        QCOMPARE(s.outcome, StandardOutcome::Rounded);
        const double standard = figuresOfValues(d, s.values)[FigureKind::Cutoff];
        QVERIFY2(std::fabs(standard / 1000 - 1) < 0.02, qPrintable(QString::number(standard)));
        const ToleranceResult tight = toleranceAnalysis(d, s.values, ideal[FigureKind::Cutoff], {.tolerancePercent = 1});
        const ToleranceResult loose = toleranceAnalysis(d, s.values, ideal[FigureKind::Cutoff], {.tolerancePercent = 20});
        QCOMPARE(tight.builds, kDefaultBuilds);
        QVERIFY2(tight.yieldPercent >= 99, qPrintable(QString::number(tight.yieldPercent)));
        QVERIFY2(loose.yieldPercent < 70, qPrintable(QString::number(loose.yieldPercent)));
        // The spread holds the standard design's figure and widens with the tolerance.
        QVERIFY(tight[FigureKind::Cutoff].low < standard && standard < tight[FigureKind::Cutoff].high);
        QVERIFY(loose[FigureKind::Cutoff].low < tight[FigureKind::Cutoff].low);
        QVERIFY(loose[FigureKind::Cutoff].high > tight[FigureKind::Cutoff].high);
        // Around the cutoff, where the builds spread, the gain envelope brackets the standard curve.
        const std::vector<double> f = figureFrequencies(d);
        std::vector<double> gains;
        responseFigures(d, d.build(s.values), f, &gains);
        for (std::size_t i = 0; i < f.size(); ++i)
            if (f[i] > 800 && f[i] < 1250)
                QVERIFY2(loose.lowGain_dB[i] < gains[i] && gains[i] < loose.highGain_dB[i], qPrintable(QString::number(f[i])));
    }

    void rippleOfTheIdealLadder_data() {
        QTest::addColumn<PassiveCharacteristic>("characteristic");
        QTest::addColumn<int>("order");
        QTest::newRow("Chebyshev 5") << PassiveCharacteristic::Chebyshev << 5;
        QTest::newRow("Chebyshev 9") << PassiveCharacteristic::Chebyshev << 9;
        QTest::newRow("Cauer 7") << PassiveCharacteristic::Cauer << 7;
        QTest::newRow("Cauer 9") << PassiveCharacteristic::Cauer << 9;
    }
    // The tables are 0.1 dB ripple prototypes; their three-digit values keep the ripple within a
    // hundredth of a dB of it, and the -3 dB point lies above the ripple band's edge.
    void rippleOfTheIdealLadder() {
        QFETCH(PassiveCharacteristic, characteristic);
        QFETCH(int, order);
        const PartsDesign d = passiveDesign(characteristic, order, 50, 100);
        QCOMPARE(figuresOf(d), (std::vector<FigureKind>{FigureKind::Cutoff, FigureKind::Ripple}));
        const ResponseFigures ideal = figuresOfValues(d, d.values());
        QVERIFY2(std::fabs(ideal[FigureKind::Ripple] - 0.1) < 0.01, qPrintable(QString::number(ideal[FigureKind::Ripple])));
        QVERIFY(ideal[FigureKind::Cutoff] > 100e3);
    }

    void bandPassFigures_data() {
        QTest::addColumn<double>("centre_kHz");
        QTest::addColumn<double>("width_kHz");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("capacitance_nF");
        QTest::newRow("10 kHz, 1 kHz, K 4, 10 nF") << 10.0 << 1.0 << 4.0 << 10.0;
        QTest::newRow("1 kHz, 0.1 kHz, K 1, 22 nF") << 1.0 << 0.1 << 1.0 << 22.0;
        QTest::newRow("50 kHz, 20 kHz, K 2, 1 nF") << 50.0 << 20.0 << 2.0 << 1.0;
    }
    // The band-pass figures of the ideal design and of its E12 parts against the closed form of
    // the circuit: f0 = sqrt((R1 + R3) / (R1 R2 R3)) / (2 pi C), K = R2 / 2R1, width f0 / Q.
    void bandPassFigures() {
        QFETCH(double, centre_kHz);
        QFETCH(double, width_kHz);
        QFETCH(double, gain);
        QFETCH(double, capacitance_nF);
        const BandPassDesign b = designBandPass({centre_kHz, width_kHz, gain, capacitance_nF}).design;
        const PartsDesign d = bandPassParts(b.r1_kOhm, b.r2_kOhm, b.r3_kOhm, capacitance_nF, b.centreFrequency_Hz);
        const StandardValues s = roundToSeries(d, ESeries::E12);
        for (const std::vector<double>& v : {d.values(), s.values}) {
            const MfbFigures want = mfb(v[0], v[1], v[2], v[3]);
            const ResponseFigures got = figuresOfValues(d, v);
            QVERIFY2(std::fabs(got[FigureKind::Centre] / want.centre_Hz - 1) < 1e-7, qPrintable(QString::number(got[FigureKind::Centre])));
            QVERIFY2(std::fabs(got[FigureKind::Gain] / want.gain - 1) < 1e-9, qPrintable(QString::number(got[FigureKind::Gain])));
            QVERIFY2(std::fabs(got[FigureKind::Bandwidth] / want.bandwidth_Hz - 1) < 1e-6,
                     qPrintable(QString::number(got[FigureKind::Bandwidth])));
        }
        QCOMPARE(yieldFigure(d), FigureKind::Centre);
    }

    void monteCarloIsRepeatableForASeed_data() {
        QTest::addColumn<bool>("bandPass");
        QTest::newRow("Chebyshev ladder") << false;
        QTest::newRow("band-pass") << true;
    }
    // The same seed gives the same builds to the last bit; another seed gives other builds.
    void monteCarloIsRepeatableForASeed() {
        QFETCH(bool, bandPass);
        const PartsDesign d = bandPass ? bandPassParts(16.7, 33.4, 0.084, 10, 1000)
                                       : passiveDesign(PassiveCharacteristic::Chebyshev, 7, 50, 10);
        const std::vector<double> parts = roundToSeries(d, ESeries::E24).values;
        const ToleranceInput input{.tolerancePercent = 5, .builds = 120, .seed = 27};
        const ToleranceResult a = toleranceAnalysis(d, parts, d.markedFrequency_Hz, input);
        const ToleranceResult b = toleranceAnalysis(d, parts, d.markedFrequency_Hz, input);
        QCOMPARE(a.lowGain_dB, b.lowGain_dB);
        QCOMPARE(a.highGain_dB, b.highGain_dB);
        QCOMPARE(a.yieldPercent, b.yieldPercent);
        const FigureKind f = yieldFigure(d);
        QCOMPARE(a[f].low, b[f].low);
        QCOMPARE(a[f].high, b[f].high);
        ToleranceInput other = input;
        other.seed = 28;
        const ToleranceResult c = toleranceAnalysis(d, parts, d.markedFrequency_Hz, other);
        QVERIFY(c[f].low != a[f].low);
        QVERIFY(c.lowGain_dB != a.lowGain_dB);
    }

    // The generator is the standard's mt19937_64: its 10000th number from the default seed 5489
    // is 9981545732273789042, whose top 53 bits map onto [-1, 1).
    void scatterFollowsTheStandardGenerator() {
        PartScatter scatter(5489);
        for (int i = 1; i < 10000; ++i)
            scatter.next();
        const double want = double(9981545732273789042ULL >> 11) / 9007199254740992.0 * 2 - 1;
        QCOMPARE(scatter.next(), want);
    }

    // A run stops when asked and says so, with the builds it made.
    void runStopsWhenAsked() {
        const PartsDesign d = passiveDesign(PassiveCharacteristic::Butterworth, 3, 50, 10);
        const std::vector<double> parts = roundToSeries(d, ESeries::E12).values;
        const ToleranceResult r =
            toleranceAnalysis(d, parts, d.markedFrequency_Hz, {}, [](int done) { return done < 40; });
        QVERIFY(r.stopped);
        QCOMPARE(r.builds, 40);
        QCOMPARE(int(r.lowGain_dB.size()), kFigurePoints);
    }

    void percentiles_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("want");
        QTest::newRow("5th of 1..101") << 5.0 << 6.0;
        QTest::newRow("95th of 1..101") << 95.0 << 96.0;
        QTest::newRow("median") << 50.0 << 51.0;
        QTest::newRow("between order statistics") << 2.5 << 3.5;
    }
    void percentiles() {
        QFETCH(double, p);
        QFETCH(double, want);
        std::vector<double> v;
        for (int i = 101; i >= 1; --i)
            v.push_back(i);
        QCOMPARE(percentile(v, p), want);
    }
};

QTEST_APPLESS_MAIN(TestStandardParts)
#include "test_standard_parts.moc"
