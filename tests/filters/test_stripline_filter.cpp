#include "filters/stripline_filter.h"

#include "filters/microstrip.h"
#include "framework/number_rules.h"

#include <QTest>
#include <cmath>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::CoupledSectionOutcome)
Q_DECLARE_METATYPE(kelvra::StriplineFilterOutcome)

namespace {

StriplineFilterInput example() {
    StriplineFilterInput in;
    in.characteristic = StriplineCharacteristic::Butterworth;
    in.order = 3;
    in.loadResistance_ohm = 50;
    in.lowerEdge_MHz = 950;
    in.upperEdge_MHz = 1050;
    in.foilThickness_mm = 0.035;
    in.substrateThickness_mm = 1.5;
    in.permittivity = 4.8;
    return in;
}

QList<double> row(const StriplineSection& s) { return {s.width_mm, s.gap_mm, s.length_mm}; }

} // namespace

class TestStriplineFilter : public QObject {
    Q_OBJECT
private slots:
    void sectionSynthesis_data();
    void sectionSynthesis();
    void sectionOutcomes_data();
    void sectionOutcomes();
    void thirdOrderExample();
    void symmetricRows_data();
    void symmetricRows();
    void filterOutcomes_data();
    void filterOutcomes();
    void sectionRefused();
};

// The solved width and gap, analysed again by the coupled-line model, give back the impedances
// asked for; the shown values are those rounded to 0.01 mm; the length lies within 2 % of the
// quarter wave at the mean effective permittivity less the open end, from which it is trimmed.
void TestStriplineFilter::sectionSynthesis_data() {
    QTest::addColumn<double>("even");
    QTest::addColumn<double>("odd");
    QTest::addColumn<double>("substrate");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("frequency");
    QTest::newRow("outer section of the third-order example") << 77.67 << 38.04 << 1.5 << 4.8 << 1e9;
    QTest::newRow("inner section of the third-order example") << 56.17 << 45.06 << 1.5 << 4.8 << 1e9;
    QTest::newRow("loose coupling on alumina") << 52.4 << 47.8 << 0.635 << 9.8 << 2.4e9;
    QTest::newRow("tight coupling on alumina") << 62.6 << 41.7 << 0.635 << 9.8 << 2.4e9;
    QTest::newRow("75 ohm on the 3.38 laminate") << 95.3 << 62.1 << 0.508 << 3.38 << 5e9;
    QTest::newRow("thin FR4 at 150 MHz") << 70.0 << 40.0 << 0.8 << 4.8 << 150e6;
}

void TestStriplineFilter::sectionSynthesis() {
    QFETCH(double, even);
    QFETCH(double, odd);
    QFETCH(double, substrate);
    QFETCH(double, permittivity);
    QFETCH(double, frequency);
    const CoupledSectionResult r = synthesizeCoupledSection({even, odd, substrate, 0.035, permittivity, frequency});
    QCOMPARE(r.outcome, CoupledSectionOutcome::Converged);
    QVERIFY(r.iterations <= coupledSectionIterationLimit);
    const CoupledMicrostrip back =
        coupledMicrostrip(r.solvedWidth_mm / substrate, r.solvedGap_mm / substrate, permittivity, 0);
    QVERIFY2(std::fabs(back.evenImpedance_ohm / even - 1) < 0.005, qPrintable(QString::number(back.evenImpedance_ohm)));
    QVERIFY2(std::fabs(back.oddImpedance_ohm / odd - 1) < 0.005, qPrintable(QString::number(back.oddImpedance_ohm)));
    QCOMPARE(r.width_mm, roundHalfEven(r.solvedWidth_mm, 2));
    QCOMPARE(r.gap_mm, roundHalfEven(r.solvedGap_mm, 2));
    QCOMPARE(r.length_mm, roundHalfEven(r.solvedLength_mm, 2));
    // The quarter wave in free space over the root of the mean permittivity, by hand.
    const double quarter = 299792458e3 / (4 * frequency * std::sqrt((r.evenPermittivity + r.oddPermittivity) / 2));
    QVERIFY(r.evenPermittivity > r.oddPermittivity && r.oddPermittivity > 1 && r.evenPermittivity < permittivity);
    QVERIFY(std::fabs(r.quarterWaveLength_mm - (quarter - r.openEndExtension_mm)) < 1e-9 * quarter);
    QVERIFY(r.openEndExtension_mm > 0.2 * substrate && r.openEndExtension_mm < 0.5 * substrate);
    QVERIFY2(std::fabs(r.solvedLength_mm / r.quarterWaveLength_mm - 1) < 0.02, qPrintable(QString::number(r.solvedLength_mm)));
}

