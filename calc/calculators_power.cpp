// The power calculators: mains transformer, rectifier with its load characteristic, the two
// converters and the transmission-line transformer.
#include "calc/registry.h"

#include "power/half_bridge_converter.h"
#include "power/line_transformer.h"
#include "power/mains_transformer.h"
#include "power/push_pull_converter.h"
#include "power/rectifier.h"
#include "power/transformer_cores.h"

namespace kelvra::cli {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::vector<Choice> mainsCoreChoices() {
    const char* const words[] = {"sh", "shl", "p", "pl", "ol"};
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < mainsCoreTypeItems.size(); ++i)
        choices.push_back({words[i], fromView(mainsCoreTypeItems[i])});
    return choices;
}

QString windingName(int k, const char* what) { return QString("winding-%1-%2").arg(k).arg(what); }

constexpr OutcomeRefusal<WindingEntryOutcome> kEntryRefusals[] = {
    {WindingEntryOutcome::NoCoreType, "core-type", "no core type chosen"},
    {WindingEntryOutcome::NoWindingCount, "windings", "must be 1 to 5"},
    {WindingEntryOutcome::MainsVoltageInvalid, "mains-voltage-v", "must be at least 1 V"},
    {WindingEntryOutcome::WindingStoreFull, "windings", "no more windings can be entered"},
};

constexpr OutcomeRefusal<MainsDesignOutcome> kMainsDesignRefusals[] = {
    {MainsDesignOutcome::SectionNotPositive, "core-section-cm2", "must be greater than 0"},
    {MainsDesignOutcome::SectionBelowRecommended, "core-section-cm2", "is below the recommended section"},
    {MainsDesignOutcome::NothingEntered, "windings", "no winding has been entered"},
    {MainsDesignOutcome::MainsVoltageInvalid, "mains-voltage-v", "must be at least 1 V"},
    {MainsDesignOutcome::SectionOutOfRange, "core-section-cm2", "is beyond the range of numbers"},
};

