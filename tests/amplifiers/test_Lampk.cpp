// The common-cathode tube amplifier window driven through its real controls offscreen: both stages
// of the worked example, every refusal, and the order of the two Start commands.
#include "amplifier_window_test.h"
#include "amplifiers/Lampk.h"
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

// The nine stage-1 input names. fill() and with() index kWorkedStage1 by position in this list.
const QStringList kStage1{"Power", "napan", "ugol", "pokoy", "smes", "tip", "naset2", "eman", "doppow"};
// Parallel to kStage1: "Power" takes "500", "napan" "1500", "ugol" "90'", and so on.
const QStringList kWorkedStage1{"500", "1500", "90'", "0.06", "-65", "5", "400", "2", "250"};
// The four stage-1 result fields, parallel to kWorkedStage1Shown below.
const QStringList kStage1Results{"txtPowras", "txtTokapos", "txtTokamax", "txtTokgaran"};
const QStringList kWorkedStage1Shown{"300", "0.33", "1.03", "0.52"};
// Twenty stage-2 result fields, parallel to the twenty texts of kWorkedStage2Shown.
const QStringList kStage2Results{"txtPowkolsr", "txtPowpod", "txtPowsred",  "txtPowmax",     "txtPowkol",
                                 "txtNapamp",   "txtSopan",  "txtNapvoz",   "txtTokposset1", "txtTokgarset",
                                 "txtPowrass1", "txtPowvoz", "txtKPD",      "txtRezsop",     "txtSops1",
                                 "txtKoefus",   "txtKomb",   "txtTokmaxs2", "txtPosttoks2",  "txtPowrass2"};
const QStringList kWorkedStage2Shown{"42",  "199", "156",  "154",  "346",  "1340", "2598", "125",  "0.0062", "0.0124",
                                     "0.4", "3.9", "0.69", "2.52", "10.1", "89.3", "-35",  "0.19", "0.04",   "16.8"};

// Names strt1 as the form's default Start button for the shared case checks.
const CaseForm kForm{.start = QStringLiteral("strt1")};
// The two stage-2 inputs, filled with kWorkedStage2 in the worked example.
const QStringList kStage2{"maxs1", "mina"};
const QStringList kWorkedStage2{"60", "160"};

// The two messages that come after the done cue, compared in UTF-8 with an empty title.
const char kEmission[] = "Суммарный ток лампы превышает ток эмиссии катода! Измените вводимые параметры!";
const char kAnodeDissipation[] =
    "Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!";

// Returns a copy of texts with the entry at name's position in kStage1 replaced. name must be a
// stage-1 input, or the index is -1. For example, with(kWorkedStage1, "eman", "1") changes only
// entry 7.
QStringList with(QStringList texts, const QString& name, const QString& text) {
    texts[kStage1.indexOf(name)] = text;
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after, so every test gets
// a fresh driver, platform and window.
class TestLampk : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void workedExample();
    void stage1Refusals_data();
    void stage1Refusals();
    void emissionExceeded();
    void stage2Refusals_data();
    void stage2Refusals();
    void anodeDissipationReturnsToStart1();
    void start2BeforeStart1DoesNothing();
    void stage1ChangedDuringStage2TakesEffectAfterStage2();
    void escWhileStage2IsAwaited();
    void angleKeptWhenTextMatchesNoItem();
    void controlsAsTheWindowShowsThem();

private:
    // texts must hold at least as many entries as kStage1, in the same order.
    void fill(const QStringList& texts) {
        for (int i = 0; i < kStage1.size(); ++i)
            type(*driver, kStage1[i], texts[i]);
    }
    void fillStage2(const QString& ug1max, const QString& uost) {
        type(*driver, "maxs1", ug1max);
        type(*driver, "mina", uost);
    }
    // edit() reaches a combo box's line edit too, so "ugol" and "tip" are read the same way as
    // plain fields.
    QString text(const QString& name) { return edit(window, name)->text(); }
    QStringList texts(const QStringList& names) {
        QStringList all;
        for (const QString& name : names)
            all << text(name);
        return all;
    }
    void start1() { driver->press("strt1"); }
    void start2() { driver->press("strt2"); }
    // The worked example's stage 1, passed: the window waits for Start 2.
    void passStage1() {
        fill(kWorkedStage1);
        start1();
        QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
        scripted->clear();
    }
    // Exactly one message, with the given text and title and no icon.
    void expectMessage(const QString& message, const QString& title) {
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, message);
        QCOMPARE(scripted->messages[0].title, title);
        QCOMPARE(scripted->messages[0].icon, MessageIcon::None);
    }

    // scripted points into the driver's platform and is valid only until cleanup resets the
    // driver. window is guarded, so it reads null if the window is destroyed.
    std::unique_ptr<WindowDriver> driver;
    ScriptedPlatform* scripted = nullptr;
    QPointer<Lampk> window;
};

