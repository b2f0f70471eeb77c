/*
 * Builds the planar capacitor window from a fixed table of controls. On Start it reads six inputs
 * by the names of the design's description, computes the capacitance and shows it. The
 * permittivity field is filled from the substrate table when the window is made and again whenever
 * an entry is chosen from the list. A refusal goes through the description's outcome table, where
 * one outcome has a message of the window's own. The members keep the last inputs and result.
 */
#include "components/Cplan.h"

#include "components/capacitor_tables.h"
#include "components/component_descriptions.h"

#include <QComboBox>

#include <vector>

namespace kelvra {
namespace {

// No start values are listed here; the single Start button passes 1, and calculate ignores the
// value.
const WindowSetup kWindow{
    .name = "Cplan",
    .frame = {.outer = {0, 0, 7920, 5040}, .centred = false, .widenFor = "Label1"},
    .firstField = "tipdit",
    .helpPage = "cplan.htm",
    .exitItem = "exit",
};

constexpr unsigned kTitleBrown = 0xc04000;
// This is both the list's first text and the key for its permittivity. It must match a name in the
// substrate table, or the field starts empty.
constexpr char kInitialSubstrate[] = QT_TRANSLATE_NOOP("kelvra::Cplan", "Стеклотекстолит");

// Three columns of fields, each field under its label.
constexpr int kColumnWidth = 2460;
// Worked for column 1 with a field top of 2760: the label spans x 2700 to 5100 and y 2280 to 2745,
// and the field starts at x 3382, 15 twips below the label.
constexpr int columnLeft(int column) { return 240 + column * kColumnWidth; }
constexpr TwipsRect fieldIn(int column, int top) { return {columnLeft(column) + 682, top, 1095}; }
constexpr TwipsRect labelAbove(int column, int top) { return {columnLeft(column), top - 480, kColumnWidth - 60, 465}; }
constexpr Qt::Alignment kAbove = Qt::AlignHCenter | Qt::AlignBottom;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Built once and in the table's order, so a list index is also the table index that permittivityAt
// uses.
const std::vector<const char*>& substrateNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const DielectricItem& item : substrateItems())
            list.push_back(item.name.data());
        return list;
    }();
    return names;
}

// Built on the first call and kept. The texts are only marked for translation here, in the
// kelvra::Cplan context.
const std::vector<Control>& controls() {
    static const std::vector<Control> rows{
        title("Label1", QT_TRANSLATE_NOOP("kelvra::Cplan", "Расчет планарных (гребенчатых)  конденсаторов)"), {120, 60})
            .coloured(kTitleBrown),
        rule("Line1", {120, 420}).thickLine(),
        picture("Image1", 136, {240, 600, 2940, 1560}),
        combo("tipdit", kInitialSubstrate, {5400, 720, 2280})
            .withItems(substrateNames())
            .label("Label2", QT_TRANSLATE_NOOP("kelvra::Cplan", "Материал подложки"), {3300, 600, 2040, 525}, kRight),
        input("diprot", {5992, 1440, 1095})
            .label("Label3", QT_TRANSLATE_NOOP("kelvra::Cplan", "Диэлектрическая проницаемость"),
                   {3300, 1320, 2632, 525}, kRight),
        input("sekct", fieldIn(0, 2760))
            .label("Label4", QT_TRANSLATE_NOOP("kelvra::Cplan", "Ширина секции, мм"), labelAbove(0, 2760), kAbove),
        input("zazt", fieldIn(1, 2760))
            .label("Label5", QT_TRANSLATE_NOOP("kelvra::Cplan", "Ширина зазора, мм"), labelAbove(1, 2760), kAbove),
        input("dlint", fieldIn(2, 2760))
            .label("Label6", QT_TRANSLATE_NOOP("kelvra::Cplan", "Длина секции, мм"), labelAbove(2, 2760), kAbove),
        input("chist", fieldIn(0, 3600))
            .label("Label7", QT_TRANSLATE_NOOP("kelvra::Cplan", "Число секций"), labelAbove(0, 3600), kAbove),
        input("tolt", fieldIn(1, 3600))
            .label("Label8", QT_TRANSLATE_NOOP("kelvra::Cplan", "Толщина подложки, мм"), labelAbove(1, 3600), kAbove),
        button("Command1", QT_TRANSLATE_NOOP("kelvra::Cplan", "Старт"), {columnLeft(2) + 360, 3555, 1695, 375})
            .starts(1),
        rule("Line2", {120, 4080}).thickLine(),
        result("emk", {4440, 4260, 1095})
            .label("Label9", QT_TRANSLATE_NOOP("kelvra::Cplan", "Емкость конденсатора, пф"), {240, 4140, 4140, 525},
                   kRight),
    };
    return rows;
}

// Each input is refused with the common message; so is a fraction of a section, which leaves the
// comb without its end term.
constexpr RefusalStyle<PlanarCapacitorOutcome> kRefusalStyles[] = {
    {PlanarCapacitorOutcome::FewerThanOneSection,
     {.text =
          QT_TRANSLATE_NOOP("kelvra::Cplan", "Число секций должно быть не меньше одной ! Увеличьте число секций.")}},
};

QString permittivityOf(std::string_view name) {
    // A name missing from the table gives an empty text.
    return QString::fromUtf8(permittivityText(substrateItems(), name).value_or("").data());
}

// An entry chosen from the list is found by its place, whatever language the list is shown in.
QString permittivityAt(int index) {
    const std::string_view text = permittivityTextAt(substrateItems(), index);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

Cplan::Cplan(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, controls());
    describeDesigns({{&describe::kPlanarCapacitor}});
    // Set after buildForm, which creates the field.
    setTextOf("diprot", permittivityOf(kInitialSubstrate));
    // Only a choice from the list fills the permittivity; typed text leaves it as it is.
    connect(get<QComboBox>("tipdit"), &QComboBox::activated, this,
            [this](int index) { setTextOf("diprot", permittivityAt(index)); });
}

void Cplan::calculate(int) {
    const auto& described = describe::kPlanarCapacitor;
    // Each input is found by its description name and written into its member. On false nothing is
    // computed and cpl keeps its last value.
    if (!readInputs(described, {{"permittivity", &epsp, InputCheck::None},
                                {"finger-width-mm", &wsec, InputCheck::None},
                                {"gap-mm", &gap, InputCheck::None},
                                {"substrate-thickness-mm", &hsub, InputCheck::None},
                                {"finger-length-mm", &lsec, InputCheck::None},
                                {"sections", &nsec, InputCheck::None}}))
        return;
    // The arguments follow the computation's input order, with the thickness before the section
    // length, unlike the members' order.
    const PlanarCapacitorResult answer = computePlanarCapacitor({epsp, wsec, gap, hsub, lsec, nsec});
    // On a refusal showResults is not reached and cpl keeps its last value.
    if (refuse<PlanarCapacitorOutcome>(describe::kPlanarCapacitorOutcomes, answer.outcome, kRefusalStyles))
        return;
    // Kept so the last result stays with the window's other members.
    cpl = answer.capacitance_pF;
    showResults(described, {{"capacitance", cpl}});
}

} // namespace kelvra
