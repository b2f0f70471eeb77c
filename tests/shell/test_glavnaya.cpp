// The main window driven through its real widgets: buttons, pop-up menus and their items, disabled
// commands, one window per calculator, the default button, About, help and the exit.
#include "amplifiers/Pkontur.h"
#include "framework/Language.h"
#include "framework/Modul1.h"
#include "framework/RecentDesigns.h"
#include "shell/Glavnaya.h"
#include "support/ScriptedPlatform.h"
#include "support/TestLanguage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>

using namespace kelvra;

namespace {

// Counts only visible top-level widgets, so a window that has been closed but not yet deleted is
// not counted; the tests use a count of exactly one as proof that a command opened a single
// window.
QList<QWidget*> visibleWindowsNamed(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            found << window;
    }
    return found;
}

// A stand-in calculator for commands whose windows the test decides on.
WindowOpener::Entry probeEntry(const QString& command) {
    // The command is captured by value, so each call builds a fresh top-level widget; for "kor"
    // that is "probe_kor" with a line edit named "field". WA_DeleteOnClose makes closing it delete
    // it at the next deferred-delete pass, which the QPointer checks rely on.
    return {command, [command] {
                auto* window = new QWidget();
                window->setObjectName(QStringLiteral("probe_") + command);
                (new QLineEdit(window))->setObjectName(QStringLiteral("field"));
                window->setAttribute(Qt::WA_DeleteOnClose);
                return window;
            }};
}

} // namespace

// Every test builds its own main window through showMain; init and cleanup bracket each test so
// that no window, language choice or platform record carries over into the next one.
class TestGlavnaya : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionAndFixedBorder();
    void buttons_data();
    void buttons();
    void menuButtonShowsItsPopup_data();
    void menuButtonShowsItsPopup();
    void popupItems_data();
    void popupItems();
    void commandsFollowTheWindowTable_data();
    void commandsFollowTheWindowTable();
    void itemsDisabledForEver_data();
    void itemsDisabledForEver();
    void everyBuiltWindowOpensFromItsCommand();
    void singleInstance_data();
    void secondCommandBringsTheOpenWindowBack_data() { singleInstance_data(); }
    void secondCommandBringsTheOpenWindowBack();
    void closedWindowOpensAfresh_data() { singleInstance_data(); }
    void closedWindowOpensAfresh();
    void enterPressesTheDefaultButton();
    void enterOpensThePiNetwork();
    void enterPressesTheFocusedButton();
    void defaultButtonIsPik();
    void banner();
    void bannerAndAboutItemOpenAbout_data();
    void bannerAndAboutItemOpenAbout();
    void helpOpensTheHelpFileFromTheCurrentFolder();
    void exitClosesEveryWindow_data();
    void exitClosesEveryWindow();
    void exitClosesAPiNetworkWaitingForAnAnswer();
    void languageMenu();
    void choosingALanguageRetranslatesAtOnce_data();
    void choosingALanguageRetranslatesAtOnce();
    void windowOpenedAfterChoosingEnglishIsEnglish();

private:
    // Reinstalled by init before each test; the help and exit tests read the documents and
    // messages it records.
    ScriptedPlatform* platform_ = nullptr;
    // Created by showMain and deleted in cleanup; it stays null in any test that never calls
    // showMain.
    Glavnaya* glavnaya_ = nullptr;

    // The default table holds the real calculator windows; tests pass a table of probeEntry items
    // instead to decide exactly which commands have a window and are therefore enabled.
    void showMain(std::vector<WindowOpener::Entry> table = WindowOpener::suiteWindows());
    template <class T>
    T* named(const QString& name) const {
        T* found = glavnaya_->findChild<T*>(name);
        if (!found)
            qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }
};

void TestGlavnaya::init() { platform_ = &installScriptedPlatform(); }

