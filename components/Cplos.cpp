/*
 * Builds the volume capacitor window, which holds two designs behind one shared dielectric list
 * and permittivity field: a flat-plate capacitor and a cylindrical one. Each design has its own
 * frame and Start button, and the buttons pass different start values. calculate sends each value
 * to the matching routine, which reads its inputs by the names of its description, computes the
 * capacitance, and then either refuses through the outcome table or shows the result. Both
 * routines read the permittivity into the same member, epsv, so it holds whichever was read last.
 */
#include "components/Cplos.h"

#include "components/capacitor_tables.h"
#include "components/component_descriptions.h"

#include <QComboBox>

#include <vector>

namespace kelvra {
namespace {

// The listed start values are kFlatStart and kCylindricalStart, the values the two Start buttons
// pass.
const WindowSetup kWindow{
    .name = "Cplos",
    .frame = {.outer = {0, 0, 8280, 5880}, .widenFor = "Label1"},
    .firstField = "tipdit",
    .helpPage = "cplos.htm",
    .startValues = {1, 2},
    .exitItem = "exit",
};

constexpr unsigned kTitleBrown = 0xc04000;
constexpr char kInitialDielectric[] = QT_TRANSLATE_NOOP("kelvra::Cplos", "Воздух");
// Must differ from kCylindricalStart, since calculate tells the designs apart by this value alone.
constexpr int kFlatStart = 1;
constexpr int kCylindricalStart = 2;

// Inside each frame: a label and field on the left, a label and field (or the Start button) on the
// right, rows 510 twips apart.
constexpr int kFrameWidth = 7800;
constexpr int kLeftField = 2640;
constexpr int kRightField = 6780;
// Worked for row 1: rowTop is 1050 and both labels start 120 higher, at 930. The left label spans
// x 120 to 2580 and the right label 3555 to 6720, each ending 60 twips before its field at 2640 or
// 6780.
constexpr int rowTop(int row) { return 540 + row * 510; }
constexpr TwipsRect leftLabel(int row) { return {120, rowTop(row) - 120, kLeftField - 180, 525}; }
constexpr TwipsRect rightLabel(int row) {
    return {kLeftField + 915, rowTop(row) - 120, kRightField - kLeftField - 975, 525};
}
constexpr TwipsRect leftField(int row) { return {kLeftField, rowTop(row), 855}; }
constexpr TwipsRect rightField(int row) { return {kRightField, rowTop(row), 855}; }
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Built once and in the table's order, so a list index is also the table index that permittivityAt
// uses.
const std::vector<const char*>& dielectricNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const DielectricItem& item : dielectricItems())
            list.push_back(item.name.data());
        return list;
    }();
    return names;
}

// Built on the first call and kept. The two frames share one row layout: Command1 sits on row 1
// beside the plate area, and Command2 on row 2 beside its result.
const std::vector<Control>& controls() {
    static const std::vector<Control> rows{
        title("Label1", QT_TRANSLATE_NOOP("kelvra::Cplos", "Расчет объемных конденсаторов "), {120, 60})
            .coloured(kTitleBrown),
        rule("Line1", {120, 420}).thickLine(),
        combo("tipdit", kInitialDielectric, {2160, 600, 2280})
            .withItems(dielectricNames())
            .label("Label2", QT_TRANSLATE_NOOP("kelvra::Cplos", "Тип диэлектрика"), {360, 480, 1740, 525}, kRight),
        input("diprot", {kRightField + 240, 600, 855})
            .label("Label3", QT_TRANSLATE_NOOP("kelvra::Cplos", "Диэлектрическая проницаемость"),
                   {4560, 480, 2400, 525}, kRight),
        frame("Frame1", "", {240, 1080, kFrameWidth, 2130}),
        title("Label4", QT_TRANSLATE_NOOP("kelvra::Cplos", "Расчет конденсаторов с плоскими обкладками"),
              {120, 90, kFrameWidth - 240})
            .in("Frame1")
            .coloured(kTitleBrown),
        input("kolobt", leftField(0))
            .in("Frame1")
            .label("Label5", QT_TRANSLATE_NOOP("kelvra::Cplos", "Количество обкладок"), leftLabel(0), kRight),
        input("tolt", rightField(0))
            .in("Frame1")
            .label("Label6", QT_TRANSLATE_NOOP("kelvra::Cplos", "Толщина диэлектрика, мм."), rightLabel(0), kRight),
        input("plot", leftField(1))
            .in("Frame1")
            .label("Label7", QT_TRANSLATE_NOOP("kelvra::Cplos", "Площадь обкладок, кв.см."), leftLabel(1), kRight),
        button("Command1", QT_TRANSLATE_NOOP("kelvra::Cplos", "Старт"), {kRightField - 600, rowTop(1) - 45, 1455, 375})
            .in("Frame1")
            .starts(kFlatStart),
        result("emkt", leftField(2))
            .in("Frame1")
            .label("Label8", QT_TRANSLATE_NOOP("kelvra::Cplos", "Емкость конденсатора, пФ"), leftLabel(2), kRight),
        frame("Frame2", "", {240, 3360, kFrameWidth, 2130}),
        title("Label9", QT_TRANSLATE_NOOP("kelvra::Cplos", "Расчет цилиндрических (коаксиальных) конденсаторов "),
              {120, 90, kFrameWidth - 240})
            .in("Frame2")
            .coloured(kTitleBrown),
        input("vnut", leftField(0))
            .in("Frame2")
            .label("Label10", QT_TRANSLATE_NOOP("kelvra::Cplos", "Внутренний диаметр внешнего цилиндра, мм"),
                   leftLabel(0), kRight),
        input("vnest", rightField(0))
            .in("Frame2")
            .label("Label11", QT_TRANSLATE_NOOP("kelvra::Cplos", "Внешний диаметр внутреннего цилиндра, мм"),
                   rightLabel(0), kRight),
        input("kocilt", leftField(1))
            .in("Frame2")
            .label("Label12", QT_TRANSLATE_NOOP("kelvra::Cplos", "Количество цилиндров (обкладок)"), leftLabel(1),
                   kRight),
        input("dlicilt", rightField(1))
            .in("Frame2")
            .label("Label13", QT_TRANSLATE_NOOP("kelvra::Cplos", "Длина цилиндров, мм"), rightLabel(1), kRight),
        button("Command2", QT_TRANSLATE_NOOP("kelvra::Cplos", "Старт"), {kRightField - 600, rowTop(2) - 45, 1455, 375})
            .in("Frame2")
            .starts(kCylindricalStart),
        result("kont", leftField(2))
            .in("Frame2")
            .label("Label14", QT_TRANSLATE_NOOP("kelvra::Cplos", "Емкость конденсатора, пФ"), leftLabel(2), kRight),
    };
    return rows;
}

