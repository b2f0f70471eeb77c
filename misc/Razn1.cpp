/*
 * Runs two calculators from one window: the ballast resistor of a zener stabiliser and the
 * reactance of a capacitor or inductor. The constructor builds the form and ties every element or
 * unit option to nadpis. cycle then waits for either Start button and passes its start value to
 * calculate, which runs stabiliser for 1 and reactance otherwise. Each calculator reads its
 * inputs, computes, stops on a refused outcome and otherwise keeps and shows its result.
 * kReactanceLabels links the two option groups to the labels nadpis shows and to the input names
 * reactance reads, so both use the same row.
 */
#include "misc/Razn1.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "misc/misc_descriptions.h"

#include <array>

namespace kelvra {
namespace {

// startValues {1, 2} are the values cycle waits for: strt starts 1 and strt1 starts 2, and
// calculate tells them apart.
const WindowSetup kWindow{
    .name = "Razn1",
    // A small font, as the window packs two calculators and long labels into a narrow box.
    .frame = {.outer = {0, 0, 5295, 6360}, .pointSize = 8},
    .firstField = "uvx",
    .helpPage = "razn1.htm",
    .startValues = {1, 2},
};

// The x position of every label in the right-hand column of the stabiliser.
constexpr int kRightLabelX = 2400;

// The labels left of the stabiliser's first column: three lines fit between the title and the next
// row, beside a field whose top is `fieldTop`.
constexpr TwipsRect leftLabel(int fieldTop) { return {240, fieldTop - 150, 1260, 585}; }

const Control kControls[] = {
    // The two calculators, each inside a box with a thick border.
    frame("Shape1", "", {120, 0, 5055, 3375}).thickLine(),
    frame("Shape2", "", {120, 3480, 5055, 2775}).thickLine(),

    // The titles are centred over their boxes.
    title("Label3", QT_TRANSLATE_NOOP("kelvra::Razn1", "Расчет параметрического стабилизатора"), {240, 120, 4815}),
    input("uvx", {1560, 600})
        .label("Label1", QT_TRANSLATE_NOOP("kelvra::Razn1", "Входное напряжение, В"), leftLabel(600)),
    input("ust", {4200, 600})
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Razn1", "Напряжение стабилизации, В"), kRightLabelX),
    input("tstab", {1560, 1200})
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Razn1", "Ток через стабилитрон, мА"), leftLabel(1200)),
    input("tnag", {4200, 1200})
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Razn1", "Ток нагрузки ток, мА"), kRightLabelX),
    picture("Image1", 115, {240, 1680, 2070, 1440}),
    button("strt", QT_TRANSLATE_NOOP("kelvra::Razn1", "Старт"), {2520, 1920, 2535, 375}).starts(1, "uvx"),
    // Three lines high: the label is the longest of the window.
    result("rez", {4200, 2640})
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Razn1", "Сопротивление балластного резистора Rб, кОм"),
               {kRightLabelX, 2340, 1740, 885}),

    title("Label7", QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление элементов"), {240, 3600, 4815}),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Razn1", "Элемент"), {240, 3960, 1695, 975}),
    option("Opt1", QT_TRANSLATE_NOOP("kelvra::Razn1", "Емкость"), {45, 270, 1635}).in("Frame1").selected(),
    option("Opt2", QT_TRANSLATE_NOOP("kelvra::Razn1", "Индуктивность"), {45, 600, 1635}).in("Frame1"),
    frame("Frame2", QT_TRANSLATE_NOOP("kelvra::Razn1", "Единица измерения частоты"), {2040, 3960, 3015, 975}),
    option("Op1", QT_TRANSLATE_NOOP("kelvra::Razn1", "Гц"), {240, 420, 840}).in("Frame2").selected(),
    option("Op2", QT_TRANSLATE_NOOP("kelvra::Razn1", "кГц"), {1140, 420, 840}).in("Frame2"),
    option("Op3", QT_TRANSLATE_NOOP("kelvra::Razn1", "МГц"), {2040, 420, 840}).in("Frame2"),
    input("det", {1920, 5280}).label("dett", QT_TRANSLATE_NOOP("kelvra::Razn1", "Емкость, мкФ"), 240),
    input("chast", {4320, 5280}).label("chastt", QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, Гц"), 2760),
    button("strt1", QT_TRANSLATE_NOOP("kelvra::Razn1", "Старт"), {240, 5760, 1695, 375}).starts(2, "det"),
    result("rr1", {4320, 5880}).label("sopt", QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, Ом"), 2040),
};

// The labels of the element, the frequency and the reactance for each pair of options, the
// inputs the fields det and chast then hold, and the result's unit (kOhm: "kilo").
struct ReactanceLabels {
    // element and unit together are the key that reactance and nadpis match against the options
    // now checked.
    ReactiveElement element;
    FrequencyUnit unit;
    const char* dett;
    const char* chastt;
    const char* sopt;
    // elementInput and frequencyInput are the input names handed to readInputs, so the label shown
    // and the meaning read come from the same row.
    const char* elementInput;
    const char* frequencyInput;
    // Either "kilo" for the rows labelled kOhm or empty; it goes to showResults as the variant of
    // the reactance.
    const char* reactanceVariant;
};
// Six rows, one for each element and unit pair, each pair exactly once. For example, Inductor with
// kHz gives the labels mH, kHz and kOhm and the variant "kilo", while Inductor with MHz goes back
// to Ohm.
constexpr std::array<ReactanceLabels, 6> kReactanceLabels{{
    {ReactiveElement::Capacitor, FrequencyUnit::Hz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Емкость, мкФ"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, Гц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, Ом"), "capacitance-uf", "frequency-hz", ""},
    {ReactiveElement::Capacitor, FrequencyUnit::kHz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Емкость, мкФ"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, кГц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, Ом"), "capacitance-uf", "frequency-khz", ""},
    {ReactiveElement::Capacitor, FrequencyUnit::MHz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Емкость, пФ"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, МГц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, кОм"), "capacitance-pf", "frequency-mhz", "kilo"},
    {ReactiveElement::Inductor, FrequencyUnit::Hz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Индуктивность, Гн"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, Гц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, Ом"), "inductance-h", "frequency-hz", ""},
    {ReactiveElement::Inductor, FrequencyUnit::kHz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Индуктивность, мГн"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, кГц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, кОм"), "inductance-mh", "frequency-khz", "kilo"},
    {ReactiveElement::Inductor, FrequencyUnit::MHz, QT_TRANSLATE_NOOP("kelvra::Razn1", "Индуктивность, мкГ"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Частота, МГц"),
     QT_TRANSLATE_NOOP("kelvra::Razn1", "Реактивное сопротивление, Ом"), "inductance-uh", "frequency-mhz", ""},
}};

