/*
 * Builds the air-core coil window from a fixed control table and keeps labels, greyed states and
 * the drawing in step with two option groups: the coil kind (Option1 to Option3) and the quantity
 * to compute (Opt1 or Opt2). The cycle shows the single-layer drawing, then runs one calculation
 * per Start. On Start, calculate reads all five fields, takes the coil kind from the checked
 * option and passes everything to computeCoil. It then either refuses, with styles chosen by coil
 * kind, or shows turns or inductance, the real length and the Q estimate. The member doubles keep
 * the last inputs.
 */
#include "components/Katusod.h"

#include "components/component_descriptions.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"

#include <QLabel>
#include <QLineEdit>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Katusod",
    .frame = {.outer = {0, 0, 8700, 5280}, .widenFor = "Label1"},
    .firstField = "dlkat",
    .helpPage = "katusod.htm",
    .exitItem = "exitkat",
};

constexpr unsigned kTitleBrown = 0x804000;
constexpr int kFieldX = 4800;
constexpr int kInputLabelX = 2520;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Drawings of the three coils.
constexpr int kSingleLayerDrawing = 111;
constexpr int kMultilayerDrawing = 110;
constexpr int kPrintedDrawing = 112;

// The options of Frame1 and Frame2 form two groups that calculate reads separately:
// Option1–Option3 pick the coil and Opt1–Opt2 pick what is computed. The first option of each
// group starts selected.
const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Расчет основных типов  катушек."), {120, 60})
        .coloured(kTitleBrown),
    rule("Line1", {120, 420}).thickLine(),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Катушка"), {240, 540, 2055, 1320}),
    option("Option1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Однослойная"), {180, 300, 1755}).in("Frame1").selected(),
    option("Option2", QT_TRANSLATE_NOOP("kelvra::Katusod", "Многослойная"), {180, 630, 1755}).in("Frame1"),
    option("Option3", QT_TRANSLATE_NOOP("kelvra::Katusod", "Печатная"), {180, 960, 1755}).in("Frame1"),
    frame("Frame2", QT_TRANSLATE_NOOP("kelvra::Katusod", "Считать"), {240, 1980, 2055, 990}),
    option("Opt1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Число витков"), {180, 300, 1755}).in("Frame2").selected(),
    option("Opt2", QT_TRANSLATE_NOOP("kelvra::Katusod", "Индуктивность"), {180, 630, 1755}).in("Frame2"),
    input("dlkat", {kFieldX, 600, 855})
        .label("dlkatt", QT_TRANSLATE_NOOP("kelvra::Katusod", "Длина катушки L,         мм."),
               {kInputLabelX, 480, 2220, 525}, kRight),
    input("diamkat", {kFieldX, 1080, 855})
        .label("diamkatt", QT_TRANSLATE_NOOP("kelvra::Katusod", "Диаметр катушки наружный Dn, мм."),
               {kInputLabelX, 960, 2220, 525}, kRight),
    input("diamkat1", {kFieldX, 1560, 855})
        .label("diamkatt1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Диаметр катушки внутренний Dv, мм."),
               {kInputLabelX, 1440, 2220, 525}, kRight),
    input("inkat", {kFieldX, 2040, 855})
        .label("inkatt", QT_TRANSLATE_NOOP("kelvra::Katusod", "Индуктивность, мкГ"), {kInputLabelX, 1920, 2220, 525},
               kRight),
    input("dipro", {kFieldX, 2520, 855})
        .label("diprot", QT_TRANSLATE_NOOP("kelvra::Katusod", "Диаметр провода, мм."), {kInputLabelX, 2400, 2220, 525},
               kRight),
    button("Command1", QT_TRANSLATE_NOOP("kelvra::Katusod", "Старт"), {240, 3120, 2055, 375}).starts(1, "dlkat"),
    picture("Image1", kSingleLayerDrawing, {5880, 540, 2580, 2460}),
    rule("Line2", {120, 3660}).thickLine(),
    rule("Line3", {120, 3750}).thickLine(),
    result("chivit", {2880, 3960, 1095})
        .label("chivitt", QT_TRANSLATE_NOOP("kelvra::Katusod", "Число витков катушки"), {240, 3840, 2580, 525}, kRight),
    result("redlin", {2880, 4440, 1095})
        .label("redlint", QT_TRANSLATE_NOOP("kelvra::Katusod", "Реальная длина катушки, мм."), {240, 4320, 2580, 525},
               kRight),
    result("chast", {7320, 3960, 1095})
        .label("chastt", QT_TRANSLATE_NOOP("kelvra::Katusod", "На частоте, МГц"), {4140, 3840, 3120, 525}, kRight),
    result("dobrot", {7320, 4440, 1095})
        .label("dobrott", QT_TRANSLATE_NOOP("kelvra::Katusod", "Теоретическая конструктивная добротность катушки "),
               {4140, 4320, 3120, 525}, kRight),
};

