// The stabiliser and reactance window driven through its real controls offscreen.
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/twips.h"
#include "misc/Razn1.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {
// The order of the rows' input lists; the window reads these fields in another order, noted in
// refusals_data.
const QStringList kStabiliserInputs{"uvx", "ust", "tstab", "tnag"};
const QStringList kReactanceInputs{"det", "chast"};
// The six inputs plus the two results, rez and rr1, which textsAtCreation expects read-only.
const QStringList kTextBoxes{"uvx", "ust", "tstab", "tnag", "rez", "det", "chast", "rr1"};
// No start control is named, so cases for strt1 pass it themselves.
const CaseForm kForm{};
} // namespace

class TestRazn1 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stabiliser_data();
    void stabiliser();
    void reactance_data();
    void reactance();
    void refusals_data();
    void refusals();
    void optionLabels_data();
    void optionLabels();
    void escEmptiesEveryBoxAndFocusesInputVoltage();
    void controlsAtCreation_data();
    void controlsAtCreation();
    void textsAtCreation();

private:
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    QRadioButton* option(const QString& name) { return window->findChild<QRadioButton*>(name); }
    QString labelText(const QString& name) { return driver->text(qPrintable(name)); }
    void type(const QString& name, const QString& text) { driver->type(qPrintable(name), text); }
    void press(const char* name) { driver->press(name); }

    // A fresh driver and window for each test function run, once per data row; scripted points
    // into the driver and is gone once cleanup resets it.
    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    Razn1* window = nullptr;
};

void TestRazn1::init() {
    driver = std::make_unique<WindowDriver>();
    window = driver->open<Razn1>();
    QVERIFY(window);
    scripted = &driver->platform();
}

void TestRazn1::cleanup() { driver.reset(); }

void TestRazn1::stabiliser_data() {
    QTest::addColumn<QStringList>("inputs"); // uvx, ust, tstab, tnag
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    // The result is (uvx − ust) / (tstab + tnag), volts over milliamperes in kOhm: (12 − 9) / (10
    // + 20) = 0.1, shown without trailing zeros.
    QTest::newRow("12 V to 9 V at 10 + 20 mA: 3 / 30") << QStringList{"12", "9", "10", "20"} << "C"
                                                       << "0.1";
    // (5 − 9) / 30 = −0.1333 is shown, not refused, to three decimals.
    QTest::newRow("input below the zener voltage") << QStringList{"5", "9", "10", "20"} << "C"
                                                   << "-0.133";
    QTest::newRow("three decimals: 7 / 3") << QStringList{"12", "5", "1", "2"} << "C"
                                           << "2.333";
    // The same 7 / 3 under ru_RU shows a decimal comma.
    QTest::newRow("comma locale") << QStringList{"12", "5", "1", "2"} << "ru_RU"
                                  << "2,333";
    // Under the C locale "12,7" is still read as 12.7: (12.7 − 9) / 30 = 0.1233 shows 0.123.
    QTest::newRow("decimal comma in a field: 3.7 / 30") << QStringList{"12,7", "9", "10", "20"} << "C"
                                                        << "0.123";
}

void TestRazn1::stabiliser() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    // Marked before the case so the check after it can tell rr1 was left alone.
    edit("rr1")->setText(QStringLiteral("untouched"));
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kStabiliserInputs, inputs) + typed(kReactanceInputs, {"1", "1000"}),
                                    .results = {"rez"},
                                    .shown = {shown},
                                    .locale = locale,
                                    .focus = QStringLiteral("uvx")}));
    // The other calculator is not read and keeps its fields.
    QCOMPARE(edit("rr1")->text(), QStringLiteral("untouched"));
    // startflag reads 0 after the calculation, as in the other worked examples.
    QCOMPARE(window->startflag, 0);
}

