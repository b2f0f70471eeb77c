#include "amplifiers/Pkontur.h"

#include "amplifiers/PkonturResponse.h"
#include "amplifiers/PkonturTexts.h"
#include "amplifiers/amplifier_descriptions.h"
#include "filters/ResponsePlotCommand.h"
#include "filters/component_value.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/ResultMemoryCommands.h"
#include "framework/number_rules.h"
#include "framework/report_line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvra {

namespace {

const WindowSetup kWindow{
    .name = "Pkontur",
    .frame = {.client = {0, 0, 11880, 8055}, .maximised = true, .pointSize = 8},
    .firstField = "Powertext",
    .helpPage = "pkontur.htm",
    .fileMenu = "Menu",
    .exitItem = "exit1",
};

constexpr const char* kPowers[] = {"5",   "10",  "20",  "30",  "40",  "60",   "80",
                                   "100", "200", "400", "600", "800", "1000", "1200"};
constexpr const char* kVoltages[] = {"12",  "15",  "18",   "24",   "27",   "36",   "40",
                                     "600", "800", "1000", "1200", "1500", "1800", "2000"};
constexpr const char* kCapacitances[] = {"10", "15", "20", "25", "30", "40", "50", "60", "100", "200", "500", "1000"};
constexpr const char* kLoads[] = {"50", "75", "100", "300", "600"};
constexpr const char* kAngles[] = {"180", "150", "120", "100", "90", "70", "60"};
constexpr const char* kUnloadedQs[] = {"10", "20", "30", "100", "150", "200", "250", "300"};
constexpr const char* kUtilisations[] = {"0.7", "0.75", "0.8", "0.85", "0.9", "0.95", "1", "1.05"};
constexpr const char* kFrequencies[] = {"1.88",   "3.6",    "7.05",   "10.125", "14.175",
                                        "18.118", "21.225", "24.840", "28.850"};
constexpr const char* kFiltrations[] = {"20", "25", "30", "35", "40", "45", "50", "55"};
constexpr const char* kAttenuations[] = {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0"};

// An input: a box of 1575 x 1335 twips holding the list at (x, y) and its centred label above it.
constexpr Control boxOf(int x, int y) { return frame("", "", {x - 240, y - 960, 1575, 1335}).flatBox(); }
constexpr Control inputAt(const char* name, int x, int y, const char* labelName, const char* text, const char* initial,
                          std::span<const char* const> entries) {
    return combo(name, initial, {x, y})
        .withItems(entries)
        .leftText()
        .label(labelName, text, {x - 180, y - 900, 1455, 840}, Qt::AlignCenter);
}
// A result: the field at (x, y) with its label right-aligned before it.
constexpr Control resultAt(const char* name, int x, int y, const char* text) {
    return result(name, {x, y}).label("", text, {x - 2880, y - 75, 2820, 435}, Qt::AlignRight | Qt::AlignVCenter);
}

const Control kControls[] = {
    title("Zagolovok",
          QT_TRANSLATE_NOOP("kelvra::Pkontur", "Расчет выходного каскада передатчика с однозвенным  П-контуром"),
          {2760, 0, 9000, 360})
        .points(10),
    rule("", {3705, 360, 45, 7695}).thickLine(),
    rule("", {0, 345, 11880, 45}).thickLine(),
    boxOf(480, 1440),
    inputAt("Powertext", 480, 1440, "Power", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Мощность Вт"), "1000", kPowers),
    boxOf(2160, 1440),
    inputAt("Volttext", 2160, 1440, "Volt", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Напряжение анода В"), "1500",
            kVoltages),
    boxOf(480, 2880),
    inputAt("Emkosttext", 480, 2880, "Emkost", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Начальная емкость ЭП"), "20",
            kCapacitances),
    boxOf(2160, 2880),
    inputAt("Soptext", 2160, 2880, "Soprot", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Сопротивление нагрузки, Ом"), "50",
            kLoads),
    boxOf(480, 4320),
    inputAt("Ugoltext", 480, 4320, "Ugol", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Угол отсечки, градусов"), "90 ",
            kAngles),
    boxOf(2160, 4320),
    inputAt("Dobrottext", 2160, 4320, "Dobrot",
            QT_TRANSLATE_NOOP("kelvra::Pkontur", "Добротность ненагруженного контура"), "250", kUnloadedQs),
    boxOf(480, 5760),
    inputAt("Koeftext", 480, 5760, "Koef", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент VA"), "0.95",
            kUtilisations),
    boxOf(2160, 5760),
    inputAt("Frectext", 2160, 5760, "Frec", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Частота МГц"), "3.6", kFrequencies),
    boxOf(480, 7200),
    inputAt("Filtrtext", 480, 7200, "Filtr", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент фильтрации"), "40",
            kFiltrations),
    boxOf(2160, 7200),
    inputAt("oslab", 2160, 7200, "oslabt", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Ослабление по краям ПП, дБ"), "1.5",
            kAttenuations),
    caption("wrtl", QT_TRANSLATE_NOOP("kelvra::Pkontur", "№ячейки"), {4080, 780, 1095, 285}),
    result("writt", {4080, 1080}),
    button("writ", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Запомнить"), {4080, 1560, 1215, 375}),
    // The element names over the drawing: C1 to ground at the left, L1 along the top, C2 at the right.
    picture("Image1", 116, {5400, 600, 2445, 1425}),
    caption("ob1", "C1", {500, 700, 300, 240}).in("Image1"),
    caption("ob2", "L1", {1100, 120, 300, 240}).in("Image1"),
    caption("ob3", "C2", {1750, 700, 300, 240}).in("Image1"),
    button("start", QT_TRANSLATE_NOOP("kelvra::Pkontur", "СТАРТ"), {4200, 2280, 3615, 495}).starts(1),
    resultAt("Wyxnag", 7080, 3000, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Мощность на нагрузке, Вт")),
    resultAt("Wyxep", 7080, 3480, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Мощность на выходе ЭП, Вт")),
    resultAt("Podpower", 7080, 3960, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Подводимая мощность, Вт")),
    resultAt("Powras", 7080, 4440, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Рассеиваемая мощность, Вт")),
    resultAt("Tokmaxt", 7080, 4920, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Максимальный  импульс тока, А")),
    resultAt("Topert", 7080, 5400, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Ток первой гармоники, А")),
    resultAt("Tokt", 7080, 5880, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Постоянный  ток ЭП, А")),
    resultAt("Vxodsop", 7080, 6360, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Эквивалентное сопротивление, Ом")),
    resultAt("Filttt", 7080, 6840, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент фильтрации, дБ")),
    resultAt("Polost", 10920, 600, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Ширина рабочей полосы, кГц")),
    resultAt("Dobrott", 10920, 1080, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Добротность нагруженного контура")),
    resultAt("Dopoptt", 10920, 1560, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Добротность оптимального контура")),
    resultAt("Dopkrt", 10920, 2040, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Критическая добротность")),
    resultAt("KPDP", 10920, 2520, QT_TRANSLATE_NOOP("kelvra::Pkontur", "КПД П-контура, %")),
    resultAt("KPDEP", 10920, 3000, QT_TRANSLATE_NOOP("kelvra::Pkontur", "КПД ЭП, %")),
    resultAt("SumKPD", 10920, 3480, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Полный суммарный КПД, %")),
    resultAt("Transt", 10920, 3960, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент трансформации")),
    resultAt("Kok0t", 10920, 4440, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент К0")),
    resultAt("Kok1t", 10920, 4920, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент К1")),
    resultAt("Kok2t", 10920, 5400, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Коэффициент К2")),
    resultAt("C1t", 10920, 5880, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Емкость С1, пФ")),
    resultAt("C2t", 10920, 6360, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Емкость С2, пФ")),
    resultAt("Indukt", 10920, 6840, QT_TRANSLATE_NOOP("kelvra::Pkontur", "Индуктивность L1, мкГ")),
    // The dialogue area: the explanation and the answer buttons, hidden until a design asks a
    // question; the buttons are 240 rather than 255 twips high, so the three do not overlap.
    memo("Obyav", {4200, 7200, 6615, 735}).hiddenAtStart(),
    button("yes", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Да"), {10920, 7200, 735, 240}).starts(1).hiddenAtStart(),
    button("dopol", "2", {10920, 7440, 735, 240}).starts(2).hiddenAtStart(),
    button("no", QT_TRANSLATE_NOOP("kelvra::Pkontur", "Нет"), {10920, 7680, 735, 240}).starts(3).hiddenAtStart(),
};

} // namespace

Pkontur::Pkontur(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kPiNetwork}});
    Obyav = get<QPlainTextEdit>("Obyav");
    yes = get<QPushButton>("yes");
    dopol = get<QPushButton>("dopol");
    no = get<QPushButton>("no");
    for (const char* mark : {"ob1", "ob2", "ob3"})
        get(mark)->setAttribute(Qt::WA_TransparentForMouseEvents);
    get("Kok0t")->setToolTip(tr("Коэффициент разложения косинусоидального импульса для постоянной состовляющей"));
    Obyav->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: rgb(231, 221, 184); }"));
    connect(get<QPushButton>("writ"), &QPushButton::clicked, this, &Pkontur::store);
    addSaveCommand([this] { saveStoredSets(memory_, this, [this] { filewrite(); }); });
    responsePlot_ = new ResponsePlotCommand(this, false, QStringLiteral("pkontur.htm"));
}

void Pkontur::info(const QString& text) {
    Obyav->show();
    Obyav->setPlainText(text);
    setChoicesApart();
    fitQuestion();
}

// The area keeps its place and width and grows downward to the height of its text, so a question
// shows whole without scrolling; the form grows with it where it would reach past the form's end.
void Pkontur::fitQuestion() {
    if (questionHeight_ == 0)
        questionHeight_ = Obyav->height();
    QTextDocument* document = Obyav->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    qreal text = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        text += layout->blockBoundingRect(block).height();
    const int needed = int(std::ceil(text + 2 * document->documentMargin())) + 2 * Obyav->frameWidth();
    Obyav->resize(Obyav->width(), std::max(questionHeight_, needed));
    QWidget* form = Obyav->parentWidget();
    const int bottom = Obyav->geometry().bottom() + twips(60);
    if (form->height() < bottom)
        form->setFixedHeight(bottom);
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
    yes->setText(tr("Да"));
    no->setText(tr("Нет"));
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
        if (accepted(value)) {
            answers_.append(value);
            return value;
        }
    }
}

// The answers of a Start in the words kelvra-calc takes: yes or no, the number of one of three
// choices; an acknowledgement is no answer there. The numbers typed are noted as they are accepted.
void Pkontur::noteAnswer(PiNetworkOutcome outcome, int answer) {
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
    case PiNetworkOutcome::ReserveNotReachable:
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        answers_.append(answer == 1 ? QStringLiteral("yes") : QStringLiteral("no"));
        break;
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
        answers_.append(QString::number(answer));
        break;
    default:
        break;
    }
}

double Pkontur::askNewFiltration() { return askUntilAccepted(newFiltrationPromptText(), isAcceptedNewFiltration); }

double Pkontur::askQReserve() { return askUntilAccepted(qReservePromptText(), isAcceptedQReserve); }

void Pkontur::twoSectionMessage() { platform().showMessage(twoSectionText(), MessageIcon::Warning, QString()); }

PiNetworkInputs Pkontur::readPiNetworkInputs() const {
    auto read = [this](std::string_view input) {
        return val(textOf(std::string(describe::kPiNetwork.input(input).field).c_str()).toStdString());
    };
    PiNetworkInputs in;
    in.outputPower_W = read("output-power-w");
    in.anodeVoltage_V = read("anode-voltage-v");
    in.frequency_MHz = read("frequency-mhz");
    in.voltageUtilisation = read("voltage-utilisation");
    in.loadResistance_Ohm = read("load-resistance-ohm");
    in.cutOffAngle_deg = read("cutoff-angle-deg");
    in.unloadedQ = read("unloaded-q");
    in.outputCapacitance_pF = read("output-capacitance-pf");
    in.filtration_dB = read("filtration-db");
    in.bandEdgeAttenuation_dB = read("band-edge-attenuation-db");
    return in;
}

void Pkontur::showDesign(const PiNetworkDesign& d) {
    showResults(describe::kPiNetwork, {{"load-power", lastRead_.outputPower_W},
                                       {"stage-output-power", d.stageOutputPower_W},
                                       {"input-power", d.inputPower_W},
                                       {"dissipated-power", d.dissipatedPower_W},
                                       {"peak-anode-current", d.peakCurrent_A},
                                       {"first-harmonic-current", d.firstHarmonicCurrent_A},
                                       {"direct-current", d.directCurrent_A},
                                       {"equivalent-resistance", d.equivalentResistance_Ohm},
                                       {"filtration", d.achievedFiltration_dB},
                                       {"bandwidth", d.bandwidth_kHz},
                                       {"loaded-q", d.loadedQ},
                                       {"filtration-q", d.filtrationQ},
                                       {"critical-q", d.criticalQ},
                                       {"circuit-efficiency", d.circuitEfficiency_percent},
                                       {"stage-efficiency", d.stageEfficiency_percent},
                                       {"total-efficiency", d.totalEfficiency_percent},
                                       {"transformation", d.transformation},
                                       {"k0", d.k0},
                                       {"k1", d.k1},
                                       {"k2", d.k2},
                                       {"c1", d.c1_pF},
                                       {"c2", d.c2_pF},
                                       {"l1", d.l1_uH}});
}

// C1 as the C1 check of this design reached it; the memory takes it once the design is finished.
void Pkontur::noteDesignState() {
    if (designer_.minimumCheckC1_pF() != 0)
        checkedC1_pF_ = designer_.minimumCheckC1_pF();
}

Cycle Pkontur::cycle() {
    get<DrawingBox>("Image1")->setDrawing(116);
    // The reserve KQ quoted by a later explanation is that of this cycle's designs only.
    designer_ = PiNetworkDesigner();
    for (;;) {
        auto* start = get<QPushButton>("start");
        start->setEnabled(true);
        start->setDefault(true);
        startflag = 0;
        co_await waitStart({1});
        start->setEnabled(false);
        start->setDefault(false);
        fals();

        // What "Запомнить" stores changes only with a finished design, so a refused or abandoned
        // Start never pairs its inputs with the results of another.
        const PiNetworkInputs read = readPiNetworkInputs();
        answers_ = {};
        if (firstRefusedInput(read) != PiNetworkInput::None) {
            Modul1::errsound();
            continue;
        }
        checkedC1_pF_ = lastMinimumCheckC1_pF_;
        PiNetworkOutcome outcome = designer_.start(read);
        for (;;) {
            noteDesignState();
            if (outcome == PiNetworkOutcome::Finished) {
                lastRead_ = read;
                lastMinimumCheckC1_pF_ = checkedC1_pF_;
                lastDesign_ = designer_.design();
                showDesign(lastDesign_);
                const BuiltPiNetwork built = builtPiNetwork(lastRead_, lastDesign_);
                lastAnalysis_ = analysePiNetwork(built);
                responsePlot_->follow(piNetworkResponseCurve(built, *lastAnalysis_));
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
            noteAnswer(outcome, answer);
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
    get("Powertext")->setFocus(Qt::OtherFocusReason);
    // The results are stored as their fields show them; C1 is that of the C1 check, rounded as the
    // field of C1.
    auto shown = [](std::string_view result, double value) {
        return roundedAsShown(describe::kPiNetwork.result(result), value);
    };
    std::optional<StoredAnalysis> analysis;
    if (lastAnalysis_) {
        analysis = StoredAnalysis{shown("input-resistance-ohm", lastAnalysis_->inputResistance_Ohm) + 0.0,
                                  shown("input-reactance-ohm", lastAnalysis_->inputReactance_Ohm) + 0.0};
        for (size_t i = 0; i < lastAnalysis_->harmonics.size(); ++i) {
            const PiNetworkHarmonic& h = lastAnalysis_->harmonics[i];
            analysis->attenuation_dB[i] = shown("harmonic-#-attenuation-db", h.attenuation_dB);
            if (h.level_dBc)
                analysis->level_dBc[i] = shown("harmonic-#-level-dbc", *h.level_dBc);
        }
    }
    StandardParts standard;
    if (lastAnalysis_ && responsePlot_->series())
        standard = standardPartsOf(builtPiNetwork(lastRead_, lastDesign_), *responsePlot_->series());
    const StoredSet set{roundHalfEven(lastRead_.frequency_MHz, 2),
                        roundHalfEven(lastRead_.anodeVoltage_V, 0),
                        shown("peak-anode-current", lastDesign_.peakCurrent_A),
                        shown("direct-current", lastDesign_.directCurrent_A),
                        shown("load-power", lastRead_.outputPower_W),
                        shown("input-power", lastDesign_.inputPower_W),
                        shown("dissipated-power", lastDesign_.dissipatedPower_W),
                        shown("c1", lastMinimumCheckC1_pF_),
                        shown("c2", lastDesign_.c2_pF),
                        shown("l1", lastDesign_.l1_uH),
                        analysis,
                        standard};
    storeResultSet(memory_, set, get<QLineEdit>("writt"));
}

std::vector<std::string> Pkontur::linesOfSet(const StoredSet& s, const std::string& separator) {
    // This label fills the 28 columns before the values, so its value follows it directly; a
    // shorter translation is padded to keep the value in their column.
    const std::string dissipation =
        QString::fromStdString(pkonturText(QT_TR_NOOP("Мощность рассеиваемая, Вт - "))).leftJustified(28).toStdString();
    std::vector<ReportRow> rows{
        {pkonturText(QT_TR_NOOP("Частота, МГц - ")), zone, s.frequency_MHz},
        {pkonturText(QT_TR_NOOP("Напряжение анода, В - ")), zone, s.anodeVoltage_V},
        {pkonturText(QT_TR_NOOP("Ток максимальный, А - ")), zone, s.peakCurrent_A},
        {pkonturText(QT_TR_NOOP("Ток постоянный, А- ")), zone, s.directCurrent_A},
        {pkonturText(QT_TR_NOOP("Мощность выходная, Вт - ")), zone, s.outputPower_W},
        {pkonturText(QT_TR_NOOP("Мощность подводимая, Вт - ")), zone, s.inputPower_W},
        {dissipation, direct, s.dissipatedPower_W},
        {pkonturText(QT_TR_NOOP("Емкость С1, Пф - ")), zone, s.c1_pF},
        {pkonturText(QT_TR_NOOP("Емкость С2, Пф - ")), zone, s.c2_pF},
        {pkonturText(QT_TR_NOOP("индуктивность L1, мкГ - ")), zone, s.l1_uH},
    };
    // The analysis of the network built from the shown values, its values at column 29 too.
    if (const std::optional<StoredAnalysis>& a = s.analysis) {
        rows.push_back({pkonturText(QT_TR_NOOP("Rвх на f0, Ом - ")), zone, a->inputResistance_Ohm});
        rows.push_back({pkonturText(QT_TR_NOOP("Xвх на f0, Ом - ")), zone, a->inputReactance_Ohm});
        for (size_t i = 0; i < a->attenuation_dB.size(); ++i)
            rows.push_back({tr("Ослабление %1f, дБ - ").arg(i + 2).toStdString(), zone, a->attenuation_dB[i]});
        for (size_t i = 0; i < a->level_dBc.size(); ++i) {
            const std::string level = tr("Уровень %1f, дБн - ").arg(i + 2).toStdString();
            if (a->level_dBc[i])
                rows.push_back({level, zone, *a->level_dBc[i]});
            else
                rows.push_back({level, zone, pkonturText(QT_TR_NOOP("нет в токе анода"))});
        }
    }
    if (!s.standardParts.heading.empty())
        rows.push_back({s.standardParts.heading});
    for (const auto& [text, value] : s.standardParts.values)
        rows.push_back({text, zone, value});
    return renderReport(rows, separator);
}

// The parts as they are bought, their values at column 29 too; C1 is the capacitor fitted beside
// the stage's own output capacitance.
Pkontur::StandardParts Pkontur::standardPartsOf(const BuiltPiNetwork& network, ESeries series) {
    const PartsDesign parts = piNetworkParts(network, pkonturText);
    const StandardValues standard = roundToSeries(parts, series);
    const QString heading = tr("Стандартные номиналы (ряд %1)").arg(QString::fromUtf8(seriesName(series)));
    if (standard.outcome != StandardOutcome::Rounded)
        return {tr("%1 подобрать нельзя: %2 вне диапазона выпускаемых элементов")
                    .arg(heading, QString::fromStdString(parts.parts[std::size_t(standard.blamedPart)].name))
                    .toStdString(),
                {}};
    StandardParts result{tr("%1, C1 без начальной емкости ЭП:").arg(heading).toStdString(), {}};
    for (std::size_t i = 0; i < parts.parts.size(); ++i) {
        const DesignPart& p = parts.parts[i];
        result.values.push_back(
            {tr("Номинал %1, %2 - ").arg(QString::fromStdString(p.name), QString::fromStdString(p.unit)).toStdString(),
             roundComponent(standard.values[i] / p.unitSize, 0)});
    }
    return result;
}

void Pkontur::filewrite() {
    const std::string separator = reportDecimalSeparator();
    writeStoredSets(
        memory_, [&separator](const StoredSet& s) { return linesOfSet(s, separator); }, reportpath);
}

} // namespace kelvra
