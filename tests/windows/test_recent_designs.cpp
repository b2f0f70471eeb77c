// Recent designs, window by window from one table: a design computed through the real widgets is
// kept; the window opened again is empty; "Недавние расчеты" brings the inputs and options back
// without pressing Start, and Start then shows the same results. The list keeps 20 designs, newest
// first, and the main window's "Очистить недавние расчеты" forgets every list.
#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "components/Cplan.h"
#include "components/Cplos.h"
#include "components/Katbron.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/LCpar.h"
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "framework/RecentDesigns.h"
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "shell/Glavnaya.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

// What the user does: type a text, choose a list entry or an option, press a button of an earlier
// step (a winding entered, a first stage computed).
struct Step {
    char action; // 't' type, 'c' choose, 'p' press
    const char* control;
    const char* text;
};

struct DesignRow {
    const char* name;
    std::function<CalculatorWindow*(WindowDriver&)> open;
    std::vector<Step> steps;
    const char* start;
};

template <class W>
CalculatorWindow* openWindow(WindowDriver& driver) {
    return driver.open<W>();
}

const std::vector<DesignRow>& rows() {
    static const std::vector<DesignRow> table{
        {"Pkontur", openWindow<Pkontur>, {{'t', "Powertext", "777.77"}, {'t', "Volttext", "1234"}, {'t', "Frectext", "7.05"}}, "start"},
        {"Tranbi", openWindow<Tranbi>,
         {{'c', "tranbox", "KT903"}, {'c', "ubox", "60'"}, {'t', "Napit", "22.5"}, {'t', "Hifi", "17.3"}, {'t', "Kolpow", "7.7"}},
         "strt"},
        {"Tranpo", openWindow<Tranpo>,
         {{'c', "tranbox", "КП901"}, {'c', "ubox", "120'"}, {'t', "Napit", "27.3"}, {'t', "Hifi", "23.7"}, {'t', "Kolpow", "2.3"}},
         "strt"},
        {"Lampk", openWindow<Lampk>,
         {{'t', "Power", "513"}, {'t', "napan", "1530"}, {'c', "ugol", "90'"}, {'t', "pokoy", "0.061"}, {'t', "smes", "-67"},
          {'c', "tip", "5"}, {'t', "naset2", "410"}, {'t', "eman", "2.1"}, {'t', "doppow", "260"}},
         "strt1"},
        {"Lamps", openWindow<Lamps>,
         {{'t', "Napan", "1530"}, {'t', "Podpow", "513"}, {'t', "Doppow", "260"}, {'t', "Powset1", "1.1"}, {'t', "Powset2", "21"},
          {'t', "Naset2", "310"}, {'t', "Smes", "-67"}, {'t', "Tokpok", "0.061"}},
         "Command1"},
        {"Passfil", openWindow<Passfil>,
         {{'c', "opfv", ""}, {'c', "opcheb", ""}, {'c', "porfil", "7"}, {'t', "sopnag", "75"}, {'t', "fsrez", "13.3"}}, "strt"},
        {"Aktivfnv", openWindow<Aktivfnv>,
         {{'c', "per2", ""}, {'c', "Option3", ""}, {'t', "fsr", "317"}, {'c', "porf", "5"}, {'t', "rekos", "0.033"}}, "start"},
        {"Aktivpf", openWindow<Aktivpf>, {{'t', "fcentr", "2.2"}, {'t', "fpol", "0.37"}, {'t', "koper", "3"}, {'t', "kond", "4.7"}}, "strt"},
        {"Polosk", openWindow<Polosk>,
         {{'c', "Opt2", ""}, {'c', "pofil", "5"}, {'t', "sopnag", "75"}, {'t', "niz", "430"}, {'t', "verx", "450"},
          {'t', "tolfol", "0.035"}, {'t', "tolpod", "1.5"}, {'t', "dipro", "4.8"}},
         "strt"},
        {"Kattor", openWindow<Kattor>,
         {{'c', "Opt2", ""}, {'t', "detal", "7"}, {'t', "detal1", "123.4"}, {'t', "nardim", "31.7"}, {'t', "vnudim", "18.3"},
          {'t', "vytor", "11.1"}},
         "Command1"},
        {"Katbron", openWindow<Katbron>, {{'c', "Opt2", ""}, {'c', "sert", "СБ-23-11а"}, {'t', "sart", "37"}}, "Command1"},
        {"Katusod", openWindow<Katusod>,
         {{'c', "Option2", ""}, {'t', "dlkat", "21"}, {'t', "diamkat", "23"}, {'t', "diamkat1", "11"}, {'t', "dipro", "0.31"},
          {'t', "inkat", "137"}},
         "Command1"},
        {"LCpar", openWindow<LCpar>, {{'c', "Opt2", ""}, {'t', "data", "12.3"}, {'t', "data1", "9.87"}}, "start"},
        {"Cplan", openWindow<Cplan>,
         {{'t', "diprot", "4.7"}, {'t', "sekct", "0.55"}, {'t', "zazt", "0.45"}, {'t', "dlint", "11.3"}, {'t', "chist", "13"},
          {'t', "tolt", "1.6"}},
         "Command1"},
        {"Cplos", openWindow<Cplos>, {{'t', "diprot", "6.3"}, {'t', "kolobt", "7"}, {'t', "tolt", "0.37"}, {'t', "plot", "13.7"}}, "Command1"},
        {"Trans", openWindow<Trans>,
         {{'c', "tipser", "ШЛ"}, {'c', "obmot", "2 обм."}, {'t', "obmotnap", "230.5"}, {'t', "napr", "12.6"}, {'t', "toki", "1.37"},
          {'p', "wwod", ""}, {'t', "napr", "27.3"}, {'t', "toki", "0.43"}, {'p', "wwod", ""}, {'t', "okno", "11.7"}},
         "start"},
        {"Tvch", openWindow<Tvch>,
         {{'c', "ktst", "4:9"}, {'t', "vsopt", "23.7"}, {'t', "fnt", "3.3"}, {'t', "fvt", "27.3"}, {'t', "dipr", "0.71"},
          {'t', "ndit", "23.3"}, {'t', "vdit", "13.7"}, {'t', "vyst", "7.3"}, {'t', "pront", "103"}, {'t', "powt", "73"}},
         "Strt"},
        {"Vyprjam", openWindow<Vyprjam>,
         {{'c', "tipwyp", "С удвоением"}, {'t', "volt", "47.3"}, {'c', "tip", "Тороидальный (ОЛ)"}, {'t', "puls", "3.7"},
          {'t', "toknag", "0.29"}},
         "start"},
        {"DCA", openWindow<DCA>,
         {{'t', "vyxnap", "13.7"}, {'t', "toknag", "1.23"}, {'t', "indnas", "0.27"}, {'t', "chastpre", "23.3"}, {'t', "stat", "27"},
          {'t', "Napit", "12.6"}, {'c', "kpol", "0.75"}, {'p', "start1", ""}, {'t', "vodplo", "0.93"}, {'t', "napnas", "0.77"}},
         "start2"},
        {"AC", openWindow<AC>,
         {{'t', "Napit", "310.7"}, {'t', "vyxnap", "13.3"}, {'t', "toknag", "3.7"}, {'t', "fpreob", "37.3"}, {'t', "inas", "0.23"},
          {'t', "napnas", "1.7"}, {'p', "strt1", ""}, {'t', "pokna", "1.7"}, {'t', "psech", "1.3"}},
         "strt2"},
        {"Komb", openWindow<Komb>, {{'c', "OptF2", ""}, {'t', "F2t", "3017"}, {'t', "F1t", "1130"}, {'t', "Fobt", "2270"}}, "start"},
        {"Razn1", openWindow<Razn1>, {{'c', "Opt2", ""}, {'c', "Op2", ""}, {'t', "det", "3.3"}, {'t', "chast", "12.7"}}, "strt1"},
        {"Razn2", openWindow<Razn2>, {{'c', "Option2", ""}, {'t', "Vvxt", "13.7"}, {'t', "Vvyxt", "4.1"}, {'t', "Obrt", "22"}},
         "Command1"},
    };
    return table;
}

