// The LC circuit window driven through its real controls offscreen.
#include "ComponentWindowTest.h"
#include "support/WindowCases.h"
#include "components/LCpar.h"

#include <QAction>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>

#include "framework/DrawingBox.h"

using namespace kelvra;
using namespace kelvra::testing;
using Window = testing::OpenWindow<LCpar>;

namespace {
// Names of the read-only result fields, in the order each "shown" list in workedExamples_data
// follows; refusals fills each one with "earlier" to see that a refusal leaves it alone, and the
// Esc case expects each one empty.
const QStringList kResults{"detal", "chast", "soppos", "soppar", "dobrot", "xarsop", "selekt", "polos"};
// The two typed value fields. Which quantity each holds depends on the checked option, as the
// labels in optionLabels_data show.
const QStringList kInputs{"data", "data1"};
// Hands the shared checks "start" as the name of the form's start control, the push button
// labelled Старт.
const CaseForm kForm{.start = QStringLiteral("start")};
}

// Drives an LCpar window through Window, which clicks, types and presses Esc on controls found by
// object name; its scripted part collects the cues and messages the window gives, and
// w.scripted->clear() drops those gathered so far.
class TestLCpar : public QObject {
    Q_OBJECT
private slots:
    // The ru_RU row of workedExamples asks for a comma locale; restoring C after each run keeps
    // that locale from reaching later rows.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void workedExamples_data();
    void workedExamples();
    void refusals_data();
    void refusals();
    void qualityRoundingToZeroIsExplained();
    void optionLabels_data();
    void optionLabels();
    void escEmptiesEveryFieldAndFocusesTheFirstValue();
    void controlsAtCreation();
};

// The results in the units their labels name: r and rho in ohms, Q * rho in kOhm, the bandwidth in
// kHz, the selectivity in dB.
void TestLCpar::workedExamples_data() {
    // opt picks Opt1, Opt2 or Opt3, making L, C or f the unknown. With Opt1, data is C in pF and
    // data1 is f in MHz; with Opt2, data is L in uH and data1 is f; with Opt3, data is C and data1
    // is L.
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("data1");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown"); // in the order of kResults
    // From f = 159 / sqrt(L C) in MHz, uH and pF: L = (159 / 7)^2 / 100 = 515.94 / 100 = 5.16 uH.
    // Then rho = sqrt(5.16e-6 / 100e-12) = 227 and Q = 227 / 3 = 75.7 -> 76. Q * rho = 76 * 227 =
    // 17.25 kOhm, shown as 17, and the band is 7 MHz / 76 = 92 kHz.
    QTest::newRow("L for 100 pF at 7 MHz") << 1 << "100"
                                           << "7"
                                           << "C" << QStringList{"5.16", "7", "3", "17", "76", "227", "19", "92"};
    // The first row run backwards: 159 / sqrt(100 * 5.16) = 159 / 22.72 = 7.0 MHz. The "detal"
    // field stays empty because under Opt3 the frequency is shown in "chast".
    QTest::newRow("f of 100 pF and 5.16 uH agrees") << 3 << "100"
                                                    << "5.16"
                                                    << "C" << QStringList{"", "7", "3", "17", "76", "227", "19", "92"};
    // C = 515.94 / 5.16 = 99.99 pF. Rounding L to two decimals in the first row makes the way back
    // land just under 100.
    QTest::newRow("C for 5.16 uH at 7 MHz agrees")
        << 2 << "5.16"
        << "7"
        << "C" << QStringList{"99.99", "7", "3", "17", "76", "227", "19", "92"};
    // The first row's numbers under ru_RU. The typed "100" and "7" carry no separator, so only the
    // shown 5,16 differs.
    QTest::newRow("comma locale") << 1 << "100"
                                  << "7"
                                  << "ru_RU" << QStringList{"5,16", "7", "3", "17", "76", "227", "19", "92"};
    // f = 159 / 10 = 15.9 MHz, rho = 200 ohms, Q = 66.7 -> 67, Q * rho = 13.4 kOhm, 237 kHz.
    QTest::newRow("f of 50 pF and 2 uH") << 3 << "50"
                                         << "2"
                                         << "C" << QStringList{"", "15.9", "3", "13", "67", "200", "18", "237"};
    // A typed frequency is shown as it was read.
    QTest::newRow("typed frequency kept") << 1 << "100"
                                          << "7.25"
                                          << "C" << QStringList{"4.81", "7.25", "3", "16", "73", "219", "19", "99"};
    // 0.5 MHz is the lower bound of the 16 ohm band.
    QTest::newRow("0.5 MHz in the 16 ohm band")
        << 1 << "100"
        << "0.5"
        << "C" << QStringList{"1011.24", "0.5", "16", "633", "199", "3180", "28", "3"};
    // L = (159 / 30)^2 / 10 = 2.81 uH, rho = 530 ohms and Q = 530 / 43 = 12.3 -> 12. Q * rho and
    // the band both take the rounded Q: 12 * 530 = 6.36 -> 6 kOhm, and 30 MHz / 12 = 2500 kHz,
    // where 12.3 would give 2433.
    QTest::newRow("30 MHz in the 43 ohm band") << 1 << "10"
                                               << "30"
                                               << "C" << QStringList{"2.81", "30", "43", "6", "12", "530", "5", "2500"};
}