// The language is reset first so the next test starts with Russian texts, which the button and
// menu rows expect. Closing every top-level window and then flushing DeferredDelete destroys the
// WA_DeleteOnClose calculators now instead of in a later test.
void TestGlavnaya::cleanup() {
    uninstallTestLanguage();
    kelvraSettings().remove(QStringLiteral("language"));
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    delete glavnaya_;
    glavnaya_ = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits until the window is exposed, so geometry, focus and the popup position are final before
// any check runs.
void TestGlavnaya::showMain(std::vector<WindowOpener::Entry> table) {
    glavnaya_ = new Glavnaya(std::move(table));
    glavnaya_->show();
    QVERIFY(QTest::qWaitForWindowExposed(glavnaya_));
}

void TestGlavnaya::captionAndFixedBorder() {
    showMain();
    QCOMPARE(glavnaya_->objectName(), QStringLiteral("Glavnaya"));
    // Compared character for character, including the double space and the trailing space.
    QCOMPARE(glavnaya_->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    // Equal minimum and maximum sizes mean the user cannot resize the window; the flags then allow
    // minimizing but not maximizing.
    QCOMPARE(glavnaya_->minimumSize(), glavnaya_->maximumSize());
    QVERIFY(glavnaya_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!glavnaya_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // 5895 x 3930 twips below the menu bar, at 15 twips per pixel.
    QCOMPARE(glavnaya_->centralWidget()->size(), QSize(393, 262));
    // Centred within the few pixels of a frame the platform adds after the window is placed.
    const QPoint offCentre =
        glavnaya_->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // manhattanLength adds the absolute x and y offsets, so a window 4 pixels off in each
    // direction sums to 8 and still passes.
    QVERIFY(offCentre.manhattanLength() <= 8);
    auto* line = named<QWidget>(QStringLiteral("Line1"));
    QVERIFY(line);
    // A separator 360 pixels wide and 3 high that starts at the same x of 16 as the left column of
    // buttons.
    QCOMPARE(line->geometry(), QRect(16, 7, 360, 3));
}

// Twelve buttons in a 4 by 3 grid. Columns start at x 16, 144 and 272, which is 128 apart, and
// rows at y 24, 64, 104 and 144, which is 40 apart. With each button 105 by 33, that leaves gaps
// of 23 pixels between columns and 7 between rows.
void TestGlavnaya::buttons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("row 1 left: amplifiers") << "Command1"
                                            << "Усилители мощности" << QPoint(16, 24);
    QTest::newRow("row 1 middle: pi-network") << "Pik"
                                              << "П-контур" << QPoint(144, 24);
    QTest::newRow("row 1 right: rectifier") << "Wyprjam"
                                            << "Выпрямитель" << QPoint(272, 24);
    QTest::newRow("row 2 left: filters") << "Command5"
                                         << "Фильтры" << QPoint(16, 64);
    QTest::newRow("row 2 middle: L components") << "Command2"
                                                << "L компоненты" << QPoint(144, 64);
    QTest::newRow("row 2 right: transformers") << "Command3"
                                               << "Трансформаторы НЧ/ВЧ" << QPoint(272, 64);
    QTest::newRow("row 3 left: converters") << "Command7"
                                            << "Преобразователи" << QPoint(16, 104);
    QTest::newRow("row 3 middle: C components") << "Command8"
                                                << "С компоненты" << QPoint(144, 104);
    QTest::newRow("row 3 right: miscellany") << "Command6"
                                             << "Разное" << QPoint(272, 104);
    QTest::newRow("row 4 left: combination") << "Command4"
                                             << "Комбинационные частоты" << QPoint(16, 144);
    QTest::newRow("row 4 middle: LC circuit") << "Command9"
                                              << "Колебательный контур" << QPoint(144, 144);
    QTest::newRow("row 4 right: exit") << "Endkn"
                                       << "Выход" << QPoint(272, 144);
}

// The texts are the Russian ones because cleanup removes any stored language choice before the
// next test.
void TestGlavnaya::buttons() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, topLeft);
    showMain();
    auto* button = named<QPushButton>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->geometry(), QRect(topLeft, QSize(105, 33)));
}