// Links a coil option to the CoilKind that calculate passes to computeCoil and to the drawing for
// that coil.
struct CoilOption {
    const char* option;
    CoilKind kind;
    int drawing;
};
// If more than one option read as checked, the last matching entry would win in calculate's loop;
// a single radio group leaves one checked.
constexpr std::array<CoilOption, 3> kCoils{{
    {"Option1", CoilKind::SingleLayer, kSingleLayerDrawing},
    {"Option2", CoilKind::Multilayer, kMultilayerDrawing},
    {"Option3", CoilKind::Printed, kPrintedDrawing},
}};

// The input checks refuse with the common message; the limits of the computation each name the
// input to change in a message of their own. A result beyond the range of numbers is refused with
// the common message on the first dimension the coil uses.
constexpr std::array<RefusalStyle<CoilOutcome>, 6> refusalStylesEmptying(const char* firstDimension) {
    // Builds the same six styles for both coil families, differing only in the field named for
    // ResultOutOfRange, at compile time.
    return {{
        {CoilOutcome::InnerNotBelowOuter,
         {.text = QT_TRANSLATE_NOOP(
              "kelvra::Katusod",
              "Внутренний диаметр катушки должен быть меньше наружного ! Уменьшите внутренний диаметр.")}},
        {CoilOutcome::TurnsRoundToZero,
         {.text = QT_TRANSLATE_NOOP("kelvra::Katusod",
                                    "Для такой индуктивности нужно меньше половины витка ! Увеличьте индуктивность.")}},
        {CoilOutcome::LengthShrinksToZero,
         {.text = QT_TRANSLATE_NOOP(
              "kelvra::Katusod",
              "Провод слишком тонкий: длина намотки уменьшается до нуля ! Увеличьте диаметр провода.")}},
        {CoilOutcome::LengthAlternates,
         {.text = QT_TRANSLATE_NOOP("kelvra::Katusod",
                                    "Расчет не сходится: длина намотки колеблется между двумя значениями ! "
                                    "Измените диаметр провода.")}},
        {CoilOutcome::IterationLimitReached,
         {.text = QT_TRANSLATE_NOOP("kelvra::Katusod",
                                    "Расчет не сходится: длина намотки выходит за все разумные пределы ! "
                                    "Измените индуктивность или размеры катушки.")}},
        {.outcome = CoilOutcome::ResultOutOfRange, .field = firstDimension},
    }};
}
// Single-layer and multilayer coils point an out-of-range result at the length field. Printed
// coils point it at the outer diameter, because Option3 greys the length label.
constexpr auto kWoundRefusalStyles = refusalStylesEmptying("dlkat");
constexpr auto kPrintedRefusalStyles = refusalStylesEmptying("diamkat");

} // namespace

Katusod::Katusod(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kCoil}});
    // The single-layer coil selected at start has no inner diameter, so its label starts greyed,
    // just as the Option1 handler leaves it.
    get<QLabel>("diamkatt1")->setEnabled(false);

    // Greys or ungreys only the label. The field beside it stays editable, except dipro, which
    // Opt2 alone makes read-only.
    const auto enable = [this](const char* label, bool on) { get<QLabel>(label)->setEnabled(on); };
    // Single-layer coil: ungreys length and frequency, greys the inner diameter and empties its
    // field.
    onOptionChosen("Option1", [this, enable] {
        showDrawing(kSingleLayerDrawing);
        enable("dlkatt", true);
        enable("chastt", true);
        enable("diamkatt1", false);
        setTextOf("diamkat1", QString());
        // The wire-diameter label follows the mode group, so switching the coil kind does not undo
        // the greying that Opt2 applied.
        enable("diprot", !isChecked("Opt2"));
        enable("redlint", true);
        Modul1::clearsound();
    });
    onOptionChosen("Option2", [this, enable] {
        showDrawing(kMultilayerDrawing);
        for (const char* label : {"diamkatt1", "dlkatt", "redlint", "chastt"})
            enable(label, true);
        enable("diprot", !isChecked("Opt2"));
        Modul1::clearsound();
    });
    // Printed coil: greys length, wire, real-length and frequency labels and empties the wire,
    // real-length and frequency fields. The length text itself is kept.
    onOptionChosen("Option3", [this, enable] {
        showDrawing(kPrintedDrawing);
        enable("diamkatt1", true);
        for (const char* label : {"dlkatt", "diprot", "redlint", "chastt"})
            enable(label, false);
        for (const char* field : {"dipro", "redlin", "chast"})
            setTextOf(field, QString());
        Modul1::clearsound();
    });
    // Turns mode: inkat asks for the inductance and chivit shows the turns. The wire field becomes
    // editable again.
    onOptionChosen("Opt1", [this, enable] {
        setLabelText("inkatt", tr("Индуктивность, мкГ"));
        setLabelText("chivitt", tr("Число витков"));
        enable("diprot", true);
        get<QLineEdit>("dipro")->setReadOnly(false);
        enable("redlint", true);
        Modul1::clearsound();
    });
    // Inductance mode swaps the two labels, so inkat takes the turns and chivit shows the
    // inductance. The wire field turns read-only but keeps its text.
    onOptionChosen("Opt2", [this, enable] {
        setLabelText("inkatt", tr("Число витков "));
        setLabelText("chivitt", tr("Индуктивность,       мкГ"));
        enable("diprot", false);
        get<QLineEdit>("dipro")->setReadOnly(true);
        enable("redlint", false);
        Modul1::clearsound();
    });
}