// Each input is refused with the common message. Cylinders that leave no gap (D not above d) are
// explained in a message of the window's own that names the diameters.
constexpr RefusalStyle<CylindricalCapacitorOutcome> kCylindricalRefusalStyles[] = {
    {CylindricalCapacitorOutcome::InnerNotBelowOuter,
     {.text = QT_TRANSLATE_NOOP("kelvra::Cplos",
                                "Внешний диаметр внутреннего цилиндра должен быть меньше внутреннего диаметра внешнего "
                                "цилиндра ! Уменьшите диаметр внутреннего цилиндра.")}},
};

QString permittivityOf(std::string_view name) {
    // A name missing from the dielectric table gives an empty text.
    return QString::fromUtf8(permittivityText(dielectricItems(), name).value_or("").data());
}

// An entry chosen from the list is found by its place, whatever language the list is shown in.
QString permittivityAt(int index) {
    // Looked up by position, so the texts shown in the list never need to match the table's names.
    const std::string_view text = permittivityTextAt(dielectricItems(), index);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Cplos::Cplos(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, controls());
    // Ties each description to the Start button that runs it.
    describeDesigns({{&describe::kFlatCapacitor, "Command1"}, {&describe::kCylindricalCapacitor, "Command2"}});
    // kInitialDielectric is the list's first text, and it must be a name in the dielectric table
    // for the field to start filled.
    setTextOf("diprot", permittivityOf(kInitialDielectric));
    // Only a choice from the list fills the permittivity; typed text leaves it as it is.
    connect(get<QComboBox>("tipdit"), &QComboBox::activated, this,
            [this](int index) { setTextOf("diprot", permittivityAt(index)); });
}

// Any start value other than kFlatStart runs the cylindrical design.
void Cplos::calculate(int startValue) {
    if (startValue == kFlatStart)
        calculateFlat();
    else
        calculateCylindrical();
}

void Cplos::calculateFlat() {
    const auto& described = describe::kFlatCapacitor;
    // On false nothing is computed and cflat keeps its last value.
    if (!readInputs(described, {{"permittivity", &epsv, InputCheck::None},
                                {"plates", &nob, InputCheck::None},
                                {"plate-area-cm2", &sob, InputCheck::None},
                                {"thickness-mm", &hd, InputCheck::None}}))
        return;
    // The arguments follow the computation's input order: permittivity, plates, area, thickness.
    const FlatCapacitorResult answer = computeFlatCapacitor({epsv, nob, sob, hd});
    // The flat design has no message of its own, so every refusal takes the description's text.
    if (refuse<FlatCapacitorOutcome>(describe::kFlatCapacitorOutcomes, answer.outcome))
        return;
    cflat = answer.capacitance_pF;
    showResults(described, {{"capacitance", cflat}});
}

void Cplos::calculateCylindrical() {
    const auto& described = describe::kCylindricalCapacitor;
    // The permittivity is read last here, into the same epsv the flat design uses, from the shared
    // field.
    if (!readInputs(described, {{"outer-diameter-mm", &dout, InputCheck::None},
                                {"inner-diameter-mm", &din, InputCheck::None},
                                {"cylinders", &ncyl, InputCheck::None},
                                {"length-mm", &lcyl, InputCheck::None},
                                {"permittivity", &epsv, InputCheck::None}}))
        return;
    // The arguments follow the computation's input order: outer then inner diameter, count,
    // length, permittivity.
    const CylindricalCapacitorResult answer = computeCylindricalCapacitor({dout, din, ncyl, lcyl, epsv});
    // Only the case where the inner diameter is not below the outer one gets the window's own
    // message; other outcomes take the description's text.
    if (refuse<CylindricalCapacitorOutcome>(describe::kCylindricalCapacitorOutcomes, answer.outcome,
                                            kCylindricalRefusalStyles))
        return;
    // ccyl changes only when the design completes; a refusal leaves the last value.
    ccyl = answer.capacitance_pF;
    showResults(described, {{"capacitance", ccyl}});
}

} // namespace kelvra
