#include "filters/active_filter.h"
#include "filters/passive_filter.h"
#include "filters/stripline_filter.h"

#include <QTest>
#include <cfloat>
#include <cmath>
#include <random>

using namespace kelvra;

namespace {

// Random positive inputs. Each case is either wild (log-uniform over the whole double range, with
// the extremes and round values mixed in) or plausible (log-uniform over 0.01 to 1000), so that the
// cases reach the searches as well as the input checks. Fixed seed, so a failure repeats.
class Inputs {
public:
    void beginCase() { plausible_ = pick(2) == 0; }
    double positive() {
        static constexpr double specials[] = {DBL_TRUE_MIN, DBL_MIN, 1e-300, 1e-9,  0.035,  1,
                                              4.8,          50,      1e9,    1e300, DBL_MAX};
        if (plausible_)
            return std::pow(10.0, std::uniform_real_distribution<double>(-2, 3)(engine_));
        if (pick(3) == 0)
            return specials[pick(std::size(specials))];
        return std::pow(10.0, std::uniform_real_distribution<double>(-323, 308)(engine_));
    }
    int order() { return int(pick(14)) - 2; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }

private:
    std::mt19937_64 engine_{20261215};
    bool plausible_ = false;
};

bool allFinite(const PrototypeCells& cells) {
    for (double x : cells)
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

class TestFiltersFuzz : public QObject {
    Q_OBJECT
private slots:
    void passiveFilter();
    void activeFilter();
    void coupledSection();
    void striplineFilter();
};

void TestFiltersFuzz::passiveFilter() {
    Inputs in;
    for (int i = 0; i < 5000; ++i) {
        in.beginCase();
        const PassiveFilterInput input{in.pick(2) ? FilterKind::LowPass : FilterKind::HighPass,
                                       PassiveCharacteristic(in.pick(3)), in.order(), in.positive(), in.positive()};
        const PassiveFilterResult r = designPassiveFilter(input);
        QVERIFY(allFinite(r.element) && allFinite(r.resonatingCapacitor_nF));
        QVERIFY(std::isfinite(r.inductanceScale_uH) && std::isfinite(r.capacitanceScale_nF));
        if (r.outcome == PassiveFilterOutcome::Designed)
            QVERIFY(r.element[input.order] >= 0);
    }
}

void TestFiltersFuzz::activeFilter() {
    Inputs in;
    for (int i = 0; i < 5000; ++i) {
        in.beginCase();
        const ActiveFilterInput input{in.pick(2) ? FilterKind::LowPass : FilterKind::HighPass,
                                      ActiveCharacteristic(1 + in.pick(3)), in.order(), in.positive(), in.positive()};
        const ActiveFilterResult r = designActiveFilter(input);
        QVERIFY(allFinite(r.capacitor_uF) && allFinite(r.resistor_ohm) && allFinite(r.resistor_kOhm));
        QVERIFY(std::isfinite(r.capacitanceScale_F) && std::isfinite(r.resistanceScale_ohm) &&
                std::isfinite(r.biasResistor_kOhm));
    }
}

void TestFiltersFuzz::coupledSection() {
    Inputs in;
    int converged = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        in.beginCase();
        const double even = in.positive();
        const double odd = in.pick(5) == 0 ? even : in.positive(); // equal modes now and then
        const CoupledSectionResult r =
            synthesizeCoupledSection({even, odd, in.positive(), in.positive(), 1 + in.positive(), in.positive()});
        QVERIFY(r.iterations >= 0 && r.iterations <= coupledSectionIterationLimit);
        QVERIFY(std::isfinite(r.width_mm) && std::isfinite(r.gap_mm) && std::isfinite(r.length_mm));
        QVERIFY(std::isfinite(r.solvedWidth_mm) && std::isfinite(r.solvedGap_mm));
        if (r.outcome == CoupledSectionOutcome::Converged)
            QVERIFY(r.width_mm >= kMinimumWidth_mm && r.gap_mm >= kMinimumGap_mm && r.length_mm > 0);
        converged += r.outcome == CoupledSectionOutcome::Converged;
        refused += r.outcome >= CoupledSectionOutcome::NoSolution;
    }
    // The inputs reach the solve itself, both ways, not only the input checks.
    QVERIFY(converged > 0 && refused > 0);
}

void TestFiltersFuzz::striplineFilter() {
    Inputs in;
    int designed = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        in.beginCase();
        StriplineFilterInput input;
        if (in.pick(8) != 0)
            input.characteristic = StriplineCharacteristic(in.pick(2));
        input.order = in.order();
        input.loadResistance_ohm = in.positive();
        input.lowerEdge_MHz = in.positive();
        switch (in.pick(4)) {
        case 0:
            input.upperEdge_MHz = input.lowerEdge_MHz;
            break; // equal edges
        case 1:
            input.upperEdge_MHz = input.lowerEdge_MHz * (1 + 1e-15);
            break; // nearly equal
        default:
            input.upperEdge_MHz = in.positive();
            break; // often inverted
        }
        input.foilThickness_mm = in.positive();
        input.substrateThickness_mm = in.positive();
        input.permittivity = in.positive();
        const StriplineFilterResult r = designStriplineFilter(input);
        QVERIFY(int(r.sections.size()) <= std::max(0, input.order) + 1);
        QVERIFY(allFinite(r.inverter) && allFinite(r.evenModeImpedance_ohm) && allFinite(r.oddModeImpedance_ohm));
        QVERIFY(std::isfinite(r.centreFrequency_Hz) && std::isfinite(r.inverseFractionalBandwidth));
        for (const StriplineSection& s : r.sections)
            QVERIFY(std::isfinite(s.width_mm) && std::isfinite(s.gap_mm) && std::isfinite(s.length_mm));
        if (r.outcome == StriplineFilterOutcome::Designed)
            QCOMPARE(int(r.sections.size()), input.order + 1);
        designed += r.outcome == StriplineFilterOutcome::Designed;
        if (r.outcome == StriplineFilterOutcome::SectionCannotBeMade) {
            QVERIFY(r.sections.empty());
            QVERIFY(!sectionRefusalText(r).empty());
            ++refused;
        }
    }
    // Random substrates and bands rarely give a filter that can be etched; the cases must reach the
    // section synthesis (a design or a refused section), not only the input checks.
    QVERIFY2(designed + refused > 0 && refused > 0, qPrintable(QStringLiteral("%1 %2").arg(designed).arg(refused)));
}

QTEST_GUILESS_MAIN(TestFiltersFuzz)
#include "test_filters_fuzz.moc"
