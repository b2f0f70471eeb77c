#include "components/Kattor.h"

#include "components/component_descriptions.h"
#include "framework/Modul1.h"

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Kattor",
    .frame = {.outer = {0, 0, 5970, 3345}, .widenFor = "Label1"},
    .firstField = "vytor",
    .helpPage = "kattor.htm",
};

constexpr int kFieldX = 4920;
constexpr int kLabelX = 2760;

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Расчет параметров катушек на тороидальном сердечнике"),
          {120, 90}),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Расчет"), {360, 480, 2175, 1335}),
    option("Opt1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Число витков"), {120, 300, 1935}).in("Frame1").selected(),
    option("Opt2", QT_TRANSLATE_NOOP("kelvra::Kattor", "Индуктивность"), {120, 630, 1935}).in("Frame1"),
    option("Opt3", QT_TRANSLATE_NOOP("kelvra::Kattor", "Проницаемость"), {120, 960, 1935}).in("Frame1"),
    input("detal", {kFieldX, 480}).label("detalt", QT_TRANSLATE_NOOP("kelvra::Kattor", "Индуктивность, мкГ"), kLabelX),
    input("detal1", {kFieldX, 960}).label("detalt1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Проницаемость"), kLabelX),
    input("nardim", {kFieldX, 1440})
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Kattor", "Наружный диаметр, мм."), kLabelX),
    input("vnudim", {kFieldX, 1920})
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Kattor", "Внутренний диаметр, мм."), kLabelX),
    input("vytor", {1800, 1920}).label("Label7", QT_TRANSLATE_NOOP("kelvra::Kattor", "Высота тора, мм."), 360),
    rule("Line1", {120, 2490}),
    button("Command1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Старт"), {360, 2640}).starts(1, "vytor"),
    result("otvet", {kFieldX, 2640})
        .label("otvett", QT_TRANSLATE_NOOP("kelvra::Kattor", "Число витков катушки"), kLabelX),
};

// The texts that name the first input, the second input and the result, per option.
struct OptionLabels {
    const char* option;
    const char* detalt;
    const char* detalt1;
    const char* otvett;
};
constexpr std::array<OptionLabels, 3> kOptionLabels{{
    {"Opt1", QT_TRANSLATE_NOOP("kelvra::Kattor", "Индуктивность, мкГ"),
     QT_TRANSLATE_NOOP("kelvra::Kattor", "Проницаемость"), QT_TRANSLATE_NOOP("kelvra::Kattor", "Число витков катушки")},
    {"Opt2", QT_TRANSLATE_NOOP("kelvra::Kattor", "Число витков"), QT_TRANSLATE_NOOP("kelvra::Kattor", "Проницаемость"),
     QT_TRANSLATE_NOOP("kelvra::Kattor", "Индуктивность, мкГ")},
    {"Opt3", QT_TRANSLATE_NOOP("kelvra::Kattor", "Индуктивность при 5 витках, мкГ"), "-------------",
     QT_TRANSLATE_NOOP("kelvra::Kattor", "Проницаемость")},
}};

} // namespace

Kattor::Kattor(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kToroid}});
    // A new option renames the inputs and the result. It keeps the first value, so a number typed
    // for the previous option is read under the new label; the permeability option has no use for
    // the second field and empties it.
    for (const OptionLabels& labels : kOptionLabels) {
        onOptionChosen(labels.option, [this, &labels] {
            setLabelText("detalt", tr(labels.detalt));
            setLabelText("detalt1", tr(labels.detalt1));
            setLabelText("otvett", tr(labels.otvett));
            if (&labels == &kOptionLabels.back())
                setTextOf("detal1", QString());
            Modul1::clearsound();
        });
    }
}

void Kattor::calculate(int) {
    const auto& described = describe::kToroid;
    // The first field holds the value the option asks for, and the result is the option's.
    const char* first = "inductance-at-5-turns-uh";
    const char* computed = "permeability";
    if (isChecked("Opt1")) {
        first = "inductance-uh";
        computed = "turns";
    } else if (isChecked("Opt2")) {
        first = "turns";
        computed = "inductance";
    }
    // With the permeability option the second field is read but neither checked nor used.
    const InputCheck permeabilityCheck = isChecked("Opt3") ? InputCheck::None : InputCheck::Positive;
    if (!readInputs(described, {{first, &vhod},
                                {"permeability", &mu, permeabilityCheck},
                                {"outer-diameter-mm", &dnar},
                                {"inner-diameter-mm", &dvnu},
                                {"height-mm", &htor}}))
        return;

    const ToroidCore core{dnar, dvnu, htor};
    ToroidAnswer answer;
    double* kept = &mures;
    if (isChecked("Opt1")) {
        answer = toroidTurns(vhod, mu, core);
        kept = &nvit;
    } else if (isChecked("Opt2")) {
        answer = toroidInductance(vhod, mu, core);
        kept = &lind;
    } else {
        answer = toroidPermeability(vhod, core);
    }
    if (refuse<ToroidOutcome>(describe::kToroidOutcomes, answer.outcome))
        return;
    *kept = answer.value;
    showResults(described, {{computed, answer.value}});
}

} // namespace kelvra
