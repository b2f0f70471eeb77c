// The voltage divider window driven through its real controls offscreen.
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/twips.h"
#include "misc/Razn2.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {
// The three typed entries in screen order: input voltage, output voltage and total. The data rows
// give their texts in this same order, and fill and divides walk both lists together.
const QStringList kInputs{"Vvxt", "Vvyxt", "Obrt"};
// All five line edits: the three inputs, then the result boxes R1t and R2t, which textsAtCreation
// expects to be read-only.
const QStringList kTextBoxes{"Vvxt", "Vvyxt", "Obrt", "R1t", "R2t"};
// Names the start button for the shared case helpers, which press it to run a calculation.
const CaseForm kForm{.start = QStringLiteral("Command1")};
// Label4's exact text for the capacitive divider. The two words are separated by twenty spaces, so
// a trimmed label fails the compare.
const QString kCapacitanceLabel = QStringLiteral("Емкость") + QString(20, QLatin1Char(' ')) + QStringLiteral("общая");
} // namespace

// init opens a new window for each test and cleanup drops its driver, so no test sees results,
// radio choices or cues left by another.
class TestRazn2 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void divides_data();
    void divides();
    void refusals_data();
    void refusals();
    void dividerTypeSwitchesDrawingAndLabel_data();
    void dividerTypeSwitchesDrawingAndLabel();
    void escEmptiesTheFiveBoxes();
    void exitClosesTheWindow();
    void helpOpensTheHelpFile();
    void controlsAtCreation_data();
    void controlsAtCreation();
    void textsAtCreation();

private:
    // findChild yields null when no child has that name, and callers use the result directly.
    QLineEdit* edit(const QString& name) { return window->findChild<QLineEdit*>(name); }
    // Reads which picture Image1 shows. The tests expect 137 while Option1 is checked and 138
    // while Option2 is.
    int drawing() { return window->findChild<DrawingBox*>(QStringLiteral("Image1"))->drawing(); }
    // Types texts[i] into kInputs[i] through the driver, so texts needs at least three entries.
    // The result boxes are left alone.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kInputs.size(); ++i)
            driver->type(qPrintable(kInputs[i]), texts[i]);
    }

    std::unique_ptr<WindowDriver> driver;
    // Refers to the platform returned by driver->platform(). Tests read the cues and documents it
    // records, and clear it before the steps they want to observe.
    ScriptedPlatform* scripted = nullptr;
    // QPointer becomes null once the window object is destroyed, which lets exitClosesTheWindow
    // wait for that deletion.
    QPointer<Razn2> window;
};

void TestRazn2::init() {
    driver = std::make_unique<WindowDriver>();
    window = driver->open<Razn2>();
    // If the window cannot be opened, QVERIFY leaves init at once and scripted stays null.
    QVERIFY(window);
    scripted = &driver->platform();
}

// Each test's driver is destroyed here, before init creates the next one.
void TestRazn2::cleanup() { driver.reset(); }

