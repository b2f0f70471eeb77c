// The bipolar-transistor amplifier window driven through its real controls offscreen.
#include "amplifier_window_test.h"
#include "amplifiers/Tranbi.h"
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

// Inputs in the order fill() types them; tranbox and ubox are editable combo boxes, the others
// line edits.
const QStringList kInputs{"tranbox", "Napit", "Hifi", "ubox", "Kolpow"};
// Results in the order the worked texts are compared and the labels are listed.
const QStringList kResults{"txtAmpkol", "txtMaxkolnap", "txtMaxkoltok", "txtTokgar",  "txtTokpos",
                           "txtPowpod", "txtKpd",       "txtPowrask",   "txtNag",     "txtVoz",
                           "txtUsil",   "txtVxodtok",   "txtRez",       "txtVxodsop", "txtPowrast"};
// One text for each kInputs entry. The angle carries the apostrophe that the ubox items use.
const QStringList kWorkedExample{"KT903", "24", "30", "90'", "10"};

// A default form, so the case helpers press the window's own start button.
const CaseForm kForm{};

// Texts compared word for word with what the window reports.
const char kSupplyTooHigh[] = "Напряжение питания слишком высоко! Укажите другое значение.";
const char kUnreachable[] =
    "Один из введеных параметров не соответствует реально возможным для данного транзистора! Измените данные.";
const char kCurrentTooHigh[] = "Максимальный ток коллектора выше предельно допустимого! Измените данные.";
const char kSupplyNotServed[] =
    "Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! Укажите другое значение.";
const char kAngleNotFound[] = "Угол отсечки не найден в списке! Выберите угол отсечки из списка.";

} // namespace

// Each slot gets a fresh window from init(); the single Start button runs the whole calculation.
class TestTranbi : public QObject {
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

private:
    // Types one text into each kInputs field in order; texts needs five entries.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kInputs.size(); ++i)
            type(*driver, kInputs[i], texts[i]);
    }
    QString text(const QString& name) { return edit(window, name)->text(); }
    void start() { driver->press("strt"); }

    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    QPointer<Tranbi> window;
};

// The driver comes first, since scripted points into it.
void TestTranbi::init() {
    driver = std::make_unique<WindowDriver>();
    scripted = &driver->platform();
    window = driver->open<Tranbi>();
    QVERIFY(window);
}

void TestTranbi::cleanup() { driver.reset(); }

void TestTranbi::workedExample_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("shown");
    // In the C locale the results show a dot as decimal separator.
    QTest::newRow("KT903 24 V 30 MHz 90' 10 W")
        << "C" << QStringList{"17.92", "41",   "2.23", "1.12", "0.71", "16.8", "0.6", "6.8",
                              "16.06", "1.57", "6",    "1.03", "14.2", "2.45", "8.4"};
    // Under ru_RU the same values show a comma, so results are formatted by locale.
    QTest::newRow("comma locale") << "ru_RU"
                                  << QStringList{"17,92", "41",   "2,23", "1,12", "0,71", "16,8", "0,6", "6,8",
                                                 "16,06", "1,57", "6",    "1,03", "14,2", "2,45", "8,4"};
}

void TestTranbi::workedExample() {
    QFETCH(QString, locale);
    QFETCH(QStringList, shown);
    // Start moves the focus one step on, to the first result.
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kInputs, kWorkedExample),
                                    .results = kResults,
                                    .shown = shown,
                                    .locale = locale,
                                    .focus = QStringLiteral("txtAmpkol")}));
}

