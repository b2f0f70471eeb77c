#include "power/AC.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "power/power_descriptions.h"

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "AC",
    .frame = {.client = {0, 0, 10320, 5280}},
    .firstField = "Napit",
    .helpPage = "ac.htm",
};

constexpr int kColumnA = 120;
constexpr int kFieldA = 2700;
constexpr int kColumnB = 3840;
constexpr int kFieldB = 6360;
constexpr int kFieldWidth = 975;

constexpr Control inputA(const char* name, int y, const char* label, const char* text) {
    return input(name, {kFieldA, y, kFieldWidth}).label(label, text, kColumnA);
}
constexpr Control inputB(const char* name, int y, const char* label, const char* text) {
    return input(name, {kFieldB, y, kFieldWidth}).label(label, text, kColumnB);
}
// The results row: four cells of 2520 twips, a short label before each field.
constexpr Control resultCell(const char* name, int cell, const char* label, const char* text) {
    const int left = 120 + cell * 2520;
    return result(name, {left + 1380, 4560, kFieldWidth}).label(label, text, left);
}

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::AC", "Расчет выходного каскада преобразователя типа AC-DC"), {120, 90}),
    rule("Line1", {120, 480}).thickLine(),
    inputA("Napit", 720, "Label2", QT_TRANSLATE_NOOP("kelvra::AC", "Напряжение питания, В")),
    inputA("vyxnap", 1260, "Label3", QT_TRANSLATE_NOOP("kelvra::AC", "Выходное напряжение, В")),
    inputA("toknag", 1800, "Label4", QT_TRANSLATE_NOOP("kelvra::AC", "Ток нагрузки, А")),
    inputB("fpreob", 720, "Label5", QT_TRANSLATE_NOOP("kelvra::AC", "Частота преобразования, кГц")),
    inputB("inas", 1260, "Label6", QT_TRANSLATE_NOOP("kelvra::AC", "Индукция сердечника, Вm")),
    inputB("napnas", 1800, "Label7", QT_TRANSLATE_NOOP("kelvra::AC", "Напряжение насыщения коллектор-эмиттер, В")),
    picture("Image1", 118, {7560, 660, 2640, 1860}),
    rule("Line2", {120, 2700}),
    button("strt1", QT_TRANSLATE_NOOP("kelvra::AC", "Старт 1"), {kColumnA, 2880, 2280}).starts(1, "rasgab"),
    result("rasgab", {kFieldB, 2925, kFieldWidth})
        .label("Label8", QT_TRANSLATE_NOOP("kelvra::AC", "Расчетная габаритная мощность трансформатора, Вт"), 2640),
    inputA("pokna", 3660, "Label9", QT_TRANSLATE_NOOP("kelvra::AC", "Площадь окна сердечника So, см")),
    inputB("psech", 3660, "Label10", QT_TRANSLATE_NOOP("kelvra::AC", "Площадь сечения сердечника Sc, см")),
    button("strt2", QT_TRANSLATE_NOOP("kelvra::AC", "Старт 2"), {7560, 3615, 2640}).starts(2, "Napit"),
    rule("Line3", {120, 4260}),
    resultCell("ww1", 0, "Label11", QT_TRANSLATE_NOOP("kelvra::AC", "W1, вит.")),
    resultCell("wwd1", 1, "Label12", QT_TRANSLATE_NOOP("kelvra::AC", "W1 диам., мм")),
    resultCell("ww2", 2, "Label13", QT_TRANSLATE_NOOP("kelvra::AC", "W2, вит.")),
    resultCell("wwd2", 3, "Label14", QT_TRANSLATE_NOOP("kelvra::AC", "W2 диам., мм")),
};

constexpr Message kSupplyTooLow{
    .text = QT_TRANSLATE_NOOP("kelvra::AC",
                              "Половина напряжения питания должна быть больше напряжения насыщения коллектор-эмиттер: "
                              "иначе на первичной обмотке не остается напряжения. Увеличьте напряжение питания !")};

// Inputs that pass the common check can still carry the design beyond the range of numbers; the
// field that led there is emptied with the common message.
constexpr RefusalStyle<HalfBridgeStep1Outcome> kStep1Styles[] = {
    {HalfBridgeStep1Outcome::SupplyVoltageAtOrBelowSaturationDrop, kSupplyTooLow},
};

// A core too small for the overall power empties both area fields (the window clears the section
// itself before its row empties the window area).
constexpr RefusalStyle<HalfBridgeStep2Outcome> kStep2Styles[] = {
    {HalfBridgeStep2Outcome::CorePowerTooLow, {.code = 11}},
};

} // namespace

AC::AC(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kHalfBridgeConverter}});
}

// Two stages: a failed step stays at its own waiting point; a successful step 2 goes back to step 1.
Cycle AC::cycle() {
    get<DrawingBox>("Image1")->setDrawing(118);
    for (;;) {
        co_await waitStart({1});
        if (!runStep1())
            continue;
        do
            co_await waitStart({2});
        while (!runStep2());
    }
}

// Step 1 ends with clearsound, not donesound: the design is only half done.
bool AC::runStep1() {
    const auto& described = describe::kHalfBridgeConverter;
    if (!readInputs(described, {{"output-voltage-v", &uout},
                                {"load-current-a", &iload},
                                {"induction-t", &bm},
                                {"frequency-khz", &fk},
                                {"supply-voltage-v", &us},
                                {"saturation-voltage-v", &ucesat}}))
        return false;
    const HalfBridgeStep1 step = designHalfBridgeStep1({uout, iload, bm, fk, us, ucesat});
    if (step.outcome != HalfBridgeStep1Outcome::Designed) {
        refuse<HalfBridgeStep1Outcome>(describe::kHalfBridgeStep1Outcomes, step.outcome, kStep1Styles);
        return false;
    }
    step1_ = step;
    showResults(described, {{"overall-power", step.overallPower_W}}, DoneCue::None);
    Modul1::clearsound();
    return true;
}

bool AC::runStep2() {
    const auto& described = describe::kHalfBridgeConverter;
    if (!readInputs(described, {{"window-area-cm2", &so}, {"core-section-cm2", &sc}}))
        return false;
    const HalfBridgeStep2 step = designHalfBridgeStep2(step1_, so, sc);
    if (step.outcome != HalfBridgeStep2Outcome::Designed) {
        if (step.outcome == HalfBridgeStep2Outcome::CorePowerTooLow)
            setTextOf(std::string(described.input("core-section-cm2").field).c_str(), QString());
        refuse<HalfBridgeStep2Outcome>(describe::kHalfBridgeStep2Outcomes, step.outcome, kStep2Styles);
        return false;
    }
    showResults(described, {{"w1-turns", step.w1Turns},
                            {"w2-turns", step.w2Turns},
                            {"w1-wire-diameter", step.w1WireDiameter_mm},
                            {"w2-wire-diameter", step.w2WireDiameter_mm}});
    return true;
}

} // namespace kelvra
