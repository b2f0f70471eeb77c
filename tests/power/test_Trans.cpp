// The mains transformer window driven through its real controls offscreen: windings entered one
// by one (one, several, and more than the store holds), the design for the core section, every
// refusal, Esc, and the report written through the file-name dialog.
#include "power/Trans.h"

#include "framework/Modul1.h"
#include "power_window_test.h"
#include "support/WindowCases.h"

#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

const QStringList kTextFields{"obmotnap", "napr", "toki", "power", "sechen", "okno"};
const QStringList kColumns{"volt", "tok", "vit", "dimm"};

QString n(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }
QString cell(const QString& column, int k) { return QStringLiteral("%1(%2)").arg(column).arg(k); }

const CaseForm kForm{.start = QStringLiteral("start")};
const QStringList kMainsRow{"voltset", "tokset", "vitset", "dimset"};

} // namespace

class TestTrans : public PowerWindowTest {
    Q_OBJECT

    QPointer<Trans> window;
    QTemporaryDir folder;

    void prepare(const QString& core, const QString& count, const QString& mains) {
        choose("tipser", core);
        choose("obmot", count);
        type("obmotnap", mains);
    }
    void enter(const QString& voltage, const QString& current) {
        type("napr", voltage);
        type("toki", current);
        press("wwod");
    }
    void start(const QString& section) {
        type("okno", section);
        press("start");
    }
    QStringList row(int k) const {
        QStringList texts;
        for (const QString& column : kColumns)
            texts << textOf(cell(column, k));
        return texts;
    }
    QStringList mainsRow() const { return {textOf("voltset"), textOf("tokset"), textOf("vitset"), textOf("dimset")}; }
    bool rowShown(int k) const {
        QStringList names{cell("nad", k)};
        for (const QString& column : kColumns)
            names << cell(column, k);
        if (k >= 2)
            names << cell("Linn", k);
        bool shown = true;
        bool hidden = true;
        for (const QString& name : names) {
            const bool visible = driver->find(qPrintable(name))->isVisible();
            shown = shown && visible;
            hidden = hidden && !visible;
        }
        if (!shown && !hidden)
            qWarning("row %d is partly shown", k);
        return shown;
    }

private slots:
    void init() {
        window = openWith<Trans>();
        QVERIFY(window->isWaiting());
    }
    void cleanup() { closeWindow(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Trans"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        const QList<std::pair<const char*, const char*>> labels{
            {"Label1", "Расчет сетевого трансформатора"},
            {"Label2", "Тип сердечника"},
            {"Label3", "Количество вторичных обмоток "},
            {"Label4", "Напряжение  сетевой обмотки, В"},
            {"naprt", "Напряжение обм. №1, В"},
            {"tokit", "Ток обмотки №1, В"},
            {"Label5", "Габаритная мощность трансформатора,  Вт"},
            {"Label6", "Сечение сердечника (рекомендуемое), кв.см"},
            {"Label7", "Введите сечение сердечника, кв. см"},
            {"nomobt", "Номер обмотки"},
            {"uobmt", "Напряжение обмотки, B"},
            {"iobmt", "Ток обмотки, A"},
            {"vitkit", "Количество витков "},
            {"diamt", "Диаметр провода, мм."},
            {"nadset", "Сетевая обмотка"},
            {"nad(1)", "Обмотка 1"},
            {"nad(2)", "Обмотка 2"},
            {"nad(5)", "Обмотка 5"},
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        const QList<std::pair<const char*, QStringList>> lists{
            {"tipser", {"Ш", "ШЛ", "П", "ПЛ", "ОЛ"}},
            {"obmot", {"1 обм.", "2 обм.", "3 обм.", "4 обм.", "5 обм."}},
        };
        for (const auto& [name, expected] : lists) {
            auto* box = window->findChild<QComboBox*>(name);
            QVERIFY(!box->isEditable());
            QCOMPARE(box->currentIndex(), -1);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, expected);
        }
        for (const QString& name : kTextFields) {
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
            QCOMPARE(field(name)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            QCOMPARE(field(name)->isReadOnly(), name == "power");
        }
        QVERIFY(rowShown(1));
        for (int k = 2; k <= 5; ++k)
            QVERIFY(!rowShown(k));
        QVERIFY(mainsRow() == QStringList({"", "", "", ""}));
        QCOMPARE(window->findChild<QLabel*>("volt(1)")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(window->findChild<QPushButton*>("wwod")->text(), QString("Ввести данные"));
        QCOMPARE(window->findChild<QPushButton*>("start")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QMenu*>("menu")->title(), QString("Файл"));
        QCOMPARE(window->findChild<QAction*>("savf")->text(), QString("Сохранить"));
        QCOMPARE(window->findChild<QAction*>("exitf")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void oneWinding_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QStringList>("mains");
        QTest::addColumn<QStringList>("winding");
        QTest::newRow("full stop") << "C" << QStringList{"36", "1.7"} << QStringList{"220", "0.12", "815", "0.2"}
                                   << QStringList{"12", "2", "44", "0.85"};
        QTest::newRow("comma locale") << "ru_RU" << QStringList{"36", "1,7"} << QStringList{"220", "0,12", "815", "0,2"}
                                      << QStringList{"12", "2", "44", "0,85"};
    }
    void oneWinding() {
        QFETCH(QString, locale);
        QFETCH(QStringList, entered);
        QFETCH(QStringList, mains);
        QFETCH(QStringList, winding);
        QLocale::setDefault(QLocale(locale));
        prepare("Ш", "1 обм.", "220");
        scripted->clear();
        enter("12", "2");
        QCOMPARE(QStringList({textOf("power"), textOf("sechen")}), entered);
        QVERIFY(textOf("napr").isEmpty() && textOf("toki").isEmpty());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        QCOMPARE(focusedName(), QString("okno"));
        scripted->clear();
        start("10");
        QCOMPARE(mainsRow(), mains);
        QCOMPARE(row(1), winding);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
        QVERIFY(scripted->messages.isEmpty());
        QCOMPARE(focusedName(), QString("tipser"));
        for (int k = 2; k <= 5; ++k)
            QVERIFY(!rowShown(k));
    }

    void severalWindings() {
        prepare("Ш", "3 обм.", "230");
        enter("12", "2");
        QCOMPARE(textOf("naprt"), QString("Напряжение обмотки  2, B"));
        QCOMPARE(textOf("tokit"), QString("Ток обмотки  2, A"));
        QCOMPARE(focusedName(), QString("napr"));
        enter("24", "1");
        QCOMPARE(textOf("naprt"), QString("Напряжение обмотки  3, B"));
        QCOMPARE(textOf("tokit"), QString("Ток обмотки  3, A"));
        enter("6", "0.5");
        QCOMPARE(focusedName(), QString("okno"));
        // 51 W of secondaries: the row over 50 W up to 100 W, induction 1.35 T and 3 A/mm².
        QCOMPARE(textOf("power"), QString("76.5"));
        QCOMPARE(textOf("sechen"), QString("2.1"));
        start("10");
        QCOMPARE(mainsRow(), QStringList({"230", "0.24", "852", "0.31"}));
        QCOMPARE(row(1), QStringList({"12", "2", "44", "0.92"}));
        QCOMPARE(row(2), QStringList({"24", "1", "89", "0.65"}));
        QCOMPARE(row(3), QStringList({"6", "0.5", "22", "0.46"}));
        QVERIFY(rowShown(2) && rowShown(3));
        QVERIFY(!rowShown(4) && !rowShown(5));
    }

    // Windings beyond the declared count are taken into the power; the store holds windings 1 to
    // 6, and a seventh entry is refused without touching anything stored.
    void sevenWindings() {
        prepare("ПЛ", "5 обм.", "220");
        for (int k = 1; k <= 6; ++k)
            enter(QString::number(10 * k), "1");
        QCOMPARE(window->state().nextWinding, 7);
        QCOMPARE(textOf("power"), QString("315"));
        const QString labelBefore = textOf("naprt");
        scripted->clear();
        enter("70", "1");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QVERIFY(scripted->messages[0].text.startsWith(QString("Все обмотки уже введены")));
        QCOMPARE(window->state().nextWinding, 7);
        QCOMPARE(window->state().secondaryPowerSum_W, 210.0);
        QCOMPARE(textOf("power"), QString("315"));
        QCOMPARE(textOf("naprt"), labelBefore);
        QCOMPARE(textOf("napr"), QString("70"));
        start("20");
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(rowShown(k));
            QCOMPARE(textOf(cell("volt", k)), QString::number(10 * k));
        }
    }

    void windingNeverEnteredShowsNoVoltageAndZeroTurns() {
        prepare("Ш", "2 обм.", "220");
        enter("12", "2");
        start("10");
        QVERIFY(rowShown(2));
        QCOMPARE(row(1), QStringList({"12", "2", "44", "0.85"}));
        QCOMPARE(row(2), QStringList({"", "", "0", "0"}));
    }

    void entryRefusals_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("inputs"); // mains, winding voltage, winding current
        QTest::addColumn<QString>("blamed");
        QTest::addColumn<int>("code");
        QTest::newRow("no core type") << ""
                                      << "1 обм." << QStringList{"220", "12", "2"} << "" << 1;
        QTest::newRow("no winding count") << "Ш"
                                          << "" << QStringList{"220", "12", "2"} << "" << 2;
        QTest::newRow("mains 0.5 V") << "Ш"
                                     << "1 обм." << QStringList{"0.5", "12", "2"} << "obmotnap" << 100;
        QTest::newRow("mains text") << "Ш"
                                    << "1 обм." << QStringList{"abc", "12", "2"} << "obmotnap" << 100;
        QTest::newRow("winding 0.5 V") << "Ш"
                                       << "1 обм." << QStringList{"220", "0.5", "2"} << "napr" << 100;
        QTest::newRow("winding current 0") << "Ш"
                                           << "1 обм." << QStringList{"220", "12", "0"} << "toki" << 100;
        QTest::newRow("winding current empty, voltage bad: voltage first")
            << "Ш"
            << "1 обм." << QStringList{"220", "0", ""} << "napr" << 100;
        QTest::newRow("winding power beyond the number range")
            << "Ш"
            << "1 обм." << QStringList{"220", "1e300", "1e300"} << "toki" << 100;
    }
    void entryRefusals() {
        QFETCH(QString, core);
        QFETCH(QString, count);
        QFETCH(QStringList, inputs);
        QFETCH(QString, blamed);
        QFETCH(int, code);
        prepare(core, count, inputs[0]);
        // The winding's data are refused at "wwod"; the mains voltage typed before is read there too.
        const QStringList names{"obmotnap", "napr", "toki"};
        RefusalCase refusal{.inputs = typed(names.mid(1), inputs.mid(1)),
                        .emptied = blamed,
                        .kept = {{"power", ""}},
                        .start = "wwod",
                        .code = code,
                        .silentEntry = true};
        KELVRA_CASE(checkRefusal(*driver, kForm, refusal));
        QCOMPARE(textOf("obmotnap"), blamed == "obmotnap" ? QString() : inputs[0]);
        QCOMPARE(window->state().nextWinding, 1);
        QCOMPARE(textOf("naprt"), QString("Напряжение обм. №1, В"));
    }

    void startRefusals_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("left"); // okno afterwards
        QTest::addColumn<int>("code");     // 0: the error cue alone
        QTest::newRow("section 0") << "0"
                                   << "" << 4;
        QTest::newRow("section text") << "abc"
                                      << "" << 4;
        QTest::newRow("section negative") << "-3"
                                          << "" << 4;
        QTest::newRow("section below the recommended 1.7") << "1.6"
                                                           << "1.6" << 0;
        QTest::newRow("section beyond the number range") << "1e999"
                                                         << "" << 100;
    }
    void startRefusals() {
        QFETCH(QString, section);
        QFETCH(QString, left);
        QFETCH(int, code);
        prepare("Ш", "1 обм.", "220");
        enter("12", "2");
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = typed({"okno"}, {section}),
                                  .emptied = QStringList{left.isEmpty() ? "okno" : ""},
                                  .kept = typed(kMainsRow, {"", "", "", ""}),
                                  .says = code == 0 ? RefusalCase::Says::NoMessage : RefusalCase::Says::Exactly,
                                  .code = code,
                                  .silentEntry = true}));
        QCOMPARE(textOf("okno"), left);
    }

    void startBeforeAnyEntryIsRefused() {
        scripted->clear();
        start("10");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, QString("Сначала введите данные обмоток (кнопка \"Ввести данные\") !"));
        QCOMPARE(textOf("okno"), QString("10"));
        QVERIFY(mainsRow() == QStringList({"", "", "", ""}));
    }

    void startNeitherReadsNorSetsTheFlag() {
        prepare("Ш", "1 обм.", "220");
        enter("12", "2");
        window->startflag = 0;
        start("10");
        QCOMPARE(window->startflag, 0);
        QVERIFY(window->isWaiting());
        QCOMPARE(textOf("vitset"), QString("815"));
    }

    void escKeepsTheEntriesAndTheGrid() {
        prepare("Ш", "3 обм.", "230");
        enter("12", "2");
        start("10");
        const QStringList firstRow = row(1);
        scripted->clear();
        driver->key(Qt::Key_Escape);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        for (const QString& name : kTextFields)
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(textOf("tipser"), QString("Ш"));
        QCOMPARE(textOf("obmot"), QString("3 обм."));
        QCOMPARE(row(1), firstRow);
        QCOMPARE(textOf("naprt"), QString("Напряжение обмотки  2, B"));
        QCOMPARE(focusedName(), QString("tipser"));
        // The next entry is winding 2.
        type("obmotnap", "230");
        enter("24", "1");
        QCOMPARE(textOf("naprt"), QString("Напряжение обмотки  3, B"));
        QCOMPARE(window->state().nextWinding, 3);
    }

    void report() {
        const QString underscores(50, '_');
        KELVRA_CASE(checkReport(*driver, kForm,
                                {.inputs = {chosen("tipser", "Ш"), chosen("obmot", "3 обм."), {"obmotnap", "230"},
                                            {"napr", "12"}, {"toki", "2"}, pressed("wwod"),
                                            {"napr", "24"}, {"toki", "1"}, pressed("wwod"),
                                            {"napr", "6"}, {"toki", "0.5"}, pressed("wwod"),
                                            {"okno", "10"}},
                                 .save = "savf",
                                 .path = folder.filePath("trans.txt"),
                                 .lines = {
                                    "Тип сердечника -                          Ш",
                                    "Сечение сердечника, см. -                 " + n("10"),
                                    underscores,
                                    "Напряжение сетевой обмотки, В -           " + n("230"),
                                    "Ток сетевой обмотки, А -                  " + n("0.24"),
                                    "Количество витков -                       " + n("852"),
                                    "Диаметр провода, мм. -                    " + n("0.31"),
                                    underscores,
                                    "Напряжение обмотки  1, В -                " + n("12"),
                                    "Ток обмотки  1, А -                       " + n("2"),
                                    "Количество витков -                       " + n("44"),
                                    "Диаметр провода  1, мм. -                 " + n("0.92"),
                                    underscores,
                                    "Напряжение обмотки  2, В -                " + n("24"),
                                    "Ток обмотки  2, А -                       " + n("1"),
                                    "Количество витков -                       " + n("89"),
                                    "Диаметр провода  2, мм. -                 " + n("0.65"),
                                    underscores,
                                    "Напряжение обмотки  3, В -                " + n("6"),
                                    "Ток обмотки  3, А -                       " + n("0.5"),
                                    "Количество витков -                       " + n("22"),
                                    "Диаметр провода  3, мм. -                 " + n("0.46"),
                                    underscores,
                                }}));
    }

    // Nothing computed yet: the values are empty, the lines are there.
    void reportBeforeAnyDesign() {
        prepare("П", "1 обм.", "220");
        enter("12", "2");
        const QString path = folder.filePath("early.txt");
        saveAs("savf", path);
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[0], QString("Тип сердечника -                          П\r").toUtf8());
        QCOMPARE(lines[1], QString("Сечение сердечника, см. -                 \r").toUtf8());
        QCOMPARE(lines[3], ("Напряжение сетевой обмотки, В -           " + n("220") + "\r").toUtf8());
        QCOMPARE(lines[4], QString("Ток сетевой обмотки, А -                  \r").toUtf8());
        QCOMPARE(lines[8], ("Напряжение обмотки  1, В -                " + n("12") + "\r").toUtf8());
        QCOMPARE(lines[10], QString("Количество витков -                       \r").toUtf8());
    }

    void unwritableReportIsReported() {
        QVERIFY(QDir(folder.path()).mkdir("taken"));
        scripted->clear();
        saveAs("savf", folder.filePath("taken"));
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].icon, MessageIcon::Stop);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    }
};

QTEST_MAIN(TestTrans)
#include "test_Trans.moc"
