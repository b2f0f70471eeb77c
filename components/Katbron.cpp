#include "components/Katbron.h"

#include "components/component_descriptions.h"

#include <QComboBox>

#include <array>
#include <vector>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Katbron",
    .frame = {.outer = {0, 0, 5430, 2640}, .resizable = true, .centred = false, .widenFor = "Label1"},
    .firstField = "sert",
    .helpPage = "katbron.htm",
    .exitItem = "exit",
};

constexpr unsigned kTitleBrown = 0xc04000;

// The list entries are the names of the core table, in its order.
const std::vector<const char*>& coreNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const PotCore& core : potCores())
            list.push_back(core.name.data());
        return list;
    }();
    return names;
}

const std::vector<Control>& controls() {
    static const std::vector<Control> rows{
        title("Label1", QT_TRANSLATE_NOOP("kelvra::Katbron", "Расчет катушек на броневых карбонильных сердечниках"),
              {120, 0, 0, 240})
            .coloured(kTitleBrown),
        rule("Line1", {120, 240}).thickLine(),
        frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Katbron", "Расчет"), {240, 360, 2055, 960}),
        option("Opt1", QT_TRANSLATE_NOOP("kelvra::Katbron", "Витков"), {180, 270, 1755}).in("Frame1").selected(),
        option("Opt2", QT_TRANSLATE_NOOP("kelvra::Katbron", "Индуктивности"), {180, 600, 1755}).in("Frame1"),
        combo("sert", "", {4080, 600})
            .withItems(coreNames())
            .label("Label2", QT_TRANSLATE_NOOP("kelvra::Katbron", "Тип сердечника"), 2460),
        input("sart", {4440, 1320})
            .label("Obt", QT_TRANSLATE_NOOP("kelvra::Katbron", "Индуктивность катушки, мкГ"), {2400, 1185, 1980, 555},
                   Qt::AlignRight | Qt::AlignVCenter),
        button("Command1", QT_TRANSLATE_NOOP("kelvra::Katbron", "Старт"), {240, 1440, 2055, 375}).starts(1),
        rule("Line2", {120, 1920}).thickLine(),
        result("vyx", {3720, 2040})
            .label("obt2", QT_TRANSLATE_NOOP("kelvra::Katbron", "Число витков"), {240, 2040, 3420, 285},
                   Qt::AlignRight | Qt::AlignVCenter),
        rule("Line3", {120, 2400}).thickLine(),
    };
    return rows;
}

// The texts that name the input and the result, per option.
struct OptionLabels {
    const char* option;
    const char* obt;
    const char* obt2;
};
constexpr std::array<OptionLabels, 2> kOptionLabels{{
    {"Opt1", QT_TRANSLATE_NOOP("kelvra::Katbron", "Индуктивность катушки, мкГ"),
     QT_TRANSLATE_NOOP("kelvra::Katbron", "                   Число витков")},
    {"Opt2", QT_TRANSLATE_NOOP("kelvra::Katbron", "                     Число витков"),
     QT_TRANSLATE_NOOP("kelvra::Katbron", "Индуктивность катушки, мкГ")},
}};

} // namespace

Katbron::Katbron(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, controls());
    describeDesigns({{&describe::kPotCore}});
    // The coefficient follows the text of the list, whether an entry was chosen or a name typed, so
    // the result is always that of the core the box names.
    connect(get<QComboBox>("sert"), &QComboBox::editTextChanged, this,
            [this](const QString& text) { kser = potCoreCoefficient(text.toStdString()).value_or(0); });
    for (const OptionLabels& labels : kOptionLabels) {
        onOptionChosen(labels.option, [this, &labels] {
            setLabelText("Obt", tr(labels.obt));
            setLabelText("obt2", tr(labels.obt2));
        });
    }
}

void Katbron::calculate(int) {
    const auto& described = describe::kPotCore;
    const PotCoreMode mode = isChecked("Opt1") ? PotCoreMode::Turns : PotCoreMode::Inductance;
    if (!readInputs(described, {{mode == PotCoreMode::Turns ? "inductance-uh" : "turns", &vvod, InputCheck::None}}))
        return;
    // A text in the core list that names no core is refused with the common message and empties
    // nothing: the user is to choose the core, not retype the value.
    const PotCoreResult answer = computePotCore(mode, kser, vvod);
    if (refuse<PotCoreOutcome>(describe::kPotCoreOutcomes, answer.outcome))
        return;
    if (mode == PotCoreMode::Turns) {
        rezult = answer.turns;
        showResults(described, {{"turns", rezult}});
    } else {
        rezult = answer.inductance_uH;
        showResults(described, {{"inductance", rezult}});
    }
}

} // namespace kelvra
