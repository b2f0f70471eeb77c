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
    const QString mode = run.item("mode");
    double first = 0;
    double permeability = 0;
    if (mode == "turns")
        first = run.positive("inductance-uh");
    else if (mode == "inductance")
        first = run.positive("turns");
    else
        first = run.positive("inductance-at-5-turns-uh");
    if (mode != "permeability")
        permeability = run.positive("permeability");
    const ToroidCore core{run.positive("outer-diameter-mm"), run.positive("inner-diameter-mm"),
                          run.positive("height-mm")};
    ToroidAnswer answer;
    if (mode == "turns")
        answer = toroidTurns(first, permeability, core);
    else if (mode == "inductance")
        answer = toroidInductance(first, permeability, core);
    else
        answer = toroidPermeability(first, core);
    if (answer.outcome == ToroidOutcome::OuterDiameterNotAboveInner)
        run.refuse("outer-diameter-mm", "must be greater than the inner diameter");
    if (answer.outcome == ToroidOutcome::ResultOutOfRange)
        run.refuse({}, "the result is beyond the range of numbers");
    if (mode == "turns")
        run.show("turns", answer.value, 0, "");
    else if (mode == "inductance")
        run.show("inductance", answer.value, 2, "uH");
    else
        run.show("permeability", answer.value, 0, "");
    run.setOutcome("computed");
}

std::vector<Choice> potCoreChoices() {
    std::vector<Choice> choices;
    for (const PotCore& core : potCores()) {
        const QString name = QString::fromUtf8(core.name.data(), qsizetype(core.name.size()));
        // The Latin spelling of the Cyrillic name: СБ-9а is SB-9a.
        QString latin = name;
        latin.replace(QString::fromUtf8("СБ"), "SB").replace(QString::fromUtf8("а"), "a");
        choices.push_back({latin, name});
    }
    return choices;
}

void potCore(Run& run) {
    const QString core = run.item("core");
    const bool turnsWanted = run.item("mode") == "turns";
    const double value = run.number(turnsWanted ? "inductance-uh" : "turns");
    const PotCoreResult r = computePotCore(turnsWanted ? PotCoreMode::Turns : PotCoreMode::Inductance,
                                           potCoreCoefficient(core.toStdString()).value_or(0), value);
    if (r.outcome == PotCoreOutcome::ValueInvalid)
        run.refuse(turnsWanted ? "inductance-uh" : "turns", "must be a number greater than 0");
    if (r.outcome != PotCoreOutcome::Computed)
        run.refuse(turnsWanted ? "inductance-uh" : "turns", "the result is beyond the range of numbers");
    if (turnsWanted)
        run.show("turns", r.turns, 0, "");
    else
        run.show("inductance", r.inductance_uH, 2, "uH");
    run.setOutcome("computed");
}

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
    run.setOutcome("computed");
}

struct CoilRefusal {
    CoilOutcome outcome;
    const char* input;
    const char* reason;
};

constexpr CoilRefusal kCoilRefusals[] = {
    {CoilOutcome::LengthInvalid, "length-mm", "must be a number greater than 0"},
    {CoilOutcome::OuterDiameterInvalid, "outer-diameter-mm", "must be a number greater than 0"},
    {CoilOutcome::InnerDiameterInvalid, "inner-diameter-mm", "must be a number greater than 0"},
    {CoilOutcome::WireDiameterInvalid, "wire-diameter-mm", "must be a number greater than 0"},
    {CoilOutcome::ValueInvalid, nullptr, "must be a number greater than 0"},
    {CoilOutcome::InnerNotBelowOuter, "inner-diameter-mm", "must be below the outer diameter"},
    {CoilOutcome::TurnsRoundToZero, nullptr, "the inductance needs less than half a turn"},
    {CoilOutcome::LengthShrinksToZero, "wire-diameter-mm", "the wire is too thin to fill any length"},
    {CoilOutcome::LengthAlternates, "wire-diameter-mm", "the winding length does not settle for this wire"},
    {CoilOutcome::IterationLimitReached, nullptr, "the winding length would run beyond any coil"},
    {CoilOutcome::ResultOutOfRange, nullptr, "a result is beyond the range of numbers"},
};

