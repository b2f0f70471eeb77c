#include "amplifiers/Lampk.h"

#include "amplifiers/AmplifierGrid.h"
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
constexpr const char* kAngles[] = {"30'", "60'", "90'", "120'", "150'"};
constexpr const char* kMargins[] = {"3", "5", "8", "10", "15", "20"};

// Stage-1 inputs fill three rows of three cells, "Старт 1" beside the last of them; the stage-2
// inputs stand in the row below, "Старт 2" under "Старт 1".
const Control kControls[] = {
    title("Label1", "Расчет усилителя мощности с общим катодом для ламп со \"средними\" характеристиками", {240, 90}),
    kInputs.labelled(input("Power", {}), "Подводимая мощность, Вт", 0, 0),
    kInputs.labelled(input("napan", {}), "Напряжение анода, В", 1, 0),
    kInputs.labelled(combo("ugol", "90'", {}).withItems(kAngles), "Угол отсечки", 2, 0),
    kInputs.labelled(input("pokoy", {}), "Ток покоя, А", 0, 1),
    kInputs.labelled(input("smes", {}), "Напряжение смещения, В", 1, 1),
    kInputs.labelled(combo("tip", "5", {}).withItems(kMargins), "Коэффициент запаса по входу", 2, 1),
    kInputs.labelled(input("naset2", {}), "Напряжение на 2-ой сетке, В", 0, 2),
    kInputs.labelled(input("eman", {}), "Наибольший ток эмиссии катода, А", 1, 2),
    kInputs.labelled(input("doppow", {}), "Допустимая мощность рассеяния на аноде, Вт", 2, 2),
    kInputs.placed(button("strt1", "Старт 1", {}).starts(1, kFocusNext), 3, 2),
    rule("Line2", {240, kInputs.rowTop(3) - 30, kInputs.width(4) - 480, 0}),
    kInputs.labelled(input("maxs1", {}), "Максимальное напряжение первой сетки , В  ", 0, 3),
    kInputs.labelled(input("mina", {}), "Остаточное напряжение на аноде, В", 1, 3),
    kInputs.placed(button("strt2", "Старт 2", {}).starts(2, kFocusNext), 3, 3),
    rule("Line1", {120, kInputs.bottom(4) + 90}).thickLine(),
    kResults.labelled(result("txtPowras", {}), "Постоянная мощность рассеяния, Вт", 0, 0),
    kResults.labelled(result("txtTokapos", {}), "Постоянный ток анода, А", 1, 0),
    kResults.labelled(result("txtTokamax", {}), "Максимальный ток анода , А", 2, 0),
    kResults.labelled(result("txtTokgaran", {}), "Ток 1-ой гармоники анода, А", 3, 0),
    kResults.labelled(input("txtPowkolsr", {}), "Средняя колебательная мощность, Вт", 0, 1),
    kResults.labelled(input("txtPowpod", {}), "Средняя подводимая мощность, Вт", 1, 1),
    kResults.labelled(input("txtPowsred", {}), "Средняя мощность рассеяния, Вт", 2, 1),
    kResults.labelled(input("txtPowmax", {}), "Мощность рассеяния в макс. реж., Вт", 3, 1),
    kResults.labelled(input("txtPowkol", {}), "Колебательная мощность, Вт", 0, 2),
    kResults.labelled(input("txtNapamp", {}), "Амплитуда напряжения на аноде, В", 1, 2),
    kResults.labelled(result("txtSopan", {}), "Сопротивление анодной нагрузки, Ом", 2, 2),
    kResults.labelled(input("txtNapvoz", {}), "Амплитуда возбуждения, В", 3, 2),
    kResults.labelled(input("txtTokposset1", {}), "Постоянный ток 1-ой сетки, А", 0, 3),
    kResults.labelled(input("txtTokgarset", {}), "Ток 1-ой гармоники 1-ой сетки, А", 1, 3),
    kResults.labelled(result("txtPowrass1", {}), "Мощность рассеяния 1-ой сетки, Вт", 2, 3),
    kResults.labelled(input("txtPowvoz", {}), "Мощность возбуждения, Вт", 3, 3),
    kResults.labelled(input("txtKPD", {}), "Максимальный КПД", 0, 4),
    kResults.labelled(result("txtRezsop", {}), "Нагрузочный резистор 1-ой сетки, кОм", 1, 4),
    kResults.labelled(result("txtSops1", {}), "Эквивалентное сопротивление 1-ой сетки, кОм", 2, 4),
    kResults.labelled(result("txtKoefus", {}), "Коэффициент усиления по мощности", 3, 4),
    kResults.labelled(result("txtKomb", {}), "Комбинационные составляющие 3-го порядка, дБ", 0, 5),
    kResults.labelled(result("txtTokmaxs2", {}), "Максимальный ток 2-ой сетки, А", 1, 5),
    kResults.labelled(result("txtPosttoks2", {}), "Постоянная состав. тока 2-ой сетки, А", 2, 5),
    kResults.labelled(result("txtPowrass2", {}), "Мощность рассеяния 2-ой сетки, Вт", 3, 5),
};

