// The push-pull converter window driven through its real controls offscreen: both steps of the
// worked example, the refusals of each step, the two waiting points with Esc between them, and
// the report written through the file-name dialog.
#include "power/DCA.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "power_window_test.h"
#include "support/WindowCases.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

const QStringList kStep1Fields{"vyxnap", "toknag", "indnas", "chastpre", "stat", "Napit"};
const QStringList kStep1Example{"12", "1", "0.3", "20", "20", "12"};
const QStringList kStep1Results{"rasplo", "tokkol", "naptran"};
const QStringList kStep2Results{"rr1", "rr2", "ww1", "ww2", "ww3", "wwd1", "wwd2", "wwd3"};
const QStringList kStep2Shown{"1090.9", "48.5", "9", "12", "4.1", "0.81", "0.6", "0.19"};
const QStringList kStep2Fields{"vodplo", "napnas"};
const CaseForm kForm{.start = QStringLiteral("start1")};

QString n(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }

} // namespace

class TestDCA : public PowerWindowTest {
    Q_OBJECT

    QPointer<DCA> window;
    QTemporaryDir folder;

    void fillStep1(const QStringList& texts, const QString& efficiency = "0.8") {
        for (int i = 0; i < kStep1Fields.size(); ++i)
            type(kStep1Fields[i], texts[i]);
        choose("kpol", efficiency);
    }
    void step1(const QStringList& texts = kStep1Example) {
        fillStep1(texts);
        press("start1");
    }
    void step2(const QString& section, const QString& ube) {
        type("vodplo", section);
        type("napnas", ube);
        press("start2");
    }
    QStringList shown(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names)
            texts << textOf(name);
        return texts;
    }

