// The common-grid tube amplifier window driven through its real controls offscreen: both stages of
// the worked example, every refusal, and the order of the two Start commands.
#include "amplifier_window_test.h"
#include "amplifiers/Lamps.h"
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

// The eight stage-1 input fields, in the order fill() types them and with() looks them up;
// kWorkedStage1 holds one text for each entry, in the same order.
const QStringList kStage1{"Napan", "Podpow", "Doppow", "Powset1", "Powset2", "Naset2", "Smes", "Tokpok"};
// Worked stage-1 inputs. Tests build variants by replacing one entry with with(), so every other
// input keeps these values.
const QStringList kWorkedStage1{"1500", "500", "250", "1", "20", "300", "-65", "0.06"};
const QStringList kStage1Results{"txtRaspokan", "txtMaxtokan", "txtTokpost"};
// What the three stage-1 result fields show for the worked inputs, compared in kStage1Results
// order.
const QStringList kWorkedStage1Shown{"90", "1.05", "0.33"};
// The order matters: it is compared entry by entry with kWorkedStage2Shown and also forms the tail
// of the label list in controlsAsTheWindowShowsThem.
const QStringList kStage2Results{"txtRasmaxan", "txtAmpan",   "txtTokangar", "txtAmpkat", "txtPowvoz",  "txtSopvx",
                                 "txtPowotd",   "txtPowproh", "txtAnnagr",   "txtKPD",    "txtPowset1", "txtPowset2"};
// 149.2 is the anode dissipation that a Doppow of 100 falls short of. 125 is the drive, 60 minus
// the bias of -65. The last two, 0.38 and 18.49, are the grid and screen dissipations that the
// limit rows undercut.
const QStringList kWorkedStage2Shown{"149.2", "1340", "0.52",    "125", "39",   "202.32",
                                     "351",   "32.7", "2797.94", "0.7", "0.38", "18.49"};

// Only the start button is set, so the case helpers press Command1 unless a case names Command2.
const CaseForm kForm{.start = QStringLiteral("Command1")};
// The two stage-2 inputs, typed only after stage 1 has passed.
const QStringList kStage2{"Ostnap", "Maxset1"};
const QStringList kWorkedStage2{"160", "60"};

// Message texts are compared word for word with what the window reports, so any change in the
// window's wording must be copied here.
const char kAnode[] = "Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!";
const char kScreen[] = "Мощность рассеяния на 2 сетке превышает паспортные данные! Измените вводимые параметры!";
const char kGrid[] = "Мощность рассеяния на 1 сетке превышает паспортные данные! Измените вводимые параметры!";
const char kNoDrive[] = "Амплитуда возбуждения на катоде (максимальное напряжение на 1-ой сетке минус напряжение "
                        "смещения) должна быть больше нуля! Измените максимальное напряжение на 1-ой сетке.";
const char kResidual[] = "Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.";

// Returns a copy of texts with the entry of the stage-1 field name replaced. name must be in
// kStage1, since indexOf gives -1 otherwise. Calls can nest to change two fields.
QStringList with(QStringList texts, const QString& name, const QString& text) {
    texts[kStage1.indexOf(name)] = text;
    return texts;
}

} // namespace

// Each slot runs against a fresh window that init() opens. Stage 2 only runs after a successful
// Start 1, and the helpers below build that order in.
class TestLamps : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExample();
    void stage1Refusals_data();
    void stage1Refusals();
    void stage2Refusals_data();
    void stage2Refusals();
    void dissipationMessages_data();
    void dissipationMessages();
    void afterADissipationMessageStage2IsAwaitedAgain();
    void noControlGridDissipationWithoutPositiveGridVoltage();
    void start2BeforeStart1DoesNothing();
    void escWhileStage2IsAwaited();
    void controlsAsTheWindowShowsThem();

