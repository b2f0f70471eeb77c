#include "amplifiers/Pkontur.h"

#include "amplifiers/PkonturTexts.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/ResultMemoryCommands.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextCharFormat>

#include <optional>

namespace kelvra {


Pkontur::Pkontur(QWidget* parent) : CalculatorWindow(parent) {
    setObjectName(QStringLiteral("Pkontur"));
    buildControls();
    fileMenu()->setObjectName(QStringLiteral("Menu"));
    exitAction()->setObjectName(QStringLiteral("exit1"));
    addSaveCommand([this] {
        if (runSaveDialog(this))
            filewrite();
    });
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Restored from maximised, the window holds the whole form without scrolling.
    resize(twips(11880), twips(8055) + menuBar()->sizeHint().height());
    setWindowState(Qt::WindowMaximized);
}

QWidget* Pkontur::firstField() const { return Powertext; }

QComboBox* Pkontur::addInput(QWidget* canvas, const char* name, int x, int y, const char* labelName,
                             const char* label, const char* initial, const QStringList& entries) {
    // Each input sits with its label in a frame of 1575 x 1335 twips.
    auto* frame = new QFrame(canvas);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(twips(x - 240), twips(y - 960), twips(1575), twips(1335));
    auto* caption = new QLabel(QString::fromUtf8(label), canvas);
    caption->setObjectName(QString::fromUtf8(labelName));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(twips(x - 180), twips(y - 900), twips(1455), twips(840));
    auto* combo = new QComboBox(canvas);
    combo->setObjectName(QString::fromUtf8(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stands as typed: no list entry is completed into it.
    combo->setCompleter(nullptr);
    combo->addItems(entries);
    combo->setEditText(QString::fromUtf8(initial));
    combo->setGeometry(twips(x), twips(y), twips(1095), twips(315));
    return combo;
}

QLineEdit* Pkontur::addResult(QWidget* canvas, const char* name, int x, int y, const char* label) {
    auto* caption = new QLabel(QString::fromUtf8(label), canvas);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(twips(x - 2880), twips(y - 75), twips(2820), twips(435));
    QLineEdit* field = makeResultField(canvas, QString::fromUtf8(name));
    // The label names its field for screen readers (and for finding it).
    caption->setBuddy(field);
    field->setAlignment(Qt::AlignCenter);
    field->setGeometry(twips(x), twips(y), twips(735), twips(285));
    return field;
}

void Pkontur::buildControls() {
    // The form keeps its size, centred in the maximised window; a screen too small for it (a
    // laptop at a large display scale) scrolls it instead of cutting off the dialogue area.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setAlignment(Qt::AlignCenter);
    auto* canvas = new QWidget;
    canvas->setFixedSize(twips(11880), twips(8055));
    scroller->setWidget(canvas);
    setCentralWidget(scroller);
    QFont small = canvas->font();
    small.setPointSizeF(8);
    canvas->setFont(small);

    auto* title = new QLabel(QStringLiteral("Расчет выходного каскада передатчика с однозвенным  П-контуром"), canvas);
    title->setObjectName(QStringLiteral("Zagolovok"));
    QFont bold = small;
    bold.setBold(true);
    bold.setPointSizeF(10);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("color: rgb(159, 60, 0);"));
    title->setGeometry(twips(2760), 0, twips(9000), twips(360));
    auto rule = [canvas](int x, int y, int w, int h) {
        auto* line = new QFrame(canvas);
        line->setFrameShape(QFrame::Box);
        line->setLineWidth(2);
        line->setGeometry(x, y, w, h);
    };
    rule(twips(3720) - 1, twips(360), 3, twips(8055 - 360));
    rule(0, twips(360) - 1, twips(11880), 3);

    buildInputs(canvas);
    buildCommands(canvas);
    buildResults(canvas);
    buildDialogueArea(canvas);
}

void Pkontur::buildInputs(QWidget* canvas) {
    Powertext = addInput(canvas, "Powertext", 480, 1440, "Power", "Мощность Вт", "1000",
        {"5", "10", "20", "30", "40", "60", "80", "100", "200", "400", "600", "800", "1000", "1200"});
    Volttext = addInput(canvas, "Volttext", 2160, 1440, "Volt", "Напряжение анода В", "1500",
        {"12", "15", "18", "24", "27", "36", "40", "600", "800", "1000", "1200", "1500", "1800", "2000"});
    Emkosttext = addInput(canvas, "Emkosttext", 480, 2880, "Emkost", "Начальная емкость ЭП", "20",
        {"10", "15", "20", "25", "30", "40", "50", "60", "100", "200", "500", "1000"});
    Soptext = addInput(canvas, "Soptext", 2160, 2880, "Soprot", "Сопротивление нагрузки, Ом", "50",
        {"50", "75", "100", "300", "600"});
    Ugoltext = addInput(canvas, "Ugoltext", 480, 4320, "Ugol", "Угол отсечки, градусов", "90 ",
        {"180", "150", "120", "100", "90", "70", "60"});
    Dobrottext = addInput(canvas, "Dobrottext", 2160, 4320, "Dobrot", "Добротность ненагруженного контура", "250",
        {"10", "20", "30", "100", "150", "200", "250", "300"});
    Koeftext = addInput(canvas, "Koeftext", 480, 5760, "Koef", "Коэффициент VA", "0.95",
        {"0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.05"});
    Frectext = addInput(canvas, "Frectext", 2160, 5760, "Frec", "Частота МГц", "3.6",
        {"1.88", "3.6", "7.05", "10.125", "14.175", "18.118", "21.225", "24.840", "28.850"});
    Filtrtext = addInput(canvas, "Filtrtext", 480, 7200, "Filtr", "Коэффициент фильтрации", "40",
        {"20", "25", "30", "35", "40", "45", "50", "55"});
    oslab = addInput(canvas, "oslab", 2160, 7200, "oslabt", "Ослабление по краям ПП, дБ", "1.5",
        {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"});
}

// The result memory's cell number and "Запомнить", the drawing, and "СТАРТ".
void Pkontur::buildCommands(QWidget* canvas) {
    auto* cellLabel = new QLabel(QStringLiteral("№ячейки"), canvas);
    cellLabel->setObjectName(QStringLiteral("wrtl"));
    cellLabel->setGeometry(twips(4080), twips(780), twips(1095), twips(285));
    writt = makeResultField(canvas, QStringLiteral("writt"));
    writt->setAlignment(Qt::AlignCenter);
    writt->setGeometry(twips(4080), twips(1080), twips(735), twips(285));
    writ = new QPushButton(QStringLiteral("Запомнить"), canvas);
    writ->setObjectName(QStringLiteral("writ"));
    writ->setGeometry(twips(4080), twips(1560), twips(1215), twips(375));
    connect(writ, &QPushButton::clicked, this, &Pkontur::store);

    Image1 = new DrawingBox(canvas);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(5400), twips(600), twips(2445), twips(1425));
    // The element names over the drawing: C1 to ground at the left, L1 along the top, C2 at the right.
    const struct { const char* name; const char* text; int x, y; } marks[] = {
        {"ob1", "C1", 500, 700}, {"ob2", "L1", 1100, 120}, {"ob3", "C2", 1750, 700}};
    for (const auto& mark : marks) {
        auto* label = new QLabel(QString::fromUtf8(mark.text), Image1);
        label->setObjectName(QString::fromUtf8(mark.name));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setGeometry(twips(mark.x), twips(mark.y), twips(300), twips(240));
    }

    start = new QPushButton(QStringLiteral("СТАРТ"), canvas);
    start->setObjectName(QStringLiteral("start"));
    start->setGeometry(twips(4200), twips(2280), twips(3615), twips(495));
    connect(start, &QPushButton::clicked, this, [this] { setStartFlag(1); });
}

void Pkontur::buildResults(QWidget* canvas) {
    Wyxnag = addResult(canvas, "Wyxnag", 7080, 3000, "Мощность на нагрузке, Вт");
    Wyxep = addResult(canvas, "Wyxep", 7080, 3480, "Мощность на выходе ЭП, Вт");
    Podpower = addResult(canvas, "Podpower", 7080, 3960, "Подводимая мощность, Вт");
    Powras = addResult(canvas, "Powras", 7080, 4440, "Рассеиваемая мощность, Вт");
    Tokmaxt = addResult(canvas, "Tokmaxt", 7080, 4920, "Максимальный  импульс тока, А");
    Topert = addResult(canvas, "Topert", 7080, 5400, "Ток первой гармоники, А");
    Tokt = addResult(canvas, "Tokt", 7080, 5880, "Постоянный  ток ЭП, А");
    Vxodsop = addResult(canvas, "Vxodsop", 7080, 6360, "Эквивалентное сопротивление, Ом");
    Filttt = addResult(canvas, "Filttt", 7080, 6840, "Коэффициент фильтрации, дБ");
    Polost = addResult(canvas, "Polost", 10920, 600, "Ширина рабочей полосы, кГц");
    Dobrott = addResult(canvas, "Dobrott", 10920, 1080, "Добротность нагруженного контура");
    Dopoptt = addResult(canvas, "Dopoptt", 10920, 1560, "Добротность оптимального контура");
    Dopkrt = addResult(canvas, "Dopkrt", 10920, 2040, "Критическая добротность");
    KPDP = addResult(canvas, "KPDP", 10920, 2520, "КПД П-контура, %");
    KPDEP = addResult(canvas, "KPDEP", 10920, 3000, "КПД ЭП, %");
    SumKPD = addResult(canvas, "SumKPD", 10920, 3480, "Полный суммарный КПД, %");
    Transt = addResult(canvas, "Transt", 10920, 3960, "Коэффициент трансформации");
    Kok0t = addResult(canvas, "Kok0t", 10920, 4440, "Коэффициент К0");
    Kok1t = addResult(canvas, "Kok1t", 10920, 4920, "Коэффициент К1");
    Kok2t = addResult(canvas, "Kok2t", 10920, 5400, "Коэффициент К2");
    C1t = addResult(canvas, "C1t", 10920, 5880, "Емкость С1, пФ");
    C2t = addResult(canvas, "C2t", 10920, 6360, "Емкость С2, пФ");
    Indukt = addResult(canvas, "Indukt", 10920, 6840, "Индуктивность L1, мкГ");
    Kok0t->setToolTip(QStringLiteral("Коэффициент разложения косинусоидального импульса для постоянной состовляющей"));
}

// The explanation box and the answer buttons, hidden until a design asks a question.
void Pkontur::buildDialogueArea(QWidget* canvas) {
    Obyav = new QPlainTextEdit(canvas);
    Obyav->setObjectName(QStringLiteral("Obyav"));
    Obyav->setReadOnly(true);
    Obyav->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obyav->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: rgb(231, 221, 184); }"));
    Obyav->setGeometry(twips(4200), twips(7200), twips(6615), twips(735));
    Obyav->hide();
    const struct { QPushButton** button; const char* name; const char* caption; int y; int flag; } answers[] = {
        {&yes, "yes", "Да", 7200, 1}, {&dopol, "dopol", "2", 7440, 2}, {&no, "no", "Нет", 7680, 3}};
    for (const auto& answer : answers) {
        auto* button = new QPushButton(QString::fromUtf8(answer.caption), canvas);
        button->setObjectName(QString::fromUtf8(answer.name));
        // 240 rather than 255 twips high, so the three do not overlap by a pixel.
        button->setGeometry(twips(10920), twips(answer.y), twips(735), twips(240));
        button->hide();
        const int flag = answer.flag;
        connect(button, &QPushButton::clicked, this, [this, flag] { setStartFlag(flag); });
        *answer.button = button;
    }
}

void Pkontur::info(const QString& text) {
    Obyav->show();
    Obyav->setPlainText(text);
    setChoicesApart();
}

// The long runs of blanks in an explanation are there to put each answer choice on a line of its
// own. Blanks at the end of a line do not wrap, so each run is widened (its text unchanged) until
// it fills the rest of any line; the next choice then starts a new line whatever the font.
void Pkontur::setChoicesApart() {
    static const QRegularExpression longRun(QStringLiteral(" {20,}"));
    QTextCharFormat wide;
    wide.setFontWordSpacing(Obyav->width());
    QTextCursor cursor(Obyav->document());
    for (auto runs = longRun.globalMatch(Obyav->toPlainText()); runs.hasNext();) {
        const QRegularExpressionMatch run = runs.next();
        cursor.setPosition(int(run.capturedStart()));
        cursor.setPosition(int(run.capturedEnd()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(wide);
    }
}

void Pkontur::fals() {
    yes->setDefault(false);
    yes->hide();
    no->hide();
    dopol->hide();
    Obyav->hide();
}

void Pkontur::yesno() {
    yes->setText(QStringLiteral("Да"));
    no->setText(QStringLiteral("Нет"));
}

void Pkontur::triknopki() {
    yes->setText(QStringLiteral("1"));
    dopol->setText(QStringLiteral("2"));
    no->setText(QStringLiteral("3"));
}

void Pkontur::trueyn() {
    yes->setDefault(true);
    yes->show();
    no->show();
}

void Pkontur::askYesNo(const QString& text) {
    info(text);
    yesno();
    trueyn();
    startflag = 0;
}

void Pkontur::askAcknowledgement(const QString& text) {
    info(text);
    dopol->setText(QStringLiteral("Ok"));
    dopol->show();
    startflag = 0;
}

void Pkontur::askThreeChoices(const QString& text) {
    triknopki();
    trueyn();
    dopol->show();
    info(text);
    startflag = 0;
}

// An input box with an empty title and default, shown again until its answer, read by the val
// rule, is accepted; Cancel answers an empty text, which reads 0 and is refused like any other.
double Pkontur::askUntilAccepted(const QString& prompt, bool (*accepted)(double)) {
    for (;;) {
        const double value = val(platform().inputBox(prompt, QString(), QString()).toStdString());
        if (accepted(value))
            return value;
    }
}

double Pkontur::askNewFiltration() { return askUntilAccepted(kNewFiltrationPrompt, isAcceptedNewFiltration); }

double Pkontur::askQReserve() { return askUntilAccepted(kQReservePrompt, isAcceptedQReserve); }

void Pkontur::twoSectionMessage() { platform().showMessage(kTwoSectionMessage, MessageIcon::Warning, QString()); }

PiNetworkInputs Pkontur::readInputs() const {
    auto read = [](const QComboBox* box) { return val(box->currentText().toStdString()); };
    PiNetworkInputs in;
    in.outputPower_W = read(Powertext);
    in.anodeVoltage_V = read(Volttext);
    in.frequency_MHz = read(Frectext);
    in.voltageUtilisation = read(Koeftext);
    in.loadResistance_Ohm = read(Soptext);
    in.cutOffAngle_deg = read(Ugoltext);
    in.unloadedQ = read(Dobrottext);
    in.outputCapacitance_pF = read(Emkosttext);
    in.filtration_dB = read(Filtrtext);
    in.bandEdgeAttenuation_dB = read(oslab);
    return in;
}

void Pkontur::showDesign(const PiNetworkDesign& d) {
    const struct { QLineEdit* field; double value; int decimals; } shown[] = {
        {Wyxnag, lastRead_.outputPower_W, 1}, {Wyxep, d.stageOutputPower_W, 1},
        {Podpower, d.inputPower_W, 1}, {Powras, d.dissipatedPower_W, 1},
        {Tokmaxt, d.peakCurrent_A, 3}, {Topert, d.firstHarmonicCurrent_A, 3},
        {Tokt, d.directCurrent_A, 3}, {Vxodsop, d.equivalentResistance_Ohm, 1},
        {Filttt, d.achievedFiltration_dB, 0}, {Polost, d.bandwidth_kHz, 2},
        {Dobrott, d.loadedQ, 0}, {Dopoptt, d.filtrationQ, 0}, {Dopkrt, d.criticalQ, 0},
        {KPDP, d.circuitEfficiency_percent, 0}, {KPDEP, d.stageEfficiency_percent, 0},
        {SumKPD, d.totalEfficiency_percent, 0}, {Transt, d.transformation, 2},
        {Kok0t, d.k0, 3}, {Kok1t, d.k1, 3}, {Kok2t, d.k2, 3},
        {C1t, d.c1_pF, 0}, {C2t, d.c2_pF, 0}, {Indukt, d.l1_uH, 2}};
    for (const auto& s : shown)
        showResult(s.field, s.value, s.decimals);
}

// Keeps what the memory stores from a design that ran: C1 once the C1 check was reached, the rest
// from finished designs only.
void Pkontur::noteDesignState() {
    if (designer_.minimumCheckC1_pF() != 0)
        lastMinimumCheckC1_pF_ = designer_.minimumCheckC1_pF();
}

Cycle Pkontur::cycle() {
    Image1->setDrawing(116);
    // The reserve KQ quoted by a later explanation is that of this cycle's designs only.
    designer_ = PiNetworkDesigner();
    for (;;) {
        start->setEnabled(true);
        start->setDefault(true);
        startflag = 0;
        co_await waitStart({1});
        start->setEnabled(false);
        start->setDefault(false);
        fals();

        lastRead_ = readInputs();
        if (firstRefusedInput(lastRead_) != PiNetworkInput::None) {
            Modul1::errsound();
            continue;
        }
        PiNetworkOutcome outcome = designer_.start(lastRead_);
        for (;;) {
            noteDesignState();
            if (outcome == PiNetworkOutcome::Finished) {
                lastDesign_ = designer_.design();
                showDesign(lastDesign_);
                Modul1::donesound();
                break;
            }
            // Every design limit is explained, and the explanation sounds the error cue once.
            Modul1::errsound();
            const QString text = explanation(outcome, designer_.figures());
            int answer = 0;
            switch (outcome) {
            case PiNetworkOutcome::FiltrationNotReachable:
            case PiNetworkOutcome::ReserveNotReachable:
            case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
                askYesNo(text);
                answer = co_await waitStart({1, 3});
                break;
            case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
                askThreeChoices(text);
                answer = co_await waitStart({1, 2, 3});
                break;
            case PiNetworkOutcome::BelowCriticalQ:
            case PiNetworkOutcome::CloseToCriticalQ:
                askAcknowledgement(text);
                answer = co_await waitStart({2});
                break;
            default:
                // No answer can help this design; the explanation stays until the next Start.
                info(text);
                break;
            }
            if (answer != 0)
                fals();
            const std::optional<PiNetworkOutcome> next = continueDesign(outcome, answer);
            if (!next)
                break;
            outcome = *next;
        }
    }
}

// Where the user's answer to a design limit leads: the next step of the design, or the end of
// this design (with the advice of a two-section network where a single section cannot serve).
std::optional<PiNetworkOutcome> Pkontur::continueDesign(PiNetworkOutcome outcome, int answer) {
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
        if (answer == 1)
            return designer_.restartWithFiltration(askNewFiltration());
        break;
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
        if (answer == 1)
            return designer_.acceptFiltrationQ();
        if (answer == 2)
            return designer_.restartWithFiltration(askNewFiltration());
        break;
    case PiNetworkOutcome::BelowCriticalQ:
    case PiNetworkOutcome::CloseToCriticalQ:
        return designer_.designWithReserve(askQReserve());
    case PiNetworkOutcome::ReserveNotReachable:
        if (answer == 1)
            return designer_.designWithReserve(askQReserve());
        break;
    case PiNetworkOutcome::NoCircuitAtMinimumCapacitance:
        break;
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        if (answer == 1)
            return designer_.acceptMinimumCapacitance();
        return std::nullopt;
    default:
        return std::nullopt;
    }
    twoSectionMessage();
    return std::nullopt;
}

void Pkontur::store() {
    Powertext->setFocus(Qt::OtherFocusReason);
    const StoredSet set{roundHalfEven(lastRead_.frequency_MHz, 2), roundHalfEven(lastRead_.anodeVoltage_V, 0),
                        roundHalfEven(lastDesign_.peakCurrent_A, 3), roundHalfEven(lastDesign_.directCurrent_A, 3),
                        roundHalfEven(lastRead_.outputPower_W, 1), roundHalfEven(lastDesign_.inputPower_W, 1),
                        roundHalfEven(lastDesign_.dissipatedPower_W, 1), roundHalfEven(lastMinimumCheckC1_pF_, 0),
                        roundHalfEven(lastDesign_.c2_pF, 0), roundHalfEven(lastDesign_.l1_uH, 2)};
    storeResultSet(memory_, set, writt);
}

std::vector<std::string> Pkontur::linesOfSet(const StoredSet& s, const std::string& separator) {
    const struct { const char* text; double value; bool direct; } lines[] = {
        {"Частота, МГц - ", s.frequency_MHz, false},
        {"Напряжение анода, В - ", s.anodeVoltage_V, false},
        {"Ток максимальный, А - ", s.peakCurrent_A, false},
        {"Ток постоянный, А- ", s.directCurrent_A, false},
        {"Мощность выходная, Вт - ", s.outputPower_W, false},
        {"Мощность подводимая, Вт - ", s.inputPower_W, false},
        {"Мощность рассеиваемая, Вт - ", s.dissipatedPower_W, true},
        {"Емкость С1, Пф - ", s.c1_pF, false},
        {"Емкость С2, Пф - ", s.c2_pF, false},
        {"индуктивность L1, мкГ - ", s.l1_uH, false}};
    std::vector<std::string> rendered;
    for (const auto& line : lines) {
        ReportLine report(separator);
        report.text(line.text);
        line.direct ? report.direct() : report.nextZone();
        rendered.push_back(report.number(line.value).str());
    }
    return rendered;
}

void Pkontur::filewrite() {
    const std::string separator = reportDecimalSeparator();
    writeStoredSets(memory_, [&separator](const StoredSet& s) { return linesOfSet(s, separator); }, reportpath);
}

} // namespace kelvra
