// The amplifier descriptions against their windows: every control a description names is there
// and of the kind it names, every field a window fills with a result is described, each choice
// list is the list of its window's control, and each refusal names an input of the calculator.
#include "amplifier_window_test.h"
#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "amplifiers/amplifier_descriptions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <functional>
#include <memory>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

QString text(std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); }

// The series and tolerance of the standard parts, which the pi-network window takes from its АЧХ
// view rather than from a control of its own.
bool chosenInTheResponseView(const InputDescription& input) {
    for (const InputDescription& standard : describe::kStandardPartInputs)
        if (standard.name == input.name)
            return input.field.empty();
    return false;
}

// What a refusal names: the input blamed and the field emptied.
struct Blame {
    QString input;
    QString field;
};
using Blames = QList<Blame>;

template <class Outcome>
Blames blamesOf(std::span<const OutcomeDescription<Outcome>> table) {
    Blames blames;
    for (const OutcomeDescription<Outcome>& row : table)
        blames.append({text(row.input), text(row.field)});
    return blames;
}

using Opener = std::function<QWidget*(WindowDriver&)>;

template <class W>
Opener opener() {
    return [](WindowDriver& driver) -> QWidget* { return driver.open<W>(); };
}

const InputDescription* findInput(const CalculatorDescription& description, const QString& name) {
    for (const InputDescription& input : description.inputs)
        if (text(input.name) == name)
            return &input;
    return nullptr;
}

// The named line edits a window holds besides those of its lists.
QSet<QString> namedEdits(QWidget* window) {
    QSet<QString> names;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget()))
            names.insert(edit->objectName());
    return names;
}

} // namespace

Q_DECLARE_METATYPE(const kelvra::CalculatorDescription*)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Blames)

class TestAmplifierDescriptions : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { driver.reset(); }

    void describedControlsExist_data();
    void describedControlsExist();
    void choicesAreTheWindowsLists_data() { describedControlsExist_data(); }
    void choicesAreTheWindowsLists();
    void everyFilledFieldIsDescribed_data() { describedControlsExist_data(); }
    void everyFilledFieldIsDescribed();
    void refusalsNameInputsAndFields_data() { describedControlsExist_data(); }
    void refusalsNameInputsAndFields();

private:
    QWidget* open();
    std::unique_ptr<WindowDriver> driver;
};

void TestAmplifierDescriptions::describedControlsExist_data() {
    QTest::addColumn<const CalculatorDescription*>("description");
    QTest::addColumn<Opener>("openWindow");
    QTest::addColumn<QStringList>("notResults"); // named edits the window fills with no result
    QTest::addColumn<Blames>("blames");
    // The lists of choices; the pi-network's lists are suggestions only, any number may be typed.
    QTest::addColumn<int>("choiceLists");
    QTest::newRow("Tranbi") << &describe::kBipolarAmplifier << opener<Tranbi>() << QStringList{}
                            << blamesOf<BipolarAmplifierOutcome>(describe::kBipolarAmplifierOutcomes) << 2;
    QTest::newRow("Tranpo") << &describe::kFetAmplifier << opener<Tranpo>() << QStringList{}
                            << blamesOf<FetAmplifierOutcome>(describe::kFetAmplifierOutcomes) << 2;
    QTest::newRow("Lampk") << &describe::kTubeCommonCathode << opener<Lampk>() << QStringList{}
                           << (blamesOf<CommonCathodeStage1Outcome>(describe::kTubeCommonCathodeStage1Outcomes) +
                               blamesOf<CommonCathodeStage2Outcome>(describe::kTubeCommonCathodeStage2Outcomes))
                           << 2;
    QTest::newRow("Lamps") << &describe::kTubeCommonGrid << opener<Lamps>() << QStringList{}
                           << (blamesOf<CommonGridStage1Outcome>(describe::kTubeCommonGridStage1Outcomes) +
                               blamesOf<CommonGridStage2Outcome>(describe::kTubeCommonGridStage2Outcomes))
                           << 0;
    // The memory's cell number is the one edit of the pi-network window that holds no result.
    QTest::newRow("Pkontur") << &describe::kPiNetwork << opener<Pkontur>() << QStringList{"writt"}
                             << (blamesOf<PiNetworkInput>(describe::kPiNetworkInputOutcomes) +
                                 blamesOf<PiNetworkOutcome>(describe::kPiNetworkOutcomes))
                             << 0;
}

QWidget* TestAmplifierDescriptions::open() {
    QFETCH(Opener, openWindow);
    driver = std::make_unique<WindowDriver>();
    return openWindow(*driver);
}

