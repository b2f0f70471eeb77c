/*
 * Checks the capacitor calculations with no window: the permittivity tables behind the material
 * lists, and computePlanarCapacitor, computeFlatCapacitor and computeCylindricalCapacitor, each
 * taking a plain input struct and returning an outcome with a capacitance in pF. Many refusal rows
 * make several inputs bad at once, so the reported outcome shows which check runs first. Every
 * refusal row expects a capacitance of 0, and every computed row pins the shown, rounded value.
 */
#include "components/capacitor_tables.h"
#include "components/planar_capacitor.h"
#include "components/volume_capacitors.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::PlanarCapacitorInput)
Q_DECLARE_METATYPE(kelvra::PlanarCapacitorOutcome)
Q_DECLARE_METATYPE(kelvra::FlatCapacitorInput)
Q_DECLARE_METATYPE(kelvra::FlatCapacitorOutcome)
Q_DECLARE_METATYPE(kelvra::CylindricalCapacitorInput)
Q_DECLARE_METATYPE(kelvra::CylindricalCapacitorOutcome)

namespace {

// permittivity, width, gap, thickness, length, sections
PlanarCapacitorInput comb(double eps, double w, double s, double h, double l, double n) {
    // Aggregate initialisation, so the argument order has to match the field order of
    // PlanarCapacitorInput.
    return PlanarCapacitorInput{eps, w, s, h, l, n};
}

} // namespace

class TestCapacitors : public QObject {
    Q_OBJECT
private slots:
    void materialTables_data();
    void materialTables();
    void materialLookupIsExact();
    void planarWorkedExample();
    void planarSections_data();
    void planarSections();
    void planarRefuses_data();
    void planarRefuses();
    void flat_data();
    void flat();
    void cylindrical_data();
    void cylindrical();
};

// Each row gives a material, the permittivity text it must map to and its index in its list. The
// two lists share most names but differ in length and order, so Оргстекло sits at 0 among
// substrates and at 3 among dielectrics.
void TestCapacitors::materialTables_data() {
    QTest::addColumn<bool>("substrate");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position"); // in list order
    QTest::newRow("substrate acrylic glass") << true << "Оргстекло"
                                             << "3.5" << 0;
    QTest::newRow("substrate polystyrene") << true << "Полистирол"
                                           << "2.5" << 1;
    QTest::newRow("substrate ferroelectric ceramic") << true << "Сегнетокерамика"
                                                     << "4500" << 2;
    QTest::newRow("substrate mica") << true << "Слюда"
                                    << "5.5" << 3;
    QTest::newRow("substrate glass") << true << "Стекло"
                                     << "5" << 4;
    QTest::newRow("substrate glass-textolite") << true << "Стеклотекстолит"
                                               << "4.8" << 5;
    QTest::newRow("substrate ticond") << true << "Тиконд"
                                      << "100" << 6;
    QTest::newRow("substrate ultraporcelain") << true << "Ультрафарфор"
                                              << "8.3" << 7;
    QTest::newRow("substrate PTFE 4") << true << "Фторопласт 4"
                                      << "2" << 8;
    // "Другой" maps to an empty text. The refusal rows below treat a permittivity of 0 as the
    // Другой case.
    QTest::newRow("substrate other empties") << true << "Другой"
                                             << "" << 9;
    QTest::newRow("dielectric capacitor paper") << false << "Бумага конден."
                                                << "3.5" << 0;
    QTest::newRow("dielectric air") << false << "Воздух"
                                    << "1" << 1;
    QTest::newRow("dielectric nylon") << false << "Капрон"
                                      << "4" << 2;
    QTest::newRow("dielectric acrylic glass") << false << "Оргстекло"
                                              << "3.5" << 3;
    QTest::newRow("dielectric polystyrene") << false << "Полистирол"
                                            << "2.5" << 4;
    QTest::newRow("dielectric polyethylene") << false << "Полиэтилен"
                                             << "2.3" << 5;
    QTest::newRow("dielectric ferroelectric ceramic") << false << "Сегнетокерамика"
                                                      << "4500" << 6;
    QTest::newRow("dielectric mica") << false << "Слюда"
                                     << "5.5" << 7;
    QTest::newRow("dielectric glass") << false << "Стекло"
                                      << "5" << 8;
    QTest::newRow("dielectric glass-textolite") << false << "Стеклотекстолит"
                                                << "4.8" << 9;
    QTest::newRow("dielectric ticond") << false << "Тиконд"
                                       << "100" << 10;
    QTest::newRow("dielectric ultraporcelain") << false << "Ультрафарфор"
                                               << "8.3" << 11;
    QTest::newRow("dielectric PTFE 4") << false << "Фторопласт 4"
                                       << "2" << 12;
    QTest::newRow("dielectric other empties") << false << "Другой"
                                              << "" << 13;
}

