// The field-effect-transistor amplifier window driven through its real controls offscreen.
#include "amplifier_window_test.h"
#include "amplifiers/Tranpo.h"
#include "framework/Modul1.h"
#include "support/WindowCases.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QPointer>

#include <memory>

using namespace kelvra;
using namespace amplifier_test;
using namespace kelvra::testing;

namespace {

// Input controls in the order every row of inputs lists its values. fill() and typed() pair them
// by index, so each row needs five entries in this order, and kInputs + kResults also lines up one
// to one with the label list checked in controlsAsTheWindowShowsThem.
const QStringList kInputs{"tranbox", "Napit", "Hifi", "ubox", "Kolpow"};
// Eighteen result fields, in the same order as the expected texts in workedExample_data and the
// last eighteen labels in controlsAsTheWindowShowsThem; reordering one list without the others
// breaks both tests.
const QStringList kResults{"txtNapgar",    "txtMaxnapst",   "txtMaxtokst",   "txtTokgar", "txtTokpos",  "txtPowpod",
                           "txtKpd",       "txtPowras",     "txtNag",        "txtNapkan", "txtNapsmes", "txtMaxnapzat",
                           "txtAmptokzat", "txtVxodsoprez", "txtVxodsoprea", "txtVoz",    "txtUsil",    "txtPowrast"};
// One value per entry of kInputs; "90'" is written as the angle list shows its items.
const QStringList kWorkedExample{"КП901", "28", "30", "90'", "2"};

// Start is clicked as a command, so the focus stays where the test put it.
const CaseForm kForm{.startKeepsFocus = true};

// Compared as exact text with what the window shows in refusals, so any change to the window's
// wording must be copied here.
const char kSupplyTooHigh[] = "Напряжение питания слишком высоко! Укажите другое значение.";
const char kUnreachable[] =
    "Один из введеных параметров не соответствует реально возможным для данного транзистора! Измените данные.";
const char kVoltageTooHigh[] = "Максимальное напряжение на стоке выше предельно допустимого! Измените данные.";
const char kCurrentTooHigh[] = "Максимальный ток стока выше предельно допустимого! Измените данные.";
const char kSupplyNotServed[] =
    "Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! Укажите другое значение.";
const char kAngleNotFound[] = "Угол отсечки не найден в списке! Выберите угол отсечки из списка.";

} // namespace

class TestTranpo : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExample_data();
    void workedExample();
    void refusals_data();
    void refusals();
    void typeLookup();
    void angleLookupByChoice();
    void escEmptiesTextFieldsAndKeepsLists();
    void controlsAsTheWindowShowsThem();
    void closing_data();
    void closing();

private:
    // Types texts[i] into kInputs[i], one control after another, so the focus ends on the last
    // input; texts must hold at least five entries.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kInputs.size(); ++i)
            type(*driver, kInputs[i], texts[i]);
    }
    // Reads a field by object name through edit(); used for the result fields and also for the
    // inputs, including the two lists.
    QString text(const QString& name) { return edit(window, name)->text(); }
    // Clicked as a command, so the focus stays where the test put it.
    void start() { window->findChild<QPushButton*>("strt")->click(); }

    // Rebuilt by init before each test, so no state carries over between tests.
    std::unique_ptr<WindowDriver> driver;
    // Points into the driver's platform; valid only while driver lives, that is from init until
    // cleanup resets it.
    ScriptedPlatform* scripted = nullptr;
    // A QPointer, so it reads as null once the Tranpo object is destroyed rather than dangling.
    QPointer<Tranpo> window;
};

// The driver is made first because both the platform pointer and the window come from it; QVERIFY
// stops the test if opening fails.
void TestTranpo::init() {
    driver = std::make_unique<WindowDriver>();
    scripted = &driver->platform();
    window = driver->open<Tranpo>();
    QVERIFY(window);
}

void TestTranpo::cleanup() { driver.reset(); }

