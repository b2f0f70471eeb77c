/*
 * Lays out and runs the field-effect power-stage calculator window from constant tables, in the
 * same way as the bipolar window. List lookups keep transistor_ and angle_; calculate() reads
 * three numbers, refuses an empty list, designs with designFetAmplifier, and shows eighteen
 * figures or a styled refusal. The window also reroutes its exit action: the action sets
 * exitChosen_ before closing. closeEvent raises the main window only while that flag is set and
 * then clears it, so closing by the window frame leaves the main window where it is.
 */
#include "amplifiers/Tranpo.h"

#include "amplifiers/AmplifierGrid.h"
#include "amplifiers/amplifier_descriptions.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>

namespace kelvra {
namespace {

// The name matches kFetAmplifier.window. The client area is taller than the bipolar window's, 7770
// against 6900, to hold eighteen results instead of fifteen.
const WindowSetup kWindow{
    .name = "Tranpo",
    .frame = {.client = {0, 0, 11280, 7770}, .widenFor = "Label1"},
    .firstField = "tranbox",
    .helpPage = "tranpo.htm",
};

// Same input grid as the bipolar window: cells 3600 wide, first row at 480.
constexpr AmplifierGrid kInputs{.cellWidth = 3600, .top = 480};
// Derived from kInputs, as is the rule's position in kControls, so moving the input grid moves
// both.
constexpr AmplifierGrid kResults{.cellWidth = 3600, .top = kInputs.bottom(2) + 240};

// Items of both lists come from the kFetAmplifier description. The start button here is built with
// starts(1) alone, without the kFocusNext the bipolar window passes.
const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Tranpo", "Расчет усилителя мощности на полевом транзисторе"), {240, 90}),
    kInputs.labelled(combo("tranbox", "", {}).withItems(choiceItems(describe::kFetAmplifier.input("transistor"))),
                     QT_TRANSLATE_NOOP("kelvra::Tranpo", "Тип транзистора"), 0, 0),
    kInputs.labelled(input("Napit", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Напряжение питания, В"), 1, 0),
    kInputs.labelled(input("Hifi", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Верхняя частота усилителя, МГц"), 2, 0),
    kInputs.labelled(combo("ubox", "", {}).withItems(choiceItems(describe::kFetAmplifier.input("cutoff-angle-deg"))),
                     QT_TRANSLATE_NOOP("kelvra::Tranpo", "Угол отсечки, град."), 0, 1),
    kInputs.labelled(input("Kolpow", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Колебательная мощность, Вт"), 1, 1),
    kInputs.placed(button("strt", QT_TRANSLATE_NOOP("kelvra::Tranpo", "Старт"), {}).starts(1), 2, 1),
    rule("Line1", {120, kInputs.bottom(2) + 90}).thickLine(),
    kResults.labelled(result("txtNapgar", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Амплитуда напряжения 1-ой гармоники, В"), 0, 0),
    kResults.labelled(result("txtMaxnapst", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Максимальное напряжение на стоке, В"), 1, 0),
    kResults.labelled(result("txtMaxtokst", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Максимальный импульсный ток стока, А"), 2, 0),
    kResults.labelled(result("txtTokgar", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Амплитуда тока 1-ой гармоники, А"),
                      0, 1),
    kResults.labelled(result("txtTokpos", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Постоянная составляющая тока стока, А"), 1, 1),
    kResults.labelled(result("txtPowpod", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Подводимая мощность, Вт"), 2, 1),
    kResults.labelled(result("txtKpd", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "КПД стоковой цепи"), 0, 2),
    kResults.labelled(result("txtPowras", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Мощность рассеиваемая на стоке, Вт"), 1, 2),
    kResults.labelled(result("txtNag", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Сопротивление нагрузки, Ом"), 2, 2),
    kResults.labelled(result("txtNapkan", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Амплитуда напряжения на канале, В"),
                      0, 3),
    kResults.labelled(result("txtNapsmes", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Напряжение смещения на затворе, В"), 1, 3),
    kResults.labelled(result("txtMaxnapzat", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Максимальное напряжение на затворе, В"), 2, 3),
    kResults.labelled(result("txtAmptokzat", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Амплитуда тока затвора, А"), 0,
                      4),
    kResults.labelled(result("txtVxodsoprez", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Резистивное входное сопротивление, Ом"), 1, 4),
    kResults.labelled(result("txtVxodsoprea", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Реактивное входное сопротивлен., Ом"), 2, 4),
    kResults.labelled(result("txtVoz", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Мощность возбуждения, Вт"), 0, 5),
    kResults.labelled(result("txtUsil", {}), QT_TRANSLATE_NOOP("kelvra::Tranpo", "Коэффициент усиления по мощности"), 1,
                      5),
    kResults.labelled(result("txtPowrast", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranpo", "Мощность рассеиваемая транзистором, Вт"), 2, 5),
};

// QT_TRANSLATE_NOOP leaves each literal unchanged and only marks it under "kelvra::Tranpo", which
// keeps the style table constexpr.
constexpr Message designMessage(const char* text) { return {.text = text}; }

// The design limits of the transistor put the focus on the supply voltage; the inputs the formulas
// cannot serve are named.
constexpr RefusalStyle<FetAmplifierOutcome> kRefusalStyles[] = {
    {FetAmplifierOutcome::SupplyVoltageTooHigh,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranpo", "Напряжение питания слишком высоко! Укажите другое значение.")),
     RefusalCue::BeforeMessage, "Napit"},
    {FetAmplifierOutcome::SupplyVoltageNotServed,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranpo",
                                     "Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! "
                                     "Укажите другое значение.")),
     RefusalCue::BeforeMessage, "Napit"},
    {FetAmplifierOutcome::CutoffAngleNotServed,
     designMessage(
         QT_TRANSLATE_NOOP("kelvra::Tranpo", "Угол отсечки не найден в списке! Выберите угол отсечки из списка.")),
     RefusalCue::BeforeMessage, "ubox"},
    {FetAmplifierOutcome::ParametersUnreachable,
     designMessage(QT_TRANSLATE_NOOP(
         "kelvra::Tranpo", "Один из введеных параметров не соответствует реально возможным для данного транзистора!"
                           " Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
    {FetAmplifierOutcome::DrainVoltageTooHigh,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranpo",
                                     "Максимальное напряжение на стоке выше предельно допустимого! Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
    {FetAmplifierOutcome::DrainCurrentTooHigh,
     designMessage(
         QT_TRANSLATE_NOOP("kelvra::Tranpo", "Максимальный ток стока выше предельно допустимого! Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
};

} // namespace

// buildForm comes first so that get<QComboBox> can find the lists it created.
Tranpo::Tranpo(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kFetAmplifier}});
    // Each lookup runs on every change of its list, so the kept records are current by the time
    // Старт is pressed.
    lookUpOnEveryChange(get<QComboBox>("tranbox"), [this] { param(); });
    lookUpOnEveryChange(get<QComboBox>("ubox"), [this] { opred(); });
    // "Выход" is the one way out that brings the main window forward.
    disconnect(exitAction(), nullptr, this, nullptr);
    connect(exitAction(), &QAction::triggered, this, [this] {
        // Set before close() because close() delivers closeEvent synchronously, and that is where
        // the flag is read.
        exitChosen_ = true;
        close();
    });
}

// The event is accepted unconditionally, so the window always closes; only raising the main window
// depends on how the close was started.
void Tranpo::closeEvent(QCloseEvent* event) {
    if (exitChosen_)
        raiseMainWindow();
    // Cleared on every close, so a later close by the frame does not inherit an earlier exit
    // choice.
    exitChosen_ = false;
    event->accept();
}

// A text that names no type keeps the record found last.
void Tranpo::param() {
    if (const auto found = findFieldEffectTransistor(textOf("tranbox").toStdString()))
        transistor_ = *found;
}

// A list text matching no row leaves angle_ unchanged, zero until the first match.
void Tranpo::opred() {
    if (const auto found = findFieldEffectCutoffAngle(textOf("ubox").toStdString()))
        angle_ = *found;
}

// The start value is not used.
void Tranpo::calculate(int) {
    const auto& described = describe::kFetAmplifier;
    // A failed read returns at once, before the list check and the design.
    if (!readInputs(described, {{"supply-voltage-v", &E}, {"output-power-w", &P1}, {"upper-frequency-mhz", &F}}))
        return;
    // Only empty list text is refused; unknown typed text passes and the design uses the last
    // found or zero record.
    if (textOf("tranbox").isEmpty() || textOf("ubox").isEmpty()) {
        applyRefusal(nullptr, kMessage100, RefusalCue::BeforeMessage, nullptr);
        return;
    }
    // Member order is fixed by the input struct: supply voltage, frequency, power, then the two
    // records.
    const FetAmplifierResult result = designFetAmplifier({E, F, P1, transistor_, angle_});
    // The style table covers six outcomes; OutputPowerNotServed and FrequencyNotServed appear only
    // in kFetAmplifierOutcomes.
    if (refuse<FetAmplifierOutcome>(describe::kFetAmplifierOutcomes, result.outcome, kRefusalStyles))
        return;
    const FetAmplifierDesign& d = result.design;
    // Eighteen names, each matching a row of kFetAmplifierResults, which gives the field, the unit
    // and the decimals.
    showResults(described, {{"drain-voltage-amplitude", d.drainVoltageAmplitude_V},
                            {"peak-drain-voltage", d.peakDrainVoltage_V},
                            {"peak-drain-current", d.peakDrainCurrent_A},
                            {"drain-current-amplitude", d.drainCurrentAmplitude_A},
                            {"drain-direct-current", d.drainDirectCurrent_A},
                            {"supply-power", d.supplyPower_W},
                            {"drain-efficiency", d.drainEfficiency},
                            {"drain-dissipation", d.drainDissipation_W},
                            {"load-resistance", d.loadResistance_Ohm},
                            {"gate-voltage-amplitude", d.gateVoltageAmplitude_V},
                            {"gate-bias", d.gateBias_V},
                            {"peak-gate-voltage", d.peakGateVoltage_V},
                            {"gate-current-amplitude", d.gateCurrentAmplitude_A},
                            {"input-resistance", d.inputResistance_Ohm},
                            {"input-reactance", d.inputReactance_Ohm},
                            {"drive-power", d.drivePower_W},
                            {"power-gain", d.powerGain},
                            {"transistor-dissipation", d.transistorDissipation_W}});
}

} // namespace kelvra
