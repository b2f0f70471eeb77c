// The half-bridge converter window driven through its real controls offscreen: both steps of the
// worked example, the refusals of each step, the two waiting points with Esc between them.
#include "power/AC.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "power_window_test.h"
#include "support/WindowCases.h"

#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

const QStringList kStep1Fields{"Napit", "vyxnap", "toknag", "fpreob", "inas", "napnas"};
const QStringList kStep1Example{"310", "12", "5", "50", "0.2", "1"};
const QStringList kResults{"ww1", "wwd1", "ww2", "wwd2"};
const QStringList kStep2Fields{"pokna", "psech"};
const CaseForm kForm{.start = QStringLiteral("strt1")};

} // namespace

class TestAC : public PowerWindowTest {
    Q_OBJECT

    QPointer<AC> window;

    void step1(const QStringList& texts = kStep1Example) {
        for (int i = 0; i < kStep1Fields.size(); ++i)
            type(kStep1Fields[i], texts[i]);
        press("strt1");
    }
    void step2(const QString& windowArea, const QString& section) {
        type("pokna", windowArea);
        type("psech", section);
        press("strt2");
    }
    QStringList shown() const {
        QStringList texts;
        for (const QString& name : kResults)
            texts << textOf(name);
        return texts;
    }

private slots:
    void init() {
        window = openWith<AC>();
        QVERIFY(window->isWaiting());
    }
    void cleanup() { closeWindow(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("AC"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        const QList<std::pair<const char*, const char*>> labels{
            {"Label1", "Расчет выходного каскада преобразователя типа AC-DC"},
            {"Label2", "Напряжение питания, В"},
            {"Label3", "Выходное напряжение, В"},
            {"Label4", "Ток нагрузки, А"},
            {"Label5", "Частота преобразования, кГц"},
            {"Label6", "Индукция сердечника, Вm"},
            {"Label7", "Напряжение насыщения коллектор-эмиттер, В"},
            {"Label8", "Расчетная габаритная мощность трансформатора, Вт"},
            {"Label9", "Площадь окна сердечника So, см"},
            {"Label10", "Площадь сечения сердечника Sc, см"},
            {"Label11", "W1, вит."},
            {"Label12", "W1 диам., мм"},
            {"Label13", "W2, вит."},
            {"Label14", "W2 диам., мм"},
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        for (const QString& name : kStep1Fields + QStringList{"pokna", "psech"})
            QVERIFY2(!field(name)->isReadOnly(), qPrintable(name));
        for (const QString& name : kResults + QStringList{"rasgab"}) {
            QVERIFY2(field(name)->isReadOnly(), qPrintable(name));
            QCOMPARE(field(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QCOMPARE(window->findChild<QPushButton*>("strt1")->text(), QString("Старт 1"));
        QCOMPARE(window->findChild<QPushButton*>("strt2")->text(), QString("Старт 2"));
        auto* file = window->findChild<QMenu*>("fl");
        QCOMPARE(file->title(), QString("Файл"));
        // "Выход", after the added "Недавние расчеты", "Открыть расчет…" and "Сохранить расчет…".
        QCOMPARE(file->actions().size(), 4);
        QCOMPARE(file->actions().back(), window->findChild<QAction*>("ex"));
        QCOMPARE(window->findChild<QAction*>("ex")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->findChild<DrawingBox*>("Image1")->drawing(),
                 QFile::exists(DrawingBox::resourcePath(118)) ? 118 : 0);
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("windowArea");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("So 1.5, Sc 1: 38.5 turns round to the even 38") << "1.5"
                                                                       << "1"
                                                                       << "C" << QStringList{"38", "0.34", "3", "1.34"};
        QTest::newRow("comma locale") << "1.5"
                                      << "1"
                                      << "ru_RU" << QStringList{"38", "0,34", "3", "1,34"};
        QTest::newRow("core power exactly the overall 78 W") << "1.5"
                                                             << "0.78"
                                                             << "C" << QStringList{"49", "0.34", "4", "1.34"};
    }
    void workedExamples() {
        QFETCH(QString, windowArea);
        QFETCH(QString, section);
        QFETCH(QString, locale);
        QFETCH(QStringList, results);
        // Step 1 shows the overall power with the clear cue.
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed(kStep1Fields, kStep1Example),
                                        .results = {"rasgab"},
                                        .shown = {"78"},
                                        .locale = locale,
                                        .focus = "rasgab",
                                        .cue = Cue::Clear,
                                        .silentEntry = true}));
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = typed(kStep2Fields, {windowArea, section}),
                                        .results = kResults,
                                        .shown = results,
                                        .locale = locale,
                                        .focus = "Napit",
                                        .start = "strt2",
                                        .silentEntry = true}));
        // Back at the step-1 waiting point: step 2 again computes nothing.
        scripted->clear();
        step2("1.5", "2");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(shown(), results);
    }