// Both rows use the same inputs and expect the same digits; only the decimal separator follows the
// locale, so results are formatted by locale, not fixed to a point.
void TestTranpo::workedExample_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("КП901 28 V 30 MHz 90' 2 W")
        << "C" << QStringList{"22.1", "49.6", "0.36", "0.18", "0.12", "3", "0.63", "1",  "122",
                              "4",    "1",    "5",    "0.02", "17",   "9", "0.09", "22", "1.3"};
    QTest::newRow("comma locale") << "ru_RU"
                                  << QStringList{"22,1", "49,6", "0,36", "0,18", "0,12", "3", "0,63", "1",  "122",
                                                 "4",    "1",    "5",    "0,02", "17",   "9", "0,09", "22", "1,3"};
}

void TestTranpo::workedExample() {
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    // Typing the inputs leaves the focus on the last of them, the power.
    // Start leaves the focus where it was.
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kInputs, kWorkedExample),
                                    .results = kResults,
                                    .shown = shown,
                                    .locale = locale,
                                    .focus = QStringLiteral("Kolpow")}));
}

// A row either names a field that is emptied with no message text (the default refusal), or names
// the message and the field that takes focus; some rows do both.
void TestTranpo::refusals_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message"); // empty: message 100
    QTest::addColumn<QString>("focus");   // empty: where Start left it
    // The message goes through fromUtf8 so the Cyrillic bytes of the constants compare correctly
    // with the window's text.
    auto row = [](const char* name, QStringList inputs, const char* emptied, const char* message, const char* focus) {
        QTest::newRow(name) << inputs << QString(emptied) << QString::fromUtf8(message) << QString(focus);
    };
    row("supply empty", {"КП901", "", "30", "90'", "2"}, "Napit", "", "");
    row("supply text", {"КП901", "abc", "30", "90'", "2"}, "Napit", "", "");
    row("power zero", {"КП901", "28", "30", "90'", "0"}, "Kolpow", "", "");
    row("frequency negative", {"КП901", "28", "-5", "90'", "2"}, "Hifi", "", "");
    // Supply and power are both invalid here, yet only Napit is emptied, which shows the supply is
    // checked before the power.
    row("supply read before power", {"КП901", "0", "30", "90'", "0"}, "Napit", "", "");
    // Frequency 0 and power -1 are both invalid; Kolpow being emptied shows the power is checked
    // before the frequency.
    row("power read before frequency", {"КП901", "28", "0", "90'", "-1"}, "Kolpow", "", "");
    row("no type", {"", "28", "30", "90'", "2"}, "", "", "");
    row("no angle", {"КП901", "28", "30", "", "2"}, "", "", "");
    row("supply 0.8 of ukmax", {"КП901", "68", "30", "90'", "2"}, "", kSupplyTooHigh, "Napit");
    row("type never found", {"KP901", "28", "30", "90'", "2"}, "", kSupplyTooHigh, "Napit");
    row("power the transistor cannot give", {"КП901", "28", "30", "90'", "10"}, "", kUnreachable, "Napit");
    row("drain voltage above ukmax", {"КП911", "47", "30", "90'", "30"}, "", kVoltageTooHigh, "Napit");
    row("drain current above ikmax", {"КП909", "30", "30", "90'", "35"}, "", kCurrentTooHigh, "Napit");
    row("supply of 0.5 V", {"КП901", "0.5", "30", "90'", "2"}, "Napit", kSupplyNotServed, "Napit");
    row("angle never found", {"КП901", "28", "30", "45'", "2"}, "ubox", kAngleNotFound, "ubox");
    row("frequency beyond the servable range", {"КП901", "28", "1e13", "90'", "2"}, "Hifi", "", "");
    row("power below the servable range", {"КП901", "28", "30", "90'", "1e-13"}, "Kolpow", "", "");
}

// Besides the row's checks, every refusal must leave txtNapgar holding "earlier", so a refused run
// does not touch results already shown.
void TestTranpo::refusals() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kInputs, inputs),
                              .emptied = emptied,
                              .message = message,
                              .focus = focus,
                              .kept = {{"txtNapgar", "earlier"}}}));
}

