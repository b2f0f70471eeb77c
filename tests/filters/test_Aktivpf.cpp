// The active band-pass filter window driven through its real controls offscreen: worked examples,
// refusals, Esc, the report written through the file-name dialog, and the shown resistances
// analysed as a circuit.
#include "filters/Aktivpf.h"
#include "framework/Dialog.h"
#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "framework/number_rules.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowCases.h"
#include "support/WindowDriver.h"

#include "mfb_bandpass_circuit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

// Every text field the window has, inputs and results alike; controlsAtCreation requires each one
// to start empty and centred, and only those also in kResults to be read-only.
const QStringList kFields{"fcentr", "fpol", "kond", "rt1", "rt2", "rt3", "dob"};
// The result fields in the order their shown texts are listed, so kFirstShown[i] and the `shown`
// lists of the worked examples pair with kResults[i] by index.
const QStringList kResults{"rt1", "rt2", "rt3", "dob"};
// The inputs in the order they are given: centre frequency, band width, gain (an editable list), capacitance.
const QStringList kInputs{"fcentr", "fpol", "koper", "kond"};
// Start is clicked; the window then puts the focus on the centre frequency.
const CaseForm kForm{};

// A design that computes, shown before the refusals.
const Entries kFirstDesign = typed(kInputs, {"1", "0.1", "1", "10"});
// For f0 1 kHz, band width 0.1 kHz (Q = 10), gain 1 and 10 nF: R1 = Q/(2π·f0·C·K) = 159155 Ω, R2 =
// Q/(π·f0·C) = 318310 Ω, and R3 = R1/(2Q²−K) = 159155/199 ≈ 800 Ω, shown in kOhm.
const QStringList kFirstShown{"159.15", "318.31", "0.8", "10"};

// Builds a worked example whose inputs are typed in kInputs order and whose results are read back
// from kResults, with the focus expected on the centre frequency afterwards.
WorkedExample example(const QStringList& inputs, const QString& locale, const QStringList& shown) {
    return {.inputs = typed(kInputs, inputs), .results = kResults, .shown = shown, .locale = locale, .focus = "fcentr"};
}

// The first design's results stay; only the input blamed is emptied.
RefusalCase refusal(const QStringList& inputs, const QString& blamed) {
    // The refusal runs only after kFirstDesign has computed, so the check can see that the earlier
    // results survive the refused Start.
    return {.inputs = typed(kInputs, inputs),
            .emptied = blamed,
            .focus = "fcentr",
            .computedFirst = kFirstDesign,
            .firstResults = kResults,
            .firstShown = kFirstShown};
}

} // namespace

