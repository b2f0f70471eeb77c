// The active low- and high-pass filter window driven through its real controls offscreen: the
// controls, worked examples for each type and characteristic, the captions that follow the type,
// the drawings, the refusals, Esc, the report, and the shown cascades solved as circuits.
#include "filters/Aktivfnv.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/number_rules.h"
#include "support/ScriptedPlatform.h"

#include "support/WindowCases.h"
#include "filters/filter_circuits.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

QString koret(int i) { return QStringLiteral("koret(%1)").arg(i); }

const QStringList kGrid{"rzt", "rezkot", "koret(1)", "koret(2)", "koret(3)", "koret(4)", "koret(5)", "koret(6)"};
const CaseForm kForm{.start = QStringLiteral("start")};

// The cascade of the drawings, built from the values as the grid shows them. Low-pass section of m
// capacitors: R into the ladder nodes with shunt C1..C(m-1), R into the inverting input, Cm to the
// output, R from the output back to the last node, R1 at the non-inverting input. High-pass: every
// R and C exchanged, the last resistor's value also at the non-inverting input.
struct ShownCascade {
    FilterCircuit circuit;

    ShownCascade(const QStringList& computed, double fixed, double bias, bool lowPass) {
        CascadeValues values{lowPass ? FilterKind::LowPass : FilterKind::HighPass, 0, fixed, bias, {}};
        for (int i = 1; i <= computed.size() && computed[i - 1] != "--"; ++i) {
            values.order = i;
            values.computed[i] = val(computed[i - 1].toStdString());
        }
        circuit = cascadeCircuit(values);
    }

    double gain_dB(double f) const { return decibels(circuit.transfer(f)); }
};

} // namespace

