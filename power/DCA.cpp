#include "power/DCA.h"

#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/ReportFile.h"
#include "framework/report_line.h"
#include "power/power_descriptions.h"

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "DCA",
    .frame = {.client = {0, 0, 9720, 7740}},
    .firstField = "vyxnap",
    .helpPage = "dca.htm",
};

constexpr auto kEfficiencies = [] {
    std::array<const char*, pushPullEfficiencyItems.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = pushPullEfficiencyItems[i].data();
    return items;
}();

constexpr int kLeftLabel = 120;
constexpr int kLeftField = 4080;
constexpr int kRightLabel = 5400;
constexpr int kRightField = 8400;
constexpr int kFieldWidth = 1095;

constexpr Control leftInput(const char* name, int y, const char* label, const char* text) {
    return input(name, {kLeftField, y, kFieldWidth}).label(label, text, kLeftLabel);
}
constexpr Control leftResult(const char* name, int y, const char* label, const char* text) {
    return result(name, {kLeftField, y, kFieldWidth}).label(label, text, kLeftLabel);
}
constexpr Control rightResult(const char* name, int y, const char* label, const char* text) {
    return result(name, {kRightField, y, kFieldWidth}).label(label, text, kRightLabel);
}

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::DCA", "Расчет преобразователей типа DC-DC / DC-AC."), {120, 90}),
    rule("Line1", {120, 480}).thickLine(),
    leftInput("vyxnap", 720, "Label2", QT_TRANSLATE_NOOP("kelvra::DCA", "Выходное напряжение, В")),
    leftInput("toknag", 1200, "Label3", QT_TRANSLATE_NOOP("kelvra::DCA", "Ток нагрузки, А")),
    leftInput("indnas", 1680, "Label4", QT_TRANSLATE_NOOP("kelvra::DCA", "Индукция насыщения сердечника,  Вm")),
    leftInput("chastpre", 2160, "Label5", QT_TRANSLATE_NOOP("kelvra::DCA", "Частота преобразования, кГц")),
    leftInput("stat", 2640, "Label6", QT_TRANSLATE_NOOP("kelvra::DCA", "Статический коэффициент передачи тока,  h21э")),
    leftInput("Napit", 3120, "Label7", QT_TRANSLATE_NOOP("kelvra::DCA", "Напряжение питания, В")),
    list("kpol", "", {kLeftField, 3585, kFieldWidth})
        .withItems(kEfficiencies)
        .label("Label8", QT_TRANSLATE_NOOP("kelvra::DCA", "КПД преобразователя"), kLeftLabel),
    picture("Image1", 119, {kRightLabel, 720, 4200, 2700}),
    button("start1", QT_TRANSLATE_NOOP("kelvra::DCA", "Старт 1"), {kRightLabel, 3570, 4200}).starts(1, "vodplo"),
    rule("Line2", {120, 4140}),
    leftResult("rasplo", 4320, "Label9", QT_TRANSLATE_NOOP("kelvra::DCA", "Расчетная площадь сечения сердечника, см")),
    leftResult("tokkol", 4800, "Label10", QT_TRANSLATE_NOOP("kelvra::DCA", "Ток коллектора , максимальный, А")),
    leftResult("naptran", 5280, "Label11",
               QT_TRANSLATE_NOOP("kelvra::DCA", "Напряжение транзистора, Uкэ максимальное, В")),
    input("vodplo", {kRightField, 4320, kFieldWidth})
        .label("Label12", QT_TRANSLATE_NOOP("kelvra::DCA", "Введите площадь сердечника, см (не менее расчетной!)"),
               kRightLabel),
    input("napnas", {kRightField, 4800, kFieldWidth})
        .label("Label13", QT_TRANSLATE_NOOP("kelvra::DCA", "Напряжение насыщения база-эмиттер , В"), kRightLabel),
    button("start2", QT_TRANSLATE_NOOP("kelvra::DCA", "Старт 2"), {kRightLabel, 5250, 4095}).starts(2, "vyxnap"),
    rule("Line3", {120, 5820}),
    leftResult("rr1", 6000, "Label14", QT_TRANSLATE_NOOP("kelvra::DCA", "R1, Ом")),
    rightResult("rr2", 6000, "Label15", QT_TRANSLATE_NOOP("kelvra::DCA", "R2, Ом")),
    leftResult("ww1", 6420, "Label16", QT_TRANSLATE_NOOP("kelvra::DCA", "W1, вит. х 2")),
    rightResult("wwd1", 6420, "Label17", QT_TRANSLATE_NOOP("kelvra::DCA", "W1, диам. провода, мм")),
    leftResult("ww2", 6840, "Label18", QT_TRANSLATE_NOOP("kelvra::DCA", "W2, вит.")),
    rightResult("wwd2", 6840, "Label19", QT_TRANSLATE_NOOP("kelvra::DCA", "W2, диам. провода, мм")),
    leftResult("ww3", 7260, "Label20", QT_TRANSLATE_NOOP("kelvra::DCA", "W3, вит. х 2")),
    rightResult("wwd3", 7260, "Label21", QT_TRANSLATE_NOOP("kelvra::DCA", "W3, диам. провода, мм")),
};