// The tube's limits are reported in boxes with an empty title, without a cue of their own.
constexpr Message limitMessage(const char* text) { return {.text = text, .title = ""}; }
constexpr Message inputMessage(const char* text) { return {.text = text}; }

// Inputs the formulas cannot serve are emptied and named; beyond the range of numbers is the
// common message.
constexpr Refusal<CommonCathodeStage1Outcome> kStage1Refusals[] = {
    {CommonCathodeStage1Outcome::InputPowerNotServed, "Power"},
    {CommonCathodeStage1Outcome::AnodeVoltageNotServed, "napan"},
    {CommonCathodeStage1Outcome::QuiescentCurrentNotServed, "pokoy",
     inputMessage("Ток покоя слишком велик: он должен быть меньше 1.05 постоянного тока анода "
                  "(подводимая мощность / напряжение анода)! Уменьшите ток покоя."),
     RefusalCue::BeforeMessage, "pokoy"},
    {CommonCathodeStage1Outcome::ScreenVoltageNotServed, "naset2"},
    {CommonCathodeStage1Outcome::DriveMarginNotServed, "tip",
     inputMessage("Коэффициент запаса по входу должен быть больше 1! Выберите его из списка."),
     RefusalCue::BeforeMessage, "tip"},
    {CommonCathodeStage1Outcome::BiasVoltageNotServed, "smes"},
    {CommonCathodeStage1Outcome::CutoffAngleNotServed, "ugol",
     inputMessage("Угол отсечки не найден в списке! Выберите угол отсечки из списка."), RefusalCue::BeforeMessage,
     "ugol"},
    {CommonCathodeStage1Outcome::EmissionExceeded, nullptr,
     limitMessage("Суммарный ток лампы превышает ток эмиссии катода! Измените вводимые параметры!"), RefusalCue::None,
     "Power"},
};

constexpr Refusal<CommonCathodeStage2Outcome> kStage2Refusals[] = {
    {CommonCathodeStage2Outcome::PeakGridVoltageNotServed, "maxs1",
     inputMessage("Амплитуда возбуждения (максимальное напряжение первой сетки минус напряжение смещения) "
                  "должна быть больше нуля! Измените максимальное напряжение первой сетки."),
     RefusalCue::BeforeMessage, "maxs1"},
    {CommonCathodeStage2Outcome::ResidualVoltageNotServed, "mina",
     inputMessage("Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его."),
     RefusalCue::BeforeMessage, "mina"},
    {CommonCathodeStage2Outcome::AnodeDissipationExceeded, nullptr,
     limitMessage("Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!"),
     RefusalCue::None, "Power"},
};

bool isInputRefusal(CommonCathodeStage1Outcome outcome) {
    return outcome != CommonCathodeStage1Outcome::Passed && outcome != CommonCathodeStage1Outcome::EmissionExceeded;
}

} // namespace

