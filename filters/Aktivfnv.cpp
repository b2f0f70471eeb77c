#include "filters/Aktivfnv.h"

#include "filters/ResponsePlotCommand.h"
#include "filters/filter_descriptions.h"
#include "filters/response_designs.h"
#include "filters/standard_parts.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <algorithm>
#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Aktivfnv",
    .frame = {.client = {0, 0, 10320, 5460}, .widenFor = "Label1"},
    .firstField = "rekos",
    .helpPage = "aktivfnv.htm",
    .exitItem = "ext",
};

constexpr const char* kOrders[] = {"2", "3", "4", "5", "6"};

// The result grid: two rows of four label and value pairs.
constexpr int kCellLabelWidth = 1080;
constexpr int kCellValueWidth = 1440;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 4380;
constexpr TwipsRect labelCell(int column, int row) {
    return {kGridLeft + column * (kCellLabelWidth + kCellValueWidth), kGridTop + row * 480, kCellLabelWidth - 60, 345};
}
constexpr TwipsRect valueCell(int column, int row) {
    return {kGridLeft + column * (kCellLabelWidth + kCellValueWidth) + kCellLabelWidth, kGridTop + row * 480,
            kCellValueWidth - 120, 345};
}

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Расчет фильтров ФНЧ / ФВЧ"), {240, 90}),
    rule("Line1", {120, 480}),
    frame("Frame1", "", {120, 600, 5760, 3000}),
    caption("Label2", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Тип фильтра"), {120, 120, 1800}).in("Frame1"),
    option("per1", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "  ФНЧ"), {120, 450, 1320}).in("Frame1").selected(),
    option("per2", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "  ФВЧ"), {1560, 450, 1320}).in("Frame1"),
    picture("Imag", 0, {120, 840, 5520, 2040}).in("Frame1"),
    frame("Frame2", "", {6000, 600, 4200, 3000}),
    caption("Label3", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Характеристика  фильтра"), {120, 120, 3960}).in("Frame2"),
    option("Option1", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "  Бесселя"), {240, 420, 2400}).in("Frame2").selected(),
    option("Option2", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "  Баттерворта"), {240, 720, 2400}).in("Frame2"),
    option("Option3", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "  Чебышева"), {240, 1020, 2400}).in("Frame2"),
    input("rekos", {2760, 1680, 1320})
        .in("Frame2")
        .label("rekost", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Задайте номинал резистора, кОм"),
               TwipsRect{120, 1380, 3960, 285}),
    input("fsr", {2760, 2130, 1320})
        .in("Frame2")
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Частота среза, Гц"), 120),
    list("porf", "", {2760, 2580, 1320})
        .withItems(kOrders)
        .in("Frame2")
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Порядок фильтра"), 120),
    button("start", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Старт"), {240, 3720}).starts(1, "rekos"),
    rule("Line2", {120, 4260}),
    caption("rz1", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "R1 кОм"), labelCell(0, 0)),
    caption("rzt", "", valueCell(0, 0)),
    caption("rezko", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "R кОм"), labelCell(1, 0)),
    caption("rezkot", "", valueCell(1, 0)),
    caption("kore(1)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C1 мкФ"), labelCell(2, 0)),
    caption("koret(1)", "", valueCell(2, 0)),
    caption("kore(2)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C2 мкФ"), labelCell(3, 0)),
    caption("koret(2)", "", valueCell(3, 0)),
    caption("kore(3)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C3 мкФ"), labelCell(0, 1)),
    caption("koret(3)", "", valueCell(0, 1)),
    caption("kore(4)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C4 мкФ"), labelCell(1, 1)),
    caption("koret(4)", "", valueCell(1, 1)),
    caption("kore(5)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C5 мкФ"), labelCell(2, 1)),
    caption("koret(5)", "", valueCell(2, 1)),
    caption("kore(6)", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C6 мкФ"), labelCell(3, 1)),
    caption("koret(6)", "", valueCell(3, 1)),
};