constexpr Message kSupplyTooLow{
    .text = QT_TRANSLATE_NOOP("kelvra::DCA",
                              "Напряжение питания должно быть больше 2 В: около 2 В падает на транзисторе в насыщении. "
                              "Увеличьте напряжение питания !")};

// Inputs that pass the common check can still carry the design beyond the range of numbers; the
// field that led there is emptied with the common message.
constexpr RefusalStyle<PushPullStep1Outcome> kStep1Styles[] = {
    {PushPullStep1Outcome::SupplyVoltageAtOrBelowDrop, kSupplyTooLow},
};

} // namespace

DCA::DCA(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kPushPullConverter}});
    addReportSaveCommand(QStringLiteral("sv"), [this] { return reportLines(); });
}

// Two stages: a failed step stays at its own waiting point; a successful step 2 goes back to step 1.
Cycle DCA::cycle() {
    get<DrawingBox>("Image1")->setDrawing(119);
    for (;;) {
        co_await waitStart({1});
        if (!runStep1())
            continue;
        do
            co_await waitStart({2});
        while (!runStep2());
    }
}

// The fields are read in the window's order; the common check covers the fields that only need to
// be positive, the computation checks the supply against the transistor drop, the efficiency and
// the gain in that order.
bool DCA::runStep1() {
    const auto& described = describe::kPushPullConverter;
    if (!readInputs(described, {{"output-voltage-v", &uout},
                                {"load-current-a", &iload},
                                {"saturation-induction-t", &bm},
                                {"frequency-khz", &fk},
                                {"supply-voltage-v", &us},
                                {"efficiency", &eta, InputCheck::None},
                                {"current-gain", &beta, InputCheck::None}}))
        return false;
    const PushPullStep1 step = designPushPullStep1({uout, iload, bm, fk, us, eta, beta});
    if (step.outcome != PushPullStep1Outcome::Designed) {
        refuse<PushPullStep1Outcome>(describe::kPushPullStep1Outcomes, step.outcome, kStep1Styles);
        return false;
    }
    step1_ = step;
    haveStep1_ = true;
    // Step 2 of the design before was computed from that design's step 1.
    haveStep2_ = false;
    showResults(described, {{"required-section", step.requiredSection_cm2},
                            {"peak-collector-current", step.peakCollectorCurrent_A},
                            {"peak-collector-voltage", step.peakCollectorVoltage_V}});
    keepReport();
    return true;
}