// A typed type name is looked up as it is typed; a text that names no type keeps the record found
// last, and so the design of the last type found.
void TestTranpo::typeLookup() {
    // With the worked example typed, the record for КП901 is in force and has a krut of 0.15.
    fill(kWorkedExample);
    QCOMPARE(window->transistor().krut, 0.15);
    type(*driver, "tranbox", "КП909");
    QCOMPARE(window->transistor().krut, 1.0);
    // Lowercase "кп901" does not match the list's "КП901", so the lookup is case-sensitive and the
    // КП909 record (krut 1.0) stays.
    type(*driver, "tranbox", "кп901");
    QCOMPARE(window->transistor().krut, 1.0);
    type(*driver, "tranbox", "КП901");
    // Retyping "КП901" restores its record, and the extra text that follows finds nothing, so
    // Start still produces the worked example's first and last results.
    type(*driver, "tranbox", "КП901 new");
    start();
    QCOMPARE(text("txtNapgar"), QStringLiteral("22.1"));
    QCOMPARE(text("txtPowrast"), QStringLiteral("1.3"));
}

// An item chosen from the list is looked up, and typing over it with a text that matches no item
// leaves its coefficients in force.
void TestTranpo::angleLookupByChoice() {
    // Choosing 90' from the list sets teta to 90; typing "95" over it then leaves the 0.5
    // coefficients of that choice in force.
    driver->choose("ubox", "90'");
    QCOMPARE(driver->text("ubox"), QStringLiteral("90'"));
    QCOMPARE(window->angle().teta, 90.0);
    type(*driver, "ubox", "95");
    QCOMPARE(window->angle().alfa1, 0.5);
    QCOMPARE(window->angle().gamma1, 0.5);
    // The other inputs are typed after the angle so that Start runs with the text "95" still in
    // ubox; txtKpd 0.63 equals the worked example, so the 90' coefficients were used.
    type(*driver, "tranbox", "КП901");
    type(*driver, "Napit", "28");
    type(*driver, "Hifi", "30");
    type(*driver, "Kolpow", "2");
    start();
    QCOMPARE(text("txtKpd"), QStringLiteral("0.63"));
}

void TestTranpo::escEmptiesTextFieldsAndKeepsLists() {
    fill(kWorkedExample);
    start();
    QCOMPARE(text("txtMaxnapst"), QStringLiteral("49.6"));
    // Drops the cues recorded by the run, so the check below sees only what Esc produced.
    scripted->clear();
    // Moves the focus to Hifi before Esc, so the later focus check shows that Esc itself moves it
    // to tranbox.
    type(*driver, "Hifi", "7");
    driver->key(Qt::Key_Escape);
    for (const QString& name : QStringList{"Napit", "Hifi", "Kolpow"} + kResults)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    // Esc empties only the plain text fields; both lists keep their text, and the transistor
    // record (krut 0.15) stays loaded.
    QCOMPARE(text("tranbox"), QStringLiteral("КП901"));
    QCOMPARE(text("ubox"), QStringLiteral("90'"));
    QCOMPARE(window->transistor().krut, 0.15);
    QCOMPARE(driver->focused(), QStringLiteral("tranbox"));
    // Exactly one Clear cue, so Esc makes a single cue.
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QVERIFY(window->isWaiting());
}