void run(WindowDriver& driver, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.action == 't')
            driver.type(step.control, QString::fromUtf8(step.text));
        else if (step.action == 'c')
            driver.choose(step.control, QString::fromUtf8(step.text));
        else
            driver.press(step.control);
    }
}

// The texts of the window's result boxes (those that take no typing), by name.
std::map<QString, QString> results(const CalculatorWindow& window) {
    std::map<QString, QString> shown;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isReadOnly() && !box->objectName().isEmpty())
            shown[box->objectName()] = box->text();
    return shown;
}

// The control a step sets, as it stands: the text of a box or list, "on" for a checked option.
QString stateOf(WindowDriver& driver, const Step& step) {
    QWidget* control = driver.find(step.control);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? "on" : "off";
    return driver.text(step.control);
}

QString expectedState(const Step& step) { return step.action == 'c' && !*step.text ? "on" : QString::fromUtf8(step.text); }

QMenu* recentMenu(const CalculatorWindow& window) {
    auto* menu = window.findChild<QMenu*>("recent");
    if (menu)
        emit menu->aboutToShow();
    return menu;
}

} // namespace

class TestRecentDesigns : public QObject {
    Q_OBJECT
private slots:
    void init() {
        installScriptedPlatform();
        kelvraSettings().clear();
    }