bool DCA::runStep2() {
    const auto& described = describe::kPushPullConverter;
    if (!readInputs(described, {{"core-section-cm2", &sc}, {"base-emitter-voltage-v", &ube, InputCheck::None}}))
        return false;
    const PushPullStep2 step = designPushPullStep2(step1_, sc, ube);
    if (step.outcome != PushPullStep2Outcome::Designed) {
        refuse<PushPullStep2Outcome>(describe::kPushPullStep2Outcomes, step.outcome);
        return false;
    }
    step2_ = step;
    haveStep2_ = true;
    showResults(described, {{"r1", step.r1_Ohm},
                            {"r2", step.r2_Ohm},
                            {"w1-turns", step.w1Turns},
                            {"w2-turns", step.w2Turns},
                            {"w3-turns", step.w3Turns},
                            {"w1-wire-diameter", step.w1WireDiameter_mm},
                            {"w2-wire-diameter", step.w2WireDiameter_mm},
                            {"w3-wire-diameter", step.w3WireDiameter_mm}});
    keepReport();
    return true;
}

void DCA::filewrite() { saveReport(); }

std::vector<std::string> DCA::reportLines() const {
    const bool haveStep1 = haveStep1_;
    const bool haveStep2 = haveStep2_;
    const PushPullInputs& in = step1_.inputs;
    const auto of1 = [haveStep1](double v) { return haveStep1 ? ReportItem(v) : ReportItem(""); };
    const auto of2 = [haveStep2](double v) { return haveStep2 ? ReportItem(v) : ReportItem(""); };
    // The figures the window shows rounded stand in the report as shown.
    const auto shown = [](std::string_view name, double v) {
        return roundedAsShown(describe::kPushPullConverter.result(name), v);
    };
    return renderReport(
        {
            {tr("Расчет преобразователя напряжения").toStdString()},
            {std::string(36, '_')},
            {tr("Напряжение питания, В - ").toStdString(), zone, zone, of1(in.supplyVoltage_V)},
            {tr("Выходное напряжение, В - ").toStdString(), zone, zone, of1(in.outputVoltage_V)},
            {tr("Ток нагрузки, А - ").toStdString(), zone, zone, of1(in.loadCurrent_A)},
            {tr("Частота преобразования, кГц - ").toStdString(), zone, of1(in.frequency_kHz)},
            {tr("Ток коллектора максимальный, А - ").toStdString(), zone,
             of1(shown("peak-collector-current", step1_.peakCollectorCurrent_A))},
            {tr("Напряжение эмиттер-база, максимальное, В - ").toStdString(), direct,
             of1(shown("peak-collector-voltage", step1_.peakCollectorVoltage_V))},
            {tr("Сечение сердечника, см. - ").toStdString(), zone, zone, of2(step2_.section_cm2)},
            {tr("Индукция насыщения Bm, Т - ").toStdString(), zone, zone, of1(in.saturationInduction_T)},
            {tr("Резистор R1, Ом - ").toStdString(), zone, zone, of2(shown("r1", step2_.r1_Ohm))},
            {tr("Резистор R2, Ом - ").toStdString(), zone, zone, of2(shown("r2", step2_.r2_Ohm))},
            {tr("Обмотка W1, вит. - ").toStdString(), zone, zone, of2(step2_.w1Turns)},
            {tr("Диаметр провода W1, мм. - ").toStdString(), zone, zone, of2(step2_.w1WireDiameter_mm)},
            {tr("Обмотка W2, вит. - ").toStdString(), zone, zone, of2(step2_.w2Turns)},
            {tr("Диаметр провода W2, мм. - ").toStdString(), zone, zone, of2(step2_.w2WireDiameter_mm)},
            {tr("Обмотка W3, вит. - ").toStdString(), zone, zone, of2(step2_.w3Turns)},
            {tr("Диаметр провода W3, мм. - ").toStdString(), zone, zone, of2(step2_.w3WireDiameter_mm)},
        },
        reportDecimalSeparator());
}

} // namespace kelvra