void TestLampk::init() {
    driver = std::make_unique<WindowDriver>();
    scripted = &driver->platform();
    window = driver->open<Lampk>();
    // A window that failed to open fails the test here, before any slot uses it.
    QVERIFY(window);
}

void TestLampk::cleanup() { driver.reset(); }

void TestLampk::workedExample() {
    // The focus then moves to maxs1, the first stage-2 input, which shows that Start 2 is now
    // awaited.
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kStage1, kWorkedStage1),
                                    .results = kStage1Results,
                                    .shown = kWorkedStage1Shown,
                                    .focus = QStringLiteral("maxs1")}));
    // Stage 1 alone fills no stage-2 result.
    for (const QString& name : kStage2Results)
        QVERIFY(text(name).isEmpty());

    // Stage 2 keeps the stage-1 results.
    KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                   {.inputs = typed(kStage2, kWorkedStage2),
                                    .results = kStage2Results + kStage1Results,
                                    .shown = kWorkedStage2Shown + kWorkedStage1Shown,
                                    .focus = QStringLiteral("txtPowras"),
                                    .start = QStringLiteral("strt2")}));

    // Back at Start 1: Start 2 alone does nothing now.
    scripted->clear();
    // After stage 2 the window is back at Start 1: Start 2 gives no cue, and Start 1 gives exactly
    // the done cue.
    start2();
    QVERIFY(scripted->cues.isEmpty());
    start1();
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
}

void TestLampk::stage1Refusals_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message"); // empty: message 100
    // Each row is the worked example with one field changed. A blank message expects the generic
    // refusal.
    auto row = [](const char* name, const char* field, const char* typed, const char* emptied, const char* message) {
        QTest::newRow(name) << with(kWorkedStage1, field, typed) << QString(emptied) << QString::fromUtf8(message);
    };
    // These rows are refused without a message of their own: an empty, zero, non-numeric or
    // negative value, or one of magnitude 1e13.
    row("input power empty", "Power", "", "Power", "");
    row("quiescent current zero", "pokoy", "0", "pokoy", "");
    row("anode voltage text", "napan", "abc", "napan", "");
    row("screen voltage negative", "naset2", "-400", "naset2", "");
    row("emission current zero", "eman", "0", "eman", "");
    row("permitted dissipation empty", "doppow", "", "doppow", "");
    row("input power beyond the servable range", "Power", "1e13", "Power", "");
    row("anode voltage beyond the servable range", "napan", "1e13", "napan", "");
    row("screen voltage beyond the servable range", "naset2", "1e13", "naset2", "");
    row("bias beyond the servable range", "smes", "-1e13", "smes", "");
    // The worked Ia0 is 500 W / 1500 V = 0.3333 A, and 1.05 × 0.3333 = 0.35, so a current exactly
    // at the bound is refused.
    row("quiescent current of 1.05 Ia0", "pokoy", "0.35", "pokoy",
        "Ток покоя слишком велик: он должен быть меньше 1.05 постоянного тока анода "
        "(подводимая мощность / напряжение анода)! Уменьшите ток покоя.");
    // A margin of 1 and a deleted margin get the same message: the margin must exceed 1.
    row("margin of 1", "tip", "1", "tip", "Коэффициент запаса по входу должен быть больше 1! Выберите его из списка.");
    row("margin deleted", "tip", "", "tip",
        "Коэффициент запаса по входу должен быть больше 1! Выберите его из списка.");
    // "45'" is not among the list's angles, 30' to 150'.
    row("angle never found", "ugol", "45'", "ugol",
        "Угол отсечки не найден в списке! Выберите угол отсечки из списка.");
    // Two bad fields: only pokoy, checked first, is emptied and reported, and doppow's 0 is never
    // reached.
    QTest::newRow("first failure only") << with(with(kWorkedStage1, "pokoy", "0"), "doppow", "0") << "pokoy"
                                        << "";
}

