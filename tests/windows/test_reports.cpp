// The reports of the eight windows that write one, through the real widgets and the real file: a
// report describes the last computed design, whatever options, inputs or refused Starts came
// after it; and a result memory with nothing stored writes no file.
#include "amplifiers/Pkontur.h"
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "framework/Dialog.h"
#include "framework/result_memory.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Vyprjam.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

using Steps = std::function<void(WindowDriver&)>;

// One window that writes a report: how to compute a design (and store it, for a window with a
// result memory), what a user may do afterwards that must not change the report, the save command
// and a line the report of the computed design holds.
struct ReportCase {
    const char* name;
    std::function<CalculatorWindow*()> create;
    Steps compute;
    Steps afterwards;
    const char* save;
    const char* store = nullptr;
    QString expectedLine = {};
};

template <class W>
CalculatorWindow* make() {
    return new W;
}

void typeAll(WindowDriver& d, const QStringList& names, const QStringList& texts) {
    for (int i = 0; i < names.size(); ++i)
        d.type(qPrintable(names[i]), texts[i]);
}

const std::vector<ReportCase>& rows() {
    static const std::vector<ReportCase> table = {
        {"Passfil", make<Passfil>,
         [](WindowDriver& d) {
             d.choose("opfn");
             d.choose("porfil", "7");
             d.choose("opcheb");
             typeAll(d, {"sopnag", "fsrez"}, {"50", "100"});
             d.press("strt");
         },
         // Another characteristic, order and load, without Start.
         [](WindowDriver& d) {
             d.choose("opbat");
             d.choose("porfil", "5");
             d.choose("opfv");
             d.type("sopnag", "75");
         },
         "savpass", nullptr, QStringLiteral("Пассивный ФНЧ Чебышева, 7 порядка.")},
        {"Aktivfnv", make<Aktivfnv>,
         [](WindowDriver& d) {
             d.choose("per1");
             d.choose("Option2");
             d.choose("porf", "2");
             typeAll(d, {"rekos", "fsr"}, {"10", "1000"});
             d.press("start");
         },
         // The other type, characteristic and order, and a refused Start.
         [](WindowDriver& d) {
             d.choose("Option3");
             d.choose("porf", "4");
             d.choose("per2");
             d.type("fsr", "abc");
             d.press("start");
         },
         "sva", nullptr, QStringLiteral("Данные расчета для ФНЧ Баттеворта, 2 порядка")},
        {"Aktivpf", make<Aktivpf>,
         [](WindowDriver& d) {
             typeAll(d, {"fcentr", "fpol", "koper", "kond"}, {"1", "0.1", "1", "10"});
             d.press("strt");
         },
         [](WindowDriver& d) {
             typeAll(d, {"fcentr", "fpol"}, {"5", "abc"});
             d.press("strt");
         },
         "svpl", nullptr, QStringLiteral("Полосовой фильтр")},
        {"Polosk", make<Polosk>,
         [](WindowDriver& d) {
             d.choose("pofil", "4");
             d.choose("Opt2");
             typeAll(d, {"niz", "verx", "tolfol", "tolpod", "sopnag", "dipro"},
                     {"400.5", "451", "0.018", "0.8", "75", "10"});
             d.press("strt");
         },
         // The other characteristic, then a Start that refuses the load.
         [](WindowDriver& d) {
             d.choose("Opt1");
             d.type("sopnag", "abc");
             d.press("strt");
         },
         "savpl", nullptr, QStringLiteral("Фильтр на полосковых резонаторах, Чебышева, 4 порядка.")},
        {"DCA", make<DCA>,
         [](WindowDriver& d) {
             typeAll(d, {"vyxnap", "toknag", "indnas", "chastpre", "stat", "Napit"},
                     {"12", "1", "0.3", "20", "20", "12"});
             d.choose("kpol", "0.8");
             d.press("start1");
             typeAll(d, {"vodplo", "napnas"}, {"0.5", "0.8"});
             d.press("start2");
         },
         [](WindowDriver& d) {
             typeAll(d, {"vyxnap", "toknag"}, {"48", "abc"});
             d.press("start1");
         },
         "sv", nullptr, QStringLiteral("Расчет преобразователя напряжения")},
        {"Trans", make<Trans>,
         [](WindowDriver& d) {
             d.choose("tipser", QStringLiteral("Ш"));
             d.choose("obmot", QStringLiteral("1 обм."));
             d.type("obmotnap", "220");
             typeAll(d, {"napr", "toki"}, {"12", "2"});
             d.press("wwod");
             d.type("okno", "10");
             d.press("start");
         },
         // Another core type and a new section, without Start.
         [](WindowDriver& d) {
             d.choose("tipser", QStringLiteral("ПЛ"));
             d.type("okno", "25");
         },
         "savf", nullptr, QStringLiteral("Тип сердечника - Ш")},
        {"Vyprjam", make<Vyprjam>,
         [](WindowDriver& d) {
             d.choose("tipwyp", QStringLiteral("Мостовой"));
             d.choose("tip", QStringLiteral("Ленточный (ШЛ)"));
             typeAll(d, {"volt", "puls", "toknag"}, {"12", "1", "5"});
             d.press("start");
             d.type("tokn", "5");
             d.press("naghar");
         },
         // A load current that is refused.
         [](WindowDriver& d) {
             d.type("tokn", "abc");
             d.press("naghar");
         },
         "savwyp", "Writ", QStringLiteral("Ток нагрузки, А - 5")},
        {"Pkontur", make<Pkontur>, [](WindowDriver& d) { d.press("start"); },
         // Another frequency in a Start whose power is refused.
         [](WindowDriver& d) {
             d.type("Frectext", "7.1");
             d.type("Powertext", "abc");
             d.press("start");
         },
         "save1", "writ", QStringLiteral("Частота, МГц - 3.6")},
    };
    return table;
}