// value is in the unit dett names for the chosen pair and frequency in the unit chastt names: the
// 100 pF at 10 MHz row uses Opt1 with Op3, whose labels read pF and MHz.
void TestRazn1::reactance_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("shown");
    // The capacitor rows follow the names' arithmetic: 160000 / (1 µF · 1000 Hz) = 160 ohm, 160 /
    // (2 µF · 1 kHz) = 80, and 160 / (100 pF · 10 MHz) = 0.16 kOhm.
    QTest::newRow("1 uF at 1000 Hz: 160000 / 1000") << "Opt1"
                                                    << "Op1"
                                                    << "1"
                                                    << "1000"
                                                    << "160";
    QTest::newRow("2 uF at 1 kHz: 160 / 2") << "Opt1"
                                            << "Op2"
                                            << "2"
                                            << "1"
                                            << "80";
    QTest::newRow("100 pF at 10 MHz: 0.16 kOhm") << "Opt1"
                                                 << "Op3"
                                                 << "100"
                                                 << "10"
                                                 << "0.16";
    // The inductor rows match 6.28 · f · L: 6.28 · 50 · 2 = 628 ohm, and 6.28 · 10 kHz · 10 mH =
    // 628 ohm, shown as 0.628 kOhm.
    QTest::newRow("2 H at 50 Hz") << "Opt2"
                                  << "Op1"
                                  << "2"
                                  << "50"
                                  << "628";
    QTest::newRow("10 mH at 10 kHz: 0.628 kOhm") << "Opt2"
                                                 << "Op2"
                                                 << "10"
                                                 << "10"
                                                 << "0.628";
    QTest::newRow("10 uH at 7 MHz: 439.6 shows 440") << "Opt2"
                                                     << "Op3"
                                                     << "10"
                                                     << "7"
                                                     << "440";
    // Results in ohms are shown whole: 160000 / 3000 = 53.3 shows 53, as 439.6 showed 440, while
    // the kOhm rows keep their decimals.
    QTest::newRow("capacitor to whole ohms") << "Opt1"
                                             << "Op1"
                                             << "3"
                                             << "1000"
                                             << "53";
}

void TestRazn1::reactance() {
    QFETCH(QString, element);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    QFETCH(QString, frequency);
    QFETCH(QString, shown);
    driver->choose(qPrintable(element));
    driver->choose(qPrintable(unit));
    QVERIFY(option(element)->isChecked() && option(unit)->isChecked());
    edit("rez")->setText(QStringLiteral("untouched"));
    KELVRA_CASE(checkWorkedExample(
        *driver, kForm,
        {.inputs = typed(kReactanceInputs, {value, frequency}) + typed(kStabiliserInputs, {"abc", "abc", "abc", "abc"}),
         .results = {"rr1"},
         .shown = {shown},
         .focus = QStringLiteral("det"),
         .start = QStringLiteral("strt1")}));
    // The stabiliser's fields are neither read nor refused.
    QCOMPARE(edit("rez")->text(), QStringLiteral("untouched"));
    for (const QString& name : kStabiliserInputs)
        QCOMPARE(edit(name)->text(), QStringLiteral("abc"));
}