// Only the eight buttons that show a pop-up appear here; Pik, Wyprjam, Command4 and Endkn open
// windows or exit instead.
void TestGlavnaya::menuButtonShowsItsPopup_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::newRow("filters") << "Command5"
                             << "a1";
    QTest::newRow("L components") << "Command2"
                                  << "a2";
    QTest::newRow("converters") << "Command7"
                                << "a3";
    QTest::newRow("amplifiers") << "Command1"
                                << "a4";
    QTest::newRow("miscellany") << "Command6"
                                << "a5";
    QTest::newRow("transformers") << "Command3"
                                  << "a6";
    QTest::newRow("C components") << "Command8"
                                  << "a7";
    QTest::newRow("LC circuit") << "Command9"
                                << "a8";
}

// The cursor is placed inside the window first, so the exact position check shows that the pop-up
// opens where the mouse is rather than beside its button.
void TestGlavnaya::menuButtonShowsItsPopup() {
    QFETCH(QString, button);
    QFETCH(QString, menu);
    showMain();
    auto* popup = named<QMenu>(menu);
    QVERIFY(popup);
    QVERIFY(!popup->isVisible());
    // The pop-up is not a menu bar menu, so its button is the only way to show it.
    QVERIFY(!glavnaya_->menuBar()->actions().contains(popup->menuAction()));
    QCursor::setPos(glavnaya_->mapToGlobal(QPoint(50, 50)));
    named<QPushButton>(button)->click();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QCursor::pos());
    // Closed here so that a visible pop-up does not stay open into cleanup.
    popup->close();
}

// katus, trn and lmp are submenus with rows of their own. They are found by name anywhere under
// the main window, and in their parent menu each one appears as a single action; for example, a2
// lists katus.
void TestGlavnaya::popupItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("a1 filters") << "a1" << QStringList{"akpolfil", "aknivfil", "pasnivfil", "plf"}
                                << QStringList{"Активный полосовой фильтр", "Активный ФНЧ/ФВЧ", "Пассивный ФНЧ/ФВЧ",
                                               "Полосковый СВЧ фильтр"};
    QTest::newRow("a2 L components") << "a2" << QStringList{"polos", "katus"} << QStringList{"Полосковые", "Катушки"};
    QTest::newRow("katus coils") << "katus" << QStringList{"kod", "kor", "kbr"}
                                 << QStringList{"Катушки основные", "Катушка на торе", "Катушки броневые"};
    QTest::newRow("a3 converters") << "a3" << QStringList{"dc", "acp"} << QStringList{"DC-DC,DC-AC", "AC-DC"};
    QTest::newRow("a4 amplifiers") << "a4" << QStringList{"trn", "lmp"} << QStringList{"Транзисторные", "Ламповые"};
    QTest::newRow("trn transistor") << "trn" << QStringList{"trnb", "trnp"} << QStringList{"Биполярные", "Полевые"};
    QTest::newRow("lmp tube") << "lmp" << QStringList{"lmps", "lmpk"}
                              << QStringList{"С общей сеткой", "С общим катодом"};
    QTest::newRow("a5 miscellany") << "a5" << QStringList{"r1", "r2"} << QStringList{"1", "2"};
    QTest::newRow("a6 transformers") << "a6" << QStringList{"tnch", "trvch"}
                                     << QStringList{"Трансформаторы НЧ", "Трансформаторы ВЧ"};
    QTest::newRow("a7 C components") << "a7" << QStringList{"Cpl", "Ckom"}
                                     << QStringList{"Конденсаторы планарные", "Конденсаторы объемные"};
    QTest::newRow("a8 LC circuit") << "a8" << QStringList{"koleb"} << QStringList{"Колебательный контур"};
}

// Names and texts are compared as ordered lists, so the order of the items in the menu is part of
// what is checked.
void TestGlavnaya::popupItems() {
    QFETCH(QString, menu);
    QFETCH(QStringList, names);
    QFETCH(QStringList, texts);
    showMain();
    auto* popup = named<QMenu>(menu);
    QVERIFY(popup);
    QStringList shownNames;
    QStringList shownTexts;
    for (const QAction* action : popup->actions()) {
        shownNames << action->objectName();
        shownTexts << action->text();
    }
    QCOMPARE(shownNames, names);
    QCOMPARE(shownTexts, texts);
}

