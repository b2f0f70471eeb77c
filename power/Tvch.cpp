#include "power/Tvch.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/twips.h"
#include "power/power_descriptions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Tvch",
    .frame = {.client = {0, 0, 11640, 5520}},
    .firstField = "ktst",
    .helpPage = "tvch.htm",
    .exitItem = "exit",
};

constexpr auto kRatios = [] {
    std::array<const char*, lineTransformerRatioItems.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = lineTransformerRatioItems[i].data();
    return items;
}();
// The drawing of each ratio, in list order.
constexpr int kFirstRatioDrawing = 130;

constexpr unsigned kLineTitleColour = 0x804040;

constexpr Control leftInput(const char* name, int y, const char* label, const char* text) {
    return input(name, {3240, y, 1095}).label(label, text, 120);
}
constexpr Control ringInput(const char* name, int y, const char* label, const char* text) {
    return input(name, {10560, y, 960}).label(label, text, 7860);
}
constexpr Control leftResult(const char* name, int y, const char* label, const char* text, int width = 1455) {
    return result(name, {3240, y, width}).label(label, text, 120);
}
constexpr Control rightResult(const char* name, int y, const char* label, const char* text) {
    return result(name, {10080, y, 1440}).label(label, text, 5700);
}

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Tvch", "Расчет трансформатора на длинных линиях"), {120, 90})
        .coloured(kLineTitleColour),
    rule("Line1", {120, 480}).thickLine(),
    combo("ktst", "", {3240, 705, 1095})
        .withItems(kRatios)
        .label("Label2", QT_TRANSLATE_NOOP("kelvra::Tvch", "Коэффициент трансформации по сопротивлению"), 120),
    leftInput("vsopt", 1200, "Label3", QT_TRANSLATE_NOOP("kelvra::Tvch", "Входное сопротивление, Ом")),
    leftInput("fnt", 1680, "Label4", QT_TRANSLATE_NOOP("kelvra::Tvch", "Низшая рабочая частота, МГц")),
    leftInput("fvt", 2160, "Label5", QT_TRANSLATE_NOOP("kelvra::Tvch", "Высшая рабочая частота, МГц")),
    leftInput("dipr", 2640, "Label6", QT_TRANSLATE_NOOP("kelvra::Tvch", "Диаметр провода, мм.")),
    // The power label wraps to three lines in the narrow middle column.
    input("powt", {6840, 720, 840})
        .label("Label7", QT_TRANSLATE_NOOP("kelvra::Tvch", "Предполагаемая проходная мощность, Вт"),
               {4500, 540, 2280, 690}),
    picture("okn", 0, {4500, 1260, 3180, 1440}),
    ringInput("ndit", 720, "Label8", QT_TRANSLATE_NOOP("kelvra::Tvch", "Наружный диаметр кольца D, мм.")),
    ringInput("vdit", 1200, "Label9", QT_TRANSLATE_NOOP("kelvra::Tvch", "Внутренний диаметр кольца d, мм.")),
    ringInput("vyst", 1680, "Label10", QT_TRANSLATE_NOOP("kelvra::Tvch", "Высота кольца Н, мм")),
    ringInput("pront", 2160, "Label11", QT_TRANSLATE_NOOP("kelvra::Tvch", "Магнитная проницаемость ")),
    button("Strt", QT_TRANSLATE_NOOP("kelvra::Tvch", "Старт"), {4500, 2820, 3180}).starts(1),
    rule("Line2", {120, 3360}).thickLine(),
    leftResult("ktnt", 3540, "Label12", QT_TRANSLATE_NOOP("kelvra::Tvch", "Коэффициент трансформации по напряжению")),
    leftResult("vitt", 3960, "Label13", QT_TRANSLATE_NOOP("kelvra::Tvch", "Число витков обмоток")),
    // Wide enough for an unrounded impedance of fifteen digits.
    leftResult("vyxst", 4380, "Label14", QT_TRANSLATE_NOOP("kelvra::Tvch", "Выходное сопротивление, Ом"), 2280),
    rightResult("volnt", 3540, "Label15", QT_TRANSLATE_NOOP("kelvra::Tvch", "Волновое сопротивление линии, Ом")),
    rightResult("psecht", 3960, "Label16",
                QT_TRANSLATE_NOOP("kelvra::Tvch", "Применяемое сечение сердечника, кв. см.")),
    rightResult("secht", 4380, "Label17",
                QT_TRANSLATE_NOOP("kelvra::Tvch", "Рекомендуемое сечение сердечника, кв.см.")),
    button("Command2", QT_TRANSLATE_NOOP("kelvra::Tvch", "Подобрать линию"), {120, 4980, 3180}),
};

