#include "filters/Aktivpf.h"

#include "filters/ResponsePlotCommand.h"
#include "filters/filter_descriptions.h"
#include "filters/response_designs.h"
#include "filters/standard_parts.h"
#include "framework/Dialog.h"
#include "framework/Modul1.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Aktivpf",
    .frame = {.client = {0, 0, 8400, 5340}},
    .firstField = "fcentr",
    .helpPage = "aktivpf.htm",
    .exitItem = "expl",
};

constexpr const char* kGains[] = {"1", "2", "4", "6", "8", "10", "20"};

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Расчет полосового фильтра"), {360, 90}),
    rule("Line1", {120, 480}),
    frame("Frame1", "", {120, 600, 8160, 1320}),
    input("fcentr", {2700, 210, 975})
        .in("Frame1")
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Центральная частота , кГц"), 120),
    input("fpol", {2700, 810, 975})
        .in("Frame1")
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Ширина полосы пропускания, кГц"), 120),
    combo("koper", "1", {6360, 195, 1200})
        .withItems(kGains)
        .in("Frame1")
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Коэффициент передачи"), 3960),
    input("kond", {6360, 810, 1200})
        .in("Frame1")
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Емкость конденсатора, нФ"), 3960),
    frame("Frame2", "", {120, 2040, 8160, 2640}),
    picture("Image1", 100, {120, 120, 3600, 2400}).in("Frame2"),
    button("strt", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Старт"), {360, 4800}).starts(1, "fcentr"),
    // Wide enough for the quality factor's fifteen digits.
    result("rt1", {5880, 300, 2160})
        .in("Frame2")
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "R1, кОм"), 3900),
    result("rt2", {5880, 900, 2160})
        .in("Frame2")
        .label("Label7", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "R2, кОм"), 3900),
    result("rt3", {5880, 1500, 2160})
        .in("Frame2")
        .label("Label8", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "R3, кОм"), 3900),
    result("dob", {5880, 2100, 2160})
        .in("Frame2")
        .label("Label9", QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Добротность фильтра"), 3900),
};

constexpr RefusalStyle<BandPassOutcome> kRefusalStyles[] = {
    {BandPassOutcome::BandTooWideForGain,
     {.text = QT_TRANSLATE_NOOP("kelvra::Aktivpf",
                                "Такой фильтр построить нельзя: для заданного коэффициента передачи полоса пропускания "
                                "слишком широка (нужно 2·Q² > K, где Q = частота / полоса). Уменьшите ширину полосы "
                                "пропускания или коэффициент передачи !"),
      .icon = MessageIcon::Warning}},
    // Inputs that each pass their check can still give a resistance beyond the range of numbers:
    // the common refusal, with nothing emptied.
};

constexpr Message kNothingToSave{
    .text =
        QT_TRANSLATE_NOOP("kelvra::Aktivpf", "Сохранять пока нечего: сначала выполните расчет (кнопка \"Старт\").")};

} // namespace

Aktivpf::Aktivpf(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kBandPassFilter}});
    addReportSaveCommand(QStringLiteral("svpl"), [this] { return reportLines(); }, [this] { saveCommand(); });
    responsePlot_ = new ResponsePlotCommand(this, false);
}

// Each input is checked as it is read, in the order centre frequency, band width, gain,
// capacitance, so only the first wrong field is emptied.
void Aktivpf::calculate(int) {
    const auto& described = describe::kBandPassFilter;
    if (!readInputs(described,
                    {{"centre-frequency-khz", &f0}, {"bandwidth-khz", &bw}, {"gain", &kp}, {"capacitance-nf", &cn}}))
        return;
    const BandPassResult result = designBandPass({f0, bw, kp, cn});
    if (refuse<BandPassOutcome>(describe::kBandPassFilterOutcomes, result.outcome, kRefusalStyles))
        return;
    const BandPassDesign& d = result.design;
    f0 = d.centreFrequency_Hz;
    bw = d.bandWidth_Hz;
    q = d.q;
    res1 = d.r1Shown_kOhm;
    res2 = d.r2Shown_kOhm;
    res3 = d.r3Shown_kOhm;
    designed = true;
    showResults(described, {{"r1", res1}, {"r2", res2}, {"r3", res3}, {"q", q}});
    ResponseDesign design = bandPassResponse(res1, res2, res3, cn, f0);
    design.parts = std::make_shared<const PartsDesign>(bandPassParts(res1, res2, res3, cn, f0));
    responsePlot_->follow(std::move(design));
    keepReport();
}

void Aktivpf::saveCommand() {
    if (!designed) {
        applyRefusal(nullptr, kNothingToSave, RefusalCue::BeforeMessage, nullptr);
        return;
    }
    saveReport();
}

std::vector<std::string> Aktivpf::reportLines() const {
    const std::string dashes(30, '-');
    return renderReport(
        {
            {tr("      Полосовой фильтр").toStdString()},
            {dashes},
            {tr("R1, кОм - ").toStdString(), zone, zone, res1},
            {tr("R2, кОм - ").toStdString(), zone, zone, res2},
            {tr("R3, кОм -").toStdString(), zone, zone, res3},
            {tr("Добротность - ").toStdString(), zone, q},
            {dashes},
        },
        reportDecimalSeparator());
}

} // namespace kelvra
