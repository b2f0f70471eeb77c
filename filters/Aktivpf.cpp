#include "filters/Aktivpf.h"

#include "filters/bandpass.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>

namespace kelvra {
namespace {

const QString kBandTooWideMessage = QStringLiteral(
    "Такой фильтр построить нельзя: для заданного коэффициента передачи полоса пропускания "
    "слишком широка (нужно 2·Q² > K, где Q = частота / полоса). Уменьшите ширину полосы "
    "пропускания или коэффициент передачи !");

const QString kNothingToSaveMessage =
    QStringLiteral("Сохранять пока нечего: сначала выполните расчет (кнопка \"Старт\").");

constexpr int kClientWidth = 8400;
constexpr int kClientHeight = 5340;

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QFrame* framedArea(QWidget* parent, const QString& name, int top, int height) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    place(frame, 120, top, kClientWidth - 240, height);
    return frame;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(caption, left, top - 120, width, 525);
    return caption;
}

QLineEdit* field(QWidget* parent, const QString& name, int left, int top, int width, bool locked = false) {
    QLineEdit* edit = locked ? CalculatorWindow::makeResultField(parent, name)
                             : CalculatorWindow::makeInputField(parent, name);
    edit->setAlignment(Qt::AlignCenter);
    place(edit, left, top, width, 285);
    return edit;
}

std::string dashes() { return std::string(30, '-'); }

} // namespace

Aktivpf::Aktivpf(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("Aktivpf"));
    buildControls();
    fixClientSize(twips(kClientWidth), twips(kClientHeight));
}

void Aktivpf::buildControls() {
    auto* body = new QWidget(this);
    setCentralWidget(body);

    auto* title =
        makeTitle(body, QStringLiteral("Label1"), QStringLiteral("Расчет полосового фильтра"), QColor(159, 60, 0));
    place(title, 360, 90, kClientWidth - 720, 330);

    auto* rule = makeRule(body, QStringLiteral("Line1"));
    place(rule, 120, 480, kClientWidth - 240, 60);

    QFrame* inputs = framedArea(body, QStringLiteral("Frame1"), 600, 1320);
    label(inputs, QStringLiteral("Label2"), QStringLiteral("Центральная частота , кГц"), 120, 210, 2520);
    fcentr = field(inputs, QStringLiteral("fcentr"), 2700, 210, 975);
    label(inputs, QStringLiteral("Label3"), QStringLiteral("Ширина полосы пропускания, кГц"), 120, 810, 2520);
    fpol = field(inputs, QStringLiteral("fpol"), 2700, 810, 975);
    label(inputs, QStringLiteral("Label4"), QStringLiteral("Коэффициент передачи"), 3960, 210, 2280);
    koper = new QComboBox(inputs);
    koper->setObjectName(QStringLiteral("koper"));
    koper->setEditable(true);
    koper->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stands as typed: no list entry is completed into it.
    koper->setCompleter(nullptr);
    koper->addItems({"1", "2", "4", "6", "8", "10", "20"});
    koper->setEditText(QStringLiteral("1"));
    koper->lineEdit()->setAlignment(Qt::AlignCenter);
    place(koper, 6360, 195, 1200, 315);
    label(inputs, QStringLiteral("Label5"), QStringLiteral("Емкость конденсатора, нФ"), 3960, 810, 2280);
    kond = field(inputs, QStringLiteral("kond"), 6360, 810, 1200);

    QFrame* results = framedArea(body, QStringLiteral("Frame2"), 2040, 2640);
    Image1 = new DrawingBox(results);
    Image1->setObjectName(QStringLiteral("Image1"));
    place(Image1, 120, 120, 3600, 2400);
    Image1->setDrawing(100);
    struct ResultRow {
        const char* name;
        const char* caption;
        QLineEdit** target;
    };
    const ResultRow rows[] = {
        {"rt1", "R1, кОм", &rt1},
        {"rt2", "R2, кОм", &rt2},
        {"rt3", "R3, кОм", &rt3},
        {"dob", "Добротность фильтра", &dob},
    };
    int top = 300;
    int labelNumber = 6;
    for (const ResultRow& row : rows) {
        label(results, QStringLiteral("Label%1").arg(labelNumber++), QString::fromUtf8(row.caption), 3900, top, 1920);
        // Wide enough for the quality factor's fifteen digits.
        *row.target = field(results, QString::fromUtf8(row.name), 5880, top, 2160, true);
        top += 600;
    }

    strt = new QPushButton(QStringLiteral("Старт"), body);
    strt->setObjectName(QStringLiteral("strt"));
    place(strt, 360, 4800, 1455, 375);
    connect(strt, &QPushButton::clicked, this, [this] {
        fcentr->setFocus();
        setStartFlag(1);
    });

    exitAction()->setObjectName(QStringLiteral("expl"));
    addSaveCommand([this] { saveCommand(); }, QStringLiteral("svpl"));

    // Tab and Enter follow the layout: the left column of inputs, the right one, Start, the results.
    setTabOrder(fcentr, fpol);
    setTabOrder(fpol, koper);
    setTabOrder(koper, kond);
    setTabOrder(kond, strt);
    setTabOrder(strt, rt1);
    setTabOrder(rt1, rt2);
    setTabOrder(rt2, rt3);
    setTabOrder(rt3, dob);
}