// Three buttons, one item in a pop-up, one item inside the lmp submenu, and r2. Together they show
// that buttons and menu items at every depth follow the same table.
void TestGlavnaya::commandsFollowTheWindowTable_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("isButton");
    QTest::newRow("button Pik") << "Pik" << true;
    QTest::newRow("button Wyprjam") << "Wyprjam" << true;
    QTest::newRow("button Command4") << "Command4" << true;
    QTest::newRow("item tnch") << "tnch" << false;
    QTest::newRow("submenu item lmpk") << "lmpk" << false;
    QTest::newRow("item r2, the voltage divider") << "r2" << false;
}

// With a one-entry table only that command may be enabled. For "tnch", isEnabled returns true for
// tnch and false for each of the other 22 names in the list.
void TestGlavnaya::commandsFollowTheWindowTable() {
    QFETCH(QString, command);
    QFETCH(bool, isButton);
    // Only the command in the table gets a window; every other calculator command stays disabled.
    showMain({probeEntry(command)});
    // Button names are tried first, and a menu action with the same name is looked up only if
    // there is no button.
    const auto isEnabled = [this](const QString& name) {
        if (auto* button = glavnaya_->findChild<QPushButton*>(name))
            return button->isEnabled();
        return glavnaya_->findChild<QAction*>(name)->isEnabled();
    };
    // Lists the 23 calculator commands; polos is left out because it stays disabled even with a
    // window, and the menu buttons are left out because they only show pop-ups.
    const QStringList calculators{"Pik", "Wyprjam", "Command4", "akpolfil", "aknivfil", "pasnivfil", "plf",  "kod",
                                  "kor", "kbr",     "dc",       "acp",      "trnb",     "trnp",      "lmps", "lmpk",
                                  "r1",  "r2",      "tnch",     "trvch",    "Cpl",      "Ckom",      "koleb"};
    for (const QString& name : calculators)
        QCOMPARE(isEnabled(name), name == command);

    // A button is pressed through click and a menu item through trigger, so both paths have to
    // reach the opener.
    if (isButton) {
        named<QPushButton>(command)->click();
    } else {
        named<QAction>(command)->trigger();
    }
    // Exactly one probe window shows that the command opened its own entry once.
    QCOMPARE(visibleWindowsNamed(QStringLiteral("probe_") + command).size(), 1);
}

// Holds the one item the test suite expects to stay disabled even when the table gives it a
// window.
void TestGlavnaya::itemsDisabledForEver_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Полосковые") << "polos";
}

void TestGlavnaya::itemsDisabledForEver() {
    QFETCH(QString, item);
    // Even with a window behind it the item cannot be chosen.
    showMain({probeEntry(item)});
    QAction* action = named<QAction>(item);
    QVERIFY(action);
    QVERIFY(!action->isEnabled());
    // Triggering a disabled QAction does not emit triggered, so no probe window may appear; this
    // checks that nothing else is wired to open the window.
    action->trigger();
    QVERIFY(visibleWindowsNamed(QStringLiteral("probe_") + item).isEmpty());
}

// Skipped while the real table is empty. Otherwise each real window is opened through its own
// button or menu item, then fetched from the opener and checked for visibility, being a top-level
// window, and carrying the main window's caption.
void TestGlavnaya::everyBuiltWindowOpensFromItsCommand() {
    if (WindowOpener::suiteWindows().empty())
        QSKIP("no calculator window is built yet");
    showMain();
    for (const WindowOpener::Entry& entry : WindowOpener::suiteWindows()) {
        if (auto* button = glavnaya_->findChild<QPushButton*>(entry.command)) {
            QVERIFY2(button->isEnabled(), qPrintable(entry.command));
            button->click();
        } else {
            QAction* action = named<QAction>(entry.command);
            QVERIFY2(action && action->isEnabled(), qPrintable(entry.command));
            action->trigger();
        }
        // The window is asked from the opener rather than searched for by name, so this also
        // checks that the opener keeps track of what it opened.
        const QWidget* window = glavnaya_->opener().openWindow(entry.command);
        QVERIFY2(window && window->isVisible() && window->isWindow(), qPrintable(entry.command));
        QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    }
}