private:
    // Types one text into each stage-1 field in kStage1 order; texts needs at least eight entries.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kStage1.size(); ++i)
            type(*driver, kStage1[i], texts[i]);
    }
    void fillStage2(const QString& uost, const QString& ug1max) {
        type(*driver, "Ostnap", uost);
        type(*driver, "Maxset1", ug1max);
    }
    QString text(const QString& name) { return edit(window, name)->text(); }
    QStringList texts(const QStringList& names) {
        QStringList all;
        for (const QString& name : names)
            all << text(name);
        return all;
    }
    void start1() { driver->press("Command1"); }
    void start2() { driver->press("Command2"); }
    // Runs stage 1 and asserts the worked results. The variants passed in only change dissipation
    // limits, which leave these three results unchanged. The clear at the end makes later checks
    // see only what stage 2 reports.
    void passStage1(const QStringList& inputs = kWorkedStage1) {
        fill(inputs);
        start1();
        QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
        scripted->clear();
    }
    // Asserts that exactly one message came since the last clear, with the given text and title
    // and no icon.
    void expectMessage(const QString& message, const QString& title) {
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, message);
        QCOMPARE(scripted->messages[0].title, title);
        QCOMPARE(scripted->messages[0].icon, MessageIcon::None);
    }

    // Owns the window and its scripted platform; reset() in cleanup() ends both.
    std::unique_ptr<WindowDriver> driver;
    // Points into driver, so it is valid only while driver lives.
    ScriptedPlatform* scripted = nullptr;
    QPointer<Lamps> window;
};

// The driver is built before its platform is taken, since scripted points into it; the test fails
// here if the window did not open.
void TestLamps::init() {
    driver = std::make_unique<WindowDriver>();
    scripted = &driver->platform();
    window = driver->open<Lamps>();
    QVERIFY(window);
}

void TestLamps::cleanup() { driver.reset(); }

// Runs both stages in order. Stage 1 moves the focus to Ostnap and stage 2 to txtRaspokan, and
// stage 2 must keep the stage-1 results.
void TestLamps::workedExample() {
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kStage1, kWorkedStage1),
                                    .results = kStage1Results,
                                    .shown = kWorkedStage1Shown,
                                    .focus = QStringLiteral("Ostnap")}));

    // Stage 2 keeps the stage-1 results.
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kStage2, kWorkedStage2),
                                    .results = kStage2Results + kStage1Results,
                                    .shown = kWorkedStage2Shown + kWorkedStage1Shown,
                                    .focus = QStringLiteral("txtRaspokan"),
                                    .start = QStringLiteral("Command2")}));

    // After a finished stage 2, another Start 2 gives no cue, because stage 2 is no longer
    // awaited.
    scripted->clear();
    start2();
    QVERIFY(scripted->cues.isEmpty());
}

void TestLamps::stage1Refusals_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("emptied");
    // Each row changes one worked input and names that field as the one the refusal empties.
    auto row = [](const char* name, const char* field, const char* typed) {
        QTest::newRow(name) << with(kWorkedStage1, field, typed) << QString(field);
    };
    row("permitted anode dissipation empty", "Doppow", "");
    row("quiescent current zero", "Tokpok", "0");
    row("anode voltage text", "Napan", "abc");
    row("screen voltage negative", "Naset2", "-300");
    row("input power zero", "Podpow", "0");
    row("permitted grid dissipation zero", "Powset1", "0");
    row("permitted screen dissipation empty", "Powset2", "");
    // Values far outside what the window serves are refused just like empty, zero or text inputs.
    row("quiescent current beyond the servable range", "Tokpok", "1e13");
    row("anode voltage beyond the servable range", "Napan", "1e13");
    row("screen voltage beyond the servable range", "Naset2", "1e13");
    row("bias beyond the servable range", "Smes", "-1e13");
    row("input power beyond the servable range", "Podpow", "1e13");
    // Both Tokpok and Doppow are 0, yet only Doppow is emptied: Doppow is checked before Tokpok,
    // and checking stops at the first failure.
    QTest::newRow("first failure only") << with(with(kWorkedStage1, "Tokpok", "0"), "Doppow", "0") << "Doppow";
}

void TestLamps::stage1Refusals() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, emptied);
    // txtRaspokan holds a text beforehand, and a refusal must leave it there.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kStage1, inputs),
                              .emptied = emptied,
                              .kept = {{"txtRaspokan", "earlier"}}}));
    // A refused Start 1 does not open stage 2, so Start 2 afterwards gives no cue.
    scripted->clear();
    start2();
    QVERIFY(scripted->cues.isEmpty());
}

