// Random and extreme positive inputs to every component computation: each must return, with
// finite results or with an outcome.
#include "components/coils.h"
#include "components/lc_circuit.h"
#include "components/planar_capacitor.h"
#include "components/pot_core.h"
#include "components/volume_capacitors.h"
#include "framework/value_checks.h"
#include "tests/fuzz_inputs.h"

#include <QTest>
#include <cmath>

using namespace kelvra;

using fuzz::InputSource;
using fuzz::inputsText;

class TestComponentsFuzz : public QObject {
    Q_OBJECT
private slots:
    void potCore();
    void lcCircuit();
    void coils();
    void capacitors();
};

void TestComponentsFuzz::potCore() {
    InputSource in(11);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        const double k = in.next();
        const double value = in.next();
        const auto mode = in.pick(2) == 0 ? PotCoreMode::Turns : PotCoreMode::Inductance;
        const PotCoreResult r = computePotCore(mode, k, value);
        QVERIFY2(r.outcome != PotCoreOutcome::Computed || allFinite({r.turns, r.inductance_uH}),
                 qPrintable(inputsText({k, value})));
        computed += r.outcome == PotCoreOutcome::Computed;
    }
    QVERIFY(computed > 500 && computed < 5000);
}

void TestComponentsFuzz::lcCircuit() {
    InputSource in(12);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        const double first = in.next();
        const double second = in.next();
        const auto unknown = static_cast<LcUnknown>(in.pick(3));
        const LcCircuitResult r = computeLcCircuit(unknown, first, second);
        const bool sound =
            r.outcome != LcOutcome::Computed ||
            (allFinite({r.inductance_uH, r.capacitance_pF, r.frequency_MHz, r.lossResistance, r.characteristicImpedance,
                        r.quality, r.parallelResistance, r.bandwidth, r.selectivity_dB}) &&
             r.quality > 0);
        QVERIFY2(sound, qPrintable(inputsText({first, second})));
        computed += r.outcome == LcOutcome::Computed;
    }
    QVERIFY(computed > 500 && computed < 5000);
}

void TestComponentsFuzz::coils() {
    InputSource in(13);
    int computed = 0;
    for (int i = 0; i < 300; ++i) {
        const CoilInput input{in.next(), in.next(), in.next(), in.next(), in.next()};
        const auto kind = static_cast<CoilKind>(in.pick(3));
        const auto mode = in.pick(2) == 0 ? CoilMode::Turns : CoilMode::Inductance;
        const CoilResult r = computeCoil(kind, mode, input);
        const QString text = inputsText(
            {input.length_mm, input.outerDiameter_mm, input.innerDiameter_mm, input.wireDiameter_mm, input.value});
        QVERIFY2(r.passes <= coilIterationPassLimit, qPrintable(text));
        QVERIFY2(r.outcome != CoilOutcome::Computed ||
                     allFinite({r.turns, r.inductance_uH, r.length_mm, r.quality, r.qualityFrequency_MHz}),
                 qPrintable(text));
        computed += r.outcome == CoilOutcome::Computed;
    }
    QVERIFY(computed > 30 && computed < 300);
}

void TestComponentsFuzz::capacitors() {
    InputSource in(14);
    int computed = 0;
    for (int i = 0; i < 5000; ++i) {
        const PlanarCapacitorInput planar{in.next(), in.next(), in.next(), in.next(), in.next(), in.next()};
        const PlanarCapacitorResult p = computePlanarCapacitor(planar);
        QVERIFY2(p.outcome != PlanarCapacitorOutcome::Computed ||
                     allFinite({p.capacitance_pF, p.fingerPairCapacitance, p.endCapacitance, p.lengthFactor}),
                 qPrintable(inputsText({planar.permittivity, planar.sectionWidth_mm, planar.gap_mm, planar.thickness_mm,
                                        planar.sectionLength_mm, planar.sections})));
        const FlatCapacitorInput flat{in.next(), in.next(), in.next(), in.next()};
        const FlatCapacitorResult f = computeFlatCapacitor(flat);
        QVERIFY(f.outcome != FlatCapacitorOutcome::Computed || std::isfinite(f.capacitance_pF));
        const CylindricalCapacitorInput cylinder{in.next(), in.next(), in.next(), in.next(), in.next()};
        const CylindricalCapacitorResult c = computeCylindricalCapacitor(cylinder);
        QVERIFY2(c.outcome != CylindricalCapacitorOutcome::Computed ||
                     (std::isfinite(c.capacitance_pF) && c.capacitance_pF >= 0),
                 qPrintable(inputsText({cylinder.outerDiameter_mm, cylinder.innerDiameter_mm, cylinder.length_mm,
                                        cylinder.permittivity})));
        computed += (p.outcome == PlanarCapacitorOutcome::Computed) + (f.outcome == FlatCapacitorOutcome::Computed) +
                    (c.outcome == CylindricalCapacitorOutcome::Computed);
    }
    QVERIFY(computed > 1500 && computed < 15000);
}

QTEST_GUILESS_MAIN(TestComponentsFuzz)
#include "test_components_fuzz.moc"