void TestRazn1::refusals_data() {
    QTest::addColumn<QString>("startButton");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("blamed");
    const QStringList stab = kStabiliserInputs;
    const QStringList react = kReactanceInputs;
    // Read order of the stabiliser: tstab, tnag, uvx, ust.
    QTest::newRow("zener current empty") << "strt"
                                         << "rez" << stab << QStringList{"12", "9", "", "20"} << "tstab";
    // tstab holds 0 and is read before uvx's "x", so the zero current is what gets refused and
    // tstab is emptied.
    QTest::newRow("zener current read before uvx") << "strt"
                                                   << "rez" << stab << QStringList{"x", "9", "0", "20"} << "tstab";
    // tnag is read second, after tstab's valid 10, and its negative value is refused.
    QTest::newRow("load current negative") << "strt"
                                           << "rez" << stab << QStringList{"12", "9", "10", "-20"} << "tnag";
    QTest::newRow("input voltage zero") << "strt"
                                        << "rez" << stab << QStringList{"0", "9", "10", "20"} << "uvx";
    // 1e999 cannot be held by a double and is refused like text.
    QTest::newRow("input voltage beyond the number range")
        << "strt"
        << "rez" << stab << QStringList{"1e999", "9", "10", "20"} << "uvx";
    // ust is read last, so it is blamed only once the other three are valid.
    QTest::newRow("zener voltage text") << "strt"
                                        << "rez" << stab << QStringList{"12", "abc", "10", "20"} << "ust";
    // (1e300 − 1) / (1e-300 + 1e-300) is about 5e599, past the largest double, and the blame falls
    // on tstab, the first field read.
    QTest::newRow("resistance beyond the number range")
        << "strt"
        << "rez" << stab << QStringList{"1e300", "1", "1e-300", "1e-300"} << "tstab";
    // Read order of the reactance: chast, det.
    QTest::newRow("frequency empty") << "strt1"
                                     << "rr1" << react << QStringList{"1", ""} << "chast";
    // chast's −1 is read before det's 0, so chast is emptied.
    QTest::newRow("frequency read before the element") << "strt1"
                                                       << "rr1" << react << QStringList{"0", "-1"} << "chast";
    // With a valid frequency det is reached, and −1 is refused.
    QTest::newRow("element negative") << "strt1"
                                      << "rr1" << react << QStringList{"-1", "1000"} << "det";
    // With the default capacitance in hertz, 160000 / (1e-300 · 1e-10) overflows a double; as with
    // the stabiliser, the first field read, chast, is emptied.
    QTest::newRow("reactance beyond the number range") << "strt1"
                                                       << "rr1" << react << QStringList{"1e-300", "1e-10"} << "chast";
}

void TestRazn1::refusals() {
    QFETCH(QString, startButton);
    QFETCH(QString, result);
    QFETCH(QStringList, names);
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(names, inputs),
                              .emptied = blamed,
                              .kept = {{result, "earlier"}},
                              .start = startButton}));
}

void TestRazn1::optionLabels_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("dett");
    QTest::addColumn<QString>("chastt");
    QTest::addColumn<QString>("sopt");
    // The result unit depends on the pair: kOhm for capacitance in MHz and inductance in kHz, ohms
    // for the other four.
    QTest::newRow("C, Hz") << "Opt1"
                           << "Op1"
                           << "Емкость, мкФ"
                           << "Частота, Гц"
                           << "Реактивное сопротивление, Ом";
    QTest::newRow("C, kHz") << "Opt1"
                            << "Op2"
                            << "Емкость, мкФ"
                            << "Частота, кГц"
                            << "Реактивное сопротивление, Ом";
    QTest::newRow("C, MHz") << "Opt1"
                            << "Op3"
                            << "Емкость, пФ"
                            << "Частота, МГц"
                            << "Реактивное сопротивление, кОм";
    QTest::newRow("L, Hz") << "Opt2"
                           << "Op1"
                           << "Индуктивность, Гн"
                           << "Частота, Гц"
                           << "Реактивное сопротивление, Ом";
    QTest::newRow("L, kHz") << "Opt2"
                            << "Op2"
                            << "Индуктивность, мГн"
                            << "Частота, кГц"
                            << "Реактивное сопротивление, кОм";
    QTest::newRow("L, MHz") << "Opt2"
                            << "Op3"
                            << "Индуктивность, мкГ"
                            << "Частота, МГц"
                            << "Реактивное сопротивление, Ом";
}

