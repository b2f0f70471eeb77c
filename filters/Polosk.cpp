#include "filters/Polosk.h"

#include "filters/ResponsePlotCommand.h"
#include "filters/filter_descriptions.h"
#include "filters/response_designs.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Polosk",
    .frame = {.client = {0, 0, 12240, 8160}, .widenFor = "Label1"},
    .firstField = "niz",
    .helpPage = "polosk.htm",
    .exitItem = "expl",
};

constexpr const char* kOrders[] = {"2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kMaterials[] = {
    QT_TRANSLATE_NOOP("kelvra::Polosk", "Стеклотекстолит"), QT_TRANSLATE_NOOP("kelvra::Polosk", "Фторопласт"),
    QT_TRANSLATE_NOOP("kelvra::Polosk", "Керамика"), QT_TRANSLATE_NOOP("kelvra::Polosk", "Сапфирит")};

constexpr int kRowsTop = 4080;
constexpr int kRowPitch = 390;
constexpr int rowTop(int k) { return kRowsTop + k * kRowPitch; }

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Polosk", "Расчет фильтров на полосковых резонаторах"), {240, 90}),
    rule("Line1", {120, 480}),
    frame("Frame1", "", {120, 600, 12000, 2640}),
    frame("Frame2", QT_TRANSLATE_NOOP("kelvra::Polosk", "Тип фильтра"), {120, 120, 2640, 1080}).in("Frame1"),
    option("Opt1", QT_TRANSLATE_NOOP("kelvra::Polosk", "Баттерворта"), {180, 330, 2280}).in("Frame2"),
    option("Opt2", QT_TRANSLATE_NOOP("kelvra::Polosk", "Чебышева"), {180, 690, 2280}).in("Frame2"),
    caption("Label2", QT_TRANSLATE_NOOP("kelvra::Polosk", "Границы полосы пропускания, МГц"), {3000, 150, 5040})
        .in("Frame1"),
    input("niz", {4080, 540, 1080}).in("Frame1").label("Label3", QT_TRANSLATE_NOOP("kelvra::Polosk", "Нижняя"), 3000),
    input("verx", {7200, 540, 960}).in("Frame1").label("Label4", QT_TRANSLATE_NOOP("kelvra::Polosk", "Верхняя"), 5880),
    list("pofil", "", {2760, 1380, 1080})
        .withItems(kOrders)
        .in("Frame1")
        .label("Label5", QT_TRANSLATE_NOOP("kelvra::Polosk", "Порядок фильтра"), 120),
    input("tolfol", {2760, 1800, 1080})
        .in("Frame1")
        .label("Label6", QT_TRANSLATE_NOOP("kelvra::Polosk", "Толщина фольги, мм"), 120),
    input("tolpod", {2760, 2220, 1080})
        .in("Frame1")
        .label("Label7", QT_TRANSLATE_NOOP("kelvra::Polosk", "Толщина подложки, мм"), 120),
    input("sopnag", {7200, 1380, 960})
        .in("Frame1")
        .label("Label8", QT_TRANSLATE_NOOP("kelvra::Polosk", "Сопротивление нагрузки, Ом"), 3960),
    input("dipro", {7200, 1800, 960})
        .in("Frame1")
        .label("Label9", QT_TRANSLATE_NOOP("kelvra::Polosk", "Диэлектрическая проницаемость"), 3960),
    list("matpod", "", {6480, 2220, 1680})
        .withItems(kMaterials)
        .in("Frame1")
        .label("Label10", QT_TRANSLATE_NOOP("kelvra::Polosk", "Материал подложки"), 3960),
    picture("Image1", 0, {8280, 180, 3600, 2280}).in("Frame1"),
    button("strt", QT_TRANSLATE_NOOP("kelvra::Polosk", "Старт"), {240, 3420}).starts(1, "niz"),
    result("centf", {5880, 3420, 1560})
        .label("Label11", QT_TRANSLATE_NOOP("kelvra::Polosk", "Центральная частота фильтра, МГц"), 2040),
    rule("Line2", {120, 3930}),
};

constexpr int kSections = 10;

constexpr Message kNoCharacteristic{
    .text = QT_TRANSLATE_NOOP("kelvra::Polosk", "Выберите тип фильтра: Баттерворта или Чебышева !")};
constexpr Message kFoilTooThick{
    .text = QT_TRANSLATE_NOOP("kelvra::Polosk", "Толщина фольги должна быть меньше учетверенной толщины подложки ! "
                                                "Проверьте толщину фольги и толщину подложки !")};