void TestCapacitors::materialTables() {
    QFETCH(bool, substrate);
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(int, position);
    const auto items = substrate ? substrateItems() : dielectricItems();
    // The lookup goes by the UTF-8 bytes of the name, which toStdString produces.
    const auto found = permittivityText(items, item.toStdString());
    QVERIFY(found.has_value());
    // The found text is converted with its explicit length rather than read up to a terminator.
    QCOMPARE(QString::fromUtf8(found->data(), qsizetype(found->size())), text);
    // Checking the name at the given index pins the list order as well as the mapping.
    const std::string_view listed = items[std::size_t(position)].name;
    QCOMPARE(QString::fromUtf8(listed.data(), qsizetype(listed.size())), item);
}

void TestCapacitors::materialLookupIsExact() {
    // 10 and 14 entries match the highest positions, 9 and 13, in materialTables_data, so "Другой"
    // comes last in both lists.
    QCOMPARE(substrateItems().size(), std::size_t{10});
    QCOMPARE(dielectricItems().size(), std::size_t{14});
    QCOMPARE(substrateItems().front().name, std::string_view("Оргстекло"));
    QCOMPARE(dielectricItems().front().name, std::string_view("Бумага конден."));
    QVERIFY(!permittivityText(substrateItems(), "Воздух").has_value()); // air is no substrate
    // Matching is exact: a lower-case spelling is not found.
    QVERIFY(!permittivityText(dielectricItems(), "воздух").has_value());
    // A prefix of "Фторопласт 4" is not found either.
    QVERIFY(!permittivityText(dielectricItems(), "Фторопласт").has_value());
}

void TestCapacitors::planarWorkedExample() {
    // Permittivity 4.8, width and gap 0.5, thickness 1.5, length 10 and 10 sections give C = 5.8 *
    // (0.4082 + 9 * 2 * 0.4989) = 5.8 * 9.3884 = 54.45 pF. The two partial capacitances are stored
    // unrounded, so they are compared here at four decimals.
    const PlanarCapacitorResult r = computePlanarCapacitor(comb(4.8, 0.5, 0.5, 1.5, 10, 10));
    QCOMPARE(r.outcome, PlanarCapacitorOutcome::Computed);
    QCOMPARE(std::round(r.fingerPairCapacitance * 1e4) / 1e4, 0.4989);
    QCOMPARE(std::round(r.endCapacitance * 1e4) / 1e4, 0.4082);
    QCOMPARE(r.lengthFactor, 5.8);
    QCOMPARE(r.capacitance_pF, 54.45);
}

void TestCapacitors::planarSections_data() {
    QTest::addColumn<double>("sections");
    QTest::newRow("one section") << 1.0;
    QTest::newRow("fractional 2.5") << 2.5;
    QTest::newRow("ten") << 10.0;
}