// Each option click plays clearsound and names the three fields for the pair now selected; typed
// values stay, and a reactance is emptied when its unit changes under it.
void TestRazn1::optionLabels() {
    QFETCH(QString, element);
    QFETCH(QString, unit);
    QFETCH(QString, dett);
    QFETCH(QString, chastt);
    QFETCH(QString, sopt);
    // Start from the opposite choices, so both clicks below change the selection.
    driver->choose(element == "Opt1" ? "Opt2" : "Opt1");
    driver->choose(unit == "Op1" ? "Op2" : "Op1");
    type("det", "5");
    type("chast", "7");
    // Both results get text: rez must keep it, while rr1 shows whether a unit change emptied it.
    edit("rez")->setText(QStringLiteral("0.1"));
    edit("rr1")->setText(QStringLiteral("12"));
    const QString soptBefore = labelText("sopt");
    // Cleared so the cue list holds only the two clicks, one Clear each.
    scripted->clear();
    // The element click is counted on its own before the unit click adds the second cue.
    driver->choose(qPrintable(element));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    const QString soptBetween = labelText("sopt");
    driver->choose(qPrintable(unit));
    QCOMPARE(scripted->cues, (QList<Cue>{Cue::Clear, Cue::Clear}));
    QCOMPARE(labelText("dett"), dett);
    QCOMPARE(labelText("chastt"), chastt);
    QCOMPARE(labelText("sopt"), sopt);
    // Typed inputs stay through both clicks; only the reactance result may be emptied.
    QCOMPARE(edit("det")->text(), QStringLiteral("5"));
    QCOMPARE(edit("chast")->text(), QStringLiteral("7"));
    QCOMPARE(edit("rez")->text(), QStringLiteral("0.1"));
    // A change in sopt's text at either click stands for a unit change. Row "C, Hz" starts from
    // inductance in kHz (kOhm), and clicking Opt1 gives ohms, so rr1 is emptied; row "C, kHz" goes
    // ohms, ohms, ohms and rr1 keeps "12".
    const bool unitChanged = soptBefore != soptBetween || soptBetween != sopt;
    QCOMPARE(edit("rr1")->text().isEmpty(), unitChanged);
    QVERIFY(scripted->messages.isEmpty());
}

