// The passive LC filter window driven through its real controls offscreen: the controls, worked
// examples for each type and characteristic, the Cauer fallback, the drawings, the greyed labels,
// the refusals, Esc and the report written through the file-name dialog.
#include "filters/Passfil.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "support/ScriptedPlatform.h"

#include "support/WindowCases.h"
#include "filters/filter_circuits.h"
#include "framework/number_rules.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

QString el(int k) { return QStringLiteral("el(%1)").arg(k); }
QString eld(int k) { return QStringLiteral("eld(%1)").arg(k); }

const QStringList kElements{"el(1)", "el(2)", "el(3)", "el(4)", "el(5)", "el(6)", "el(7)", "el(8)", "el(9)"};
const QStringList kExtras{"eld(2)", "eld(4)", "eld(6)", "eld(8)"};
const CaseForm kForm{};

// The doubly terminated ladder of the drawing, built from the element texts as shown (nF, uH):
// low-pass shunt C / series L (with C across it in Cauer), high-pass series C / shunt L (in series
// with C to ground in Cauer). Loss in dB relative to all power delivered to the load.
struct ShownLadder {
    FilterCircuit circuit;

    ShownLadder(const QStringList& elements, const QStringList& extras, bool lowPass, double resistance) {
        LadderValues values{lowPass ? FilterKind::LowPass : FilterKind::HighPass, 0, resistance, {}, {}};
        for (int k = 1; k <= elements.size() && !elements[k - 1].isEmpty(); ++k) {
            values.order = k;
            values.element[k] = kelvra::val(elements[k - 1].toStdString());
            if (k % 2 == 0 && !extras[k / 2 - 1].isEmpty())
                values.resonating_nF[k] = kelvra::val(extras[k / 2 - 1].toStdString());
        }
        circuit = ladderCircuit(values);
    }

    double loss_dB(double f_Hz) const { return -decibels(circuit.transfer(f_Hz)); }
};

} // namespace