void coil(Run& run) {
    const QString kindText = run.item("kind");
    const CoilKind kind = kindText == "printed"      ? CoilKind::Printed
                          : kindText == "multilayer" ? CoilKind::Multilayer
                                                     : CoilKind::SingleLayer;
    const CoilMode mode = run.item("mode") == "turns" ? CoilMode::Turns : CoilMode::Inductance;
    const QString valueName = mode == CoilMode::Turns ? "inductance-uh" : "turns";
    CoilInput in;
    if (kind != CoilKind::Printed)
        in.length_mm = run.number("length-mm");
    in.outerDiameter_mm = run.number("outer-diameter-mm");
    if (kind != CoilKind::SingleLayer)
        in.innerDiameter_mm = run.number("inner-diameter-mm");
    if (kind != CoilKind::Printed && mode == CoilMode::Turns)
        in.wireDiameter_mm = run.number("wire-diameter-mm");
    in.value = run.number(valueName);
    const CoilResult r = computeCoil(kind, mode, in);
    for (const CoilRefusal& row : kCoilRefusals)
        if (row.outcome == r.outcome)
            run.refuse(row.input ? QString(row.input) : valueName, row.reason);
    if (mode == CoilMode::Turns)
        run.show("turns", r.turns, kind == CoilKind::Printed ? 1 : 0, "");
    else
        run.show("inductance", r.inductance_uH, 2, "uH");
    // The multilayer length is reached by steps of 0.1 mm; micrometres show it without their
    // binary rounding error.
    if (r.lengthShown)
        run.show("length", r.length_mm, kind == CoilKind::Multilayer && mode == CoilMode::Turns ? 6 : kShownAsComputed,
                 "mm");
    // The window writes the Q estimate in sign-position form, and "---" for a printed coil's
    // inductance, where no estimate is made.
    if (r.qualityEstimated) {
        run.showSigned("quality", r.quality, "");
        run.show("quality-frequency", r.qualityFrequency_MHz, kShownAsComputed, "MHz");
    } else if (kind == CoilKind::Printed && mode == CoilMode::Inductance) {
        run.showText("quality", "---");
    }
    run.setOutcome("computed");
}

constexpr OutcomeRefusal<PlanarCapacitorOutcome> kPlanarRefusals[] = {
    {PlanarCapacitorOutcome::SectionsInvalid, "sections", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::FewerThanOneSection, "sections", "a comb needs at least one section"},
    {PlanarCapacitorOutcome::SectionLengthInvalid, "finger-length-mm", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::GapInvalid, "gap-mm", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::SectionWidthInvalid, "finger-width-mm", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::PermittivityInvalid, "permittivity", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::ThicknessInvalid, "substrate-thickness-mm", "must be a number greater than 0"},
    {PlanarCapacitorOutcome::ResultOutOfRange, "sections", "the capacitance is beyond the range of numbers"},
};

void planarCapacitor(Run& run) {
    PlanarCapacitorInput in;
    in.permittivity = run.number("permittivity");
    in.sectionWidth_mm = run.number("finger-width-mm");
    in.gap_mm = run.number("gap-mm");
    in.thickness_mm = run.number("substrate-thickness-mm");
    in.sectionLength_mm = run.number("finger-length-mm");
    in.sections = run.number("sections");
    const PlanarCapacitorResult r = computePlanarCapacitor(in);
    refuseOutcome(run, r.outcome, kPlanarRefusals);
    run.show("capacitance", r.capacitance_pF, 3, "pF");
    run.setOutcome("computed");
}

constexpr OutcomeRefusal<FlatCapacitorOutcome> kFlatRefusals[] = {
    {FlatCapacitorOutcome::PlateAreaInvalid, "plate-area-cm2", "must be a number greater than 0"},
    {FlatCapacitorOutcome::FewerThanTwoPlates, "plates", "a capacitor needs at least two plates"},
    {FlatCapacitorOutcome::PermittivityInvalid, "permittivity", "must be a number greater than 0"},
    {FlatCapacitorOutcome::ThicknessInvalid, "thickness-mm", "must be a number greater than 0"},
    {FlatCapacitorOutcome::ResultOutOfRange, "plate-area-cm2", "the capacitance is beyond the range of numbers"},
};

void flatCapacitor(Run& run) {
    FlatCapacitorInput in;
    in.permittivity = run.number("permittivity");
    in.plates = run.number("plates");
    in.plateArea_cm2 = run.number("plate-area-cm2");
    in.thickness_mm = run.number("thickness-mm");
    const FlatCapacitorResult r = computeFlatCapacitor(in);
    refuseOutcome(run, r.outcome, kFlatRefusals);
    run.show("capacitance", r.capacitance_pF, 0, "pF");
    run.setOutcome("computed");
}

constexpr OutcomeRefusal<CylindricalCapacitorOutcome> kCylindricalRefusals[] = {
    {CylindricalCapacitorOutcome::PermittivityInvalid, "permittivity", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::OuterDiameterInvalid, "outer-diameter-mm", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::InnerDiameterInvalid, "inner-diameter-mm", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::FewerThanTwoCylinders, "cylinders", "a capacitor needs at least two cylinders"},
    {CylindricalCapacitorOutcome::LengthInvalid, "length-mm", "must be a number greater than 0"},
    {CylindricalCapacitorOutcome::InnerNotBelowOuter, "inner-diameter-mm", "must be below the outer diameter"},
    {CylindricalCapacitorOutcome::ResultOutOfRange, "permittivity", "the capacitance is beyond the range of numbers"},
};

