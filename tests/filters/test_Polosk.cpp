// The stripline band-pass filter window driven through its real controls offscreen: the controls,
// the worked example, rows as sign-position texts, the substrate list, the Chebyshev fallback, the
// refusals (rows emptied at every Start), the section search that gives up, Esc and the report.
#include "filters/Polosk.h"
#include "filters/stripline_filter.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/number_rules.h"
#include "support/ScriptedPlatform.h"

#include "support/WindowCases.h"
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

// Object names of the six typed inputs; enter() and typed() pair entry i of a value list with
// kInputs[i], so every value list keeps this order: lower edge, upper edge, foil, substrate, load,
// permittivity.
const QStringList kInputs{"niz", "verx", "tolfol", "tolpod", "sopnag", "dipro"};

// The worked example: Butterworth order 3, 50 ohm, 950 to 1050 MHz, foil 0.035 mm, substrate
// 1.5 mm, permittivity 4.8.
const QStringList kExample{"950", "1050", "0.035", "1.5", "50", "4.8"};

// Rows of the example as the window writes them: width, length and gap of coupled microstrip that
// realise the even/odd impedances 77.67/38.04 and 56.17/45.06 ohm (the round trip and the band of
// this geometry, 950 to 1050 MHz within 1 % of f0, are checked in test_stripline_filter,
// test_coupled_line_filter and test_ResponsePlot). Near the 50 ohm width of 1.5 mm FR4 (2.7 mm),
// the tight outer pair narrower; lengths near the quarter wave at er,eff about 3.5 (40 mm).
const QStringList kOuterRow{" 1.89", " 39.59", " .27"};
// A leading space stands where a minus sign would go, and a value under one loses its zero ("
// .27"). With order 3 there are four rows: rows 0 and 3 take kOuterRow and rows 1 and 2 take
// kInnerRow.
const QStringList kInnerRow{" 2.61", " 39.1", " 1.72"};

// Row k's fields: width, length, gap.
QStringList rowFields(int k) {
    // These names are paired in order with kOuterRow or kInnerRow, in the results list of
    // workedExample.
    return {QStringLiteral("zw(%1)").arg(k), QStringLiteral("dw(%1)").arg(k), QStringLiteral("zaz(%1)").arg(k)};
}

// A default form handed unchanged to every checkWorkedExample and checkRefusal call.
const CaseForm kForm{};

} // namespace

// Each slot runs against a newly opened Polosk window made by init(), with the platform's recorded
// cues and messages cleared. Every slot works inside a temporary folder that stays the current
// directory for the whole run, so saved reports land there and vanish afterwards.
class TestPolosk : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    // Points into the driver's platform and is not owned. It is valid only until cleanup() resets
    // the driver, and init() sets it again.
    ScriptedPlatform* scripted = nullptr;
    // A QPointer becomes null once the window is destroyed with its driver, so a closed window is
    // not read through a stale pointer.
    QPointer<Polosk> window;
    // Stays the current directory from initTestCase to cleanupTestCase, so a bare file name given
    // to saveAs lands here.
    QTemporaryDir folder;
    // Restored in cleanupTestCase so later code sees the directory the run began in.
    QString startDirectory;

    // findChild returns nullptr when no child carries the name; the callers below use the result
    // directly.
    QLineEdit* edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QRadioButton* option(const QString& name) const { return window->findChild<QRadioButton*>(name); }
    QComboBox* list(const QString& name) const { return window->findChild<QComboBox*>(name); }
    void start() { driver->press("strt"); }
    void choose(const QString& name) { driver->choose(qPrintable(name)); }
    void chooseItem(const QString& name, const QString& text) { driver->choose(qPrintable(name), text); }
    // values must hold at least six entries; only the first six are typed.
    void enter(const QStringList& values) {
        for (int i = 0; i < kInputs.size(); ++i)
            driver->type(qPrintable(kInputs[i]), values[i]);
    }
    // Clearing the platform just before Start means the cues and messages a slot checks afterwards
    // come from this Start alone, not from choosing the order or the characteristic.
    void design(const QString& characteristic, const QString& order, const QStringList& values) {
        chooseItem("pofil", order);
        choose(characteristic);
        enter(values);
        scripted->clear();
        start();
    }
    // Row k as width, length, gap.
    QStringList row(int k) const {
        // The texts are returned exactly as shown, leading sign space included, so comparisons see
        // the window's own formatting.
        return {edit(QStringLiteral("zw(%1)").arg(k))->text(), edit(QStringLiteral("dw(%1)").arg(k))->text(),
                edit(QStringLiteral("zaz(%1)").arg(k))->text()};
    }
    // The rows whose three labels are enabled and three fields filled; -1 when a row is half so.
    int filledRows() const {
        // Ten rows are scanned, 0 to 9, matching the labels W1 to W10. A worked example of order 3
        // gives 4.
        int filled = 0;
        for (int k = 0; k < 10; ++k) {
            // The width label decides whether the row counts; the length and gap labels must agree
            // with it.
            const bool enabled = label(QStringLiteral("zwt(%1)").arg(k))->isEnabled();
            const QStringList texts = row(k);
            if (label(QStringLiteral("dwt(%1)").arg(k))->isEnabled() != enabled ||
                label(QStringLiteral("zazt(%1)").arg(k))->isEnabled() != enabled)
                return -1;
            for (const QString& text : texts)
                if (text.isEmpty() == enabled)
                    return -1;
            filled += enabled ? 1 : 0;
        }
        return filled;
    }
    // The current directory is the folder.
    QByteArray saveAs(const QString& name) { return saveAndRead(*driver, "savpl", name); }