// The first row uses a probe table, so the single-instance rule is checked apart from any real
// calculator. The other rows name the real window and one of its line edits for typing into.
void TestGlavnaya::singleInstance_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("suiteTable");
    QTest::newRow("stand-in window") << "kor"
                                     << "probe_kor"
                                     << "field" << false;
    QTest::newRow("toroidal coil") << "kor"
                                   << "Kattor"
                                   << "vytor" << true;
    QTest::newRow("active band-pass filter") << "akpolfil"
                                             << "Aktivpf"
                                             << "fcentr" << true;
    QTest::newRow("pot-core coil") << "kbr"
                                   << "Katbron"
                                   << "sart" << true;
    QTest::newRow("air-core coils") << "kod"
                                    << "Katusod"
                                    << "dlkat" << true;
    QTest::newRow("LC circuit") << "koleb"
                                << "LCpar"
                                << "data" << true;
    QTest::newRow("planar capacitor") << "Cpl"
                                      << "Cplan"
                                      << "sekct" << true;
    QTest::newRow("volume capacitors") << "Ckom"
                                       << "Cplos"
                                       << "plot" << true;
}

// A typed value, a minimized state and a second trigger together show that the opener brings back
// the same window, restored and with its value kept, instead of building a new one.
void TestGlavnaya::secondCommandBringsTheOpenWindowBack() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, suiteTable);
    // Both branches of the conditional have the same vector type, so the probe table fits where
    // the suite table would.
    showMain(suiteTable ? WindowOpener::suiteWindows() : std::vector{probeEntry(item)});
    named<QAction>(item)->trigger();
    QList<QWidget*> opened = visibleWindowsNamed(window);
    QCOMPARE(opened.size(), 1);
    // QPointer goes null if the window is deleted, so the identity check at the end would fail
    // instead of comparing against a dangling pointer.
    QPointer<QWidget> calculator = opened.front();
    auto* typed = calculator->findChild<QLineEdit*>(field);
    QVERIFY(typed);
    typed->setText(QStringLiteral("5"));
    calculator->showMinimized();
    glavnaya_->activateWindow();

    named<QAction>(item)->trigger();
    opened = visibleWindowsNamed(window);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.front(), calculator.data());
    QVERIFY(!calculator->isMinimized());
    QCOMPARE(typed->text(), QStringLiteral("5"));
}

// Closing and deleting the window, then triggering again, must produce a new window with an empty
// field. This shows that closing drops the window rather than hiding it for later reuse.
void TestGlavnaya::closedWindowOpensAfresh() {
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, suiteTable);
    showMain(suiteTable ? WindowOpener::suiteWindows() : std::vector{probeEntry(item)});
    named<QAction>(item)->trigger();
    QPointer<QWidget> first = visibleWindowsNamed(window).value(0);
    QVERIFY(first);
    first->findChild<QLineEdit*>(field)->setText(QStringLiteral("5"));
    first->close();
    // deleteLater only takes effect when deferred deletes are processed; without this flush the
    // window would still exist and the null check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    named<QAction>(item)->trigger();
    const QList<QWidget*> opened = visibleWindowsNamed(window);
    QCOMPARE(opened.size(), 1);
    // An empty field is what tells a new window apart from the old one brought back.
    QCOMPARE(opened.front()->findChild<QLineEdit*>(field)->text(), QString());
}

void TestGlavnaya::enterPressesTheDefaultButton() {
    showMain({probeEntry(QStringLiteral("Pik"))});
    // No button has the focus: Enter goes to the window, which presses the default button.
    glavnaya_->setFocus();
    QTest::keyClick(glavnaya_, Qt::Key_Return);
    QCOMPARE(visibleWindowsNamed(QStringLiteral("probe_Pik")).size(), 1);
}

// Uses the real table. QTRY_COMPARE waits until Pik holds the focus after the window appears, and
// Return then opens the real Pkontur window.
void TestGlavnaya::enterOpensThePiNetwork() {
    showMain();
    auto* pik = named<QPushButton>(QStringLiteral("Pik"));
    QVERIFY(pik->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), pik);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(visibleWindowsNamed(QStringLiteral("Pkontur")).size(), 1);
}