void TestCapacitors::planarSections() {
    QFETCH(double, sections);
    const PlanarCapacitorResult r = computePlanarCapacitor(comb(4.8, 0.5, 0.5, 1.5, 10, sections));
    QCOMPARE(r.outcome, PlanarCapacitorOutcome::Computed);
    // C = kl (ca0 + (N - 1) 2 ca1); the section count enters unrounded, one section keeps kl ca0.
    const double expected = r.lengthFactor * (r.endCapacitance + (sections - 1) * 2 * r.fingerPairCapacitance);
    // The stored capacitance is rounded to three decimals, so the expectation is rounded the same
    // way.
    QCOMPARE(r.capacitance_pF, std::round(expected * 1000) / 1000);
    // The end capacitance falls with the section count through 2N - 1. For 10 sections it is 0.1 *
    // 0.03875 / 19 + 0.408 = 0.4082; for one section it is 0.4119.
    QCOMPARE(r.endCapacitance, 0.1 * (0.775 * 0.05 / (2 * sections - 1)) + 0.408);
}

void TestCapacitors::planarRefuses_data() {
    using O = PlanarCapacitorOutcome;
    QTest::addColumn<PlanarCapacitorInput>("input");
    QTest::addColumn<PlanarCapacitorOutcome>("outcome");
    // With every input zero, the section count is the first check. The rows below then fix one
    // input after another to follow the order of checks.
    QTest::newRow("everything empty: sections first") << comb(0, 0, 0, 0, 0, 0) << O::SectionsInvalid;
    // 0.5 and 0.99 are positive numbers, yet fewer than one section has an outcome of its own.
    QTest::newRow("half a section") << comb(4.8, 0.5, 0.5, 1.5, 10, 0.5) << O::FewerThanOneSection;
    QTest::newRow("0.99 sections") << comb(4.8, 0.5, 0.5, 1.5, 10, 0.99) << O::FewerThanOneSection;
    QTest::newRow("length next") << comb(0, 0, 0, 0, 0, 10) << O::SectionLengthInvalid;
    QTest::newRow("gap next") << comb(0, 0, 0, 0, 10, 10) << O::GapInvalid;
    QTest::newRow("width next") << comb(0, 0, 0.5, 0, 10, 10) << O::SectionWidthInvalid;
    // With both permittivity and thickness at 0, permittivity is reported, so thickness is checked
    // after it.
    QTest::newRow("permittivity of Другой next") << comb(0, 0.5, 0.5, 0, 10, 10) << O::PermittivityInvalid;
    QTest::newRow("thickness last") << comb(4.8, 0.5, 0.5, -1, 10, 10) << O::ThicknessInvalid;
    // 1e300 * 1e300 leaves the double range and is reported as an outcome, not as an infinite
    // capacitance.
    QTest::newRow("capacitance beyond range") << comb(1e300, 0.5, 0.5, 1.5, 1e300, 10) << O::ResultOutOfRange;
}

void TestCapacitors::planarRefuses() {
    QFETCH(PlanarCapacitorInput, input);
    QFETCH(PlanarCapacitorOutcome, outcome);
    const PlanarCapacitorResult r = computePlanarCapacitor(input);
    QCOMPARE(r.outcome, outcome);
    // No refusal leaves a partial capacitance behind.
    QCOMPARE(r.capacitance_pF, 0.0);
}

void TestCapacitors::flat_data() {
    using O = FlatCapacitorOutcome;
    QTest::addColumn<FlatCapacitorInput>("input");
    QTest::addColumn<FlatCapacitorOutcome>("outcome");
    QTest::addColumn<double>("capacitance");
    // permittivity, plates, area cm2, thickness mm
    QTest::newRow("air, two plates of 10 cm2, 1 mm: 8.85 shows 9")
        << FlatCapacitorInput{1, 2, 10, 1} << O::Computed << 9.0;
    // Five plates make four gaps: 8.85 * 5.5 * 4 * (2 cm2 / 0.1 mm = 2 m) = 389.4 pF, shown as
    // 389.
    QTest::newRow("mica, five plates") << FlatCapacitorInput{5.5, 5, 2, 0.1} << O::Computed << 389.0;
    // Area and plate count are both bad here; area is checked first.
    QTest::newRow("area checked first") << FlatCapacitorInput{0, 1, 0, 0} << O::PlateAreaInvalid << 0.0;
    // A single plate has no gap to form a capacitor, so at least two are required.
    QTest::newRow("one plate refused") << FlatCapacitorInput{1, 1, 10, 1} << O::FewerThanTwoPlates << 0.0;
    QTest::newRow("permittivity of Другой") << FlatCapacitorInput{0, 2, 10, 1} << O::PermittivityInvalid << 0.0;
    QTest::newRow("thickness") << FlatCapacitorInput{1, 2, 10, 0} << O::ThicknessInvalid << 0.0;
    QTest::newRow("beyond range") << FlatCapacitorInput{1e300, 2, 1e300, 1} << O::ResultOutOfRange << 0.0;
}