class TestPassfil : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    QPointer<Passfil> window;
    QTemporaryDir folder;
    QString startDirectory;

    QLineEdit* edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QRadioButton* option(const QString& name) const { return window->findChild<QRadioButton*>(name); }
    QComboBox* order() const { return window->findChild<QComboBox*>("porfil"); }
    int drawing() const { return window->findChild<DrawingBox*>("Imag")->drawing(); }
    void start() { driver->press("strt"); }
    void choose(const QString& name) { driver->choose(qPrintable(name)); }
    void chooseOrder(const QString& text) { driver->choose("porfil", text); }
    void type(const QString& name, const QString& text) { driver->type(qPrintable(name), text); }
    // Type, order, characteristic (after the order, as Cauer needs an order above 3), load and
    // cutoff, then Start.
    void design(const QString& kind, const QString& characteristic, const QString& n, const QString& r,
                const QString& f) {
        choose(kind);
        chooseOrder(n);
        choose(characteristic);
        type("sopnag", r);
        type("fsrez", f);
        start();
    }
    QStringList elements() const {
        QStringList shown;
        for (int k = 1; k <= 9; ++k)
            shown << edit(el(k))->text();
        return shown;
    }
    QStringList extras() const {
        QStringList shown;
        for (int k = 2; k <= 8; k += 2)
            shown << edit(eld(k))->text();
        return shown;
    }
    QString enabledLabels() const {
        QString on;
        for (int k = 1; k <= 9; ++k)
            on += label(QStringLiteral("elt(%1)").arg(k))->isEnabled() ? '1' : '0';
        on += ' ';
        for (int k = 2; k <= 8; k += 2)
            on += label(QStringLiteral("eldt(%1)").arg(k))->isEnabled() ? '1' : '0';
        return on;
    }
    // The current directory is the folder.
    QByteArray saveAs(const QString& name) { return saveAndRead(*driver, "savpass", name); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDirectory); }

    void init() {
        driver = std::make_unique<WindowDriver>();
        window = driver->open<Passfil>();
        QVERIFY(window);
        scripted = &driver->platform();
        scripted->clear();
    }
    void cleanup() { driver.reset(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Passfil"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        QCOMPARE(label("Label1")->text(), QString("Расчет пассивных ФВЧ/ФНЧ фильтров на LC элементах"));
        const QList<std::pair<const char*, const char*>> captions{{"opfn", "ФНЧ"},
                                                                  {"opfv", "ФВЧ"},
                                                                  {"opbat", "Баттерворта                     3"},
                                                                  {"opcheb", "Чебышева                        0,1"},
                                                                  {"opka", "Кауэра                              0,1"}};
        for (const auto& [name, text] : captions)
            QCOMPARE(option(name)->text(), QString::fromUtf8(text));
        QVERIFY(option("opfn")->isChecked() && option("opbat")->isChecked());
        QCOMPARE(window->findChild<QGroupBox*>("Frame1")->title(), QString("Тип фильтра"));
        QStringList texts;
        for (QLabel* l : window->findChildren<QLabel*>())
            texts << l->text();
        for (const char* text : {"Порядок фильтра", "Сопротивление нагрузки, Ом", "Частота среза, кГц",
                                 "Характеристика фильтра", "Неравномерность АЧХ, дБ", "EL1,  нФ", "EL2,  мкГ",
                                 "EL8,  мкГ", "EL9, нФ", "EL2  доп.элемент, нФ", "EL8  доп.элемент, нФ"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QStringList items;
        for (int i = 0; i < order()->count(); ++i)
            items << order()->itemText(i);
        QCOMPARE(items, QStringList({"3", "5", "7", "9"}));
        QVERIFY(!order()->isEditable());
        QCOMPARE(order()->currentIndex(), -1);
        for (int k = 1; k <= 9; ++k)
            QVERIFY(edit(el(k))->isReadOnly() && edit(el(k))->text().isEmpty());
        // The labels stand as for order 3 without Cauer; no drawing before an order is chosen.
        QCOMPARE(enabledLabels(), QString("111000000 0000"));
        QCOMPARE(drawing(), 0);
        QCOMPARE(window->findChild<QPushButton*>("strt")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QMenu*>("fl")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("savpass")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("exitpass")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("extras");
        QTest::addColumn<QString>("labels");
        const QStringList none{"", "", "", ""};
        // EL2 of the high-pass example is 3.979 uH: three digits show, not the 4 of one decimal.
        QTest::newRow("low-pass Butterworth 3, 50 ohm, 1000 kHz")
            << "opfn"
            << "opbat"
            << "3"
            << "50"
            << "1000"
            << "C" << QStringList{"3.183", "15.9", "3.183", "", "", "", "", "", ""} << none << "111000000 0000";
        QTest::newRow("high-pass Butterworth 3")
            << "opfv"
            << "opbat"
            << "3"
            << "50"
            << "1000"
            << "C" << QStringList{"3.183", "3.98", "3.183", "", "", "", "", "", ""} << none << "111000000 0000";
        QTest::newRow("low-pass Chebyshev 5")
            << "opfn"
            << "opcheb"
            << "5"
            << "50"
            << "1000"
            << "C" << QStringList{"3.641", "10.9", "6.277", "10.9", "3.641", "", "", "", ""} << none
            << "111110000 0000";
        QTest::newRow("high-pass Chebyshev 7, 600 ohm, 3.4 kHz, comma locale")
            << "opfv"
            << "opcheb"
            << "7"
            << "600"
            << "3.4"
            << "ru_RU" << QStringList{"66,228", "19737,3", "37,257", "17843,8", "37,257", "19737,3", "66,228", "", ""}
            << none << "111111100 0000";
        QTest::newRow("low-pass Cauer 9 fills nine elements and four extras")
            << "opfn"
            << "opka"
            << "9"
            << "50"
            << "1000"
            << "C" << QStringList{"3.431", "10.4", "4.883", "6.96", "3.543", "5.77", "3.96", "7.63", "2.61"}
            << QStringList{"0.419", "2.46", "3.38", "1.53"} << "111111111 1111";
        // At 10 MHz the resonating capacitors are below 1 nF and keep three digits.
        QTest::newRow("low-pass Cauer 7, 50 ohm, 10 MHz")
            << "opfn"
            << "opka"
            << "7"
            << "50"
            << "10000"
            << "C" << QStringList{"0.339", "1.01", "0.494", "0.726", "0.438", "0.749", "0.257", "", ""}
            << QStringList{"0.0441", "0.216", "0.156", ""} << "111111100 1110";
        QTest::newRow("high-pass Cauer 7, 50 ohm, 10 MHz")
            << "opfv"
            << "opka"
            << "7"
            << "50"
            << "10000"
            << "C" << QStringList{"0.299", "0.625", "0.205", "0.873", "0.231", "0.846", "0.395", "", ""}
            << QStringList{"2.3", "0.469", "0.65", ""} << "111111100 1110";
        QTest::newRow("low-pass Butterworth 9, 75 ohm, 30 MHz")
            << "opfn"
            << "opbat"
            << "9"
            << "75"
            << "30000"
            << "C" << QStringList{"0.0245", "0.398", "0.108", "0.748", "0.141", "0.748", "0.108", "0.398", "0.0245"}
            << none << "111111111 0000";
    }
    void workedExamples() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QString, load);
        QFETCH(QString, cutoff);
        QFETCH(QString, locale);
        QFETCH(QStringList, elements);
        QFETCH(QStringList, extras);
        QFETCH(QString, labels);
        // The choices sound their own cues and show no message.
        enter(*driver, {chosen(kind), chosen("porfil", order), chosen(characteristic)});
        QVERIFY(scripted->messages.isEmpty());
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed({"sopnag", "fsrez"}, {load, cutoff}),
                                        .results = kElements + kExtras,
                                        .shown = elements + extras,
                                        .locale = locale,
                                        .focus = "porfil"}));
        QCOMPARE(enabledLabels(), labels);
        QCOMPARE(window->startflag, 0);
    }

    void drawings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("drawing");
        QTest::newRow("low-pass Butterworth 3") << "opfn"
                                                << "opbat"
                                                << "3" << 73;
        QTest::newRow("low-pass Chebyshev 9") << "opfn"
                                              << "opcheb"
                                              << "9" << 79;
        QTest::newRow("low-pass Cauer 5") << "opfn"
                                          << "opka"
                                          << "5" << 55;
        QTest::newRow("low-pass Cauer 7") << "opfn"
                                          << "opka"
                                          << "7" << 57;
        QTest::newRow("high-pass Butterworth 5") << "opfv"
                                                 << "opbat"
                                                 << "5" << 65;
        QTest::newRow("high-pass Chebyshev 7") << "opfv"
                                               << "opcheb"
                                               << "7" << 67;
        QTest::newRow("high-pass Cauer 9") << "opfv"
                                           << "opka"
                                           << "9" << 49;
    }
    // The drawing follows each choice at once, in whatever order the choices are made.
    void drawings() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(int, drawing);
        chooseOrder(order);
        choose(characteristic);
        choose(kind);
        QCOMPARE(this->drawing(), drawing);
        choose(kind == "opfn" ? "opfv" : "opfn");
        chooseOrder(order == "9" ? "5" : "9");
        choose(kind);
        chooseOrder(order);
        QCOMPARE(this->drawing(), drawing);
        QVERIFY(scripted->messages.isEmpty());
        QVERIFY(!scripted->cues.isEmpty());
        QVERIFY(!scripted->cues.contains(Cue::Error));
    }

    // Cauer of order 3, whichever is chosen last, is refused with message 10 and falls back to
    // Butterworth, whose action redraws and sounds the clear cue.
    void cauerOfOrder3FallsBackToButterworth_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("orderChosenFirst");
        QTest::addColumn<int>("drawing");
        QTest::newRow("Cauer chosen at opening: order variable 3, list empty") << "opfn" << false << 0;
        QTest::newRow("order 3 chosen with Cauer selected, low-pass") << "opfn" << true << 73;
        QTest::newRow("order 3 chosen with Cauer selected, high-pass") << "opfv" << true << 63;
    }
    void cauerOfOrder3FallsBackToButterworth() {
        QFETCH(QString, kind);
        QFETCH(bool, orderChosenFirst);
        QFETCH(int, drawing);
        choose(kind);
        if (orderChosenFirst) {
            chooseOrder("5");
            choose("opka");
        }
        scripted->clear();
        if (orderChosenFirst)
            chooseOrder("3");
        else
            choose("opka");
        QCOMPARE(scripted->cues, (QList<Cue>{Cue::Error, Cue::Clear}));
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, QString("Фильтр Кауэра должен быть не менее чем 5-го порядка !"));
        QCOMPARE(scripted->messages[0].title, QString("Kelvra"));
        QVERIFY(option("opbat")->isChecked());
        QVERIFY(!option("opka")->isChecked());
        QCOMPARE(this->drawing(), drawing);

        // What Start then designs is the Butterworth ladder of order 3.
        chooseOrder("3");
        type("sopnag", "50");
        type("fsrez", "1000");
        start();
        QCOMPARE(edit(el(1))->text(), kind == "opfn" ? QString("3.183") : QString("3.183"));
        QCOMPARE(edit(el(2))->text(), kind == "opfn" ? QString("15.9") : QString("3.98"));
        QCOMPARE(extras(), QStringList({"", "", "", ""}));
    }

    // A Start with a lower order empties the fields above it and greys their labels; without Cauer
    // the resonating capacitors go as well.
    void newOrderGreysTheLabelsAbove() {
        design("opfn", "opka", "9", "50", "1000");
        QCOMPARE(enabledLabels(), QString("111111111 1111"));
        design("opfn", "opbat", "5", "50", "1000");
        QCOMPARE(enabledLabels(), QString("111110000 0000"));
        QCOMPARE(elements(), QStringList({"1.967", "12.9", "6.366", "12.9", "1.967", "", "", "", ""}));
        QCOMPARE(extras(), QStringList({"", "", "", ""}));
        // Choosing an order alone changes neither labels nor fields.
        chooseOrder("7");
        QCOMPARE(enabledLabels(), QString("111110000 0000"));
        QCOMPARE(edit(el(5))->text(), QString("1.967"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("no order chosen: nothing emptied") << ""
                                                          << "50"
                                                          << "1000"
                                                          << "";
        QTest::newRow("no order and no load: the order is refused first") << ""
                                                                          << ""
                                                                          << "abc"
                                                                          << "";
        QTest::newRow("load empty") << "5"
                                    << ""
                                    << "1000"
                                    << "sopnag";
        QTest::newRow("load text") << "5"
                                   << "abc"
                                   << "1000"
                                   << "sopnag";
        QTest::newRow("load 0 with a bad cutoff: load only") << "5"
                                                             << "0"
                                                             << "-1"
                                                             << "sopnag";
        QTest::newRow("load beyond the number range") << "5"
                                                      << "1e999"
                                                      << "1000"
                                                      << "sopnag";
        QTest::newRow("cutoff 0") << "5"
                                  << "50"
                                  << "0"
                                  << "fsrez";
        QTest::newRow("cutoff negative") << "5"
                                         << "50"
                                         << "-5"
                                         << "fsrez";
        QTest::newRow("cutoff so small the inductors overflow") << "5"
                                                                << "50"
                                                                << "1e-306"
                                                                << "fsrez";
        QTest::newRow("load so small the capacitors overflow") << "5"
                                                               << "1e-307"
                                                               << "1e-3"
                                                               << "sopnag";
    }
    void refusals() {
        QFETCH(QString, order);
        QFETCH(QString, load);
        QFETCH(QString, cutoff);
        QFETCH(QString, emptied);
        design("opfn", "opbat", "3", "50", "1000");
        Entries inputs = typed({"sopnag", "fsrez"}, {load, cutoff});
        if (order.isEmpty())
            this->order()->setCurrentIndex(-1); // as the window opens: nothing chosen
        else
            inputs.prepend(chosen("porfil", order));
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = inputs,
                                  .emptied = emptied,
                                  .focus = "porfil",
                                  .kept = typed(kElements, elements())}));
        QCOMPARE(enabledLabels(), QString("111000000 0000"));
    }

    void escEmptiesTheFieldsAndKeepsTheChoices() {
        design("opfv", "opka", "5", "50", "1000");
        scripted->clear();
        QTest::keyClick(edit("fsrez"), Qt::Key_Escape);
        QCOMPARE(edit("sopnag")->text(), QString());
        QCOMPARE(edit("fsrez")->text(), QString());
        QCOMPARE(elements(), QStringList({"", "", "", "", "", "", "", "", ""}));
        QCOMPARE(extras(), QStringList({"", "", "", ""}));
        QVERIFY(option("opfv")->isChecked() && option("opka")->isChecked());
        QCOMPARE(order()->currentText(), QString("5"));
        QVERIFY(order()->hasFocus());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        QCOMPARE(drawing(), 45);
        type("sopnag", "50");
        type("fsrez", "1000");
        start();
        QCOMPARE(edit(el(1))->text(), QString("2.934"));
    }

    void enterMovesOnWithoutComputing() {
        edit("sopnag")->setFocus();
        QTest::keyClick(edit("sopnag"), Qt::Key_Return);
        QVERIFY(edit("fsrez")->hasFocus());
        QVERIFY(edit(el(1))->text().isEmpty());
        QCOMPARE(window->startflag, 0);
    }

    void reportExactText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("escBeforeSaving");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        const QString u36(36, '_'), d36(36, '-');
        const QString c = "Емкость нФ,        EL", l = "Индуктивность мкГ, EL";
        const QString gap(6, ' '); // the 22-character labels reach column 29, the next print zone
        QTest::newRow("low-pass Butterworth 3") << "opfn"
                                                << "opbat"
                                                << "3" << false << "C"
                                                << QStringList{"Пассивный ФНЧ Баттерворта,  3 порядка.",
                                                               u36,
                                                               c + "1" + gap + "3.183",
                                                               d36,
                                                               l + "2" + gap + "15.9",
                                                               c + "3" + gap + "3.183"};
        QTest::newRow("high-pass Cauer 5, comma locale") << "opfv"
                                                         << "opka"
                                                         << "5" << false << "ru_RU"
                                                         << QStringList{"Пассивный ФВЧ Кауэра,  5 порядка.",
                                                                        u36,
                                                                        c + "1" + gap + "2,934",
                                                                        d36,
                                                                        l + "2" + gap + "6,15",
                                                                        c + "2" + gap + "41,4",
                                                                        d36,
                                                                        c + "3" + gap + "1,777",
                                                                        d36,
                                                                        l + "4" + gap + "6,96",
                                                                        c + "4" + gap + "16,1",
                                                                        d36,
                                                                        c + "5" + gap + "3,268"};
        // Esc empties the fields, not the design the report describes.
        QTest::newRow("after Esc: the last computed design") << "opfn"
                                                             << "opbat"
                                                             << "3" << true << "C"
                                                             << QStringList{"Пассивный ФНЧ Баттерворта,  3 порядка.",
                                                                            u36,
                                                                            c + "1" + gap + "3.183",
                                                                            d36,
                                                                            l + "2" + gap + "15.9",
                                                                            c + "3" + gap + "3.183"};
    }
    void reportExactText() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(bool, escBeforeSaving);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        QLocale::setDefault(QLocale(locale));
        design(kind, characteristic, order, "50", "1000");
        if (escBeforeSaving)
            QTest::keyClick(edit("sopnag"), Qt::Key_Escape);
        QFile::remove(folder.filePath("passive.txt"));
        QCOMPARE(saveAs("passive.txt"), crlfLines(lines));
    }

    // Before any Start the report holds the heading of the options as they stand and the order 3
    // of the opened window, with empty values.
    void reportBeforeAnyStart() {
        QCOMPARE(window->reportLines(),
                 (std::vector<std::string>{"Пассивный ФНЧ Баттерворта,  3 порядка.", std::string(36, '_'),
                                           "Емкость нФ,        EL1" + std::string(6, ' '), std::string(36, '-'),
                                           "Индуктивность мкГ, EL2" + std::string(6, ' '),
                                           "Емкость нФ,        EL3" + std::string(6, ' ')}));
    }

    void shownLadderMeetsTheRequest_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("cutoff");
        for (const char* kind : {"opfn", "opfv"})
            for (const char* characteristic : {"opbat", "opcheb", "opka"})
                for (const char* order : {"3", "5", "7", "9"})
                    for (const char* cutoff : {"1", "100", "10000"}) {
                        if (QByteArray(characteristic) == "opka" && QByteArray(order) == "3")
                            continue;
                        QTest::newRow(
                            qPrintable(QStringLiteral("%1 %2 %3, %4 kHz").arg(kind, characteristic, order, cutoff)))
                            << kind << characteristic << order << cutoff;
                    }
    }
    // The ladder built from the values as shown, 50 ohm at both ends: its 3 dB (Butterworth) or
    // 0.1 dB ripple edge (Chebyshev, Cauer) within 2 % of the requested cutoff, and the pass-band
    // ripple within 0.1 dB + 20 %.
    void shownLadderMeetsTheRequest() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QString, cutoff);
        design(kind, characteristic, order, "50", cutoff);
        QCOMPARE(scripted->cues.last(), Cue::Done);
        const bool lowPass = kind == "opfn";
        const ShownLadder ladder(elements(), extras(), lowPass, 50);
        const double fc = val(cutoff.toStdString()) * 1000;
        const bool butterworth = characteristic == "opbat";
        const double edgeLoss = butterworth ? 3.0103 : 0.1;
        // Coming from the stop band towards the pass band in steps of 0.02 %, the first frequency
        // whose loss is down to the edge loss.
        double edge = 0;
        for (int i = 0; i <= 5000; ++i) {
            const double x = 1.5 - i * 0.0002; // normalised low-pass frequency
            if (ladder.loss_dB(lowPass ? fc * x : fc / x) <= edgeLoss) {
                edge = x;
                break;
            }
        }
        QVERIFY2(std::fabs(edge - 1) <= 0.02, qPrintable(QStringLiteral("edge at %1 fc").arg(edge)));
        if (!butterworth) {
            double ripple = 0;
            for (int i = 1; i <= 500; ++i) {
                const double x = i / 500.0;
                ripple = std::max(ripple, ladder.loss_dB(lowPass ? fc * x : fc / x));
            }
            QVERIFY2(ripple <= 0.12, qPrintable(QString::number(ripple)));
        }
    }

    void cancelledSaveWritesNothing() {
        design("opfn", "opbat", "3", "50", "1000");
        whenSaveDialogOpens([](Dialog* dialog) {
            dialog->findChild<QLineEdit*>("imf")->setText("never.txt");
            QTest::mouseClick(dialog->findChild<QPushButton*>("otmena"), Qt::LeftButton);
        });
        driver->press("savpass");
        QCOMPARE(kelvra::cancelflag, 1);
        QVERIFY(!QFile::exists(folder.filePath("never.txt")));
    }
};

QTEST_MAIN(TestPassfil)
#include "test_Passfil.moc"