void TestTranbi::refusals_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message"); // empty: message 100
    QTest::addColumn<QString>("focus");   // empty: where Start left it
    // Each row gives all five inputs, the field the refusal empties, the expected message and the
    // expected focus.
    auto row = [](const char* name, QStringList inputs, const char* emptied, const char* message, const char* focus) {
        QTest::newRow(name) << inputs << QString(emptied) << QString::fromUtf8(message) << QString(focus);
    };
    row("supply empty", {"KT903", "", "30", "90'", "10"}, "Napit", "", "");
    row("supply text", {"KT903", "abc", "30", "90'", "10"}, "Napit", "", "");
    row("power zero", {"KT903", "24", "30", "90'", "0"}, "Kolpow", "", "");
    row("frequency negative", {"KT903", "24", "-5", "90'", "10"}, "Hifi", "", "");
    // Supply and power are both 0, but only Napit is emptied: supply is checked before power, and
    // checking stops there.
    row("supply read before power", {"KT903", "0", "30", "90'", "0"}, "Napit", "", "");
    // Frequency 0 and power -1 both fail; only Kolpow is emptied, so power is checked before
    // frequency.
    row("power read before frequency", {"KT903", "24", "0", "90'", "-1"}, "Kolpow", "", "");
    // A missing type or angle empties no field.
    row("no type", {"", "24", "30", "90'", "10"}, "", "", "");
    row("no angle", {"KT903", "24", "30", "", "10"}, "", "", "");
    // A supply of 40 with KT903 is refused as too high and kept, with the focus sent back to
    // Napit.
    row("supply half of ukmax", {"KT903", "40", "30", "90'", "10"}, "", kSupplyTooHigh, "Napit");
    // An unknown type gets the same supply message and focus.
    row("type never found", {"KT999", "24", "30", "90'", "10"}, "", kSupplyTooHigh, "Napit");
    row("power the transistor cannot give", {"KT903", "24", "30", "90'", "50"}, "", kUnreachable, "Napit");
    row("collector current above ikmax", {"KT947", "24", "30", "90'", "300"}, "", kCurrentTooHigh, "Napit");
    // A supply of 0.5 is both emptied and refused with its own message.
    row("supply of 0.5 V", {"KT903", "0.5", "30", "90'", "10"}, "Napit", kSupplyNotServed, "Napit");
    // 45' is not among the list items, so ubox is emptied and focused.
    row("angle never found", {"KT903", "24", "30", "45'", "10"}, "ubox", kAngleNotFound, "ubox");
    // Values out of range are emptied like empty or zero ones, with no message of their own.
    row("frequency beyond the servable range", {"KT903", "24", "1e13", "90'", "10"}, "Hifi", "", "");
    row("power below the servable range", {"KT903", "24", "30", "90'", "1e-13"}, "Kolpow", "", "");
}

void TestTranbi::refusals() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // txtAmpkol holds a text beforehand, and a refusal must leave it in place.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kInputs, inputs),
                              .emptied = emptied,
                              .message = message,
                              .focus = focus,
                              .kept = {{"txtAmpkol", "earlier"}}}));
}

// A typed type name is looked up as it is typed; a text that names no type keeps the record found
// last, and so the design of the last type found.
void TestTranbi::typeLookup() {
    fill(kWorkedExample);
    // The KT903 record has ft 120 and the KT904 record 350.
    QCOMPARE(window->transistor().ft, 120.0);
    type(*driver, "tranbox", "KT904");
    QCOMPARE(window->transistor().ft, 350.0);
    // The lookup is case-sensitive: kt903 finds nothing, so the KT904 record stays.
    type(*driver, "tranbox", "kt903");
    QCOMPARE(window->transistor().ft, 350.0);
    type(*driver, "tranbox", "KT903");
    // KT903 new names no type, so the KT903 record found just before stays, and Start gives the
    // worked 17.92 and 8.4.
    type(*driver, "tranbox", "KT903 new");
    start();
    QCOMPARE(text("txtAmpkol"), QStringLiteral("17.92"));
    QCOMPARE(text("txtPowrast"), QStringLiteral("8.4"));
}

// An item chosen from the list is looked up, and typing over it with a text that matches no item
// leaves its coefficients in force.
void TestTranbi::angleLookupByChoice() {
    // Choosing the item sets both the box text and the angle record, whose teta is 90.
    driver->choose("ubox", "90'");
    QCOMPARE(driver->text("ubox"), QStringLiteral("90'"));
    QCOMPARE(window->angle().teta, 90.0);
    // 95 matches no item, so the 90' coefficients stay (alfa1 0.5), and the efficiency shown is
    // the worked 0.6.
    type(*driver, "ubox", "95");
    QCOMPARE(window->angle().alfa1, 0.5);
    type(*driver, "tranbox", "KT903");
    type(*driver, "Napit", "24");
    type(*driver, "Hifi", "30");
    type(*driver, "Kolpow", "10");
    start();
    QCOMPARE(text("txtKpd"), QStringLiteral("0.6"));
}