void TestLamps::stage2Refusals_data() {
    QTest::addColumn<QString>("uost");
    QTest::addColumn<QString>("ug1max");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message");
    QTest::newRow("residual voltage zero") << "0"
                                           << "60"
                                           << "Ostnap"
                                           << "";
    QTest::newRow("residual voltage text") << "abc"
                                           << "60"
                                           << "Ostnap"
                                           << "";
    // A residual voltage of 1500 equals the worked anode voltage of 1500, so it gets kResidual.
    QTest::newRow("residual voltage at the anode voltage") << "1500"
                                                           << "60"
                                                           << "Ostnap" << kResidual;
    // A grid voltage of -65 minus the bias of -65 gives a drive of 0, which is not above zero.
    QTest::newRow("no drive: grid voltage equal to the bias") << "160"
                                                              << "-65"
                                                              << "Maxset1" << kNoDrive;
    // A grid voltage out of range gets the same no-drive message and empties Maxset1.
    QTest::newRow("grid voltage beyond the servable range") << "160"
                                                            << "1e13"
                                                            << "Maxset1" << kNoDrive;
}

void TestLamps::stage2Refusals() {
    QFETCH(QString, uost);
    QFETCH(QString, ug1max);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    // Stage 2 can only be refused after stage 1 has passed.
    passStage1();
    // txtPowotd must stay empty, so a refused stage 2 shows no partial results.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kStage2, {uost, ug1max}),
                              .emptied = emptied,
                              .message = message,
                              .kept = {{"txtPowotd", ""}},
                              .start = QStringLiteral("Command2"),
                              .silentEntry = true}));
    // The refusal leaves stage 2 awaited. Correct inputs and a new Start 2 give the full worked
    // results without another Start 1.
    fillStage2("160", "60");
    start2();
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
}

void TestLamps::dissipationMessages_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("message");
    // Each limit lies below what the worked example reaches: 100 under 149.2 W, 5 under 18.49 W,
    // 0.1 under 0.38 W.
    QTest::newRow("anode: Pa 149.2 W") << "Doppow"
                                       << "100" << kAnode;
    QTest::newRow("screen grid: Pg2 18.49 W") << "Powset2"
                                              << "5" << kScreen;
    QTest::newRow("control grid: Pg1 0.38 W") << "Powset1"
                                              << "0.1" << kGrid;
}

// Each dissipation limit stops stage 2 with its message and no cue: the fields stay as they were,
// the focus goes to the anode voltage, and the window waits for Start 2 again.
void TestLamps::dissipationMessages() {
    QFETCH(QString, field);
    QFETCH(QString, limit);
    QFETCH(QString, message);
    // The lowered limit is a stage-1 input, so it must be typed before Start 1.
    passStage1(with(kWorkedStage1, field, limit));
    fillStage2("160", "60");
    start2();
    QVERIFY(scripted->cues.isEmpty());
    expectMessage(message, QString());
    QCOMPARE(driver->focused(), QStringLiteral("Napan"));
    for (const QString& name : kStage2Results)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    QCOMPARE(text(field), limit);
    // Still awaiting Start 2: the same inputs give the same message.
    scripted->clear();
    start2();
    expectMessage(message, QString());
}

// A stage-1 change is not read while Start 2 is awaited, and Start 1 does nothing then; a changed
// grid voltage brings the screen dissipation under its limit.
void TestLamps::afterADissipationMessageStage2IsAwaitedAgain() {
    // A screen limit of 15 is below the worked 18.49 W, so the first Start 2 stops with kScreen.
    passStage1(with(kWorkedStage1, "Powset2", "15"));
    fillStage2("160", "60");
    start2();
    expectMessage(QString::fromUtf8(kScreen), QString());
    // A limit of 20 would pass, but stage-1 fields are not read again while Start 2 is awaited, so
    // the message repeats.
    type(*driver, "Powset2", "20");
    scripted->clear();
    start1();
    QVERIFY(scripted->cues.isEmpty());
    start2();
    expectMessage(QString::fromUtf8(kScreen), QString());
    scripted->clear();
    // A grid voltage of -30 gives a drive of 35 (-30 minus -65) and a screen dissipation of 14.25
    // W. That is under the limit of 15 still in force, so stage 2 ends with one Done cue.
    type(*driver, "Maxset1", "-30");
    start2();
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
    QCOMPARE(text("txtPowset2"), QStringLiteral("14.25"));
    QCOMPARE(text("txtPowset1"), QStringLiteral("---"));
}

// A grid limit of 0.0001 is never reached, because with Maxset1 at 0 no grid dissipation is
// computed. txtPowset1 shows dashes, and the drive is 0 minus -65, which is 65.
void TestLamps::noControlGridDissipationWithoutPositiveGridVoltage() {
    passStage1(with(kWorkedStage1, "Powset1", "0.0001"));
    fillStage2("160", "0");
    start2();
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(text("txtPowset1"), QStringLiteral("---"));
    QCOMPARE(text("txtAmpkat"), QStringLiteral("65"));
}

