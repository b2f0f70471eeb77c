#include "misc/Razn2.h"

#include "framework/DrawingBox.h"
#include "misc/misc_descriptions.h"

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Razn2",
    // A small font, as the window is small and its title sits above the first rule.
    .frame = {.outer = {0, 0, 5190, 3735}, .centred = false, .pointSize = 8},
    .firstField = "Vvxt",
    .helpPage = "razn2.htm",
    .exitItem = "exit",
};

constexpr int kLabelX = 240;

const Control kControls[] = {
    rule("Line1", {120, 240, 4830, 45}).thickLine(),
    rule("Line2", {120, 3000, 4830, 45}).thickLine(),
    rule("Line3", {120, 3480, 4830, 45}).thickLine(),
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Razn2", "Расчет делителя напряжения"), {1200, 0, 2880, 240})
        .coloured(0xc04000),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Razn2", "Тип делителя"), {240, 360, 2175, 855}),
    option("Option1", QT_TRANSLATE_NOOP("kelvra::Razn2", "Резистивный"), {120, 255, 1935, 285}).in("Frame1").selected(),
    option("Option2", QT_TRANSLATE_NOOP("kelvra::Razn2", "Емкостной"), {120, 540, 1935, 285}).in("Frame1"),
    picture("Image1", 137, {2760, 480, 2070, 1440}),
    input("Vvxt", {1800, 1440}).label("Label2", QT_TRANSLATE_NOOP("kelvra::Razn2", "Входное напряжение, В"), kLabelX),
    input("Vvyxt", {1800, 2040}).label("Label3", QT_TRANSLATE_NOOP("kelvra::Razn2", "Выходное напряжение, В"), kLabelX),
    input("Obrt", {1800, 2640}).label("Label4", QT_TRANSLATE_NOOP("kelvra::Razn2", "Сопротивление общее"), kLabelX),
    button("Command1", QT_TRANSLATE_NOOP("kelvra::Razn2", "Старт"), {2760, 2160, 2055, 735}).starts(1),
    result("R1t", {1320, 3120}).label("Label5", "R1 (C1)", kLabelX),
    result("R2t", {4080, 3120}).label("Label6", "R2 (C2)", 2640),
};

// The drawing and the name of the total for each divider type.
struct DividerType {
    const char* option;
    int drawing;
    const char* totalLabel;
};
constexpr std::array<DividerType, 2> kDividerTypes{{
    {"Option1", 137, QT_TRANSLATE_NOOP("kelvra::Razn2", "Сопротивление общее")},
    {"Option2", 138, QT_TRANSLATE_NOOP("kelvra::Razn2", "Емкость                    общая")},
}};

constexpr Message kInputVoltageMessage{
    .text = QT_TRANSLATE_NOOP("kelvra::Razn2", "Входное напряжение должно быть числом больше нуля !")};
constexpr Message kOutputVoltageMessage{
    .text = QT_TRANSLATE_NOOP("kelvra::Razn2", "Выходное напряжение должно быть числом больше нуля !")};
constexpr Message kOutputNotBelowMessage{
    .text = QT_TRANSLATE_NOOP("kelvra::Razn2", "Выходное напряжение должно быть меньше входного !")};
constexpr Message kResistanceMessage{
    .text = QT_TRANSLATE_NOOP("kelvra::Razn2", "Общее сопротивление должно быть числом больше нуля !")};
constexpr Message kCapacitanceMessage{
    .text = QT_TRANSLATE_NOOP("kelvra::Razn2", "Общая емкость должна быть числом больше нуля !")};

// Each refusal names its field and puts the cursor into it; elements beyond the range of numbers
// come from the inputs together and empty none of them. Only the message about the total differs
// between the two divider types.
constexpr std::array<RefusalStyle<DividerOutcome>, 4> refusalsNaming(const Message& total) {
    return {{
        {DividerOutcome::InputVoltageInvalid, kInputVoltageMessage, RefusalCue::BeforeMessage, "Vvxt"},
        {DividerOutcome::OutputVoltageInvalid, kOutputVoltageMessage, RefusalCue::BeforeMessage, "Vvyxt"},
        {DividerOutcome::OutputNotBelowInput, kOutputNotBelowMessage, RefusalCue::BeforeMessage, "Vvyxt"},
        {DividerOutcome::TotalInvalid, total, RefusalCue::BeforeMessage, "Obrt"},
    }};
}
constexpr auto kResistiveRefusals = refusalsNaming(kResistanceMessage);
constexpr auto kCapacitiveRefusals = refusalsNaming(kCapacitanceMessage);

} // namespace

Razn2::Razn2(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kVoltageDivider}});
    // The divider type switches the drawing and the name of the total, silently; the fields stay.
    for (const DividerType& type : kDividerTypes) {
        onOptionChosen(type.option, [this, &type] {
            get<DrawingBox>("Image1")->setDrawing(type.drawing);
            setLabelText("Label4", tr(type.totalLabel));
        });
    }
}

// The fields are read unchecked in screen order; the computation checks each in that order and
// the relation of the two voltages.
void Razn2::calculate(int) {
    const auto& described = describe::kVoltageDivider;
    if (!readInputs(described, {{"input-voltage-v", &uvx, InputCheck::None},
                                {"output-voltage-v", &uvyx, InputCheck::None},
                                {"total", &obsh, InputCheck::None}}))
        return;
    const bool resistive = isChecked("Option1");
    const DividerResult r =
        designVoltageDivider(resistive ? DividerKind::Resistive : DividerKind::Capacitive, uvx, uvyx, obsh);
    if (refuse<DividerOutcome>(describe::kVoltageDividerOutcomes, r.outcome,
                               resistive ? kResistiveRefusals : kCapacitiveRefusals))
        return;
    elem1 = r.upper;
    elem2 = r.lower;
    showResults(described, {{resistive ? "r1" : "c1", elem1, {}, r.upperDecimals},
                            {resistive ? "r2" : "c2", elem2, {}, r.lowerDecimals}});
}

} // namespace kelvra