// Hands the drawing number to the DrawingBox named Image1.
void Katusod::showDrawing(int number) { get<DrawingBox>("Image1")->setDrawing(number); }

// Every start of the cycle shows the single-layer coil, whichever coil is selected, until another
// coil option is clicked.
Cycle Katusod::cycle() {
    showDrawing(kSingleLayerDrawing);
    // Runs for the life of the window. A refused calculation simply returns, and the loop waits
    // for the next Start.
    for (;;) {
        const int taken = co_await waitStart();
        calculate(taken);
    }
}

void Katusod::calculate(int) {
    const auto& described = describe::kCoil;
    const CoilMode mode = isChecked("Opt1") ? CoilMode::Turns : CoilMode::Inductance;
    // All five fields are read with no check of their own, including those greyed for the current
    // coil, so limits are left to computeCoil's outcomes. The fifth field is described by the
    // mode.
    if (!readInputs(described, {{"length-mm", &lkat, InputCheck::None},
                                {"outer-diameter-mm", &dn, InputCheck::None},
                                {"inner-diameter-mm", &dv, InputCheck::None},
                                {"wire-diameter-mm", &dpr, InputCheck::None},
                                {mode == CoilMode::Turns ? "inductance-uh" : "turns", &xin, InputCheck::None}}))
        return;
    // Stays SingleLayer when no coil option reads as checked.
    CoilKind kind = CoilKind::SingleLayer;
    for (const CoilOption& coil : kCoils)
        if (isChecked(coil.option))
            kind = coil.kind;
    const CoilResult answer = computeCoil(kind, mode, {lkat, dn, dv, dpr, xin});
    // Returns true when the outcome is a refusal, and then nothing is written. The style table is
    // chosen so that a printed coil's range error points at diamkat, and other coils' at dlkat.
    if (refuse<CoilOutcome>(describe::kCoilOutcomes, answer.outcome,
                            kind == CoilKind::Printed ? kPrintedRefusalStyles : kWoundRefusalStyles))
        return;

    // Every showResults here passes DoneCue::None, so the single done sound plays only after all
    // results are written. Printed turns carry the "printed" tag.
    if (mode == CoilMode::Turns)
        showResults(described, {{"turns", answer.turns, kind == CoilKind::Printed ? "printed" : ""}}, DoneCue::None);
    else
        showResults(described, {{"inductance", answer.inductance_uH}}, DoneCue::None);
    // Only a multilayer coil computed for turns marks its length as "stepped".
    const bool steppedLength = kind == CoilKind::Multilayer && mode == CoilMode::Turns;
    // The real length is written only when computeCoil marks it as shown; otherwise calculate
    // leaves redlin untouched.
    if (answer.lengthShown)
        showResults(described, {{"length", answer.length_mm, steppedLength ? "stepped" : ""}}, DoneCue::None);
    // Where no estimate is made, no earlier estimate may stand beside the new coil; the printed
    // coil's inductance marks the estimate as not made.
    if (answer.qualityEstimated) {
        showResults(described, {{"quality", answer.quality}, {"quality-frequency", answer.qualityFrequency_MHz}},
                    DoneCue::None);
    } else {
        // A printed coil in inductance mode writes quality 0 tagged "not-estimated" into dobrot;
        // every other case empties dobrot. The frequency field is emptied in both cases.
        const bool printedInductance = kind == CoilKind::Printed && mode == CoilMode::Inductance;
        if (printedInductance)
            showResults(described, {{"quality", 0, "not-estimated"}}, DoneCue::None);
        else
            setTextOf("dobrot", QString());
        setTextOf("chast", QString());
    }
    // One sound for the whole calculation, played after every field has been written.
    Modul1::donesound();
}

} // namespace kelvra
