// The miscellany: combination frequencies of a mixer, the zener stabiliser, reactance and the
// voltage divider.
#include "calc/registry.h"

#include "misc/combination_frequencies.h"
#include "misc/reactance.h"
#include "misc/voltage_divider.h"
#include "misc/zener_stabiliser.h"

namespace kelvra::cli {

namespace {

void combinationFrequencies(Run& run) {
    const MixerOutput output = run.item("output") == "sum" ? MixerOutput::Sum : MixerOutput::Difference;
    const bool f1Variable = run.item("variable") == "f1";
    // The three values in the order of the window's fields: with F1 variable the F1 range and F2,
    // with F2 variable F1 and the F2 range.
    const QString names[3] = {f1Variable ? "f1-from-khz" : "f1-khz", f1Variable ? "f1-to-khz" : "f2-from-khz",
                              f1Variable ? "f2-khz" : "f2-to-khz"};
    const double c = run.number(names[2]);
    const double a = run.number(names[0]);
    const double b = run.number(names[1]);
    const CombinationResult r =
        computeCombinationFrequencies(output, f1Variable ? VariableFrequency::F1 : VariableFrequency::F2, a, b, c);
    switch (r.outcome) {
    case CombinationOutcome::Computed:
        break;
    case CombinationOutcome::FixedEndInvalid:
        run.refuse(names[2], "must be a number greater than 0");
    case CombinationOutcome::FirstValueInvalid:
        run.refuse(names[0], "must be greater than 0 and not above " + names[2]);
    case CombinationOutcome::SecondValueInvalid:
        run.refuse(names[1], "must be greater than 0 and not above " + names[2]);
    default:
        run.refuse({}, "the output frequency is beyond the range of numbers");
    }
    run.show("output-lower", r.outputLower_kHz, 0, "kHz");
    run.show("output-upper", r.outputUpper_kHz, 0, "kHz");
    run.showText("output-range", QString::fromStdString(r.outputRangeText), "kHz");
    run.showText("products", QString::fromStdString(r.products));
    run.setOutcome("computed");
}

void stabiliser(Run& run) {
    ZenerStabiliserInput in;
    in.zenerCurrent_mA = run.positive("zener-current-ma");
    in.loadCurrent_mA = run.positive("load-current-ma");
    in.inputVoltage_V = run.positive("input-voltage-v");
    in.zenerVoltage_V = run.positive("zener-voltage-v");
    const ZenerStabiliserResult r = computeZenerStabiliser(in);
    if (r.outcome != ZenerStabiliserOutcome::Computed)
        run.refuse("zener-current-ma", "the resistance is beyond the range of numbers");
    run.show("ballast-resistance", r.ballastResistance_kOhm, 3, "kOhm");
    run.setOutcome("computed");
}

// The frequency and the element value each carry their unit in the option's name; the unit of the
// frequency chooses the window's unit option, and each frequency unit pairs with its element units.
struct FrequencyOption {
    const char* name;
    FrequencyUnit unit;
};
constexpr FrequencyOption kFrequencyOptions[] = {
    {"frequency-hz", FrequencyUnit::Hz}, {"frequency-khz", FrequencyUnit::kHz}, {"frequency-mhz", FrequencyUnit::MHz}};

struct ElementOption {
    const char* name;
    ReactiveElement element;
    FrequencyUnit unit;
    FrequencyUnit alsoWith; // a capacitance in uF serves both Hz and kHz
};
constexpr ElementOption kElementOptions[] = {
    {"capacitance-uf", ReactiveElement::Capacitor, FrequencyUnit::Hz, FrequencyUnit::kHz},
    {"capacitance-pf", ReactiveElement::Capacitor, FrequencyUnit::MHz, FrequencyUnit::MHz},
    {"inductance-h", ReactiveElement::Inductor, FrequencyUnit::Hz, FrequencyUnit::Hz},
    {"inductance-mh", ReactiveElement::Inductor, FrequencyUnit::kHz, FrequencyUnit::kHz},
    {"inductance-uh", ReactiveElement::Inductor, FrequencyUnit::MHz, FrequencyUnit::MHz},
};

template <class Option, std::size_t N>
const Option* givenOption(Run& run, const Option (&options)[N], const QString& missing) {
    const Option* found = nullptr;
    for (const Option& option : options) {
        if (!run.given(option.name))
            continue;
        if (found)
            run.badUsage(option.name, QString("give one of ") + missing + ", not both --" + found->name +
                                          " and --" + option.name);
        found = &option;
    }
    if (!found)
        run.noteMissing(missing);
    return found;
}

const char* const kOldReactanceInputs[] = {"element", "frequency-unit", "frequency", "element-value"};

void reactance(Run& run) {
    ReactiveElement element = ReactiveElement::Capacitor;
    FrequencyUnit unit = FrequencyUnit::Hz;
    double frequency = 0;
    double value = 0;
    QString frequencyName = "frequency";
    if (run.anyGiven({kOldReactanceInputs[0], kOldReactanceInputs[1], kOldReactanceInputs[2], kOldReactanceInputs[3]})) {
        element = run.item("element") == "inductor" ? ReactiveElement::Inductor : ReactiveElement::Capacitor;
        const QString unitText = run.item("frequency-unit");
        unit = unitText == "mhz" ? FrequencyUnit::MHz : unitText == "khz" ? FrequencyUnit::kHz : FrequencyUnit::Hz;
        frequency = run.positive("frequency");
        value = run.positive("element-value");
    } else {
        const FrequencyOption* f =
            givenOption(run, kFrequencyOptions, "--frequency-hz, --frequency-khz or --frequency-mhz");
        const ElementOption* e = givenOption(run, kElementOptions,
                                             "--capacitance-uf, --capacitance-pf, --inductance-h, --inductance-mh or "
                                             "--inductance-uh");
        run.endIfMissing();
        if (e->unit != f->unit && e->alsoWith != f->unit)
            run.badUsage(e->name, QString("does not pair with --") + f->name +
                                      ": capacitance-uf goes with hz and khz, capacitance-pf with mhz, inductance-h "
                                      "with hz, inductance-mh with khz, inductance-uh with mhz");
        element = e->element;
        unit = f->unit;
        frequencyName = f->name;
        frequency = run.positive(f->name);
        value = run.positive(e->name);
    }
    const ReactanceResult r = computeReactance(element, unit, frequency, value);
    if (r.outcome != ReactanceOutcome::Computed)
        run.refuse(frequencyName, "the reactance is beyond the range of numbers");
    const bool kiloOhm = (element == ReactiveElement::Capacitor && unit == FrequencyUnit::MHz) ||
                         (element == ReactiveElement::Inductor && unit == FrequencyUnit::kHz);
    run.show("reactance", r.reactance, r.decimals, kiloOhm ? "kOhm" : "Ohm");
    run.setOutcome("computed");
}

constexpr OutcomeRefusal<DividerOutcome> kDividerRefusals[] = {
    {DividerOutcome::InputVoltageInvalid, "input-voltage-v", "must be a number greater than 0"},
    {DividerOutcome::OutputVoltageInvalid, "output-voltage-v", "must be a number greater than 0"},
    {DividerOutcome::OutputNotBelowInput, "output-voltage-v", "must be below the input voltage"},
    {DividerOutcome::TotalInvalid, "total", "must be a number greater than 0"},
    {DividerOutcome::ResultOutOfRange, nullptr, "an element is beyond the range of numbers"},
};

void voltageDivider(Run& run) {
    const bool resistive = run.item("kind") == "resistive";
    const double input = run.number("input-voltage-v");
    const double output = run.number("output-voltage-v");
    const double total = run.number("total");
    const DividerResult r =
        designVoltageDivider(resistive ? DividerKind::Resistive : DividerKind::Capacitive, input, output, total);
    refuseOutcome(run, r.outcome, kDividerRefusals);
    run.show(resistive ? "r1" : "c1", r.upper, r.upperDecimals, "as total");
    run.show(resistive ? "r2" : "c2", r.lower, r.lowerDecimals, "as total");
    run.setOutcome("computed");
}

} // namespace

void addMiscCalculators(std::vector<Calculator>& list) {
    list.push_back(
        {"combination-frequencies",
         "Combination frequencies of a mixer",
         "The output range (sum or difference) and the combination products that fall on it. With F1 "
         "variable give --f1-from-khz, --f1-to-khz and --f2-khz; with F2 variable --f1-khz, "
         "--f2-from-khz and --f2-to-khz. F2 must be above F1.",
         {choiceInput("output", "Output frequency", {{"sum", "sum"}, {"difference", "difference"}}, "difference"),
          choiceInput("variable", "The frequency given as a range", {{"f1", "f1"}, {"f2", "f2"}}, "f1"),
          numberInput("f1-from-khz", "F1 variable: lowest F1, kHz"),
          numberInput("f1-to-khz", "F1 variable: highest F1, kHz"), numberInput("f2-khz", "F1 variable: F2, kHz"),
          numberInput("f1-khz", "F2 variable: F1, kHz"), numberInput("f2-from-khz", "F2 variable: lowest F2, kHz"),
          numberInput("f2-to-khz", "F2 variable: highest F2, kHz")},
         combinationFrequencies});
    list.push_back(
        {"stabiliser",
         "Ballast resistor of a zener-diode stabiliser",
         "The ballast resistance; negative when the input voltage is below the zener voltage.",
         {numberInput("zener-current-ma", "Current through the zener diode, mA"),
          numberInput("load-current-ma", "Load current, mA"), numberInput("input-voltage-v", "Input voltage, V"),
          numberInput("zener-voltage-v", "Zener voltage, V")},
         stabiliser});
    list.push_back(
        {"reactance",
         "Reactance of a capacitor or an inductor",
         "Give one frequency and one element value; the units pair as in the window: a capacitance in uF "
         "with Hz or kHz, in pF with MHz; an inductance in H with Hz, mH with kHz, uH with MHz. The "
         "reactance is in Ohm, or kOhm for a capacitor in MHz and an inductor in kHz.",
         {stepInput("frequency-hz", "Frequency, Hz"), stepInput("frequency-khz", "Frequency, kHz"),
          stepInput("frequency-mhz", "Frequency, MHz"), stepInput("capacitance-uf", "Capacitance, uF (Hz, kHz)"),
          stepInput("capacitance-pf", "Capacitance, pF (MHz)"), stepInput("inductance-h", "Inductance, H (Hz)"),
          stepInput("inductance-mh", "Inductance, mH (kHz)"), stepInput("inductance-uh", "Inductance, uH (MHz)"),
          {"element", "Old: the element", {{"capacitor", "capacitor"}, {"inductor", "inductor"}}, "capacitor", true,
           "a capacitance or inductance option"},
          {"frequency-unit", "Old: the unit of --frequency", {{"hz", "hz"}, {"khz", "khz"}, {"mhz", "mhz"}}, "hz", true,
           "the unit in the frequency option's name"},
          {"frequency", "Old: frequency in the unit chosen", {}, {}, true, "frequency-hz, frequency-khz or frequency-mhz"},
          {"element-value", "Old: capacitance or inductance", {}, {}, true,
           "capacitance-uf, capacitance-pf, inductance-h, inductance-mh or inductance-uh"}},
         reactance});
    list.push_back(
        {"voltage-divider",
         "Resistive or capacitive voltage divider",
         "R1 (C1) from the input to the output and R2 (C2) across the output, in the unit of the total.",
         {choiceInput("kind", "Divider", {{"resistive", "resistive"}, {"capacitive", "capacitive"}}, "resistive"),
          numberInput("input-voltage-v", "Input voltage, V"), numberInput("output-voltage-v", "Output voltage, V"),
          numberInput("total", "Total resistance, or total series capacitance, in any unit")},
         voltageDivider});
}

} // namespace kelvra::cli
