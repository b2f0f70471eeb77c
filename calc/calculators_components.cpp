// The component calculators: toroid and pot-core coils, the LC circuit, air-core coils and the
// home-made capacitors.
#include "calc/registry.h"

#include "components/coils.h"
#include "components/component_descriptions.h"
#include "components/lc_circuit.h"
#include "components/lc_resonance_curve.h"
#include "components/planar_capacitor.h"
#include "components/pot_core.h"
#include "components/toroid.h"
#include "components/volume_capacitors.h"

namespace kelvra::cli {

namespace {

void toroid(Run& run) {
    // The mode selects the first input. "turns" reads an inductance, "inductance" reads turns, and
    // any other value reads the inductance at 5 turns and solves for permeability.
    const QString mode = run.item("mode");
    double first = 0;
    double permeability = 0;
    if (mode == "turns")
        first = run.positive("inductance-uh");
    else if (mode == "inductance")
        first = run.positive("turns");
    else
        first = run.positive("inductance-at-5-turns-uh");
    // Permeability is read only when it is not the unknown. In permeability mode it stays 0 and is
    // not passed on.
    if (mode != "permeability")
        permeability = run.positive("permeability");
    // In a braced list the reads run left to right, so outer diameter, inner diameter and height
    // are read in that order.
    const ToroidCore core{run.positive("outer-diameter-mm"), run.positive("inner-diameter-mm"),
                          run.positive("height-mm")};
    ToroidAnswer answer;
    if (mode == "turns")
        answer = toroidTurns(first, permeability, core);
    else if (mode == "inductance")
        answer = toroidInductance(first, permeability, core);
    else
        answer = toroidPermeability(first, core);
    refuseOutcome<ToroidOutcome>(run, answer.outcome, describe::kToroidOutcomes);
    // The single answer value is shown under the name of whichever quantity the mode solved for.
    if (mode == "turns")
        run.show("turns", answer.value);
    else if (mode == "inductance")
        run.show("inductance", answer.value);
    else
        run.show("permeability", answer.value);
    run.setOutcome("computed");
}

void potCore(Run& run) {
    const QString core = run.item("core");
    // In turns mode the known value is the inductance; otherwise the turns are given and the
    // inductance is computed.
    const bool turnsWanted = run.item("mode") == "turns";
    const QString valueName = turnsWanted ? "inductance-uh" : "turns";
    const PotCoreResult r = computePotCore(turnsWanted ? PotCoreMode::Turns : PotCoreMode::Inductance,
                                           potCoreCoefficient(core.toStdString()).value_or(0), run.number(valueName));
    refuseOutcome<PotCoreOutcome>(run, r.outcome, describe::kPotCoreOutcomes, {{"sart", valueName}});
    if (turnsWanted)
        run.show("turns", r.turns);
    else
        run.show("inductance", r.inductance_uH);
    run.setOutcome("computed");
}

// By default the frequency is solved from capacitance and inductance. "inductance" reads
// capacitance and frequency, "capacitance" reads inductance and frequency, and any other text
// stays on frequency.
void lcCircuit(Run& run) {
    const QString unknownText = run.item("unknown");
    LcUnknown unknown = LcUnknown::Frequency;
    QString first = "capacitance-pf";
    QString second = "inductance-uh";
    if (unknownText == "inductance") {
        unknown = LcUnknown::Inductance;
        second = "frequency-mhz";
    } else if (unknownText == "capacitance") {
        unknown = LcUnknown::Capacitance;
        first = "inductance-uh";
        second = "frequency-mhz";
    }
    const LcCircuitResult r = computeLcCircuit(unknown, run.number(first), run.number(second));
    refuseOutcome<LcOutcome>(run, r.outcome, describe::kLcCircuitOutcomes, {{"data", first}, {"data1", second}});
    if (unknown == LcUnknown::Inductance)
        run.show("inductance", r.inductance_uH);
    else if (unknown == LcUnknown::Capacitance)
        run.show("capacitance", r.capacitance_pF);
    // The frequency is always shown, marked "given" when it was an input rather than the result.
    run.show("frequency", r.frequency_MHz, unknown == LcUnknown::Frequency ? "" : "given");
    run.show("series-resonant-resistance", r.lossResistance_Ohm);
    run.show("characteristic-impedance", r.characteristicImpedance_Ohm);
    run.show("quality", r.quality);
    run.show("parallel-resonant-resistance", r.parallelResistance);
    run.show("bandwidth", r.bandwidth_kHz);
    run.show("selectivity", r.selectivity_dB);
    // The half-power band of the curve, where the bandwidth above is f / Q of the shown f and Q.
    const LcResonanceCurve curve(LcConnection::Parallel, r);
    if (const std::optional<LcBand>& band = curve.halfPowerBand())
        run.show("bandwidth-3db-khz", band->width_Hz() / 1e3);
    else
        run.showText("bandwidth-3db-khz", "none: the curve does not fall 3 dB on both sides of its peak", "kHz");
    // The netlist is written from the same result, for the writingNetlist registration below.
    run.setNetlist(lcCircuitNetlist(r));
    run.setOutcome("computed");
}

void coil(Run& run) {
    const QString kindText = run.item("kind");
    // Any kind text other than printed or multilayer selects the single-layer coil.
    const CoilKind kind = kindText == "printed"      ? CoilKind::Printed
                          : kindText == "multilayer" ? CoilKind::Multilayer
                                                     : CoilKind::SingleLayer;
    const CoilMode mode = run.item("mode") == "turns" ? CoilMode::Turns : CoilMode::Inductance;
    const QString valueName = mode == CoilMode::Turns ? "inductance-uh" : "turns";
    CoilInput in;
    // Printed coils read no length, single-layer coils no inner diameter, and the wire diameter is
    // read only for wound coils when solving for turns. Unread fields keep CoilInput's defaults.
    if (kind != CoilKind::Printed)
        in.length_mm = run.number("length-mm");
    in.outerDiameter_mm = run.number("outer-diameter-mm");
    if (kind != CoilKind::SingleLayer)
        in.innerDiameter_mm = run.number("inner-diameter-mm");
    if (kind != CoilKind::Printed && mode == CoilMode::Turns)
        in.wireDiameter_mm = run.number("wire-diameter-mm");
    in.value = run.number(valueName);
    const CoilResult r = computeCoil(kind, mode, in);
    refuseOutcome<CoilOutcome>(run, r.outcome, describe::kCoilOutcomes, {{"inkat", valueName}, {"", valueName}});
    if (mode == CoilMode::Turns)
        run.show("turns", r.turns, kind == CoilKind::Printed ? "printed" : "");
    else
        run.show("inductance", r.inductance_uH);
    // The length is shown only when the result provides it. It is marked "stepped" for a
    // multilayer coil solved for turns.
    if (r.lengthShown)
        run.show("length", r.length_mm, kind == CoilKind::Multilayer && mode == CoilMode::Turns ? "stepped" : "");
    if (r.qualityEstimated) {
        run.show("quality", r.quality);
        run.show("quality-frequency", r.qualityFrequency_MHz);
    } else if (kind == CoilKind::Printed && mode == CoilMode::Inductance) {
        run.show("quality", 0, "not-estimated");
    }
    run.setOutcome("computed");
}

void planarCapacitor(Run& run) {
    PlanarCapacitorInput in;
    in.permittivity = run.number("permittivity");
    in.sectionWidth_mm = run.number("finger-width-mm");
    in.gap_mm = run.number("gap-mm");
    in.thickness_mm = run.number("substrate-thickness-mm");
    in.sectionLength_mm = run.number("finger-length-mm");
    in.sections = run.number("sections");
    const PlanarCapacitorResult r = computePlanarCapacitor(in);
    refuseOutcome<PlanarCapacitorOutcome>(run, r.outcome, describe::kPlanarCapacitorOutcomes);
    // The capacitance is shown only after computePlanarCapacitor's outcome has passed
    // refuseOutcome.
    run.show("capacitance", r.capacitance_pF);
    run.setOutcome("computed");
}

void flatCapacitor(Run& run) {
    FlatCapacitorInput in;
    in.permittivity = run.number("permittivity");
    in.plates = run.number("plates");
    in.plateArea_cm2 = run.number("plate-area-cm2");
    in.thickness_mm = run.number("thickness-mm");
    const FlatCapacitorResult r = computeFlatCapacitor(in);
    refuseOutcome<FlatCapacitorOutcome>(run, r.outcome, describe::kFlatCapacitorOutcomes);
    run.show("capacitance", r.capacitance_pF);
    run.setOutcome("computed");
}

void cylindricalCapacitor(Run& run) {
    CylindricalCapacitorInput in;
    in.outerDiameter_mm = run.number("outer-diameter-mm");
    in.innerDiameter_mm = run.number("inner-diameter-mm");
    in.cylinders = run.number("cylinders");
    in.length_mm = run.number("length-mm");
    in.permittivity = run.number("permittivity");
    const CylindricalCapacitorResult r = computeCylindricalCapacitor(in);
    refuseOutcome<CylindricalCapacitorOutcome>(run, r.outcome, describe::kCylindricalCapacitorOutcomes);
    run.show("capacitance", r.capacitance_pF);
    run.setOutcome("computed");
}

} // namespace

// The LC circuit is the only calculator here wrapped in writingNetlist, matching the only
// setNetlist call in this group.
void addComponentCalculators(std::vector<Calculator>& list) {
    list.push_back(describedCalculator(describe::kToroid, toroid));
    list.push_back(describedCalculator(describe::kPotCore, potCore));
    list.push_back(writingNetlist(describedCalculator(describe::kLcCircuit, lcCircuit)));
    list.push_back(describedCalculator(describe::kCoil, coil));
    list.push_back(describedCalculator(describe::kPlanarCapacitor, planarCapacitor));
    list.push_back(describedCalculator(describe::kFlatCapacitor, flatCapacitor));
    list.push_back(describedCalculator(describe::kCylindricalCapacitor, cylindricalCapacitor));
}

} // namespace kelvra::cli
