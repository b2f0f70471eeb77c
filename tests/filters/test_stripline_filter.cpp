#include "filters/stripline_filter.h"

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
    void searchGivingUpKeepsEarlierSections();
};

void TestStriplineFilter::sectionSynthesis_data() {
    QTest::addColumn<double>("even");
    QTest::addColumn<double>("odd");
    QTest::addColumn<double>("searchedWidth");
    QTest::addColumn<double>("searchedGap");
    QTest::addColumn<QList<double>>("shown");
    QTest::newRow("outer section of the third-order example")
        << 77.67 << 38.04 << 2.253 << 0.059 << QList<double>{2.25, 0.06, 36.86};
    QTest::newRow("inner section of the third-order example")
        << 56.17 << 45.06 << 3.103 << 0.940 << QList<double>{3.1, 0.94, 37.35};
}

void TestStriplineFilter::sectionSynthesis() {
    QFETCH(double, even);
    QFETCH(double, odd);
    QFETCH(double, searchedWidth);
    QFETCH(double, searchedGap);
    QFETCH(QList<double>, shown);
    const CoupledSectionResult r = synthesizeCoupledSection({even, odd, 1.5, 0.035, 4.8, 1000000000});
    QCOMPARE(r.outcome, CoupledSectionOutcome::Converged);
    QCOMPARE(roundHalfEven(r.searchedWidth_mm, 3), searchedWidth);
    QCOMPARE(roundHalfEven(r.searchedGap_mm, 3), searchedGap);
    QCOMPARE((QList<double>{r.width_mm, r.gap_mm, r.length_mm}), shown);
    QVERIFY(r.passes > 0 && r.passes <= coupledSectionPassLimit);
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
    QTest::newRow("odd mode above even mode: no geometry, pass limit")
        << 50.0 << 100.0 << 1.5 << 0.035 << 4.8 << 1e9 << O::SearchGaveUp;
    QTest::newRow("foil of four times the substrate")
        << 77.67 << 38.04 << 1.5 << 6.0 << 4.8 << 1e9 << O::FoilThicknessCannotBeServed;
    QTest::newRow("foil thicker than four times the substrate")
        << 77.67 << 38.04 << 1.5 << 7.0 << 4.8 << 1e9 << O::FoilThicknessCannotBeServed;
    QTest::newRow("foil just below four times the substrate")
        << 77.67 << 38.04 << 1.5 << 5.99 << 4.8 << 1e9 << O::SearchGaveUp;
    QTest::newRow("permittivity of vacuum is served") << 77.67 << 38.04 << 1.5 << 0.035 << 1.0 << 1e9 << O::Converged;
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
    QVERIFY(r.passes <= coupledSectionPassLimit);
    // A search that never matches gives up after exactly its 10000 passes, not before.
    if (expected == CoupledSectionOutcome::SearchGaveUp)
        QCOMPARE(r.passes, 10000);
    if (expected == CoupledSectionOutcome::Converged)
        QVERIFY(r.width_mm > 0 && r.gap_mm > 0 && std::isfinite(r.length_mm));
    else
        QCOMPARE((QList<double>{r.width_mm, r.gap_mm, r.length_mm}), (QList<double>{0, 0, 0}));
}

// Butterworth order 3, 50 ohm, 950 to 1050 MHz, foil 0.035 mm, substrate 1.5 mm, permittivity 4.8.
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
    QCOMPARE(row(r.sections[0]), (QList<double>{2.25, 0.06, 36.86}));
    QCOMPARE(row(r.sections[1]), (QList<double>{3.1, 0.94, 37.35}));
    QCOMPARE(row(r.sections[2]), (QList<double>{3.1, 0.94, 37.35}));
    QCOMPARE(row(r.sections[3]), (QList<double>{2.25, 0.06, 36.86}));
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
    QTest::newRow("upper edge just above lower") << 4 << 950.001 << O::Designed;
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

// 10 to 1000 MHz at order 5: the first section converges, the second does not; the first row stays.
void TestStriplineFilter::searchGivingUpKeepsEarlierSections() {
    StriplineFilterInput in = example();
    in.order = 5;
    in.lowerEdge_MHz = 10;
    in.upperEdge_MHz = 1000;
    const StriplineFilterResult r = designStriplineFilter(in);
    QCOMPARE(r.outcome, StriplineFilterOutcome::SectionSearchGaveUp);
    QCOMPARE(int(r.sections.size()), 1);
    const CoupledSectionResult first = synthesizeCoupledSection(
        {r.evenModeImpedance_ohm[0], r.oddModeImpedance_ohm[0], 1.5, 0.035, 4.8, r.centreFrequency_Hz});
    QCOMPARE(row(r.sections[0]), (QList<double>{first.width_mm, first.gap_mm, first.length_mm}));
    const CoupledSectionResult second = synthesizeCoupledSection(
        {r.evenModeImpedance_ohm[1], r.oddModeImpedance_ohm[1], 1.5, 0.035, 4.8, r.centreFrequency_Hz});
    QCOMPARE(second.outcome, CoupledSectionOutcome::SearchGaveUp);
}

QTEST_GUILESS_MAIN(TestStriplineFilter)
#include "test_stripline_filter.moc"
