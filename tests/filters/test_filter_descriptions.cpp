// The filter descriptions against their windows: every control a description names exists in the
// window it names, and after a full design every field the window fills with a result is one a
// description names (or one the window fills with what it read), so a result cannot be shown by a
// window without kelvra-calc and the report knowing it.
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "filters/filter_descriptions.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// One step of a design typed into a window: a text into a box, or a choice ("" for an option).
struct Step {
    const char* control;
    QString text;
    bool choice = false;
};

struct WindowCase {
    std::function<CalculatorWindow*(WindowDriver&)> open;
    const CalculatorDescription* description;
    std::vector<Step> design;
    QStringList ownFields;     // fields the window fills with what it read, not with a result
    QStringList refusedFields; // the fields the outcomes of the description empty
};

template <class Outcome>
QStringList refusedFields(std::span<const OutcomeDescription<Outcome>> outcomes) {
    QStringList fields;
    for (const OutcomeDescription<Outcome>& row : outcomes)
        if (!row.field.empty())
            fields << fromView(row.field);
    return fields;
}

using WindowCasePtr = std::shared_ptr<const WindowCase>;

// A field name of a result row for every number a repeated row can take in these windows.
QStringList fieldsOf(const ResultDescription& row) {
    const QString field = fromView(row.field);
    if (!field.contains('#'))
        return {field};
    QStringList all;
    for (int k = 0; k <= 9; ++k)
        all << QString::fromStdString(numberedName(row.field, k));
    return all;
}

// The result fields of a window: the text boxes that are not inputs of the description or the
// text of a list, and the sunken value cells of a grid of captions.
QStringList filledResultFields(const CalculatorWindow* window, const CalculatorDescription& description) {
    QSet<QString> inputs;
    for (const InputDescription& input : description.inputs)
        inputs << fromView(input.field);
    QStringList filled;
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && !inputs.contains(edit->objectName()) &&
            !edit->text().isEmpty())
            filled << edit->objectName();
    for (const QLabel* cell : window->findChildren<QLabel*>())
        if (cell->frameStyle() == (QFrame::Panel | QFrame::Sunken) && !cell->text().isEmpty() && cell->text() != "--")
            filled << cell->objectName();
    return filled;
}

} // namespace

Q_DECLARE_METATYPE(WindowCasePtr)

class TestFilterDescriptions : public QObject {
    Q_OBJECT

    void windows_data() {
        QTest::addColumn<WindowCasePtr>("window");
        QTest::newRow("Passfil, Cauer of order 9") << std::make_shared<const WindowCase>(
            WindowCase{[](WindowDriver& d) -> CalculatorWindow* { return d.open<Passfil>(); },
                       &describe::kPassiveFilter,
                       {{"porfil", "9", true}, {"opka", {}, true}, {"sopnag", "50"}, {"fsrez", "7100"}},
                       {},
                       refusedFields<PassiveFilterOutcome>(describe::kPassiveFilterOutcomes)});
        QTest::newRow("Aktivfnv, low-pass of order 6") << std::make_shared<const WindowCase>(
            WindowCase{[](WindowDriver& d) -> CalculatorWindow* { return d.open<Aktivfnv>(); },
                       &describe::kActiveFilter,
                       {{"porf", "6", true}, {"fsr", "1000"}, {"rekos", "10"}},
                       {"rezkot"},
                       refusedFields<ActiveFilterOutcome>(describe::kActiveFilterOutcomes)});
        QTest::newRow("Aktivfnv, high-pass of order 6") << std::make_shared<const WindowCase>(
            WindowCase{[](WindowDriver& d) -> CalculatorWindow* { return d.open<Aktivfnv>(); },
                       &describe::kActiveFilter,
                       {{"per2", {}, true}, {"porf", "6", true}, {"fsr", "1000"}, {"rekos", "0.01"}},
                       {"rezkot"},
                       refusedFields<ActiveFilterOutcome>(describe::kActiveFilterOutcomes)});
        QTest::newRow("Aktivpf") << std::make_shared<const WindowCase>(
            WindowCase{[](WindowDriver& d) -> CalculatorWindow* { return d.open<Aktivpf>(); },
                       &describe::kBandPassFilter,
                       {{"fcentr", "10"}, {"fpol", "1"}, {"koper", "2"}, {"kond", "10"}},
                       {},
                       refusedFields<BandPassOutcome>(describe::kBandPassFilterOutcomes)});
        QTest::newRow("Polosk, Butterworth of order 9") << std::make_shared<const WindowCase>(
            WindowCase{[](WindowDriver& d) -> CalculatorWindow* { return d.open<Polosk>(); },
                       &describe::kStriplineFilter,
                       {{"Opt1", {}, true},
                        {"pofil", "9", true},
                        {"sopnag", "50"},
                        {"niz", "430"},
                        {"verx", "440"},
                        {"tolfol", "0.035"},
                        {"tolpod", "1.5"},
                        {"dipro", "4.5"}},
                       {},
                       refusedFields<StriplineFilterOutcome>(describe::kStriplineFilterOutcomes)});
    }

private slots:
    // The window, every input's control, every refused field and at least one field of every
    // result row exist in the window the description names.
    void describedControlsExist_data() { windows_data(); }
    void describedControlsExist() {
        QFETCH(WindowCasePtr, window);
        WindowDriver driver;
        CalculatorWindow* opened = window->open(driver);
        QVERIFY(opened);
        const CalculatorDescription& description = *window->description;
        QCOMPARE(opened->objectName(), fromView(description.window));
        for (const InputDescription& input : description.inputs)
            if (!input.field.empty())
                QVERIFY2(driver.find(std::string(input.field).c_str()), input.name.data());
        for (const QString& field : window->refusedFields)
            QVERIFY2(opened->findChild<QLineEdit*>(field), qPrintable(field));
        for (const ResultDescription& row : description.results) {
            bool found = false;
            for (const QString& field : fieldsOf(row))
                found = found || opened->findChild<QWidget*>(field);
            QVERIFY2(found, row.name.data());
        }
    }

    // After a design that fills the most fields, the result fields holding a text are exactly the
    // fields the description's results name, besides those the window fills with what it read.
    void filledFieldsAreDescribed_data() { windows_data(); }
    void filledFieldsAreDescribed() {
        QFETCH(WindowCasePtr, window);
        WindowDriver driver;
        CalculatorWindow* opened = window->open(driver);
        QVERIFY(opened);
        driver.platform().clear();
        for (const Step& step : window->design) {
            if (step.choice)
                driver.choose(step.control, step.text);
            else
                driver.type(step.control, step.text);
        }
        driver.press(opened->objectName() == "Aktivfnv" ? "start" : "strt");
        QVERIFY2(driver.platform().messages.isEmpty(), "the design was refused");
        QSet<QString> described(window->ownFields.begin(), window->ownFields.end());
        for (const ResultDescription& row : window->description->results)
            for (const QString& field : fieldsOf(row))
                described << field;
        const QStringList filled = filledResultFields(opened, *window->description);
        QVERIFY(filled.size() > window->ownFields.size());
        for (const QString& field : filled)
            QVERIFY2(described.contains(field), qPrintable(field + " is filled but described by no result"));
    }
};

QTEST_MAIN(TestFilterDescriptions)
#include "test_filter_descriptions.moc"
