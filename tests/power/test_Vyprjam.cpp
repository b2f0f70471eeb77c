// The rectifier window driven through its real controls offscreen: the worked design and its load
// characteristic, every refusal, Esc, the eleven-cell memory to full, and the report written
// through the file-name dialog.
#include "power/Vyprjam.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "power_window_test.h"
#include "support/WindowCases.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include <cmath>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

// The three typed inputs, in the order design() fills them and typed() pairs them with values. The
// refusal rows show them to be the rectified voltage, the ripple percentage and the load current.
const QStringList kInputs{"volt", "puls", "toknag"};
// The seven read-only result fields, in the order shown() reads them.
const QStringList kResults{"napob", "tokob", "tdmax", "tdsr", "tdef", "konfil", "power"};
// Texts of the seven results for the worked example (bridge circuit, ШЛ core, 12 V, 1 %, 1 A),
// written with full stops.
const QStringList kExampleShown{"12.3", "1.529", "2.936", "0.5", "1.081", "31597", "19"};
// Names the button that runs a design, for the shared worked-example and refusal checkers.
const CaseForm kForm{.start = QStringLiteral("start")};

// The circuit and core chosen; an empty one is left unchosen, as the window opens.
Entries chosenCircuit(const QString& circuit, const QString& core) {
    Entries entries;
    // An empty name adds no entry, so that box stays at index -1. This lets the refusal rows leave
    // the circuit or the core unchosen.
    if (!circuit.isEmpty())
        entries << chosen("tipwyp", circuit);
    if (!core.isEmpty())
        entries << chosen("tip", core);
    return entries;
}
// The exact warning the twelfth store must show. It is compared whole, so its double spaces and
// its trailing space both count.
const QString kMemoryFull =
    QString::fromUtf8("Все ячейки памяти заполнены!  Сохраните файл и пересчитайте результаты снова! ");

// Wraps a value in one space on each side, as the report writes it. For example, n("12.3") gives "
// 12.3 ", the text the second report is later checked not to hold.
QString n(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }

// The ten report lines for one stored set of the worked example with its characteristic at 0.5 A.
// They hold the seven results, the characteristic current and voltage, and a rule of 50
// underscores; numbers use full stops.
QStringList exampleSetLines() {
    return {
        "Напряжение, В -                           " + n("12.3"),
        "Ток обмотки, А -                          " + n("1.529"),
        "Ток диода максимальный, А -               " + n("2.936"),
        "Ток диода средний, А -                    " + n("0.5"),
        "Ток диода эффективный, А -                " + n("1.081"),
        "Емкость конденсатора, мкФ -               " + n("31597"),
        "Отдаваемая мощность, Вт -                 " + n("19"),
        "Ток нагрузки, А -                         " + n("0.5"),
        "Напряжение на нагрузке, В -               " + n("13.7"),
        QString(50, '_'),
    };
}

} // namespace

// Each test gets a newly opened window from init() and loses it in cleanup(), so fields and memory
// never carry over. scripted collects the window's cues and messages, and a test clears it just
// before the step whose output it checks.
class TestVyprjam : public PowerWindowTest {
    Q_OBJECT

    QPointer<Vyprjam> window;
    // One temporary directory holds every report this fixture writes. QTemporaryDir removes it,
    // with its files, when the fixture is destroyed.
    QTemporaryDir folder;