void mainsTransformer(Run& run) {
    const QString core = run.item("core-type");
    const double count = run.number("windings");
    const double mains = run.number("mains-voltage-v");
    if (count != 1 && count != 2 && count != 3 && count != 4 && count != 5)
        run.refuse("windings", "must be 1 to 5");
    const int windings = int(count);
    const std::string countText = std::string(mainsWindingCountItems[std::size_t(windings - 1)]);
    std::vector<std::pair<double, double>> entries;
    for (int k = 1; k <= windings; ++k)
        entries.emplace_back(run.number(windingName(k, "voltage-v")), run.number(windingName(k, "current-a")));
    const bool designWanted = run.given("core-section-cm2");
    const double section = designWanted ? run.number("core-section-cm2") : 0;
    MainsTransformerState state;
    WindingEntry entry;
    for (int k = 1; k <= windings; ++k) {
        entry = enterMainsWinding(state, core.toStdString(), countText, mains, entries[std::size_t(k - 1)].first,
                                  entries[std::size_t(k - 1)].second);
        if (entry.outcome == WindingEntryOutcome::WindingVoltageInvalid)
            run.refuse(windingName(k, "voltage-v"), "must be at least 1 V");
        if (entry.outcome == WindingEntryOutcome::WindingCurrentInvalid)
            run.refuse(windingName(k, "current-a"), "must be greater than 0");
        refuseOutcome(run, entry.outcome, kEntryRefusals);
    }
    run.show("overall-power", entry.overallPower_W, 1, "W");
    run.show("recommended-section", entry.recommendedSection_cm2, 1, "cm2");
    if (!designWanted) {
        run.setOutcome("windings-entered");
        return;
    }
    const MainsTransformerDesign d = designMainsTransformer(state, section);
    refuseOutcome(run, d.outcome, kMainsDesignRefusals);
    // The grid of the window: the mains winding's voltage in whole volts, each secondary winding's
    // voltage and current as entered, then the turns and wires.
    run.show("mains-voltage", state.mainsVoltage_V, 0, "V");
    run.show("mains-turns", d.mainsTurns, 0, "");
    run.show("mains-current", d.mainsCurrent_A, 2, "A");
    run.show("mains-wire-diameter", d.mainsWireDiameter_mm, 2, "mm");
    for (int k = 1; k <= d.windingCount; ++k) {
        const MainsWindingDesign& w = d.windings[std::size_t(k)];
        run.show(QString("winding-%1-voltage").arg(k), w.voltage_V, kShownAsComputed, "V");
        run.show(QString("winding-%1-current").arg(k), w.current_A, kShownAsComputed, "A");
        run.show(QString("winding-%1-turns").arg(k), w.turns, 0, "");
        run.show(QString("winding-%1-wire-diameter").arg(k), w.wireDiameter_mm, 2, "mm");
    }
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<RectifierOutcome> kRectifierRefusals[] = {
    {RectifierOutcome::NoCircuit, "circuit", "no circuit chosen"},
    {RectifierOutcome::NoCore, "core-type", "no core chosen"},
    {RectifierOutcome::RectifiedVoltageNotPositive, "rectified-voltage-v", "must be greater than 0"},
    {RectifierOutcome::RippleBelowOnePercent, "ripple-percent", "must be at least 1 %"},
    {RectifierOutcome::LoadCurrentNotPositive, "load-current-a", "must be greater than 0"},
    {RectifierOutcome::RectifiedVoltageOutOfRange, "rectified-voltage-v", "is beyond the range of numbers"},
    {RectifierOutcome::RippleOutOfRange, "ripple-percent", "is beyond the range of numbers"},
    {RectifierOutcome::LoadCurrentOutOfRange, "load-current-a", "is beyond the range of numbers"},
    {RectifierOutcome::CutoffAngleNotFound, "load-current-a",
     "the losses are too high: a higher rectified voltage or a lower load current is needed"},
};

constexpr OutcomeRefusal<LoadCharacteristicOutcome> kCharacteristicRefusals[] = {
    {LoadCharacteristicOutcome::NoLoadCurrent, "load-current-a", "must be greater than 0"},
    {LoadCharacteristicOutcome::CurrentOutOfRange, "characteristic-current-a",
     "must lie from 0.1 to 2 times the load current"},
    {LoadCharacteristicOutcome::NoDesign, nullptr, "no design to take the characteristic of"},
    {LoadCharacteristicOutcome::CutoffAngleNotFound, "characteristic-current-a",
     "the losses at this current are too high"},
};

void rectifier(Run& run) {
    const QString circuit = run.item("circuit");
    const QString core = run.item("core-type");
    const double voltage = run.number("rectified-voltage-v");
    const double ripple = run.number("ripple-percent");
    const double current = run.number("load-current-a");
    const bool characteristic = run.given("characteristic-current-a");
    const double characteristicCurrent = characteristic ? run.number("characteristic-current-a") : 0;
    RectifierState state;
    refuseOutcome(run, designRectifier(state, circuit.toStdString(), core.toStdString(), voltage, ripple, current),
                  kRectifierRefusals);
    // The design's results stand whatever becomes of the characteristic, as in the window, where
    // the characteristic is a second command.
    const RectifierResultSet shown = rectifierResultSet(state);
    run.show("winding-voltage", shown.windingVoltage_V, 1, "V");
    run.show("winding-current", shown.windingCurrent_A, 3, "A");
    run.show("peak-diode-current", shown.peakDiodeCurrent_A, 3, "A");
    run.show("average-diode-current", shown.averageDiodeCurrent_A, 3, "A");
    run.show("effective-diode-current", shown.effectiveDiodeCurrent_A, 3, "A");
    run.show("capacitance", shown.capacitance_uF, 0, "uF");
    run.show("transformer-power", shown.power_W, 0, "W");
    if (characteristic) {
        refuseOutcome(run, computeLoadCharacteristic(state, characteristicCurrent), kCharacteristicRefusals);
        run.show("characteristic-voltage", state.characteristicVoltage_V, 1, "V");
    }
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<PushPullStep1Outcome> kPushPull1Refusals[] = {
    {PushPullStep1Outcome::OutputVoltageInvalid, "output-voltage-v", "must be greater than 0"},
    {PushPullStep1Outcome::LoadCurrentInvalid, "load-current-a", "must be greater than 0"},
    {PushPullStep1Outcome::InductionInvalid, "saturation-induction-t", "must be greater than 0"},
    {PushPullStep1Outcome::FrequencyInvalid, "frequency-khz", "must be greater than 0"},
    {PushPullStep1Outcome::SupplyVoltageInvalid, "supply-voltage-v", "must be greater than 0"},
    {PushPullStep1Outcome::SupplyVoltageAtOrBelowDrop, "supply-voltage-v", "must be above 2 V"},
    {PushPullStep1Outcome::EfficiencyInvalid, "efficiency", "must be greater than 0"},
    {PushPullStep1Outcome::CurrentGainInvalid, "current-gain", "must be greater than 0"},
};

constexpr OutcomeRefusal<PushPullStep2Outcome> kPushPull2Refusals[] = {
    {PushPullStep2Outcome::NoStep1, nullptr, "no first step to build on"},
    {PushPullStep2Outcome::SectionInvalid, "core-section-cm2", "must not be below the required section"},
    {PushPullStep2Outcome::BaseEmitterVoltageInvalid, "base-emitter-voltage-v", "must be greater than 0"},
};

const QStringList kPushPullStep2{"core-section-cm2", "base-emitter-voltage-v"};

void pushPullConverter(Run& run) {
    PushPullInputs in;
    in.outputVoltage_V = run.number("output-voltage-v");
    in.loadCurrent_A = run.number("load-current-a");
    in.saturationInduction_T = run.number("saturation-induction-t");
    in.frequency_kHz = run.number("frequency-khz");
    in.supplyVoltage_V = run.number("supply-voltage-v");
    in.efficiency = run.number("efficiency");
    in.currentGain = run.number("current-gain");
    const bool step2 = run.anyGiven(kPushPullStep2);
    const double section = step2 ? run.number("core-section-cm2") : 0;
    const double baseEmitter = step2 ? run.number("base-emitter-voltage-v") : 0;
    const PushPullStep1 s1 = designPushPullStep1(in);
    refuseOutcome(run, s1.outcome, kPushPull1Refusals);
    run.show("peak-collector-voltage", s1.peakCollectorVoltage_V, 0, "V");
    run.show("peak-collector-current", s1.peakCollectorCurrent_A, 2, "A");
    run.show("required-section", s1.requiredSection_cm2, 2, "cm2");
    if (!step2) {
        run.setOutcome("step-1-designed");
        return;
    }
    const PushPullStep2 s2 = designPushPullStep2(s1, section, baseEmitter);
    refuseOutcome(run, s2.outcome, kPushPull2Refusals);
    run.show("r1", s2.r1_Ohm, 1, "Ohm");
    run.show("r2", s2.r2_Ohm, 1, "Ohm");
    run.show("w1-turns", s2.w1Turns, 0, "");
    run.show("w2-turns", s2.w2Turns, 0, "");
    run.show("w3-turns", s2.w3Turns, 1, "");
    run.show("w1-wire-diameter", s2.w1WireDiameter_mm, 2, "mm");
    run.show("w2-wire-diameter", s2.w2WireDiameter_mm, 2, "mm");
    run.show("w3-wire-diameter", s2.w3WireDiameter_mm, 2, "mm");
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<HalfBridgeStep1Outcome> kHalfBridge1Refusals[] = {
    {HalfBridgeStep1Outcome::OutputVoltageInvalid, "output-voltage-v", "must be greater than 0"},
    {HalfBridgeStep1Outcome::LoadCurrentInvalid, "load-current-a", "must be greater than 0"},
    {HalfBridgeStep1Outcome::InductionInvalid, "induction-t", "must be greater than 0"},
    {HalfBridgeStep1Outcome::FrequencyInvalid, "frequency-khz", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SupplyVoltageInvalid, "supply-voltage-v", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SaturationVoltageInvalid, "saturation-voltage-v", "must be greater than 0"},
    {HalfBridgeStep1Outcome::SupplyVoltageAtOrBelowSaturationDrop, "supply-voltage-v",
     "half the supply must be above the switch's saturation voltage"},
};

constexpr OutcomeRefusal<HalfBridgeStep2Outcome> kHalfBridge2Refusals[] = {
    {HalfBridgeStep2Outcome::NoStep1, nullptr, "no first step to build on"},
    {HalfBridgeStep2Outcome::WindowAreaInvalid, "window-area-cm2", "must be greater than 0"},
    {HalfBridgeStep2Outcome::SectionInvalid, "core-section-cm2", "must be greater than 0"},
    {HalfBridgeStep2Outcome::CorePowerTooLow, "core-section-cm2", "the core carries less than the overall power",
     "core-too-small"},
};

const QStringList kHalfBridgeStep2{"window-area-cm2", "core-section-cm2"};

void halfBridgeConverter(Run& run) {
    HalfBridgeInputs in;
    in.outputVoltage_V = run.number("output-voltage-v");
    in.loadCurrent_A = run.number("load-current-a");
    in.induction_T = run.number("induction-t");
    in.frequency_kHz = run.number("frequency-khz");
    in.supplyVoltage_V = run.number("supply-voltage-v");
    in.saturationVoltage_V = run.number("saturation-voltage-v");
    const bool step2 = run.anyGiven(kHalfBridgeStep2);
    const double window = step2 ? run.number("window-area-cm2") : 0;
    const double section = step2 ? run.number("core-section-cm2") : 0;
    const HalfBridgeStep1 s1 = designHalfBridgeStep1(in);
    refuseOutcome(run, s1.outcome, kHalfBridge1Refusals);
    run.show("overall-power", s1.overallPower_W, 0, "W");
    if (!step2) {
        run.setOutcome("step-1-designed");
        return;
    }
    const HalfBridgeStep2 s2 = designHalfBridgeStep2(s1, window, section);
    if (s2.outcome == HalfBridgeStep2Outcome::CorePowerTooLow)
        run.show("core-power", s2.corePower_W, 1, "W");
    refuseOutcome(run, s2.outcome, kHalfBridge2Refusals);
    run.show("core-power", s2.corePower_W, 1, "W");
    run.show("w1-turns", s2.w1Turns, 0, "");
    run.show("w2-turns", s2.w2Turns, 0, "");
    run.show("w1-wire-diameter", s2.w1WireDiameter_mm, 2, "mm");
    run.show("w2-wire-diameter", s2.w2WireDiameter_mm, 2, "mm");
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<LineTransformerOutcome> kLineRefusals[] = {
    {LineTransformerOutcome::RatioNotChosen, "ratio", "no ratio chosen"},
    {LineTransformerOutcome::InputImpedanceInvalid, "input-impedance-ohm", "must be greater than 0"},
    {LineTransformerOutcome::WireDiameterInvalid, "wire-diameter-mm", "must be greater than 0"},
    {LineTransformerOutcome::HighFrequencyInvalid, "upper-frequency-mhz", "must be greater than 0"},
    {LineTransformerOutcome::LowFrequencyInvalid, "lower-frequency-mhz",
     "must be greater than 0 and not above the highest frequency"},
    {LineTransformerOutcome::OuterDiameterInvalid, "outer-diameter-mm", "must be greater than 0"},
    {LineTransformerOutcome::InnerDiameterInvalid, "inner-diameter-mm", "must be greater than 0 and below the outer"},
    {LineTransformerOutcome::HeightInvalid, "height-mm", "must be greater than 0"},
    {LineTransformerOutcome::PermeabilityInvalid, "permeability", "must be greater than 0"},
    {LineTransformerOutcome::PowerInvalid, "through-power-w", "must be greater than 0"},
    {LineTransformerOutcome::LineTooLong, "upper-frequency-mhz",
     "the line exceeds 0.15 wavelength at the highest frequency", "line-too-long"},
};

void lineTransformer(Run& run) {
    LineTransformerInputs in;
    in.ratio = *lineTransformerRatio(run.item("ratio").toStdString());
    in.inputImpedance_Ohm = run.number("input-impedance-ohm");
    in.wireDiameter_mm = run.number("wire-diameter-mm");
    in.highFrequency_MHz = run.number("upper-frequency-mhz");
    in.lowFrequency_MHz = run.number("lower-frequency-mhz");
    in.outerDiameter_mm = run.number("outer-diameter-mm");
    in.innerDiameter_mm = run.number("inner-diameter-mm");
    in.height_mm = run.number("height-mm");
    in.permeability = run.number("permeability");
    if (run.given("through-power-w"))
        in.throughPower_W = run.number("through-power-w");
    const LineTransformerDesign d = designLineTransformer(in);
    // With no through power the window writes its "no power" word where the section would be.
    const auto showRecommendedSection = [&run, &d] {
        if (d.recommendedSection_cm2)
            run.show("recommended-section", *d.recommendedSection_cm2, 2, "cm2");
        else
            run.showText("recommended-section", fromView(noPowerText));
    };
    if (d.outcome == LineTransformerOutcome::LineTooLong)
        showRecommendedSection();
    refuseOutcome(run, d.outcome, kLineRefusals);
    run.show("output-impedance", d.outputImpedance_Ohm, kShownAsComputed, "Ohm");
    run.showText("voltage-ratio", QString::fromStdString(in.ratio.voltageRatioText));
    run.show("ring-section", d.ringSection_cm2, 2, "cm2");
    run.show("line-impedance", d.lineImpedance_Ohm, 0, "Ohm");
    run.show("turns", d.turns, 1, "");
    run.show("line-length", d.lineLength_mm, 2, "mm");
    showRecommendedSection();
    run.setOutcome("designed");
}

} // namespace

void addPowerCalculators(std::vector<Calculator>& list) {
    std::vector<InputDefinition> mainsInputs{
        choiceInput("core-type", "Core type", mainsCoreChoices()),
        numberInput("mains-voltage-v", "Mains voltage, V"),
        numberInput("windings", "Number of secondary windings, 1 to 5"),
    };
    for (int k = 1; k <= 5; ++k) {
        mainsInputs.push_back({windingName(k, "voltage-v"), QString("Voltage of winding %1, V").arg(k), {}, {}, false});
        mainsInputs.push_back({windingName(k, "current-a"), QString("Current of winding %1, A").arg(k), {}, {}, false});
    }
    mainsInputs.push_back(stepInput("core-section-cm2", "Section of the available core, cm2"));
    list.push_back({"mains-transformer", "Mains transformer with up to five secondary windings",
                    "Overall power and recommended core section from the windings; with the section of the "
                    "available core, the turns and wire diameters.",
                    mainsInputs, mainsTransformer});

    std::vector<Choice> circuits;
    const char* const circuitWords[] = {"half-wave", "full-wave", "bridge", "doubler"};
    for (std::size_t i = 0; i < rectifierCircuits.size(); ++i)
        circuits.push_back({circuitWords[i], fromView(rectifierCircuits[i].item)});
    std::vector<Choice> cores;
    // The words of the mains transformer's core types; the earlier words are kept for one version.
    const char* const coreWords[] = {"pl", "shl", "ol"};
    const char* const oldCoreWords[] = {"strip-pl", "strip-shl", "toroidal"};
    for (std::size_t i = 0; i < rectifierCoreItems.size(); ++i)
        cores.push_back({coreWords[i], fromView(rectifierCoreItems[i]), {}, oldCoreWords[i]});
    list.push_back(
        {"rectifier",
         "Mains rectifier with a capacitor input filter",
         "Winding voltage and current, diode currents, filter capacitor and transformer power; with "
         "--characteristic-current-a, the output voltage at that load current too.",
         {choiceInput("circuit", "Rectifier circuit", circuits),
          choiceInput("core-type", "Transformer core type", cores),
          numberInput("rectified-voltage-v", "Rectified voltage, V"), numberInput("ripple-percent", "Ripple, %"),
          numberInput("load-current-a", "Load current, A"),
          stepInput("characteristic-current-a", "Load characteristic: another load current, A"),
          oldName("core", "core-type")},
         rectifier});
    list.push_back(
        {"push-pull-converter",
         "Self-oscillating push-pull converter",
         "Step 1: core section and transistor stress; step 2 (core section and base-emitter voltage): "
         "resistors, turns and wires.",
         {numberInput("output-voltage-v", "Output voltage, V"), numberInput("load-current-a", "Load current, A"),
          numberInput("saturation-induction-t", "Saturation induction of the core, T"),
          numberInput("frequency-khz", "Frequency, kHz"), numberInput("supply-voltage-v", "Supply voltage, V"),
          numberInput("efficiency", "Efficiency: 0.6, 0.7, 0.75, 0.8, 0.85 or 0.9"),
          numberInput("current-gain", "Static current gain h21e of the transistors"),
          stepInput("core-section-cm2", "Step 2: section of the core used, cm2"),
          stepInput("base-emitter-voltage-v", "Step 2: base-emitter voltage, V")},
         pushPullConverter});
    list.push_back(
        {"half-bridge-converter",
         "Output transformer of a half-bridge converter",
         "Step 1: the overall power; step 2 (window area and section of the core): the core's power, "
         "turns and wires.",
         {numberInput("output-voltage-v", "Output voltage, V"), numberInput("load-current-a", "Load current, A"),
          numberInput("induction-t", "Working induction of the core, T"),
          numberInput("frequency-khz", "Frequency, kHz"),
          numberInput("supply-voltage-v", "Rectified supply voltage, V"),
          numberInput("saturation-voltage-v", "Saturation voltage of a switch, V"),
          stepInput("window-area-cm2", "Step 2: window area of the core, cm2"),
          stepInput("core-section-cm2", "Step 2: section of the core, cm2")},
         halfBridgeConverter});
    std::vector<Choice> ratios;
    for (std::string_view ratio : lineTransformerRatioItems)
        ratios.push_back({fromView(ratio), fromView(ratio)});
    list.push_back(
        {"line-transformer",
         "Broadband transmission-line transformer on a ferrite ring",
         "Output and line impedance, turns, line length and ring section; with a through power, the "
         "section recommended for it.",
         {choiceInput("ratio", "Impedance ratio", ratios), numberInput("input-impedance-ohm", "Input impedance, Ohm"),
          numberInput("wire-diameter-mm", "Wire diameter, mm"),
          numberInput("upper-frequency-mhz", "Highest frequency of the band, MHz"),
          numberInput("lower-frequency-mhz", "Lowest frequency of the band, MHz"),
          numberInput("outer-diameter-mm", "Outer diameter of the ring, mm"),
          numberInput("inner-diameter-mm", "Inner diameter of the ring, mm"),
          numberInput("height-mm", "Height of the ring, mm"),
          numberInput("permeability", "Relative permeability of the ferrite"),
          stepInput("through-power-w", "Through power, W (leave out for none)"),
          oldName("high-frequency-mhz", "upper-frequency-mhz"), oldName("low-frequency-mhz", "lower-frequency-mhz")},
         lineTransformer});
}

} // namespace kelvra::cli