void TestLampk::stage1Refusals() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    // A message of its own puts the focus on the field it empties.
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kStage1, inputs),
                              .emptied = emptied,
                              .message = message,
                              .focus = message.isEmpty() ? QString() : emptied,
                              .kept = {{"txtPowras", "earlier"}}}));
    // Still at Start 1: Start 2 does nothing, a corrected Start 1 passes.
    scripted->clear();
    // After a refusal the window is still at Start 1, so Start 2 gives no cue, and the corrected
    // inputs pass at Start 1.
    start2();
    QVERIFY(scripted->cues.isEmpty());
    fill(kWorkedStage1);
    start1();
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
}

// The stage-1 results are shown, the done cue has sounded, and the window waits for Start 1 again.
void TestLampk::emissionExceeded() {
    // An emission limit of 1 A is below the tube's total current. Stage 1 still completes with the
    // worked results and the done cue, and the message follows.
    fill(with(kWorkedStage1, "eman", "1"));
    scripted->clear();
    start1();
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
    expectMessage(QString::fromUtf8(kEmission), QString());
    QCOMPARE(driver->focused(), QStringLiteral("Power"));
    scripted->clear();
    // The ignored Start 2 shows that the window went back to Start 1 rather than on to stage 2.
    fillStage2("60", "160");
    start2();
    QVERIFY(scripted->cues.isEmpty());
    QVERIFY(text("txtPowkol").isEmpty());
}

void TestLampk::stage2Refusals_data() {
    QTest::addColumn<QString>("ug1max");
    QTest::addColumn<QString>("uost");
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<QString>("message");
    // A zero or empty residual voltage gets the generic refusal.
    QTest::newRow("residual voltage zero") << "60"
                                           << "0"
                                           << "mina"
                                           << "";
    QTest::newRow("residual voltage empty") << "60"
                                            << ""
                                            << "mina"
                                            << "";
    // 1500 equals the worked anode voltage, so a residual voltage equal to it is refused.
    QTest::newRow("residual voltage at the anode voltage")
        << "60"
        << "1500"
        << "mina"
        << "Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.";
    // A grid maximum of -65 equals the worked bias of -65, so the drive is -65 - (-65) = 0.
    QTest::newRow("no drive: grid voltage equal to the bias")
        << "-65"
        << "160"
        << "maxs1"
        << "Амплитуда возбуждения (максимальное напряжение первой сетки минус напряжение смещения) должна быть "
           "больше нуля! Измените максимальное напряжение первой сетки.";
    // An out-of-range grid voltage gets the drive message rather than the generic refusal.
    QTest::newRow("grid voltage beyond the servable range")
        << "1e13"
        << "160"
        << "maxs1"
        << "Амплитуда возбуждения (максимальное напряжение первой сетки минус напряжение смещения) должна быть "
           "больше нуля! Измените максимальное напряжение первой сетки.";
}

// A refused stage-2 input leaves the window waiting for Start 2; the corrected Start 2 completes.
void TestLampk::stage2Refusals() {
    QFETCH(QString, ug1max);
    QFETCH(QString, uost);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    // Stage 1 must pass first so that Start 2 is awaited when the refused input is given.
    passStage1();
    KELVRA_CASE(checkRefusal(*driver, kForm,
                             {.inputs = typed(kStage2, {ug1max, uost}),
                              .emptied = emptied,
                              .message = message,
                              .kept = {{"txtPowkol", ""}},
                              .start = QStringLiteral("strt2"),
                              .silentEntry = true}));
    fillStage2("60", "160");
    start2();
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
}

void TestLampk::anodeDissipationReturnsToStart1() {
    // A 100 W limit passes stage 1, but stage 2 finds the anode dissipation above it.
    fill(with(kWorkedStage1, "doppow", "100"));
    start1();
    scripted->clear();
    fillStage2("60", "160");
    start2();
    // The done cue sounds first, then the message. All stage-2 results are emptied and the focus
    // goes to Power.
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
    expectMessage(QString::fromUtf8(kAnodeDissipation), QString());
    QCOMPARE(driver->focused(), QStringLiteral("Power"));
    for (const QString& name : kStage2Results)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    // Waiting for Start 1 again: Start 2 does nothing.
    scripted->clear();
    start2();
    QVERIFY(scripted->cues.isEmpty() && scripted->messages.isEmpty());
    // Pa is 154.47 W here: a limit of 154 W is exceeded, one of 155 W is not.
    type(*driver, "doppow", "154");
    start1();
    scripted->clear();
    start2();
    QCOMPARE(scripted->messages.size(), 1);
    type(*driver, "doppow", "155");
    start1();
    scripted->clear();
    start2();
    QVERIFY(scripted->messages.isEmpty());
    // txtPowmax shows the 154.47 W rounded to 154, the same as the worked example's fourth stage-2
    // text.
    QCOMPARE(text("txtPowmax"), QStringLiteral("154"));
}