// What each type calls its components: the grid captions, the fixed value's caption.
struct TypeTexts {
    const char* option;
    FilterKind kind;
    const char* computed; // "C" or "R", followed by the index
    const char* computedUnit;
    const char* fixedCaption;
    const char* prompt;
};
constexpr std::array<TypeTexts, 2> kTypes{{
    {"per1", FilterKind::LowPass, "C", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", " мкФ"),
     QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "R кОм"),
     QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Задайте номинал резистора, кОм")},
    {"per2", FilterKind::HighPass, "R", QT_TRANSLATE_NOOP("kelvra::Aktivfnv", " кОм"),
     QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "C мкф"),
     QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Задайте номинал конденсатора, мкФ")},
}};

constexpr std::array<const char*, 3> kCharacteristicOptions{"Option1", "Option2", "Option3"};
constexpr std::array<const char*, 3> kCharacteristicWords{QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Бесселя"),
                                                          QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Баттеворта"),
                                                          QT_TRANSLATE_NOOP("kelvra::Aktivfnv", "Чебышева")};

std::string indexed(const char* array, int i) { return std::string(array) + '(' + std::to_string(i) + ')'; }

QString shown(double value) {
    return QString::fromStdString(displayText(value, QLocale().decimalPoint().toStdString()));
}

} // namespace

Aktivfnv::Aktivfnv(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kActiveFilter}});
    addReportSaveCommand(QStringLiteral("sva"), [this] { return reportLines(); });
    responsePlot_ = new ResponsePlotCommand(this, false);
    // The grid's cells are captions: centred, the values in sunken boxes.
    for (QLabel* cell : findChildren<QLabel*>()) {
        const QString name = cell->objectName();
        const bool value = name == "rzt" || name == "rezkot" || name.startsWith("koret(");
        if (value || name == "rz1" || name == "rezko" || name.startsWith("kore("))
            cell->setAlignment(Qt::AlignCenter);
        if (value)
            cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    for (const TypeTexts& type : kTypes)
        onOptionChosen(type.option, [this, &type] { typeChosen(type.kind); });
    for (int i = 0; i < 3; ++i)
        onOptionChosen(kCharacteristicOptions[i], [this, i] {
            xar = i + 1;
            Modul1::clearsound();
        });
    connect(get<QComboBox>("porf"), &QComboBox::activated, this, [this] {
        Modul1::clearsound();
        nf = val(textOf("porf").toStdString());
        updateDrawing();
    });
}

FilterKind Aktivfnv::kind() const { return isChecked("per2") ? FilterKind::HighPass : FilterKind::LowPass; }

// The captions change at once; the values of the last calculation stay until the next Start.
void Aktivfnv::typeChosen(FilterKind chosen) {
    Modul1::clearsound();
    updateDrawing();
    const TypeTexts& texts = kTypes[chosen == FilterKind::LowPass ? 0 : 1];
    for (int i = 1; i <= 6; ++i)
        setTextOf(indexed("kore", i).c_str(),
                  QString::fromUtf8(texts.computed) + QString::number(i) + tr(texts.computedUnit));
    setTextOf("rezko", tr(texts.fixedCaption));
    get("rz1")->setVisible(chosen == FilterKind::LowPass);
    setTextOf("rekost", tr(texts.prompt));
}

// No drawing matches an order outside 2..6; the one shown then stays.
void Aktivfnv::updateDrawing() {
    if (const int drawing = activeFilterDrawing(kind(), int(nf)))
        get<DrawingBox>("Imag")->setDrawing(drawing);
}

Cycle Aktivfnv::cycle() {
    updateDrawing();
    for (;;) {
        const int taken = co_await waitStart({1});
        calculate(taken);
    }
}

