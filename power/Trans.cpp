#include "power/Trans.h"

#include "framework/Dialog.h"
#include "framework/Modul1.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"
#include "power/power_descriptions.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <array>
#include <iterator>
#include <vector>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Trans",
    .frame = {.client = {0, 0, 8760, 7140}},
    .firstField = "tipser",
    .helpPage = "trans.htm",
    .fileMenu = "menu",
    .exitItem = "exitf",
};

template <std::size_t N>
constexpr std::array<const char*, N> itemTexts(const std::array<std::string_view, N>& items) {
    std::array<const char*, N> texts{};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = items[i].data();
    return texts;
}
constexpr auto kCoreTypes = itemTexts(mainsCoreTypeItems);
constexpr auto kWindingCounts = itemTexts(mainsWindingCountItems);

// The results grid: a row label and four cells per row, the columns at these left edges.
constexpr std::array<int, 5> kColumn{120, 2040, 3660, 5280, 6900};
constexpr std::array<int, 5> kColumnWidth{1860, 1560, 1560, 1560, 1740};
constexpr int kHeaderTop = 3960;
constexpr int kFirstRowTop = 4500;
constexpr int kRowPitch = 420;

struct GridRow {
    const char* label;
    const char* text;
    std::array<const char*, 4> cells;
    const char* line;
};
// The mains winding first, then windings 1 to 5; rows 2 to 5 carry a line below them.
constexpr std::array<GridRow, 6> kGridRows{{
    {"nadset",
     QT_TRANSLATE_NOOP("kelvra::Trans", "Сетевая обмотка"),
     {"voltset", "tokset", "vitset", "dimset"},
     nullptr},
    {"nad(1)", QT_TRANSLATE_NOOP("kelvra::Trans", "Обмотка 1"), {"volt(1)", "tok(1)", "vit(1)", "dimm(1)"}, nullptr},
    {"nad(2)", QT_TRANSLATE_NOOP("kelvra::Trans", "Обмотка 2"), {"volt(2)", "tok(2)", "vit(2)", "dimm(2)"}, "Linn(2)"},
    {"nad(3)", QT_TRANSLATE_NOOP("kelvra::Trans", "Обмотка 3"), {"volt(3)", "tok(3)", "vit(3)", "dimm(3)"}, "Linn(3)"},
    {"nad(4)", QT_TRANSLATE_NOOP("kelvra::Trans", "Обмотка 4"), {"volt(4)", "tok(4)", "vit(4)", "dimm(4)"}, "Linn(4)"},
    {"nad(5)", QT_TRANSLATE_NOOP("kelvra::Trans", "Обмотка 5"), {"volt(5)", "tok(5)", "vit(5)", "dimm(5)"}, "Linn(5)"},
}};

constexpr Control gridCell(const char* name, const char* text, int column, int top, bool hidden) {
    const Control cell =
        caption(name, text, {kColumn[std::size_t(column)], top, kColumnWidth[std::size_t(column)], 300});
    return hidden ? cell.hiddenAtStart() : cell;
}
constexpr int rowTop(std::size_t row) { return kFirstRowTop + int(row) * kRowPitch; }