// Esc after a run empties the three numeric inputs and every result, even a value typed after the
// run. It keeps both combo texts and the transistor record, sends one Clear cue, focuses tranbox
// and leaves the window waiting.
void TestTranbi::escEmptiesTextFieldsAndKeepsLists() {
    fill(kWorkedExample);
    start();
    QCOMPARE(text("txtMaxkolnap"), QStringLiteral("41"));
    scripted->clear();
    type(*driver, "Hifi", "7");
    driver->key(Qt::Key_Escape);
    for (const QString& name : QStringList{"Napit", "Hifi", "Kolpow"} + kResults)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    QCOMPARE(text("tranbox"), QStringLiteral("KT903"));
    QCOMPARE(text("ubox"), QStringLiteral("90'"));
    QCOMPARE(window->transistor().ft, 120.0);
    QCOMPARE(driver->focused(), QStringLiteral("tranbox"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QVERIFY(window->isWaiting());
}

void TestTranbi::controlsAsTheWindowShowsThem() {
    QCOMPARE(window->objectName(), QStringLiteral("Tranbi"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Расчет усилителя мощности на биполярном транзисторе"));
    QVERIFY(window->findChild<QLabel*>("Label1")->font().bold());
    // One label for each entry of fields: five inputs, then fifteen results.
    const QStringList labels{"Тип транзистора",
                             "Напряжение питания, В",
                             "Верхняя частота усилителя, МГц",
                             "Угол отсечки, град.",
                             "Колебательная мощность, Вт",
                             "Амплитуда напряжения 1-ой гармоники, В",
                             "Максимальное напряжение на коллекторе, В",
                             "Максимальный импульсный ток коллектора, А",
                             "Амплитуда тока 1-ой гармоники, А",
                             "Постоянная составляющая тока коллектора, А",
                             "Подводимая мощность, Вт",
                             "КПД коллекторной цепи",
                             "Мощность рассеиваемая на коллекторе, Вт",
                             "Сопротивление коллекторной нагрузки, Ом",
                             "Мощность возбуждения, Вт",
                             "Коэффициент усиления по мощности",
                             "Амплитуда входного тока, А",
                             "Сопротивление добавочного резистора, Ом",
                             "Входное сопротивление, Ом",
                             "Мощность рассеиваемая транзистором, Вт"};
    const QStringList fields = kInputs + kResults;
    for (int i = 0; i < fields.size(); ++i) {
        QLabel* label = labelOf(window, fields[i]);
        QVERIFY2(label, qPrintable(fields[i]));
        QCOMPARE(label->text(), labels[i]);
        QVERIFY2(showsWholeText(label), qPrintable(fields[i]));
        QVERIFY(text(fields[i]).isEmpty());
        QCOMPARE(edit(window, fields[i])->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    for (const QString& name : kResults)
        QVERIFY2(edit(window, name)->isReadOnly(), qPrintable(name));
    // The three numeric inputs stay editable.
    for (const char* name : {"Napit", "Hifi", "Kolpow"})
        QVERIFY(!edit(window, name)->isReadOnly());

    // The type box is editable, which lets typeLookup type names outside its 44 items.
    auto* types = window->findChild<QComboBox*>("tranbox");
    QVERIFY(types->isEditable());
    QCOMPARE(types->count(), 44);
    QCOMPARE(types->itemText(0), QStringLiteral("KT903"));
    QCOMPARE(types->itemText(6), QStringLiteral("KT913Б/В"));
    QCOMPARE(types->itemText(43), QStringLiteral("KT980"));
    auto* angles = window->findChild<QComboBox*>("ubox");
    QVERIFY(angles->isEditable());
    QStringList angleItems;
    for (int i = 0; i < angles->count(); ++i)
        angleItems << angles->itemText(i);
    // The five angle items are compared as one list, in order.
    QCOMPARE(angleItems, (QStringList{"30'", "60'", "90'", "120'", "150'"}));

    QCOMPARE(window->findChild<QPushButton*>("strt")->text(), QStringLiteral("Старт"));
    QCOMPARE(window->findChild<QMenu*>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>("ex")->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(fitsSmallScreen(window));
}

QTEST_MAIN(TestTranbi)
#include "test_Tranbi.moc"
