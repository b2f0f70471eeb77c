#include "filters/Passfil.h"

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
#include <QLineEdit>
#include <QRadioButton>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Passfil",
    .frame = {.client = {0, 0, 9840, 6420}, .widenFor = "Label1"},
    .firstField = "porfil",
    .helpPage = "passfil.htm",
    .exitItem = "exitpass",
};

constexpr const char* kOrders[] = {"3", "5", "7", "9"};

// Element rows: EL(2i-1) on the left, EL(2i) in the middle and its Cauer capacitor on the right.
constexpr int kGridTop = 4080;
constexpr int kRowPitch = 420;
constexpr int row(int i) { return kGridTop + i * kRowPitch; }

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Passfil", "Расчет пассивных ФВЧ/ФНЧ фильтров на LC элементах"),
          {240, 90}),
    rule("Line1", {120, 480}),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Passfil", "Тип фильтра"), {240, 600, 3600, 720}),
    option("opfn", QT_TRANSLATE_NOOP("kelvra::Passfil", "ФНЧ"), {240, 300, 1200}).in("Frame1").selected(),
    option("opfv", QT_TRANSLATE_NOOP("kelvra::Passfil", "ФВЧ"), {1800, 300, 1200}).in("Frame1"),
    list("porfil", "", {8280, 720})
        .withItems(kOrders)
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Passfil", "Порядок фильтра"), 4200),
    input("sopnag", {8280, 1200})
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::Passfil", "Сопротивление нагрузки, Ом"), 4200),
    input("fsrez", {8280, 1680}).label("Label4", QT_TRANSLATE_NOOP("kelvra::Passfil", "Частота среза, кГц"), 4200),
    frame("Frame2", "", {4080, 2160, 5640, 1560}),
    caption("Label5", QT_TRANSLATE_NOOP("kelvra::Passfil", "Характеристика фильтра"), {120, 120, 2640}).in("Frame2"),
    caption("Label6", QT_TRANSLATE_NOOP("kelvra::Passfil", "Неравномерность АЧХ, дБ"), {2880, 120, 2640}).in("Frame2"),
    option("opbat", QT_TRANSLATE_NOOP("kelvra::Passfil", "Баттерворта                     3"), {120, 480, 3600})
        .in("Frame2")
        .selected(),
    option("opcheb", QT_TRANSLATE_NOOP("kelvra::Passfil", "Чебышева                        0,1"), {120, 810, 3600})
        .in("Frame2"),
    option("opka", QT_TRANSLATE_NOOP("kelvra::Passfil", "Кауэра                              0,1"), {120, 1140, 3600})
        .in("Frame2"),
    picture("Imag", 0, {240, 1440, 3600, 1800}),
    button("strt", QT_TRANSLATE_NOOP("kelvra::Passfil", "Старт"), {240, 3360}).starts(1, "porfil"),
    rule("Line2", {120, 3900}),
    result("el(1)", {1440, row(0), 1335}).label("elt(1)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL1,  нФ"), 240),
    result("el(2)", {4440, row(0), 1335}).label("elt(2)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL2,  мкГ"), 3000),
    result("eld(2)", {8400, row(0), 1215})
        .label("eldt(2)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL2  доп.элемент, нФ"), 6000),
    result("el(3)", {1440, row(1), 1335}).label("elt(3)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL3,  нФ"), 240),
    result("el(4)", {4440, row(1), 1335}).label("elt(4)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL4,  мкГ"), 3000),
    result("eld(4)", {8400, row(1), 1215})
        .label("eldt(4)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL4  доп.элемент, нФ"), 6000),
    result("el(5)", {1440, row(2), 1335}).label("elt(5)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL5,  нФ"), 240),
    result("el(6)", {4440, row(2), 1335}).label("elt(6)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL6,  мкГ"), 3000),
    result("eld(6)", {8400, row(2), 1215})
        .label("eldt(6)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL6  доп.элемент, нФ"), 6000),
    result("el(7)", {1440, row(3), 1335}).label("elt(7)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL7,  нФ"), 240),
    result("el(8)", {4440, row(3), 1335}).label("elt(8)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL8,  мкГ"), 3000),
    result("eld(8)", {8400, row(3), 1215})
        .label("eldt(8)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL8  доп.элемент, нФ"), 6000),
    result("el(9)", {1440, row(4), 1335}).label("elt(9)", QT_TRANSLATE_NOOP("kelvra::Passfil", "EL9, нФ"), 240),
};

// An order that is not chosen is refused as the common check refuses it, with nothing to empty; an
// element beyond the range of numbers blames the input that took it there.
constexpr RefusalStyle<PassiveFilterOutcome> kRefusalStyles[] = {
    {PassiveFilterOutcome::CauerBelowFifthOrder, {.code = 10}},
};

struct CharacteristicOption {
    const char* option;
    PassiveCharacteristic characteristic;
    const char* reportWord;
};
constexpr std::array<CharacteristicOption, 3> kCharacteristics{{
    {"opbat", PassiveCharacteristic::Butterworth, QT_TRANSLATE_NOOP("kelvra::Passfil", "Баттерворта")},
    {"opcheb", PassiveCharacteristic::Chebyshev, QT_TRANSLATE_NOOP("kelvra::Passfil", "Чебышева")},
    {"opka", PassiveCharacteristic::Cauer, QT_TRANSLATE_NOOP("kelvra::Passfil", "Кауэра")},
}};

// The objectName of element k of a control array, as "el(3)".
std::string indexed(const char* array, int k) { return std::string(array) + '(' + std::to_string(k) + ')'; }

} // namespace