const Control kForm[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Trans", "Расчет сетевого трансформатора"), {120, 90}),
    rule("Line1", {120, 480}).thickLine(),
    list("tipser", "", {2760, 705, 1095})
        .withItems(kCoreTypes)
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Trans", "Тип сердечника"), 120),
    list("obmot", "", {2760, 1185, 1095})
        .withItems(kWindingCounts)
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::Trans", "Количество вторичных обмоток "), 120),
    input("obmotnap", {2760, 1680, 1095})
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Trans", "Напряжение  сетевой обмотки, В"), 120),
    input("napr", {7560, 720, 1095}).label("naprt", QT_TRANSLATE_NOOP("kelvra::Trans", "Напряжение обм. №1, В"), 4200),
    input("toki", {7560, 1200, 1095}).label("tokit", QT_TRANSLATE_NOOP("kelvra::Trans", "Ток обмотки №1, В"), 4200),
    button("wwod", QT_TRANSLATE_NOOP("kelvra::Trans", "Ввести данные"), {4200, 1650, 4455}).starts(1),
    result("power", {2760, 2220, 1095})
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Trans", "Габаритная мощность трансформатора,  Вт"), 120),
    rule("Line2", {120, 2760}),
    input("sechen", {2760, 2940, 1095})
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Trans", "Сечение сердечника (рекомендуемое), кв.см"), 120),
    input("okno", {7560, 2940, 1095})
        .label("Label7", QT_TRANSLATE_NOOP("kelvra::Trans", "Введите сечение сердечника, кв. см"), 4200),
    button("start", QT_TRANSLATE_NOOP("kelvra::Trans", "Старт"), {4200, 3360, 4455}),
    rule("Line3", {120, 3840}),
    caption("nomobt", QT_TRANSLATE_NOOP("kelvra::Trans", "Номер обмотки"),
            {kColumn[0], kHeaderTop, kColumnWidth[0], 480}),
    caption("uobmt", QT_TRANSLATE_NOOP("kelvra::Trans", "Напряжение обмотки, B"),
            {kColumn[1], kHeaderTop, kColumnWidth[1], 480}),
    caption("iobmt", QT_TRANSLATE_NOOP("kelvra::Trans", "Ток обмотки, A"),
            {kColumn[2], kHeaderTop, kColumnWidth[2], 480}),
    caption("vitkit", QT_TRANSLATE_NOOP("kelvra::Trans", "Количество витков "),
            {kColumn[3], kHeaderTop, kColumnWidth[3], 480}),
    caption("diamt", QT_TRANSLATE_NOOP("kelvra::Trans", "Диаметр провода, мм."),
            {kColumn[4], kHeaderTop, kColumnWidth[4], 480}),
};

// The form and, after it, the grid rows made from their table: rows 2 to 5 hidden at opening.
const std::vector<Control>& controls() {
    static const std::vector<Control> rows = [] {
        std::vector<Control> all(std::begin(kForm), std::end(kForm));
        for (std::size_t n = 0; n < kGridRows.size(); ++n) {
            const GridRow& row = kGridRows[n];
            const bool hidden = n >= 2;
            all.push_back(gridCell(row.label, row.text, 0, rowTop(n), hidden));
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                all.push_back(gridCell(row.cells[c], "", int(c) + 1, rowTop(n), hidden));
            if (row.line)
                all.push_back(rule(row.line, {120, rowTop(n) + 345, 8520, 30}).hiddenAtStart());
        }
        return all;
    }();
    return rows;
}

constexpr Message kStoreFull{
    .text = QT_TRANSLATE_NOOP("kelvra::Trans",
                              "Все обмотки уже введены: окно хранит не более шести вторичных обмоток, и эта обмотка не "
                              "сохранена. Для нового расчета закройте окно и откройте его снова.")};
constexpr Message kNothingEntered{
    .text = QT_TRANSLATE_NOOP("kelvra::Trans", "Сначала введите данные обмоток (кнопка \"Ввести данные\") !")};

// A winding entry: the missing choices sound messages 1 and 2; an entry beyond the store is
// refused whole rather than written over a cell or lost; the numbers are refused by the common
// refusal of their field.
constexpr RefusalStyle<WindingEntryOutcome> kEntryStyles[] = {
    {WindingEntryOutcome::NoCoreType, {.code = 1}},
    {WindingEntryOutcome::NoWindingCount, {.code = 2}},
    {WindingEntryOutcome::WindingStoreFull, kStoreFull},
};

// The design: a section below the recommended one sounds the error cue alone and keeps its text.
constexpr RefusalStyle<MainsDesignOutcome> kDesignStyles[] = {
    {MainsDesignOutcome::SectionNotPositive, {.code = 4}},
    {MainsDesignOutcome::SectionBelowRecommended, {}, RefusalCue::Only},
    {MainsDesignOutcome::NothingEntered, kNothingEntered},
};

// The entry chosen in a list as the computation names it, found by its place in the list (which
// may show it translated); empty where nothing is chosen.
template <std::size_t N>
std::string_view chosenItem(const QComboBox* list, const std::array<std::string_view, N>& items) {
    const int at = list->currentIndex();
    return at >= 0 && std::size_t(at) < N ? items[std::size_t(at)] : std::string_view();
}

