#include "power/line_transformer.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(LineTransformerOutcome)

namespace {

// Ratio 1:4, 50 Ω, 1.8 to 30 MHz, 0.5 mm wire, ring 20 x 12 x 6 mm, µ 400, 100 W: the worked example.
LineTransformerInputs exampleInputs() {
    LineTransformerInputs inputs;
    inputs.ratio = *lineTransformerRatio("1:4");
    inputs.inputImpedance_Ohm = 50;
    inputs.wireDiameter_mm = 0.5;
    inputs.highFrequency_MHz = 30;
    inputs.lowFrequency_MHz = 1.8;
    inputs.outerDiameter_mm = 20;
    inputs.innerDiameter_mm = 12;
    inputs.height_mm = 6;
    inputs.permeability = 400;
    inputs.throughPower_W = 100;
    return inputs;
}

} // namespace

class TestLineTransformer : public QObject {
    Q_OBJECT
private slots:
    void ratioTable_data();
    void ratioTable();
    void powerText_data();
    void powerText();
    void workedExample();
    void lineTooLongAtThreeHundredMegahertz();
    void refusals_data();
    void refusals();
    void withoutPowerNoRecommendedSection();
    void lengthLimitExactlyMetPasses();
};

void TestLineTransformer::ratioTable_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("impedanceRatio");
    QTest::addColumn<QString>("voltageRatio");
    QTest::newRow("1:1") << "1:1" << 1.0 << "1:1";
    QTest::newRow("1:4") << "1:4" << 4.0 << "1:2";
    QTest::newRow("1:9") << "1:9" << 9.0 << "1:3";
    QTest::newRow("4:9") << "4:9" << 2.25 << "2:3";
    QTest::newRow("typed 1:16 is none") << "1:16" << 0.0 << "";
    QTest::newRow("blank inside is none") << "1 :4" << 0.0 << "";
    QTest::newRow("empty is none") << "" << 0.0 << "";
}

void TestLineTransformer::ratioTable() {
    QFETCH(QString, item);
    QFETCH(double, impedanceRatio);
    QFETCH(QString, voltageRatio);
    const auto ratio = lineTransformerRatio(item.toStdString());
    QCOMPARE(ratio.has_value(), impedanceRatio > 0);
    if (ratio) {
        QCOMPARE(ratio->impedanceRatio, impedanceRatio);
        QCOMPARE(QString::fromStdString(ratio->voltageRatioText), voltageRatio);
        // The voltage ratio is the square root of the impedance ratio.
        const QStringList parts = voltageRatio.split(':');
        QCOMPARE(std::pow(parts[1].toDouble() / parts[0].toDouble(), 2), impedanceRatio);
    }
}

void TestLineTransformer::powerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("none");
    QTest::newRow("Нет") << "Нет" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("lower case нет is a number field") << "нет" << false;
    QTest::newRow("100") << "100" << false;
}

void TestLineTransformer::powerText() {
    QFETCH(QString, text);
    QFETCH(bool, none);
    QCOMPARE(meansNoPower(text.toStdString()), none);
}

void TestLineTransformer::workedExample() {
    const LineTransformerInputs inputs = exampleInputs();
    QCOMPARE(QString::fromStdString(inputs.ratio.voltageRatioText), QString("1:2"));
    const LineTransformerDesign design = designLineTransformer(inputs);
    QCOMPARE(design.outcome, LineTransformerOutcome::Designed);
    QCOMPARE(design.outputImpedance_Ohm, 200.0);
    QCOMPARE(design.lineImpedance_Ohm, 100.0);
    QCOMPARE(design.turns, 8.6);
    QCOMPARE(design.lineLength_mm, 197.8);
    QCOMPARE(design.wavelength_m, 10.0);
    QCOMPARE(design.ringSection_cm2, 0.24);
    QVERIFY(design.recommendedSection_cm2.has_value());
    QCOMPARE(*design.recommendedSection_cm2, 1.0);
}

void TestLineTransformer::lineTooLongAtThreeHundredMegahertz() {
    LineTransformerInputs inputs = exampleInputs();
    inputs.highFrequency_MHz = 300;
    const LineTransformerDesign design = designLineTransformer(inputs);
    QCOMPARE(design.outcome, LineTransformerOutcome::LineTooLong);
    // The recommended section is shown before the length check.
    QVERIFY(design.recommendedSection_cm2.has_value());
    QCOMPARE(*design.recommendedSection_cm2, 1.0);
}