// Inputs name the edit or list holding them, results a line edit, steps their button; the
// description is the window's own.
void TestAmplifierDescriptions::describedControlsExist() {
    QFETCH(const CalculatorDescription*, description);
    QWidget* window = open();
    QVERIFY(window);
    QCOMPARE(window->objectName(), text(description->window));
    for (const InputDescription& input : description->inputs) {
        if (chosenInTheResponseView(input))
            continue;
        if (input.kind == InputKind::OldName) {
            QVERIFY2(input.field.empty(), qPrintable(text(input.name)));
            const InputDescription* now = findInput(*description, text(input.renamedTo));
            QVERIFY2(now && now->kind == InputKind::Number, qPrintable(text(input.renamedTo)));
            continue;
        }
        QVERIFY2(!input.field.empty(), qPrintable(text(input.name)));
        QWidget* control = window->findChild<QWidget*>(text(input.field));
        QVERIFY2(control, qPrintable(text(input.field)));
        if (input.kind == InputKind::Choice)
            QVERIFY2(qobject_cast<QComboBox*>(control), qPrintable(text(input.field)));
        else
            QVERIFY2(amplifier_test::edit(window, text(input.field)), qPrintable(text(input.field)));
    }
    for (const ResultDescription& result : description->results) {
        // A result without a field is shown elsewhere (the pi-network's analysis, in its АЧХ view).
        if (result.field.empty())
            continue;
        QVERIFY2(qobject_cast<QLineEdit*>(window->findChild<QWidget*>(text(result.field))),
                 qPrintable(text(result.field)));
        QVERIFY2(result.decimals >= kAsComputed && result.decimals <= 6, qPrintable(text(result.name)));
        QCOMPARE(result.form == ResultForm::Text, !result.text.empty());
    }
    for (const StepDescription& step : description->steps)
        if (!step.button.empty())
            QVERIFY2(window->findChild<QPushButton*>(text(step.button)), qPrintable(text(step.button)));
}

// A choice input offers the items of its window's list, in their order, and its default is the
// list's text as the window opens.
void TestAmplifierDescriptions::choicesAreTheWindowsLists() {
    QFETCH(const CalculatorDescription*, description);
    QFETCH(int, choiceLists);
    QWidget* window = open();
    int lists = 0;
    for (const InputDescription& input : description->inputs) {
        if (input.kind != InputKind::Choice || chosenInTheResponseView(input))
            continue;
        ++lists;
        auto* box = window->findChild<QComboBox*>(text(input.field));
        QVERIFY2(box, qPrintable(text(input.field)));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QStringList described;
        QString defaultItem;
        for (const ChoiceDescription& choice : input.choices()) {
            described << QString::fromStdString(choice.item);
            if (choice.word == input.defaultValue)
                defaultItem = QString::fromStdString(choice.item);
        }
        QCOMPARE(described, items);
        if (!input.defaultValue.empty())
            QCOMPARE(box->currentText(), defaultItem);
    }
    QCOMPARE(lists, choiceLists);
}

// The line edits a window fills with its results are those its description names, each result
// name once (a name twice only as another variant of the same field).
void TestAmplifierDescriptions::everyFilledFieldIsDescribed() {
    QFETCH(const CalculatorDescription*, description);
    QFETCH(QStringList, notResults);
    QWidget* window = open();
    QSet<QString> expected = namedEdits(window);
    for (const InputDescription& input : description->inputs)
        expected.remove(text(input.field));
    for (const QString& name : notResults)
        expected.remove(name);
    QSet<QString> described;
    QHash<QString, QString> fieldOfName;
    for (const ResultDescription& result : description->results) {
        if (result.field.empty())
            continue;
        described.insert(text(result.field));
        const QString name = text(result.name);
        if (fieldOfName.contains(name))
            QCOMPARE(fieldOfName.value(name), text(result.field));
        fieldOfName.insert(name, text(result.field));
    }
    QCOMPARE(described, expected);
}

// A refusal blames an input of the calculator (or the answer to a question) and empties a field
// that holds that input, or none.
void TestAmplifierDescriptions::refusalsNameInputsAndFields() {
    QFETCH(const CalculatorDescription*, description);
    QFETCH(Blames, blames);
    QWidget* window = open();
    QVERIFY(!blames.isEmpty());
    for (const Blame& blame : blames) {
        if (blame.input == "answer") {
            QVERIFY(!description->steps.empty());
            continue;
        }
        if (blame.input.isEmpty()) {
            QVERIFY(blame.field.isEmpty());
            continue;
        }
        const InputDescription* input = findInput(*description, blame.input);
        QVERIFY2(input && input->kind != InputKind::OldName, qPrintable(blame.input));
        if (!blame.field.isEmpty()) {
            QCOMPARE(blame.field, text(input->field));
            QVERIFY(window->findChild<QWidget*>(blame.field));
        }
    }
}

QTEST_MAIN(TestAmplifierDescriptions)
#include "test_amplifier_descriptions.moc"
