#include "misc/reactance.h"
#include "misc/zener_stabiliser.h"

#include <QTest>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::ZenerStabiliserInput)
Q_DECLARE_METATYPE(kelvra::ZenerStabiliserOutcome)
Q_DECLARE_METATYPE(kelvra::ReactiveElement)
Q_DECLARE_METATYPE(kelvra::FrequencyUnit)
Q_DECLARE_METATYPE(kelvra::ReactanceOutcome)

class TestStabiliserReactance : public QObject {
    Q_OBJECT
private slots:
    void stabiliser_data();
    void stabiliser();
    void reactance_data();
    void reactance();
    void reactanceRefuses_data();
    void reactanceRefuses();
};

void TestStabiliserReactance::stabiliser_data() {
    using O = ZenerStabiliserOutcome;
    QTest::addColumn<ZenerStabiliserInput>("input");
    QTest::addColumn<ZenerStabiliserOutcome>("outcome");
    QTest::addColumn<double>("resistance");
    // zener current mA, load current mA, input V, zener V
    QTest::newRow("12 V to 9 V at 10 + 20 mA: 3 / 30 = 0.1 kOhm")
        << ZenerStabiliserInput{10, 20, 12, 9} << O::Computed << 0.1;
    QTest::newRow("input below the zener voltage gives a negative resistance")
        << ZenerStabiliserInput{10, 20, 5, 9} << O::Computed << -0.133;
    QTest::newRow("three decimals: 7 / 3 = 2.333") << ZenerStabiliserInput{1, 2, 12, 5} << O::Computed << 2.333;
    QTest::newRow("zener current read first") << ZenerStabiliserInput{0, 0, 0, 0} << O::ZenerCurrentInvalid << 0.0;
    QTest::newRow("load current") << ZenerStabiliserInput{10, -20, 12, 9} << O::LoadCurrentInvalid << 0.0;
    QTest::newRow("input voltage") << ZenerStabiliserInput{10, 20, 0, 9} << O::InputVoltageInvalid << 0.0;
    QTest::newRow("zener voltage") << ZenerStabiliserInput{10, 20, 12, 0} << O::ZenerVoltageInvalid << 0.0;
    QTest::newRow("overflowed input voltage")
        << ZenerStabiliserInput{10, 20, std::numeric_limits<double>::infinity(), 9} << O::InputVoltageInvalid << 0.0;
    QTest::newRow("beyond range") << ZenerStabiliserInput{1e-300, 1e-300, 1e300, 1} << O::ResultOutOfRange << 0.0;
}

void TestStabiliserReactance::stabiliser() {
    QFETCH(ZenerStabiliserInput, input);
    const ZenerStabiliserResult r = computeZenerStabiliser(input);
    QTEST(r.outcome, "outcome");
    QTEST(r.ballastResistance_kOhm, "resistance");
}

void TestStabiliserReactance::reactance_data() {
    QTest::addColumn<ReactiveElement>("element");
    QTest::addColumn<FrequencyUnit>("unit");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("reactance");
    QTest::addColumn<int>("decimals");
    const auto c = ReactiveElement::Capacitor;
    const auto l = ReactiveElement::Inductor;
    QTest::newRow("1 uF at 1000 Hz: 160 Ohm") << c << FrequencyUnit::Hz << 1000.0 << 1.0 << 160.0 << 0;
    QTest::newRow("0.1 uF at 3 kHz: 533 Ohm") << c << FrequencyUnit::kHz << 3.0 << 0.1 << 533.0 << 0;
    QTest::newRow("100 pF at 10 MHz: 0.16 kOhm") << c << FrequencyUnit::MHz << 10.0 << 100.0 << 0.16 << 3;
    QTest::newRow("1 H at 50 Hz: 314 Ohm") << l << FrequencyUnit::Hz << 50.0 << 1.0 << 314.0 << 0;
    // 2 pi f L = 6.28 * 1 kHz * 10 mH = 62.8 Ohm = 0.0628 kOhm, as the kOhm label says.
    QTest::newRow("10 mH at 1 kHz: 0.063 kOhm") << l << FrequencyUnit::kHz << 1.0 << 10.0 << 0.063 << 3;
    QTest::newRow("100 mH at 7 kHz: 4.396 kOhm") << l << FrequencyUnit::kHz << 7.0 << 100.0 << 4.396 << 3;
    QTest::newRow("10 uH at 7 MHz: 439.6 shows 440") << l << FrequencyUnit::MHz << 7.0 << 10.0 << 440.0 << 0;
}

void TestStabiliserReactance::reactance() {
    QFETCH(ReactiveElement, element);
    QFETCH(FrequencyUnit, unit);
    QFETCH(double, frequency);
    QFETCH(double, value);
    const ReactanceResult r = computeReactance(element, unit, frequency, value);
    QCOMPARE(r.outcome, ReactanceOutcome::Computed);
    QTEST(r.reactance, "reactance");
    QTEST(r.decimals, "decimals");
}

void TestStabiliserReactance::reactanceRefuses_data() {
    QTest::addColumn<ReactiveElement>("element");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("value");
    QTest::addColumn<ReactanceOutcome>("outcome");
    QTest::newRow("frequency read first")
        << ReactiveElement::Capacitor << 0.0 << 0.0 << ReactanceOutcome::FrequencyInvalid;
    QTest::newRow("element value") << ReactiveElement::Inductor << 7.0 << -1.0 << ReactanceOutcome::ElementInvalid;
    QTest::newRow("capacitor reactance beyond range")
        << ReactiveElement::Capacitor << 1e-300 << 1e-300 << ReactanceOutcome::ResultOutOfRange;
    QTest::newRow("inductor reactance beyond range")
        << ReactiveElement::Inductor << 1e300 << 1e300 << ReactanceOutcome::ResultOutOfRange;
}

void TestStabiliserReactance::reactanceRefuses() {
    QFETCH(ReactiveElement, element);
    QFETCH(double, frequency);
    QFETCH(double, value);
    const ReactanceResult r = computeReactance(element, FrequencyUnit::MHz, frequency, value);
    QTEST(r.outcome, "outcome");
    QCOMPARE(r.reactance, 0.0);
}

QTEST_GUILESS_MAIN(TestStabiliserReactance)
#include "test_stabiliser_reactance.moc"