void TestCapacitors::flat() {
    QFETCH(FlatCapacitorInput, input);
    const FlatCapacitorResult r = computeFlatCapacitor(input);
    // QTEST compares against the named column of the current row.
    QTEST(r.outcome, "outcome");
    QTEST(r.capacitance_pF, "capacitance");
}

void TestCapacitors::cylindrical_data() {
    using O = CylindricalCapacitorOutcome;
    QTest::addColumn<CylindricalCapacitorInput>("input");
    QTest::addColumn<CylindricalCapacitorOutcome>("outcome");
    QTest::addColumn<double>("capacitance");
    // D, d, cylinders, length mm, permittivity
    QTest::newRow("air, D 10, d 5, 100 mm: 7.21 shows 7")
        << CylindricalCapacitorInput{10, 5, 2, 100, 1} << O::Computed << 7.0;
    // The cylinder count takes no part in the value, yet a count of 1 is still refused below.
    QTest::newRow("the number of cylinders takes no part")
        << CylindricalCapacitorInput{10, 5, 7, 100, 1} << O::Computed << 7.0;
    // With all inputs zero, permittivity is checked first here, while the flat capacitor checks
    // area first.
    QTest::newRow("permittivity checked first")
        << CylindricalCapacitorInput{0, 0, 0, 0, 0} << O::PermittivityInvalid << 0.0;
    QTest::newRow("outer diameter") << CylindricalCapacitorInput{0, 5, 2, 100, 1} << O::OuterDiameterInvalid << 0.0;
    QTest::newRow("inner diameter") << CylindricalCapacitorInput{10, 0, 2, 100, 1} << O::InnerDiameterInvalid << 0.0;
    QTest::newRow("one cylinder refused")
        << CylindricalCapacitorInput{10, 5, 1, 100, 1} << O::FewerThanTwoCylinders << 0.0;
    QTest::newRow("length") << CylindricalCapacitorInput{10, 5, 2, 0, 1} << O::LengthInvalid << 0.0;
    // D must exceed d: equal diameters are refused just as a smaller D is.
    QTest::newRow("D equal to d") << CylindricalCapacitorInput{5, 5, 2, 100, 1} << O::InnerNotBelowOuter << 0.0;
    QTest::newRow("D below d") << CylindricalCapacitorInput{5, 10, 2, 100, 1} << O::InnerNotBelowOuter << 0.0;
    // A length and a permittivity of 1e300 each push the product past the double range.
    QTest::newRow("beyond range") << CylindricalCapacitorInput{10, 5, 2, 1e300, 1e300} << O::ResultOutOfRange << 0.0;
}

void TestCapacitors::cylindrical() {
    QFETCH(CylindricalCapacitorInput, input);
    const CylindricalCapacitorResult r = computeCylindricalCapacitor(input);
    QTEST(r.outcome, "outcome");
    QTEST(r.capacitance_pF, "capacitance");
}

// Only plain functions are called, so QTEST_GUILESS_MAIN sets up just a QCoreApplication.
QTEST_GUILESS_MAIN(TestCapacitors)
#include "test_capacitors.moc"