private slots:
    // Moving into the temporary folder before any window opens keeps every save inside it.
    void initTestCase() {
        QVERIFY(folder.isValid());
        startDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDirectory); }

    // A new driver and window for each slot keep one slot's choices, rows and report from leaking
    // into the next. The clear drops whatever the opening itself recorded.
    void init() {
        driver = std::make_unique<WindowDriver>();
        window = driver->open<Polosk>();
        QVERIFY(window);
        scripted = &driver->platform();
        scripted->clear();
    }
    // Destroying the driver closes the window, which nulls the QPointer.
    void cleanup() { driver.reset(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Polosk"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        QCOMPARE(label("Label1")->text(), QString("Расчет фильтров на полосковых резонаторах"));
        QCOMPARE(window->findChild<QGroupBox*>("Frame2")->title(), QString("Тип фильтра"));
        QCOMPARE(option("Opt1")->text(), QString("Баттерворта"));
        QCOMPARE(option("Opt2")->text(), QString("Чебышева"));
        // Neither characteristic is checked at opening; the refusals rely on this for their
        // "neither characteristic" case.
        QVERIFY(!option("Opt1")->isChecked() && !option("Opt2")->isChecked());
        QStringList texts;
        for (QLabel* l : window->findChildren<QLabel*>())
            texts << l->text();
        for (const char* text :
             {"Границы полосы пропускания, МГц", "Нижняя", "Верхняя", "Порядок фильтра", "Толщина фольги, мм",
              "Толщина подложки, мм", "Сопротивление нагрузки, Ом", "Диэлектрическая проницаемость",
              "Материал подложки", "Центральная частота фильтра, МГц"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QCOMPARE(label("zwt(0)")->text(), QString("Ширина  W1, мм."));
        QCOMPARE(label("dwt(9)")->text(), QString("Длина W10, мм."));
        QCOMPARE(label("zazt(4)")->text(), QString("Ширина зазора S5, мм."));
        // Nothing is filled at opening, and every row's labels and fields agree on it.
        QCOMPARE(filledRows(), 0);
        QStringList orders, materials;
        for (int i = 0; i < list("pofil")->count(); ++i)
            orders << list("pofil")->itemText(i);
        for (int i = 0; i < list("matpod")->count(); ++i)
            materials << list("matpod")->itemText(i);
        QCOMPARE(orders, QStringList({"2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(materials, QStringList({"Стеклотекстолит", "Фторопласт", "Керамика", "Сапфирит"}));
        QVERIFY(!list("pofil")->isEditable() && !list("matpod")->isEditable());
        // Both lists open with nothing chosen; the report before any Start depends on this.
        QCOMPARE(list("pofil")->currentIndex(), -1);
        QCOMPARE(list("matpod")->currentIndex(), -1);
        QVERIFY(edit("centf")->isReadOnly());
        // The expected drawing number applies only when its resource file exists; otherwise the
        // box is expected to show 0.
        QCOMPARE(window->findChild<DrawingBox*>("Image1")->drawing(),
                 QFile::exists(DrawingBox::resourcePath(117)) ? 117 : 0);
        QCOMPARE(window->findChild<QMenu*>("fl")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("savpl")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("expl")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        // A minimum size equal to the maximum means the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    // Under ru_RU the decimal separator of QLocale is a comma; the rows must still be written with
    // a full stop.
    void workedExample_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("full stop locale") << "C";
        QTest::newRow("comma locale: rows keep the full stop") << "ru_RU";
    }
    void workedExample() {
        QFETCH(QString, locale);
        // "1000" is the centre of 950 and 1050. The four rows mirror each other: outer, inner,
        // inner, outer.
        KELVRA_CASE(checkWorkedExample(
            *driver, kForm,
            {.inputs = Entries{chosen("pofil", "3"), chosen("Opt1")} + typed(kInputs, kExample),
             .results = QStringList{"centf"} + rowFields(0) + rowFields(1) + rowFields(2) + rowFields(3),
             .shown = QStringList{"1000"} + kOuterRow + kInnerRow + kInnerRow + kOuterRow,
             .locale = locale,
             .focus = "niz"}));
        // Order 3 leaves exactly four rows shown, and none of them half filled.
        QCOMPARE(filledRows(), 4);
    }

    // Each row is the computation's section as sign-position text; the rows of a symmetric table
    // mirror each other.
    void rowsAreTheSections_data() {
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("centre");
        // Each expected centre is the mean of the two edges, for example (400.5 + 451) / 2 =
        // 425.75 and (1970 + 2030) / 2 = 2000.
        QTest::newRow("Chebyshev 4 on sapphire-like substrate, 75 ohm")
            << "Opt2"
            << "4" << QStringList{"400.5", "451", "0.018", "0.8", "75", "10"} << "425.75";
        // Narrow enough for the outer gaps of the ninth order on this substrate.
        QTest::newRow("Butterworth 9, 50 ohm")
            << "Opt1"
            << "9" << QStringList{"1970", "2030", "0.035", "1", "50", "2.3"} << "2000";
        QTest::newRow("Chebyshev 7") << "Opt2"
                                     << "7" << QStringList{"430", "440", "0.035", "1.5", "50", "4.8"} << "435";
    }
    void rowsAreTheSections() {
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QStringList, values);
        QFETCH(QString, centre);
        // design chooses the order before the characteristic, so Chebyshev is never picked while
        // the list shows order 2.
        design(characteristic, order, values);
        const int n = order.toInt();
        QCOMPARE(edit("centf")->text(), centre);
        // The design is recomputed from the same values through the library, in the order
        // characteristic, order, load, lower, upper, foil, substrate, permittivity. The window's
        // rows must match it text for text.
        const StriplineFilterResult r = designStriplineFilter(
            {characteristic == "Opt1" ? StriplineCharacteristic::Butterworth : StriplineCharacteristic::Chebyshev, n,
             values[4].toDouble(), values[0].toDouble(), values[1].toDouble(), values[2].toDouble(),
             values[3].toDouble(), values[5].toDouble()});
        // A design of order n has n + 1 sections; the window must show exactly those rows.
        QCOMPARE(int(r.sections.size()), n + 1);
        QCOMPARE(filledRows(), n + 1);
        for (int k = 0; k <= n; ++k) {
            const StriplineSection& s = r.sections[std::size_t(k)];
            QCOMPARE(row(k), (QStringList{QString::fromStdString(signPositionText(s.width_mm)),
                                          QString::fromStdString(signPositionText(s.length_mm)),
                                          QString::fromStdString(signPositionText(s.gap_mm))}));
            // Row k equals row n − k; for order 4 that pairs row 0 with row 4 and row 1 with row
            // 3.
            QCOMPARE(row(k), row(n - k));
        }
    }

    void substrateMaterials_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("shown");
        QTest::newRow("glass fibre laminate") << "Стеклотекстолит"
                                              << " 4.8";
        QTest::newRow("PTFE") << "Фторопласт"
                              << " 2.3";
        QTest::newRow("ceramic") << "Керамика"
                                 << " 6.8";
        QTest::newRow("sapphire") << "Сапфирит"
                                  << " 10";
    }
    void substrateMaterials() {
        QFETCH(QString, material);
        QFETCH(QString, shown);
        // The comma locale is set first, so the permittivity the list writes is checked to keep
        // its full stop.
        QLocale::setDefault(QLocale("ru_RU"));
        chooseItem("matpod", material);
        QCOMPARE(edit("dipro")->text(), shown);
        // Picking a material makes no sound and shows no message.
        QVERIFY(scripted->cues.isEmpty());
        // Start reads the permittivity from the field: the same rows as the number typed.
        QStringList typed = kExample;
        // Typed without the sign space, as a user would enter it; the design must match the one
        // Start makes from the list-filled field.
        typed[5] = shown.trimmed();
        design("Opt1", "3", typed);
        QCOMPARE(filledRows(), 4);
        const QStringList rowsTyped = row(0) + row(1);
        // Moving to another material first makes the return a real change of item, so the list
        // writes the field again.
        chooseItem("matpod", material == "Керамика" ? "Сапфирит" : "Керамика");
        chooseItem("matpod", material);
        QCOMPARE(edit("dipro")->text(), shown);
        start();
        // The rows from the list-written permittivity equal those from the typed number.
        QCOMPARE(row(0) + row(1), rowsTyped);
    }

    void chebyshevOfOrder2FallsBack_data() {
        QTest::addColumn<bool>("orderChosenLast");
        QTest::newRow("Chebyshev chosen while the list shows 2") << false;
        QTest::newRow("order 2 chosen while Chebyshev is selected") << true;
    }
    void chebyshevOfOrder2FallsBack() {
        QFETCH(bool, orderChosenLast);
        if (orderChosenLast) {
            // Order 5 is set first so that Chebyshev is accepted; only the later change to 2
            // triggers the fallback.
            chooseItem("pofil", "5");
            choose("Opt2");
            scripted->clear();
            chooseItem("pofil", "2");
        } else {
            chooseItem("pofil", "2");
            scripted->clear();
            choose("Opt2");
        }
        // The error cue comes first, then the clear, whichever of the two choices comes last.
        QCOMPARE(scripted->cues, (QList<Cue>{Cue::Error, Cue::Clear}));
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, QString("Фильтр Чебышева должен быть не менее чем 3-го порядка !"));
        QCOMPARE(scripted->messages[0].title, QString("Kelvra"));
        // The window switches to Butterworth instead of keeping an invalid Chebyshev of order 2.
        QVERIFY(option("Opt1")->isChecked() && !option("Opt2")->isChecked());
        enter(kExample);
        start();
        // Three rows: the design runs as Butterworth of order 2, giving 2 + 1 sections.
        QCOMPARE(filledRows(), 3);
    }

    void refusals_data() {
        QTest::addColumn<QString>("characteristic");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        // The text messageFor(100) returns, shared by every refusal here except the missing
        // characteristic and the foil limit.
        const QString common = Modul1::messageFor(100)->text;
        const QString foil = "Толщина фольги должна быть меньше учетверенной толщины подложки ! "
                             "Проверьте толщину фольги и толщину подложки !";
        // Copies the worked example with one value replaced, so each row breaks a single input.
        auto with = [](int i, const QString& v) {
            QStringList values = kExample;
            values[i] = v;
            return values;
        };
        // An empty emptied name means no field is expected to be cleared.
        QTest::newRow("no order chosen: nothing emptied") << "Opt1"
                                                          << "" << kExample << "" << common;
        QTest::newRow("neither characteristic chosen") << ""
                                                       << "3" << kExample << ""
                                                       << "Выберите тип фильтра: Баттерворта или Чебышева !";
        QTest::newRow("load 0") << "Opt1"
                                << "3" << with(4, "0") << "sopnag" << common;
        QTest::newRow("load refused before a bad lower edge") << "Opt1"
                                                              << "3" << with(4, "abc") << "sopnag" << common;
        QTest::newRow("lower edge empty") << "Opt1"
                                          << "3" << with(0, "") << "niz" << common;
        QTest::newRow("edges equal") << "Opt1"
                                     << "3" << with(1, "950") << "verx" << common;
        QTest::newRow("upper edge below lower") << "Opt2"
                                                << "5" << with(1, "900") << "verx" << common;
        QTest::newRow("foil 0") << "Opt1"
                                << "3" << with(2, "0") << "tolfol" << common;
        QTest::newRow("substrate negative") << "Opt1"
                                            << "3" << with(3, "-1.5") << "tolpod" << common;
        // With a substrate of 1.5 mm, 4 × 1.5 = 6, so a foil of exactly 6 is refused as well: the
        // foil must stay strictly below four substrate thicknesses.
        QTest::newRow("foil of four substrate thicknesses") << "Opt1"
                                                            << "3" << with(2, "6") << "tolfol" << foil;
        QTest::newRow("foil thicker than four substrate thicknesses") << "Opt1"
                                                                      << "3" << with(2, "7") << "tolfol" << foil;
        QTest::newRow("permittivity 0") << "Opt1"
                                        << "3" << with(5, "0") << "dipro" << common;
        // 0.5 lies below 1 and is refused, as is 0.
        QTest::newRow("permittivity below that of vacuum") << "Opt1"
                                                           << "3" << with(5, "0.5") << "dipro" << common;
        // 1e999 is beyond the range of double, so it is refused like any unreadable number.
        QTest::newRow("upper edge beyond the number range") << "Opt1"
                                                            << "3" << with(1, "1e999") << "verx" << common;
    }
    void refusals() {
        QFETCH(QString, characteristic);
        QFETCH(QString, order);
        QFETCH(QStringList, values);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        // With a characteristic, the rows of an earlier design are there, and every Start empties
        // them first; the centre frequency stays. Without one, the window is as it opened.
        QString centre;
        if (!characteristic.isEmpty()) {
            // The order-5 design leaves six filled rows and a centre of 1000, so the refusal's
            // emptying of rows and keeping of the centre can both be seen.
            design("Opt1", "5", kExample);
            QCOMPARE(filledRows(), 6);
            centre = edit("centf")->text();
            QCOMPARE(centre, QString("1000"));
            choose(characteristic);
        }
        Entries inputs = typed(kInputs, values);
        // Set on the list directly, because the driver only chooses entries that exist; -1
        // restores the state at opening.
        if (order.isEmpty())
            list("pofil")->setCurrentIndex(-1); // as the window opens: nothing chosen
        else
            inputs.prepend(chosen("pofil", order));
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = inputs, .emptied = emptied, .message = message, .kept = {{"centf", centre}}}));
        // A refused Start leaves no row shown, whether or not an earlier design had filled them.
        QCOMPARE(filledRows(), 0);
    }

    // A section that cannot be made: errsound and the message naming the section and its limit; no
    // row is shown; as at every Start that passed its checks, donesound and the centre frequency first.
    void sectionCannotBeMade() {
        // Only the band changes from the worked example, to 900–1100 MHz at order 5; the checks
        // pass, so the centre 1000 is still written before the section search gives up.
        design("Opt1", "5", QStringList{"900", "1100", "0.035", "1.5", "50", "4.8"});
        QCOMPARE(edit("centf")->text(), QString("1000"));
        QCOMPARE(filledRows(), 0);
        const StriplineFilterResult r =
            designStriplineFilter({StriplineCharacteristic::Butterworth, 5, 50, 900, 1100, 0.035, 1.5, 4.8});
        QCOMPARE(r.outcome, StriplineFilterOutcome::SectionCannotBeMade);
        // Done sounds when the checks pass, before the search; Error follows when a section fails.
        QCOMPARE(scripted->cues, (QList<Cue>{Cue::Done, Cue::Error}));
        QCOMPARE(scripted->messages.size(), 1);
        QVERIFY(scripted->messages[0].text.startsWith("Отрезок W1 выполнить нельзя: зазор S1 получается"));
        QCOMPARE(scripted->messages[0].text, QString::fromStdString(sectionRefusalText(r)));
        QCOMPARE(scripted->messages[0].title, QString("Kelvra"));
        // After the message the window is back waiting for input.
        QVERIFY(window->isWaiting());
    }

    void escEmptiesEveryField() {
        chooseItem("matpod", "Керамика");
        design("Opt2", "3", kExample);
        // Only the Esc cue should remain for the check at the end.
        scripted->clear();
        QTest::keyClick(edit("verx"), Qt::Key_Escape);
        for (const QString& name : kInputs)
            QCOMPARE(edit(name)->text(), QString());
        QCOMPARE(edit("centf")->text(), QString());
        for (int k = 0; k < 4; ++k)
            QCOMPARE(row(k), (QStringList{"", "", ""}));
        // Esc clears the text fields but leaves the characteristic, order and material as chosen.
        QVERIFY(option("Opt2")->isChecked());
        QCOMPARE(list("pofil")->currentText(), QString("3"));
        QCOMPARE(list("matpod")->currentText(), QString("Керамика"));
        // Focus returns to the first input so typing can start again.
        QVERIFY(edit("niz")->hasFocus());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    }

    void reportExactText_data() {
        QTest::addColumn<bool>("escBeforeSaving");
        QTest::addColumn<QStringList>("lines");
        // 58 underscores frame the header block of the report.
        const QString u58(58, '_');
        // Values after "text , ," start at column 43, after "text ," at the next zone after the text.
        const QStringList head{"Фильтр на полосковых резонаторах, Баттерворта,  3 порядка.",
                               u58,
                               "Материал подложки,  - " + QString(20, ' ') + "Стеклотекстолит",
                               "Толщина подложки, мм. - " + QString(18, ' ') + " 1.5 ",
                               "Толщина фольги - " + QString(25, ' ') + " 0.035 ",
                               "Диэлектрическая проницаемость - " + QString(10, ' ') + " 4.8 ",
                               "Нижняя частота фильтра, МГц - " + QString(12, ' ') + " 950 ",
                               "Верхняя частота фильтра, МГц - " + QString(11, ' ') + " 1050 ",
                               "Сопротивление нагрузки, Ом - " + QString(13, ' ') + " 50 ",
                               "Порядок фильтра - " + QString(24, ' ') + " 3 ",
                               u58};
        // One report line per row: width, length and gap of section k, joined by "**", with the
        // row texts as the window shows them.
        auto section = [](int k, const QStringList& r) {
            const QString n = QString::number(k);
            return "Ширина полосы W" + n + "-" + r[0] + "**Длина полосы W" + n + "-" + r[1] + "**Ширина зазора S" + n +
                   "-" + r[2];
        };
        QTest::newRow("after the worked example") << false
                                                  << head + QStringList{section(0, kOuterRow), section(1, kInnerRow),
                                                                        section(2, kInnerRow), section(3, kOuterRow)};
        // Esc empties the fields, not the design the report describes.
        QTest::newRow("after Esc: the last computed design")
            << true << head + QStringList{section(0, kOuterRow), section(1, kInnerRow), section(2, kInnerRow),
                                          section(3, kOuterRow)};
    }
    void reportExactText() {
        QFETCH(bool, escBeforeSaving);
        QFETCH(QStringList, lines);
        chooseItem("matpod", "Стеклотекстолит");
        design("Opt1", "3", kExample);
        if (escBeforeSaving)
            QTest::keyClick(edit("niz"), Qt::Key_Escape);
        // Removing any earlier file means the comparison sees only what this save writes.
        QFile::remove(folder.filePath("stripline.txt"));
        // The saved file must match the expected lines joined with CR LF.
        QCOMPARE(saveAs("stripline.txt"), crlfLines(lines));
    }

    // Before any Start: no characteristic word, order 0, the inputs 0 and the one row of section 0
    // empty; the material as the list shows it (nothing chosen yet).
    void reportBeforeAnyStart() {
        // Read through reportLines without a save, since no Start has run. The characteristic word
        // is empty, numbers are 0 with their sign spaces, and the material value is empty because
        // no item is chosen.
        const std::string u58(58, '_');
        const std::vector<std::string> expected{"Фильтр на полосковых резонаторах, ,  0 порядка.",
                                                u58,
                                                "Материал подложки,  - " + std::string(20, ' '),
                                                "Толщина подложки, мм. - " + std::string(18, ' ') + " 0 ",
                                                "Толщина фольги - " + std::string(25, ' ') + " 0 ",
                                                "Диэлектрическая проницаемость - " + std::string(10, ' ') + " 0 ",
                                                "Нижняя частота фильтра, МГц - " + std::string(12, ' ') + " 0 ",
                                                "Верхняя частота фильтра, МГц - " + std::string(11, ' ') + " 0 ",
                                                "Сопротивление нагрузки, Ом - " + std::string(13, ' ') + " 0 ",
                                                "Порядок фильтра - " + std::string(24, ' ') + " 0 ",
                                                u58,
                                                "Ширина полосы W0-**Длина полосы W0-**Ширина зазора S0-"};
        QCOMPARE(window->reportLines(), expected);
    }

    void cancelledSaveWritesNothing() {
        design("Opt1", "3", kExample);
        // The hook is registered before the menu item is pressed, so it acts on the dialog that
        // press opens: a name is typed, then the cancel button is clicked.
        whenSaveDialogOpens([](Dialog* dialog) {
            dialog->findChild<QLineEdit*>("imf")->setText("never.txt");
            QTest::mouseClick(dialog->findChild<QPushButton*>("otmena"), Qt::LeftButton);
        });
        driver->press("savpl");
        // The shared cancel flag records that the dialog was dismissed.
        QCOMPARE(kelvra::cancelflag, 1);
        // Even with a name typed, cancelling must not create the file.
        QVERIFY(!QFile::exists(folder.filePath("never.txt")));
    }
};

QTEST_MAIN(TestPolosk)
#include "test_Polosk.moc"
