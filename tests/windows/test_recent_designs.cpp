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
#include "framework/DesignFile.h"
#include "framework/RecentDesigns.h"
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "power/power_descriptions.h"
#include "shell/Glavnaya.h"
#include "support/DesignRows.h"
#include "support/TestLanguage.h"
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
using namespace kelvra::testing;

namespace {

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

    // The rectifier's circuit and core lists show their entries in the interface's language: a
    // design kept or saved in Russian comes back in English with the same entries chosen, and one
    // saved in English comes back in Russian.
    void listEntriesComeBackInTheOtherLanguage_data() {
        QTest::addColumn<QString>("keptIn");
        QTest::addColumn<QString>("openedIn");
        QTest::newRow("Russian to English") << "ru" << "en";
        QTest::newRow("English to Russian") << "en" << "ru";
    }
    void listEntriesComeBackInTheOtherLanguage() {
        QFETCH(QString, keptIn);
        QFETCH(QString, openedIn);
        const auto useLanguage = [](const QString& language) {
            uninstallTestLanguage();
            if (language != "ru")
                QVERIFY(installTestLanguage(language));
        };
        const QStringList lists{"tipwyp", "tip"};
        QJsonObject kept;
        QJsonObject saved;
        QStringList keptTexts;
        {
            useLanguage(keptIn);
            WindowDriver driver;
            auto* window = driver.open<Vyprjam>();
            QVERIFY(window);
            for (const QString& name : lists) {
                auto* list = window->findChild<QComboBox*>(name);
                QVERIFY(list && list->count() > 2);
                list->setCurrentIndex(2);
                keptTexts << list->currentText();
            }
            kept = recent::captureInputs(*window);
            saved = design::captureDesign(*window, describe::kRectifier);
        }
        useLanguage(openedIn);
        for (const bool fromFile : {false, true}) {
            WindowDriver driver;
            auto* window = driver.open<Vyprjam>();
            QVERIFY(window);
            if (fromFile)
                design::openDesign(*window, describe::kRectifier, saved);
            else
                recent::restoreInputs(*window, kept);
            for (int k = 0; k < lists.size(); ++k) {
                auto* list = window->findChild<QComboBox*>(lists[k]);
                QCOMPARE(list->currentIndex(), 2);
                QVERIFY2(list->currentText() != keptTexts[k], qPrintable(list->currentText()));
            }
        }
        uninstallTestLanguage();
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