void TestLampk::start2BeforeStart1DoesNothing() {
    fill(kWorkedStage1);
    fillStage2("60", "160");
    scripted->clear();
    // Before any Start 1, Start 2 gives no cue, no message and no result.
    start2();
    QVERIFY(scripted->cues.isEmpty());
    QVERIFY(scripted->messages.isEmpty());
    for (const QString& name : kStage1Results + kStage2Results)
        QVERIFY(text(name).isEmpty());
    // The later Start 1 overwrites the unawaited command and runs stage 1 only.
    start1();
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
    // Stage 2 did not run, although its inputs were filled.
    QVERIFY(text("txtPowkol").isEmpty());
}

// While Start 2 is awaited, Start 1 does nothing: a changed stage-1 input takes effect only once
// stage 2 has ended and Start 1 is given again.
void TestLampk::stage1ChangedDuringStage2TakesEffectAfterStage2() {
    passStage1();
    // Typed while Start 2 is awaited: the Start 1 that follows gives no cue and leaves the stage-1
    // results at the 500 W values.
    type(*driver, "Power", "400");
    start1();
    QVERIFY(scripted->cues.isEmpty());
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
    fillStage2("60", "160");
    start2();
    // Stage 2 still works from the old 500 W inputs, so it shows the worked results.
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
    start1();
    // The new Start 1 uses 400 W: 400 / 1500 = 0.2667, shown as 0.27 instead of the worked 0.33.
    QCOMPARE(text("txtTokapos"), QStringLiteral("0.27"));
}

void TestLampk::escWhileStage2IsAwaited() {
    passStage1();
    start1(); // not awaited
    // Esc while stage 2 is awaited gives only the clear cue and empties every input and result.
    // The two combo boxes go back to 90' and 5, and the focus returns to Power.
    driver->key(Qt::Key_Escape);
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    QVERIFY(scripted->messages.isEmpty());
    QCOMPARE(driver->focused(), QStringLiteral("Power"));
    for (const QString& name :
         QStringList{"Power", "napan", "pokoy", "smes", "naset2", "eman", "doppow", "maxs1", "mina"} + kStage1Results +
             kStage2Results)
        QVERIFY2(text(name).isEmpty(), qPrintable(name));
    QCOMPARE(text("ugol"), QStringLiteral("90'"));
    QCOMPARE(text("tip"), QStringLiteral("5"));
    // Back at Start 1.
    fill(kWorkedStage1);
    fillStage2("60", "160");
    scripted->clear();
    // Back at Start 1: Start 2 is ignored until Start 1 has run again.
    start2();
    QVERIFY(scripted->cues.isEmpty());
    start1();
    start2();
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
}

// Looked up at Start 1; a text that matches no item keeps the coefficients found last, and the
// quiescent-current correction is made once per Start 1, on the tabled coefficient.
void TestLampk::angleKeptWhenTextMatchesNoItem() {
    passStage1();
    fillStage2("60", "160");
    start2();
    // "95" matches no item of the angle list.
    type(*driver, "ugol", "95");
    start1();
    // 0.32 is the coefficient kept from the last successful lookup, 90' in passStage1.
    QCOMPARE(window->angle().alfa0, 0.32);
    // Unchanged results show that the quiescent-current correction was not applied a second time
    // on top of the kept coefficient.
    QCOMPARE(texts(kStage1Results), kWorkedStage1Shown);
    start2();
    QCOMPARE(texts(kStage2Results), kWorkedStage2Shown);
}