void TestLCpar::workedExamples() {
    QFETCH(int, opt);
    QFETCH(QString, data);
    QFETCH(QString, data1);
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    Window w;
    QVERIFY(w.waiting());
    // The option choice is listed ahead of the two typed values, and once the results are shown
    // the focus is expected on "data".
    KELVRA_CASE(checkWorkedExample(
        w.driver, kForm,
        {.inputs = Entries{chosen(QStringLiteral("Opt%1").arg(opt))} + typed(kInputs, {data, data1}),
         .results = kResults,
         .shown = shown,
         .locale = locale,
         .focus = "data"}));
}

void TestLCpar::refusals_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("data1");
    QTest::addColumn<QString>("blamed");
    // Each row names the one input the refusal empties.
    QTest::newRow("first empty") << 1 << ""
                                 << "7"
                                 << "data";
    QTest::newRow("first text") << 2 << "abc"
                                << "7"
                                << "data";
    // Both values are zero, yet only data is named: data is checked before data1, so the first bad
    // value decides.
    QTest::newRow("first zero, second too: the first is blamed") << 3 << "0"
                                                                 << "0"
                                                                 << "data";
    QTest::newRow("first negative") << 1 << "-5"
                                    << "7"
                                    << "data";
    // 1e999 lies past the largest double, so this input is refused too, with data blamed.
    QTest::newRow("first beyond the number range") << 1 << "1e999"
                                                   << "7"
                                                   << "data";
    QTest::newRow("second empty") << 1 << "100"
                                  << ""
                                  << "data1";
    QTest::newRow("second zero") << 2 << "5"
                                 << "0"
                                 << "data1";
    QTest::newRow("second negative") << 3 << "100"
                                     << "-1"
                                     << "data1";
    // Opt1 with C = 1e9 pF at 100 MHz gives L = (159 / 100)^2 / 1e9 = 2.5e-9 uH, which shows as 0.
    // That zero result is refused and the first input is blamed.
    QTest::newRow("L rounds to 0") << 1 << "1e9"
                                   << "100"
                                   << "data";
    // Opt3: f = 159 / sqrt(1e9 * 1e9) = 1.59e-7 MHz, which rounds to 0.
    QTest::newRow("f rounds to 0") << 3 << "1e9"
                                   << "1e9"
                                   << "data";
    // C * L is 1, so f alone would be 159 MHz, but rho = sqrt(L / C) needs L / C = 1e600, past the
    // double range; the blame still falls on data.
    QTest::newRow("result beyond the number range") << 3 << "1e-300"
                                                    << "1e300"
                                                    << "data";
}

void TestLCpar::refusals() {
    QFETCH(int, opt);
    QFETCH(QString, data);
    QFETCH(QString, data1);
    QFETCH(QString, blamed);
    Window w;
    // Every result is expected to keep "earlier", so a refusal empties only the blamed input and
    // touches no result.
    KELVRA_CASE(checkRefusal(
        w.driver, kForm,
        {.inputs = Entries{chosen(QStringLiteral("Opt%1").arg(opt))} + typed(kInputs, {data, data1}),
         .emptied = blamed,
         .kept = typed(kResults, QStringList(kResults.size(), QStringLiteral("earlier")))}));
}