// The number written where a text of this window puts a winding number: a blank in the place of
// the sign, then the digits.
std::string windingNumber(int k) { return signPositionText(k); }

} // namespace

Trans::Trans(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, controls());
    describeDesigns({{&describe::kMainsTransformer}});
    for (const GridRow& row : kGridRows)
        for (const char* cell : row.cells)
            get<QLabel>(cell)->setAlignment(Qt::AlignCenter);
    for (const char* header : {"nomobt", "uobmt", "iobmt", "vitkit", "diamt"})
        get<QLabel>(header)->setAlignment(Qt::AlignCenter);
    connect(get<QPushButton>("start"), &QPushButton::clicked, this, &Trans::design);
    addReportSaveCommand(QStringLiteral("savf"), [this] { return reportLines(); });
}

void Trans::calculate(int) {
    double uset = 0;
    double uobm = 0;
    double iobm = 0;
    // Every secondary winding is typed into the fields of the first.
    readInputs(describe::kMainsTransformer, {{"mains-voltage-v", &uset, InputCheck::None},
                                             {"winding-1-voltage-v", &uobm, InputCheck::None},
                                             {"winding-1-current-a", &iobm, InputCheck::None}});
    const WindingEntry entry =
        enterMainsWinding(state_, chosenItem(get<QComboBox>("tipser"), mainsCoreTypeItems),
                          chosenItem(get<QComboBox>("obmot"), mainsWindingCountItems), uset, uobm, iobm);
    mainsVoltageRead_ = mainsVoltageRead_ || (entry.outcome != WindingEntryOutcome::NoCoreType &&
                                              entry.outcome != WindingEntryOutcome::NoWindingCount);
    if (refuse<WindingEntryOutcome>(describe::kMainsWindingEntryOutcomes, entry.outcome, kEntryStyles))
        return;
    showResults(describe::kMainsTransformer,
                {{"overall-power", entry.overallPower_W}, {"recommended-section", entry.recommendedSection_cm2}},
                DoneCue::None);
    setTextOf("napr", QString());
    setTextOf("toki", QString());
    Modul1::clearsound();
    keepReport();
    if (entry.allEntered) {
        get("okno")->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString next = QString::fromStdString(windingNumber(state_.nextWinding));
    setLabelText("naprt", tr("Напряжение обмотки %1, B").arg(next));
    setLabelText("tokit", tr("Ток обмотки %1, A").arg(next));
    get("napr")->setFocus(Qt::OtherFocusReason);
}

namespace {

QString windingInput(int k, const char* quantity) {
    return QStringLiteral("winding-%1-%2").arg(k).arg(QLatin1String(quantity));
}

} // namespace

void Trans::captureKeptInputs(QJsonObject& design) const {
    for (int k = 1; k < mainsWindingCells; ++k) {
        design.remove(windingInput(k, "voltage-v"));
        design.remove(windingInput(k, "current-a"));
    }
    for (int k = 1; k < state_.nextWinding && k <= state_.windingCount; ++k) {
        design.insert(windingInput(k, "voltage-v"), state_.windingVoltage_V[std::size_t(k)]);
        design.insert(windingInput(k, "current-a"), state_.windingCurrent_A[std::size_t(k)]);
    }
}

void Trans::restoreKeptInputs(const QJsonObject& design) {
    state_ = MainsTransformerState{};
    mainsVoltageRead_ = false;
    setLabelText("naprt", tr("Напряжение обм. №1, В"));
    setLabelText("tokit", tr("Ток обмотки №1, В"));
    setTextOf("napr", QString());
    setTextOf("toki", QString());
    for (int k = 1; k < mainsWindingCells; ++k) {
        const QJsonValue voltage = design.value(windingInput(k, "voltage-v"));
        const QJsonValue current = design.value(windingInput(k, "current-a"));
        if (!voltage.isDouble() || !current.isDouble())
            break;
        const QLocale locale;
        setTextOf("napr", QString::fromStdString(displayText(voltage.toDouble(), locale.decimalPoint().toStdString())));
        setTextOf("toki", QString::fromStdString(displayText(current.toDouble(), locale.decimalPoint().toStdString())));
        const int entered = state_.nextWinding;
        get<QPushButton>("wwod")->click();
        if (state_.nextWinding == entered)
            break; // refused: the message has named the field
    }
}

void Trans::design() {
    double score = 0;
    readInputs(describe::kMainsTransformer, {{"core-section-cm2", &score, InputCheck::None}});
    sectionRead_ = true;
    const MainsTransformerDesign d = designMainsTransformer(state_, score);
    if (refuse<MainsDesignOutcome>(describe::kMainsDesignOutcomes, d.outcome, kDesignStyles))
        return;
    design_ = d;
    designed_ = true;
    // The grid's cells are captions, each written as its result is described; winding k's results
    // stand in the cells its number names.
    const auto show = [this](std::string_view name, double value, int k = 0, bool known = true) {
        const ResultDescription& result = describe::kMainsTransformer.result(name);
        setTextOf(numberedName(result.field, k).c_str(), known ? describedText(result, value) : QString());
    };
    show("mains-voltage", state_.mainsVoltage_V);
    show("mains-current", d.mainsCurrent_A);
    show("mains-turns", d.mainsTurns);
    show("mains-wire-diameter", d.mainsWireDiameter_mm);
    showrows();
    for (int k = 1; k <= d.windingCount; ++k) {
        const MainsWindingDesign& w = d.windings[std::size_t(k)];
        // A winding never entered has no voltage and current to show; its turns and wire are 0.
        show("winding-#-voltage", w.voltage_V, k, w.entered);
        show("winding-#-current", w.current_A, k, w.entered);
        show("winding-#-turns", w.turns, k);
        show("winding-#-wire-diameter", w.wireDiameter_mm, k);
    }
    Modul1::donesound();
    keepReport();
    get("tipser")->setFocus(Qt::OtherFocusReason);
}

void Trans::showrows() {
    for (int k = 2; k <= state_.windingCount; ++k) {
        const GridRow& row = kGridRows[std::size_t(k)];
        get(row.label)->show();
        for (const char* cell : row.cells)
            get(cell)->show();
        get(row.line)->show();
    }
}

void Trans::filewrite() { saveReport(); }

std::vector<std::string> Trans::reportLines() const {
    const auto value = [](bool known, double v) { return known ? ReportItem(v) : ReportItem(""); };
    const std::string underscores(50, '_');
    std::vector<ReportRow> rows{
        {tr("Тип сердечника - ").toStdString(), zone, zone, textOf("tipser").toStdString()},
        {tr("Сечение сердечника, см. - ").toStdString(), zone, zone, value(sectionRead_, state_.section_cm2)},
        {underscores},
        {tr("Напряжение сетевой обмотки, В - ").toStdString(), zone, value(mainsVoltageRead_, state_.mainsVoltage_V)},
        {tr("Ток сетевой обмотки, А - ").toStdString(), zone, zone, value(designed_, design_.mainsCurrent_A)},
        {tr("Количество витков - ").toStdString(), zone, zone, value(designed_, design_.mainsTurns)},
        {tr("Диаметр провода, мм. - ").toStdString(), zone, zone, value(designed_, design_.mainsWireDiameter_mm)},
        {underscores},
    };
    for (int k = 1; k <= state_.windingCount; ++k) {
        const QString number = QString::fromStdString(windingNumber(k));
        const auto numbered = [&number](const QString& text) { return text.arg(number).toStdString(); };
        const bool entered = k < state_.nextWinding;
        const bool computed = designed_ && k <= design_.windingCount;
        const MainsWindingDesign& w = design_.windings[std::size_t(k)];
        rows.push_back({numbered(tr("Напряжение обмотки %1, В - ")), zone, zone,
                        value(entered, state_.windingVoltage_V[std::size_t(k)])});
        rows.push_back(
            {numbered(tr("Ток обмотки %1, А -")), zone, zone, value(entered, state_.windingCurrent_A[std::size_t(k)])});
        rows.push_back({tr("Количество витков - ").toStdString(), zone, zone, value(computed, w.turns)});
        rows.push_back({numbered(tr("Диаметр провода %1, мм. - ")), zone, zone, value(computed, w.wireDiameter_mm)});
        rows.push_back({underscores});
    }
    return renderReport(rows, reportDecimalSeparator());
}

} // namespace kelvra
