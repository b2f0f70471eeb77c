// The miscellaneous windows in English: a worked example shows the digits the Russian window
// shows, with the labels and the product list its choices give in English; a refusal shows the
// window's own message in English.
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "support/TestLanguage.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QtTest>

#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Opener = CalculatorWindow* (*)(WindowDriver&);
template <class W>
CalculatorWindow* openAs(WindowDriver& driver) {
    return driver.open<W>();
}
Opener opener(const QString& window) {
    static const QHash<QString, Opener> openers{
        {"Komb", &openAs<Komb>}, {"Razn1", &openAs<Razn1>}, {"Razn2", &openAs<Razn2>}};
    return openers.value(window);
}

const QStringList kDividerInputs{"Vvxt", "Vvyxt", "Obrt"};

} // namespace

class TestMiscEnglish : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;

    bool open(const QString& window) {
        driver = std::make_unique<WindowDriver>();
        return opener(window)(*driver) != nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(installTestLanguage(QStringLiteral("en"))); }
    void cleanupTestCase() { uninstallTestLanguage(); }
    void cleanup() { driver.reset(); }

    void workedExamples_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<WorkedExample>("example");
        QTest::newRow("Komb, sum with F1 fixed at 1000 and F2 2000: the products at F1/F2 = 1/2")
            << "Komb"
            << WorkedExample{.inputs = Entries{chosen("Optsl"), chosen("OptF1")} +
                                       typed({"F1t", "Fobt", "F2t"}, {"1000", "1000", "2000"}),
                             .results = {"Fv", "Infk"},
                             .shown = {" 3000 - 3000",
                                       " [3rd order 3F1, 2F2-F1] [6th order 5F1-F2, 3F2-3F1] [9th order 4F2-5F1]"},
                             .start = "start"};
        QTest::newRow("Komb, F2 variable: the labels of the F2 range")
            << "Komb"
            << WorkedExample{.inputs = Entries{chosen("Optsl"), chosen("OptF2")} +
                                       typed({"F1t", "Fobt", "F2t"}, {"1000", "3000", "3000"}),
                             .results = {"F1l", "Fobl", "F2l", "Fv"},
                             .shown = {"Frequency F1, kHz", "Frequency F2, kHz, from", "Frequency F2, kHz, to",
                                       " 4000 - 4000"},
                             .start = "start"};
        QTest::newRow("Razn1, 100 pF at 10 MHz in kΩ")
            << "Razn1"
            << WorkedExample{.inputs = Entries{chosen("Opt1"), chosen("Op3")} + typed({"det", "chast"}, {"100", "10"}),
                             .results = {"dett", "chastt", "sopt", "rr1"},
                             .shown = {"Capacitance, pF", "Frequency, MHz", "Reactance, kΩ", "0.16"},
                             .start = "strt1"};
        QTest::newRow("Razn1, ballast resistor")
            << "Razn1"
            << WorkedExample{.inputs = typed({"uvx", "ust", "tstab", "tnag"}, {"12", "9", "10", "20"}),
                             .results = {"rez"},
                             .shown = {"0.1"},
                             .start = "strt"};
        QTest::newRow("Razn2, capacitive 12 V to 5 V of 100 pF")
            << "Razn2"
            << WorkedExample{.inputs = Entries{chosen("Option2")} + typed(kDividerInputs, {"12", "5", "100"}),
                             .results = {"Label4", "R1t", "R2t"},
                             .shown = {"Total capacitance", "171.429", "240"},
                             .start = "Command1"};
    }
    void workedExamples() {
        QFETCH(QString, window);
        QFETCH(WorkedExample, example);
        QVERIFY(open(window));
        KELVRA_CASE(checkWorkedExample(*driver, {}, example));
    }

    void refusals_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<RefusalCase>("refusal");
        QTest::newRow("Razn2, output not below the input")
            << "Razn2"
            << RefusalCase{.inputs = typed(kDividerInputs, {"12", "15", "10"}),
                           .emptied = "Vvyxt",
                           .message = "The output voltage must be below the input voltage!",
                           .focus = "Vvyxt",
                           .start = "Command1"};
        QTest::newRow("Razn2, capacitive total 0")
            << "Razn2"
            << RefusalCase{.inputs = Entries{chosen("Option2")} + typed(kDividerInputs, {"12", "5", "0"}),
                           .emptied = "Obrt",
                           .message = "The total capacitance must be a number greater than zero!",
                           .focus = "Obrt",
                           .start = "Command1"};
    }
    void refusals() {
        QFETCH(QString, window);
        QFETCH(RefusalCase, refusal);
        QVERIFY(open(window));
        KELVRA_CASE(checkRefusal(*driver, {}, refusal));
    }
};

QTEST_MAIN(TestMiscEnglish)
#include "test_misc_english.moc"