void TestStriplineFilter::sectionOutcomes_data() {
    QTest::addColumn<double>("even");
    QTest::addColumn<double>("odd");
    QTest::addColumn<double>("substrate");
    QTest::addColumn<double>("foil");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<CoupledSectionOutcome>("expected");
    using O = CoupledSectionOutcome;
    QTest::newRow("odd mode above even mode") << 50.0 << 100.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::NoSolution;
    QTest::newRow("equal modes") << 50.0 << 50.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::NoSolution;
    // The outer section of a 20 % Butterworth of order 3: S / h about .05 on 1.5 mm FR4.
    QTest::newRow("tight coupling on a thick board") << 101.0 << 33.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::GapBelowModels;
    QTest::newRow("the same on a thin board: the gap cannot be etched")
        << 101.0 << 33.0 << 0.508 << 0.035 << 4.8 << 1e9 << O::GapBelowEtchLimit;
    QTest::newRow("150 ohm pair on thin laminate: strip too narrow")
        << 170.0 << 140.0 << 0.508 << 0.035 << 3.38 << 1e9 << O::WidthBelowEtchLimit;
    QTest::newRow("150 ohm pair on a thick board: W / h below .1")
        << 165.0 << 135.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::WidthBelowModels;
    QTest::newRow("8 ohm pair: W / h above 10") << 8.5 << 7.5 << 1.5 << 0.035 << 4.8 << 1e9 << O::WidthAboveModels;
    QTest::newRow("almost no coupling: S / h above 10") << 50.01 << 49.99 << 1.5 << 0.035 << 4.8 << 1e9 << O::GapAboveModels;
    QTest::newRow("foil of four times the substrate")
        << 77.67 << 38.04 << 1.5 << 6.0 << 4.8 << 1e9 << O::FoilThicknessCannotBeServed;
    QTest::newRow("permittivity of vacuum is served") << 56.17 << 45.06 << 1.5 << 0.035 << 1.0 << 1e9 << O::Converged;
    QTest::newRow("permittivity above the models' 18")
        << 77.67 << 38.04 << 1.5 << 0.035 << 18.5 << 1e9 << O::PermittivityOutsideModels;
    QTest::newRow("f h above the dispersion model's 25 GHz mm")
        << 77.67 << 38.04 << 1.5 << 0.035 << 4.8 << 17e9 << O::FrequencyOutsideModels;
    QTest::newRow("permittivity below 1")
        << 77.67 << 38.04 << 1.5 << 0.035 << 0.5 << 1e9 << O::PermittivityCannotBeServed;
    QTest::newRow("zero even-mode impedance")
        << 0.0 << 38.04 << 1.5 << 0.035 << 4.8 << 1e9 << O::ImpedanceCannotBeServed;
    QTest::newRow("zero odd-mode impedance")
        << 77.67 << 0.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::ImpedanceCannotBeServed;
    QTest::newRow("zero substrate") << 77.67 << 38.04 << 0.0 << 0.035 << 4.8 << 1e9
                                    << O::SubstrateThicknessCannotBeServed;
    QTest::newRow("zero frequency") << 77.67 << 38.04 << 1.5 << 0.035 << 4.8 << 0.0 << O::CentreFrequencyCannotBeServed;
}

void TestStriplineFilter::sectionOutcomes() {
    QFETCH(double, even);
    QFETCH(double, odd);
    QFETCH(double, substrate);
    QFETCH(double, foil);
    QFETCH(double, permittivity);
    QFETCH(double, frequency);
    QFETCH(CoupledSectionOutcome, expected);
    const CoupledSectionResult r = synthesizeCoupledSection({even, odd, substrate, foil, permittivity, frequency});
    QCOMPARE(r.outcome, expected);
    QVERIFY(r.iterations <= coupledSectionIterationLimit);
    if (expected == CoupledSectionOutcome::Converged)
        QVERIFY(r.width_mm > 0 && r.gap_mm > 0 && std::isfinite(r.length_mm));
    else
        QCOMPARE((QList<double>{r.width_mm, r.gap_mm, r.length_mm}), (QList<double>{0, 0, 0}));
    // A limit is named with the geometry that breaks it.
    if (expected == CoupledSectionOutcome::GapBelowEtchLimit)
        QVERIFY(r.solvedGap_mm < kMinimumGap_mm);
    if (expected == CoupledSectionOutcome::WidthBelowEtchLimit)
        QVERIFY(r.solvedWidth_mm < kMinimumWidth_mm);
    if (expected == CoupledSectionOutcome::GapBelowModels)
        QVERIFY(r.solvedGap_mm < 0.1 * substrate && r.solvedGap_mm >= kMinimumGap_mm);
    if (expected == CoupledSectionOutcome::WidthBelowModels)
        QVERIFY(r.solvedWidth_mm < 0.1 * substrate && r.solvedWidth_mm >= kMinimumWidth_mm);
}