void TestRazn2::divides_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("inputs"); // Vvxt, Vvyxt, Obrt
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    // Resistive rows follow R2 = total × Vout / Vin and R1 = total − R2. For example, 10 × 5 / 12
    // ≈ 4.167 and 10 − 4.167 ≈ 5.833.
    QTest::newRow("resistive, 12 V to 5 V across 10 kOhm") << "Option1" << QStringList{"12", "5", "10"} << "C"
                                                           << "5.833"
                                                           << "4.167";
    // Same numbers under ru_RU, so the results are written with a comma as the decimal separator.
    QTest::newRow("resistive, comma locale") << "Option1" << QStringList{"12", "5", "10"} << "ru_RU"
                                             << "5,833"
                                             << "4,167";
    // R2 = 10 × 1 / 1000 = 0.01 and R1 = 9.99, shown without a trailing zero.
    QTest::newRow("resistive, 1000 V to 1 V: R2 to three significant digits")
        << "Option1" << QStringList{"1000", "1", "10"} << "C"
        << "9.99"
        << "0.01";
    QTest::newRow("resistive, 1 V to 0.123 V across 0.1") << "Option1" << QStringList{"1", "0.123", "0.1"} << "C"
                                                          << "0.0877"
                                                          << "0.0123";
    // Capacitive rows follow C1 = total × Vin / (Vin − Vout) and C2 = total × Vin / Vout. For
    // example, 100 × 12 / 7 ≈ 171.429 and 100 × 12 / 5 = 240.
    QTest::newRow("capacitive, 12 V to 5 V, 100 in series") << "Option2" << QStringList{"12", "5", "100"} << "C"
                                                            << "171.429"
                                                            << "240";
    // Halving gives equal capacitors: 47 × 10 / 5 = 94 for both.
    QTest::newRow("capacitive, halving 47") << "Option2" << QStringList{"10", "5", "47"} << "C"
                                            << "94"
                                            << "94";
}

void TestRazn2::divides() {
    QFETCH(QString, type);
    QFETCH(QStringList, inputs);
    QFETCH(QString, locale);
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    // Selects the divider type before the helper types and presses start, then confirms the radio
    // button took the click.
    driver->choose(qPrintable(type));
    QVERIFY(driver->find(qPrintable(type))->property("checked").toBool());
    KELVRA_CASE(checkWorkedExample(
        *driver, kForm,
        {.inputs = typed(kInputs, inputs), .results = {"R1t", "R2t"}, .shown = {r1, r2}, .locale = locale}));
    // The calculation must leave the three typed inputs exactly as entered.
    for (int i = 0; i < kInputs.size(); ++i)
        QCOMPARE(driver->text(qPrintable(kInputs[i])), inputs[i]);
    // After a computed result startflag is expected to read 0.
    QCOMPARE(window->startflag, 0);
}

void TestRazn2::refusals_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("inputs"); // Vvxt, Vvyxt, Obrt
    QTest::addColumn<QString>("blamed");     // empty: no field
    QTest::addColumn<QString>("message");
    const QString input = QStringLiteral("Входное напряжение должно быть числом больше нуля !");
    const QString output = QStringLiteral("Выходное напряжение должно быть числом больше нуля !");
    const QString notBelow = QStringLiteral("Выходное напряжение должно быть меньше входного !");
    const QString resistance = QStringLiteral("Общее сопротивление должно быть числом больше нуля !");
    const QString capacitance = QStringLiteral("Общая емкость должна быть числом больше нуля !");
    // Rows follow the window's check order: input voltage, then output voltage and its comparison
    // with the input, then the total. A row with several bad fields therefore blames the first
    // one.
    QTest::newRow("input voltage empty") << "Option1" << QStringList{"", "5", "10"} << "Vvxt" << input;
    // Every field is bad here, yet only the input voltage is blamed, since it is read first.
    QTest::newRow("input voltage text, read first") << "Option2" << QStringList{"abc", "-5", "0"} << "Vvxt" << input;
    // 1e999 exceeds the double range, so it is refused like an empty or non-numeric entry.
    QTest::newRow("input voltage beyond the number range")
        << "Option1" << QStringList{"1e999", "5", "10"} << "Vvxt" << input;
    QTest::newRow("output voltage zero") << "Option1" << QStringList{"12", "0", "10"} << "Vvyxt" << output;
    QTest::newRow("output voltage negative") << "Option2" << QStringList{"12", "-5", "10"} << "Vvyxt" << output;
    QTest::newRow("output equal to input") << "Option1" << QStringList{"12", "12", "10"} << "Vvyxt" << notBelow;
    // The total is empty, but the output above the input is reported first.
    QTest::newRow("output above input, before the total")
        << "Option2" << QStringList{"5", "12", ""} << "Vvyxt" << notBelow;
    QTest::newRow("resistance empty") << "Option1" << QStringList{"12", "5", ""} << "Obrt" << resistance;
    // The capacitive choice swaps the total's message for the capacitance wording.
    QTest::newRow("capacitance negative") << "Option2" << QStringList{"12", "5", "-100"} << "Obrt" << capacitance;
    // C2 = total × Vin / Vout = 1e200 × 1e300 / 1e-10 exceeds the double range. The message is
    // Modul1's entry under 100, and no field is emptied or focused.
    QTest::newRow("C2 beyond the number range")
        << "Option2" << QStringList{"1e300", "1e-10", "1e200"} << "" << Modul1::messageFor(100)->text;
}