// A very small L against a large C in the lowest band gives a Q that rounds to 0, and with it no
// bandwidth: a message of the window's own says what to change, no field is emptied.
void TestLCpar::qualityRoundingToZeroIsExplained() {
    Window w;
    // Opt3 makes data C = 100000 pF and data1 L = 1 uH. f = 159 / sqrt(100000) = 0.503 MHz, inside
    // the 16 ohm band; rho = sqrt(1e-6 / 1e-7) = 3.16 ohms, so Q = 3.16 / 16 = 0.2, which rounds
    // to 0.
    w.click("Opt3");
    w.type("data", "100000");
    w.type("data1", "1");
    // A bandwidth left over from before. With Q at 0 no band f / Q is computed, and this text must
    // survive.
    w.edit("polos")->setText(QStringLiteral("earlier"));
    // Drops what typing produced, so only the outcome of pressing start is compared.
    w.scripted->clear();
    w.click("start");
    QCOMPARE(w.text("data"), QStringLiteral("100000"));
    QCOMPARE(w.text("data1"), QStringLiteral("1"));
    QCOMPARE(w.text("polos"), QStringLiteral("earlier"));
    // One error cue and one message, while both inputs stay as typed: unlike refusals, no field is
    // blamed.
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Error});
    QCOMPARE(w.scripted->messages.size(), 1);
    QVERIFY(w.scripted->messages[0].text.contains(QStringLiteral("Добротность")));
    // The message is not the one Modul1::messageFor gives for code 100; the window words its own,
    // naming the quality factor.
    QVERIFY(w.scripted->messages[0].text != Modul1::messageFor(100)->text);
    // Focus returns to the first value even though nothing was emptied.
    QVERIFY(w.edit("data")->hasFocus());
    QVERIFY(w.waiting());
}

void TestLCpar::optionLabels_data() {
    QTest::addColumn<int>("opt");
    QTest::addColumn<QString>("detalt");
    QTest::addColumn<bool>("detaltEnabled");
    QTest::addColumn<QString>("datat");
    QTest::addColumn<QString>("datat1");
    // Opt2 makes C the unknown, so detalt names C and the typed fields become L and f.
    QTest::newRow("Opt2") << 2 << "Емкость контура,  пФ" << true << "Индуктивность контура, мкГ"
                          << "Частота, МГц";
    // Opt3 greys out the unknown's label and fills it with dashes; the frequency result goes to
    // "chast" instead.
    QTest::newRow("Opt3") << 3 << "---------" << false << "Емкость контура,  пФ"
                          << "Индуктивность контура, мкГ";
    // Opt1 is checked when the window opens, so this row passes through Opt3 first.
    QTest::newRow("Opt1 after Opt3") << 1 << "Индуктивность контура, мкГ" << true << "Емкость контура,  пФ"
                                     << "Частота, МГц";
}

// An option renames the fields and sounds clearsound; the typed values stay, the unknown's result
// is emptied.
void TestLCpar::optionLabels() {
    QFETCH(int, opt);
    QFETCH(QString, detalt);
    QFETCH(bool, detaltEnabled);
    QFETCH(QString, datat);
    QFETCH(QString, datat1);
    Window w;
    // Clicking the already checked Opt1 would change nothing; going to Opt3 first gives the click
    // below a state to leave.
    if (opt == 1)
        w.click("Opt3");
    w.type("data", "100");
    w.type("data1", "7");
    // A result that the option switch must empty, while the typed 100 and 7 stay.
    w.edit("detal")->setText(QStringLiteral("5.16"));
    // Cues from typing and from the Opt3 detour are dropped, so only the switch's own cue is
    // compared.
    w.scripted->clear();
    w.click(QStringLiteral("Opt%1").arg(opt));
    QCOMPARE(w.label("detalt")->text(), detalt);
    QCOMPARE(w.label("detalt")->isEnabled(), detaltEnabled);
    QCOMPARE(w.label("datat")->text(), datat);
    QCOMPARE(w.label("datat1")->text(), datat1);
    QVERIFY(w.text("detal").isEmpty());
    QCOMPARE(w.text("data"), QStringLiteral("100"));
    QCOMPARE(w.text("data1"), QStringLiteral("7"));
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
}