    void designComesBack_data() {
        QTest::addColumn<int>("row");
        for (int k = 0; k < int(rows().size()); ++k)
            QTest::newRow(rows()[std::size_t(k)].name) << k;
    }
    void designComesBack() {
        QFETCH(int, row);
        const DesignRow& design = rows()[std::size_t(row)];
        std::map<QString, QString> first;
        QJsonObject opened;
        {
            WindowDriver driver;
            CalculatorWindow* window = design.open(driver);
            QVERIFY(window);
            opened = recent::captureInputs(*window);
            run(driver, design.steps);
            driver.press(design.start);
            QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
            first = results(*window);
            // A design of two stages is kept at each; the newest holds both.
            QVERIFY(!recent::designs(design.name).isEmpty());
        }

        WindowDriver driver;
        CalculatorWindow* window = design.open(driver);
        QVERIFY(window);
        // Opened again, the window is as it opens: empty, or with the texts it always starts with.
        QCOMPARE(recent::captureInputs(*window), opened);

        QMenu* menu = recentMenu(*window);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("Недавние расчеты"));
        menu->actions().front()->trigger();
        QCOMPARE(recent::captureInputs(*window), recent::designs(design.name).front().inputs);
        const bool steppedDesign =
            std::any_of(design.steps.begin(), design.steps.end(), [](const Step& step) { return step.action == 'p'; });
        if (!steppedDesign)
            for (const Step& step : design.steps)
                QCOMPARE(stateOf(driver, step), expectedState(step));
        // Nothing was computed: the result boxes are empty until Start.
        for (const auto& [name, text] : results(*window))
            QVERIFY2(text.isEmpty() || first[name] == text, qPrintable(name));

        // The mains transformer's windings are entered one by one with "Ввод" and kept by the
        // window, not in its boxes: its recent design brings back the core, the count of windings,
        // the mains voltage and the window's area, not the windings.
        if (std::string(design.name) == "Trans")
            return;
        for (const Step& step : design.steps)
            if (step.action == 'p')
                driver.press(step.control);
        driver.press(design.start);
        QVERIFY2(driver.platform().messages.isEmpty(), qPrintable(driver.platform().messages.value(0).text));
        QCOMPARE(results(*window), first);
    }

    void listKeepsTwentyNewestFirstAndClears() {
        WindowDriver driver;
        CalculatorWindow* window = driver.open<LCpar>();
        QVERIFY(window);
        for (int k = 1; k <= 23; ++k) {
            driver.type("data", QString::number(100 + k));
            driver.type("data1", "9.87");
            driver.press("start");
        }
        // The same design again renews the newest entry instead of adding one.
        driver.press("start");
        const QList<recent::Design> kept = recent::designs("LCpar");
        QCOMPARE(kept.size(), recent::kKept);
        QCOMPARE(kept.front().inputs.value("data").toString(), QString("123"));
        QCOMPARE(kept.back().inputs.value("data").toString(), QString("104"));
        QVERIFY(kept.front().summary.startsWith("123; 9.87"));
        QCOMPARE(recentMenu(*window)->actions().size(), recent::kKept);

        Glavnaya main;
        auto* forget = main.findChild<QAction*>("clearRecent");
        QVERIFY(forget);
        QCOMPARE(forget->text(), QString("Очистить недавние расчеты"));
        forget->trigger();
        QVERIFY(recent::designs("LCpar").isEmpty());
        QMenu* menu = recentMenu(*window);
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(!menu->actions().front()->isEnabled());
    }

    // Entries stored by another version of the program are dropped, not misread.
    void otherSchemaVersionIsDropped() {
        WindowDriver driver;
        QVERIFY(driver.open<LCpar>());
        driver.type("data", "123");
        driver.type("data1", "9.87");
        driver.press("start");
        QCOMPARE(recent::designs("LCpar").size(), 1);
        kelvraSettings().setValue("recent/version", recent::kSchemaVersion + 1);
        QVERIFY(recent::designs("LCpar").isEmpty());
    }
};

QTEST_MAIN(TestRecentDesigns)
#include "test_recent_designs.moc"
