// The miscellany: combination frequencies of a mixer, the zener stabiliser, reactance and the
// voltage divider.
#include "calc/registry.h"

#include "misc/misc_descriptions.h"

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
    // The window empties F1t whatever the fault; here the value at fault is named, and the reason
    // names the fixed end where the description's `#` stands.
    if (const auto* row = findOutcome<CombinationOutcome>(describe::kCombinationFrequenciesOutcomes, r.outcome)) {
        const QString input = r.outcome == CombinationOutcome::FixedEndInvalid      ? names[2]
                              : r.outcome == CombinationOutcome::FirstValueInvalid  ? names[0]
                              : r.outcome == CombinationOutcome::SecondValueInvalid ? names[1]
                                                                                    : QString();
        run.refuse(input, QString::fromUtf8(row->reason.data(), qsizetype(row->reason.size())).replace('#', names[2]),
                   QString::fromUtf8(row->name.data(), qsizetype(row->name.size())));
    }
    run.show("output-lower", r.outputLower_kHz);
    run.show("output-upper", r.outputUpper_kHz);
    run.showTextResult("output-range", QString::fromStdString(r.outputRangeText));
    run.showTextResult("products", QString::fromStdString(r.products));
    run.setOutcome("computed");
}

void stabiliser(Run& run) {
    ZenerStabiliserInput in;
    in.zenerCurrent_mA = run.positive("zener-current-ma");
    in.loadCurrent_mA = run.positive("load-current-ma");
    in.inputVoltage_V = run.positive("input-voltage-v");
    in.zenerVoltage_V = run.positive("zener-voltage-v");
    const ZenerStabiliserResult r = computeZenerStabiliser(in);
    refuseOutcome<ZenerStabiliserOutcome>(run, r.outcome, describe::kStabiliserOutcomes);
    run.show("ballast-resistance", r.ballastResistance_kOhm);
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
            run.badUsage(option.name,
                         QString("give one of ") + missing + ", not both --" + found->name + " and --" + option.name);
        found = &option;
    }
    if (!found)
        run.noteMissing(missing);
    return found;
}

// The inputs of the earlier version, replaced by the frequency and element options.
QStringList oldReactanceInputs() {
    QStringList names;
    for (const InputDescription& input : describe::kReactanceInputs)
        if (input.kind == InputKind::Replaced)
            names << QString::fromUtf8(input.name.data(), qsizetype(input.name.size()));
    return names;
}

void reactance(Run& run) {
    ReactiveElement element = ReactiveElement::Capacitor;
    FrequencyUnit unit = FrequencyUnit::Hz;
    double frequency = 0;
    double value = 0;
    QString frequencyName = "frequency";
    QString valueName = "element-value";
    if (run.anyGiven(oldReactanceInputs())) {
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
        valueName = e->name;
        frequency = run.positive(f->name);
        value = run.positive(e->name);
    }
    const ReactanceResult r = computeReactance(element, unit, frequency, value);
    refuseOutcome<ReactanceOutcome>(run, r.outcome, describe::kReactanceOutcomes,
                                    {{"chast", frequencyName}, {"det", valueName}});
    const bool kiloOhm = (element == ReactiveElement::Capacitor && unit == FrequencyUnit::MHz) ||
                         (element == ReactiveElement::Inductor && unit == FrequencyUnit::kHz);
    run.showWithDecimals("reactance", r.reactance, r.decimals, kiloOhm ? "kilo" : "");
    run.setOutcome("computed");
}

void voltageDivider(Run& run) {
    const bool resistive = run.item("kind") == "resistive";
    const double input = run.number("input-voltage-v");
    const double output = run.number("output-voltage-v");
    const double total = run.number("total");
    const DividerResult r =
        designVoltageDivider(resistive ? DividerKind::Resistive : DividerKind::Capacitive, input, output, total);
    refuseOutcome<DividerOutcome>(run, r.outcome, describe::kVoltageDividerOutcomes);
    run.showWithDecimals(resistive ? "r1" : "c1", r.upper, r.upperDecimals);
    run.showWithDecimals(resistive ? "r2" : "c2", r.lower, r.lowerDecimals);
    run.setOutcome("computed");
}

} // namespace

void addMiscCalculators(std::vector<Calculator>& list) {
    list.push_back(describedCalculator(describe::kCombinationFrequencies, combinationFrequencies));
    list.push_back(describedCalculator(describe::kStabiliser, stabiliser));
    list.push_back(describedCalculator(describe::kReactance, reactance));
    list.push_back(describedCalculator(describe::kVoltageDivider, voltageDivider));
}

} // namespace kelvra::cli
