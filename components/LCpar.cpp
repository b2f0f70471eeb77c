/*
 * Builds the LC circuit window: pick which of inductance, capacitance or resonant frequency is
 * unknown and type the other two into data and data1. Option handlers relabel the two inputs so
 * their meaning follows the unknown; calculate reads them by position into first and second, and
 * computeLcCircuit interprets them by the unknown. A successful calculation shows the unknown and
 * the circuit figures, stores them in the members and passes a response curve to the
 * ResponsePlotCommand created in the constructor.
 */
#include "components/LCpar.h"

#include "components/LCparResponse.h"
#include "components/component_descriptions.h"
#include "filters/ResponsePlotCommand.h"
#include "framework/Modul1.h"

#include <QLabel>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "LCpar",
    .frame = {.outer = {0, 0, 7350, 6300}, .pointSize = 8},
    .firstField = "data",
    .helpPage = "lcpar.htm",
};

// X positions of the left and right result columns; every field in the window shares kFieldWidth.
constexpr int kLeftField = 2640;
constexpr int kRightField = 6120;
constexpr int kFieldWidth = 855;

// A left-column label runs from the window's margin to its field, a right-column one from the
// left field to its own; both take three rows of a wide font, centred on the field (the longest
// left label takes four, up to the labels of its neighbours).
constexpr TwipsRect leftLabel(int top) { return {120, top - 180, kLeftField - 60 - 120, 645}; }
// With kLeftField 2640 and width 855, a right label starts at 2640+855+60 = 3555 and is
// 6120−60−3555 = 2505 wide. A left label starts at 120 and is 2640−60−120 = 2460 wide.
constexpr TwipsRect rightLabel(int top) {
    return {kLeftField + kFieldWidth + 60, top - 180, kRightField - 60 - (kLeftField + kFieldWidth + 60), 645};
}
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::LCpar", "Расчет  L / C  параметров"), {2280, 0}),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::LCpar", "Неизвестный компонент"), {360, 480, 2175, 1575}),
    option("Opt1", QT_TRANSLATE_NOOP("kelvra::LCpar", "   Индуктивность"), {120, 330, 1935}).in("Frame1").selected(),
    option("Opt2", QT_TRANSLATE_NOOP("kelvra::LCpar", "   Емкость"), {120, 720, 1935}).in("Frame1"),
    option("Opt3", QT_TRANSLATE_NOOP("kelvra::LCpar", "   Частота"), {120, 1110, 1935}).in("Frame1"),
    picture("Image1", 113, {2640, 600, 2070, 1440})
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::LCpar", "Параллельный колебательный контур"),
               {2580, 2070, 2220, 555}, Qt::AlignHCenter | Qt::AlignTop),
    picture("Image2", 114, {4920, 600, 2070, 1440})
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::LCpar", "Последовательный колебательный контур"),
               {4860, 2070, 2340, 555}, Qt::AlignHCenter | Qt::AlignTop),
    button("start", QT_TRANSLATE_NOOP("kelvra::LCpar", "Старт"), {360, 2160, 2175, 855}).starts(1, "data"),
    input("data", {3960, 2760, kFieldWidth})
        .label("datat", QT_TRANSLATE_NOOP("kelvra::LCpar", "Емкость контура,  пФ"), {2580, 2640, 1320, 525}, kRight),
    input("data1", {kRightField, 2760, kFieldWidth})
        .label("datat1", QT_TRANSLATE_NOOP("kelvra::LCpar", "Частота, МГц"), {4875, 2640, 1185, 525}, kRight),
    result("detal", {kLeftField, 3480, kFieldWidth})
        .label("detalt", QT_TRANSLATE_NOOP("kelvra::LCpar", "Индуктивность контура, мкГ"), leftLabel(3480), kRight),
    result("chast", {kRightField, 3480, kFieldWidth})
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::LCpar", "Резонансная частота, МГц"), rightLabel(3480), kRight),
    result("soppos", {kLeftField, 4200, kFieldWidth})
        .label("soppost", QT_TRANSLATE_NOOP("kelvra::LCpar", "Резонансное сопротивление последовательного контура, Ом"),
               {120, 3960, kLeftField - 180, 780}, kRight),
    result("soppar", {kRightField, 4200, kFieldWidth})
        .label("soppart", QT_TRANSLATE_NOOP("kelvra::LCpar", "Резонансное сопротивление параллельного контура, кОм"),
               rightLabel(4200), kRight),
    result("dobrot", {kLeftField, 4920, kFieldWidth})
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::LCpar", "Ненагруженная добротность контура"), leftLabel(4920),
               kRight),
    result("xarsop", {kRightField, 4920, kFieldWidth})
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::LCpar", "Характеристическое сопротивление контура, Ом"),
               rightLabel(4920), kRight),
    result("selekt", {kLeftField, 5640, kFieldWidth})
        .label("Label7", QT_TRANSLATE_NOOP("kelvra::LCpar", "Селективность контура при расстройке на 10%, дБ"),
               leftLabel(5640), kRight),
    result("polos", {kRightField, 5640, kFieldWidth})
        .label("Label8", QT_TRANSLATE_NOOP("kelvra::LCpar", "Полоса пропускания контура по уровню 0,7  кГц"),
               rightLabel(5640), kRight),
};