// Butterworth order 3, 50 ohm, 950 to 1050 MHz, foil 0.035 mm, substrate 1.5 mm, permittivity 4.8:
// the inverters and mode impedances of the design equations; the geometry as shown passes the band
// (checked by its response in test_coupled_line_filter).
void TestStriplineFilter::thirdOrderExample() {
    const StriplineFilterResult r = designStriplineFilter(example());
    QCOMPARE(r.outcome, StriplineFilterOutcome::Designed);
    QCOMPARE(r.centreFrequencyShown_MHz, 1000.0);
    QCOMPARE(r.centreFrequency_Hz, 1e9);
    QCOMPARE(r.inverseFractionalBandwidth, 10.0);
    QCOMPARE(roundHalfEven(r.evenModeImpedance_ohm[0], 2), 77.67);
    QCOMPARE(roundHalfEven(r.oddModeImpedance_ohm[0], 2), 38.04);
    QCOMPARE(roundHalfEven(r.evenModeImpedance_ohm[1], 2), 56.17);
    QCOMPARE(roundHalfEven(r.oddModeImpedance_ohm[1], 2), 45.06);
    QCOMPARE(r.inverter[0], std::pow(3.14159265358979 / 10 / 2, 0.5));
    QCOMPARE(r.inverter[1], (3.14159265358979 / 10 / 2) / std::pow(2.0, 0.5));
    QCOMPARE(int(r.sections.size()), 4);
    QCOMPARE(row(r.sections[0]), row(r.sections[3]));
    QCOMPARE(row(r.sections[1]), row(r.sections[2]));
    // Each row is its section's synthesis, trimmed for the 10 % band.
    for (int k = 0; k < 2; ++k) {
        const CoupledSectionResult s = synthesizeCoupledSection(
            {r.evenModeImpedance_ohm[k], r.oddModeImpedance_ohm[k], 1.5, 0.035, 4.8, 1e9, 0.1});
        QCOMPARE(row(r.sections[k]), (QList<double>{s.width_mm, s.gap_mm, s.length_mm}));
    }
    // The tighter outer section has the narrower gap; both strips are near the 50 ohm width on
    // 1.5 mm FR4 (2.7 mm) and the lengths near a quarter wave (about 40 mm at er,eff 3.5).
    QVERIFY(r.sections[0].gap_mm < r.sections[1].gap_mm);
    for (const StriplineSection& s : r.sections) {
        QVERIFY(s.width_mm > 1.5 && s.width_mm < 3);
        QVERIFY(s.length_mm > 37 && s.length_mm < 42);
    }
}

void TestStriplineFilter::symmetricRows_data() {
    QTest::addColumn<bool>("chebyshev");
    QTest::addColumn<int>("order");
    for (int order = 2; order <= 9; ++order)
        QTest::newRow(qPrintable(QStringLiteral("Butterworth %1").arg(order))) << false << order;
    for (int order = 3; order <= 9; ++order)
        QTest::newRow(qPrintable(QStringLiteral("Chebyshev %1").arg(order))) << true << order;
}

// n + 1 rows, mirrored about the middle as the prototype is.
void TestStriplineFilter::symmetricRows() {
    QFETCH(bool, chebyshev);
    QFETCH(int, order);
    StriplineFilterInput in = example();
    in.order = order;
    in.characteristic = chebyshev ? StriplineCharacteristic::Chebyshev : StriplineCharacteristic::Butterworth;
    // 5 % on 0.8 mm FR4, where every order can be made.
    in.lowerEdge_MHz = 975;
    in.upperEdge_MHz = 1025;
    in.substrateThickness_mm = 0.8;
    const StriplineFilterResult r = designStriplineFilter(in);
    QCOMPARE(r.outcome, StriplineFilterOutcome::Designed);
    QCOMPARE(int(r.sections.size()), order + 1);
    for (int k = 0; k <= order; ++k) {
        QCOMPARE(row(r.sections[k]), row(r.sections[order - k]));
        QVERIFY(r.evenModeImpedance_ohm[k] > 50 && r.oddModeImpedance_ohm[k] < 50);
    }
}

