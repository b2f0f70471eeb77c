/*
 * Runs the rectifier calculator window. "Старт" reads the circuit, core, rectified voltage, ripple
 * and load current, and designRectifier fills state_; the winding, diode, capacitor and power
 * results are then shown from rectifierResultSet(state_). "Нагрузочная характеристика" works on
 * that same state_, so a design must exist before it can give an output voltage for another load
 * current. "Запомнить" keeps the current result set in the memory cell shown in "writt". The save
 * command writes every kept set as report lines through filewrite and linesOfSet.
 */
#include "power/Vyprjam.h"

#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/ReportFile.h"
#include "framework/ResultMemoryCommands.h"
#include "framework/report_line.h"
#include "power/power_descriptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Vyprjam",
    .frame = {.client = {0, 0, 10200, 5640}},
    .firstField = "tipwyp",
    .helpPage = "vyprjam.htm",
    .fileMenu = "menu",
    .exitItem = "txwyp",
};

// Copies the character pointer of each of the first N items into an array that withItems can take;
// items must hold at least N entries.
template <std::size_t N, class Items>
constexpr std::array<const char*, N> itemTexts(const Items& items) {
    std::array<const char*, N> texts{};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = items[i].data();
    return texts;
}
// The list's position is what counts: chosenCircuit and the drawing handler read the i-th item as
// rectifierCircuits[i], so this order must follow rectifierCircuits.
constexpr std::array<const char*, 4> kCircuits{QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Однополупериодный"),
                                               QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Двухполупериодный"),
                                               QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Мостовой"),
                                               QT_TRANSLATE_NOOP("kelvra::Vyprjam", "С удвоением")};
// Built from rectifierCoreItems itself, so list position i is always rectifierCoreItems[i], which
// is what chosenCore relies on.
constexpr auto kCores = itemTexts<rectifierCoreItems.size()>(rectifierCoreItems);

// Twips columns: inputs and their labels on the left, results and their labels on the right.
constexpr int kInputLabel = 120;
constexpr int kInputField = 2460;
constexpr int kResultLabel = 4920;
constexpr int kResultField = 8880;

// Rows are 405 twips apart from 900; row 6 sits at 900 + 6·405 = 3330, still above Line2 at 3780.
constexpr Control resultRow(const char* name, int row, const char* label, const char* text) {
    return result(name, {kResultField, 900 + 405 * row, 1095}).label(label, text, kResultLabel);
}