Lampk::Lampk(QWidget* parent) : CalculatorWindow(parent) { buildForm(kWindow, kControls); }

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
    if (!readInputs({{"Power", &in.inputPower_W},
                     {"pokoy", &in.quiescentCurrent_A},
                     {"napan", &in.anodeVoltage_V},
                     {"naset2", &in.screenVoltage_V},
                     {"eman", &in.emissionCurrent_A},
                     {"doppow", &in.permittedDissipation_W},
                     {"tip", &in.driveMarginFactor, InputCheck::None},
                     {"smes", &in.biasVoltage_V, InputCheck::None}}))
        return Next::Start1;
    opred();
    in.angle = angle_;
    const CommonCathodeStage1Result result = designCommonCathodeStage1(in);
    if (isInputRefusal(result.outcome)) {
        refuse<CommonCathodeStage1Outcome>(kStage1Refusals, result.outcome);
        return Next::Start1;
    }
    stage1_ = result.design;
    const CommonCathodeStage1Design& d = result.design;
    // The done cue sounds as the calculation starts, so it comes before the emission message too.
    showResults({{"txtPowras", d.quiescentDissipation_W, 1},
                 {"txtTokapos", d.anodeDirectCurrent_A, 2},
                 {"txtTokamax", d.peakAnodeCurrent_A, 2},
                 {"txtTokgaran", d.anodeCurrentAmplitude_A, 2}},
                DoneCue::Before);
    if (refuse<CommonCathodeStage1Outcome>(kStage1Refusals, result.outcome))
        return Next::Start1;
    return Next::Start2;
}

Lampk::Next Lampk::rasch2() {
    CommonCathodeStage2Inputs& in = stage2Inputs_;
    if (!readInputs({{"maxs1", &in.peakGridVoltage_V, InputCheck::None}, {"mina", &in.residualAnodeVoltage_V}}))
        return Next::Start2;
    const CommonCathodeStage2Result result = designCommonCathodeStage2(stage1Inputs_, stage1_, in);
    if (result.outcome == CommonCathodeStage2Outcome::PeakGridVoltageNotServed ||
        result.outcome == CommonCathodeStage2Outcome::ResidualVoltageNotServed) {
        refuse<CommonCathodeStage2Outcome>(kStage2Refusals, result.outcome);
        return Next::Start2;
    }
    Modul1::donesound();
    if (refuse<CommonCathodeStage2Outcome>(kStage2Refusals, result.outcome))
        return Next::Start1;
    const CommonCathodeStage2Design& d = result.design;
    showResults({{"txtPowkolsr", d.averageOutputPower_W, 0},
                 {"txtPowpod", d.averageInputPower_W, 0},
                 {"txtPowsred", d.averageDissipation_W, 0},
                 {"txtPowmax", d.peakDissipation_W, 0},
                 {"txtPowkol", d.outputPower_W, 0},
                 {"txtNapamp", d.anodeVoltageAmplitude_V, 0},
                 {"txtSopan", d.anodeLoad_Ohm, 0},
                 {"txtNapvoz", d.driveAmplitude_V, 0},
                 {"txtTokposset1", d.gridDirectCurrent_A, 4},
                 {"txtTokgarset", d.gridCurrentAmplitude_A, 4},
                 {"txtPowrass1", d.gridDissipation_W, 1},
                 {"txtPowvoz", d.drivePower_W, 1},
                 {"txtKPD", d.efficiency, 2},
                 {"txtRezsop", d.gridLoadResistor_kOhm, 2},
                 {"txtSops1", d.gridEquivalentResistance_kOhm, 2},
                 {"txtKoefus", d.powerGain, 1},
                 {"txtKomb", d.intermodulationLevel_dB, kUnrounded},
                 {"txtTokmaxs2", d.peakScreenCurrent_A, 2},
                 {"txtPosttoks2", d.screenDirectCurrent_A, 2},
                 {"txtPowrass2", d.screenDissipation_W, 1}},
                DoneCue::None);
    return Next::Start1;
}

} // namespace kelvra
