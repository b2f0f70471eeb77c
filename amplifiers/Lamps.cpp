#include "amplifiers/Lamps.h"

#include "amplifiers/AmplifierGrid.h"
#include "amplifiers/amplifier_descriptions.h"
#include "framework/Modul1.h"

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Lamps",
    .frame = {.client = {0, 0, 11280, 8640}, .widenFor = "Label1"},
    .firstField = "Napan",
    .helpPage = "lamps.htm",
};

constexpr AmplifierGrid kInputs{.cellWidth = 3600, .top = 480};
constexpr AmplifierGrid kResults{.cellWidth = 3600, .top = kInputs.bottom(4) + 240};

// Stage-1 inputs in the first three rows with "Старт 1" after the last; the stage-2 inputs and
// "Старт 2" in the row below.
const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Lamps", "Расчет усилителя мощности с общей сеткой"), {240, 90}),
    kInputs.labelled(input("Napan", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Напряжение анода, В"), 0, 0),
    kInputs.labelled(input("Podpow", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Подводимая мощность, Вт"), 1, 0),
    kInputs.labelled(input("Doppow", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lamps", "Допустимая мощность рассеяния на аноде, Вт"), 2, 0),
    kInputs.labelled(input("Powset1", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lamps", "Допустимая мощность рассеяния 1-ой сетки, Вт"), 0, 1),
    kInputs.labelled(input("Powset2", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lamps", "Допустимая мощность рассеяния 2-ой сетки, Вт"), 1, 1),
    kInputs.labelled(input("Naset2", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Напряжение экранной сетки, В"), 2, 1),
    kInputs.labelled(input("Smes", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Напряжение смещения, В"), 0, 2),
    kInputs.labelled(input("Tokpok", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Ток покоя анода, А"), 1, 2),
    kInputs.placed(button("Command1", QT_TRANSLATE_NOOP("kelvra::Lamps", "Старт 1"), {}).starts(1, kFocusNext), 2, 2),
    rule("Line2", {240, kInputs.rowTop(3) - 30, kInputs.width(3) - 480, 0}),
    kInputs.labelled(input("Ostnap", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Остаточное напряжение на аноде, В"), 0,
                     3),
    kInputs.labelled(input("Maxset1", {}),
                     QT_TRANSLATE_NOOP("kelvra::Lamps", "Максимальное напряжение на 1-ой сетке, В"), 1, 3),
    kInputs.placed(button("Command2", QT_TRANSLATE_NOOP("kelvra::Lamps", "Старт 2"), {}).starts(2, kFocusNext), 2, 3),
    rule("Line1", {120, kInputs.bottom(4) + 90}).thickLine(),
    kResults.labelled(result("txtRaspokan", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Мощность рассеяния в покое, Вт"),
                      0, 0),
    kResults.labelled(result("txtMaxtokan", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Максимальный импульсный ток анода, А"), 1, 0),
    kResults.labelled(result("txtTokpost", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Постоянная составляющая тока анода, А"), 2, 0),
    kResults.labelled(result("txtRasmaxan", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Максимальная рассеиваемая мощность, Вт"), 0, 1),
    kResults.labelled(result("txtAmpan", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Амплитуда переменного напряжения на аноде, В"), 1, 1),
    kResults.labelled(result("txtTokangar", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Амплитуда 1-ой гармоники тока анода, А"), 2, 1),
    kResults.labelled(result("txtAmpkat", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Амплитуда возбуждения на катоде, В"),
                      0, 2),
    kResults.labelled(result("txtPowvoz", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Мощность возбуждения, Вт"), 1, 2),
    kResults.labelled(result("txtSopvx", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Входное сопротивление, Ом"), 2, 2),
    kResults.labelled(result("txtPowotd", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Отдаваемая мощность, Вт"), 0, 3),
    kResults.labelled(result("txtPowproh", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Мощность проходящая в нагрузку из входной цепи, Вт"), 1, 3),
    kResults.labelled(result("txtAnnagr", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "Сопротивление анодной нагрузки, Ом"),
                      2, 3),
    kResults.labelled(result("txtKPD", {}), QT_TRANSLATE_NOOP("kelvra::Lamps", "КПД усилителя"), 0, 4),
    kResults.labelled(result("txtPowset1", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Мощность рассеиваемая 1-ой сеткой, Вт"), 1, 4),
    kResults.labelled(result("txtPowset2", {}),
                      QT_TRANSLATE_NOOP("kelvra::Lamps", "Мощность рассеиваемая 2-ой сеткой, Вт"), 2, 4),
};

// The tube's limits are reported in boxes with an empty title, without a cue of their own.
constexpr Message limitMessage(const char* text) { return {.text = text, .title = ""}; }
constexpr Message inputMessage(const char* text) { return {.text = text}; }

constexpr RefusalStyle<CommonGridStage2Outcome> kStage2Styles[] = {
    {CommonGridStage2Outcome::PeakGridVoltageNotServed,
     inputMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lamps", "Амплитуда возбуждения на катоде (максимальное напряжение на 1-ой сетке минус напряжение "
                          "смещения) должна быть больше нуля! Измените максимальное напряжение на 1-ой сетке.")),
     RefusalCue::BeforeMessage, "Maxset1"},
    {CommonGridStage2Outcome::ResidualVoltageNotServed,
     inputMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lamps", "Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.")),
     RefusalCue::BeforeMessage, "Ostnap"},
    {CommonGridStage2Outcome::AnodeDissipationExceeded,
     limitMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lamps", "Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!")),
     RefusalCue::None, "Napan"},
    {CommonGridStage2Outcome::ScreenDissipationExceeded,
     limitMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lamps", "Мощность рассеяния на 2 сетке превышает паспортные данные! Измените вводимые параметры!")),
     RefusalCue::None, "Napan"},
    {CommonGridStage2Outcome::GridDissipationExceeded,
     limitMessage(QT_TRANSLATE_NOOP(
         "kelvra::Lamps", "Мощность рассеяния на 1 сетке превышает паспортные данные! Измените вводимые параметры!")),
     RefusalCue::None, "Napan"},
};

} // namespace

Lamps::Lamps(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kTubeCommonGrid}});
}

// Stage 2 follows a completed stage 1 and is awaited again after a refused input or a dissipation
// message. A cycle that starts again (Esc, activation) starts with no command pending, so a
// "Старт 1" given while stage 2 was awaited does not run by itself.
Cycle Lamps::cycle() {
    startflag = 0;
    for (;;) {
        co_await waitStart({1});
        if (!stage1())
            continue;
        do {
            co_await waitStart({2});
        } while (!stage2());
    }
}

bool Lamps::stage1() {
    CommonGridStage1Inputs& in = stage1Inputs_;
    if (!readInputs(describe::kTubeCommonGrid, {{"permitted-anode-dissipation-w", &in.permittedAnodeDissipation_W},
                                                {"quiescent-current-a", &in.quiescentCurrent_A},
                                                {"anode-voltage-v", &in.anodeVoltage_V},
                                                {"screen-voltage-v", &in.screenVoltage_V},
                                                {"bias-voltage-v", &in.biasVoltage_V, InputCheck::None},
                                                {"input-power-w", &in.inputPower_W},
                                                {"permitted-grid-dissipation-w", &in.permittedGridDissipation_W},
                                                {"permitted-screen-dissipation-w", &in.permittedScreenDissipation_W}}))
        return false;
    const CommonGridStage1Result result = designCommonGridStage1(in);
    // Inputs beyond the range of numbers are refused with the common message.
    if (refuse<CommonGridStage1Outcome>(describe::kTubeCommonGridStage1Outcomes, result.outcome))
        return false;
    stage1_ = result.design;
    showResults(describe::kTubeCommonGrid, {{"quiescent-dissipation", stage1_.quiescentDissipation_W},
                                            {"peak-anode-current", stage1_.peakAnodeCurrent_A},
                                            {"anode-direct-current", stage1_.anodeDirectCurrent_A}});
    return true;
}

bool Lamps::stage2() {
    CommonGridStage2Inputs& in = stage2Inputs_;
    if (!readInputs(describe::kTubeCommonGrid, {{"peak-grid-voltage-v", &in.peakGridVoltage_V, InputCheck::None},
                                                {"residual-anode-voltage-v", &in.residualAnodeVoltage_V}}))
        return false;
    const CommonGridStage2Result result = designCommonGridStage2(stage1Inputs_, stage1_, in);
    if (refuse<CommonGridStage2Outcome>(describe::kTubeCommonGridStage2Outcomes, result.outcome, kStage2Styles))
        return false;
    const CommonGridStage2Design& d = result.design;
    showResults(describe::kTubeCommonGrid,
                {{"grid-dissipation", d.gridDissipation_W, d.gridDissipationComputed ? "" : "not-computed"}},
                DoneCue::None);
    showResults(describe::kTubeCommonGrid, {{"anode-dissipation", d.anodeDissipation_W},
                                            {"anode-voltage-amplitude", d.anodeVoltageAmplitude_V},
                                            {"anode-current-amplitude", d.anodeCurrentAmplitude_A},
                                            {"cathode-drive-amplitude", d.cathodeDriveAmplitude_V},
                                            {"drive-power", d.drivePower_W},
                                            {"input-resistance", d.inputResistance_Ohm},
                                            {"output-power", d.outputPower_W},
                                            {"passed-drive-power", d.passedDrivePower_W},
                                            {"anode-load", d.anodeLoad_Ohm},
                                            {"efficiency", d.efficiency},
                                            {"screen-dissipation", d.screenDissipation_W}});
    return true;
}

} // namespace kelvra