// Each outcome empties the field its description names with message 100, unless its row here gives
// another message. The window has refused a foil thickness of 0 or less as it read it, so the foil
// outcome here is the relation: a foil of four substrate thicknesses or more, which has a message
// of its own. An upper edge not above the lower one is refused like any bad upper edge.
constexpr RefusalStyle<StriplineFilterOutcome> kRefusalStyles[] = {
    {StriplineFilterOutcome::CharacteristicNotChosen, kNoCharacteristic, RefusalCue::BeforeMessage, "Opt1"},
    {StriplineFilterOutcome::ChebyshevBelowThirdOrder, {.code = 9}},
    {StriplineFilterOutcome::FoilThicknessCannotBeServed, kFoilTooThick},
};

std::string indexed(const char* array, int k) { return std::string(array) + '(' + std::to_string(k) + ')'; }
// The label of a row field: zw(3) is named by zwt(3).
std::string labelOf(const char* array, int k) { return indexed((std::string(array) + 't').c_str(), k); }
std::string labelOf(std::string field) { return field.insert(field.find('('), 1, 't'); }

} // namespace

Polosk::Polosk(QWidget* parent) : CalculatorWindow(parent) {
    std::vector<Control> controls(std::begin(kControls), std::end(kControls));
    // The section rows: their names count k from 0, their label texts from 1, in the language the
    // window opens in. The rows point into these texts, which the window keeps.
    for (int k = 0; k < kSections; ++k) {
        const QString n = QString::number(k + 1);
        for (const std::string& s :
             {indexed("zw", k), indexed("zwt", k), tr("Ширина  W%1, мм.").arg(n).toStdString(), indexed("dw", k),
              indexed("dwt", k), tr("Длина W%1, мм.").arg(n).toStdString(), indexed("zaz", k), indexed("zazt", k),
              tr("Ширина зазора S%1, мм.").arg(n).toStdString()})
            rowTexts_.push_back(s);
    }
    for (int k = 0; k < kSections; ++k) {
        const std::string* t = &rowTexts_[std::size_t(k) * 9];
        const int top = kRowsTop + k * kRowPitch;
        controls.push_back(result(t[0].c_str(), {2160, top, 1200, 315}).label(t[1].c_str(), t[2].c_str(), 240));
        controls.push_back(result(t[3].c_str(), {5520, top, 1200, 315}).label(t[4].c_str(), t[5].c_str(), 3600));
        controls.push_back(result(t[6].c_str(), {9600, top, 1200, 315}).label(t[7].c_str(), t[8].c_str(), 6960));
    }
    buildForm(kWindow, controls);
    describeDesigns({{&describe::kStriplineFilter}});
    addReportSaveCommand(QStringLiteral("savpl"), [this] { return reportLines(); });
    responsePlot_ = new ResponsePlotCommand(this, false);

    connect(get<QComboBox>("matpod"), &QComboBox::activated, this, [this] {
        const int chosen = get<QComboBox>("matpod")->currentIndex();
        if (chosen >= 0 && chosen < int(substrateMaterials().size())) {
            er = substrateMaterials()[std::size_t(chosen)].permittivity;
            setTextOf("dipro", QString::fromStdString(signPositionText(er)));
        }
    });
    onOptionChosen("Opt1", [] { Modul1::clearsound(); });
    onOptionChosen("Opt2", [this] {
        nf = val(textOf("pofil").toStdString());
        if (nf == 2)
            refuseChebyshevOfOrder2();
        else
            Modul1::clearsound();
    });
    connect(get<QComboBox>("pofil"), &QComboBox::activated, this, [this] {
        nf = val(textOf("pofil").toStdString());
        if (isChecked("Opt2") && nf == 2)
            refuseChebyshevOfOrder2();
    });
    clearRows();
}

void Polosk::refuseChebyshevOfOrder2() {
    Modul1::errsound();
    Modul1::msgcode = 9;
    Modul1::showmsg();
    get<QRadioButton>("Opt1")->setChecked(true);
}

void Polosk::clearRows() {
    for (int k = 0; k < kSections; ++k)
        for (const char* array : {"zw", "dw", "zaz"}) {
            get<QLabel>(labelOf(array, k).c_str())->setEnabled(false);
            setTextOf(indexed(array, k).c_str(), QString());
        }
}

Cycle Polosk::cycle() {
    get<DrawingBox>("Image1")->setDrawing(117);
    for (;;) {
        const int taken = co_await waitStart({1});
        calculate(taken);
    }
}