private slots:
    void init() {
        window = openWith<DCA>();
        QVERIFY(window->isWaiting());
    }
    void cleanup() { closeWindow(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("DCA"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        const QList<std::pair<const char*, const char*>> labels{
            {"Label1", "Расчет преобразователей типа DC-DC / DC-AC."},
            {"Label2", "Выходное напряжение, В"},
            {"Label3", "Ток нагрузки, А"},
            {"Label4", "Индукция насыщения сердечника,  Вm"},
            {"Label5", "Частота преобразования, кГц"},
            {"Label6", "Статический коэффициент передачи тока,  h21э"},
            {"Label7", "Напряжение питания, В"},
            {"Label8", "КПД преобразователя"},
            {"Label9", "Расчетная площадь сечения сердечника, см"},
            {"Label10", "Ток коллектора , максимальный, А"},
            {"Label11", "Напряжение транзистора, Uкэ максимальное, В"},
            {"Label12", "Введите площадь сердечника, см (не менее расчетной!)"},
            {"Label13", "Напряжение насыщения база-эмиттер , В"},
            {"Label14", "R1, Ом"},
            {"Label15", "R2, Ом"},
            {"Label16", "W1, вит. х 2"},
            {"Label17", "W1, диам. провода, мм"},
            {"Label18", "W2, вит."},
            {"Label19", "W2, диам. провода, мм"},
            {"Label20", "W3, вит. х 2"},
            {"Label21", "W3, диам. провода, мм"},
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        auto* kpol = window->findChild<QComboBox*>("kpol");
        QVERIFY(!kpol->isEditable());
        QCOMPARE(kpol->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < kpol->count(); ++i)
            items << kpol->itemText(i);
        QCOMPARE(items, QStringList({"0.6", "0.7", "0.75", "0.8", "0.85", "0.9"}));
        for (const QString& name : kStep1Fields + QStringList{"vodplo", "napnas"})
            QVERIFY2(!field(name)->isReadOnly(), qPrintable(name));
        for (const QString& name : kStep1Results + kStep2Results) {
            QVERIFY2(field(name)->isReadOnly(), qPrintable(name));
            QCOMPARE(field(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QCOMPARE(window->findChild<QPushButton*>("start1")->text(), QString("Старт 1"));
        QCOMPARE(window->findChild<QPushButton*>("start2")->text(), QString("Старт 2"));
        QCOMPARE(window->findChild<QMenu*>("fl")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("sv")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("ex")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->findChild<DrawingBox*>("Image1")->drawing(),
                 QFile::exists(DrawingBox::resourcePath(119)) ? 119 : 0);
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void workedExampleThroughBothSteps_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("step1Shown");
        QTest::addColumn<QStringList>("step2Shown");
        QTest::newRow("full stop") << "C" << QStringList{"0.4", "1.82", "30"} << kStep2Shown;
        QStringList comma = kStep2Shown;
        comma.replaceInStrings(".", ",");
        QTest::newRow("comma locale") << "ru_RU" << QStringList{"0,4", "1,82", "30"} << comma;
    }
    void workedExampleThroughBothSteps() {
        QFETCH(QString, locale);
        QFETCH(QStringList, step1Shown);
        QFETCH(QStringList, step2Shown);
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed(kStep1Fields, kStep1Example) + Entries{chosen("kpol", "0.8")},
                                        .results = kStep1Results,
                                        .shown = step1Shown,
                                        .locale = locale,
                                        .focus = "vodplo",
                                        .silentEntry = true}));
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed(kStep2Fields, {"0.5", "0.8"}),
                                        .results = kStep2Results,
                                        .shown = step2Shown,
                                        .locale = locale,
                                        .focus = "vyxnap",
                                        .start = "start2",
                                        .silentEntry = true}));
        QCOMPARE(window->startflag, 0);
    }

    // Step 2 works with the step-1 values of the last successful step 1, not the fields as they
    // stand, and a successful step 2 waits for step 1 again.
    void step2UsesTheLastSuccessfulStep1() {
        step1();
        type("Napit", "24");
        step2("0.5", "0.8");
        QCOMPARE(shown(kStep2Results), kStep2Shown);
        scripted->clear();
        step2("0.6", "0.8");
        QCOMPARE(shown(kStep2Results), kStep2Shown);
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(window->startflag, 2);
    }

    void step1Refusals_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QString>("blamed");
        QTest::addColumn<QString>("message");
        const QString common = Modul1::messageFor(100)->text;
        const QString supply =
            QString::fromUtf8("Напряжение питания должно быть больше 2 В: около 2 В падает на транзисторе в насыщении. "
                              "Увеличьте напряжение питания !");
        QTest::newRow("output voltage empty") << QStringList{"", "1", "0.3", "20", "20", "12"} << "0.8"
                                              << "vyxnap" << common;
        QTest::newRow("load current 0") << QStringList{"12", "0", "0.3", "20", "20", "12"} << "0.8"
                                        << "toknag" << common;
        QTest::newRow("induction text") << QStringList{"12", "1", "abc", "20", "20", "12"} << "0.8"
                                        << "indnas" << common;
        QTest::newRow("frequency negative") << QStringList{"12", "1", "0.3", "-20", "20", "12"} << "0.8"
                                            << "chastpre" << common;
        QTest::newRow("supply 0") << QStringList{"12", "1", "0.3", "20", "20", "0"} << "0.8"
                                  << "Napit" << common;
        QTest::newRow("no efficiency chosen") << kStep1Example << ""
                                              << "" << common;
        QTest::newRow("gain 0") << QStringList{"12", "1", "0.3", "20", "0", "12"} << "0.8"
                                << "stat" << common;
        QTest::newRow("supply exactly 2 V") << QStringList{"12", "1", "0.3", "20", "20", "2"} << "0.8"
                                            << "Napit" << supply;
        QTest::newRow("supply 1.5 V") << QStringList{"12", "1", "0.3", "20", "20", "1.5"} << "0.8"
                                      << "Napit" << supply;
        QTest::newRow("first failure only") << QStringList{"12", "0", "0.3", "20", "0", "1"} << ""
                                            << "toknag" << common;
        QTest::newRow("load current beyond the number range")
            << QStringList{"1e300", "1e300", "0.3", "20", "20", "12"} << "0.8"
            << "toknag" << common;
    }
    void step1Refusals() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, efficiency);
        QFETCH(QString, blamed);
        QFETCH(QString, message);
        Entries entries = typed(kStep1Fields, inputs);
        if (efficiency.isEmpty())
            choose("kpol", efficiency); // nothing chosen, as the window opens
        else
            entries << chosen("kpol", efficiency);
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = entries,
                                  .emptied = blamed,
                                  .message = message,
                                  .kept = typed(kStep1Results, QStringList(kStep1Results.size(), "earlier"))}));
        // Still waiting for step 1: step 2 computes nothing.
        scripted->clear();
        step2("0.5", "0.8");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(textOf("rr1"), QString());
    }

    void step2Refusals_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("ube");
        QTest::addColumn<QString>("blamed");
        QTest::newRow("section below the required 0.4") << "0.3"
                                                        << "0.8"
                                                        << "vodplo";
        QTest::newRow("section 0") << "0"
                                   << "0.8"
                                   << "vodplo";
        QTest::newRow("section text, Ube 0 too: section first") << "abc"
                                                                << "0"
                                                                << "vodplo";
        QTest::newRow("section below required, Ube 0: section first") << "0.3"
                                                                      << "0"
                                                                      << "vodplo";
        QTest::newRow("Ube 0") << "0.5"
                               << "0"
                               << "napnas";
        QTest::newRow("Ube empty") << "0.5"
                                   << ""
                                   << "napnas";
        QTest::newRow("Ube negative") << "0.5"
                                      << "-0.7"
                                      << "napnas";
    }
    void step2Refusals() {
        QFETCH(QString, section);
        QFETCH(QString, ube);
        QFETCH(QString, blamed);
        step1();
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = typed(kStep2Fields, {section, ube}),
                                  .emptied = blamed,
                                  .kept = typed(kStep2Results, QStringList(kStep2Results.size(), "")),
                                  .start = "start2",
                                  .silentEntry = true}));
        // A failed step 2 keeps waiting for step 2.
        step2("0.5", "0.8");
        QCOMPARE(shown(kStep2Results), kStep2Shown);
    }

    void step2BeforeStep1ComputesNothing() {
        fillStep1(kStep1Example);
        type("vodplo", "0.5");
        type("napnas", "0.8");
        scripted->clear();
        press("start2");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(window->startflag, 2);
        QCOMPARE(focusedName(), QString("vyxnap"));
        for (const QString& name : kStep1Results + kStep2Results)
            QVERIFY(textOf(name).isEmpty());
        // Step 1 then runs; the stray step-2 press is not taken by the step-2 waiting point.
        press("start1");
        QCOMPARE(shown(kStep1Results), QStringList({"0.4", "1.82", "30"}));
        QVERIFY(textOf("rr1").isEmpty());
    }

    void step1WhileWaitingForStep2ComputesNothing() {
        step1();
        type("vyxnap", "24");
        scripted->clear();
        press("start1");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(shown(kStep1Results), QStringList({"0.4", "1.82", "30"}));
        QCOMPARE(focusedName(), QString("vodplo"));
    }

    void escBetweenTheStepsGoesBackToStep1() {
        step1();
        type("vodplo", "0.5");
        scripted->clear();
        QTest::keyClick(field("vodplo"), Qt::Key_Escape);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        for (const QString& name : kStep1Fields + kStep1Results + kStep2Results + QStringList{"vodplo", "napnas"})
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(textOf("kpol"), QString("0.8"));
        QCOMPARE(focusedName(), QString("vyxnap"));
        scripted->clear();
        step2("0.5", "0.8");
        QVERIFY(scripted->cues.isEmpty());
        QVERIFY(textOf("rr1").isEmpty());
        step1();
        step2("0.5", "0.8");
        QCOMPARE(shown(kStep2Results), kStep2Shown);
    }

    void reportAfterBothSteps() {
        step1();
        step2("0.5", "0.8");
        const QString path = folder.filePath("dca.txt");
        scripted->clear();
        saveAs("sv", path);
        QVERIFY(scripted->messages.isEmpty());
        QCOMPARE(readAll(path), crlfLines({
                                    "Расчет преобразователя напряжения",
                                    QString(36, '_'),
                                    "Напряжение питания, В -                   " + n("12"),
                                    "Выходное напряжение, В -                  " + n("12"),
                                    "Ток нагрузки, А -                         " + n("1"),
                                    "Частота преобразования, кГц -             " + n("20"),
                                    "Ток коллектора максимальный, А -          " + n("1.82"),
                                    "Напряжение эмиттер-база, максимальное, В - " + n("30"),
                                    "Сечение сердечника, см. -                 " + n("0.5"),
                                    "Индукция насыщения Bm, Т -                " + n("0.3"),
                                    "Резистор R1, Ом -                         " + n("1090.9"),
                                    "Резистор R2, Ом -                         " + n("48.5"),
                                    "Обмотка W1, вит. -                        " + n("9"),
                                    "Диаметр провода W1, мм. -                 " + n("0.81"),
                                    "Обмотка W2, вит. -                        " + n("12"),
                                    "Диаметр провода W2, мм. -                 " + n("0.6"),
                                    "Обмотка W3, вит. -                        " + n("4.1"),
                                    "Диаметр провода W3, мм. -                 " + n("0.19"),
                                }));
    }

    // Values of a step that never ran are written as empty values.
    void reportAfterStep1Only() {
        step1();
        const QString path = folder.filePath("step1.txt");
        saveAs("sv", path);
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(lines.size(), 19);
        QCOMPARE(lines[2], ("Напряжение питания, В -                   " + n("12") + "\r").toUtf8());
        QCOMPARE(lines[8], QString("Сечение сердечника, см. -                 \r").toUtf8());
        QCOMPARE(lines[10], QString("Резистор R1, Ом -                         \r").toUtf8());
    }

    void unwritableReportIsReported() {
        step1();
        QVERIFY(QDir(folder.path()).mkdir("taken"));
        scripted->clear();
        saveAs("sv", folder.filePath("taken"));
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Stop);
        QVERIFY(scripted->messages[0].text.contains(folder.filePath("taken")));
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    }
};

QTEST_MAIN(TestDCA)
#include "test_DCA.moc"