void TestRazn1::escEmptiesEveryBoxAndFocusesInputVoltage() {
    // Options away from the defaults show that Esc keeps them and their labels.
    driver->choose("Opt2");
    driver->choose("Op3");
    for (const QString& name : kTextBoxes)
        edit(name)->setText(QStringLiteral("3"));
    const int startsBefore = window->cycleStarts();
    scripted->clear();
    // Focus starts in chast, so moving to uvx is Esc's doing.
    edit("chast")->setFocus();
    driver->key(Qt::Key_Escape);
    for (const QString& name : kTextBoxes)
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(driver->focused(), QStringLiteral("uvx"));
    QVERIFY(option("Opt2")->isChecked());
    QVERIFY(option("Op3")->isChecked());
    QCOMPARE(labelText("dett"), QStringLiteral("Индуктивность, мкГ"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    // Esc adds one to cycleStarts(), and Image1 keeps the drawing it had at creation.
    QCOMPARE(window->cycleStarts(), startsBefore + 1);
    QCOMPARE(window->findChild<DrawingBox*>(QStringLiteral("Image1"))->drawing(), 115);
    // The restarted cycle still takes both Start commands.
    type("tstab", "10");
    type("tnag", "20");
    type("uvx", "12");
    type("ust", "9");
    press("strt");
    // The same inputs as the first stabiliser row, so the result is 0.1 again.
    QCOMPARE(edit("rez")->text(), QStringLiteral("0.1"));
}

void TestRazn1::controlsAtCreation_data() {
    QTest::addColumn<QString>("name");
    // Expected rectangles are in twips; x, y, width and height each go through twips() separately
    // before the comparison with the pixel geometry.
    QTest::addColumn<QRect>("twipsRect");
    // Every text box is 735 by 285 twips.
    QTest::newRow("uvx") << "uvx" << QRect(1560, 600, 735, 285);
    QTest::newRow("ust") << "ust" << QRect(4200, 600, 735, 285);
    QTest::newRow("tstab") << "tstab" << QRect(1560, 1200, 735, 285);
    QTest::newRow("tnag") << "tnag" << QRect(4200, 1200, 735, 285);
    QTest::newRow("Image1") << "Image1" << QRect(240, 1680, 2070, 1440);
    QTest::newRow("strt") << "strt" << QRect(2520, 1920, 2535, 375);
    QTest::newRow("rez") << "rez" << QRect(4200, 2640, 735, 285);
    QTest::newRow("Frame1") << "Frame1" << QRect(240, 3960, 1695, 975);
    QTest::newRow("Frame2") << "Frame2" << QRect(2040, 3960, 3015, 975);
    QTest::newRow("det") << "det" << QRect(1920, 5280, 735, 285);
    QTest::newRow("chast") << "chast" << QRect(4320, 5280, 735, 285);
    QTest::newRow("strt1") << "strt1" << QRect(240, 5760, 1695, 375);
    QTest::newRow("rr1") << "rr1" << QRect(4320, 5880, 735, 285);
    // Shape1 spans y 0 to 3375 and Shape2 starts at 3480, so the stabiliser controls, reaching
    // 2640 + 285, sit in the first box and the reactance ones, from 3960, in the second.
    QTest::newRow("stabiliser box") << "Shape1" << QRect(120, 0, 5055, 3375);
    QTest::newRow("reactance box") << "Shape2" << QRect(120, 3480, 5055, 2775);
}

void TestRazn1::controlsAtCreation() {
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    QWidget* widget = window->findChild<QWidget*>(name);
    // A missing name fails here before geometry() is called.
    QVERIFY(widget);
    QCOMPARE(widget->geometry(),
             QRect(twips(twipsRect.x()), twips(twipsRect.y()), twips(twipsRect.width()), twips(twipsRect.height())));
}

void TestRazn1::textsAtCreation() {
    QCOMPARE(window->objectName(), QStringLiteral("Razn1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(labelText("Label3"), QStringLiteral("Расчет параметрического стабилизатора"));
    QCOMPARE(labelText("Label7"), QStringLiteral("Реактивное сопротивление элементов"));
    QCOMPARE(labelText("Label1"), QStringLiteral("Входное напряжение, В"));
    QCOMPARE(labelText("Label2"), QStringLiteral("Напряжение стабилизации, В"));
    QCOMPARE(labelText("Label4"), QStringLiteral("Ток через стабилитрон, мА"));
    QCOMPARE(labelText("Label5"), QStringLiteral("Ток нагрузки ток, мА"));
    QCOMPARE(labelText("Label6"), QStringLiteral("Сопротивление балластного резистора Rб, кОм"));
    QCOMPARE(labelText("dett"), QStringLiteral("Емкость, мкФ"));
    QCOMPARE(labelText("chastt"), QStringLiteral("Частота, Гц"));
    QCOMPARE(labelText("sopt"), QStringLiteral("Реактивное сопротивление, Ом"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Элемент"));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(),
             QStringLiteral("Единица измерения частоты"));
    const QList<QPair<QString, QString>> options{
        {"Opt1", "Емкость"}, {"Opt2", "Индуктивность"}, {"Op1", "Гц"}, {"Op2", "кГц"}, {"Op3", "МГц"}};
    for (const auto& [name, text] : options)
        QCOMPARE(option(name)->text(), text);
    // Opt1 and Op1 start checked, capacitance in hertz, matching the dett and chastt labels
    // checked above.
    QVERIFY(option("Opt1")->isChecked());
    QVERIFY(option("Op1")->isChecked());
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("strt"))->text(), QStringLiteral("Старт"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("strt1"))->text(), QStringLiteral("Старт"));
    QCOMPARE(window->findChild<DrawingBox*>(QStringLiteral("Image1"))->drawing(), 115);
    for (const QString& name : kTextBoxes) {
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(edit(name)->isReadOnly(), name == "rez" || name == "rr1");
    }
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("fl"))->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("ex"))->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("hlp"))->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

QTEST_MAIN(TestRazn1)
#include "test_Razn1.moc"