    void step1Refusals_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("blamed");
        QTest::addColumn<QString>("message");
        const QString common = Modul1::messageFor(100)->text;
        const QString supply =
            QString::fromUtf8("Половина напряжения питания должна быть больше напряжения насыщения коллектор-эмиттер: "
                              "иначе на первичной обмотке не остается напряжения. Увеличьте напряжение питания !");
        QTest::newRow("output voltage empty") << QStringList{"310", "", "5", "50", "0.2", "1"} << "vyxnap" << common;
        QTest::newRow("load current text") << QStringList{"310", "12", "x", "50", "0.2", "1"} << "toknag" << common;
        QTest::newRow("induction 0") << QStringList{"310", "12", "5", "50", "0", "1"} << "inas" << common;
        QTest::newRow("frequency negative") << QStringList{"310", "12", "5", "-50", "0.2", "1"} << "fpreob" << common;
        QTest::newRow("supply 0") << QStringList{"0", "12", "5", "50", "0.2", "1"} << "Napit" << common;
        QTest::newRow("saturation 0") << QStringList{"310", "12", "5", "50", "0.2", "0"} << "napnas" << common;
        QTest::newRow("induction before frequency") << QStringList{"310", "12", "5", "0", "0", "1"} << "inas" << common;
        QTest::newRow("half the supply equal to the saturation")
            << QStringList{"2", "12", "5", "50", "0.2", "1"} << "Napit" << supply;
        QTest::newRow("half the supply below the saturation")
            << QStringList{"1.5", "12", "5", "50", "0.2", "1"} << "Napit" << supply;
        QTest::newRow("frequency beyond the number range in Hz")
            << QStringList{"310", "12", "5", "1e306", "0.2", "1"} << "fpreob" << common;
    }
    void step1Refusals() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, blamed);
        QFETCH(QString, message);
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = typed(kStep1Fields, inputs),
                                  .emptied = blamed,
                                  .message = message,
                                  .kept = {{"rasgab", "earlier"}},
                                  .silentEntry = true}));
        scripted->clear();
        step2("1.5", "1");
        QVERIFY(scripted->cues.isEmpty());
        QVERIFY(textOf("ww1").isEmpty());
    }

    void step2Refusals_data() {
        QTest::addColumn<QString>("windowArea");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<int>("code");
        QTest::newRow("core carries 66.7 W < 78 W") << "1"
                                                    << "1" << QStringList{"pokna", "psech"} << 11;
        QTest::newRow("window area 0") << "0"
                                       << "1" << QStringList{"pokna"} << 100;
        QTest::newRow("window area text, section 0") << "abc"
                                                     << "0" << QStringList{"pokna"} << 100;
        QTest::newRow("section empty") << "1.5"
                                       << "" << QStringList{"psech"} << 100;
        QTest::newRow("section negative") << "1.5"
                                          << "-1" << QStringList{"psech"} << 100;
        QTest::newRow("core power beyond the number range") << "1e300"
                                                            << "1e300" << QStringList{"psech"} << 100;
    }
    void step2Refusals() {
        QFETCH(QString, windowArea);
        QFETCH(QString, section);
        QFETCH(QStringList, emptied);
        QFETCH(int, code);
        step1();
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = typed(kStep2Fields, {windowArea, section}),
                                  .emptied = emptied,
                                  .kept = {{"rasgab", "78"}},
                                  .start = "strt2",
                                  .code = code,
                                  .silentEntry = true}));
        // Still waiting for step 2.
        step2("1.5", "1");
        QCOMPARE(shown(), QStringList({"38", "0.34", "3", "1.34"}));
    }

    void startTwoBeforeStartOneComputesNothing() {
        type("pokna", "1.5");
        type("psech", "1");
        scripted->clear();
        press("strt2");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(window->startflag, 2);
        QCOMPARE(focusedName(), QString("Napit"));
        QVERIFY(textOf("ww1").isEmpty());
    }

    void startOneWhileWaitingForStepTwoComputesNothing() {
        step1();
        type("vyxnap", "24");
        scripted->clear();
        press("strt1");
        QVERIFY(scripted->cues.isEmpty());
        QCOMPARE(textOf("rasgab"), QString("78"));
        step2("1.5", "1");
        QCOMPARE(shown(), QStringList({"38", "0.34", "3", "1.34"}));
    }

    void escBetweenTheStepsGoesBackToStep1() {
        step1();
        type("pokna", "1.5");
        scripted->clear();
        QTest::keyClick(field("pokna"), Qt::Key_Escape);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        for (const QString& name : kStep1Fields + kResults + QStringList{"rasgab", "pokna", "psech"})
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(focusedName(), QString("Napit"));
        scripted->clear();
        step2("1.5", "1");
        QVERIFY(scripted->cues.isEmpty());
        QVERIFY(textOf("ww1").isEmpty());
    }
};

QTEST_MAIN(TestAC)
#include "test_AC.moc"