// Both Pik and Command4 are enabled, so a window from Command4 alone shows that the keypad Enter
// key went to the focused button rather than to the default Pik.
void TestGlavnaya::enterPressesTheFocusedButton() {
    showMain({probeEntry(QStringLiteral("Pik")), probeEntry(QStringLiteral("Command4"))});
    auto* combination = named<QPushButton>(QStringLiteral("Command4"));
    combination->setFocus();
    QTest::keyClick(combination, Qt::Key_Enter);
    QCOMPARE(visibleWindowsNamed(QStringLiteral("probe_Command4")).size(), 1);
    QVERIFY(visibleWindowsNamed(QStringLiteral("probe_Pik")).isEmpty());
}

// Twelve buttons match the twelve rows of buttons_data. Every one is autoDefault, and only Pik is
// the default unless another button currently holds the focus.
void TestGlavnaya::defaultButtonIsPik() {
    showMain();
    const QList<QPushButton*> buttons = glavnaya_->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 12);
    for (const QPushButton* button : buttons) {
        // A focused button stands in as the default while it has the focus.
        if (button->objectName() == QLatin1String("Pik"))
            QVERIFY(button->isDefault());
        else
            QVERIFY(!button->isDefault() || button->hasFocus());
        QVERIFY(button->autoDefault());
    }
}

// QFontInfo reports the family actually resolved on this system, so the Cyrillic check covers the
// font used for drawing rather than the one asked for.
void TestGlavnaya::banner() {
    showMain();
    auto* banner = named<QLabel>(QStringLiteral("Label2"));
    QVERIFY(banner);
    QCOMPARE(banner->text(), QStringLiteral(" Electronic means of designing and calculations"));
    QCOMPARE(banner->geometry(), QRect(16, 192, 361, 57));
    QCOMPARE(banner->palette().color(QPalette::Window), QColor(107, 75, 81));
    QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    const QFont font = banner->font();
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    QCOMPARE(font.pointSizeF(), 15.0);
    const QString family = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic), qPrintable(family));
}

void TestGlavnaya::bannerAndAboutItemOpenAbout_data() {
    QTest::addColumn<bool>("byBanner");
    QTest::newRow("click on the banner") << true;
    QTest::newRow("menu О программе") << false;
}

// Each way is used twice, and a single "zast" window afterwards shows that the second request does
// not open another About window.
void TestGlavnaya::bannerAndAboutItemOpenAbout() {
    QFETCH(bool, byBanner);
    showMain();
    // The About window must not exist before the first request, so the count below comes only from
    // these clicks.
    QVERIFY(visibleWindowsNamed(QStringLiteral("zast")).isEmpty());
    QAction* about = named<QAction>(QStringLiteral("prg"));
    QCOMPARE(about->text(), QStringLiteral("О программе"));
    QVERIFY(glavnaya_->menuBar()->actions().contains(about));
    for (int time = 0; time < 2; ++time) {
        if (byBanner)
            QTest::mouseClick(named<QLabel>(QStringLiteral("Label2")), Qt::LeftButton);
        else
            about->trigger();
    }
    QCOMPARE(visibleWindowsNamed(QStringLiteral("zast")).size(), 1);
}

// Help is handed to the platform as a local file URL built from the current working directory, not
// from the application folder, and no message box may be shown.
void TestGlavnaya::helpOpensTheHelpFileFromTheCurrentFolder() {
    showMain();
    QAction* help = named<QAction>(QStringLiteral("hlp"));
    QCOMPARE(help->text(), QStringLiteral("Справка"));
    QVERIFY(glavnaya_->menuBar()->actions().contains(help));
    help->trigger();
    QCOMPARE(platform_->documents.size(), 1);
    QCOMPARE(platform_->documents.front(),
             QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("KelvraHelp.chm"))));
    QVERIFY(platform_->messages.isEmpty());
}

