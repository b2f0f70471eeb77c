// The power calculators: mains transformer, rectifier with its load characteristic, the two
// converters and the transmission-line transformer.
#include "calc/registry.h"

#include "power/power_descriptions.h"

namespace kelvra::cli {

namespace {

QString windingName(int k, const char* what) { return QString("winding-%1-%2").arg(k).arg(what); }

void mainsTransformer(Run& run) {
    const QString core = run.item("core-type");
    const double count = run.number("windings");
    const double mains = run.number("mains-voltage-v");
    if (count != 1 && count != 2 && count != 3 && count != 4 && count != 5)
        refuseOutcome<WindingEntryOutcome>(run, WindingEntryOutcome::NoWindingCount,
                                           describe::kMainsWindingEntryOutcomes);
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
        refuseOutcome<WindingEntryOutcome>(
            run, entry.outcome, describe::kMainsWindingEntryOutcomes,
            {{"napr", windingName(k, "voltage-v")}, {"toki", windingName(k, "current-a")}});
    }
    run.show("overall-power", entry.overallPower_W);
    run.show("recommended-section", entry.recommendedSection_cm2);
    if (!designWanted) {
        run.setOutcome("windings-entered");
        return;
    }
    const MainsTransformerDesign d = designMainsTransformer(state, section);
    refuseOutcome<MainsDesignOutcome>(run, d.outcome, describe::kMainsDesignOutcomes);
    // The grid of the window: the mains winding, then each secondary winding.
    run.show("mains-voltage", state.mainsVoltage_V);
    run.show("mains-turns", d.mainsTurns);
    run.show("mains-current", d.mainsCurrent_A);
    run.show("mains-wire-diameter", d.mainsWireDiameter_mm);
    for (int k = 1; k <= d.windingCount; ++k) {
        const MainsWindingDesign& w = d.windings[std::size_t(k)];
        run.showNumbered("winding-#-voltage", k, w.voltage_V);
        run.showNumbered("winding-#-current", k, w.current_A);
        run.showNumbered("winding-#-turns", k, w.turns);
        run.showNumbered("winding-#-wire-diameter", k, w.wireDiameter_mm);
    }
    run.setOutcome("designed");
}

void rectifier(Run& run) {
    const QString circuit = run.item("circuit");
    const QString core = run.item("core-type");
    const double voltage = run.number("rectified-voltage-v");
    const double ripple = run.number("ripple-percent");
    const double current = run.number("load-current-a");
    const bool characteristic = run.given("characteristic-current-a");
    const double characteristicCurrent = characteristic ? run.number("characteristic-current-a") : 0;
    RectifierState state;
    refuseOutcome<RectifierOutcome>(
        run, designRectifier(state, circuit.toStdString(), core.toStdString(), voltage, ripple, current),
        describe::kRectifierOutcomes);
    // The design's results stand whatever becomes of the characteristic, as in the window, where
    // the characteristic is a second command.
    const RectifierResultSet shown = rectifierResultSet(state);
    run.show("winding-voltage", shown.windingVoltage_V);
    run.show("winding-current", shown.windingCurrent_A);
    run.show("peak-diode-current", shown.peakDiodeCurrent_A);
    run.show("average-diode-current", shown.averageDiodeCurrent_A);
    run.show("effective-diode-current", shown.effectiveDiodeCurrent_A);
    run.show("capacitance", shown.capacitance_uF);
    run.show("transformer-power", shown.power_W);
    if (characteristic) {
        refuseOutcome<LoadCharacteristicOutcome>(run, computeLoadCharacteristic(state, characteristicCurrent),
                                                 describe::kLoadCharacteristicOutcomes);
        run.show("characteristic-voltage", state.characteristicVoltage_V);
    }
    run.setOutcome("designed");
}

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
    refuseOutcome<PushPullStep1Outcome>(run, s1.outcome, describe::kPushPullStep1Outcomes);
    run.show("peak-collector-voltage", s1.peakCollectorVoltage_V);
    run.show("peak-collector-current", s1.peakCollectorCurrent_A);
    run.show("required-section", s1.requiredSection_cm2);
    if (!step2) {
        run.setOutcome("step-1-designed");
        return;
    }
    const PushPullStep2 s2 = designPushPullStep2(s1, section, baseEmitter);
    refuseOutcome<PushPullStep2Outcome>(run, s2.outcome, describe::kPushPullStep2Outcomes);
    run.show("r1", s2.r1_Ohm);
    run.show("r2", s2.r2_Ohm);
    run.show("w1-turns", s2.w1Turns);
    run.show("w2-turns", s2.w2Turns);
    run.show("w3-turns", s2.w3Turns);
    run.show("w1-wire-diameter", s2.w1WireDiameter_mm);
    run.show("w2-wire-diameter", s2.w2WireDiameter_mm);
    run.show("w3-wire-diameter", s2.w3WireDiameter_mm);
    run.setOutcome("designed");
}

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
    refuseOutcome<HalfBridgeStep1Outcome>(run, s1.outcome, describe::kHalfBridgeStep1Outcomes);
    run.show("overall-power", s1.overallPower_W);
    if (!step2) {
        run.setOutcome("step-1-designed");
        return;
    }
    const HalfBridgeStep2 s2 = designHalfBridgeStep2(s1, window, section);
    if (s2.outcome == HalfBridgeStep2Outcome::CorePowerTooLow)
        run.show("core-power", s2.corePower_W);
    refuseOutcome<HalfBridgeStep2Outcome>(run, s2.outcome, describe::kHalfBridgeStep2Outcomes);
    run.show("core-power", s2.corePower_W);
    run.show("w1-turns", s2.w1Turns);
    run.show("w2-turns", s2.w2Turns);
    run.show("w1-wire-diameter", s2.w1WireDiameter_mm);
    run.show("w2-wire-diameter", s2.w2WireDiameter_mm);
    run.setOutcome("designed");
}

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
            run.show("recommended-section", *d.recommendedSection_cm2);
        else
            run.show("recommended-section", 0, "no-power");
    };
    if (d.outcome == LineTransformerOutcome::LineTooLong)
        showRecommendedSection();
    refuseOutcome<LineTransformerOutcome>(run, d.outcome, describe::kLineTransformerOutcomes);
    run.show("output-impedance", d.outputImpedance_Ohm);
    run.showTextResult("voltage-ratio", QString::fromStdString(in.ratio.voltageRatioText));
    run.show("ring-section", d.ringSection_cm2);
    run.show("line-impedance", d.lineImpedance_Ohm);
    run.show("turns", d.turns);
    run.show("line-length", d.lineLength_mm);
    showRecommendedSection();
    run.setOutcome("designed");
}

} // namespace

void addPowerCalculators(std::vector<Calculator>& list) {
    list.push_back(describedCalculator(describe::kMainsTransformer, mainsTransformer));
    list.push_back(describedCalculator(describe::kRectifier, rectifier));
    list.push_back(describedCalculator(describe::kPushPullConverter, pushPullConverter));
    list.push_back(describedCalculator(describe::kHalfBridgeConverter, halfBridgeConverter));
    list.push_back(describedCalculator(describe::kLineTransformer, lineTransformer));
}

} // namespace kelvra::cli