// Every option that changes the element or the unit; choosing any of them relabels the reactance
// fields.
constexpr const char* kOptions[] = {"Opt1", "Opt2", "Op1", "Op2", "Op3"};

// Opt1 checked gives a capacitor; any other state gives an inductor.
ReactiveElement chosenElement(const CalculatorWindow& window) {
    return window.isChecked("Opt1") ? ReactiveElement::Capacitor : ReactiveElement::Inductor;
}

// Op1 gives Hz, Op2 gives kHz, and anything else falls through to MHz.
FrequencyUnit chosenUnit(const CalculatorWindow& window) {
    if (window.isChecked("Op1"))
        return FrequencyUnit::Hz;
    return window.isChecked("Op2") ? FrequencyUnit::kHz : FrequencyUnit::MHz;
}

} // namespace

Razn1::Razn1(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    // Each design is tied to its own Start button, strt for the stabiliser and strt1 for the
    // reactance.
    describeDesigns({{&describe::kStabiliser, "strt"}, {&describe::kReactance, "strt1"}});
    for (const char* name : kOptions)
        onOptionChosen(name, [this] { nadpis(); });
}

Cycle Razn1::cycle() {
    // The drawing is set once, before the first wait.
    get<DrawingBox>("Image1")->setDrawing(115);
    for (;;)
        calculate(co_await waitStart(setup().startValues));
}

void Razn1::calculate(int startValue) {
    // Any value other than 1 runs the reactance calculator.
    if (startValue == 1)
        stabiliser();
    else
        reactance();
}

// A resistance or reactance beyond the range of numbers comes from inputs that each passed their
// check as they were read.
void Razn1::stabiliser() {
    const auto& described = describe::kStabiliser;
    // The currents are read before the voltages. A failed read returns before computing, so rball
    // keeps its previous value.
    if (!readInputs(described, {{"zener-current-ma", &istab},
                                {"load-current-ma", &inag},
                                {"input-voltage-v", &uin},
                                {"zener-voltage-v", &ustab}}))
        return;
    const ZenerStabiliserResult r = computeZenerStabiliser({istab, inag, uin, ustab});
    // On a refused outcome the function returns before rball is assigned, and no result is shown.
    if (refuse<ZenerStabiliserOutcome>(describe::kStabiliserOutcomes, r.outcome))
        return;
    rball = r.ballastResistance_kOhm;
    showResults(described, {{"ballast-resistance", rball}});
}

void Razn1::reactance() {
    const auto& described = describe::kReactance;
    const ReactiveElement element = chosenElement(*this);
    const FrequencyUnit unit = chosenUnit(*this);
    // The first row is only a fallback. The loop keeps the last match, and since each pair occurs
    // once, that match is unique.
    const ReactanceLabels* pair = &kReactanceLabels.front();
    for (const ReactanceLabels& labels : kReactanceLabels)
        if (labels.element == element && labels.unit == unit)
            pair = &labels;
    // The frequency is read before the element value, under the names of the matched row.
    if (!readInputs(described, {{pair->frequencyInput, &freq}, {pair->elementInput, &elem}}))
        return;
    const ReactanceResult r = computeReactance(element, unit, freq, elem);
    if (refuse<ReactanceOutcome>(describe::kReactanceOutcomes, r.outcome))
        return;
    xreak = r.reactance;
    // The displayed decimals come from the computation, and the unit variant comes from the row.
    showResults(described, {{"reactance", xreak, pair->reactanceVariant, r.decimals}});
}

void Razn1::nadpis() {
    Modul1::clearsound();
    const ReactiveElement element = chosenElement(*this);
    const FrequencyUnit unit = chosenUnit(*this);
    // Exactly one row matches the checked options, and its three labels are translated under the
    // window's context.
    for (const ReactanceLabels& labels : kReactanceLabels) {
        if (labels.element == element && labels.unit == unit) {
            setLabelText("dett", tr(labels.dett));
            setLabelText("chastt", tr(labels.chastt));
            setLabelText("sopt", tr(labels.sopt));
        }
    }
}

} // namespace kelvra