Cycle Aktivpf::cycle() {
    for (;;) {
        co_await waitStart({1});
        calculate();
    }
}

QWidget* Aktivpf::firstField() const { return fcentr; }

// Each input is checked as it is read, in the order centre frequency, band width, gain,
// capacitance, so only the first wrong field is emptied.
void Aktivpf::calculate() {
    if (!readPositiveField(fcentr, f0) || !readPositiveField(fpol, bw) || !readPositiveField(koper->lineEdit(), kp) ||
        !readPositiveField(kond, cn))
        return;
    const BandPassResult result = designBandPass({f0, bw, kp, cn});
    if (result.outcome == BandPassOutcome::BandTooWideForGain) {
        Modul1::errsound();
        platform().showMessage(kBandTooWideMessage, MessageIcon::Warning, QString::fromUtf8(kApplicationTitle));
        return;
    }
    // Inputs that each pass their check can still give a resistance beyond the range of numbers.
    if (result.outcome != BandPassOutcome::Designed) {
        Modul1::errsound();
        Modul1::msgcode = 100;
        Modul1::showmsg();
        return;
    }

    const BandPassDesign& d = result.design;
    f0 = d.centreFrequency_Hz;
    bw = d.bandWidth_Hz;
    q = d.q;
    res1 = d.r1_kOhm;
    res2 = d.r2_kOhm;
    res3 = d.r3_kOhm;
    designed = true;
    showResult(rt1, res1, 2);
    showResult(rt2, res2, 2);
    showResult(rt3, res3, 3);
    dob->setText(QString::fromStdString(displayText(q, QLocale().decimalPoint().toStdString())));
    Modul1::donesound();
}

void Aktivpf::saveCommand() {
    if (!designed) {
        Modul1::errsound();
        platform().showMessage(kNothingToSaveMessage, MessageIcon::None, QString::fromUtf8(kApplicationTitle));
        return;
    }
    if (!runSaveDialog(this))
        return;
    filewrite();
}

void Aktivpf::filewrite() { writeReport(reportpath, reportLines()); }

std::vector<std::string> Aktivpf::reportLines() const {
    const std::string separator = reportDecimalSeparator();
    const auto line = [&separator] { return ReportLine(separator); };
    return {
        "      Полосовой фильтр",
        dashes(),
        line().text("R1, кОм - ").nextZone().nextZone().number(roundHalfEven(res1, 2)),
        line().text("R2, кОм - ").nextZone().nextZone().number(roundHalfEven(res2, 2)),
        line().text("R3, кОм -").nextZone().nextZone().number(roundHalfEven(res3, 3)),
        line().text("Добротность - ").nextZone().number(q),
        dashes(),
    };
}

} // namespace kelvra