// Two ways to exit crossed with probe windows and real calculators, which gives four rows.
void TestGlavnaya::exitClosesEveryWindow_data() {
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("suiteTable");
    QTest::newRow("button Выход, stand-in windows") << true << false;
    QTest::newRow("close box, stand-in windows") << false << false;
    QTest::newRow("button Выход, calculators") << true << true;
    QTest::newRow("close box, calculators") << false << true;
}

// Three calculator windows and the About window are opened and tracked with QPointer. After exit
// and a deferred-delete flush every pointer must be null, and no top-level widget may still be
// visible.
void TestGlavnaya::exitClosesEveryWindow() {
    QFETCH(bool, byButton);
    QFETCH(bool, suiteTable);
    const QStringList commands{QStringLiteral("kor"), QStringLiteral("akpolfil"), QStringLiteral("Pik")};
    std::vector<WindowOpener::Entry> table;
    for (const QString& command : commands)
        table.push_back(probeEntry(command));
    // With the probe table only these three commands have windows; with the suite table the same
    // commands open the real calculators.
    showMain(suiteTable ? WindowOpener::suiteWindows() : table);
    QList<QPointer<QWidget>> opened;
    for (const QString& command : commands)
        opened << glavnaya_->opener().open(command);
    named<QAction>(QStringLiteral("prg"))->trigger();
    // value(0) gives null if no About window opened, and the check loop below then fails on it.
    opened << visibleWindowsNamed(QStringLiteral("zast")).value(0);
    for (const QPointer<QWidget>& window : std::as_const(opened))
        QVERIFY(window && window->isVisible());

    if (byButton)
        named<QPushButton>(QStringLiteral("Endkn"))->click();
    else
        glavnaya_->close();
    // Flushed so that windows deleted with deleteLater are actually gone before the QPointer
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!glavnaya_->isVisible());
    for (const QPointer<QWidget>& window : std::as_const(opened))
        QVERIFY(!window);
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// Exit has to close a Pi-network window that is asking a question in the middle of a calculation,
// without showing any message of its own.
void TestGlavnaya::exitClosesAPiNetworkWaitingForAnAnswer() {
    showMain();
    named<QPushButton>(QStringLiteral("Pik"))->click();
    QPointer<CalculatorWindow> piNetwork =
        qobject_cast<CalculatorWindow*>(glavnaya_->opener().openWindow(QStringLiteral("Pik")));
    QVERIFY(piNetwork);
    // Waits until the window reports it is waiting before the inputs are typed.
    QTRY_VERIFY(piNetwork->isWaiting());
    // A filtration of 55 dB at a loaded Q of 30 cannot be reached: the window asks how to go on.
    piNetwork->findChild<QComboBox*>(QStringLiteral("Filtrtext"))->setEditText(QStringLiteral("55"));
    piNetwork->findChild<QComboBox*>(QStringLiteral("Dobrottext"))->setEditText(QStringLiteral("30"));
    QTest::mouseClick(piNetwork->findChild<QPushButton*>(QStringLiteral("start")), Qt::LeftButton);
    QVERIFY(piNetwork->findChild<QPushButton*>(QStringLiteral("yes"))->isVisible());
    // Clears what the calculation recorded, so the empty-message check below covers only what exit
    // produces.
    platform_->clear();

    named<QPushButton>(QStringLiteral("Endkn"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!piNetwork);
    QVERIFY(platform_->messages.isEmpty());
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// "Язык / Language": the same title in both languages, the two languages named in themselves,
// one of them checked: the language installed.
void TestGlavnaya::languageMenu() {
    showMain();
    auto* menu = named<QMenu>(QStringLiteral("language"));
    QVERIFY(menu);
    QVERIFY(glavnaya_->menuBar()->actions().contains(menu->menuAction()));
    QStringList items;
    for (QAction* item : menu->actions()) {
        QVERIFY(item->isCheckable());
        // A checked item gets " *" added, so the Russian item reads "Русский *" while it is the
        // installed language.
        items << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
    }
    QCOMPARE(items, (QStringList{"Русский *", "English"}));
    // After English is chosen the title stays the same, the checks swap between the two items, and
    // the Russian item keeps its Russian name.
    named<QAction>(QStringLiteral("english"))->trigger();
    QCOMPARE(menu->title(), QStringLiteral("Язык / Language"));
    QVERIFY(named<QAction>(QStringLiteral("english"))->isChecked());
    QVERIFY(!named<QAction>(QStringLiteral("russian"))->isChecked());
    QCOMPARE(named<QAction>(QStringLiteral("russian"))->text(), QStringLiteral("Русский"));
}

// Choosing a language changes the main window's texts at once and is remembered; choosing Russian
// again brings back the texts as they were.
void TestGlavnaya::choosingALanguageRetranslatesAtOnce_data() {
    // Covers a button that opens a window, a button that shows a menu, the exit button, a pop-up
    // item, a submenu, both menu bar items and an item from the service menu.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("button opening a window") << "Pik"
                                             << "П-контур"
                                             << "Pi-network";
    QTest::newRow("button showing a menu") << "Command3"
                                           << "Трансформаторы НЧ/ВЧ"
                                           << "LF/HF transformers";
    QTest::newRow("exit button") << "Endkn"
                                 << "Выход"
                                 << "Exit";
    QTest::newRow("pop-up item") << "kor"
                                 << "Катушка на торе"
                                 << "Toroidal coil";
    QTest::newRow("submenu") << "lmp"
                             << "Ламповые"
                             << "Tube";
    QTest::newRow("menu bar item") << "prg"
                                   << "О программе"
                                   << "About";
    QTest::newRow("menu bar help") << "hlp"
                                   << "Справка"
                                   << "Help";
    QTest::newRow("service menu item") << "clearRecent"
                                       << "Очистить недавние расчеты"
                                       << "Clear recent designs";
}

// Checks both the texts and three records of the choice, then goes back to Russian. The stored
// value must change back to "ru" as well, and cleanup removes it afterwards.
void TestGlavnaya::choosingALanguageRetranslatesAtOnce() {
    QFETCH(QString, name);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    showMain();
    // Reads a button's text when one exists with that name, and otherwise the text of the menu
    // action.
    const auto shown = [this, &name] {
        if (auto* button = glavnaya_->findChild<QPushButton*>(name))
            return button->text();
        return glavnaya_->findChild<QAction*>(name)->text();
    };
    QCOMPARE(shown(), russian);
    named<QAction>(QStringLiteral("english"))->trigger();
    QCOMPARE(shown(), english);
    QCOMPARE(currentLanguage(), QStringLiteral("en"));
    QCOMPARE(kelvraSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
    QCOMPARE(chosenLanguage(), QStringLiteral("en"));
    named<QAction>(QStringLiteral("russian"))->trigger();
    QCOMPARE(shown(), russian);
    QCOMPARE(kelvraSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ru"));
}

// A calculator window opened after English was chosen has the framework's menus in English; one
// opened before stays as it was.
void TestGlavnaya::windowOpenedAfterChoosingEnglishIsEnglish() {
    showMain();
    named<QPushButton>(QStringLiteral("Wyprjam"))->click();
    QWidget* before = visibleWindowsNamed(QStringLiteral("Vyprjam")).value(0);
    QVERIFY(before);
    QCOMPARE(qobject_cast<CalculatorWindow*>(before)->fileMenu()->title(), QStringLiteral("Файл"));
    // Closed and deleted before English is chosen, so only the window opened afterwards is checked
    // for English texts.
    before->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    named<QAction>(QStringLiteral("english"))->trigger();
    named<QPushButton>(QStringLiteral("Pik"))->click();
    QWidget* after = visibleWindowsNamed(QStringLiteral("Pkontur")).value(0);
    QVERIFY(after);
    // The new window's File menu and Help action both come out in English.
    QCOMPARE(qobject_cast<CalculatorWindow*>(after)->fileMenu()->title(), QStringLiteral("File"));
    QCOMPARE(qobject_cast<CalculatorWindow*>(after)->helpAction()->text(), QStringLiteral("Help"));
}

QTEST_MAIN(TestGlavnaya)
#include "test_glavnaya.moc"