constexpr Message kRatioNeverChosen{
    .text = QT_TRANSLATE_NOOP("kelvra::Tvch",
                              "Такого коэффициента трансформации нет в списке. Выберите 1:1, 1:4, 1:9 или 4:9 !")};
constexpr Message kLineTooLong{.text =
                                   QT_TRANSLATE_NOOP("kelvra::Tvch", "Длина линии превышает необходимую величину!"
                                                                     " Уменьшите верхнюю границу частоты или увеличьте "
                                                                     " проницаемость сердечника.")};

// The numbers the window reads are refused by the field they came from with the common message;
// inputs that pass their checks can still carry the design beyond the range of numbers, which
// blames the field that led there the same way.
constexpr RefusalStyle<LineTransformerOutcome> kRefusalStyles[] = {
    {LineTransformerOutcome::RatioNotChosen, kRatioNeverChosen},
    {LineTransformerOutcome::LineTooLong, kLineTooLong, RefusalCue::AfterMessage},
};

// The "no power" word as the window shows it.
QString noPowerWord() { return Tvch::tr(noPowerText.data()); }

// The power field, which holds the "no power" word until a power is typed.
const std::string kPowerField(describe::kLineTransformer.input("through-power-w").field);

} // namespace

Tvch::Tvch(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kLineTransformer}});
    setTextOf(kPowerField.c_str(), noPowerWord());
    auto* ktst = get<QComboBox>("ktst");
    // The list looks its text up on every change; a text that matches no item keeps the last match.
    connect(ktst, &QComboBox::editTextChanged, this, [this] { kotra(); });
    // Only a click on an item shows its drawing; typed text changes no drawing.
    connect(ktst, &QComboBox::activated, this, [this](int index) {
        kotra();
        get<DrawingBox>("okn")->setDrawing(kFirstRatioDrawing + index);
    });
    connect(get<QPushButton>("Command2"), &QPushButton::clicked, this, &Tvch::showChart);
}

void Tvch::kotra() {
    if (const auto ratio = lineTransformerRatio(textOf("ktst").toStdString()))
        ratio_ = *ratio;
}