    // Chooses both boxes, types inputs[0..2] into kInputs in order and presses Start, so inputs
    // needs at least three entries. Any refusal is left for the caller to check.
    void design(const QString& circuit, const QString& core, const QStringList& inputs) {
        choose("tipwyp", circuit);
        choose("tip", core);
        for (int i = 0; i < kInputs.size(); ++i)
            type(kInputs[i], inputs[i]);
        press("start");
    }
    // The worked example. A good run shows kExampleShown and leaves I0 at 1 A for the load
    // characteristic.
    void designExample() { design("Мостовой", "Ленточный (ШЛ)", {"12", "1", "1"}); }
    // Types a load current into tokn and asks for the output voltage, which appears in nap when
    // the current is accepted.
    void characteristic(const QString& current) {
        type("tokn", current);
        press("naghar");
    }
    QStringList shown() const {
        QStringList texts;
        for (const QString& name : kResults)
            texts << textOf(name);
        return texts;
    }

private slots:
    void init() {
        // A fresh window for each test. A window that fails isWaiting() stops the test before any
        // control is touched.
        window = openWith<Vyprjam>();
        QVERIFY(window->isWaiting());
    }
    void cleanup() { closeWindow(); }

    // Checks every fixed text, list entry and flag the window must have before any input. Label
    // texts are compared exactly, spaces included.
    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Vyprjam"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        const QList<std::pair<const char*, const char*>> labels{
            {"Label1", "Расчет выпрямителей"},
            {"Label2", "Тип выпрямителя"},
            {"Label3", "Выпрямленное напряжение  В"},
            {"Label4", "Тип сердечника"},
            {"Label5", "Коэффициент   пульсаций %"},
            {"Label6", "Ток нагрузки  А"},
            {"Label7", "Результаты расчета"},
            {"Label8", "Напряжение обмотки,  В"},
            {"Label9", "Ток обмотки,  А"},
            {"Label10", "Ток диода максимльный,  А"},
            {"Label11", "Ток диода средний,  А"},
            {"Label12", "Ток диода эффективный,  А"},
            {"Label13", "Емкость конденсатора,  мкФ"},
            {"Label14", "Мощность отдаваемая трансформатором,  Вт"},
            {"Label15", "Введите ток нагрузки ,  А"},
            {"Label16", "Выходное напряжение ,  В"},
            {"wrt", "№ ячейки"},
        };
        // The label texts are UTF-8 literals, so they are converted with fromUtf8 before
        // comparing.
        for (const auto& [name, text] : labels)
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        const QList<std::pair<const char*, QStringList>> lists{
            {"tipwyp", {"Однополупериодный", "Двухполупериодный", "Мостовой", "С удвоением"}},
            {"tip", {"Ленточный (ПЛ)", "Ленточный (ШЛ)", "Тороидальный (ОЛ)"}},
        };
        for (const auto& [name, expected] : lists) {
            auto* box = window->findChild<QComboBox*>(name);
            // Neither box accepts typed text and neither has a selection, so no design can start
            // from a default circuit or core.
            QVERIFY(!box->isEditable());
            QCOMPARE(box->currentIndex(), -1);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, expected);
        }
        // tokn is checked along with the inputs, since the user types the characteristic current
        // into it.
        for (const QString& name : kInputs + QStringList{"tokn"})
            QVERIFY2(!field(name)->isReadOnly(), qPrintable(name));
        // Every field the window fills itself, including the characteristic voltage and the cell
        // number, must start read-only, empty and centred.
        for (const QString& name : kResults + QStringList{"nap", "writt"}) {
            QVERIFY2(field(name)->isReadOnly() && textOf(name).isEmpty(), qPrintable(name));
            QCOMPARE(field(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        }
        QCOMPARE(window->findChild<QPushButton*>("start")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QPushButton*>("naghar")->text(), QString("Нагрузочная характеристика"));
        QCOMPARE(window->findChild<QPushButton*>("Writ")->text(), QString("Запомнить"));
        QCOMPARE(window->findChild<QMenu*>("menu")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("savwyp")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("txwyp")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        // No drawing is shown until a circuit is chosen, and the memory starts with no cells.
        QCOMPARE(window->findChild<DrawingBox*>("Image1")->drawing(), 0);
        QCOMPARE(window->memory().cellcount(), 0);
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void circuitDrawings_data() {
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<int>("drawing");
        // Each circuit, in box order, maps to its own drawing number, from 121 to 124.
        QTest::newRow("half-wave") << "Однополупериодный" << 121;
        QTest::newRow("full-wave") << "Двухполупериодный" << 122;
        QTest::newRow("bridge") << "Мостовой" << 123;
        QTest::newRow("doubler") << "С удвоением" << 124;
    }
    void circuitDrawings() {
        QFETCH(QString, circuit);
        QFETCH(int, drawing);
        choose("tipwyp", circuit);
        // When resourcePath gives no existing file for that number, the box is expected to stay at
        // 0, so the case follows whatever drawings are present.
        QCOMPARE(window->findChild<DrawingBox*>("Image1")->drawing(),
                 QFile::exists(DrawingBox::resourcePath(drawing)) ? drawing : 0);
    }

    void workedDesignAndItsLoadCharacteristic_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("output");
        QTest::newRow("full stop") << "C" << kExampleShown << "13.7";
        // Under a comma locale, the same design shows every result with a decimal comma (12,3 for
        // 12.3) and the characteristic voltage as 13,7.
        QTest::newRow("comma locale") << "ru_RU" << QStringList{"12,3", "1,529", "2,936", "0,5", "1,081", "31597", "19"}
                                      << "13,7";
    }
    void workedDesignAndItsLoadCharacteristic() {
        QFETCH(QString, locale);
        QFETCH(QStringList, results);
        QFETCH(QString, output);
        // The shared checker chooses bridge and ШЛ, types 12, 1 and 1, presses Start, and compares
        // the seven results with the row's texts under its locale.
        KELVRA_CASE(checkWorkedExample(*driver, kForm,
                                       {.inputs = chosenCircuit("Мостовой", "Ленточный (ШЛ)") +
                                                  typed(kInputs, {"12", "1", "1"}),
                                        .results = kResults,
                                        .shown = results,
                                        .locale = locale,
                                        .focus = "tipwyp",
                                        .silentEntry = true}));
        // Cleared so that only the characteristic's own cues and messages are checked. At 0.5 A,
        // half of I0, the output is 13.7 V with a single Done cue.
        scripted->clear();
        characteristic("0.5");
        QCOMPARE(textOf("nap"), output);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
        QVERIFY(scripted->messages.isEmpty());
    }

    // Each row gives the choices, the typed inputs, the field a refusal should blame and the
    // expected message code. A code of 0 means no field is blamed and no message is expected.
    void designRefusals_data() {
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("core");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("blamed");
        QTest::addColumn<int>("code"); // 0: the error cue alone
        QTest::newRow("no circuit") << ""
                                    << "Ленточный (ШЛ)" << QStringList{"12", "1", "1"} << "" << 0;
        QTest::newRow("no core") << "Мостовой"
                                 << "" << QStringList{"12", "1", "1"} << "" << 0;
        QTest::newRow("voltage 0") << "Мостовой"
                                   << "Ленточный (ПЛ)" << QStringList{"0", "1", "1"} << "volt" << 5;
        QTest::newRow("voltage text") << "Мостовой"
                                      << "Ленточный (ПЛ)" << QStringList{"abc", "1", "1"} << "volt" << 5;
        QTest::newRow("ripple 0.5 %") << "Мостовой"
                                      << "Ленточный (ПЛ)" << QStringList{"12", "0.5", "1"} << "puls" << 6;
        QTest::newRow("current 0") << "Мостовой"
                                   << "Тороидальный (ОЛ)" << QStringList{"12", "1", "0"} << "toknag" << 7;
        // Ripple 0 and current -1 are both out of range. Blaming the ripple shows that ripple is
        // checked before current.
        QTest::newRow("current negative, ripple low: ripple first")
            << "Мостовой"
            << "Тороидальный (ОЛ)" << QStringList{"12", "0", "-1"} << "puls" << 6;
        // 1e999 overflows a double when read. Each of the three fields is refused on its own with
        // code 100.
        QTest::newRow("voltage beyond the number range")
            << "Мостовой"
            << "Тороидальный (ОЛ)" << QStringList{"1e999", "1", "1"} << "volt" << 100;
        QTest::newRow("ripple beyond the number range")
            << "Мостовой"
            << "Тороидальный (ОЛ)" << QStringList{"12", "1e999", "1"} << "puls" << 100;
        QTest::newRow("current beyond the number range")
            << "Мостовой"
            << "Тороидальный (ОЛ)" << QStringList{"12", "1", "1e999"} << "toknag" << 100;
    }
    void designRefusals() {
        QFETCH(QString, circuit);
        QFETCH(QString, core);
        QFETCH(QStringList, inputs);
        QFETCH(QString, blamed);
        QFETCH(int, code);
        // The result fields are handed over as holding "earlier". This lets the checker tell
        // whether a refused Start keeps earlier results while the blamed field is emptied.
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = chosenCircuit(circuit, core) + typed(kInputs, inputs),
                                  .emptied = blamed,
                                  .kept = typed(kResults, QStringList(kResults.size(), "earlier")),
                                  .says = code == 0 ? RefusalCase::Says::NoMessage : RefusalCase::Says::Exactly,
                                  .code = code,
                                  .silentEntry = true}));
    }

    // The refusal rows refuse 0.5 %, so 1 % is the lowest ripple a design accepts.
    void rippleOfExactlyOnePercentIsAccepted() {
        design("Двухполупериодный", "Ленточный (ПЛ)", {"12", "1", "1"});
        QVERIFY(!textOf("napob").isEmpty());
        QCOMPARE(scripted->cues.last(), Cue::Done);
    }

    // A half-wave rectifier for 1 V at 1 A loses more than the search can ever match.
    void cutoffAngleNotFoundNamesTheVoltage() {
        scripted->clear();
        design("Однополупериодный", "Ленточный (ШЛ)", {"1", "1", "1"});
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        // The message quotes the voltage label in guillemets, so changing that label's text also
        // changes this message.
        QVERIFY(scripted->messages[0].text.contains(QString("«Выпрямленное напряжение  В»")));
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Warning);
        // No result is shown, the typed 1 stays in place, and focus returns to the voltage field
        // for correction.
        QVERIFY(textOf("napob").isEmpty());
        QCOMPARE(textOf("volt"), QString("1"));
        QCOMPARE(focusedName(), QString("volt"));
    }

    // With I0 = 1 A from the worked example, the accepted range is 0.1 to 2 A, both ends included.
    // Empty and overflowing text are refused the same way as out-of-range values.
    void loadCharacteristicRange_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exactly 0.1 I0") << "0.1" << true;
        QTest::newRow("exactly 2 I0") << "2" << true;
        QTest::newRow("below 0.1 I0") << "0.09" << false;
        QTest::newRow("above 2 I0") << "2.01" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("beyond the number range") << "1e999" << false;
    }
    void loadCharacteristicRange() {
        QFETCH(QString, current);
        QFETCH(bool, accepted);
        designExample();
        QString fieldAtMessage;
        // Records tokn as it stands when the message appears, which shows the field is emptied
        // only after the message is shown.
        scripted->onMessage = [&](const ShownMessage&) { fieldAtMessage = textOf("tokn"); };
        scripted->clear();
        // Reset so that a code left by an earlier step cannot satisfy the check for 8.
        Modul1::msgcode = 0;
        characteristic(current);
        if (accepted) {
            QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
            QVERIFY(!textOf("nap").isEmpty());
            // An accepted current stays in tokn.
            QCOMPARE(textOf("tokn"), current);
            return;
        }
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(Modul1::msgcode, 8);
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(8)->text);
        QCOMPARE(fieldAtMessage, current);
        QVERIFY(textOf("tokn").isEmpty());
        QVERIFY(textOf("nap").isEmpty());
    }

    // Before any Start there are no stored values, so the button gives no cue, no message and no
    // voltage.
    void loadCharacteristicBeforeAnyStartDoesNothing() {
        scripted->clear();
        characteristic("0.5");
        QVERIFY(scripted->cues.isEmpty());
        QVERIFY(scripted->messages.isEmpty());
        QVERIFY(textOf("nap").isEmpty());
    }

    // A Start that stored U0 and I0 but failed before any design: refused, not computed from
    // values never set.
    void loadCharacteristicBeforeAnySuccessfulDesignIsRefused() {
        // Ripple 0.5 % is refused, so this Start stores U0 and I0 without producing a design.
        design("Мостовой", "Ленточный (ШЛ)", {"12", "0.5", "1"});
        scripted->clear();
        characteristic("0.5");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QVERIFY(scripted->messages[0].text.startsWith(QString("Нагрузочную характеристику можно построить только")));
        // The message has an empty title.
        QCOMPARE(scripted->messages[0].title, QString(""));
        QVERIFY(textOf("nap").isEmpty());
    }

    // After a good design a failed Start keeps the design's values but takes its own I0.
    void loadCharacteristicAfterAFailedStartUsesItsCurrent() {
        designExample();
        // This Start takes I0 = 2 A and then fails on its 0.5 % ripple. Even so, the
        // characteristic at 0.5 A still gives the worked example's 13.7 V.
        design("Мостовой", "Ленточный (ШЛ)", {"12", "0.5", "2"});
        scripted->clear();
        characteristic("0.5");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
        QCOMPARE(textOf("nap"), QString("13.7"));
        // With I0 = 2 from that Start, 0.15 A is below 0.1 I0.
        scripted->clear();
        characteristic("0.15");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    }

    void loadCharacteristicWithLossesTooHigh() {
        // A half-wave design for 2 V at 1 A succeeds. Then 2 A, inside the 0.1 to 2 I0 range, is
        // refused with a message naming the current label.
        design("Однополупериодный", "Ленточный (ШЛ)", {"2", "1", "1"});
        QVERIFY(!textOf("napob").isEmpty());
        scripted->clear();
        characteristic("2");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QVERIFY(scripted->messages[0].text.contains(QString("«Введите ток нагрузки ,  А»")));
        // Unlike the range refusals, this refusal keeps the typed "2" in tokn.
        QCOMPARE(textOf("tokn"), QString("2"));
        QVERIFY(textOf("nap").isEmpty());
    }

    void escEmptiesTheFieldsButNotTheMemory() {
        designExample();
        characteristic("0.5");
        // The first store goes to cell 0, shown as " 0".
        press("Writ");
        QCOMPARE(textOf("writt"), QString(" 0"));
        scripted->clear();
        // Esc in an input field clears every input, every result, the characteristic fields and
        // the cell number, with a Clear cue. It keeps both choices and the stored cells.
        QTest::keyClick(field("volt"), Qt::Key_Escape);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        for (const QString& name : kInputs + kResults + QStringList{"tokn", "nap", "writt"})
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(textOf("tipwyp"), QString("Мостовой"));
        QCOMPARE(textOf("tip"), QString("Ленточный (ШЛ)"));
        QCOMPARE(focusedName(), QString("tipwyp"));
        QCOMPARE(window->memory().cellcount(), 1);
        // The memory still holds one cell, so the next store shows cell 1.
        press("Writ");
        QCOMPARE(textOf("writt"), QString(" 1"));
    }

    void memoryTakesElevenSetsAndWarnsAtTheTwelfth() {
        designExample();
        characteristic("0.5");
        // Cells 0 to 10 make eleven stores, each with a Clear cue and no message.
        for (int cell = 0; cell <= 10; ++cell) {
            scripted->clear();
            press("Writ");
            QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
            QVERIFY(scripted->messages.isEmpty());
            QCOMPARE(textOf("writt"), QString(" %1").arg(cell));
        }
        scripted->clear();
        // The twelfth press stores nothing: the warning appears, the cell number stays at 10 and
        // the count stays at 11.
        press("Writ");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, kMemoryFull);
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Warning);
        QCOMPARE(scripted->messages[0].title, QString(""));
        QCOMPARE(textOf("writt"), QString(" 10"));
        QCOMPARE(window->memory().cellcount(), 11);
    }

    void reportOfTheStoredSets() {
        designExample();
        characteristic("0.5");
        press("Writ");
        press("Writ");
        const QString path = folder.filePath("rectifier.txt");
        scripted->clear();
        // Saving writes the stored sets in order with CRLF line ends, then empties the memory. The
        // cell field still shows the last cell written.
        saveAs("savwyp", path);
        QVERIFY(scripted->messages.isEmpty());
        QCOMPARE(readAll(path), crlfLines(exampleSetLines() + exampleSetLines()));
        QCOMPARE(window->memory().cellcount(), 0);
        QCOMPARE(textOf("writt"), QString(" 1"));
        // The next set goes into cell 0, and the next report holds only it.
        design("Мостовой", "Ленточный (ШЛ)", {"24", "1", "1"});
        press("Writ");
        QCOMPARE(textOf("writt"), QString(" 0"));
        saveAs("savwyp", path);
        const QList<QByteArray> lines = readAll(path).split('\n');
        // Ten lines each ending in a line break split into eleven pieces, the last one empty, so
        // the file holds exactly one set.
        QCOMPARE(lines.size(), 11);
        // The first line now holds the 24 V design's winding voltage instead of the worked
        // example's 12.3.
        QVERIFY(!lines[0].contains(" 12.3 "));
    }

    // An empty memory writes no file: a file of the name chosen before stays as it was.
    void emptyMemoryLeavesTheFileAlone() {
        const QString path = folder.filePath("empty.txt");
        // Gives the file known contents so that any write would show.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old text");
        old.close();
        saveAs("savwyp", path);
        QCOMPARE(readAll(path), QByteArray("old text"));
    }

    void unwritableReportKeepsTheMemory() {
        designExample();
        press("Writ");
        // A directory with the chosen name cannot be opened as a file, so this save fails.
        QVERIFY(QDir(folder.path()).mkdir("occupied"));
        scripted->clear();
        saveAs("savwyp", folder.filePath("occupied"));
        QCOMPARE(scripted->messages.size(), 1);
        // A failed write shows a Stop message with an Error cue and keeps the cell. The next save,
        // to a good path, writes that cell and then clears it.
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Stop);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(window->memory().cellcount(), 1);
        const QString path = folder.filePath("second.txt");
        saveAs("savwyp", path);
        QCOMPARE(readAll(path).split('\n').size(), 11);
        QCOMPARE(window->memory().cellcount(), 0);
    }

    // No memory cell and no report line holds inf or nan, whatever was typed.
    void storedValuesAreAlwaysNumbers() {
        // The overflowing load current and characteristic current are refused, yet a cell is still
        // stored and saved. Every value in that cell and every line of the report must be a finite
        // number.
        design("Мостовой", "Ленточный (ШЛ)", {"12", "1", "1e999"});
        characteristic("1e999");
        press("Writ");
        const RectifierResultSet& set = window->memory().cell(0);
        for (double v : {set.windingVoltage_V, set.windingCurrent_A, set.peakDiodeCurrent_A, set.averageDiodeCurrent_A,
                         set.effectiveDiodeCurrent_A, set.capacitance_uF, set.power_W, set.characteristicCurrent_A,
                         set.characteristicVoltage_V})
            QVERIFY(std::isfinite(v));
        const QString path = folder.filePath("numbers.txt");
        saveAs("savwyp", path);
        // Lowercased so that inf and nan are found whatever case they are written in.
        const QByteArray text = readAll(path).toLower();
        QVERIFY(!text.contains("inf"));
        QVERIFY(!text.contains("nan"));
    }
};

// QTEST_MAIN builds a full application object, which these widget tests need.
QTEST_MAIN(TestVyprjam)
#include "test_Vyprjam.moc"