// Control names here are the fields that the rectifier descriptions and the refusal styles refer
// to, such as "volt" and "tokn".
const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Расчет выпрямителей"), {120, 90}),
    rule("Line1", {120, 480}).thickLine(),
    list("tipwyp", "", {kInputField, 705, 2220})
        .withItems(kCircuits)
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Тип выпрямителя"), kInputLabel),
    input("volt", {kInputField, 1140, 1095})
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Выпрямленное напряжение  В"), kInputLabel),
    list("tip", "", {kInputField, 1545, 2220})
        .withItems(kCores)
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Тип сердечника"), kInputLabel),
    input("puls", {kInputField, 1980, 1095})
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Коэффициент   пульсаций %"), kInputLabel),
    input("toknag", {kInputField, 2400, 1095})
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ток нагрузки  А"), kInputLabel),
    button("start", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Старт"), {kInputLabel, 2940, 4560}).starts(1, "tipwyp"),
    title("Label7", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Результаты расчета"), {kResultLabel, 540, 5160, 300})
        .coloured(0x000000),
    resultRow("napob", 0, "Label8", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Напряжение обмотки,  В")),
    resultRow("tokob", 1, "Label9", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ток обмотки,  А")),
    resultRow("tdmax", 2, "Label10", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ток диода максимльный,  А")),
    resultRow("tdsr", 3, "Label11", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ток диода средний,  А")),
    resultRow("tdef", 4, "Label12", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Ток диода эффективный,  А")),
    resultRow("konfil", 5, "Label13", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Емкость конденсатора,  мкФ")),
    resultRow("power", 6, "Label14", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Мощность отдаваемая трансформатором,  Вт")),
    rule("Line2", {120, 3780}).thickLine(),
    input("tokn", {2460, 3960, 1095})
        .label("Label15", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Введите ток нагрузки ,  А"), kInputLabel),
    button("naghar", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Нагрузочная характеристика"), {kInputLabel, 4440, 3435}),
    result("nap", {2460, 5040, 1095})
        .label("Label16", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Выходное напряжение ,  В"), kInputLabel),
    picture("Image1", 0, {3780, 3960, 3240, 1560}),
    caption("wrt", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "№ ячейки"), {7260, 3990, 1200, 285}),
    result("writt", {8880, 3960, 1095}),
    button("Writ", QT_TRANSLATE_NOOP("kelvra::Vyprjam", "Запомнить"), {7260, 4440, 2715}),
};

// Missing choices sound the error cue only; the numbers are refused by their own messages; the
// bisection that cannot meet its test names the field to change.
constexpr RefusalStyle<RectifierOutcome> kDesignStyles[] = {
    {RectifierOutcome::NoCircuit, {}, RefusalCue::Only},
    {RectifierOutcome::NoCore, {}, RefusalCue::Only},
    {RectifierOutcome::RectifiedVoltageNotPositive, {.code = 5}},
    {RectifierOutcome::RippleBelowOnePercent, {.code = 6}},
    {RectifierOutcome::LoadCurrentNotPositive, {.code = 7}},
    {RectifierOutcome::CutoffAngleNotFound,
     {.text = QT_TRANSLATE_NOOP(
          "kelvra::Vyprjam",
          "Угол отсечки диодов не находится: потери в трансформаторе и диодах слишком велики для такого "
          "выпрямленного напряжения при таком токе. Увеличьте значение в поле «Выпрямленное напряжение  В» "
          "или уменьшите ток нагрузки !"),
      .icon = MessageIcon::Warning,
      .title = ""},
     RefusalCue::BeforeMessage,
     "volt"},
};

// Message 8 is shown before the current field is emptied.
constexpr RefusalStyle<LoadCharacteristicOutcome> kCharacteristicStyles[] = {
    {LoadCharacteristicOutcome::CurrentOutOfRange, {.code = 8}},
    {LoadCharacteristicOutcome::NoDesign,
     {.text = QT_TRANSLATE_NOOP("kelvra::Vyprjam",
                                "Нагрузочную характеристику можно построить только после расчета выпрямителя: "
                                "выполните расчет (кнопка \"Старт\") !"),
      .icon = MessageIcon::Warning,
      .title = ""}},
    {LoadCharacteristicOutcome::CutoffAngleNotFound,
     {.text = QT_TRANSLATE_NOOP(
          "kelvra::Vyprjam",
          "При таком токе угол отсечки диодов не находится: потери слишком велики. Уменьшите значение "
          "в поле «Введите ток нагрузки ,  А» !"),
      .icon = MessageIcon::Warning,
      .title = ""},
     RefusalCue::BeforeMessage,
     "tokn"},
};

// The circuit and the core chosen, as the computation names them: found by their place in the
// list, which may show them translated; empty where nothing is chosen.
std::string_view chosenCircuit(const QComboBox* list) {
    // currentIndex is -1 when nothing is chosen; that, or any index past the table, gives an empty
    // view.
    const int at = list->currentIndex();
    return at >= 0 && std::size_t(at) < rectifierCircuits.size() ? rectifierCircuits[std::size_t(at)].item
                                                                 : std::string_view();
}
// Same rule as chosenCircuit, against the core table.
std::string_view chosenCore(const QComboBox* list) {
    const int at = list->currentIndex();
    return at >= 0 && std::size_t(at) < rectifierCoreItems.size() ? rectifierCoreItems[std::size_t(at)]
                                                                  : std::string_view();
}

// The window field of a described result or input.
std::string resultField(std::string_view name) { return std::string(describe::kRectifier.result(name).field); }
// Both helpers copy the field name into a std::string so its c_str() can be passed to setTextOf.
std::string inputField(std::string_view name) { return std::string(describe::kRectifier.input(name).field); }

} // namespace

// The window, its description and the connections are set up once; results come only from the
// handlers below.
Vyprjam::Vyprjam(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kRectifier}});
    auto* circuits = get<QComboBox>("tipwyp");
    // A cleared list reports -1, and that changes no drawing; any other index is used unchecked,
    // so the list may not hold more items than rectifierCircuits.
    connect(circuits, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            get<DrawingBox>("Image1")->setDrawing(rectifierCircuits[std::size_t(index)].drawing);
    });
    connect(get<QPushButton>("naghar"), &QPushButton::clicked, this, &Vyprjam::naghar);
    connect(get<QPushButton>("Writ"), &QPushButton::clicked, this, &Vyprjam::store);
    // The saved file holds the sets kept in memory_, not the fields on screen; filewrite renders
    // them.
    addSaveCommand([this] { saveStoredSets(memory_, this, [this] { filewrite(); }); }, QStringLiteral("savwyp"));
}

// U0, the ripple and I0 are all read before any of them is checked, so the load characteristic
// sees the U0 and I0 of this Start even when a check fails.
void Vyprjam::calculate(int) {
    double u0 = 0;
    double ripple = 0;
    double i0 = 0;
    const auto& described = describe::kRectifier;
    readInputs(described, {{"rectified-voltage-v", &u0, InputCheck::None},
                           {"ripple-percent", &ripple, InputCheck::None},
                           {"load-current-a", &i0, InputCheck::None}});
    // designRectifier writes into state_ and returns the outcome; a refused outcome may leave
    // state_ changed, and naghar and store read it as it is.
    const RectifierOutcome outcome = designRectifier(state_, chosenCircuit(get<QComboBox>("tipwyp")),
                                                     chosenCore(get<QComboBox>("tip")), u0, ripple, i0);
    // A refusal returns before the characteristic field is emptied, so the window keeps the
    // results it already showed.
    if (refuse<RectifierOutcome>(describe::kRectifierOutcomes, outcome, kDesignStyles))
        return;
    // The load characteristic shown was that of the design before.
    setTextOf(resultField("characteristic-voltage").c_str(), QString());
    // The set shown is the same set that store keeps, so a stored cell always matches the last
    // state_.
    const RectifierResultSet shown = rectifierResultSet(state_);
    showResults(described, {{"winding-voltage", shown.windingVoltage_V},
                            {"winding-current", shown.windingCurrent_A},
                            {"peak-diode-current", shown.peakDiodeCurrent_A},
                            {"average-diode-current", shown.averageDiodeCurrent_A},
                            {"effective-diode-current", shown.effectiveDiodeCurrent_A},
                            {"capacitance", shown.capacitance_uF},
                            {"transformer-power", shown.power_W}});
}

void Vyprjam::naghar() {
    // The current is read with no check; computeLoadCharacteristic decides whether it is usable.
    double current = 0;
    readInputs(describe::kRectifier, {{"characteristic-current-a", &current, InputCheck::None}});
    // The outcome depends on state_, so a characteristic before any design comes back as NoDesign.
    const LoadCharacteristicOutcome outcome = computeLoadCharacteristic(state_, current);
    // With no load current entered the button does nothing: no message, no sound, no change to the
    // field.
    if (outcome == LoadCharacteristicOutcome::NoLoadCurrent)
        return;
    if (refuse<LoadCharacteristicOutcome>(describe::kLoadCharacteristicOutcomes, outcome, kCharacteristicStyles)) {
        // The message is shown first, then the out-of-range current is erased so it can be typed
        // again; other refusals keep the typed current.
        if (outcome == LoadCharacteristicOutcome::CurrentOutOfRange)
            setTextOf(inputField("characteristic-current-a").c_str(), QString());
        return;
    }
    // DoneCue::Before sounds the done cue before the voltage is written into the field.
    showResults(describe::kRectifier, {{"characteristic-voltage", state_.characteristicVoltage_V}}, DoneCue::Before);
}

// Keeps whatever state_ holds now, including the last characteristic current and voltage, in the
// cell named by the "writt" field.
void Vyprjam::store() { storeResultSet(memory_, rectifierResultSet(state_), get<QLineEdit>("writt")); }

std::vector<std::string> Vyprjam::linesOfSet(const RectifierResultSet& s, const std::string& separator) {
    // Each row is a translated label, then one or two zone markers, then the value; renderReport
    // formats the value with the separator given.
    return renderReport(
        {
            {tr("Напряжение, В - ").toStdString(), zone, zone, s.windingVoltage_V},
            {tr("Ток обмотки, А - ").toStdString(), zone, zone, s.windingCurrent_A},
            {tr("Ток диода максимальный, А - ").toStdString(), zone, s.peakDiodeCurrent_A},
            {tr("Ток диода средний, А - ").toStdString(), zone, zone, s.averageDiodeCurrent_A},
            {tr("Ток диода эффективный, А -").toStdString(), zone, zone, s.effectiveDiodeCurrent_A},
            {tr("Емкость конденсатора, мкФ - ").toStdString(), zone, s.capacitance_uF},
            {tr("Отдаваемая мощность, Вт - ").toStdString(), zone, zone, s.power_W},
            {tr("Ток нагрузки, А - ").toStdString(), zone, zone, s.characteristicCurrent_A},
            {tr("Напряжение на нагрузке, В - ").toStdString(), zone, s.characteristicVoltage_V},
        },
        separator);
}

void Vyprjam::filewrite() {
    // The separator is read once per save, so every set in one file is written with the same
    // decimal separator.
    const std::string separator = reportDecimalSeparator();
    writeStoredSets(
        memory_, [&separator](const RectifierResultSet& s) { return linesOfSet(s, separator); }, reportpath);
}

} // namespace kelvra