// The lines of a report with their runs of blanks (the print zones) closed up.
QStringList linesOf(const QByteArray& report) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(report).split(QStringLiteral("\r\n")))
        lines << line.simplified();
    return lines;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Opens the window, runs the steps, stores where the window has a memory, saves as `name`.
    QByteArray report(const ReportCase& row, const std::vector<Steps>& steps, const QString& name) {
        WindowDriver driver;
        if (!driver.showAndWait(row.create()))
            return "window did not open";
        for (const Steps& step : steps)
            step(driver);
        if (row.store)
            driver.press(row.store);
        answerSaveDialog(folder.filePath(name));
        driver.press(row.save);
        return readAll(folder.filePath(name));
    }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void reportDescribesTheLastComputedDesign_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(rows().size()); ++i)
            QTest::newRow(rows()[std::size_t(i)].name) << i;
    }
    // The report saved right after the design, and the one saved after changes that computed
    // nothing new, are the same file.
    void reportDescribesTheLastComputedDesign() {
        QFETCH(int, index);
        const ReportCase& row = rows()[std::size_t(index)];
        const QByteArray computed = report(row, {row.compute}, QStringLiteral("%1-a.txt").arg(row.name));
        const QByteArray later = report(row, {row.compute, row.afterwards}, QStringLiteral("%1-b.txt").arg(row.name));
        QVERIFY2(linesOf(computed).contains(row.expectedLine), computed.constData());
        QCOMPARE(QString::fromUtf8(later), QString::fromUtf8(computed));
    }

    // The cases as they were seen: Chebyshev computed, "Баттерворта" clicked, no Start.
    void passfilReportKeepsTheComputedCharacteristic() {
        WindowDriver driver;
        QVERIFY(driver.showAndWait(new Passfil));
        rows()[0].compute(driver);
        const QString element = driver.text("el(2)");
        QVERIFY(!element.isEmpty());
        driver.choose("opbat");
        answerSaveDialog(folder.filePath(QStringLiteral("passfil.txt")));
        driver.press("savpass");
        const QByteArray report = readAll(folder.filePath(QStringLiteral("passfil.txt")));
        const QStringList lines = linesOf(report);
        QCOMPARE(lines.value(0), QStringLiteral("Пассивный ФНЧ Чебышева, 7 порядка."));
        QVERIFY(!report.contains("Баттерворта"));
        QVERIFY2(lines.contains(QStringLiteral("Индуктивность мкГ, EL2 ") + element), report.constData());
    }

    // A refused load current is neither stored nor paired with the voltage computed for 5 A.
    void vyprjamStoresTheComputedLoadCharacteristic() {
        WindowDriver driver;
        QVERIFY(driver.showAndWait(new Vyprjam));
        rows()[6].compute(driver);
        const QString voltage = driver.text("nap");
        QVERIFY(!voltage.isEmpty());
        driver.type("tokn", "abc");
        driver.press("naghar");
        driver.press("Writ");
        answerSaveDialog(folder.filePath(QStringLiteral("vyprjam.txt")));
        driver.press("savwyp");
        const QByteArray report = readAll(folder.filePath(QStringLiteral("vyprjam.txt")));
        QVERIFY2(linesOf(report).contains(QStringLiteral("Ток нагрузки, А - 5")), report.constData());
        QVERIFY2(linesOf(report).contains(QStringLiteral("Напряжение на нагрузке, В - ") + voltage), report.constData());
    }

    // A new design forgets the load characteristic of the one before, in the field and the memory.
    void vyprjamNewDesignForgetsTheOldCharacteristic() {
        WindowDriver driver;
        QVERIFY(driver.showAndWait(new Vyprjam));
        rows()[6].compute(driver);
        driver.type("toknag", "2");
        driver.press("start");
        QVERIFY(driver.text("nap").isEmpty());
        driver.press("Writ");
        answerSaveDialog(folder.filePath(QStringLiteral("vyprjam-new.txt")));
        driver.press("savwyp");
        const QByteArray report = readAll(folder.filePath(QStringLiteral("vyprjam-new.txt")));
        QVERIFY2(linesOf(report).contains(QStringLiteral("Ток нагрузки, А - 0")), report.constData());
        QVERIFY2(linesOf(report).contains(QStringLiteral("Напряжение на нагрузке, В - 0")), report.constData());
    }

    // A new step 1 starts a new design: the step 2 values of the one before are not written with it.
    void dcaNewStep1LeavesStep2Empty() {
        WindowDriver driver;
        QVERIFY(driver.showAndWait(new DCA));
        rows()[4].compute(driver);
        QVERIFY(!driver.text("rr1").isEmpty());
        driver.type("vyxnap", "15");
        driver.press("start1");
        answerSaveDialog(folder.filePath(QStringLiteral("dca.txt")));
        driver.press("sv");
        const QStringList lines = linesOf(readAll(folder.filePath(QStringLiteral("dca.txt"))));
        QVERIFY2(lines.contains(QStringLiteral("Выходное напряжение, В - 15")), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Резистор R1, Ом -")), qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Обмотка W1, вит. -")), qPrintable(lines.join('|')));
    }

    void emptyMemoryIsNotSaved_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("afterASave");
        QTest::newRow("Vyprjam, nothing stored") << 6 << false;
        QTest::newRow("Vyprjam, memory emptied by a save") << 6 << true;
        QTest::newRow("Pkontur, nothing stored") << 7 << false;
        QTest::newRow("Pkontur, memory emptied by a save") << 7 << true;
    }
    // "Сохранить" with nothing stored: errsound and the warning, no dialog, no file.
    void emptyMemoryIsNotSaved() {
        QFETCH(int, index);
        QFETCH(bool, afterASave);
        const ReportCase& row = rows()[std::size_t(index)];
        WindowDriver driver;
        QVERIFY(driver.showAndWait(row.create()));
        row.compute(driver);
        if (afterASave) {
            driver.press(row.store);
            const QString first = folder.filePath(QStringLiteral("%1-first.txt").arg(row.name));
            answerSaveDialog(first);
            driver.press(row.save);
            QVERIFY(QFile::exists(first));
        }
        const QString path = folder.filePath(QStringLiteral("%1-empty-%2.txt").arg(row.name).arg(afterASave));
        bool dialogOpened = false;
        whenSaveDialogOpens([&dialogOpened, path](Dialog* dialog) {
            dialogOpened = true;
            dialog->setFolder(QFileInfo(path).absolutePath());
            nameAndSave(dialog, QFileInfo(path).fileName());
        });
        driver.platform().clear();
        driver.press(row.save);
        QCoreApplication::processEvents();
        QVERIFY(!dialogOpened);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(driver.platform().cues, QList<Cue>{Cue::Error});
        QCOMPARE(driver.platform().messages.size(), 1);
        QCOMPARE(driver.platform().messages[0].text,
                 QString::fromUtf8(kNothingStoredMessage.data(), qsizetype(kNothingStoredMessage.size())));
        QCOMPARE(driver.platform().messages[0].icon, MessageIcon::Warning);
        // Stored again, the memory saves as before.
        driver.press(row.store);
        answerSaveDialog(path);
        driver.press(row.save);
        QVERIFY(!readAll(path).isEmpty());
    }
};

QTEST_MAIN(TestReports)
#include "test_reports.moc"