void TestStriplineFilter::filterOutcomes_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<StriplineFilterOutcome>("expected");
    // field: 0 order, 1 characteristic (value 0 none, 2 Chebyshev), 2 load, 3 lower, 4 upper,
    // 5 foil, 6 substrate, 7 permittivity
    using O = StriplineFilterOutcome;
    QTest::newRow("no order chosen") << 0 << 0.0 << O::OrderCannotBeServed;
    QTest::newRow("order 1") << 0 << 1.0 << O::OrderCannotBeServed;
    QTest::newRow("order 10") << 0 << 10.0 << O::OrderCannotBeServed;
    QTest::newRow("neither characteristic chosen") << 1 << 0.0 << O::CharacteristicNotChosen;
    QTest::newRow("Chebyshev of order 2") << 1 << 2.0 << O::ChebyshevBelowThirdOrder;
    QTest::newRow("zero load") << 2 << 0.0 << O::LoadResistanceCannotBeServed;
    QTest::newRow("zero lower edge") << 3 << 0.0 << O::LowerEdgeCannotBeServed;
    QTest::newRow("upper edge equal to lower") << 4 << 950.0 << O::UpperEdgeCannotBeServed;
    QTest::newRow("upper edge below lower") << 4 << 900.0 << O::UpperEdgeCannotBeServed;
    // A band of 1 kHz needs strips practically uncoupled: a gap far above 10 substrate thicknesses.
    QTest::newRow("upper edge just above lower") << 4 << 950.001 << O::SectionCannotBeMade;
    QTest::newRow("zero foil") << 5 << 0.0 << O::FoilThicknessCannotBeServed;
    QTest::newRow("foil of four times the substrate") << 5 << 6.0 << O::FoilThicknessCannotBeServed;
    QTest::newRow("zero substrate") << 6 << 0.0 << O::SubstrateThicknessCannotBeServed;
    QTest::newRow("permittivity below 1") << 7 << 0.9 << O::PermittivityCannotBeServed;
    QTest::newRow("zero permittivity") << 7 << 0.0 << O::PermittivityCannotBeServed;
    QTest::newRow("sapphire permittivity") << 7 << 10.0 << O::Designed;
}

void TestStriplineFilter::filterOutcomes() {
    QFETCH(int, field);
    QFETCH(double, value);
    QFETCH(StriplineFilterOutcome, expected);
    StriplineFilterInput in = example();
    switch (field) {
    case 0:
        in.order = int(value);
        break;
    case 1:
        if (value == 0) {
            in.characteristic.reset();
        } else {
            in.characteristic = StriplineCharacteristic::Chebyshev;
            in.order = int(value);
        }
        break;
    case 2:
        in.loadResistance_ohm = value;
        break;
    case 3:
        in.lowerEdge_MHz = value;
        break;
    case 4:
        in.upperEdge_MHz = value;
        break;
    case 5:
        in.foilThickness_mm = value;
        break;
    case 6:
        in.substrateThickness_mm = value;
        break;
    default:
        in.permittivity = value;
        break;
    }
    const StriplineFilterResult r = designStriplineFilter(in);
    QCOMPARE(r.outcome, expected);
    if (expected != StriplineFilterOutcome::Designed)
        QVERIFY(r.sections.empty());
}

// 900 to 1100 MHz at order 5 on 1.5 mm FR4: the outer sections need a gap below a tenth of the
// substrate; the first is refused, named in the message with its gap, and no row is given.
void TestStriplineFilter::sectionRefused() {
    StriplineFilterInput in = example();
    in.order = 5;
    in.lowerEdge_MHz = 900;
    in.upperEdge_MHz = 1100;
    const StriplineFilterResult r = designStriplineFilter(in);
    QCOMPARE(r.outcome, StriplineFilterOutcome::SectionCannotBeMade);
    QCOMPARE(r.refusedSection, 0);
    QVERIFY(r.sections.empty());
    QCOMPARE(r.refusal.outcome, CoupledSectionOutcome::GapBelowModels);
    const std::string gap = signPositionText(roundHalfEven(r.refusal.solvedGap_mm, 3));
    QCOMPARE(QString::fromStdString(sectionRefusalText(r)),
             QString::fromStdString("Отрезок W1 выполнить нельзя: зазор S1 получается" + gap +
                                    " мм, меньше .1 толщины подложки: формулы связанных линий здесь неприменимы ! "
                                    "Уменьшите ширину полосы пропускания !"));
    // A narrower band on the same board is made.
    in.lowerEdge_MHz = 960;
    in.upperEdge_MHz = 1040;
    QCOMPARE(designStriplineFilter(in).outcome, StriplineFilterOutcome::Designed);
}

QTEST_GUILESS_MAIN(TestStriplineFilter)
#include "test_stripline_filter.moc"