void TestLineTransformer::refusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<LineTransformerOutcome>("outcome");
    using O = LineTransformerOutcome;
    // field: 0 ratio, 1 Rin, 2 wire, 3 Fv, 4 Fn, 5 D, 6 d, 7 H, 8 µ, 9 power
    QTest::newRow("no ratio chosen yet") << 0 << 0.0 << O::RatioNotChosen;
    QTest::newRow("Rin 0") << 1 << 0.0 << O::InputImpedanceInvalid;
    QTest::newRow("wire 0") << 2 << 0.0 << O::WireDiameterInvalid;
    QTest::newRow("Fv 0") << 3 << 0.0 << O::HighFrequencyInvalid;
    QTest::newRow("Fv below Fn") << 3 << 1.0 << O::LowFrequencyInvalid;
    QTest::newRow("Fn 0") << 4 << 0.0 << O::LowFrequencyInvalid;
    QTest::newRow("Fn above Fv") << 4 << 30.5 << O::LowFrequencyInvalid;
    QTest::newRow("Fn equal to Fv") << 4 << 30.0 << O::Designed;
    QTest::newRow("D 0") << 5 << 0.0 << O::OuterDiameterInvalid;
    QTest::newRow("d 0") << 6 << 0.0 << O::InnerDiameterInvalid;
    QTest::newRow("d equal to D") << 6 << 20.0 << O::InnerDiameterInvalid;
    QTest::newRow("d above D") << 6 << 25.0 << O::InnerDiameterInvalid;
    QTest::newRow("D below d") << 5 << 10.0 << O::InnerDiameterInvalid;
    QTest::newRow("d just below D: many turns, too long a line") << 6 << 19.99 << O::LineTooLong;
    QTest::newRow("H 0") << 7 << 0.0 << O::HeightInvalid;
    QTest::newRow("µ 0") << 8 << 0.0 << O::PermeabilityInvalid;
    QTest::newRow("power 0") << 9 << 0.0 << O::PowerInvalid;
    QTest::newRow("power negative") << 9 << -10.0 << O::PowerInvalid;
    QTest::newRow("Rin so large the output overflows") << 1 << 1e308 << O::InputImpedanceInvalid;
    QTest::newRow("µ so small the turns overflow") << 8 << 1e-320 << O::PermeabilityInvalid;
    QTest::newRow("infinite H") << 7 << std::numeric_limits<double>::infinity() << O::HeightInvalid;
}

void TestLineTransformer::refusals() {
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(LineTransformerOutcome, outcome);
    LineTransformerInputs inputs = exampleInputs();
    if (field == 0)
        inputs.ratio = {};
    if (field == 9)
        inputs.throughPower_W = value;
    double* fields[] = {nullptr,
                        &inputs.inputImpedance_Ohm,
                        &inputs.wireDiameter_mm,
                        &inputs.highFrequency_MHz,
                        &inputs.lowFrequency_MHz,
                        &inputs.outerDiameter_mm,
                        &inputs.innerDiameter_mm,
                        &inputs.height_mm,
                        &inputs.permeability};
    if (field >= 1 && field <= 8)
        *fields[field] = value;
    const LineTransformerDesign design = designLineTransformer(inputs);
    QCOMPARE(design.outcome, outcome);
    for (double result : {design.outputImpedance_Ohm, design.lineImpedance_Ohm, design.turns, design.lineLength_mm,
                          design.ringSection_cm2})
        QVERIFY(std::isfinite(result));
}

void TestLineTransformer::withoutPowerNoRecommendedSection() {
    LineTransformerInputs inputs = exampleInputs();
    inputs.throughPower_W.reset();
    const LineTransformerDesign design = designLineTransformer(inputs);
    QCOMPARE(design.outcome, LineTransformerOutcome::Designed);
    QVERIFY(!design.recommendedSection_cm2.has_value());
    QCOMPARE(design.turns, 8.6);
}

void TestLineTransformer::lengthLimitExactlyMetPasses() {
    // 197.8 mm is exactly 0.15 wavelength at Fv = 300 x 0.15 / 0.1978 MHz; a hair above it fails.
    LineTransformerInputs inputs = exampleInputs();
    const double limitFrequency = 300 / (0.1978 / 0.15);
    inputs.highFrequency_MHz = limitFrequency;
    const LineTransformerDesign atLimit = designLineTransformer(inputs);
    QVERIFY(atLimit.lineLength_mm / 1000 <= 0.15 * atLimit.wavelength_m);
    QCOMPARE(atLimit.outcome, LineTransformerOutcome::Designed);
    inputs.highFrequency_MHz = limitFrequency * 1.0001;
    QCOMPARE(designLineTransformer(inputs).outcome, LineTransformerOutcome::LineTooLong);
}

QTEST_GUILESS_MAIN(TestLineTransformer)
#include "test_line_transformer.moc"