// The texts that name the unknown and the two known values, per option.
struct OptionLabels {
    // detalt labels the result field detal; datat and datat1 label the inputs data and data1, in
    // the order calculate passes them on.
    const char* option;
    LcUnknown unknown;
    const char* detalt;
    const char* datat;
    const char* datat1;
};
// Opt1 takes capacitance then frequency, Opt2 inductance then frequency, and Opt3 capacitance then
// inductance. Opt3's frequency goes to chast, so detalt gets an untranslated dash text.
constexpr std::array<OptionLabels, 3> kOptionLabels{{
    {"Opt1", LcUnknown::Inductance, QT_TRANSLATE_NOOP("kelvra::LCpar", "Индуктивность контура, мкГ"),
     QT_TRANSLATE_NOOP("kelvra::LCpar", "Емкость контура,  пФ"), QT_TRANSLATE_NOOP("kelvra::LCpar", "Частота, МГц")},
    {"Opt2", LcUnknown::Capacitance, QT_TRANSLATE_NOOP("kelvra::LCpar", "Емкость контура,  пФ"),
     QT_TRANSLATE_NOOP("kelvra::LCpar", "Индуктивность контура, мкГ"),
     QT_TRANSLATE_NOOP("kelvra::LCpar", "Частота, МГц")},
    {"Opt3", LcUnknown::Frequency, "---------", QT_TRANSLATE_NOOP("kelvra::LCpar", "Емкость контура,  пФ"),
     QT_TRANSLATE_NOOP("kelvra::LCpar", "Индуктивность контура, мкГ")},
}};

constexpr char kQualityZeroText[] = QT_TRANSLATE_NOOP(
    "kelvra::LCpar", "Добротность контура получается равной нулю: индуктивность слишком мала для такой емкости. "
                     "Увеличьте индуктивность или уменьшите емкость !");

// A Q that rounds to 0 leaves the bandwidth without a value; it is explained by a message of the
// window's own and empties nothing, as both known values are to blame together.
constexpr RefusalStyle<LcOutcome> kRefusalStyles[] = {
    {LcOutcome::QualityRoundsToZero, {.text = kQualityZeroText}, RefusalCue::BeforeMessage, "data"},
};

} // namespace

LCpar::LCpar(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kLcCircuit}});
    // A new unknown renames the fields; the frequency option has no inductance or capacitance
    // result, so its label is greyed and the field emptied. The typed values stay.
    for (const OptionLabels& labels : kOptionLabels) {
        onOptionChosen(labels.option, [this, &labels] {
            setLabelText("detalt", tr(labels.detalt));
            setLabelText("datat", tr(labels.datat));
            setLabelText("datat1", tr(labels.datat1));
            // With frequency unknown, detal has nothing to show, so its label is greyed and any
            // earlier L or C is emptied.
            const bool frequencyUnknown = labels.unknown == LcUnknown::Frequency;
            get<QLabel>("detalt")->setEnabled(!frequencyUnknown);
            if (frequencyUnknown)
                setTextOf("detal", QString());
            Modul1::clearsound();
        });
    }
    // Built once per window; each successful calculate hands it a new curve.
    responsePlot_ = new ResponsePlotCommand(this, false, QStringLiteral("lcpar.htm"));
}

void LCpar::calculate(int) {
    // Reads by field name, with no description and no checks. Zero or negative values reach
    // computeLcCircuit, which reports any limit through its outcome.
    if (!readInputs({{"data", &first, InputCheck::None}, {"data1", &second, InputCheck::None}}))
        return;
    // Frequency is used if no option reads as checked.
    LcUnknown unknown = LcUnknown::Frequency;
    for (const OptionLabels& labels : kOptionLabels)
        if (isChecked(labels.option))
            unknown = labels.unknown;
    const LcCircuitResult answer = computeLcCircuit(unknown, first, second);
    // Returns true on a refusal, before any member is overwritten, so the members keep the last
    // successful values. Only QualityRoundsToZero uses the window's own message; other outcomes
    // use the shared texts.
    if (refuse<LcOutcome>(describe::kLcCircuitOutcomes, answer.outcome, kRefusalStyles))
        return;
    // Every member is refreshed, including the two values that were given.
    lkon = answer.inductance_uH;
    ckon = answer.capacitance_pF;
    fkon = answer.frequency_MHz;
    rpot = answer.lossResistance_Ohm;
    rho = answer.characteristicImpedance_Ohm;
    qkon = answer.quality;
    bandwidth = answer.bandwidth_kHz;
    selectivity = answer.selectivity_dB;
    const auto& described = describe::kLcCircuit;
    // Only an unknown L or C goes to detal; the frequency option leaves that field empty.
    if (unknown == LcUnknown::Inductance)
        showResults(described, {{"inductance", lkon}}, DoneCue::None);
    else if (unknown == LcUnknown::Capacitance)
        showResults(described, {{"capacitance", ckon}}, DoneCue::None);
    // The frequency is always shown, tagged "given" when it was an input. This last call keeps the
    // default cue, so it is the only one that signals completion.
    showResults(described, {{"frequency", fkon, unknown == LcUnknown::Frequency ? "" : "given"},
                            {"series-resonant-resistance", rpot},
                            {"characteristic-impedance", rho},
                            {"quality", qkon},
                            {"parallel-resonant-resistance", answer.parallelResistance},
                            {"bandwidth", bandwidth},
                            {"selectivity", selectivity}});
    // The curve is built from the same answer whose figures were just shown.
    responsePlot_->follow(lcResponseCurve(answer));
}

} // namespace kelvra