// The field at fault is emptied and gets the cursor, the message names it, and the earlier
// results stay.
void TestRazn2::refusals() {
    QFETCH(QString, type);
    QFETCH(QStringList, inputs);
    QFETCH(QString, blamed);
    QFETCH(QString, message);
    // The radio choice is entered before the typed values, so they are checked under that divider
    // type. R1t and R2t start as 1 and 2 and must survive the refusal.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = Entries{chosen(type)} + typed(kInputs, inputs),
                              .emptied = blamed,
                              .message = message,
                              .focus = blamed,
                              .kept = {{"R1t", "1"}, {"R2t", "2"}}}));
}

void TestRazn2::dividerTypeSwitchesDrawingAndLabel_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("shownDrawing");
    QTest::addColumn<QString>("label");
    QTest::newRow("capacitive") << QStringList{"Option2"} << 138 << kCapacitanceLabel;
    QTest::newRow("capacitive and back") << QStringList{"Option2", "Option1"} << 137
                                         << QStringLiteral("Сопротивление общее");
}

// A switch plays no cue and changes no field.
void TestRazn2::dividerTypeSwitchesDrawingAndLabel() {
    QFETCH(QStringList, clicks);
    QFETCH(int, shownDrawing);
    QFETCH(QString, label);
    // Every box holds 4 beforehand, so any field a switch cleared or rewrote shows in the final
    // compare.
    for (const QString& name : kTextBoxes)
        edit(name)->setText(QStringLiteral("4"));
    // Drops cues from setup so the final check sees only what the clicks played.
    scripted->clear();
    // Clicks run in order; the second row switches back and must restore the resistive picture and
    // label.
    for (const QString& name : clicks)
        driver->choose(qPrintable(name));
    QCOMPARE(drawing(), shownDrawing);
    QCOMPARE(driver->text("Label4"), label);
    for (const QString& name : kTextBoxes)
        QCOMPARE(driver->text(qPrintable(name)), QStringLiteral("4"));
    QVERIFY(scripted->cues.isEmpty());
}

void TestRazn2::escEmptiesTheFiveBoxes() {
    // A real calculation first, so the result boxes hold values that Esc must clear.
    driver->choose("Option2");
    fill({"12", "5", "100"});
    driver->press("Command1");
    QCOMPARE(driver->text("R2t"), QStringLiteral("240"));
    // Counted before Esc so the single extra start the key adds can be checked.
    const int startsBefore = window->cycleStarts();
    scripted->clear();
    driver->key(Qt::Key_Escape);
    for (const QString& name : kTextBoxes)
        QVERIFY2(driver->text(qPrintable(name)).isEmpty(), qPrintable(name));
    QCOMPARE(driver->focused(), QStringLiteral("Vvxt"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    // Esc keeps the divider type: both the capacitive picture and the radio choice stay.
    QCOMPARE(drawing(), 138);
    QVERIFY(driver->find("Option2")->property("checked").toBool());
    QCOMPARE(window->cycleStarts(), startsBefore + 1);
    // A second calculation after Esc must still work: 47 × 10 / 5 = 94.
    fill({"10", "5", "47"});
    driver->press("Command1");
    QCOMPARE(driver->text("R1t"), QStringLiteral("94"));
}

void TestRazn2::exitClosesTheWindow() {
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("exit"))->text(), QStringLiteral("Выход"));
    driver->press("exit");
    // Right after the press the window is either already deleted or at least hidden.
    QVERIFY(!window || !window->isVisible());
    // QTRY_VERIFY keeps processing events until the deletion arrives or its timeout ends.
    QTRY_VERIFY(window.isNull());
}