void Polosk::calculate(int) {
    clearRows();
    const auto& described = describe::kStriplineFilter;
    if (!readInputs(described, {{"order", &nf}}))
        return;
    std::optional<StriplineCharacteristic> characteristic;
    if (isChecked("Opt1"))
        characteristic = StriplineCharacteristic::Butterworth;
    else if (isChecked("Opt2"))
        characteristic = StriplineCharacteristic::Chebyshev;
    else {
        refuse<StriplineFilterOutcome>(describe::kStriplineFilterOutcomes,
                                       StriplineFilterOutcome::CharacteristicNotChosen, kRefusalStyles);
        return;
    }
    xname = striplineFilterWording(*characteristic, 0).word;
    if (!readInputs(described, {{"load-resistance-ohm", &rn},
                                {"lower-edge-mhz", &fniz},
                                {"upper-edge-mhz", &fverx},
                                {"foil-thickness-mm", &tf},
                                {"substrate-thickness-mm", &hs},
                                {"permittivity", &er}}))
        return;
    const StriplineFilterInput input{characteristic, int(nf), rn, fniz, fverx, tf, hs, er};
    const StriplineFilterResult r = designStriplineFilter(input);
    // A section that cannot be made: after the centre frequency, errsound and the message naming the
    // section and its limit; no row is shown.
    const bool sectionRefused = r.outcome == StriplineFilterOutcome::SectionCannotBeMade;
    if (!sectionRefused &&
        refuse<StriplineFilterOutcome>(describe::kStriplineFilterOutcomes, r.outcome, kRefusalStyles))
        return;
    showResults(described, {{"centre-frequency", r.centreFrequencyShown_MHz}}, DoneCue::Before);
    if (sectionRefused) {
        const std::string text = sectionRefusalText(
            r, [](const char* source) { return QCoreApplication::translate("kelvra::Polosk", source).toStdString(); });
        applyRefusal(nullptr, {.text = text.c_str()}, RefusalCue::BeforeMessage, nullptr);
        return;
    }
    for (int k = 0; k < int(r.sections.size()); ++k) {
        const StriplineSection& s = r.sections[std::size_t(k)];
        for (const auto& [pattern, value] :
             {std::pair{"w#-width", s.width_mm}, {"s#-gap", s.gap_mm}, {"w#-length", s.length_mm}}) {
            showNumbered(described, pattern, k, value);
            get<QLabel>(labelOf(numberedName(described.result(pattern).field, k)).c_str())->setEnabled(true);
        }
    }
    const TitleWording wording = striplineFilterWording(*characteristic, r.order);
    responsePlot_->follow({.circuit = {},
                           .markedFrequency_Hz = r.centreFrequency_Hz,
                           .shape = ResponseShape::BandPass,
                           .title = filledTitle(wording),
                           .coupledLines = shownFilter(input, r),
                           .bandEdges_Hz = {r.lowerEdge_Hz, r.upperEdge_Hz},
                           .wording = wording});
    keepReport();
}


std::vector<std::string> Polosk::reportLines() const {
    const std::string underscores(58, '_');
    auto text = [](const QString& translated) { return translated.toStdString(); };
    const QString word = xname ? QCoreApplication::translate("kelvra::ResponsePlot", xname) : QString();
    std::vector<ReportRow> rows{
        {text(tr("Фильтр на полосковых резонаторах, %1, %2 порядка.")
                  .arg(word, QString::fromStdString(signPositionText(nf))))},
        {underscores},
        {text(tr("Материал подложки,  - ")), zone, zone, textOf("matpod").toStdString()},
        {text(tr("Толщина подложки, мм. - ")), zone, zone, hs},
        {text(tr("Толщина фольги - ")), zone, zone, tf},
        {text(tr("Диэлектрическая проницаемость - ")), zone, er},
        {text(tr("Нижняя частота фильтра, МГц - ")), zone, fniz},
        {text(tr("Верхняя частота фильтра, МГц - ")), zone, fverx},
        {text(tr("Сопротивление нагрузки, Ом - ")), zone, rn},
        {text(tr("Порядок фильтра - ")), zone, zone, nf},
        {underscores},
    };
    auto field = [this](const char* array, int k) { return textOf(indexed(array, k).c_str()).toStdString(); };
    for (int k = 0; k <= int(nf) && k < kSections; ++k) {
        const QString n = QString::number(k);
        rows.push_back(
            {text(tr("Ширина полосы W%1-%2**Длина полосы W%1-%3**Ширина зазора S%1")
                      .arg(n, QString::fromStdString(field("zw", k)), QString::fromStdString(field("dw", k)))),
             direct, "-" + field("zaz", k)});
    }
    return renderReport(rows, reportDecimalSeparator());
}

} // namespace kelvra