class TestAktivfnv : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    QPointer<Aktivfnv> window;
    QTemporaryDir folder;
    QString startDirectory;

    QLineEdit* edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QRadioButton* option(const QString& name) const { return window->findChild<QRadioButton*>(name); }
    QComboBox* order() const { return window->findChild<QComboBox*>("porf"); }
    int drawing() const { return window->findChild<DrawingBox*>("Imag")->drawing(); }
    void start() { driver->press("start"); }
    void choose(const QString& name) { driver->choose(qPrintable(name)); }
    void chooseOrder(const QString& text) { driver->choose("porf", text); }
    void type(const QString& name, const QString& text) { driver->type(qPrintable(name), text); }
    void design(const QString& kind, const QString& characteristic, const QString& n, const QString& fixed,
                const QString& f) {
        choose(kind);
        choose(characteristic);
        chooseOrder(n);
        type("rekos", fixed);
        type("fsr", f);
        start();
    }
    // rzt, rezkot, koret(1..6)
    QStringList grid() const {
        QStringList shown{label("rzt")->text(), label("rezkot")->text()};
        for (int i = 1; i <= 6; ++i)
            shown << label(koret(i))->text();
        return shown;
    }
    QStringList captions() const {
        QStringList texts{label("rz1")->isVisible() ? label("rz1")->text() : QString("(hidden)"),
                          label("rezko")->text()};
        for (int i = 1; i <= 6; ++i)
            texts << label(QStringLiteral("kore(%1)").arg(i))->text();
        return texts;
    }
    // The current directory is the folder.
    QByteArray saveAs(const QString& name) { return saveAndRead(*driver, "sva", name); }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDirectory); }

    void init() {
        driver = std::make_unique<WindowDriver>();
        window = driver->open<Aktivfnv>();
        QVERIFY(window);
        scripted = &driver->platform();
        scripted->clear();
    }
    void cleanup() { driver.reset(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Aktivfnv"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        QCOMPARE(label("Label1")->text(), QString("Расчет фильтров ФНЧ / ФВЧ"));
        const QList<std::pair<const char*, const char*>> options{{"per1", "  ФНЧ"},
                                                                 {"per2", "  ФВЧ"},
                                                                 {"Option1", "  Бесселя"},
                                                                 {"Option2", "  Баттерворта"},
                                                                 {"Option3", "  Чебышева"}};
        for (const auto& [name, text] : options)
            QCOMPARE(option(name)->text(), QString::fromUtf8(text));
        QVERIFY(option("per1")->isChecked() && option("Option1")->isChecked());
        QStringList texts;
        for (QLabel* l : window->findChildren<QLabel*>())
            texts << l->text();
        for (const char* text : {"Тип фильтра", "Характеристика  фильтра", "Частота среза, Гц", "Порядок фильтра"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QCOMPARE(label("rekost")->text(), QString("Задайте номинал резистора, кОм"));
        QCOMPARE(captions(),
                 QStringList({"R1 кОм", "R кОм", "C1 мкФ", "C2 мкФ", "C3 мкФ", "C4 мкФ", "C5 мкФ", "C6 мкФ"}));
        QCOMPARE(grid(), QStringList({"", "", "", "", "", "", "", ""}));
        QStringList items;
        for (int i = 0; i < order()->count(); ++i)
            items << order()->itemText(i);
        QCOMPARE(items, QStringList({"2", "3", "4", "5", "6"}));
        QVERIFY(!order()->isEditable());
        QCOMPARE(order()->currentIndex(), -1);
        QCOMPARE(drawing(), 0);
        QCOMPARE(window->findChild<QPushButton*>("start")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QMenu*>("fl")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("sva")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("ext")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("grid");
        // C2 = 0.00748 uF keeps three digits where four decimals would show 0.0075.
        QTest::newRow("low-pass Butterworth 2, 10 kOhm, 1000 Hz")
            << "per1"
            << "Option2"
            << "2"
            << "10"
            << "1000"
            << "C" << QStringList{"16.7", "10", "0.0337", "0.00748", "--", "--", "--", "--"};
        // rbase = 15915.49 ohm; each resistor is rbase / k, so the cutoff stays at f.
        QTest::newRow("high-pass Butterworth 2, 0.01 uF, 1000 Hz")
            << "per2"
            << "Option2"
            << "2"
            << "0.01"
            << "1000"
            << "C" << QStringList{"", "0.01", "7.51", "33.86", "--", "--", "--", "--"};
        QTest::newRow("low-pass Bessel 3, 4.7 kOhm, 10 kHz")
            << "per1"
            << "Option1"
            << "3"
            << "4.7"
            << "10000"
            << "C" << QStringList{"7.85", "4.7", "0.00711", "0.00412", "0.000956", "--", "--", "--"};
        QTest::newRow("high-pass Chebyshev 5, 0.022 uF, 300 Hz, comma locale")
            << "per2"
            << "Option3"
            << "5"
            << "0.022"
            << "300"
            << "ru_RU" << QStringList{"", "0,022", "3,46", "1,46", "397,6", "3,77", "66,3", "--"};
        QTest::newRow("low-pass Chebyshev 6, 1 kOhm, 100 Hz")
            << "per1"
            << "Option3"
            << "6"
            << "1"
            << "100"
            << "C" << QStringList{"1.67", "1", "38.3882", "0.0666", "14.0375", "0.3232", "10.2814", "1.9735"};
        QTest::newRow("high-pass Bessel 4, 1 uF, 10 kHz")
            << "per2"
            << "Option1"
            << "4"
            << "1"
            << "10000"
            << "C" << QStringList{"", "1", "0.0145", "0.0356", "0.0106", "0.0617", "--", "--"};
        QTest::newRow("low-pass Butterworth 5, 2.2 kOhm, 10 kHz")
            << "per1"
            << "Option2"
            << "5"
            << "2.2"
            << "10000"
            << "C" << QStringList{"3.67", "2.2", "0.0156", "0.0312", "0.00155", "0.0134", "0.00391", "--"};
    }
    void workedExamples() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QString, fixed);
        QFETCH(QString, cutoff);
        QFETCH(QString, locale);
        QFETCH(QStringList, grid);
        // The choices sound their own cues and show no message.
        enter(*driver, {chosen(kind), chosen(characteristic), chosen("porf", order)});
        QVERIFY(scripted->messages.isEmpty());
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed({"rekos", "fsr"}, {fixed, cutoff}),
                                        .results = kGrid,
                                        .shown = grid,
                                        .locale = locale,
                                        .focus = "rekos"}));
        QCOMPARE(window->startflag, 0);
    }

    // The type renames the grid at once and keeps its values; a characteristic changes nothing
    // shown until the next Start.
    void choicesBetweenStarts() {
        design("per1", "Option2", "2", "10", "1000");
        const QStringList lowPassGrid = grid();
        scripted->clear();
        choose("per2");
        QCOMPARE(captions(),
                 QStringList({"(hidden)", "C мкф", "R1 кОм", "R2 кОм", "R3 кОм", "R4 кОм", "R5 кОм", "R6 кОм"}));
        QCOMPARE(label("rekost")->text(), QString("Задайте номинал конденсатора, мкФ"));
        QCOMPARE(grid(), lowPassGrid);
        QCOMPARE(drawing(), 82);
        choose("per1");
        QCOMPARE(captions(),
                 QStringList({"R1 кОм", "R кОм", "C1 мкФ", "C2 мкФ", "C3 мкФ", "C4 мкФ", "C5 мкФ", "C6 мкФ"}));
        QCOMPARE(label("rekost")->text(), QString("Задайте номинал резистора, кОм"));
        choose("Option3");
        QCOMPARE(grid(), lowPassGrid);
        QCOMPARE(drawing(), 92);
        QCOMPARE(scripted->cues, (QList<Cue>{Cue::Clear, Cue::Clear, Cue::Clear}));
        start();
        QCOMPARE(grid(), QStringList({"16.7", "10", "0.0434", "0.00528", "--", "--", "--", "--"}));
    }

    void drawings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("drawing");
        for (int n = 2; n <= 6; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("low-pass %1").arg(n))) << "per1" << QString::number(n) << 90 + n;
            QTest::newRow(qPrintable(QStringLiteral("high-pass %1").arg(n))) << "per2" << QString::number(n) << 80 + n;
        }
    }
    void drawings() {
        QFETCH(QString, kind);
        QFETCH(QString, order);
        QFETCH(int, drawing);
        chooseOrder(order);
        choose(kind);
        QCOMPARE(this->drawing(), drawing);
        choose(kind == "per1" ? "per2" : "per1");
        chooseOrder(order == "6" ? "2" : "6");
        choose(kind);
        chooseOrder(order);
        QCOMPARE(this->drawing(), drawing);
        QVERIFY(!scripted->cues.contains(Cue::Error));
    }

    void refusals_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("cutoff");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("no order, valid frequency: nothing emptied") << ""
                                                                    << "10"
                                                                    << "1000"
                                                                    << "";
        QTest::newRow("no order and no frequency: the frequency first") << ""
                                                                        << "10"
                                                                        << ""
                                                                        << "fsr";
        QTest::newRow("frequency text") << "3"
                                        << "10"
                                        << "abc"
                                        << "fsr";
        QTest::newRow("frequency negative with a bad value: frequency only") << "3"
                                                                             << "0"
                                                                             << "-5"
                                                                             << "fsr";
        QTest::newRow("frequency beyond the number range") << "3"
                                                           << "10"
                                                           << "1e999"
                                                           << "fsr";
        QTest::newRow("value 0") << "3"
                                 << "0"
                                 << "1000"
                                 << "rekos";
        QTest::newRow("value empty") << "3"
                                     << ""
                                     << "1000"
                                     << "rekos";
        QTest::newRow("value so small the scale overflows") << "3"
                                                            << "1e-320"
                                                            << "1"
                                                            << "rekos";
        QTest::newRow("frequency so small the scale overflows") << "3"
                                                                << "1"
                                                                << "1e-320"
                                                                << "fsr";
    }
    void refusals() {
        QFETCH(QString, order);
        QFETCH(QString, fixed);
        QFETCH(QString, cutoff);
        QFETCH(QString, emptied);
        design("per1", "Option2", "2", "10", "1000");
        Entries inputs = typed({"rekos", "fsr"}, {fixed, cutoff});
        if (order.isEmpty())
            this->order()->setCurrentIndex(-1); // as the window opens: nothing chosen
        else
            inputs.prepend(chosen("porf", order));
        KELVRA_CASE(checkRefusal(*driver, kForm, {.inputs = inputs, .emptied = emptied, .kept = typed(kGrid, grid())}));
    }

    void escEmptiesTheTwoFieldsOnly() {
        design("per2", "Option3", "4", "0.1", "500");
        const QStringList shown = grid();
        scripted->clear();
        QTest::keyClick(edit("fsr"), Qt::Key_Escape);
        QCOMPARE(edit("rekos")->text(), QString());
        QCOMPARE(edit("fsr")->text(), QString());
        QCOMPARE(grid(), shown);
        QVERIFY(option("per2")->isChecked() && option("Option3")->isChecked());
        QCOMPARE(order()->currentText(), QString("4"));
        QVERIFY(edit("rekos")->hasFocus());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    }

    void reportExactText_data() {
        QTest::addColumn<QStringList>("steps"); // kind, characteristic, order, value, frequency per Start
        QTest::addColumn<QString>("kindWhenSaving");
        QTest::addColumn<QString>("orderWhenSaving");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        const QString d38(38, '-');
        const QString two(19, ' '); // "R, кОм - " (9) to column 29
        const QString one(18, ' '); // "R1, кОм - " (10) to column 29
        const QString c(17, ' ');   // "C1, мкФ -  " (11) to column 29
        QTest::newRow("low-pass Butterworth 2") << QStringList{"per1", "Option2", "2", "10", "1000"} << "per1"
                                                << "2"
                                                << "C"
                                                << QStringList{"Данные расчета для ФНЧ Баттеворта, 2 порядка",
                                                               d38,
                                                               "R, кОм - " + two + " 10 ",
                                                               "R1, кОм - " + one + " 16.7 ",
                                                               "C1, мкФ -  " + c + " 0.0337 ",
                                                               "C2, мкФ -  " + c + " 0.00748 "};
        QTest::newRow("low-pass Chebyshev 4, comma locale") << QStringList{"per1", "Option3", "4", "1", "100"} << "per1"
                                                            << "4"
                                                            << "ru_RU"
                                                            << QStringList{"Данные расчета для ФНЧ Чебышева, 4 порядка",
                                                                           d38,
                                                                           "R, кОм - " + two + " 1 ",
                                                                           "R1, кОм - " + one + " 1,67 ",
                                                                           "C1, мкФ -  " + c + " 17,1092 ",
                                                                           "C2, мкФ -  " + c + " 0,1496 ",
                                                                           "C3, мкФ -  " + c + " 7,0824 ",
                                                                           "C4, мкФ -  " + c + " 1,2732 "};
        QTest::newRow("high-pass Bessel 3")
            << QStringList{"per2", "Option1", "3", "0.1", "1000"} << "per2"
            << "3"
            << "C" << QStringList{"Данные расчета для ФВЧ  3 порядка", d38,
                                  "C, мкФ - " + two + " 0.1 ",         "R1, кОм - " + one + " 0.758 ",
                                  "R2, кОм - " + one + " 1.31 ",       "R3, кОм -  " + c + " 5.64 "};
        // The report describes the last calculation, whatever is chosen after it.
        QTest::newRow("high-pass selected after a low-pass calculation: the low-pass design")
            << QStringList{"per1", "Option2", "2", "10", "1000"} << "per2"
            << "2"
            << "C"
            << QStringList{"Данные расчета для ФНЧ Баттеворта, 2 порядка", d38, "R, кОм - " + two + " 10 ",
                           "R1, кОм - " + one + " 16.7 ", "C1, мкФ -  " + c + " 0.0337 ",
                           "C2, мкФ -  " + c + " 0.00748 "};
        QTest::newRow("order 4 chosen after an order-2 calculation: the order-2 design")
            << QStringList{"per1", "Option1", "2", "1", "1000"} << "per1"
            << "4"
            << "C"
            << QStringList{"Данные расчета для ФНЧ Бесселя, 2 порядка",
                           d38,
                           "R, кОм - " + two + " 1 ",
                           "R1, кОм - " + one + " 1.67 ",
                           "C1, мкФ -  " + c + " 0.2168 ",
                           "C2, мкФ -  " + c + " 0.0722 "};
    }
    void reportExactText() {
        QFETCH(QStringList, steps);
        QFETCH(QString, kindWhenSaving);
        QFETCH(QString, orderWhenSaving);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        QLocale::setDefault(QLocale(locale));
        design(steps[0], steps[1], steps[2], steps[3], steps[4]);
        QCOMPARE(scripted->cues.last(), Cue::Done);
        choose(kindWhenSaving);
        chooseOrder(orderWhenSaving);
        QFile::remove(folder.filePath("active.txt"));
        QCOMPARE(saveAs("active.txt"), crlfLines(lines));
    }

    void shownCascadeMeetsTheRequest_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("cutoff");
        for (const char* kind : {"per1", "per2"})
            for (const char* characteristic : {"Option1", "Option2", "Option3"})
                for (const char* order : {"2", "3", "4", "5", "6"})
                    for (const char* cutoff : {"100", "10000"})
                        QTest::newRow(
                            qPrintable(QStringLiteral("%1 %2 %3, %4 Hz").arg(kind, characteristic, order, cutoff)))
                            << kind << characteristic << order << cutoff;
    }
    // The cascade built from the grid as shown (10 kOhm or 10 nF fixed), with ideal op-amps: the
    // 3 dB edge (Butterworth, Bessel) or the 1 dB ripple edge (Chebyshev) within 2 % of the typed
    // cutoff, and the Chebyshev ripple within 1 dB + 20 %.
    void shownCascadeMeetsTheRequest() {
        QFETCH(QString, kind);
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QString, cutoff);
        const bool lowPass = kind == "per1";
        design(kind, characteristic, order, lowPass ? "10" : "0.01", cutoff);
        QCOMPARE(scripted->cues.last(), Cue::Done);
        QStringList computed;
        for (int i = 1; i <= 6; ++i)
            computed << label(koret(i))->text();
        const ShownCascade cascade(computed, val(label("rezkot")->text().toStdString()),
                                   val(label("rzt")->text().toStdString()), lowPass);
        const double fc = val(cutoff.toStdString());
        auto at = [&](double x) { return cascade.gain_dB(lowPass ? fc * x : fc / x); };
        const bool chebyshev = characteristic == "Option3";
        double reference = at(1e-4);
        if (chebyshev)
            for (int i = 1; i <= 1000; ++i)
                reference = std::max(reference, at(i / 1000.0));
        const double edgeLoss = chebyshev ? 1.0 : 3.0103;
        double edge = 0;
        for (int i = 0; i <= 20000; ++i) {
            const double x = 1.5 - i * 0.0001;
            if (at(x) >= reference - edgeLoss) {
                edge = x;
                break;
            }
        }
        QVERIFY2(std::fabs(edge - 1) <= 0.02, qPrintable(QStringLiteral("edge at %1 of the cutoff").arg(edge)));
        if (chebyshev) {
            double valley = reference;
            for (int i = 1; i <= 1000; ++i)
                valley = std::min(valley, at(edge * i / 1000.0));
            QVERIFY2(reference - valley <= 1.2, qPrintable(QString::number(reference - valley)));
        }
    }

    void cancelledSaveWritesNothing() {
        design("per1", "Option2", "2", "10", "1000");
        whenSaveDialogOpens([](Dialog* dialog) {
            dialog->findChild<QLineEdit*>("imf")->setText("never.txt");
            QTest::mouseClick(dialog->findChild<QPushButton*>("otmena"), Qt::LeftButton);
        });
        driver->press("sva");
        QCOMPARE(kelvra::cancelflag, 1);
        QVERIFY(!QFile::exists(folder.filePath("never.txt")));
    }
};

QTEST_MAIN(TestAktivfnv)
#include "test_Aktivfnv.moc"