// With every input filled, Start 2 before Start 1 still computes nothing. The Start 1 that follows
// shows only the stage-1 results.
void TestLamps::start2BeforeStart1DoesNothing() {
    fill(kWorkedStage1);
    fillStage2("160", "60");
    scripted->clear();
    start2();
    QVERIFY(scripted->cues.isEmpty());
    QVERIFY(scripted->messages.isEmpty());
    for (const QString& name : kStage1Results + kStage2Results)
        QVERIFY(text(name).isEmpty());
    start1();
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
    QVERIFY(text("txtPowotd").isEmpty());
}

// Esc while stage 2 is awaited sends one Clear cue and no message, empties every field, moves the
// focus to Napan and ends the wait. Start 2 then does nothing until Start 1 runs again.
void TestLamps::escWhileStage2IsAwaited() {
    passStage1();
    start1(); // not awaited
    driver->key(Qt::Key_Escape);
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(driver->focused(), QStringLiteral("Napan"));
    for (const QString& name : kStage1 + QStringList{"Ostnap", "Maxset1"} + kStage1Results + kStage2Results)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    fill(kWorkedStage1);
    fillStage2("160", "60");
    scripted->clear();
    start2();
    QVERIFY(scripted->cues.isEmpty());
    start1();
    start2();
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
}

void TestLamps::controlsAsTheWindowShowsThem() {
    QCOMPARE(window->objectName(), QStringLiteral("Lamps"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("Расчет усилителя мощности с общей сеткой"));
    const QStringList fields = kStage1 + QStringList{"Ostnap", "Maxset1"} + kStage1Results + kStage2Results;
    // One label for each entry of fields, in the same order: eight stage-1 inputs, Ostnap,
    // Maxset1, then three stage-1 results and twelve stage-2 results.
    const QStringList labels{"Напряжение анода, В",
                             "Подводимая мощность, Вт",
                             "Допустимая мощность рассеяния на аноде, Вт",
                             "Допустимая мощность рассеяния 1-ой сетки, Вт",
                             "Допустимая мощность рассеяния 2-ой сетки, Вт",
                             "Напряжение экранной сетки, В",
                             "Напряжение смещения, В",
                             "Ток покоя анода, А",
                             "Остаточное напряжение на аноде, В",
                             "Максимальное напряжение на 1-ой сетке, В",
                             "Мощность рассеяния в покое, Вт",
                             "Максимальный импульсный ток анода, А",
                             "Постоянная составляющая тока анода, А",
                             "Максимальная рассеиваемая мощность, Вт",
                             "Амплитуда переменного напряжения на аноде, В",
                             "Амплитуда 1-ой гармоники тока анода, А",
                             "Амплитуда возбуждения на катоде, В",
                             "Мощность возбуждения, Вт",
                             "Входное сопротивление, Ом",
                             "Отдаваемая мощность, Вт",
                             "Мощность проходящая в нагрузку из входной цепи, Вт",
                             "Сопротивление анодной нагрузки, Ом",
                             "КПД усилителя",
                             "Мощность рассеиваемая 1-ой сеткой, Вт",
                             "Мощность рассеиваемая 2-ой сеткой, Вт"};
    for (int i = 0; i < fields.size(); ++i) {
        QLabel* label = labelOf(window, fields[i]);
        QVERIFY2(label, qPrintable(fields[i]));
        QCOMPARE(label->text(), labels[i]);
        QVERIFY2(showsWholeText(label), qPrintable(fields[i]));
        QVERIFY(text(fields[i]).isEmpty());
        QCOMPARE(edit(window, fields[i])->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // The first ten fields are the typed inputs and stay editable; the fifteen results after
        // them are read-only.
        QCOMPARE(edit(window, fields[i])->isReadOnly(), i >= 10);
    }
    QCOMPARE(window->findChild<QPushButton*>("Command1")->text(), QStringLiteral("Старт 1"));
    QCOMPARE(window->findChild<QPushButton*>("Command2")->text(), QStringLiteral("Старт 2"));
    QCOMPARE(window->findChild<QMenu*>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>("ex")->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes keep the window at a fixed size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(fitsSmallScreen(window));
}

QTEST_MAIN(TestLamps)
#include "test_Lamps.moc"