void TestLCpar::escEmptiesEveryFieldAndFocusesTheFirstValue() {
    Window w;
    w.type("data", "100");
    w.type("data1", "7");
    // A real calculation first fills every result (Q of 76, as in the first worked example), so
    // Esc has something to clear.
    w.click("start");
    QCOMPARE(w.text("dobrot"), QStringLiteral("76"));
    // Leaves the default option, so the check below shows that Esc keeps the chosen option.
    w.click("Opt2");
    w.scripted->clear();
    // Esc is pressed in the second value field, yet it clears both inputs and all results and
    // moves focus to data.
    w.escIn("data1");
    for (const QString& name : kResults + QStringList{"data", "data1"})
        QVERIFY2(w.text(name).isEmpty(), qPrintable(name));
    QVERIFY(w.edit("data")->hasFocus());
    QVERIFY(w.find<QRadioButton>("Opt2")->isChecked());
    QCOMPARE(w.scripted->cues, QList<Cue>{Cue::Clear});
    QVERIFY(w.waiting());
}

void TestLCpar::controlsAtCreation() {
    Window w;
    QCOMPARE(w.window->objectName(), QStringLiteral("LCpar"));
    QCOMPARE(w.label("Label1")->text(), QStringLiteral("Расчет  L / C  параметров"));
    QCOMPARE(w.find<QGroupBox>("Frame1")->title(), QStringLiteral("Неизвестный компонент"));
    QCOMPARE(w.find<QRadioButton>("Opt1")->text(), QStringLiteral("   Индуктивность"));
    QCOMPARE(w.find<QRadioButton>("Opt2")->text(), QStringLiteral("   Емкость"));
    QCOMPARE(w.find<QRadioButton>("Opt3")->text(), QStringLiteral("   Частота"));
    QVERIFY(w.find<QRadioButton>("Opt1")->isChecked());
    QCOMPARE(w.find<DrawingBox>("Image1")->drawing(), 113);
    QCOMPARE(w.find<DrawingBox>("Image2")->drawing(), 114);
    const QList<QPair<QString, QString>> labels{
        {"Label3", "Параллельный колебательный контур"},
        {"Label4", "Последовательный колебательный контур"},
        {"datat", "Емкость контура,  пФ"},
        {"datat1", "Частота, МГц"},
        {"detalt", "Индуктивность контура, мкГ"},
        {"Label2", "Резонансная частота, МГц"},
        {"soppost", "Резонансное сопротивление последовательного контура, Ом"},
        {"soppart", "Резонансное сопротивление параллельного контура, кОм"},
        {"Label5", "Ненагруженная добротность контура"},
        {"Label6", "Характеристическое сопротивление контура, Ом"},
        {"Label7", "Селективность контура при расстройке на 10%, дБ"},
        {"Label8", "Полоса пропускания контура по уровню 0,7  кГц"},
    };
    for (const auto& [name, text] : labels)
        QCOMPARE(w.label(name)->text(), text);
    QCOMPARE(w.find<QPushButton>("start")->text(), QStringLiteral("Старт"));
    // Only the two inputs take typing; every result field is read-only.
    for (const QString& name : kResults)
        QVERIFY2(w.edit(name)->isReadOnly(), qPrintable(name));
    QVERIFY(!w.edit("data")->isReadOnly());
    QVERIFY(!w.edit("data1")->isReadOnly());
    QCOMPARE(w.find<QMenu>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(w.find<QAction>("ex")->text(), QStringLiteral("Выход"));
    QCOMPARE(w.find<QAction>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w.window->minimumSize(), w.window->maximumSize());
}

// QTEST_MAIN creates a full QApplication, which the real widgets built here need.
QTEST_MAIN(TestLCpar)
#include "test_LCpar.moc"