void TestRazn2::helpOpensTheHelpFile() {
    driver->press("hlp");
    QCOMPARE(scripted->documents.size(), 1);
    // Only the file name at the end of the path is checked.
    QVERIFY(scripted->documents[0].toLocalFile().endsWith(QStringLiteral("/KelvraHelp.chm")));
}

void TestRazn2::controlsAtCreation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    // Rectangles are given in twips; controlsAtCreation converts each one with twips() before
    // comparing.
    QTest::newRow("Frame1") << "Frame1" << QRect(240, 360, 2175, 855);
    QTest::newRow("Image1") << "Image1" << QRect(2760, 480, 2070, 1440);
    QTest::newRow("Vvxt") << "Vvxt" << QRect(1800, 1440, 735, 285);
    QTest::newRow("Vvyxt") << "Vvyxt" << QRect(1800, 2040, 735, 285);
    QTest::newRow("Obrt") << "Obrt" << QRect(1800, 2640, 735, 285);
    QTest::newRow("Command1") << "Command1" << QRect(2760, 2160, 2055, 735);
    QTest::newRow("R1t") << "R1t" << QRect(1320, 3120, 735, 285);
    QTest::newRow("R2t") << "R2t" << QRect(4080, 3120, 735, 285);
}

void TestRazn2::controlsAtCreation() {
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    QWidget* widget = window->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Position and size are converted one component at a time and compared with the pixel
    // geometry.
    QCOMPARE(widget->geometry(),
             QRect(twips(twipsRect.x()), twips(twipsRect.y()), twips(twipsRect.width()), twips(twipsRect.height())));
}

void TestRazn2::textsAtCreation() {
    QCOMPARE(window->objectName(), QStringLiteral("Razn2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    auto* title = window->findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(title->text(), QStringLiteral("Расчет делителя напряжения"));
    QVERIFY(title->font().bold());
    // The title colour is checked as RGB 192, 64, 0 in the window-text role.
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(192, 64, 0));
    QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Тип делителя"));
    QCOMPARE(driver->text("Option1"), QStringLiteral("Резистивный"));
    QCOMPARE(driver->text("Option2"), QStringLiteral("Емкостной"));
    QVERIFY(driver->find("Option1")->property("checked").toBool());
    QCOMPARE(drawing(), 137);
    QCOMPARE(driver->text("Label2"), QStringLiteral("Входное напряжение, В"));
    QCOMPARE(driver->text("Label3"), QStringLiteral("Выходное напряжение, В"));
    QCOMPARE(driver->text("Label4"), QStringLiteral("Сопротивление общее"));
    QCOMPARE(driver->text("Label5"), QStringLiteral("R1 (C1)"));
    QCOMPARE(driver->text("Label6"), QStringLiteral("R2 (C2)"));
    QCOMPARE(driver->text("Command1"), QStringLiteral("Старт"));
    for (const QString& name : kTextBoxes) {
        QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        // Only the horizontal centering bit is checked; vertical alignment is not.
        QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // Only the two result boxes are read-only.
        QCOMPARE(edit(name)->isReadOnly(), name == "R1t" || name == "R2t");
    }
    // The three lines are checked only for existence, as widgets found by name.
    for (const char* rule : {"Line1", "Line2", "Line3"})
        QVERIFY2(window->findChild<QWidget*>(QString::fromUtf8(rule)), rule);
    QCOMPARE(window->findChild<QMenu*>(QStringLiteral("fl"))->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>(QStringLiteral("hlp"))->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes fix the window at one size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
}

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(TestRazn2)
#include "test_Razn2.moc"
