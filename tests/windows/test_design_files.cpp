// Design files, window by window from one table, through the real widgets: a design computed in a
// window and saved with "Сохранить расчет…" is computed by kelvra-calc from the file unchanged to
// the digits the window shows; the design kelvra-calc writes with --save opens in a fresh window
// with every input in place, and Start there shows the same results. Files that are not a design
// of the window are refused with a message naming the file and the reason, and change nothing; a
// write that fails leaves the earlier file whole.
#include "calc/command_line.h"
#include "calc/run.h"
#include "components/component_descriptions.h"
#include "framework/DesignFile.h"
#include "framework/RecentDesigns.h"
#include "support/DesignRows.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace kelvra;
using namespace kelvra::testing;

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// kelvra-calc run in-process; its JSON output and exit code.
QJsonObject runCalc(const QStringList& arguments, int* exitCode, QString* errors = nullptr) {
    QByteArray nothing;
    QBuffer input(&nothing);
    input.open(QIODevice::ReadOnly);
    QString printed;
    QString errorText;
    QTextStream in(&input);
    QTextStream out(&printed);
    QTextStream err(&errorText);
    *exitCode = cli::runCommandLine(QStringList{"kelvra-calc"} + arguments, in, out, err);
    out.flush();
    err.flush();
    if (errors)
        *errors = errorText;
    return QJsonDocument::fromJson(printed.toUtf8()).object();
}

// The window field that shows a result of kelvra-calc, as the calculator's description places it
// ("c3" of the row "c#" in "el(#)" is el(3)); empty for a result the window shows in no field.
// A result may have a field in each mode (the active filter's r1: rzt for a low-pass, koret(1)
// for a high-pass filter); all are given, the caller takes the one the window fills.
QStringList fieldsOf(const CalculatorDescription& description, const QString& result) {
    QStringList fields;
    for (const ResultDescription& row : description.results) {
        const QString name = fromView(row.name);
        if (row.field.empty())
            continue;
        if (name == result) {
            fields << fromView(row.field);
            continue;
        }
        if (!name.contains('#'))
            continue;
        const QRegularExpression pattern(
            "^" + QRegularExpression::escape(name).replace(QStringLiteral("\\#"), QStringLiteral("#")).replace('#', "(\\d+)") + "$");
        if (const QRegularExpressionMatch match = pattern.match(result); match.hasMatch())
            fields << QString::fromStdString(numberedName(row.field, match.captured(1).toInt()));
    }
    fields.removeDuplicates();
    return fields;
}

void triggerAction(CalculatorWindow& window, const char* name) {
    auto* action = window.findChild<QAction*>(name);
    QVERIFY2(action, name);
    action->trigger();
}

// The pi-network design whose loaded Q comes close to the critical Q: the window explains, its "Ok"
// goes on to the Q-reserve input box, answered 1.5.
const DesignRow& questionRow() {
    static const DesignRow row{
        "Pkontur, a design with a question",
        openWindow<Pkontur>,
        {{'t', "Powertext", "400"}, {'t', "Volttext", "2000"}, {'t', "Emkosttext", "20"}, {'t', "Soptext", "100"},
         {'t', "Ugoltext", "100"}, {'t', "Dobrottext", "500"}, {'t', "Koeftext", "0.85"}, {'t', "Frectext", "7.05"},
         {'t', "Filtrtext", "10"}, {'c', "oslab", "4.0"}},
        "start"};
    return row;
}

std::vector<const DesignRow*> allRows() {
    std::vector<const DesignRow*> list;
    for (const DesignRow& row : rows())
        list.push_back(&row);
    list.push_back(&questionRow());
    return list;
}

// Runs the row's design in the window: its steps and Start, answering a question as questionRow says.
void computeDesign(WindowDriver& driver, const DesignRow& row) {
    run(driver, row.steps);
    driver.platform().inputAnswers = {"1.5"};
    driver.press(row.start);
    if (&row == &questionRow()) {
        QVERIFY2(driver.find("dopol")->isVisible(), "the design asks no question");
        driver.press("dopol");
    }
    QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
}

bool hasWindowForm(const InputDescription& input) {
    if (input.kind == InputKind::OldName || input.kind == InputKind::Replaced)
        return false;
    if (!input.field.empty())
        return true;
    if (input.choices)
        for (const ChoiceDescription& choice : input.choices())
            if (!choice.control.empty())
                return true;
    return !input.modes.empty();
}

} // namespace

class TestDesignFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
    }
    void init() {
        installScriptedPlatform();
        recent::clearAll();
    }

    void savedDesignComputesToTheWindowsDigits_data() { windowTable(); }
    void savedDesignComputesToTheWindowsDigits() {
        QFETCH(int, row);
        const DesignRow& design = *allRows()[std::size_t(row)];
        WindowDriver driver;
        CalculatorWindow* window = design.open(driver);
        QVERIFY(window);
        computeDesign(driver, design);
        if (QTest::currentTestFailed())
            return;
        const QString path = dir_.filePath(QString("saved-%1.kelvra.json").arg(row));
        QFile::remove(path);
        driver.platform().fileAnswers = {path};
        triggerAction(*window, "saveDesign");
        QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
        QCOMPARE(driver.platform().files.size(), 1);
        QCOMPARE(driver.platform().files[0].filter, QString("Расчет Kelvra (*.kelvra.json)"));

        const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
        const CalculatorDescription& description = *window->currentDesign();
        QCOMPARE(saved.value("calculator").toString(), fromView(description.name));
        QCOMPARE(saved.value("schema").toInt(), design::kSchemaVersion);
        if (&design == &questionRow())
            QCOMPARE(saved.value("answers").toArray(), QJsonArray{1.5});

        int exitCode = -1;
        const QJsonObject report = runCalc({"--json", path}, &exitCode);
        QVERIFY2(exitCode == cli::kExitOk, QJsonDocument(report).toJson().constData());
        int compared = 0;
        for (const QJsonValue& value : report.value("results").toArray()) {
            const QJsonObject result = value.toObject();
            QString field;
            for (const QString& candidate : fieldsOf(description, result.value("name").toString()))
                if (window->findChild<QWidget*>(candidate) && (field.isEmpty() || !driver.text(candidate.toUtf8().constData()).isEmpty()))
                    field = candidate;
            if (field.isEmpty())
                continue;
            const QString shown = driver.text(field.toUtf8().constData());
            QVERIFY2(shown == result.value("text").toString(),
                     qPrintable(QString("%1: the window shows \"%2\", kelvra-calc's %3 reads \"%4\"")
                                    .arg(field, shown, result.value("name").toString(), result.value("text").toString())));
            ++compared;
        }
        QVERIFY2(compared >= 1, "no result of kelvra-calc stands in a field of the window");
    }

    void savedByKelvraCalcOpensWithEveryInput_data() { windowTable(); }
    void savedByKelvraCalcOpensWithEveryInput() {
        QFETCH(int, row);
        const DesignRow& design = *allRows()[std::size_t(row)];
        const QString windowFile = dir_.filePath(QString("window-%1.kelvra.json").arg(row));
        const QString calcFile = dir_.filePath(QString("calc-%1.kelvra.json").arg(row));
        std::map<QString, QString> first;
        {
            WindowDriver driver;
            CalculatorWindow* window = design.open(driver);
            QVERIFY(window);
            computeDesign(driver, design);
            if (QTest::currentTestFailed())
                return;
            first = results(*window);
            driver.platform().fileAnswers = {windowFile};
            triggerAction(*window, "saveDesign");
        }
        int exitCode = -1;
        QString errors;
        runCalc({"--json", windowFile, "--save", calcFile}, &exitCode, &errors);
        QVERIFY2(exitCode == cli::kExitOk, qPrintable(errors));
        const QJsonObject saved = QJsonDocument::fromJson(readAll(calcFile)).object();
        QVERIFY(!saved.isEmpty());

        WindowDriver driver;
        CalculatorWindow* window = design.open(driver);
        QVERIFY(window);
        driver.platform().fileAnswers = {calcFile};
        triggerAction(*window, "openDesign");
        QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
        // Every input the window has a control for stands there as kelvra-calc wrote it.
        const CalculatorDescription& description = *window->currentDesign();
        QCOMPARE(fromView(description.name), saved.value("calculator").toString());
        const QJsonObject opened = design::captureDesign(*window, description);
        int inPlace = 0;
        for (const InputDescription& input : description.inputs) {
            const QString name = fromView(input.name);
            if (!saved.contains(name) || !hasWindowForm(input))
                continue;
            QVERIFY2(opened.value(name) == saved.value(name),
                     qPrintable(QString("%1: the file gives %2, the window holds %3")
                                    .arg(name, QJsonDocument(QJsonArray{saved.value(name)}).toJson(QJsonDocument::Compact),
                                         QJsonDocument(QJsonArray{opened.value(name)}).toJson(QJsonDocument::Compact))));
            ++inPlace;
        }
        QVERIFY(inPlace >= 2);
        // The typed texts and chosen options of the design, as the user set them (the windings of
        // the mains transformer are entered again by the window, not left in its boxes).
        const bool steppedDesign =
            std::any_of(design.steps.begin(), design.steps.end(), [](const Step& step) { return step.action == 'p'; });
        if (!steppedDesign)
            for (const Step& step : design.steps)
                QCOMPARE(stateOf(driver, step), expectedState(step));
        // Nothing is computed until Start, and Start then shows the design's results.
        for (const auto& [name, text] : results(*window))
            QVERIFY2(text.isEmpty() || first[name] == text, qPrintable(name));
        if (std::string(design.name) != "Trans")
            for (const Step& step : design.steps)
                if (step.action == 'p')
                    driver.press(step.control);
        driver.platform().inputAnswers = {"1.5"};
        driver.press(design.start);
        if (&design == &questionRow())
            driver.press("dopol");
        QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
        QCOMPARE(results(*window), first);
    }

    // The window of two calculators saves the one started last and opens either.
    void windowOfTwoCalculatorsSavesTheOneStarted() {
        WindowDriver driver;
        CalculatorWindow* window = driver.open<Cplos>();
        QVERIFY(window);
        for (const auto& [field, text] : {std::pair{"diprot", "2.3"}, {"vnut", "12.7"}, {"vnest", "7.3"},
                                          {"kocilt", "3"}, {"dlicilt", "47"}})
            driver.type(field, text);
        driver.press("Command2");
        const QString path = dir_.filePath("cylinders.kelvra.json");
        driver.platform().fileAnswers = {path};
        triggerAction(*window, "saveDesign");
        const QJsonObject saved = QJsonDocument::fromJson(readAll(path)).object();
        QCOMPARE(saved.value("calculator").toString(), QString("cylindrical-capacitor"));
        QCOMPARE(saved.value("outer-diameter-mm").toDouble(), 12.7);
        QCOMPARE(saved.value("cylinders").toDouble(), 3.0);
        QVERIFY(!saved.contains("plates"));
    }

    // The reactance options stand for the unit in the input's name: a file with inductance-mh and
    // frequency-khz chooses "Индуктивность" and "кГц".
    void inputNamesChooseTheirOptions() {
        const QString path = dir_.filePath("reactance.kelvra.json");
        writeBytes(path, R"({"calculator": "reactance", "inductance-mh": 3.3, "frequency-khz": 12.7})");
        WindowDriver driver;
        CalculatorWindow* window = driver.open<Razn1>();
        QVERIFY(window);
        driver.platform().fileAnswers = {path};
        triggerAction(*window, "openDesign");
        QVERIFY(driver.platform().messages.isEmpty());
        QCOMPARE(stateOf(driver, {'c', "Opt2", ""}), QString("on"));
        QCOMPARE(stateOf(driver, {'c', "Op2", ""}), QString("on"));
        QCOMPARE(driver.text("det"), QString("3.3"));
        QCOMPARE(driver.text("chast"), QString("12.7"));
        // 2πfL = 2π · 12.7 kHz · 3.3 mH = 263.33 Ohm, shown in kOhm at kHz.
        driver.press("strt1");
        QCOMPARE(driver.text("rr1"), QString("0.263"));
    }

    void badFileIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("another calculator") << QByteArray(R"({"calculator": "toroid", "turns": 7})")
                                            << "это расчет \"toroid\", а окно считает \"lc-circuit\"";
        QTest::newRow("bad JSON") << QByteArray(R"({"calculator": "lc-circuit", "capacitance-pf": 12)") << "это не JSON";
        QTest::newRow("not an object") << QByteArray(R"(["lc-circuit"])") << "нет объекта JSON";
        QTest::newRow("unknown key") << QByteArray(R"({"calculator": "lc-circuit", "capacity-pf": 12})")
                                     << "неизвестный параметр \"capacity-pf\"";
        QTest::newRow("a value that is no number")
            << QByteArray(R"({"calculator": "lc-circuit", "capacitance-pf": "twelve", "frequency-mhz": 9.87})")
            << "значение \"capacitance-pf\" не число";
        QTest::newRow("a word that is no choice")
            << QByteArray(R"({"calculator": "lc-circuit", "unknown": "resistance"})")
            << "значение \"unknown\" не из списка: inductance, capacitance, frequency";
        QTest::newRow("a newer schema") << QByteArray(R"({"calculator": "lc-circuit", "schema": 2})")
                                        << "более новой версией Kelvra";
        QTest::newRow("no file") << QByteArray() << "";
    }
    void badFileIsRefusedAndChangesNothing() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = dir_.filePath("bad.kelvra.json");
        QFile::remove(path);
        if (!content.isEmpty())
            writeBytes(path, content);
        WindowDriver driver;
        CalculatorWindow* window = driver.open<LCpar>();
        QVERIFY(window);
        driver.choose("Opt3");
        driver.type("data", "123.4");
        driver.type("data1", "7.7");
        const QJsonObject before = recent::captureInputs(*window);
        driver.platform().cues.clear();
        driver.platform().fileAnswers = {path};
        triggerAction(*window, "openDesign");
        QCOMPARE(driver.platform().messages.size(), 1);
        const ShownMessage& message = driver.platform().messages[0];
        QVERIFY2(message.text.startsWith("Не удалось открыть расчет\n" + QDir::toNativeSeparators(path) + "\n("),
                 qPrintable(message.text));
        QVERIFY2(message.text.contains(reason), qPrintable(message.text));
        QCOMPARE(message.icon, MessageIcon::Stop);
        QCOMPARE(driver.platform().cues, QList<Cue>{Cue::Error});
        QCOMPARE(recent::captureInputs(*window), before);
        QCOMPARE(window->currentDesign(), &describe::kLcCircuit);
    }

    void cancelledDialogsDoNothing() {
        WindowDriver driver;
        CalculatorWindow* window = driver.open<LCpar>();
        QVERIFY(window);
        driver.type("data", "123.4");
        const QJsonObject before = recent::captureInputs(*window);
        triggerAction(*window, "openDesign");
        triggerAction(*window, "saveDesign");
        QCOMPARE(driver.platform().files.size(), 2);
        QCOMPARE(driver.platform().files[0].caption, QString("Открыть расчет"));
        QCOMPARE(driver.platform().files[1].caption, QString("Сохранить расчет"));
        QVERIFY(driver.platform().messages.isEmpty());
        QCOMPARE(recent::captureInputs(*window), before);
    }

    // A name given without the extension gets it.
    void extensionIsAdded() {
        WindowDriver driver;
        CalculatorWindow* window = driver.open<LCpar>();
        QVERIFY(window);
        driver.type("data", "123.4");
        driver.type("data1", "9.87");
        const QString path = dir_.filePath("plain");
        driver.platform().fileAnswers = {path};
        triggerAction(*window, "saveDesign");
        QVERIFY(!QFile::exists(path));
        const QJsonObject saved = QJsonDocument::fromJson(readAll(path + ".kelvra.json")).object();
        QCOMPARE(saved, (QJsonObject{{"calculator", "lc-circuit"},
                                     {"schema", 1},
                                     {"unknown", "inductance"},
                                     {"capacitance-pf", 123.4},
                                     {"frequency-mhz", 9.87}}));
    }

    void menuItemsStandBeforeExit() {
        WindowDriver driver;
        CalculatorWindow* window = driver.open<Tvch>();
        QVERIFY(window);
        const QList<QAction*> items = window->fileMenu()->actions();
        const auto at = [&items](const char* name) {
            for (qsizetype k = 0; k < items.size(); ++k)
                if (items[k]->objectName() == name)
                    return k;
            return qsizetype(-1);
        };
        QVERIFY(at("openDesign") >= 0);
        QCOMPARE(items[at("openDesign")]->text(), QString("Открыть расчет…"));
        QCOMPARE(items[at("saveDesign")]->text(), QString("Сохранить расчет…"));
        QCOMPARE(at("saveDesign"), at("openDesign") + 1);
        QCOMPARE(items.back(), window->exitAction());
    }

    // A disk that fills up during the write (a file-size limit on this process, which fails writes
    // past 64 bytes as a full disk does) leaves the earlier design byte for byte, no stray file
    // beside it, and a message naming the path.
    void failedWriteKeepsTheEarlierFile() {
#ifdef Q_OS_UNIX
        QTemporaryDir folder;
        const QString path = folder.filePath("kept.kelvra.json");
        const QByteArray earlier = R"({"calculator": "lc-circuit"})";
        writeBytes(path, earlier);
        WindowDriver driver;
        CalculatorWindow* window = driver.open<LCpar>();
        QVERIFY(window);
        driver.type("data", "123.4");
        driver.type("data1", "9.87");
        driver.platform().fileAnswers = {path};

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 64;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        triggerAction(*window, "saveDesign");
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(readAll(path), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.kelvra.json"});
        QCOMPARE(driver.platform().messages.size(), 1);
        QVERIFY2(driver.platform().messages[0].text.startsWith("Не удалось записать файл расчета\n" +
                                                               QDir::toNativeSeparators(path) + "\n("),
                 qPrintable(driver.platform().messages[0].text));
#else
        QSKIP("the file-size limit that stands in for a full disk is a POSIX facility");
#endif
    }

private:
    void windowTable() {
        QTest::addColumn<int>("row");
        const std::vector<const DesignRow*> list = allRows();
        for (std::size_t k = 0; k < list.size(); ++k)
            QTest::newRow(list[k]->name) << int(k);
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(TestDesignFiles)
#include "test_design_files.moc"
