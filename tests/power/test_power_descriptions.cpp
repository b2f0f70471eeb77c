// The descriptions of the power calculators against their windows: every field a description names
// is a control of its window, every result field the window has is described, and every choice a
// description offers is an item of the window's list. The window and kelvra-calc tests see the
// values; these see a description naming a field that is not there, or a window field no
// description writes.
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "power/power_descriptions.h"
#include "support/WindowDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

struct Described {
    const CalculatorDescription* calculator;
    std::function<CalculatorWindow*(WindowDriver&)> open;
    // The window's result fields that show no result of the calculator (a memory cell's number).
    QStringList notResults;
};

// The fields a description names: `#` stands for the winding numbers 1 to 5.
std::set<std::string> namedFields(std::string_view pattern) {
    std::set<std::string> fields;
    if (pattern.empty())
        return fields;
    for (int k = 1; k <= 5; ++k)
        fields.insert(numberedName(pattern, k));
    return fields;
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

Q_DECLARE_METATYPE(Described)

class TestPowerDescriptions : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    CalculatorWindow* openWindow() {
        QFETCH(Described, described);
        driver = std::make_unique<WindowDriver>();
        CalculatorWindow* window = described.open(*driver);
        return window;
    }

    // The outcome fields of the calculator's tables, by their calculator.
    static std::vector<std::string_view> outcomeFields(const CalculatorDescription* calculator) {
        std::vector<std::string_view> fields;
        const auto add = [&fields](const auto& table) {
            for (const auto& row : table)
                fields.push_back(row.field);
        };
        if (calculator == &describe::kMainsTransformer) {
            add(describe::kMainsWindingEntryOutcomes);
            add(describe::kMainsDesignOutcomes);
        } else if (calculator == &describe::kRectifier) {
            add(describe::kRectifierOutcomes);
            add(describe::kLoadCharacteristicOutcomes);
        } else if (calculator == &describe::kPushPullConverter) {
            add(describe::kPushPullStep1Outcomes);
            add(describe::kPushPullStep2Outcomes);
        } else if (calculator == &describe::kHalfBridgeConverter) {
            add(describe::kHalfBridgeStep1Outcomes);
            add(describe::kHalfBridgeStep2Outcomes);
        } else if (calculator == &describe::kLineTransformer) {
            add(describe::kLineTransformerOutcomes);
        }
        return fields;
    }

private slots:
    void cleanup() { driver.reset(); }

    void fieldsAreTheWindows_data() {
        QTest::addColumn<Described>("described");
        QTest::newRow("mains transformer")
            << Described{&describe::kMainsTransformer, [](WindowDriver& d) { return d.open<Trans>(); }, {}};
        QTest::newRow("rectifier") << Described{
            &describe::kRectifier, [](WindowDriver& d) { return d.open<Vyprjam>(); }, {"writt"}};
        QTest::newRow("push-pull converter")
            << Described{&describe::kPushPullConverter, [](WindowDriver& d) { return d.open<DCA>(); }, {}};
        QTest::newRow("half-bridge converter")
            << Described{&describe::kHalfBridgeConverter, [](WindowDriver& d) { return d.open<AC>(); }, {}};
        QTest::newRow("line transformer")
            << Described{&describe::kLineTransformer, [](WindowDriver& d) { return d.open<Tvch>(); }, {}};
    }

    // The window is the one the description names; its inputs, results, outcomes and step buttons
    // name controls it has.
    void fieldsAreTheWindows() {
        QFETCH(Described, described);
        CalculatorWindow* window = openWindow();
        QVERIFY(window);
        const CalculatorDescription& calculator = *described.calculator;
        QCOMPARE(window->objectName(), qs(calculator.window));
        const auto has = [window](const std::string& name) {
            return window->findChild<QWidget*>(QString::fromStdString(name)) != nullptr;
        };
        for (const InputDescription& input : calculator.inputs)
            for (const std::string& field : namedFields(input.field))
                QVERIFY2(has(field), qPrintable(qs(input.name) + " -> " + QString::fromStdString(field)));
        for (const ResultDescription& result : calculator.results)
            for (const std::string& field : namedFields(result.field))
                QVERIFY2(has(field), qPrintable(qs(result.name) + " -> " + QString::fromStdString(field)));
        for (std::string_view pattern : outcomeFields(&calculator))
            for (const std::string& field : namedFields(pattern))
                QVERIFY2(has(field), qPrintable("outcome -> " + QString::fromStdString(field)));
        for (const StepDescription& step : calculator.steps)
            QVERIFY2(has(std::string(step.button)), qPrintable(qs(step.name)));
    }

    void windowResultsAreDescribed_data() { fieldsAreTheWindows_data(); }

    // Every read-only field of the window shows a described result.
    void windowResultsAreDescribed() {
        QFETCH(Described, described);
        CalculatorWindow* window = openWindow();
        QVERIFY(window);
        std::set<QString> describedFields;
        for (const ResultDescription& result : described.calculator->results)
            for (const std::string& field : namedFields(result.field))
                describedFields.insert(QString::fromStdString(field));
        int resultFields = 0;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly() || described.notResults.contains(edit->objectName()))
                continue;
            ++resultFields;
            QVERIFY2(describedFields.count(edit->objectName()), qPrintable(edit->objectName()));
        }
        QVERIFY(resultFields > 0);
    }

    void choicesAreTheWindowsItems_data() { fieldsAreTheWindows_data(); }

    // A choice kelvra-calc offers stands for an item of the window's list, and every item of the
    // list can be chosen on the command line.
    void choicesAreTheWindowsItems() {
        QFETCH(Described, described);
        CalculatorWindow* window = openWindow();
        QVERIFY(window);
        int lists = 0;
        for (const InputDescription& input : described.calculator->inputs) {
            if (input.kind != InputKind::Choice)
                continue;
            auto* list = window->findChild<QComboBox*>(qs(input.field));
            QVERIFY2(list, qPrintable(qs(input.name)));
            ++lists;
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QStringList offered;
            for (const ChoiceDescription& choice : input.choices())
                offered << QString::fromStdString(choice.item);
            QCOMPARE(offered, items);
        }
        QCOMPARE(lists > 0, described.calculator != &describe::kPushPullConverter &&
                                described.calculator != &describe::kHalfBridgeConverter);
    }
};

QTEST_MAIN(TestPowerDescriptions)
#include "test_power_descriptions.moc"