void TestLampk::controlsAsTheWindowShowsThem() {
    QCOMPARE(window->objectName(), QStringLiteral("Lampk"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Расчет усилителя мощности с общим катодом для ламп со \"средними\" характеристиками"));
    // The eleven inputs, then the stage-1 and stage-2 results, make 35 fields, parallel to the 35
    // label texts below.
    const QStringList inputs = kStage1 + QStringList{"maxs1", "mina"};
    const QStringList labels{"Подводимая мощность, Вт",
                             "Напряжение анода, В",
                             "Угол отсечки",
                             "Ток покоя, А",
                             "Напряжение смещения, В",
                             "Коэффициент запаса по входу",
                             "Напряжение на 2-ой сетке, В",
                             "Наибольший ток эмиссии катода, А",
                             "Допустимая мощность рассеяния на аноде, Вт",
                             "Максимальное напряжение первой сетки , В  ",
                             "Остаточное напряжение на аноде, В",
                             "Постоянная мощность рассеяния, Вт",
                             "Постоянный ток анода, А",
                             "Максимальный ток анода , А",
                             "Ток 1-ой гармоники анода, А",
                             "Средняя колебательная мощность, Вт",
                             "Средняя подводимая мощность, Вт",
                             "Средняя мощность рассеяния, Вт",
                             "Мощность рассеяния в макс. реж., Вт",
                             "Колебательная мощность, Вт",
                             "Амплитуда напряжения на аноде, В",
                             "Сопротивление анодной нагрузки, Ом",
                             "Амплитуда возбуждения, В",
                             "Постоянный ток 1-ой сетки, А",
                             "Ток 1-ой гармоники 1-ой сетки, А",
                             "Мощность рассеяния 1-ой сетки, Вт",
                             "Мощность возбуждения, Вт",
                             "Максимальный КПД",
                             "Нагрузочный резистор 1-ой сетки, кОм",
                             "Эквивалентное сопротивление 1-ой сетки, кОм",
                             "Коэффициент усиления по мощности",
                             "Комбинационные составляющие 3-го порядка, дБ",
                             "Максимальный ток 2-ой сетки, А",
                             "Постоянная состав. тока 2-ой сетки, А",
                             "Мощность рассеяния 2-ой сетки, Вт"};
    const QStringList fields = inputs + kStage1Results + kStage2Results;
    for (int i = 0; i < fields.size(); ++i) {
        QLabel* label = labelOf(window, fields[i]);
        QVERIFY2(label, qPrintable(fields[i]));
        // Compared exactly, trailing spaces and the space before the comma included.
        QCOMPARE(label->text(), labels[i]);
        QVERIFY2(showsWholeText(label), qPrintable(fields[i]));
        // Every field's text is horizontally centred.
        QCOMPARE(edit(window, fields[i])->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    // Exactly these 13 results are read-only. Every other field, the inputs and the remaining
    // stage-2 results alike, must be editable.
    const QStringList locked{"txtPowras",   "txtTokapos",   "txtTokamax", "txtTokgaran", "txtSopan",
                             "txtPowrass1", "txtRezsop",    "txtSops1",   "txtKoefus",   "txtKomb",
                             "txtTokmaxs2", "txtPosttoks2", "txtPowrass2"};
    for (const QString& name : fields)
        QCOMPARE(edit(window, name)->isReadOnly(), locked.contains(name));
    // At start every field is empty except the two combo boxes.
    for (const QString& name : fields)
        QCOMPARE(text(name).isEmpty(), name != "ugol" && name != "tip");
    QCOMPARE(text("ugol"), QStringLiteral("90'"));
    QCOMPARE(text("tip"), QStringLiteral("5"));
    auto items = [this](const char* name) {
        auto* box = window->findChild<QComboBox*>(name);
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        // A box that is not editable yields an empty list, so the comparisons below also check
        // that both boxes are editable.
        return box->isEditable() ? all : QStringList();
    };
    QCOMPARE(items("ugol"), (QStringList{"30'", "60'", "90'", "120'", "150'"}));
    QCOMPARE(items("tip"), (QStringList{"3", "5", "8", "10", "15", "20"}));
    QCOMPARE(window->findChild<QPushButton*>("strt1")->text(), QStringLiteral("Старт 1"));
    QCOMPARE(window->findChild<QPushButton*>("strt2")->text(), QStringLiteral("Старт 2"));
    QCOMPARE(window->findChild<QMenu*>("fl")->title(), QStringLiteral("Файл"));
    QCOMPARE(window->findChild<QAction*>("ex")->text(), QStringLiteral("Выход"));
    QCOMPARE(window->findChild<QAction*>("hlp")->text(), QStringLiteral("Справка"));
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(fitsSmallScreen(window));
}

// Creates the application and runs every test slot. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestLampk)
#include "test_Lampk.moc"
