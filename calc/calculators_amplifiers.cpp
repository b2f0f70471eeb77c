// The amplifier calculators: the pi-network design with its questions, the transistor stages and
// the two tube stages.
#include "calc/registry.h"

#include "amplifiers/bipolar_amplifier.h"
#include "amplifiers/fet_amplifier.h"
#include "amplifiers/pi_network.h"
#include "amplifiers/pi_network_analysis.h"
#include "amplifiers/tube_common_cathode.h"
#include "amplifiers/tube_common_grid.h"
#include "framework/number_rules.h"

#include <optional>

namespace kelvra::cli {

namespace {

std::vector<Choice> angleChoices() {
    std::vector<Choice> choices;
    for (const char* angle : {"30", "60", "90", "120", "150"})
        choices.push_back({angle, QString(angle) + "'"});
    return choices;
}

template <class Row>
std::vector<Choice> typeChoices(const Row& rows) {
    std::vector<Choice> choices;
    for (const auto& row : rows) {
        const QString type = QString::fromUtf8(row.type.data(), qsizetype(row.type.size()));
        choices.push_back({type, type});
    }
    return withLatinSpellings(choices);
}

QString figure(double x) { return QString::fromStdString(displayRounded(x, 2)); }

// ---- pi-network

const char* const kPiInputNames[] = {nullptr,
                                     "output-power-w",
                                     "anode-voltage-v",
                                     "frequency-mhz",
                                     "voltage-utilisation",
                                     "load-resistance-ohm",
                                     "cutoff-angle-deg",
                                     "unloaded-q",
                                     "output-capacitance-pf",
                                     "filtration-db",
                                     "band-edge-attenuation-db"};
const char* const kPiInputReasons[] = {nullptr,
                                       "must be at least 1 W",
                                       "must be at least 1 V",
                                       "must be greater than 0",
                                       "must be greater than 0",
                                       "must be at least 1 Ohm",
                                       "must lie from 10 to 180 degrees",
                                       "must be at least 1",
                                       "must be at least 1 pF",
                                       "must be at least 1 dB",
                                       "must be greater than 0"};

void showPiNetwork(Run& run, double loadPower, const PiNetworkDesign& d) {
    run.show("load-power", loadPower, 1, "W");
    run.show("stage-output-power", d.stageOutputPower_W, 1, "W");
    run.show("input-power", d.inputPower_W, 1, "W");
    run.show("dissipated-power", d.dissipatedPower_W, 1, "W");
    run.show("peak-anode-current", d.peakCurrent_A, 3, "A");
    run.show("first-harmonic-current", d.firstHarmonicCurrent_A, 3, "A");
    run.show("direct-current", d.directCurrent_A, 3, "A");
    run.show("equivalent-resistance", d.equivalentResistance_Ohm, 1, "Ohm");
    run.show("filtration", d.achievedFiltration_dB, 0, "dB");
    run.show("bandwidth", d.bandwidth_kHz, 2, "kHz");
    run.show("loaded-q", d.loadedQ, 0, "");
    run.show("filtration-q", d.filtrationQ, 0, "");
    run.show("critical-q", d.criticalQ, 0, "");
    run.show("circuit-efficiency", d.circuitEfficiency_percent, 0, "%");
    run.show("stage-efficiency", d.stageEfficiency_percent, 0, "%");
    run.show("total-efficiency", d.totalEfficiency_percent, 0, "%");
    run.show("transformation", d.transformation, 2, "");
    run.show("k0", d.k0, 3, "");
    run.show("k1", d.k1, 3, "");
    run.show("k2", d.k2, 3, "");
    run.show("c1", d.c1_pF, 0, "pF");
    run.show("c2", d.c2_pF, 0, "pF");
    run.show("l1", d.l1_uH, 2, "uH");
}

// The network built from the shown C1, L1 and C2, analysed as the window's АЧХ analyses it. A
// harmonic the anode current lacks at this cutoff angle has a text for its level and no number.
void showPiNetworkAnalysis(Run& run, const PiNetworkInputs& in, const PiNetworkDesign& d) {
    const PiNetworkAnalysis a = analysePiNetwork(builtPiNetwork(in, d));
    run.show("input-resistance-ohm", a.inputResistance_Ohm, 1, "Ohm");
    run.show("input-reactance-ohm", a.inputReactance_Ohm, 1, "Ohm");
    for (const PiNetworkHarmonic& h : a.harmonics)
        run.show(QStringLiteral("harmonic-%1-attenuation-db").arg(h.number), h.attenuation_dB, 1, "dB");
    for (const PiNetworkHarmonic& h : a.harmonics) {
        const QString name = QStringLiteral("harmonic-%1-level-dbc").arg(h.number);
        if (h.level_dBc)
            run.show(name, *h.level_dBc, 1, "dBc");
        else
            run.showText(name, "none: the anode current has no such harmonic at this cutoff angle", "dBc");
    }
}

const QString kTwoSections = "a single-section pi-network cannot serve: use a two-section pi-network";

double askNewFiltration(Run& run) {
    return run.askNumber("new-filtration-db", "New filtration, dB (10 - 60)", kNewFiltrationMin_dB,
                         kNewFiltrationMax_dB);
}

double askReserve(Run& run) {
    return run.askNumber("q-reserve", "Q reserve KQ, QH = QK * KQ (1.3 - 1.8)", kQReserveMin, kQReserveMax);
}

// Where an answer to a design limit leads: the next step, or nothing when the design ends here.
std::optional<PiNetworkOutcome> answerLimit(Run& run, PiNetworkDesigner& designer, PiNetworkOutcome outcome) {
    const PiNetworkFigures& f = designer.figures();
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
        if (run.ask("lower-filtration",
                    "The filtration of " + figure(f.filtration_dB) + " dB needs a loaded Q above the unloaded Q QX = " +
                        figure(f.unloadedQ) + ". Lower the filtration?",
                    {"yes", "no"}) == "yes")
            return designer.restartWithFiltration(askNewFiltration(run));
        run.refuse("filtration-db", kTwoSections, "two-section-network");
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ: {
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
        run.refuse("filtration-db", kTwoSections, "two-section-network");
    }
    case PiNetworkOutcome::BelowCriticalQ:
        return designer.designWithReserve(
            run.askNumber("q-reserve",
                          "The filtration needs a loaded Q below the critical Q QK = " + figure(f.criticalQ) +
                              "; the loaded Q is raised to QK * KQ. Q reserve KQ (1.3 - 1.8)",
                          kQReserveMin, kQReserveMax));
    case PiNetworkOutcome::CloseToCriticalQ:
        return designer.designWithReserve(run.askNumber(
            "q-reserve",
            "The loaded Q " + figure(f.filtrationQ) + " is close to the critical Q QK = " + figure(f.criticalQ) +
                " (KQ = " + figure(f.reserve) + ", efficiency " + figure(f.searchEfficiency_percent) +
                " %); raise it to QK * KQ. Q reserve KQ (1.3 - 1.8)",
            kQReserveMin, kQReserveMax));
    case PiNetworkOutcome::ReserveNotReachable:
        if (run.ask("lower-q-reserve",
                    "The Q reserve KQ = " + figure(f.reserve) +
                        " needs a loaded Q above the unloaded Q QX = " + figure(f.unloadedQ) + ". Lower the Q reserve?",
                    {"yes", "no"}) == "yes")
            return designer.designWithReserve(askReserve(run));
        run.refuse("unloaded-q", kTwoSections, "two-section-network");
    case PiNetworkOutcome::NoCircuitAtMinimumCapacitance:
        run.refuse("frequency-mhz",
                   "at " + figure(f.frequency_MHz) +
                       " MHz the smallest C1 needs a loaded Q above QX = " + figure(f.unloadedQ) + "; " + kTwoSections,
                   "two-section-network");
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        if (run.ask("accept-low-efficiency",
                    "At " + figure(f.frequency_MHz) + " MHz the smallest C1 gives a loaded Q of " + figure(f.loadedQ) +
                        ", so the circuit efficiency is only " + figure(f.circuitEfficiency_percent) +
                        " % and the stage's " + figure(f.outputStageEfficiency_percent) + " %. Accept this efficiency?",
                    {"yes", "no"}) == "yes")
            return designer.acceptMinimumCapacitance();
        run.refuse("frequency-mhz", "the low efficiency at the smallest C1 was not accepted", "not-accepted");
    case PiNetworkOutcome::NoSecondHarmonic:
        run.refuse("cutoff-angle-deg", "at 180 degrees the anode current has no second harmonic to filter");
    case PiNetworkOutcome::FiltrationSearchUnsettled:
        run.refuse("filtration-db", "the search for the filtration Q did not settle within its passes");
    case PiNetworkOutcome::ReserveIterationUnsettled:
        run.refuse("answer", "the design with this Q reserve did not settle within its passes");
    default:
        run.refuse({}, "the inputs drive the design beyond the range of numbers");
    }
}

void piNetwork(Run& run) {
    PiNetworkInputs in;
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
    if (const PiNetworkInput refused = firstRefusedInput(in); refused != PiNetworkInput::None)
        run.refuse(kPiInputNames[int(refused)], kPiInputReasons[int(refused)]);
    PiNetworkDesigner designer;
    PiNetworkOutcome outcome = designer.start(in);
    while (outcome != PiNetworkOutcome::Finished)
        outcome = *answerLimit(run, designer, outcome);
    run.setOutcome("designed");
    showPiNetwork(run, in.outputPower_W, designer.design());
    showPiNetworkAnalysis(run, in, designer.design());
}

// ---- transistor stages

constexpr OutcomeRefusal<BipolarAmplifierOutcome> kBipolarRefusals[] = {
    {BipolarAmplifierOutcome::SupplyVoltageTooHigh, "supply-voltage-v",
     "must be below half the transistor's maximum collector voltage"},
    {BipolarAmplifierOutcome::SupplyVoltageNotServed, "supply-voltage-v", "must be above 0.5 V"},
    {BipolarAmplifierOutcome::CutoffAngleNotServed, "cutoff-angle-deg", "no cutoff angle chosen"},
    {BipolarAmplifierOutcome::ParametersUnreachable, "output-power-w",
     "the transistor cannot give this power at this supply voltage"},
    {BipolarAmplifierOutcome::OutputPowerNotServed, "output-power-w", "is beyond the range the design serves"},
    {BipolarAmplifierOutcome::CollectorVoltageTooHigh, "supply-voltage-v",
     "the peak collector voltage exceeds the transistor's maximum"},
    {BipolarAmplifierOutcome::CollectorCurrentTooHigh, "output-power-w",
     "the peak collector current exceeds the transistor's maximum"},
    {BipolarAmplifierOutcome::FrequencyNotServed, "upper-frequency-mhz", "is beyond the range the design serves"},
};

void bipolarAmplifier(Run& run) {
    const QString type = run.item("transistor");
    const QString angle = run.item("cutoff-angle-deg");
    const double supply = run.positive("supply-voltage-v");
    const double power = run.positive("output-power-w");
    const double frequency = run.positive("upper-frequency-mhz");
    const BipolarAmplifierResult r =
        designBipolarAmplifier({supply, frequency, power, *findBipolarTransistor(type.toStdString()),
                                *findBipolarCutoffAngle(angle.toStdString())});
    refuseOutcome(run, r.outcome, kBipolarRefusals);
    const BipolarAmplifierDesign& d = r.design;
    run.show("collector-voltage-amplitude", d.collectorVoltageAmplitude_V, 2, "V");
    run.show("peak-collector-voltage", d.peakCollectorVoltage_V, 0, "V");
    run.show("peak-collector-current", d.peakCollectorCurrent_A, 2, "A");
    run.show("collector-current-amplitude", d.collectorCurrentAmplitude_A, 2, "A");
    run.show("collector-direct-current", d.collectorDirectCurrent_A, 2, "A");
    run.show("supply-power", d.supplyPower_W, 1, "W");
    run.show("collector-efficiency", d.collectorEfficiency, 2, "");
    run.show("collector-dissipation", d.collectorDissipation_W, 1, "W");
    run.show("collector-load-resistance", d.collectorLoadResistance_Ohm, 2, "Ohm");
    run.show("drive-power", d.drivePower_W, 2, "W");
    run.show("power-gain", d.powerGain, 0, "");
    run.show("input-current-amplitude", d.inputCurrentAmplitude_A, 2, "A");
    run.show("added-input-resistor", d.addedInputResistor_Ohm, 1, "Ohm");
    run.show("input-resistance", d.inputResistance_Ohm, 2, "Ohm");
    run.show("transistor-dissipation", d.transistorDissipation_W, 1, "W");
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<FetAmplifierOutcome> kFetRefusals[] = {
    {FetAmplifierOutcome::SupplyVoltageTooHigh, "supply-voltage-v",
     "must be below 0.8 of the transistor's maximum drain voltage"},
    {FetAmplifierOutcome::SupplyVoltageNotServed, "supply-voltage-v", "must be above 0.5 V"},
    {FetAmplifierOutcome::CutoffAngleNotServed, "cutoff-angle-deg", "no cutoff angle chosen"},
    {FetAmplifierOutcome::ParametersUnreachable, "output-power-w",
     "the transistor cannot give this power at this supply voltage"},
    {FetAmplifierOutcome::OutputPowerNotServed, "output-power-w", "is beyond the range the design serves"},
    {FetAmplifierOutcome::DrainVoltageTooHigh, "supply-voltage-v",
     "the peak drain voltage exceeds the transistor's maximum"},
    {FetAmplifierOutcome::DrainCurrentTooHigh, "output-power-w",
     "the peak drain current exceeds the transistor's maximum"},
    {FetAmplifierOutcome::FrequencyNotServed, "upper-frequency-mhz", "is beyond the range the design serves"},
};

void fetAmplifier(Run& run) {
    const QString type = run.item("transistor");
    const QString angle = run.item("cutoff-angle-deg");
    const double supply = run.positive("supply-voltage-v");
    const double power = run.positive("output-power-w");
    const double frequency = run.positive("upper-frequency-mhz");
    const FetAmplifierResult r =
        designFetAmplifier({supply, frequency, power, *findFieldEffectTransistor(type.toStdString()),
                            *findFieldEffectCutoffAngle(angle.toStdString())});
    refuseOutcome(run, r.outcome, kFetRefusals);
    const FetAmplifierDesign& d = r.design;
    run.show("drain-voltage-amplitude", d.drainVoltageAmplitude_V, 1, "V");
    run.show("peak-drain-voltage", d.peakDrainVoltage_V, 1, "V");
    run.show("peak-drain-current", d.peakDrainCurrent_A, 2, "A");
    run.show("drain-current-amplitude", d.drainCurrentAmplitude_A, 2, "A");
    run.show("drain-direct-current", d.drainDirectCurrent_A, 2, "A");
    run.show("supply-power", d.supplyPower_W, 0, "W");
    run.show("drain-efficiency", d.drainEfficiency, 2, "");
    run.show("drain-dissipation", d.drainDissipation_W, 0, "W");
    run.show("load-resistance", d.loadResistance_Ohm, 0, "Ohm");
    run.show("gate-voltage-amplitude", d.gateVoltageAmplitude_V, 0, "V");
    run.show("gate-bias", d.gateBias_V, 0, "V");
    run.show("peak-gate-voltage", d.peakGateVoltage_V, 0, "V");
    run.show("gate-current-amplitude", d.gateCurrentAmplitude_A, 2, "A");
    run.show("input-resistance", d.inputResistance_Ohm, 0, "Ohm");
    run.show("input-reactance", d.inputReactance_Ohm, 0, "Ohm");
    run.show("drive-power", d.drivePower_W, 2, "W");
    run.show("power-gain", d.powerGain, 0, "");
    run.show("transistor-dissipation", d.transistorDissipation_W, 1, "W");
    run.setOutcome("designed");
}

// ---- tube stages

constexpr OutcomeRefusal<CommonCathodeStage1Outcome> kCathodeStage1Refusals[] = {
    {CommonCathodeStage1Outcome::InputPowerNotServed, "input-power-w", "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::AnodeVoltageNotServed, "anode-voltage-v", "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::QuiescentCurrentNotServed, "quiescent-current-a",
     "too high for the anode direct current: Iq / (3 Ia0) must stay below 0.35"},
    {CommonCathodeStage1Outcome::ScreenVoltageNotServed, "screen-voltage-v", "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::DriveMarginNotServed, "drive-margin", "must be greater than 1"},
    {CommonCathodeStage1Outcome::BiasVoltageNotServed, "bias-voltage-v", "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::CutoffAngleNotServed, "cutoff-angle-deg", "no cutoff angle chosen"},
    {CommonCathodeStage1Outcome::EmissionExceeded, "emission-current-a",
     "the tube's total current exceeds the cathode emission"},
};

constexpr OutcomeRefusal<CommonCathodeStage2Outcome> kCathodeStage2Refusals[] = {
    {CommonCathodeStage2Outcome::PeakGridVoltageNotServed, "peak-grid-voltage-v",
     "the drive (peak grid voltage minus bias) must be greater than 0"},
    {CommonCathodeStage2Outcome::ResidualVoltageNotServed, "residual-anode-voltage-v",
     "must be below the anode voltage"},
    {CommonCathodeStage2Outcome::AnodeDissipationExceeded, "permitted-anode-dissipation-w",
     "the anode dissipation exceeds the permitted one"},
};

const QStringList kStage2Names{"peak-grid-voltage-v", "residual-anode-voltage-v"};

void tubeCommonCathode(Run& run) {
    CommonCathodeStage1Inputs in;
    in.inputPower_W = run.positive("input-power-w");
    in.quiescentCurrent_A = run.positive("quiescent-current-a");
    in.anodeVoltage_V = run.positive("anode-voltage-v");
    in.screenVoltage_V = run.positive("screen-voltage-v");
    in.emissionCurrent_A = run.positive("emission-current-a");
    in.permittedDissipation_W = run.positive("permitted-anode-dissipation-w");
    in.driveMarginFactor = run.number("drive-margin");
    in.biasVoltage_V = run.number("bias-voltage-v");
    in.angle = *findTubeCutoffAngle(run.item("cutoff-angle-deg").toStdString());
    const bool stage2 = run.anyGiven(kStage2Names);
    if (stage2)
        run.expect(kStage2Names);
    const CommonCathodeStage1Result r1 = designCommonCathodeStage1(in);
    if (r1.outcome != CommonCathodeStage1Outcome::Passed && r1.outcome != CommonCathodeStage1Outcome::EmissionExceeded)
        refuseOutcome(run, r1.outcome, kCathodeStage1Refusals);
    const CommonCathodeStage1Design& d1 = r1.design;
    run.show("quiescent-dissipation", d1.quiescentDissipation_W, 1, "W");
    run.show("anode-direct-current", d1.anodeDirectCurrent_A, 2, "A");
    run.show("peak-anode-current", d1.peakAnodeCurrent_A, 2, "A");
    run.show("anode-current-amplitude", d1.anodeCurrentAmplitude_A, 2, "A");
    refuseOutcome(run, r1.outcome, kCathodeStage1Refusals);
    if (!stage2) {
        run.setOutcome("stage-1-passed");
        return;
    }
    // Stage 2 reads its inputs after stage 1 is shown, as the window's second Start does.
    CommonCathodeStage2Inputs in2;
    in2.peakGridVoltage_V = run.number("peak-grid-voltage-v");
    in2.residualAnodeVoltage_V = run.positive("residual-anode-voltage-v");
    const CommonCathodeStage2Result r2 = designCommonCathodeStage2(in, d1, in2);
    refuseOutcome(run, r2.outcome, kCathodeStage2Refusals);
    const CommonCathodeStage2Design& d = r2.design;
    run.show("average-output-power", d.averageOutputPower_W, 0, "W");
    run.show("average-input-power", d.averageInputPower_W, 0, "W");
    run.show("average-dissipation", d.averageDissipation_W, 0, "W");
    run.show("peak-dissipation", d.peakDissipation_W, 0, "W");
    run.show("output-power", d.outputPower_W, 0, "W");
    run.show("anode-voltage-amplitude", d.anodeVoltageAmplitude_V, 0, "V");
    run.show("anode-load", d.anodeLoad_Ohm, 0, "Ohm");
    run.show("drive-amplitude", d.driveAmplitude_V, 0, "V");
    run.show("grid-direct-current", d.gridDirectCurrent_A, 4, "A");
    run.show("grid-current-amplitude", d.gridCurrentAmplitude_A, 4, "A");
    run.show("grid-dissipation", d.gridDissipation_W, 1, "W");
    run.show("drive-power", d.drivePower_W, 1, "W");
    run.show("efficiency", d.efficiency, 2, "");
    run.show("grid-load-resistor", d.gridLoadResistor_kOhm, 2, "kOhm");
    run.show("grid-equivalent-resistance", d.gridEquivalentResistance_kOhm, 2, "kOhm");
    run.show("power-gain", d.powerGain, 1, "");
    run.show("intermodulation-level", d.intermodulationLevel_dB, kShownAsComputed, "dB");
    run.show("peak-screen-current", d.peakScreenCurrent_A, 2, "A");
    run.show("screen-direct-current", d.screenDirectCurrent_A, 2, "A");
    run.show("screen-dissipation", d.screenDissipation_W, 1, "W");
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<CommonGridStage1Outcome> kGridStage1Refusals[] = {
    {CommonGridStage1Outcome::QuiescentCurrentNotServed, "quiescent-current-a",
     "is beyond the range the design serves"},
    {CommonGridStage1Outcome::AnodeVoltageNotServed, "anode-voltage-v", "is beyond the range the design serves"},
    {CommonGridStage1Outcome::ScreenVoltageNotServed, "screen-voltage-v", "is beyond the range the design serves"},
    {CommonGridStage1Outcome::BiasVoltageNotServed, "bias-voltage-v", "is beyond the range the design serves"},
    {CommonGridStage1Outcome::InputPowerNotServed, "input-power-w", "is beyond the range the design serves"},
};

constexpr OutcomeRefusal<CommonGridStage2Outcome> kGridStage2Refusals[] = {
    {CommonGridStage2Outcome::PeakGridVoltageNotServed, "peak-grid-voltage-v",
     "the cathode drive (peak grid voltage minus bias) must be greater than 0"},
    {CommonGridStage2Outcome::ResidualVoltageNotServed, "residual-anode-voltage-v", "must be below the anode voltage"},
    {CommonGridStage2Outcome::AnodeDissipationExceeded, "permitted-anode-dissipation-w",
     "the anode dissipation exceeds the permitted one"},
    {CommonGridStage2Outcome::ScreenDissipationExceeded, "permitted-screen-dissipation-w",
     "the screen grid dissipation exceeds the permitted one"},
    {CommonGridStage2Outcome::GridDissipationExceeded, "permitted-grid-dissipation-w",
     "the control grid dissipation exceeds the permitted one"},
};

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
    const bool stage2 = run.anyGiven(kStage2Names);
    if (stage2)
        run.expect(kStage2Names);
    const CommonGridStage1Result r1 = designCommonGridStage1(in);
    refuseOutcome(run, r1.outcome, kGridStage1Refusals);
    run.show("quiescent-dissipation", r1.design.quiescentDissipation_W, 1, "W");
    run.show("peak-anode-current", r1.design.peakAnodeCurrent_A, 2, "A");
    run.show("anode-direct-current", r1.design.anodeDirectCurrent_A, 2, "A");
    if (!stage2) {
        run.setOutcome("stage-1-passed");
        return;
    }
    CommonGridStage2Inputs in2;
    in2.peakGridVoltage_V = run.number("peak-grid-voltage-v");
    in2.residualAnodeVoltage_V = run.positive("residual-anode-voltage-v");
    const CommonGridStage2Result r2 = designCommonGridStage2(in, r1.design, in2);
    refuseOutcome(run, r2.outcome, kGridStage2Refusals);
    const CommonGridStage2Design& d = r2.design;
    run.show("anode-dissipation", d.anodeDissipation_W, 1, "W");
    run.show("anode-voltage-amplitude", d.anodeVoltageAmplitude_V, 0, "V");
    run.show("anode-current-amplitude", d.anodeCurrentAmplitude_A, 2, "A");
    run.show("cathode-drive-amplitude", d.cathodeDriveAmplitude_V, 0, "V");
    run.show("drive-power", d.drivePower_W, 0, "W");
    run.show("input-resistance", d.inputResistance_Ohm, 2, "Ohm");
    run.show("output-power", d.outputPower_W, 0, "W");
    run.show("passed-drive-power", d.passedDrivePower_W, 1, "W");
    run.show("anode-load", d.anodeLoad_Ohm, 2, "Ohm");
    run.show("efficiency", d.efficiency, 2, "");
    if (d.gridDissipationComputed)
        run.show("grid-dissipation", d.gridDissipation_W, 2, "W");
    else
        run.showText("grid-dissipation", "---", "W");
    run.show("screen-dissipation", d.screenDissipation_W, 2, "W");
    run.setOutcome("designed");
}

} // namespace

void addAmplifierCalculators(std::vector<Calculator>& list) {
    list.push_back(
        {"pi-network",
         "Pi-network output circuit of a tube transmitter",
         "Designs C1, L1, C2 of a single-section pi-network. Where the design reaches a limit it asks a "
         "question; give the answers in order with --answer (yes/no, 1/2/3 or a number).",
         {numberInput("output-power-w", "Power into the load, W"), numberInput("anode-voltage-v", "Anode voltage, V"),
          numberInput("frequency-mhz", "Working frequency, MHz"),
          numberInput("voltage-utilisation", "Anode voltage utilisation coefficient"),
          numberInput("load-resistance-ohm", "Load resistance, Ohm"),
          numberInput("cutoff-angle-deg", "Cutoff angle of the anode current, degrees"),
          numberInput("unloaded-q", "Q of the unloaded circuit"),
          numberInput("output-capacitance-pf", "Output capacitance of the stage, pF"),
          numberInput("filtration-db", "Wanted suppression of the second harmonic, dB"),
          numberInput("band-edge-attenuation-db", "Allowed attenuation at the band edges, dB")},
         piNetwork,
         true});
    list.push_back(
        {"bipolar-amplifier",
         "RF power stage on a bipolar transistor",
         "Collector circuit, drive and input circuit of a stage working with a cutoff angle.",
         {choiceInput("transistor", "Transistor type", typeChoices(bipolarTransistorTypes())),
          choiceInput("cutoff-angle-deg", "Cutoff angle, degrees", angleChoices()),
          numberInput("supply-voltage-v", "Supply voltage, V"), numberInput("output-power-w", "Oscillating power, W"),
          numberInput("upper-frequency-mhz", "Upper frequency of the amplifier, MHz")},
         bipolarAmplifier});
    list.push_back(
        {"fet-amplifier",
         "RF power stage on a field-effect transistor",
         "Drain circuit, gate drive and input impedance of a stage working with a cutoff angle.",
         {choiceInput("transistor", "Transistor type", typeChoices(fieldEffectTransistorTypes())),
          choiceInput("cutoff-angle-deg", "Cutoff angle, degrees", angleChoices()),
          numberInput("supply-voltage-v", "Supply voltage, V"), numberInput("output-power-w", "Oscillating power, W"),
          numberInput("upper-frequency-mhz", "Upper frequency of the amplifier, MHz")},
         fetAmplifier});
    list.push_back(
        {"tube-common-cathode",
         "Tetrode or pentode power stage with grounded cathode",
         "Stage 1 from the inputs alone; stage 2 when the peak grid voltage and residual anode voltage "
         "read off the tube's curves at the peak anode current are given too.",
         {numberInput("input-power-w", "DC input power, W"), numberInput("quiescent-current-a", "Quiescent current, A"),
          numberInput("anode-voltage-v", "Anode voltage, V"), numberInput("screen-voltage-v", "Screen grid voltage, V"),
          numberInput("emission-current-a", "Largest cathode emission current, A"),
          numberInput("permitted-anode-dissipation-w", "Permitted anode dissipation, W"),
          choiceInput("drive-margin", "Drive margin factor",
                      {{"3", "3"}, {"5", "5"}, {"8", "8"}, {"10", "10"}, {"15", "15"}, {"20", "20"}}, "5"),
          numberInput("bias-voltage-v", "Control grid bias, V (normally negative)"),
          choiceInput("cutoff-angle-deg", "Cutoff angle, degrees", angleChoices(), "90"),
          stepInput("peak-grid-voltage-v", "Stage 2: peak control grid voltage, V"),
          stepInput("residual-anode-voltage-v", "Stage 2: residual anode voltage, V"),
          oldName("permitted-dissipation-w", "permitted-anode-dissipation-w")},
         tubeCommonCathode});
    list.push_back(
        {"tube-common-grid",
         "Tetrode or pentode power stage with grounded grid",
         "Stage 1 from the inputs alone; stage 2 when the residual anode voltage and peak grid voltage "
         "read off the tube's curves at the peak anode current are given too.",
         {numberInput("permitted-anode-dissipation-w", "Permitted anode dissipation, W"),
          numberInput("quiescent-current-a", "Quiescent current, A"),
          numberInput("anode-voltage-v", "Anode voltage, V"), numberInput("screen-voltage-v", "Screen grid voltage, V"),
          numberInput("bias-voltage-v", "Control grid bias, V (normally negative)"),
          numberInput("input-power-w", "DC input power, W"),
          numberInput("permitted-grid-dissipation-w", "Permitted control grid dissipation, W"),
          numberInput("permitted-screen-dissipation-w", "Permitted screen grid dissipation, W"),
          stepInput("peak-grid-voltage-v", "Stage 2: peak control grid voltage, V"),
          stepInput("residual-anode-voltage-v", "Stage 2: residual anode voltage, V")},
         tubeCommonGrid});
}

} // namespace kelvra::cli