void Tvch::calculate(int) {
    if (textOf("ktst").isEmpty()) {
        applyRefusal(nullptr, kMessage100, RefusalCue::BeforeMessage, nullptr);
        return;
    }
    kotra();
    LineTransformerInputs in;
    in.ratio = ratio_;
    // The frequencies and everything after them are checked by the computation in the window's
    // order, since the lowest frequency is checked against the highest before the ring is read.
    const auto& described = describe::kLineTransformer;
    if (!readInputs(described, {{"input-impedance-ohm", &in.inputImpedance_Ohm},
                                {"wire-diameter-mm", &in.wireDiameter_mm},
                                {"upper-frequency-mhz", &in.highFrequency_MHz},
                                {"lower-frequency-mhz", &in.lowFrequency_MHz, InputCheck::None},
                                {"outer-diameter-mm", &in.outerDiameter_mm, InputCheck::None},
                                {"inner-diameter-mm", &in.innerDiameter_mm, InputCheck::None},
                                {"height-mm", &in.height_mm, InputCheck::None},
                                {"permeability", &in.permeability, InputCheck::None}}))
        return;
    // The field shows the word translated; the computation knows it as it is written.
    const QString power = textOf(kPowerField.c_str());
    if (!meansNoPower(power == noPowerWord() ? std::string(noPowerText) : power.toStdString())) {
        double pp = 0;
        readInputs(described, {{"through-power-w", &pp, InputCheck::None}});
        in.throughPower_W = pp;
    }
    inputs_ = in;
    const LineTransformerDesign design = designLineTransformer(in);
    if (design.outcome == LineTransformerOutcome::PowerInvalid)
        setTextOf(kPowerField.c_str(), noPowerWord());
    // The recommended section is shown once the power has been taken, even for a line too long.
    if (design.outcome == LineTransformerOutcome::Designed || design.outcome == LineTransformerOutcome::LineTooLong) {
        if (design.recommendedSection_cm2)
            showResults(described, {{"recommended-section", *design.recommendedSection_cm2}}, DoneCue::None);
        else
            setTextOf(std::string(described.result("recommended-section", "no-power").field).c_str(), noPowerWord());
    }
    if (refuse<LineTransformerOutcome>(describe::kLineTransformerOutcomes, design.outcome, kRefusalStyles))
        return;
    design_ = design;
    setTextOf(std::string(described.result("voltage-ratio").field).c_str(),
              QString::fromStdString(in.ratio.voltageRatioText));
    showResults(described, {{"turns", design.turns},
                            {"output-impedance", design.outputImpedance_Ohm},
                            {"line-impedance", design.lineImpedance_Ohm},
                            {"ring-section", design.ringSection_cm2}});
}

// One chart window at a time, beside this window and not blocking it.
void Tvch::showChart() {
    if (!chart_) {
        chart_ = new Tvg(this);
        chart_->move(frameGeometry().topRight() + QPoint(8, 0));
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            if (!free.contains(QRect(chart_->pos(), chart_->size())))
                chart_->move(free.right() - chart_->width(), y());
        }
    }
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}

namespace {

const char kChartTitle[] =
    QT_TRANSLATE_NOOP("kelvra::Tvg", "График для определения волнового сопротивления скрученных проводов");
const char* const kChartLegend[] = {
    QT_TRANSLATE_NOOP("kelvra::Tvg", "1- двухпроводная слабоскрученная ЛСП (менее 1 скрутки/см.)"),
    QT_TRANSLATE_NOOP("kelvra::Tvg", "2 - двухпроводная (4 скрутки/см.) ЛСП"),
    QT_TRANSLATE_NOOP("kelvra::Tvg", "3 - трех/четырехпроводная ЛСП"),
};

QLabel* chartLabel(QWidget* parent, const char* name, const char* text, TwipsRect at, bool bold = false) {
    auto* label = new QLabel(Tvg::tr(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setGeometry(twips(at.left), twips(at.top), twips(at.width), twips(at.height));
    return label;
}

} // namespace

Tvg::Tvg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Tvg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kCommonCaption));
    auto* chart = new DrawingBox(this);
    chart->setObjectName(QStringLiteral("Image1"));
    chart->setGeometry(twips(120), twips(120), twips(4800), twips(3600));
    chart->setDrawing(134);
    chartLabel(this, "Label1", QT_TRANSLATE_NOOP("kelvra::Tvg", "Диаметр провода, мм."), {1800, 3780, 3120, 300});
    chartLabel(this, "Label2", kChartTitle, {5160, 120, 3120, 1080}, true);
    int top = 1380;
    int index = 3;
    for (const char* line : kChartLegend) {
        chartLabel(this, qPrintable(QStringLiteral("Label%1").arg(index++)), line, {5160, top, 3120, 720});
        top += 840;
    }
    setFixedSize(twips(8400), twips(4200));
}

} // namespace kelvra
