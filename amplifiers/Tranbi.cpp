/*
 * Lays out and runs the bipolar power-stage calculator window from constant tables. The two list
 * boxes look up their record on each change and keep it in transistor_ and angle_. calculate()
 * reads supply voltage, output power and upper frequency by description name, refuses if either
 * list is empty, and passes the three numbers with the two kept records to designBipolarAmplifier.
 * A refused outcome is shown through kRefusalStyles with focus on the named field. Otherwise each
 * design figure goes to the result field its description row names.
 */
#include "amplifiers/Tranbi.h"

#include "amplifiers/AmplifierGrid.h"
#include "amplifiers/amplifier_descriptions.h"

#include <QComboBox>

namespace kelvra {
namespace {

// The name matches kBipolarAmplifier.window, and Label1, the title control, is the one the frame
// widens for.
const WindowSetup kWindow{
    .name = "Tranbi",
    .frame = {.client = {0, 0, 11280, 6900}, .widenFor = "Label1"},
    .firstField = "tranbox",
    .helpPage = "tranbi.htm",
};

// Input grid: cells 3600 wide, first row at 480, in the same units as the frame's client
// rectangle.
constexpr AmplifierGrid kInputs{.cellWidth = 3600, .top = 480};
// The results start 240 below kInputs.bottom(2), and the rule in kControls sits at
// kInputs.bottom(2) + 90, so both follow any change to the input grid.
constexpr AmplifierGrid kResults{.cellWidth = 3600, .top = kInputs.bottom(2) + 240};

// Controls in form order. The two list boxes take their items from the calculator description's
// choices, so the window and the description offer the same types and angles. The start button
// passes 1 to calculate(), which ignores it.
const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Tranbi", "Расчет усилителя мощности на биполярном транзисторе"),
          {240, 90}),
    kInputs.labelled(combo("tranbox", "", {}).withItems(choiceItems(describe::kBipolarAmplifier.input("transistor"))),
                     QT_TRANSLATE_NOOP("kelvra::Tranbi", "Тип транзистора"), 0, 0),
    kInputs.labelled(input("Napit", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Напряжение питания, В"), 1, 0),
    kInputs.labelled(input("Hifi", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Верхняя частота усилителя, МГц"), 2, 0),
    kInputs.labelled(
        combo("ubox", "", {}).withItems(choiceItems(describe::kBipolarAmplifier.input("cutoff-angle-deg"))),
        QT_TRANSLATE_NOOP("kelvra::Tranbi", "Угол отсечки, град."), 0, 1),
    kInputs.labelled(input("Kolpow", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Колебательная мощность, Вт"), 1, 1),
    kInputs.placed(button("strt", QT_TRANSLATE_NOOP("kelvra::Tranbi", "Старт"), {}).starts(1, kFocusNext), 2, 1),
    rule("Line1", {120, kInputs.bottom(2) + 90}).thickLine(),
    kResults.labelled(result("txtAmpkol", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Амплитуда напряжения 1-ой гармоники, В"), 0, 0),
    kResults.labelled(result("txtMaxkolnap", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Максимальное напряжение на коллекторе, В"), 1, 0),
    kResults.labelled(result("txtMaxkoltok", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Максимальный импульсный ток коллектора, А"), 2, 0),
    kResults.labelled(result("txtTokgar", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Амплитуда тока 1-ой гармоники, А"),
                      0, 1),
    kResults.labelled(result("txtTokpos", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Постоянная составляющая тока коллектора, А"), 1, 1),
    kResults.labelled(result("txtPowpod", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Подводимая мощность, Вт"), 2, 1),
    kResults.labelled(result("txtKpd", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "КПД коллекторной цепи"), 0, 2),
    kResults.labelled(result("txtPowrask", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Мощность рассеиваемая на коллекторе, Вт"), 1, 2),
    kResults.labelled(result("txtNag", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Сопротивление коллекторной нагрузки, Ом"), 2, 2),
    kResults.labelled(result("txtVoz", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Мощность возбуждения, Вт"), 0, 3),
    kResults.labelled(result("txtUsil", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Коэффициент усиления по мощности"), 1,
                      3),
    kResults.labelled(result("txtVxodtok", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Амплитуда входного тока, А"), 2,
                      3),
    kResults.labelled(result("txtRez", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Сопротивление добавочного резистора, Ом"), 0, 4),
    kResults.labelled(result("txtVxodsop", {}), QT_TRANSLATE_NOOP("kelvra::Tranbi", "Входное сопротивление, Ом"), 1, 4),
    kResults.labelled(result("txtPowrast", {}),
                      QT_TRANSLATE_NOOP("kelvra::Tranbi", "Мощность рассеиваемая транзистором, Вт"), 2, 4),
};

// QT_TRANSLATE_NOOP only marks each literal for the catalogue under "kelvra::Tranbi" and yields it
// unchanged, so the tables hold source text and can stay constexpr.
constexpr Message designMessage(const char* text) { return {.text = text}; }

// The design limits of the transistor put the focus on the supply voltage; the inputs the formulas
// cannot serve are named.
constexpr RefusalStyle<BipolarAmplifierOutcome> kRefusalStyles[] = {
    {BipolarAmplifierOutcome::SupplyVoltageTooHigh,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranbi", "Напряжение питания слишком высоко! Укажите другое значение.")),
     RefusalCue::BeforeMessage, "Napit"},
    {BipolarAmplifierOutcome::SupplyVoltageNotServed,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranbi",
                                     "Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! "
                                     "Укажите другое значение.")),
     RefusalCue::BeforeMessage, "Napit"},
    {BipolarAmplifierOutcome::CutoffAngleNotServed,
     designMessage(
         QT_TRANSLATE_NOOP("kelvra::Tranbi", "Угол отсечки не найден в списке! Выберите угол отсечки из списка.")),
     RefusalCue::BeforeMessage, "ubox"},
    {BipolarAmplifierOutcome::ParametersUnreachable,
     designMessage(QT_TRANSLATE_NOOP(
         "kelvra::Tranbi", "Один из введеных параметров не соответствует реально возможным для данного транзистора!"
                           " Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
    {BipolarAmplifierOutcome::CollectorVoltageTooHigh,
     designMessage(QT_TRANSLATE_NOOP(
         "kelvra::Tranbi", "Максимальное напряжение на коллекторе выше предельно допустимого! Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
    {BipolarAmplifierOutcome::CollectorCurrentTooHigh,
     designMessage(QT_TRANSLATE_NOOP("kelvra::Tranbi",
                                     "Максимальный ток коллектора выше предельно допустимого! Измените данные.")),
     RefusalCue::BeforeMessage, "Napit"},
};

} // namespace

// buildForm must come first, because get<QComboBox> finds the two lists by the names the control
// table gave them.
Tranbi::Tranbi(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kBipolarAmplifier}});
    // Both lookups run on each change, so the kept records already follow the lists when Старт is
    // pressed.
    lookUpOnEveryChange(get<QComboBox>("tranbox"), [this] { param(); });
    lookUpOnEveryChange(get<QComboBox>("ubox"), [this] { opred(); });
}

// A text that names no type keeps the record found last.
void Tranbi::param() {
    if (const auto found = findBipolarTransistor(textOf("tranbox").toStdString()))
        transistor_ = *found;
}

// Same rule for the angle: a list text that matches no row leaves angle_ as it was, zero until the
// first match.
void Tranbi::opred() {
    if (const auto found = findBipolarCutoffAngle(textOf("ubox").toStdString()))
        angle_ = *found;
}

// The start value is not used.
void Tranbi::calculate(int) {
    const auto& described = describe::kBipolarAmplifier;
    // readInputs stores each field into the member paired with its description name; when it
    // returns false, nothing further runs.
    if (!readInputs(described, {{"supply-voltage-v", &E}, {"output-power-w", &P1}, {"upper-frequency-mhz", &F}}))
        return;
    // Only empty list text is refused here, with the shared kMessage100 and no field named. A
    // typed text that names no type passes, and the design then uses the last record found, or the
    // zero record if none was.
    if (textOf("tranbox").isEmpty() || textOf("ubox").isEmpty()) {
        applyRefusal(nullptr, kMessage100, RefusalCue::BeforeMessage, nullptr);
        return;
    }
    // Members go in the order the input struct declares them: E, then F, then P1, which is not the
    // order they were read above.
    const BipolarAmplifierResult result = designBipolarAmplifier({E, F, P1, transistor_, angle_});
    // refuse returns true when the outcome is one the description lists, and the style table then
    // supplies the message and the field that gets focus. OutputPowerNotServed and
    // FrequencyNotServed appear in the description but have no style here.
    if (refuse<BipolarAmplifierOutcome>(describe::kBipolarAmplifierOutcomes, result.outcome, kRefusalStyles))
        return;
    const BipolarAmplifierDesign& d = result.design;
    // Each name has to match a row of kBipolarAmplifierResults, which supplies the field, the unit
    // and the decimals; all fifteen rows are filled.
    showResults(described, {{"collector-voltage-amplitude", d.collectorVoltageAmplitude_V},
                            {"peak-collector-voltage", d.peakCollectorVoltage_V},
                            {"peak-collector-current", d.peakCollectorCurrent_A},
                            {"collector-current-amplitude", d.collectorCurrentAmplitude_A},
                            {"collector-direct-current", d.collectorDirectCurrent_A},
                            {"supply-power", d.supplyPower_W},
                            {"collector-efficiency", d.collectorEfficiency},
                            {"collector-dissipation", d.collectorDissipation_W},
                            {"collector-load-resistance", d.collectorLoadResistance_Ohm},
                            {"drive-power", d.drivePower_W},
                            {"power-gain", d.powerGain},
                            {"input-current-amplitude", d.inputCurrentAmplitude_A},
                            {"added-input-resistor", d.addedInputResistor_Ohm},
                            {"input-resistance", d.inputResistance_Ohm},
                            {"transistor-dissipation", d.transistorDissipation_W}});
}

} // namespace kelvra