Passfil::Passfil(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kPassiveFilter}});
    addReportSaveCommand(QStringLiteral("savpass"), [this] { return reportLines(); });
    responsePlot_ = new ResponsePlotCommand(this, true);
    for (const char* type : {"opfn", "opfv"})
        onOptionChosen(type, [this] {
            risfil();
            Modul1::clearsound();
        });
    for (const CharacteristicOption& option : kCharacteristics)
        onOptionChosen(option.option, [this, &option] { characteristicChosen(option.characteristic); });
    connect(get<QComboBox>("porfil"), &QComboBox::activated, this, [this] { orderChosen(); });
    deakt(false);
}

FilterKind Passfil::kind() const { return isChecked("opfv") ? FilterKind::HighPass : FilterKind::LowPass; }

PassiveCharacteristic Passfil::characteristic() const {
    for (const CharacteristicOption& option : kCharacteristics)
        if (isChecked(option.option))
            return option.characteristic;
    return PassiveCharacteristic::Butterworth;
}

// The drawing follows the type, the characteristic and the order as the list shows it; with no
// drawing for that choice the one shown stays.
void Passfil::risfil() {
    const int order = int(val(textOf("porfil").toStdString()));
    if (const int drawing = passiveFilterDrawing(kind(), characteristic(), order))
        get<DrawingBox>("Imag")->setDrawing(drawing);
}

void Passfil::refuseCauerOfOrder3() {
    Modul1::errsound();
    Modul1::msgcode = 10;
    Modul1::showmsg();
    get<QRadioButton>("opbat")->setChecked(true);
}

void Passfil::orderChosen() {
    nf = val(textOf("porfil").toStdString());
    if (characteristic() == PassiveCharacteristic::Cauer && nf == 3) {
        refuseCauerOfOrder3();
        return;
    }
    risfil();
    Modul1::clearsound();
}

void Passfil::characteristicChosen(PassiveCharacteristic chosen) {
    risfil();
    if (chosen == PassiveCharacteristic::Cauer && nf == 3) {
        refuseCauerOfOrder3();
        return;
    }
    Modul1::clearsound();
}

void Passfil::deakt(bool cauer) {
    for (int k = 1; k <= 9; ++k) {
        get<QLabel>(indexed("elt", k).c_str())->setEnabled(k <= nf);
        setTextOf(indexed("el", k).c_str(), QString());
    }
    for (int k = 2; k <= 8; k += 2) {
        get<QLabel>(indexed("eldt", k).c_str())->setEnabled(cauer && k <= nf);
        setTextOf(indexed("eld", k).c_str(), QString());
    }
}

Cycle Passfil::cycle() {
    risfil();
    for (;;) {
        const int taken = co_await waitStart({1});
        calculate(taken);
    }
}

void Passfil::calculate(int) {
    const auto& described = describe::kPassiveFilter;
    if (!readInputs(described, {{"order", &nf}, {"load-resistance-ohm", &rn}, {"cutoff-frequency-khz", &fc}}))
        return;
    const PassiveFilterResult r = designPassiveFilter({kind(), characteristic(), int(nf), rn, fc});
    if (refuse<PassiveFilterOutcome>(describe::kPassiveFilterOutcomes, r.outcome, kRefusalStyles))
        return;
    const bool cauer = characteristic() == PassiveCharacteristic::Cauer;
    deakt(cauer);
    Modul1::donesound();
    // Odd cells are the capacitors, even cells the inductors, in both kinds.
    for (int k = 1; k <= r.order; ++k) {
        showNumbered(described, k % 2 == 1 ? "c#" : "l#", k, r.element[k]);
        if (cauer && k % 2 == 0)
            showNumbered(described, "c#-resonating", k, r.resonatingCapacitor_nF[k]);
    }
    const LadderValues ladder{kind(), r.order, rn, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}};
    ResponseDesign design = passiveFilterResponse(ladder, characteristic(), fc);
    design.parts = std::make_shared<const PartsDesign>(
        passiveFilterParts(ladder, characteristic() != PassiveCharacteristic::Butterworth, fc * 1000));
    responsePlot_->follow(std::move(design));
    keepReport();
}

std::vector<std::string> Passfil::reportLines() const {
    QString word;
    for (const CharacteristicOption& option : kCharacteristics)
        if (isChecked(option.option))
            word = tr(option.reportWord);
    const bool cauer = characteristic() == PassiveCharacteristic::Cauer;
    const std::string dashes(36, '-');
    const QString heading =
        kind() == FilterKind::LowPass ? tr("Пассивный ФНЧ %1, %2 порядка.") : tr("Пассивный ФВЧ %1, %2 порядка.");
    std::vector<ReportRow> rows{
        {heading.arg(word, QString::fromStdString(signPositionText(nf))).toStdString()},
        {std::string(36, '_')},
    };
    auto field = [this](const char* array, int k) { return textOf(indexed(array, k).c_str()).toStdString(); };
    const std::string capacitance = tr("Емкость нФ,        EL").toStdString();
    const std::string inductance = tr("Индуктивность мкГ, EL").toStdString();
    for (int k = 1; k <= int(nf) && k <= 9; ++k) {
        const std::string number = std::to_string(k);
        if (k % 2 == 1) {
            rows.push_back({capacitance + number, zone, field("el", k)});
            continue;
        }
        rows.push_back({dashes});
        rows.push_back({inductance + number, zone, field("el", k)});
        if (cauer) {
            rows.push_back({capacitance + number, zone, field("eld", k)});
            rows.push_back({dashes});
        }
    }
    return renderReport(rows, reportDecimalSeparator());
}

} // namespace kelvra
