#include "misc/Komb.h"

#include "framework/Modul1.h"
#include "misc/misc_descriptions.h"

#include <QPlainTextEdit>
#include <QTextOption>

#include <array>

namespace kelvra {
namespace {

const WindowSetup kWindow{
    .name = "Komb",
    .frame = {.client = {0, 0, 7200, 5700}, .widenFor = "Label1"},
    .firstField = "F1t",
    .helpPage = "komb.htm",
};

constexpr int kLabelX = 240;
constexpr int kFieldX = 3000;
constexpr int kFieldWidth = 1215;

const Control kControls[] = {
    title("Label1", QT_TRANSLATE_NOOP("kelvra::Komb", "Расчет комбинационных частот преобразования"), {120, 90}),
    title("Label2", QT_TRANSLATE_NOOP("kelvra::Komb", "ВНИМАНИЕ ! Частота F2 должна быть больше частоты F1 !"),
          {120, 450}),
    input("F1t", {kFieldX, 960, kFieldWidth})
        .label("F1l", QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F1, кГц начальная"), kLabelX),
    input("Fobt", {kFieldX, 1500, kFieldWidth})
        .label("Fobl", QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F1, кГц конечная"), kLabelX),
    input("F2t", {kFieldX, 2040, kFieldWidth})
        .label("F2l", QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F2, кГц"), kLabelX),
    frame("Frame1", QT_TRANSLATE_NOOP("kelvra::Komb", "Действие"), {4560, 840, 2400, 960}),
    option("Optsl", QT_TRANSLATE_NOOP("kelvra::Komb", "Сложение частот"), {120, 300, 2160}).in("Frame1"),
    option("Optvych", QT_TRANSLATE_NOOP("kelvra::Komb", "Вычитание частот"), {120, 600, 2160}).in("Frame1").selected(),
    frame("Frame2", QT_TRANSLATE_NOOP("kelvra::Komb", "Частоты"), {4560, 1920, 2400, 960}),
    option("OptF1", QT_TRANSLATE_NOOP("kelvra::Komb", "F1 переменная"), {120, 300, 2160}).in("Frame2").selected(),
    option("OptF2", QT_TRANSLATE_NOOP("kelvra::Komb", "F2 переменная"), {120, 600, 2160}).in("Frame2"),
    button("start", QT_TRANSLATE_NOOP("kelvra::Komb", "Старт"), {kFieldX, 2520, kFieldWidth}).starts(1),
    rule("Line1", {120, 3060}),
    // Wide enough for two bounds of up to fifteen digits each.
    result("Fv", {kFieldX, 3240, 3960})
        .label("Label3", QT_TRANSLATE_NOOP("kelvra::Komb", "Выходная частота, кГц"), kLabelX),
    memo("Infk", {kLabelX, 4020, 6720, 1560})
        .label("Label4", QT_TRANSLATE_NOOP("kelvra::Komb", "Комбинационные составляющие взаимодействия частот F1 и F2"),
               {kLabelX, 3660, 6720, 300}),
};

// The names of the three inputs for each choice of the variable frequency, and the inputs the
// fields F2t, F1t and Fobt then hold, in their reading order.
struct InputLabels {
    const char* option;
    const char* f1l;
    const char* fobl;
    const char* f2l;
    const char* f2t;
    const char* f1t;
    const char* fobt;
};
constexpr std::array<InputLabels, 2> kInputLabels{{
    {"OptF1", QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F1, кГц начальная"),
     QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F1, кГц конечная"),
     QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F2, кГц"), "f2-khz", "f1-from-khz", "f1-to-khz"},
    {"OptF2", QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F1, кГц"),
     QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F2, кГц начальная"),
     QT_TRANSLATE_NOOP("kelvra::Komb", "Частота F2, кГц конечная"), "f2-to-khz", "f1-khz", "f2-from-khz"},
}};

} // namespace

Komb::Komb(QWidget* parent) : CalculatorWindow(parent) {
    buildForm(kWindow, kControls);
    describeDesigns({{&describe::kCombinationFrequencies}});
    // The product list is centred line by line like the other fields.
    auto* list = get<QPlainTextEdit>("Infk");
    QTextOption centred = list->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    list->document()->setDefaultTextOption(centred);
    // A new choice of the variable frequency renames the inputs; the typed values stay and are read
    // with their new meaning.
    for (const InputLabels& labels : kInputLabels) {
        onOptionChosen(labels.option, [this, &labels] {
            setLabelText("F1l", tr(labels.f1l));
            setLabelText("Fobl", tr(labels.fobl));
            setLabelText("F2l", tr(labels.f2l));
        });
    }
}

// The fields are read in the order F2t, F1t, Fobt and checked together by the computation.
void Komb::calculate(int) {
    const auto& described = describe::kCombinationFrequencies;
    const InputLabels& held = isChecked("OptF1") ? kInputLabels[0] : kInputLabels[1];
    if (!readInputs(
            described,
            {{held.f2t, &c, InputCheck::None}, {held.f1t, &a, InputCheck::None}, {held.fobt, &b, InputCheck::None}}))
        return;
    const MixerOutput output = isChecked("Optsl") ? MixerOutput::Sum : MixerOutput::Difference;
    const VariableFrequency variable = isChecked("OptF1") ? VariableFrequency::F1 : VariableFrequency::F2;
    const CombinationResult r = computeCombinationFrequencies(output, variable, a, b, c);
    // Whichever value is at fault, F1t is emptied.
    if (refuse<CombinationOutcome>(describe::kCombinationFrequenciesOutcomes, r.outcome))
        return;
    showTextResult(described, "output-range", QString::fromStdString(r.outputRangeText));
    // The products are joined label by label, each as the window's language writes it.
    QString products;
    for (std::string_view label : r.productLabels)
        products += tr(label.data());
    showTextResult(described, "products", products);
    Modul1::donesound();
}

} // namespace kelvra
