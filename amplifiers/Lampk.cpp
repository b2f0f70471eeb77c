#include "amplifiers/Lampk.h"

#include "amplifiers/AmplifierGrid.h"
#include "amplifiers/amplifier_descriptions.h"
#include "framework/Modul1.h"

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Lampk",
    .frame = {.client = {0, 0, 13680, 9510}, .widenFor = "Label1"},
    .firstField = "Power",
    .helpPage = "lampk.htm",
};

constexpr AmplifierGrid kInputs{.cellWidth = 3300, .top = 480};
constexpr AmplifierGrid kResults{.cellWidth = 3300, .top = kInputs.bottom(4) + 240};

// Stage-1 inputs fill three rows of three cells, "Старт 1" beside the last of them; the stage-2
// inputs stand in the row below, "Старт 2" under "Старт 1".
const Control kControls[] = {
    title("Label1",
          QT_TRANSLATE_NOOP("kelvra::Lampk",
                            "Расчет усилителя мощности с общим катодом для ламп со \"средними\" характеристиками"),
          {240, 90}),
    kInputs.labelled(input("Power", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Подводимая мощность, Вт"), 0, 0),
    kInputs.labelled(input("napan", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Напряжение анода, В"), 1, 0),
    kInputs.labelled(
        combo("ugol", "90'", {}).withItems(choiceItems(describe::kTubeCommonCathode.input("cutoff-angle-deg"))),
        QT_TRANSLATE_NOOP("kelvra::Lampk", "Угол отсечки"), 2, 0),
    kInputs.labelled(input("pokoy", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Ток покоя, А"), 0, 1),
    kInputs.labelled(input("smes", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Напряжение смещения, В"), 1, 1),
    kInputs.labelled(combo("tip", "5", {}).withItems(choiceItems(describe::kTubeCommonCathode.input("drive-margin"))),
                     QT_TRANSLATE_NOOP("kelvra::Lampk", "Коэффициент запаса по входу"), 2, 1),
    kInputs.labelled(input("naset2", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Напряжение на 2-ой сетке, В"), 0, 2),
    kInputs.labelled(input("eman", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Наибольший ток эмиссии катода, А"), 1, 2),
    kInputs.labelled(input("doppow", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lampk", "Допустимая мощность рассеяния на аноде, Вт"), 2, 2),
    kInputs.placed(button("strt1", QT_TRANSLATE_NOOP("kelvra::Lampk", "Старт 1"), {}).starts(1, kFocusNext), 3, 2),
    rule("Line2", {240, kInputs.rowTop(3) - 30, kInputs.width(4) - 480, 0}),
    kInputs.labelled(input("maxs1", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lampk", "Максимальное напряжение первой сетки , В  "), 0, 3),
    kInputs.labelled(input("mina", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Остаточное напряжение на аноде, В"), 1, 3),
    kInputs.placed(button("strt2", QT_TRANSLATE_NOOP("kelvra::Lampk", "Старт 2"), {}).starts(2, kFocusNext), 3, 3),
    rule("Line1", {120, kInputs.bottom(4) + 90}).thickLine(),
    kResults.labelled(result("txtPowras", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Постоянная мощность рассеяния, Вт"),
                      0, 0),
    kResults.labelled(result("txtTokapos", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Постоянный ток анода, А"), 1, 0),
    kResults.labelled(result("txtTokamax", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Максимальный ток анода , А"), 2, 0),
    kResults.labelled(result("txtTokgaran", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Ток 1-ой гармоники анода, А"), 3,
                      0),
    kResults.labelled(input("txtPowkolsr", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Средняя колебательная мощность, Вт"), 0, 1),
    kResults.labelled(input("txtPowpod", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Средняя подводимая мощность, Вт"), 1,
                      1),
    kResults.labelled(input("txtPowsred", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Средняя мощность рассеяния, Вт"), 2,
                      1),
    kResults.labelled(input("txtPowmax", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Мощность рассеяния в макс. реж., Вт"),
                      3, 1),
    kResults.labelled(input("txtPowkol", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Колебательная мощность, Вт"), 0, 2),
    kResults.labelled(input("txtNapamp", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Амплитуда напряжения на аноде, В"), 1,
                      2),
    kResults.labelled(result("txtSopan", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Сопротивление анодной нагрузки, Ом"),
                      2, 2),
    kResults.labelled(input("txtNapvoz", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Амплитуда возбуждения, В"), 3, 2),
    kResults.labelled(input("txtTokposset1", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Постоянный ток 1-ой сетки, А"), 0,
                      3),
    kResults.labelled(input("txtTokgarset", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Ток 1-ой гармоники 1-ой сетки, А"),
                      1, 3),
    kResults.labelled(result("txtPowrass1", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Мощность рассеяния 1-ой сетки, Вт"), 2, 3),
    kResults.labelled(input("txtPowvoz", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Мощность возбуждения, Вт"), 3, 3),
    kResults.labelled(input("txtKPD", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Максимальный КПД"), 0, 4),
    kResults.labelled(result("txtRezsop", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Нагрузочный резистор 1-ой сетки, кОм"), 1, 4),
    kResults.labelled(result("txtSops1", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Эквивалентное сопротивление 1-ой сетки, кОм"), 2, 4),
    kResults.labelled(result("txtKoefus", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Коэффициент усиления по мощности"),
                      3, 4),
    kResults.labelled(result("txtKomb", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Комбинационные составляющие 3-го порядка, дБ"), 0, 5),
    kResults.labelled(result("txtTokmaxs2", {}), QT_TRANSLATE_NOOP("kelvra::Lampk", "Максимальный ток 2-ой сетки, А"),
                      1, 5),
    kResults.labelled(result("txtPosttoks2", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Постоянная состав. тока 2-ой сетки, А"), 2, 5),
    kResults.labelled(result("txtPowrass2", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lampk", "Мощность рассеяния 2-ой сетки, Вт"), 3, 5),
};

// The tube's limits are reported in boxes with an empty title, without a cue of their own.
constexpr Message limitMessage(const char* text) { return {.text = text, .title = ""}; }
constexpr Message inputMessage(const char* text) { return {.text = text}; }

// Inputs the formulas cannot serve are emptied and named; beyond the range of numbers is the
// common message.
constexpr RefusalStyle<CommonCathodeStage1Outcome> kStage1Styles[] = {
    {CommonCathodeStage1Outcome::QuiescentCurrentNotServed,
     inputMessage(QT_TRANSLATE_NOOP("kelvra::Lampk",
                                    "Ток покоя слишком велик: он должен быть меньше 1.05 постоянного тока анода "
                                    "(подводимая мощность / напряжение анода)! Уменьшите ток покоя.")),
     RefusalCue::BeforeMessage, "pokoy"},
    {CommonCathodeStage1Outcome::DriveMarginNotServed,
     inputMessage(QT_TRANSLATE_NOOP("kelvra::Lampk",
                                    "Коэффициент запаса по входу должен быть больше 1! Выберите его из списка.")),
     RefusalCue::BeforeMessage, "tip"},
    {CommonCathodeStage1Outcome::CutoffAngleNotServed,
     inputMessage(
         QT_TRANSLATE_NOOP("kelvra::Lampk", "Угол отсечки не найден в списке! Выберите угол отсечки из списка.")),
     RefusalCue::BeforeMessage, "ugol"},
    {CommonCathodeStage1Outcome::EmissionExceeded,
     limitMessage(QT_TRANSLATE_NOOP("kelvra::Lampk",
                                    "Суммарный ток лампы превышает ток эмиссии катода! Измените вводимые параметры!")),
     RefusalCue::None, "Power"},
};

constexpr RefusalStyle<CommonCathodeStage2Outcome> kStage2Styles[] = {
    {CommonCathodeStage2Outcome::PeakGridVoltageNotServed,
     inputMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lampk", "Амплитуда возбуждения (максимальное напряжение первой сетки минус напряжение смещения) "
                          "должна быть больше нуля! Измените максимальное напряжение первой сетки.")),
     RefusalCue::BeforeMessage, "maxs1"},
    {CommonCathodeStage2Outcome::ResidualVoltageNotServed,
     inputMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lampk", "Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.")),
     RefusalCue::BeforeMessage, "mina"},
    {CommonCathodeStage2Outcome::AnodeDissipationExceeded,
     limitMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lampk", "Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!")),
     RefusalCue::None, "Power"},
};

bool isInputRefusal(CommonCathodeStage1Outcome outcome) {
    return outcome != CommonCathodeStage1Outcome::Passed && outcome != CommonCathodeStage1Outcome::EmissionExceeded;
}

} // namespace

Lampk::Lampk(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kTubeCommonCathode}});
}

// Stage 2 follows a stage 1 that passed; a command that is not the awaited one waits in startflag
// until the next command overwrites it. A cycle that starts again (Esc, activation) starts with no
// command pending, so a "Старт 1" given while stage 2 was awaited does not run by itself.
Cycle Lampk::cycle() {
    startflag = 0;
    for (;;) {
        co_await waitStart({1});
        if (rasch1() == Next::Start1)
            continue;
        do {
            co_await waitStart({2});
        } while (rasch2() == Next::Start2);
    }
}

// A text that matches no item keeps the coefficients found last.
void Lampk::opred() {
    if (const auto found = findTubeCutoffAngle(textOf("ugol").toStdString()))
        angle_ = *found;
}

Lampk::Next Lampk::rasch1() {
    CommonCathodeStage1Inputs& in = stage1Inputs_;
    if (!readInputs(describe::kTubeCommonCathode, {{"input-power-w", &in.inputPower_W},
                                                   {"quiescent-current-a", &in.quiescentCurrent_A},
                                                   {"anode-voltage-v", &in.anodeVoltage_V},
                                                   {"screen-voltage-v", &in.screenVoltage_V},
                                                   {"emission-current-a", &in.emissionCurrent_A},
                                                   {"permitted-anode-dissipation-w", &in.permittedDissipation_W},
                                                   {"drive-margin", &in.driveMarginFactor, InputCheck::None},
                                                   {"bias-voltage-v", &in.biasVoltage_V, InputCheck::None}}))
        return Next::Start1;
    opred();
    in.angle = angle_;
    const CommonCathodeStage1Result result = designCommonCathodeStage1(in);
    if (isInputRefusal(result.outcome)) {
        refuse<CommonCathodeStage1Outcome>(describe::kTubeCommonCathodeStage1Outcomes, result.outcome, kStage1Styles);
        return Next::Start1;
    }
    stage1_ = result.design;
    const CommonCathodeStage1Design& d = result.design;
    // The done cue sounds as the calculation starts, so it comes before the emission message too.
    showResults(describe::kTubeCommonCathode,
                {{"quiescent-dissipation", d.quiescentDissipation_W},
                 {"anode-direct-current", d.anodeDirectCurrent_A},
                 {"peak-anode-current", d.peakAnodeCurrent_A},
                 {"anode-current-amplitude", d.anodeCurrentAmplitude_A}},
                DoneCue::Before);
    if (refuse<CommonCathodeStage1Outcome>(describe::kTubeCommonCathodeStage1Outcomes, result.outcome, kStage1Styles))
        return Next::Start1;
    return Next::Start2;
}

Lampk::Next Lampk::rasch2() {
    CommonCathodeStage2Inputs& in = stage2Inputs_;
    if (!readInputs(describe::kTubeCommonCathode, {{"peak-grid-voltage-v", &in.peakGridVoltage_V, InputCheck::None},
                                                   {"residual-anode-voltage-v", &in.residualAnodeVoltage_V}}))
        return Next::Start2;
    const CommonCathodeStage2Result result = designCommonCathodeStage2(stage1Inputs_, stage1_, in);
    if (result.outcome == CommonCathodeStage2Outcome::PeakGridVoltageNotServed ||
        result.outcome == CommonCathodeStage2Outcome::ResidualVoltageNotServed) {
        refuse<CommonCathodeStage2Outcome>(describe::kTubeCommonCathodeStage2Outcomes, result.outcome, kStage2Styles);
        return Next::Start2;
    }
    Modul1::donesound();
    if (refuse<CommonCathodeStage2Outcome>(describe::kTubeCommonCathodeStage2Outcomes, result.outcome, kStage2Styles))
        return Next::Start1;
    const CommonCathodeStage2Design& d = result.design;
    showResults(describe::kTubeCommonCathode,
                {{"average-output-power", d.averageOutputPower_W},
                 {"average-input-power", d.averageInputPower_W},
                 {"average-dissipation", d.averageDissipation_W},
                 {"peak-dissipation", d.peakDissipation_W},
                 {"output-power", d.outputPower_W},
                 {"anode-voltage-amplitude", d.anodeVoltageAmplitude_V},
                 {"anode-load", d.anodeLoad_Ohm},
                 {"drive-amplitude", d.driveAmplitude_V},
                 {"grid-direct-current", d.gridDirectCurrent_A},
                 {"grid-current-amplitude", d.gridCurrentAmplitude_A},
                 {"grid-dissipation", d.gridDissipation_W},
                 {"drive-power", d.drivePower_W},
                 {"efficiency", d.efficiency},
                 {"grid-load-resistor", d.gridLoadResistor_kOhm},
                 {"grid-equivalent-resistance", d.gridEquivalentResistance_kOhm},
                 {"power-gain", d.powerGain},
                 {"intermodulation-level", d.intermodulationLevel_dB},
                 {"peak-screen-current", d.peakScreenCurrent_A},
                 {"screen-direct-current", d.screenDirectCurrent_A},
                 {"screen-dissipation", d.screenDissipation_W}},
                DoneCue::None);
    return Next::Start1;
}

} // namespace kelvra