void cylindricalCapacitor(Run& run) {
    CylindricalCapacitorInput in;
    in.outerDiameter_mm = run.number("outer-diameter-mm");
    in.innerDiameter_mm = run.number("inner-diameter-mm");
    in.cylinders = run.number("cylinders");
    in.length_mm = run.number("length-mm");
    in.permittivity = run.number("permittivity");
    const CylindricalCapacitorResult r = computeCylindricalCapacitor(in);
    refuseOutcome(run, r.outcome, kCylindricalRefusals);
    run.show("capacitance", r.capacitance_pF, 0, "pF");
    run.setOutcome("computed");
}

} // namespace

void addComponentCalculators(std::vector<Calculator>& list) {
    list.push_back(
        {"toroid",
         "Coil on a toroidal core",
         "Turns for an inductance, the inductance of a number of turns, or the permeability of an "
         "unknown core from the inductance measured with 5 turns.",
         {choiceInput("mode", "What to compute",
                      {{"turns", "turns"}, {"inductance", "inductance"}, {"permeability", "permeability"}}, "turns"),
          numberInput("inductance-uh", "Mode turns: wanted inductance, uH"),
          numberInput("turns", "Mode inductance: number of turns"),
          numberInput("inductance-at-5-turns-uh", "Mode permeability: inductance measured with 5 turns, uH"),
          numberInput("permeability", "Relative permeability of the core (modes turns and inductance)"),
          numberInput("outer-diameter-mm", "Outer diameter, mm"),
          numberInput("inner-diameter-mm", "Inner diameter, mm"), numberInput("height-mm", "Height of the ring, mm")},
         toroid});
    list.push_back(
        {"pot-core",
         "Coil on a carbonyl-iron pot core",
         "Turns for an inductance, or the inductance of a number of turns.",
         {choiceInput("core", "Core", potCoreChoices()),
          choiceInput("mode", "What to compute", {{"turns", "turns"}, {"inductance", "inductance"}}, "turns"),
          numberInput("inductance-uh", "Mode turns: wanted inductance, uH"),
          numberInput("turns", "Mode inductance: number of turns")},
         potCore});
    list.push_back(describedCalculator(describe::kLcCircuit, lcCircuit));
    list.push_back(
        {"coil",
         "Air-core coil: single-layer, multilayer or printed",
         "Turns for an inductance, or the inductance of a number of turns, with the constructive Q.",
         {choiceInput("kind", "Coil",
                      {{"single-layer", "single-layer"}, {"multilayer", "multilayer"}, {"printed", "printed"}},
                      "single-layer"),
          choiceInput("mode", "What to compute", {{"turns", "turns"}, {"inductance", "inductance"}}, "turns"),
          numberInput("length-mm", "Winding length, mm (not for a printed coil)"),
          numberInput("outer-diameter-mm", "Outer diameter (the diameter of a single-layer coil), mm"),
          numberInput("inner-diameter-mm", "Inner diameter, mm (multilayer and printed coil)"),
          numberInput("wire-diameter-mm", "Wire diameter, mm (mode turns, wound coils)"),
          numberInput("inductance-uh", "Mode turns: wanted inductance, uH"),
          numberInput("turns", "Mode inductance: number of turns")},
         coil});
    list.push_back(
        {"planar-capacitor",
         "Planar comb capacitor on a board",
         "Capacitance of an interdigital capacitor etched on a substrate.",
         {numberInput("permittivity", "Relative permittivity of the substrate"),
          numberInput("finger-width-mm", "Finger width, mm"), numberInput("gap-mm", "Gap between fingers, mm"),
          numberInput("substrate-thickness-mm", "Substrate thickness, mm"),
          numberInput("finger-length-mm", "Finger length, mm"), numberInput("sections", "Number of sections")},
         planarCapacitor});
    list.push_back({"flat-capacitor",
                    "Capacitor of flat plates",
                    "Capacitance of a stack of plates with a dielectric between them.",
                    {numberInput("permittivity", "Relative permittivity of the dielectric"),
                     numberInput("plates", "Number of plates"), numberInput("plate-area-cm2", "Area of one plate, cm2"),
                     numberInput("thickness-mm", "Dielectric thickness, mm")},
                    flatCapacitor});
    list.push_back({"cylindrical-capacitor",
                    "Cylindrical (coaxial) capacitor",
                    "Capacitance of coaxial cylinders.",
                    {numberInput("outer-diameter-mm", "Inner diameter of the outer cylinder, mm"),
                     numberInput("inner-diameter-mm", "Outer diameter of the inner cylinder, mm"),
                     numberInput("cylinders", "Number of cylinders"), numberInput("length-mm", "Length, mm"),
                     numberInput("permittivity", "Relative permittivity of the dielectric")},
                    cylindricalCapacitor});
}

} // namespace kelvra::cli