void TestTranpo::controlsAsTheWindowShowsThem() {
    QCOMPARE(window->objectName(), QStringLiteral("Tranpo"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Расчет усилителя мощности на полевом транзисторе"));
    QVERIFY(window->findChild<QLabel*>("Label1")->font().bold());
    const QStringList labels{"Тип транзистора",
                             "Напряжение питания, В",
                             "Верхняя частота усилителя, МГц",
                             "Угол отсечки, град.",
                             "Колебательная мощность, Вт",
                             "Амплитуда напряжения 1-ой гармоники, В",
                             "Максимальное напряжение на стоке, В",
                             "Максимальный импульсный ток стока, А",
                             "Амплитуда тока 1-ой гармоники, А",
                             "Постоянная составляющая тока стока, А",
                             "Подводимая мощность, Вт",
                             "КПД стоковой цепи",
                             "Мощность рассеиваемая на стоке, Вт",
                             "Сопротивление нагрузки, Ом",
                             "Амплитуда напряжения на канале, В",
                             "Напряжение смещения на затворе, В",
                             "Максимальное напряжение на затворе, В",
                             "Амплитуда тока затвора, А",
                             "Резистивное входное сопротивление, Ом",
                             "Реактивное входное сопротивлен., Ом",
                             "Мощность возбуждения, Вт",
                             "Коэффициент усиления по мощности",
                             "Мощность рассеиваемая транзистором, Вт"};
    // 23 fields against 23 labels, matched by index; a field added to kInputs or kResults needs
    // its label inserted at the same place.
    const QStringList fields = kInputs + kResults;
    for (int i = 0; i < fields.size(); ++i) {
        QLabel* label = labelOf(window, fields[i]);
        QVERIFY2(label, qPrintable(fields[i]));
        QCOMPARE(label->text(), labels[i]);
        QVERIFY2(showsWholeText(label), qPrintable(fields[i]));
        QVERIFY(text(fields[i]).isEmpty());
        // Every field, input or result, must be centred horizontally.
        QCOMPARE(edit(window, fields[i])->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    for (const QString& name : kResults)
        QVERIFY2(edit(window, name)->isReadOnly(), qPrintable(name));
    for (const char* name : {"Napit", "Hifi", "Kolpow"})
        QVERIFY(!edit(window, name)->isReadOnly());

    auto* types = window->findChild<QComboBox*>("tranbox");
    QVERIFY(types->isEditable());
    QStringList typeItems;
    for (int i = 0; i < types->count(); ++i)
        typeItems << types->itemText(i);
    // Expected in the list's own order, which is the order the transistor types are offered.
    QCOMPARE(typeItems, (QStringList{"КП901", "КП902", "КП904", "КП905", "КП907", "КП908", "КП909", "КП911", "КП913"}));
    auto* angles = window->findChild<QComboBox*>("ubox");
    QVERIFY(angles->isEditable());
    QStringList angleItems;
    for (int i = 0; i < angles->count(); ++i)
        angleItems << angles->itemText(i);
    QCOMPARE(angleItems, (QStringList{"30'", "60'", "90'", "120'", "150'"}));

    QCOMPARE(window->findChild<QPushButton*>("strt")->text(), QStringLiteral("Старт"));
    QCOMPARE(window->findChild<QMenu*>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>("ex")->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(fitsSmallScreen(window));
}

// Only "Выход" brings the main window forward; the close box closes the window alone. A minimised
// stand-in main window shows which: bringing it forward restores it.
void TestTranpo::closing_data() {
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("mainRestored");
    QTest::newRow("Выход") << true << true;
    QTest::newRow("close box") << false << false;
}

void TestTranpo::closing() {
    QFETCH(bool, byExit);
    QFETCH(bool, mainRestored);
    // A plain minimised widget named "Glavnaya"; the check below reads whether it was brought
    // forward by whether it is still minimised.
    QWidget main;
    main.setObjectName(QStringLiteral("Glavnaya"));
    main.show();
    main.setWindowState(Qt::WindowMinimized);
    if (byExit)
        window->findChild<QAction*>("ex")->trigger();
    else
        window->close();
    // The main widget counts as restored exactly when it is no longer minimised, which must match
    // the row: true only for Выход.
    QCOMPARE(!(main.windowState() & Qt::WindowMinimized), mainRestored);
    // Both ways of closing hide the window.
    QVERIFY(!window->isVisible());
}

// QTEST_MAIN builds a full GUI application, which the widgets in these tests need.
QTEST_MAIN(TestTranpo)
#include "test_Tranpo.moc"