// Each test slot gets a fresh window from init and loses it in cleanup, while the temporary folder
// and the changed working directory last for the whole run.
class TestAktivpf : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowDriver> driver;
    // Borrowed from the driver and valid only between init and cleanup; it records the cues and
    // message boxes the window produces.
    ScriptedPlatform* scripted = nullptr;
    // A QPointer, so a window destroyed together with the driver reads as null rather than
    // dangling.
    QPointer<Aktivpf> window;
    // The working directory during the run, so report names given without a folder land here and
    // vanish with the folder.
    QTemporaryDir folder;
    QString startDirectory;

    // Controls are found by object name; a wrong name yields null and the test crashes at the
    // first use.
    QLineEdit* edit(const QString& name) const { return window->findChild<QLineEdit*>(name); }
    QComboBox* gain() const { return window->findChild<QComboBox*>("koper"); }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    // Presses the real Start button with the mouse, so the computation runs through the same
    // signal path a user would trigger.
    void start() { QTest::mouseClick(window->findChild<QPushButton*>("strt"), Qt::LeftButton); }

    void enter(const QString& f0, const QString& bw, const QString& k, const QString& c) {
        // Text fields are cleared and then typed key by key, so their validators and key handling
        // take part.
        for (const auto& [name, text] : {std::pair{"fcentr", f0}, {"fpol", bw}, {"kond", c}}) {
            edit(name)->clear();
            QTest::keyClicks(edit(name), text);
        }
        // The gain is set as edit text, not chosen from the list, so any value such as 1.99 or
        // 1e999 can be given.
        gain()->setEditText(k);
    }

    // Answers the next save dialog with the given name, triggers Save, and returns whatever the
    // file holds afterwards; because the working directory is the temporary folder, a bare name
    // ends up in it.
    QByteArray saveAs(const QString& name) {
        whenSaveDialogOpens([name](Dialog* dialog) { nameAndSave(dialog, name); });
        action("svpl")->trigger();
        return kelvra::testing::readAll(folder.filePath(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        startDirectory = QDir::currentPath();
        // Makes the temporary folder the current directory so that saved reports and the expected
        // reportpath both resolve inside it.
        QVERIFY(QDir::setCurrent(folder.path()));
    }
    // Restores the directory taken in initTestCase so later code does not run inside a removed
    // folder.
    void cleanupTestCase() { QDir::setCurrent(startDirectory); }

    void init() {
        driver = std::make_unique<WindowDriver>();
        // A null window here fails the test before any slot dereferences it.
        window = driver->open<Aktivpf>();
        QVERIFY(window);
        scripted = &driver->platform();
    }
    // Dropping the driver disposes of the window and the platform; `scripted` dangles until the
    // next init sets it again.
    void cleanup() { driver.reset(); }

    // Checks the window as built: captions, the gain list with its default, empty and centred
    // fields, the menu entries, and the picture box.
    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Aktivpf"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        QCOMPARE(window->startflag, 0);
        QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QString("Расчет полосового фильтра"));
        QStringList captions;
        for (QLabel* label : window->findChildren<QLabel*>())
            captions << label->text();
        for (const char* caption :
             {"Центральная частота , кГц", "Ширина полосы пропускания, кГц", "Коэффициент передачи",
              "Емкость конденсатора, нФ", "R1, кОм", "R2, кОм", "R3, кОм", "Добротность фильтра"})
            QVERIFY2(captions.contains(QString::fromUtf8(caption)), caption);
        QStringList items;
        for (int i = 0; i < gain()->count(); ++i)
            items << gain()->itemText(i);
        QCOMPARE(items, QStringList({"1", "2", "4", "6", "8", "10", "20"}));
        QVERIFY(gain()->isEditable());
        QCOMPARE(gain()->currentText(), QString("1"));
        for (const QString& name : kFields) {
            QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
            QCOMPARE(edit(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QCOMPARE(edit(name)->isReadOnly(), kResults.contains(name));
        }
        QCOMPARE(window->findChild<QPushButton*>("strt")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QMenu*>("fl")->title(), QString("Файл"));
        QCOMPARE(action("svpl")->text(), QString("Сохранить"));
        QCOMPARE(action("expl")->text(), QString("Выход"));
        QCOMPARE(action("hlp")->text(), QString("Справка"));
        auto* image = window->findChild<DrawingBox*>("Image1");
        QVERIFY(image);
        // The picture box must show drawing 100 when that resource file is present and nothing (0)
        // otherwise, so the test passes with or without the resource.
        QCOMPARE(image->drawing(), QFile::exists(DrawingBox::resourcePath(100)) ? 100 : 0);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void workedExamples_data() {
        QTest::addColumn<WorkedExample>("example");
        QTest::newRow("Q 10, gain 1: R3 = R1/199")
            << example({"1", "0.1", "1", "10"}, "C", {"159.15", "318.31", "0.8", "10"});
        // Q = 1/3 is shown with all its digits rather than rounded; R3 = 53052/(2/9 − 0.1) ≈ 43406
        // Ω, which shows as 43.406.
        QTest::newRow("Q 1/3 shown unrounded with gain 0.1")
            << example({"1", "3", "0.1", "10"}, "C", {"53.05", "10.61", "43.406", "0.333333333333333"});
        QTest::newRow("comma locale")
            << example({"1", "3", "0.1", "10"}, "ru_RU", {"53,05", "10,61", "43,406", "0,333333333333333"});
        QTest::newRow("gain 10 from the list, 1 nF")
            << example({"10", "1", "10", "1"}, "C", {"15.92", "318.31", "0.838", "10"});
        QTest::newRow("typed gain 1.99 just below 2Q^2")
            << example({"1", "1", "1.99", "10"}, "C", {"8", "31.83", "1591.549", "1"});
        // R3 = 15.9155 / 19999 kOhm: three digits, where three decimals would show 0.001.
        QTest::newRow("Q 100, gain 1: R3 keeps three significant digits")
            << example({"100", "1", "1", "10"}, "C", {"15.92", "31.83", "0.000796", "100"});
        // An input with a decimal comma is read as 0.1 even in the C locale and gives the same
        // results as the first row.
        QTest::newRow("decimal comma in an input")
            << example({"1", "0,1", "1", "10"}, "C", {"159.15", "318.31", "0.8", "10"});
    }
    void workedExamples() {
        QFETCH(WorkedExample, example);
        KELVRA_CASE(checkWorkedExample(*driver, kForm, example));
        // A successful computation leaves startflag at 0.
        QCOMPARE(window->startflag, 0);
    }

    void refusals_data() {
        QTest::addColumn<RefusalCase>("refusal");
        QTest::newRow("centre frequency empty") << refusal({"", "0.1", "1", "10"}, "fcentr");
        QTest::newRow("centre frequency text") << refusal({"abc", "0.1", "1", "10"}, "fcentr");
        QTest::newRow("centre frequency beyond the number range") << refusal({"1e999", "0.1", "1", "10"}, "fcentr");
        QTest::newRow("band width 0") << refusal({"1", "0", "1", "10"}, "fpol");
        QTest::newRow("band width beyond the number range") << refusal({"1", "1e999", "1", "10"}, "fpol");
        QTest::newRow("gain beyond the number range") << refusal({"1", "0.1", "1e999", "10"}, "koper");
        QTest::newRow("capacitance beyond the number range") << refusal({"1", "0.1", "1", "1e999"}, "kond");
        QTest::newRow("band width negative") << refusal({"1", "-5", "1", "10"}, "fpol");
        QTest::newRow("gain 0") << refusal({"1", "0.1", "0", "10"}, "koper");
        QTest::newRow("gain negative") << refusal({"1", "0.1", "-2", "10"}, "koper");
        QTest::newRow("capacitance empty after three good inputs") << refusal({"1", "0.1", "1", ""}, "kond");
        // With every input wrong, only the first one in input order is blamed and emptied.
        QTest::newRow("all wrong: centre frequency only") << refusal({"0", "0", "0", "0"}, "fcentr");
        // The gain is checked before the capacitance, so the gain alone is blamed here.
        QTest::newRow("gain and capacitance wrong: gain only") << refusal({"1", "0.1", "x", "-1"}, "koper");
    }
    void refusals() {
        QFETCH(RefusalCase, refusal);
        KELVRA_CASE(checkRefusal(*driver, kForm, refusal));
    }

    void bandTooWideForTheGain_data() {
        QTest::addColumn<QStringList>("inputs");
        // Q = 1/3 gives 2Q² ≈ 0.22, less than the gain 1; the third row gives 2·2² = 8 < 20. The
        // second row shows that equality is refused as well.
        QTest::newRow("Q 1/3 with gain 1") << QStringList{"1", "3", "1", "10"};
        QTest::newRow("2Q^2 equal to the gain") << QStringList{"1", "1", "2", "10"};
        QTest::newRow("gain 20 from the list with Q 2") << QStringList{"10", "5", "20", "10"};
    }
    void bandTooWideForTheGain() {
        QFETCH(QStringList, inputs);
        // Computes the gain-10 worked example first so that its results are the ones that must
        // survive the refusal.
        enter("10", "1", "10", "1");
        start();
        const QStringList earlier{"15.92", "318.31", "0.838", "10"};
        enter(inputs[0], inputs[1], inputs[2], inputs[3]);
        // Drops the cues and messages from the first Start so that only those of the refused one
        // are counted.
        scripted->clear();
        start();
        // The refused inputs stay as typed, unlike the refusals above, where the input blamed is
        // emptied.
        QCOMPARE(edit("fcentr")->text(), inputs[0]);
        QCOMPARE(edit("fpol")->text(), inputs[1]);
        QCOMPARE(gain()->currentText(), inputs[2]);
        QCOMPARE(edit("kond")->text(), inputs[3]);
        for (int i = 0; i < kResults.size(); ++i)
            QCOMPARE(edit(kResults[i])->text(), earlier[i]);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        const ShownMessage& box = scripted->messages[0];
        QVERIFY2(box.text.contains("Уменьшите ширину полосы пропускания или коэффициент передачи"),
                 qPrintable(box.text));
        QVERIFY(box.text.contains("2·Q² > K"));
        QCOMPARE(box.icon, MessageIcon::Warning);
        QCOMPARE(box.title, QString("Kelvra"));
        QVERIFY(window->isWaiting());

        // The report still holds the last design that could be built.
        QVERIFY(saveAs("kept.txt").contains("318.31"));
    }

    // Inputs that each pass their check but give a resistance beyond the range of numbers.
    void resistanceBeyondTheNumberRange() {
        // A valid design first, so that its R2 of 318.31 can be seen to survive.
        enter("1", "0.1", "1", "10");
        start();
        // Q = 1 kHz/1e-300 kHz = 1e300 and C = 1e-10 nF are each accepted on their own, but a
        // resistance computed from them lies beyond the range of doubles.
        enter("1", "1e-300", "1", "1e-10");
        scripted->clear();
        start();
        QCOMPARE(edit("fpol")->text(), QString("1e-300"));
        QCOMPARE(edit("kond")->text(), QString("1e-10"));
        QCOMPARE(edit("rt2")->text(), QString("318.31"));
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        // The text must be exactly the one Modul1::messageFor(100) gives.
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
        QVERIFY(window->isWaiting());
    }

    void escEmptiesEverythingButTheGain() {
        enter("1", "0.1", "4", "10");
        start();
        QVERIFY(!edit("rt1")->text().isEmpty());
        scripted->clear();
        // Esc sent to any field, here the band width, clears the whole form.
        QTest::keyClick(edit("fpol"), Qt::Key_Escape);
        for (const QString& name : kFields)
            QVERIFY2(edit(name)->text().isEmpty(), qPrintable(name));
        // The gain list keeps its typed value 4 through Esc.
        QCOMPARE(gain()->currentText(), QString("4"));
        QVERIFY(edit("fcentr")->hasFocus());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});

        // After Esc, fields are typed without clearing, which shows they are truly empty; the kept
        // gain 4 then gives R1 = 159.15/4 = 39.79.
        for (const auto& [name, text] : {std::pair{"fcentr", "1"}, {"fpol", "0.1"}, {"kond", "10"}})
            QTest::keyClicks(edit(name), text);
        start();
        QCOMPARE(edit("rt1")->text(), QString("39.79"));
        QCOMPARE(edit("dob")->text(), QString("10"));
    }

    // Typed gains that are prefixes of list entries must not be completed to them: "1" gives R1
    // 159.15, not the 15.92 that gain 10 would give.
    void typedGainIsReadAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("r1");
        QTest::newRow("prefix of list entries 1 and 10") << "1"
                                                         << "159.15";
        QTest::newRow("prefix of list entry 20") << "2"
                                                 << "79.58";
        QTest::newRow("a value between the entries") << "2.5"
                                                     << "63.66";
    }
    void typedGainIsReadAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, r1);
        enter("1", "0.1", "", "10");
        // Typing key by key, unlike enter's setEditText, passes through the combo box's own
        // completion.
        QTest::keyClicks(gain()->lineEdit(), typed);
        QCOMPARE(gain()->currentText(), typed);
        start();
        QCOMPARE(edit("rt1")->text(), r1);
    }

    void enterMovesToTheNextField() {
        edit("fcentr")->setFocus();
        // Return moves the focus along the input order; from the capacitance it lands on Start
        // without pressing it, so no result appears.
        QTest::keyClick(edit("fcentr"), Qt::Key_Return);
        QVERIFY(edit("fpol")->hasFocus());
        edit("kond")->setFocus();
        QTest::keyClick(edit("kond"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("strt"));
        QVERIFY(edit("rt1")->text().isEmpty());
    }

    void reportExactText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<ReportCase>("report");
        // Each report line starts its value at column 28: a 10-character label plus 18 spaces, 9
        // plus 19 for R3, and 14 plus 14 for the quality factor. Each value is framed by one space
        // on each side.
        const QString dashes(30, '-');
        const auto report = [&dashes](QString r1, QString r2, QString r3) {
            return ReportCase{.inputs = kFirstDesign,
                              .save = "svpl",
                              .path = "band.txt",
                              .lines = {"      Полосовой фильтр", dashes, "R1, кОм - " + QString(18, ' ') + r1,
                                        "R2, кОм - " + QString(18, ' ') + r2, "R3, кОм -" + QString(19, ' ') + r3,
                                        "Добротность - " + QString(14, ' ') + " 10 ", dashes}};
        };
        QTest::newRow("full stop locale") << "C" << report(" 159.15 ", " 318.31 ", " 0.8 ");
        QTest::newRow("comma locale") << "ru_RU" << report(" 159,15 ", " 318,31 ", " 0,8 ");
    }
    void reportExactText() {
        QFETCH(QString, locale);
        QFETCH(ReportCase, report);
        // The default locale decides the decimal separator written into the report, as in the rows
        // above.
        QLocale::setDefault(QLocale(locale));
        KELVRA_CASE(checkReport(*driver, kForm, report));
        // The recorded path is absolute and uses native separators, built from the temporary
        // folder because the save dialog was given a bare name.
        QCOMPARE(kelvra::reportpath,
                 QDir::toNativeSeparators(QDir(folder.path()).absolutePath()) + QDir::separator() + "band.txt");
    }

    // Q goes into the report unrounded, R3 to three decimals, each after its print zones.
    void reportLinesOfAFractionalDesign() {
        // The default is set explicitly, since reportExactText may have left ru_RU as the default
        // locale.
        QLocale::setDefault(QLocale::c());
        enter("1", "3", "0.1", "10");
        start();
        const std::vector<std::string> expected{
            "      Полосовой фильтр",
            std::string(30, '-'),
            "R1, кОм - " + std::string(18, ' ') + " 53.05 ",
            "R2, кОм - " + std::string(18, ' ') + " 10.61 ",
            "R3, кОм -" + std::string(19, ' ') + " 43.406 ",
            "Добротность - " + std::string(14, ' ') + " 0.333333333333333 ",
            std::string(30, '-'),
        };
        // reportLines is compared directly, with no file and no dialog involved.
        QCOMPARE(window->reportLines(), expected);
    }

    void cancelledSaveWritesNothing() {
        enter("1", "0.1", "1", "10");
        start();
        // A name is typed before cancelling, so nothing may be written even though a name is
        // present.
        whenSaveDialogOpens([](Dialog* dialog) {
            dialog->findChild<QLineEdit*>("imf")->setText("never.txt");
            QTest::mouseClick(dialog->findChild<QPushButton*>("otmena"), Qt::LeftButton);
        });
        action("svpl")->trigger();
        // A cancelled dialog is reported through the global cancelflag, set to 1.
        QCOMPARE(kelvra::cancelflag, 1);
        QVERIFY(!QFile::exists(folder.filePath("never.txt")));
    }

    void saveBeforeAnyCalculationIsRefused() {
        bool dialogOpened = false;
        whenSaveDialogOpens([&dialogOpened](Dialog*) { dialogOpened = true; });
        action("svpl")->trigger();
        // Lets any queued dialog open, so that not opening at all is what the test observes.
        QCoreApplication::processEvents();
        QVERIFY(!dialogOpened);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        // The refusal message mentions the Start button.
        QVERIFY(scripted->messages[0].text.contains("Старт"));
    }

    void unwritableReportIsReported() {
        enter("1", "0.1", "1", "10");
        start();
        scripted->clear();
        // The folder does not exist, so opening the file fails.
        whenSaveDialogOpens([](Dialog* dialog) { nameAndSave(dialog, "no such folder/band.txt"); });
        action("svpl")->trigger();
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        // The message names the full native path of the failed file.
        QVERIFY(
            scripted->messages[0].text.contains(QDir::toNativeSeparators(folder.filePath("no such folder/band.txt"))));
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Stop);
        // A failed save leaves the computed results in place, and the next save to a valid name
        // still writes them.
        QCOMPARE(edit("rt1")->text(), QString("159.15"));
        QVERIFY(saveAs("after.txt").contains("159.15"));
    }

    // The resistances as shown, built into the drawn circuit, give the requested centre frequency,
    // quality factor and gain within what their rounding allows and within 2 %.
    void shownResistancesMeetTheRequest_data() {
        QTest::addColumn<QStringList>("inputs");
        // Each row checks Q = f0/bandwidth: 10, 5, 20 and 100.
        QTest::newRow("Q 10, gain 1") << QStringList{"1", "0.1", "1", "10"};
        QTest::newRow("Q 5, gain 8, 4.7 nF") << QStringList{"2", "0.4", "8", "4.7"};
        QTest::newRow("Q 20, gain 20, 100 kHz") << QStringList{"100", "5", "20", "0.33"};
        QTest::newRow("Q 100, gain 1, 100 kHz") << QStringList{"100", "1", "1", "10"};
    }
    void shownResistancesMeetTheRequest() {
        QFETCH(QStringList, inputs);
        enter(inputs[0], inputs[1], inputs[2], inputs[3]);
        start();
        // The resistances are taken from the rounded texts as shown, not from the window's
        // internal values, so the check covers what a user would build.
        const double r1 = val(edit("rt1")->text().toStdString()), r2 = val(edit("rt2")->text().toStdString()),
                     r3 = val(edit("rt3")->text().toStdString());
        // Converts the inputs to SI units: kHz to Hz and nF to F; q is the requested quality
        // factor.
        const double f0 = inputs[0].toDouble() * 1000, q = f0 / (inputs[1].toDouble() * 1000), k = inputs[2].toDouble(),
                     c = inputs[3].toDouble() * 1e-9;
        QCOMPARE(val(edit("dob")->text().toStdString()), q);
        // The kOhm values are scaled to ohms before the circuit is built and then measured at the
        // requested centre frequency.
        const mfb::Measured built = mfb::measure(mfb::MfbCircuit(r1 * 1e3, r2 * 1e3, r3 * 1e3, c), f0);
        // Within what the shown decimals allow, and never beyond 2 %.
        const double bound = std::min(mfb::roundingBound(r1, r2, r3), 0.02);
        QVERIFY2(mfb::relativeError(built.centre_Hz, f0) <= bound, qPrintable(QString::number(built.centre_Hz)));
        QVERIFY2(mfb::relativeError(built.q, q) <= bound, qPrintable(QString::number(built.q)));
        QVERIFY2(mfb::relativeError(built.gain, k) <= bound, qPrintable(QString::number(built.gain)));
    }
};

// Creates the application and runs each private slot in turn, with init before it and cleanup
// after it.
QTEST_MAIN(TestAktivpf)
#include "test_Aktivpf.moc"
