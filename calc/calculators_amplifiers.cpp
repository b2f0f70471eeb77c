// The amplifier calculators: the pi-network design with its questions, the transistor stages and
// the two tube stages.
#include "calc/registry.h"
#include "calc/standard_part_results.h"

#include "amplifiers/amplifier_descriptions.h"
#include "amplifiers/pi_network_analysis.h"
#include "framework/number_rules.h"

#include <optional>

namespace kelvra::cli {

namespace {

// The explicit size is passed because a string_view's data need not end in a null character.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Rounds with displayRounded at precision argument 2. It is used only to quote design figures
// inside the pi-network question texts.
QString figure(double x) { return QString::fromStdString(displayRounded(x, 2)); }

// The inputs of a calculator's later step: given together or not at all.
QStringList stepInputs(const CalculatorDescription& description) {
    // Collects, in description order, the names of inputs of kind StepNumber. These are the inputs
    // of the second stage that the tube calculators treat as a group.
    QStringList names;
    for (const InputDescription& input : description.inputs)
        if (input.kind == InputKind::StepNumber)
            names << fromView(input.name);
    return names;
}

// ---- pi-network

void showPiNetwork(Run& run, double loadPower, const PiNetworkDesign& d) {
    // The first value shown is the requested output power as the load power. The rest come from
    // the design in this fixed order, which is the order they are printed in.
    run.show("load-power", loadPower);
    run.show("stage-output-power", d.stageOutputPower_W);
    run.show("input-power", d.inputPower_W);
    run.show("dissipated-power", d.dissipatedPower_W);
    run.show("peak-anode-current", d.peakCurrent_A);
    run.show("first-harmonic-current", d.firstHarmonicCurrent_A);
    run.show("direct-current", d.directCurrent_A);
    run.show("equivalent-resistance", d.equivalentResistance_Ohm);
    run.show("filtration", d.achievedFiltration_dB);
    run.show("bandwidth", d.bandwidth_kHz);
    run.show("loaded-q", d.loadedQ);
    run.show("filtration-q", d.filtrationQ);
    run.show("critical-q", d.criticalQ);
    run.show("circuit-efficiency", d.circuitEfficiency_percent);
    run.show("stage-efficiency", d.stageEfficiency_percent);
    run.show("total-efficiency", d.totalEfficiency_percent);
    run.show("transformation", d.transformation);
    run.show("k0", d.k0);
    run.show("k1", d.k1);
    run.show("k2", d.k2);
    run.show("c1", d.c1_pF);
    run.show("c2", d.c2_pF);
    run.show("l1", d.l1_uH);
}

// The words of a question the design asks as its description gives them.
QString questionText(std::string_view name) {
    // A linear search of the pi-network steps by name. A name no step carries gives an empty
    // QString, so the question would be asked with no text.
    for (const StepDescription& question : describe::kPiNetwork.steps)
        if (question.name == name)
            return fromView(question.about);
    return {};
}

// Ends the design at a limit as the description says, after the figures of the limit where the
// reason quotes them.
[[noreturn]] void refuseDesign(Run& run, PiNetworkOutcome outcome, const QString& figures = {}) {
    // The figures are placed in front of the reason text. Because the function is noreturn,
    // callers may end a switch case with it without a break.
    const auto* row = findOutcome<PiNetworkOutcome>(describe::kPiNetworkOutcomes, outcome);
    run.refuse(fromView(row->input), figures + fromView(row->reason), fromView(row->name));
}

// The network built from the shown C1, L1 and C2, analysed as the window's АЧХ analyses it. A
// harmonic the anode current lacks at this cutoff angle has a text for its level and no number.
void showPiNetworkAnalysis(Run& run, const PiNetworkInputs& in, const PiNetworkDesign& d) {
    // The network is rebuilt from the inputs and the finished design and then analysed.
    // Attenuations for all harmonics are printed in one pass and levels in a second, so every
    // attenuation comes before any level.
    const PiNetworkAnalysis a = analysePiNetwork(builtPiNetwork(in, d));
    run.show("input-resistance-ohm", a.inputResistance_Ohm);
    run.show("input-reactance-ohm", a.inputReactance_Ohm);
    for (const PiNetworkHarmonic& h : a.harmonics)
        run.showNumbered("harmonic-#-attenuation-db", h.number, h.attenuation_dB);
    // The "none" row of the description is looked up once. It supplies the numbered name pattern,
    // the text and the unit for harmonics that have no level.
    const ResultDescription& none = describe::kPiNetwork.result("harmonic-#-level-dbc", "none");
    for (const PiNetworkHarmonic& h : a.harmonics) {
        // An empty level_dBc marks a harmonic the anode current lacks at this cutoff angle. It
        // gets the "none" text in place of a number.
        if (h.level_dBc)
            run.showNumbered("harmonic-#-level-dbc", h.number, *h.level_dBc);
        else
            run.showText(QString::fromStdString(numberedName(none.name, h.number)), fromView(none.text),
                         fromView(none.unit));
    }
}

// The range comes from kNewFiltrationMin_dB and kNewFiltrationMax_dB; the wording comes from the
// description's step of the same name.
double askNewFiltration(Run& run) {
    return run.askNumber("new-filtration-db", questionText("new-filtration-db"), kNewFiltrationMin_dB,
                         kNewFiltrationMax_dB);
}

// Asks for the Q reserve within kQReserveMin to kQReserveMax, with the description's wording for
// "q-reserve".
double askReserve(Run& run) {
    return run.askNumber("q-reserve", questionText("q-reserve"), kQReserveMin, kQReserveMax);
}

// Where an answer to a design limit leads: the next step, or nothing when the design ends here.
std::optional<PiNetworkOutcome> answerLimit(Run& run, PiNetworkDesigner& designer, PiNetworkOutcome outcome) {
    // The figures are read from the designer at the limit just reached. The questions below quote
    // them, for example the filtration and unloaded Q that made the filtration unreachable.
    const PiNetworkFigures& f = designer.figures();
    // Each case either returns the designer's next outcome after an answer, breaks to the common
    // refusal at the end, or refuses directly.
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
        // Answering "no" breaks out of the switch, and the design is refused with
        // FiltrationNotReachable's description.
        if (run.ask("lower-filtration",
                    "The filtration of " + figure(f.filtration_dB) + " dB needs a loaded Q above the unloaded Q QX = " +
                        figure(f.unloadedQ) + ". Lower the filtration?",
                    {"yes", "no"}) == "yes")
            return designer.restartWithFiltration(askNewFiltration(run));
        break;
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ: {
        // Answer 1 accepts the low efficiency and answer 2 restarts with a lower filtration.
        // Answer 3 falls through to the break, so choosing the more complex output stage ends this
        // design with the outcome's refusal.
        const QString answer = run.ask(
            "low-efficiency",
            "The filtration needs a loaded Q of " + figure(f.filtrationQ) + ", so the circuit efficiency is only " +
                figure(f.circuitEfficiency_percent) + " % and the stage's " + figure(f.outputStageEfficiency_percent) +
                " %. 1: accept this efficiency; 2: allow a lower filtration; 3: use a more complex output stage.",
            {"1", "2", "3"});
        if (answer == "1")
            return designer.acceptFiltrationQ();
        if (answer == "2")
            return designer.restartWithFiltration(askNewFiltration(run));
        break;
    }
    case PiNetworkOutcome::BelowCriticalQ:
        // This limit offers no way to decline: the reserve is always asked for and the design is
        // redone with it. The question text is built inline here, not taken from questionText.
        return designer.designWithReserve(
            run.askNumber("q-reserve",
                          "The filtration needs a loaded Q below the critical Q QK = " + figure(f.criticalQ) +
                              "; the loaded Q is raised to QK * KQ. Q reserve KQ (1.3 - 1.8)",
                          kQReserveMin, kQReserveMax));
    case PiNetworkOutcome::CloseToCriticalQ:
        // Like the case above, but the question also quotes the current filtration Q, reserve and
        // search efficiency before asking for a new reserve.
        return designer.designWithReserve(run.askNumber(
            "q-reserve",
            "The loaded Q " + figure(f.filtrationQ) + " is close to the critical Q QK = " + figure(f.criticalQ) +
                " (KQ = " + figure(f.reserve) + ", efficiency " + figure(f.searchEfficiency_percent) +
                " %); raise it to QK * KQ. Q reserve KQ (1.3 - 1.8)",
            kQReserveMin, kQReserveMax));
    case PiNetworkOutcome::ReserveNotReachable:
        // Answering "yes" asks for a new reserve and redesigns with it; "no" breaks to the
        // refusal.
        if (run.ask("lower-q-reserve",
                    "The Q reserve KQ = " + figure(f.reserve) +
                        " needs a loaded Q above the unloaded Q QX = " + figure(f.unloadedQ) + ". Lower the Q reserve?",
                    {"yes", "no"}) == "yes")
            return designer.designWithReserve(askReserve(run));
        break;
    case PiNetworkOutcome::NoCircuitAtMinimumCapacitance:
        // A direct refusal that quotes the frequency and QX. Since refuseDesign is noreturn,
        // control never falls into the next case.
        refuseDesign(run, outcome,
                     "at " + figure(f.frequency_MHz) +
                         " MHz the smallest C1 needs a loaded Q above QX = " + figure(f.unloadedQ) + "; ");
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        // Accepting redesigns at the smallest C1 with the low efficiency. Declining breaks to the
        // refusal.
        if (run.ask("accept-low-efficiency",
                    "At " + figure(f.frequency_MHz) + " MHz the smallest C1 gives a loaded Q of " + figure(f.loadedQ) +
                        ", so the circuit efficiency is only " + figure(f.circuitEfficiency_percent) +
                        " % and the stage's " + figure(f.outputStageEfficiency_percent) + " %. Accept this efficiency?",
                    {"yes", "no"}) == "yes")
            return designer.acceptMinimumCapacitance();
        break;
    // Any outcome not listed above is refused with its description alone and no figures. Finished
    // never arrives here, because piNetwork's loop stops before asking about it.
    default:
        break;
    }
    // Every path that broke out of the switch ends here. Because refuseDesign is noreturn, the
    // function never reaches its end without returning a value.
    refuseDesign(run, outcome);
}

void piNetwork(Run& run) {
    PiNetworkInputs in;
    // All ten inputs are read with number, not positive. Their ranges are judged together by
    // firstRefusedInput below, before any design work starts.
    in.outputPower_W = run.number("output-power-w");
    in.anodeVoltage_V = run.number("anode-voltage-v");
    in.frequency_MHz = run.number("frequency-mhz");
    in.voltageUtilisation = run.number("voltage-utilisation");
    in.loadResistance_Ohm = run.number("load-resistance-ohm");
    in.cutOffAngle_deg = run.number("cutoff-angle-deg");
    in.unloadedQ = run.number("unloaded-q");
    in.outputCapacitance_pF = run.number("output-capacitance-pf");
    in.filtration_dB = run.number("filtration-db");
    in.bandEdgeAttenuation_dB = run.number("band-edge-attenuation-db");
    refuseOutcome<PiNetworkInput>(run, firstRefusedInput(in), describe::kPiNetworkInputOutcomes);
    PiNetworkDesigner designer;
    // The designer keeps its state between calls. start and each answer in answerLimit return the
    // next outcome, and design() is read only once the outcome is Finished.
    PiNetworkOutcome outcome = designer.start(in);
    // Each pass answers one limit the designer reports, so a design may ask several questions in
    // turn before it finishes.
    while (outcome != PiNetworkOutcome::Finished)
        outcome = *answerLimit(run, designer, outcome);
    run.setOutcome("designed");
    showPiNetwork(run, in.outputPower_W, designer.design());
    showPiNetworkAnalysis(run, in, designer.design());
    // The parts are picked from the network built from the finished design and shown under the
    // names c1-standard, l1-standard and c2-standard.
    showStandardParts(run, piNetworkParts(builtPiNetwork(in, designer.design())),
                      {{"c1-standard", 1}, {"l1-standard", 1}, {"c2-standard", 2}});
    // The netlist comes from the same built network as the analysis and the parts. This calculator
    // is registered with writingNetlist below.
    run.setNetlist(piNetworkNetlist(builtPiNetwork(in, designer.design())));
}

// ---- transistor stages

void bipolarAmplifier(Run& run) {
    const QString type = run.item("transistor");
    const QString angle = run.item("cutoff-angle-deg");
    // Supply, power and frequency must be positive. The transistor and cutoff angle are chosen
    // from lists by item.
    const double supply = run.positive("supply-voltage-v");
    const double power = run.positive("output-power-w");
    const double frequency = run.positive("upper-frequency-mhz");
    // The braced arguments are positional: supply, frequency, power, transistor, angle. This
    // differs from the order the values were read in, so the struct's field order decides which
    // value lands where.
    const BipolarAmplifierResult r =
        designBipolarAmplifier({supply, frequency, power, *findBipolarTransistor(type.toStdString()),
                                *findBipolarCutoffAngle(angle.toStdString())});
    // A refused outcome stops here, before any figure is shown. The outcome is set to designed
    // only after all figures are printed.
    refuseOutcome<BipolarAmplifierOutcome>(run, r.outcome, describe::kBipolarAmplifierOutcomes);
    const BipolarAmplifierDesign& d = r.design;
    run.show("collector-voltage-amplitude", d.collectorVoltageAmplitude_V);
    run.show("peak-collector-voltage", d.peakCollectorVoltage_V);
    run.show("peak-collector-current", d.peakCollectorCurrent_A);
    run.show("collector-current-amplitude", d.collectorCurrentAmplitude_A);
    run.show("collector-direct-current", d.collectorDirectCurrent_A);
    run.show("supply-power", d.supplyPower_W);
    run.show("collector-efficiency", d.collectorEfficiency);
    run.show("collector-dissipation", d.collectorDissipation_W);
    run.show("collector-load-resistance", d.collectorLoadResistance_Ohm);
    run.show("drive-power", d.drivePower_W);
    run.show("power-gain", d.powerGain);
    run.show("input-current-amplitude", d.inputCurrentAmplitude_A);
    run.show("added-input-resistor", d.addedInputResistor_Ohm);
    run.show("input-resistance", d.inputResistance_Ohm);
    run.show("transistor-dissipation", d.transistorDissipation_W);
    run.setOutcome("designed");
}

void fetAmplifier(Run& run) {
    const QString type = run.item("transistor");
    const QString angle = run.item("cutoff-angle-deg");
    const double supply = run.positive("supply-voltage-v");
    const double power = run.positive("output-power-w");
    const double frequency = run.positive("upper-frequency-mhz");
    // Same shape as the bipolar stage: supply, frequency, power, then the looked-up transistor and
    // cutoff angle, in positional order.
    const FetAmplifierResult r =
        designFetAmplifier({supply, frequency, power, *findFieldEffectTransistor(type.toStdString()),
                            *findFieldEffectCutoffAngle(angle.toStdString())});
    // Refusal is checked before the drain and gate figures are shown.
    refuseOutcome<FetAmplifierOutcome>(run, r.outcome, describe::kFetAmplifierOutcomes);
    const FetAmplifierDesign& d = r.design;
    run.show("drain-voltage-amplitude", d.drainVoltageAmplitude_V);
    run.show("peak-drain-voltage", d.peakDrainVoltage_V);
    run.show("peak-drain-current", d.peakDrainCurrent_A);
    run.show("drain-current-amplitude", d.drainCurrentAmplitude_A);
    run.show("drain-direct-current", d.drainDirectCurrent_A);
    run.show("supply-power", d.supplyPower_W);
    run.show("drain-efficiency", d.drainEfficiency);
    run.show("drain-dissipation", d.drainDissipation_W);
    run.show("load-resistance", d.loadResistance_Ohm);
    run.show("gate-voltage-amplitude", d.gateVoltageAmplitude_V);
    run.show("gate-bias", d.gateBias_V);
    run.show("peak-gate-voltage", d.peakGateVoltage_V);
    run.show("gate-current-amplitude", d.gateCurrentAmplitude_A);
    run.show("input-resistance", d.inputResistance_Ohm);
    run.show("input-reactance", d.inputReactance_Ohm);
    run.show("drive-power", d.drivePower_W);
    run.show("power-gain", d.powerGain);
    run.show("transistor-dissipation", d.transistorDissipation_W);
    run.setOutcome("designed");
}

// ---- tube stages

void tubeCommonCathode(Run& run) {
    CommonCathodeStage1Inputs in;
    in.inputPower_W = run.positive("input-power-w");
    in.quiescentCurrent_A = run.positive("quiescent-current-a");
    in.anodeVoltage_V = run.positive("anode-voltage-v");
    in.screenVoltage_V = run.positive("screen-voltage-v");
    in.emissionCurrent_A = run.positive("emission-current-a");
    in.permittedDissipation_W = run.positive("permitted-anode-dissipation-w");
    // The drive margin and the bias are read with number, so zero or negative values are not
    // refused at this point.
    in.driveMarginFactor = run.number("drive-margin");
    in.biasVoltage_V = run.number("bias-voltage-v");
    in.angle = *findTubeCutoffAngle(run.item("cutoff-angle-deg").toStdString());
    const QStringList stage2Names = stepInputs(describe::kTubeCommonCathode);
    // Stage 2 runs only when at least one of its step inputs was given. Then expect demands the
    // whole group, so a partial stage 2 is not run.
    const bool stage2 = run.anyGiven(stage2Names);
    if (stage2)
        run.expect(stage2Names);
    const CommonCathodeStage1Result r1 = designCommonCathodeStage1(in);
    const auto& stage1Outcomes = describe::kTubeCommonCathodeStage1Outcomes;
    // An exceeded emission is refused after the stage-1 results are shown, as the window does.
    if (r1.outcome != CommonCathodeStage1Outcome::EmissionExceeded)
        refuseOutcome<CommonCathodeStage1Outcome>(run, r1.outcome, stage1Outcomes);
    const CommonCathodeStage1Design& d1 = r1.design;
    run.show("quiescent-dissipation", d1.quiescentDissipation_W);
    run.show("anode-direct-current", d1.anodeDirectCurrent_A);
    run.show("peak-anode-current", d1.peakAnodeCurrent_A);
    run.show("anode-current-amplitude", d1.anodeCurrentAmplitude_A);
    // The same outcome is checked again now that the four stage-1 figures are shown. This is where
    // EmissionExceeded is refused; other refusals have already stopped above.
    refuseOutcome<CommonCathodeStage1Outcome>(run, r1.outcome, stage1Outcomes);
    // With no stage-2 inputs, the run ends after stage 1 with outcome "stage-1-passed".
    if (!stage2) {
        run.setOutcome("stage-1-passed");
        return;
    }
    // Stage 2 reads its inputs after stage 1 is shown, as the window's second Start does.
    CommonCathodeStage2Inputs in2;
    in2.peakGridVoltage_V = run.number("peak-grid-voltage-v");
    in2.residualAnodeVoltage_V = run.positive("residual-anode-voltage-v");
    // Stage 2 is computed from the stage-1 inputs and design together with the two new values.
    const CommonCathodeStage2Result r2 = designCommonCathodeStage2(in, d1, in2);
    refuseOutcome<CommonCathodeStage2Outcome>(run, r2.outcome, describe::kTubeCommonCathodeStage2Outcomes);
    const CommonCathodeStage2Design& d = r2.design;
    run.show("average-output-power", d.averageOutputPower_W);
    run.show("average-input-power", d.averageInputPower_W);
    run.show("average-dissipation", d.averageDissipation_W);
    run.show("peak-dissipation", d.peakDissipation_W);
    run.show("output-power", d.outputPower_W);
    run.show("anode-voltage-amplitude", d.anodeVoltageAmplitude_V);
    run.show("anode-load", d.anodeLoad_Ohm);
    run.show("drive-amplitude", d.driveAmplitude_V);
    run.show("grid-direct-current", d.gridDirectCurrent_A);
    run.show("grid-current-amplitude", d.gridCurrentAmplitude_A);
    run.show("grid-dissipation", d.gridDissipation_W);
    run.show("drive-power", d.drivePower_W);
    run.show("efficiency", d.efficiency);
    run.show("grid-load-resistor", d.gridLoadResistor_kOhm);
    run.show("grid-equivalent-resistance", d.gridEquivalentResistance_kOhm);
    run.show("power-gain", d.powerGain);
    run.show("intermodulation-level", d.intermodulationLevel_dB);
    run.show("peak-screen-current", d.peakScreenCurrent_A);
    run.show("screen-direct-current", d.screenDirectCurrent_A);
    run.show("screen-dissipation", d.screenDissipation_W);
    run.setOutcome("designed");
}

void tubeCommonGrid(Run& run) {
    CommonGridStage1Inputs in;
    in.permittedAnodeDissipation_W = run.positive("permitted-anode-dissipation-w");
    in.quiescentCurrent_A = run.positive("quiescent-current-a");
    in.anodeVoltage_V = run.positive("anode-voltage-v");
    in.screenVoltage_V = run.positive("screen-voltage-v");
    in.biasVoltage_V = run.number("bias-voltage-v");
    in.inputPower_W = run.positive("input-power-w");
    in.permittedGridDissipation_W = run.positive("permitted-grid-dissipation-w");
    in.permittedScreenDissipation_W = run.positive("permitted-screen-dissipation-w");
    const QStringList stage2Names = stepInputs(describe::kTubeCommonGrid);
    const bool stage2 = run.anyGiven(stage2Names);
    if (stage2)
        run.expect(stage2Names);
    // Unlike the common-cathode stage, every stage-1 refusal here happens before any stage-1
    // figure is shown.
    const CommonGridStage1Result r1 = designCommonGridStage1(in);
    refuseOutcome<CommonGridStage1Outcome>(run, r1.outcome, describe::kTubeCommonGridStage1Outcomes);
    run.show("quiescent-dissipation", r1.design.quiescentDissipation_W);
    run.show("peak-anode-current", r1.design.peakAnodeCurrent_A);
    run.show("anode-direct-current", r1.design.anodeDirectCurrent_A);
    if (!stage2) {
        run.setOutcome("stage-1-passed");
        return;
    }
    CommonGridStage2Inputs in2;
    in2.peakGridVoltage_V = run.number("peak-grid-voltage-v");
    in2.residualAnodeVoltage_V = run.positive("residual-anode-voltage-v");
    // Takes the stage-1 inputs and design plus the peak grid and residual anode voltages read just
    // above.
    const CommonGridStage2Result r2 = designCommonGridStage2(in, r1.design, in2);
    refuseOutcome<CommonGridStage2Outcome>(run, r2.outcome, describe::kTubeCommonGridStage2Outcomes);
    const CommonGridStage2Design& d = r2.design;
    run.show("anode-dissipation", d.anodeDissipation_W);
    run.show("anode-voltage-amplitude", d.anodeVoltageAmplitude_V);
    run.show("anode-current-amplitude", d.anodeCurrentAmplitude_A);
    run.show("cathode-drive-amplitude", d.cathodeDriveAmplitude_V);
    run.show("drive-power", d.drivePower_W);
    run.show("input-resistance", d.inputResistance_Ohm);
    run.show("output-power", d.outputPower_W);
    run.show("passed-drive-power", d.passedDrivePower_W);
    run.show("anode-load", d.anodeLoad_Ohm);
    run.show("efficiency", d.efficiency);
    // The grid dissipation is always printed, marked "not-computed" when the design could not work
    // it out.
    run.show("grid-dissipation", d.gridDissipation_W, d.gridDissipationComputed ? "" : "not-computed");
    run.show("screen-dissipation", d.screenDissipation_W);
    run.setOutcome("designed");
}

} // namespace

// Registers the five calculators in this order. Only the pi-network, which calls setNetlist, is
// wrapped in writingNetlist.
void addAmplifierCalculators(std::vector<Calculator>& list) {
    list.push_back(writingNetlist(describedCalculator(describe::kPiNetwork, piNetwork, true)));
    list.push_back(describedCalculator(describe::kBipolarAmplifier, bipolarAmplifier));
    list.push_back(describedCalculator(describe::kFetAmplifier, fetAmplifier));
    list.push_back(describedCalculator(describe::kTubeCommonCathode, tubeCommonCathode));
    list.push_back(describedCalculator(describe::kTubeCommonGrid, tubeCommonGrid));
}

} // namespace kelvra::cli