// The cutoff frequency is checked first, then the order, then the component value.
void Aktivfnv::calculate(int) {
    nf = val(textOf("porf").toStdString());
    const FilterKind type = kind();
    const bool low = type == FilterKind::LowPass;
    const auto& described = describe::kActiveFilter;
    if (!readInputs(described,
                    {{"cutoff-frequency-hz", &fs}, {"order", &nf}, {low ? "resistance-kohm" : "capacitance-uf", &nom}}))
        return;
    const ActiveFilterResult r = designActiveFilter({type, ActiveCharacteristic(int(xar)), int(nf), fs, nom});
    if (refuse<ActiveFilterOutcome>(describe::kActiveFilterOutcomes, r.outcome))
        return;
    Modul1::donesound();
    if (low) {
        lowPass = r;
        lowPassNom = nom;
    } else {
        highPass = r;
        highPassNom = nom;
    }
    if (low)
        showNumbered(described, "r1", 1, r.biasResistor_kOhm);
    else
        setTextOf("rzt", QString());
    // The fixed value as it was read; the cells beyond the order show "--".
    setTextOf("rezkot", shown(nom));
    for (int i = 1; i <= 6; ++i) {
        if (i <= r.order)
            showNumbered(described, low ? "c#" : "r#", i, low ? r.capacitor_uF[i] : r.resistor_kOhm[i]);
        else
            setTextOf(indexed("koret", i).c_str(), QStringLiteral("--"));
    }
    const CascadeValues cascade{type, r.order, nom, r.biasResistor_kOhm, low ? r.capacitor_uF : r.resistor_kOhm};
    ResponseDesign design =
        activeFilterResponse(cascade, ActiveCharacteristic(std::clamp(int(xar), 1, 3)), fs);
    design.parts = std::make_shared<const PartsDesign>(
        activeFilterParts(cascade, ActiveCharacteristic(int(xar)) == ActiveCharacteristic::Chebyshev, fs));
    responsePlot_->follow(std::move(design));
    keepReport();
}

std::vector<std::string> Aktivfnv::reportLines() const {
    const bool low = kind() == FilterKind::LowPass;
    const std::optional<ActiveFilterResult>& design = low ? lowPass : highPass;
    // A value the last calculation of this type did not give (or no calculation yet) is written empty.
    auto value = [&design](int i) -> ReportItem {
        if (!design || i > design->order)
            return std::string();
        return ReportItem(i == 0 ? design->biasResistor_kOhm : design->capacitor_uF[i]);
    };
    auto resistor = [&design](int i) -> ReportItem {
        if (!design || i > design->order)
            return std::string();
        return ReportItem(design->resistor_kOhm[i]);
    };
    const ReportItem fixed = design ? ReportItem(low ? lowPassNom : highPassNom) : ReportItem(std::string());
    const std::string dashes(38, '-');
    const QString order = QString::fromStdString(signPositionText(nf));
    auto text = [](const QString& translated) { return translated.toStdString(); };
    std::vector<ReportRow> rows;
    if (low) {
        const int word = std::clamp(int(xar), 1, 3) - 1;
        rows = {
            {text(tr("Данные расчета для ФНЧ %1,%2 порядка").arg(tr(kCharacteristicWords[word]), order))},
            {dashes},
            {text(tr("R, кОм - ")), zone, zone, fixed},
            {text(tr("R1, кОм - ")), zone, zone, value(0)},
            {text(tr("C1, мкФ -  ")), zone, zone, value(1)},
            {text(tr("C2, мкФ -  ")), zone, zone, value(2)},
        };
        for (int i = 3; i <= 6 && nf > i - 1; ++i)
            rows.push_back({text(tr("C%1, мкФ -  ").arg(i)), zone, zone, value(i)});
    } else {
        rows = {
            {text(tr("Данные расчета для ФВЧ %1 порядка").arg(order))},
            {dashes},
            {text(tr("C, мкФ - ")), zone, zone, fixed},
            {text(tr("R1, кОм - ")), zone, zone, resistor(1)},
            {text(tr("R2, кОм - ")), zone, zone, resistor(2)},
        };
        for (int i = 3; i <= 6 && nf > i - 1; ++i)
            rows.push_back({text(tr("R%1, кОм -  ").arg(i)), zone, zone, resistor(i)});
    }
    return renderReport(rows, reportDecimalSeparator());
}

} // namespace kelvra
