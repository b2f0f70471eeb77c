/*
 * Builds the main launcher window at fixed twip positions inside a central area of fixed size,
 * then sizes the window to fit and centres it on the primary screen. Buttons and pop-up menu items
 * carry a command name as their object name; an item whose name the WindowOpener cannot open is
 * disabled, and the others pass that name to the opener. Every translatable text is registered
 * with its source string, so retranslate can set it again after a language change, whether it
 * comes from the menu or from a LanguageChange event. Closing the window closes every other window
 * and ends the application.
 */
#include "shell/Glavnaya.h"

#include "framework/CalculatorWindow.h"
#include "framework/Help.h"
#include "framework/Language.h"
#include "framework/Modul1.h"
#include "framework/RecentDesigns.h"
#include "framework/twips.h"
#include "shell/CyrillicFont.h"
#include "shell/WrappingButton.h"
#include "shell/zast.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace kelvra {

namespace {

// The window's outer size, used for the area below the menu bar: the banner reaches down to
// 3735 twips, which a frame, a title bar and a menu bar inside 3930 twips could not hold.
constexpr int kAreaWidth = 5895;
constexpr int kAreaHeight = 3930;
// With these sizes and the table's columns at 240, 2160 and 4080 twips, neighbouring buttons are
// 345 twips apart (2160-240-1575); the rows at 360, 960, 1560 and 2160 are 105 twips apart
// (960-360-495).
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 495;

// OpenWindow passes the button's name to the opener, ShowMenu pops up the named menu at the
// cursor, and Exit closes the window.
enum class Action { OpenWindow, ShowMenu, Exit };

struct LauncherButton {
    const char* name;
    const char* text;
    int left;
    int top;
    Action action;
    const char* menu; // the pop-up menu for Action::ShowMenu
};

// Object names double as command names for OpenWindow; each ShowMenu entry must name a menu of
// popupMenus, and the table must contain Pik, which buildButtons makes the default button.
const LauncherButton kButtons[] = {
    {"Command1", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Усилители мощности"), 240, 360, Action::ShowMenu, "a4"},
    {"Pik", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "П-контур"), 2160, 360, Action::OpenWindow, nullptr},
    {"Wyprjam", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Выпрямитель"), 4080, 360, Action::OpenWindow, nullptr},
    {"Command5", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Фильтры"), 240, 960, Action::ShowMenu, "a1"},
    {"Command2", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "L компоненты"), 2160, 960, Action::ShowMenu, "a2"},
    {"Command3", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Трансформаторы НЧ/ВЧ"), 4080, 960, Action::ShowMenu, "a6"},
    {"Command7", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Преобразователи"), 240, 1560, Action::ShowMenu, "a3"},
    {"Command8", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "С компоненты"), 2160, 1560, Action::ShowMenu, "a7"},
    {"Command6", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Разное"), 4080, 1560, Action::ShowMenu, "a5"},
    {"Command4", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Комбинационные частоты"), 240, 2160, Action::OpenWindow,
     nullptr},
    {"Command9", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Колебательный контур"), 2160, 2160, Action::ShowMenu, "a8"},
    {"Endkn", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Выход"), 4080, 2160, Action::Exit, nullptr},
};

struct PopupItem {
    const char* name;
    const char* text;
    // When this is not empty, the item becomes a submenu, and its own name is never checked with
    // the opener.
    std::vector<PopupItem> submenu = {};
    bool alwaysDisabled = false; // the item exists but can never be chosen
};

struct PopupMenu {
    const char* name;
    std::vector<PopupItem> items;
};

const std::vector<PopupMenu>& popupMenus() {
    // Built on the first call and kept for the life of the process; the menu names match the menu
    // field of kButtons.
    static const std::vector<PopupMenu> menus = {
        {"a1",
         {{"akpolfil", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Активный полосовой фильтр")},
          {"aknivfil", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Активный ФНЧ/ФВЧ")},
          {"pasnivfil", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Пассивный ФНЧ/ФВЧ")},
          {"plf", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Полосковый СВЧ фильтр")}}},
        {"a2",
         {{"polos", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Полосковые"), {}, true},
          {"katus",
           QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Катушки"),
           {{"kod", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Катушки основные")},
            {"kor", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Катушка на торе")},
            {"kbr", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Катушки броневые")}}}}},
        {"a3", {{"dc", "DC-DC,DC-AC"}, {"acp", "AC-DC"}}},
        {"a4",
         {{"trn",
           QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Транзисторные"),
           {{"trnb", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Биполярные")},
            {"trnp", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Полевые")}}},
          {"lmp",
           QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Ламповые"),
           {{"lmps", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "С общей сеткой")},
            {"lmpk", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "С общим катодом")}}}}},
        {"a5", {{"r1", "1"}, {"r2", "2"}}},
        {"a6",
         {{"tnch", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Трансформаторы НЧ")},
          {"trvch", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Трансформаторы ВЧ")}}},
        {"a7",
         {{"Cpl", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Конденсаторы планарные")},
          {"Ckom", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Конденсаторы объемные")}}},
        {"a8", {{"koleb", QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Колебательный контур")}}},
    };
    return menus;
}

} // namespace

Glavnaya::Glavnaya(std::vector<WindowOpener::Entry> windows, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      opener_(std::move(windows)) {
    setObjectName(QStringLiteral("Glavnaya"));
    setWindowTitle(QString::fromUtf8(kCommonCaption));

    auto* area = new QWidget(this);
    // Sizes are given in twips and converted by twips(); the 8.25-point dialog font set here is
    // copied to the menu bar later by buildMenuBar.
    area->setFixedSize(twips(kAreaWidth), twips(kAreaHeight));
    area->setFont(windowsDialogFont(8.25, false));
    setCentralWidget(area);

    auto* line = new QFrame(area);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(3);
    // The line runs from 240 to 5640 twips; at 3 pixels thick, starting one pixel above 120 twips
    // centres it on that mark.
    line->setGeometry(twips(240), twips(120) - 1, twips(5640) - twips(240), 3);

    // The menus must exist before the buttons, because buildButtons looks them up among this
    // window's direct children and connects to the pointer it finds.
    buildPopupMenus();
    buildButtons(area);
    buildBanner(area);
    buildMenuBar();

    // The fixed-size constraint makes the window exactly the menu bar plus the fixed area, and
    // adjustSize applies it before the centring reads rect().
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Glavnaya::buildButtons(QWidget* area) {
    for (const LauncherButton& entry : kButtons) {
        auto* button = new WrappingButton(area);
        translatable(button, entry.text);
        const QString name = QString::fromUtf8(entry.name);
        button->setObjectName(name);
        button->setGeometry(twips(entry.left), twips(entry.top), twips(kButtonWidth), twips(kButtonHeight));
        // Enter presses the button that has the focus, as in a dialog.
        button->setAutoDefault(true);
        switch (entry.action) {
        case Action::OpenWindow:
            // The button's name is the command; a button whose command has no window stays visible
            // but disabled.
            button->setEnabled(opener_.canOpen(name));
            connect(button, &QPushButton::clicked, this, [this, name] { runCommand(name); });
            break;
        case Action::ShowMenu: {
            QMenu* menu = findChild<QMenu*>(QString::fromUtf8(entry.menu), Qt::FindDirectChildrenOnly);
            // The menu pointer is captured once; both the menu and the button are destroyed with
            // this window.
            connect(button, &QPushButton::clicked, this, [menu] { menu->popup(QCursor::pos()); });
            break;
        }
        case Action::Exit:
            connect(button, &QPushButton::clicked, this, &QWidget::close);
            break;
        }
    }
    auto* pik = area->findChild<QPushButton*>(QStringLiteral("Pik"));
    // Pik is the default button whether it is enabled or not, but it takes the focus only when it
    // can be pressed.
    pik->setDefault(true);
    if (pik->isEnabled())
        pik->setFocus();
}

void Glavnaya::buildBanner(QWidget* area) {
    auto* banner = new QLabel(QStringLiteral(" Electronic means of designing and calculations"), area);
    banner->setObjectName(QStringLiteral("Label2"));
    banner->setGeometry(twips(240), twips(2880), twips(5415), twips(855));
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setAlignment(Qt::AlignCenter);
    banner->setWordWrap(true);
    // 15-point bold italic monospaced text, from Courier New or its nearest installed relative.
    banner->setFont(cyrillicFont({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                                  QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")},
                                 QFontDatabase::FixedFont, 15, true, true));
    QPalette colours = banner->palette();
    colours.setColor(QPalette::Window, QColor(107, 75, 81));
    colours.setColor(QPalette::WindowText, QColor(255, 255, 128));
    banner->setPalette(colours);
    banner->setAutoFillBackground(true);
    banner->setCursor(Qt::PointingHandCursor);
    // This window's eventFilter turns a left-button release on the banner into the About window.
    banner->installEventFilter(this);
}

void Glavnaya::buildPopupMenus() {
    // A std::function rather than a plain lambda, so the lambda can call itself through the
    // captured reference for nested submenus.
    std::function<void(QMenu*, const std::vector<PopupItem>&)> fill = [&](QMenu* menu, const auto& items) {
        for (const PopupItem& item : items) {
            const QString name = QString::fromUtf8(item.name);
            if (!item.submenu.empty()) {
                QMenu* sub = menu->addMenu(QString());
                translatable(sub->menuAction(), item.text);
                sub->setObjectName(name);
                // The submenu and its action both carry the name, so a lookup by name finds
                // whichever of the two it searches for.
                sub->menuAction()->setObjectName(name);
                fill(sub, item.submenu);
                continue;
            }
            QAction* action = menu->addAction(QString());
            translatable(action, item.text);
            action->setObjectName(name);
            // Disabled when it is marked alwaysDisabled, as polos is, or when the opener has no
            // window for the name.
            action->setEnabled(!item.alwaysDisabled && opener_.canOpen(name));
            connect(action, &QAction::triggered, this, [this, name] { runCommand(name); });
        }
    };
    for (const PopupMenu& popup : popupMenus()) {
        // Parented to this window, so buildButtons finds it as a direct child by its name.
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromUtf8(popup.name));
        fill(menu, popup.items);
    }
}

void Glavnaya::buildMenuBar() {
    // The menu bar has the buttons' font, as on the dialog-font desktop the window comes from; one
    // font fewer to load before the window shows.
    menuBar()->setFont(centralWidget()->font());
    // "Сервис" holds what concerns the program's own memory: the lists of recent designs.
    QMenu* service = menuBar()->addMenu(QString());
    translatable(service->menuAction(), QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Сервис"));
    service->setObjectName(QStringLiteral("service"));
    QAction* forget = service->addAction(QString());
    translatable(forget, QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Очистить недавние расчеты"));
    forget->setObjectName(QStringLiteral("clearRecent"));
    // Calls recent::clearAll directly, with no confirmation.
    connect(forget, &QAction::triggered, this, [] { recent::clearAll(); });
    buildLanguageMenu();
    QAction* about = menuBar()->addAction(QString());
    translatable(about, QT_TRANSLATE_NOOP("kelvra::Glavnaya", "О программе"));
    about->setObjectName(QStringLiteral("prg"));
    connect(about, &QAction::triggered, this, &Glavnaya::showAbout);
    QAction* help = menuBar()->addAction(QString());
    translatable(help, QT_TRANSLATE_NOOP("kelvra::Glavnaya", "Справка"));
    help->setObjectName(QStringLiteral("hlp"));
    connect(help, &QAction::triggered, this, &Glavnaya::showHelp);
}

// "Язык / Language": the same words in both languages, and each language named in itself.
void Glavnaya::buildLanguageMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Язык / Language"));
    menu->setObjectName(QStringLiteral("language"));
    menu->menuAction()->setObjectName(QStringLiteral("language"));
    // The exclusive group keeps one language checked; the action's data holds the language code
    // that retranslate compares with currentLanguage.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const struct {
        const char* name;
        const char* language;
        const char* text;
    } kLanguages[] = {{"russian", kRussian, "Русский"}, {"english", kEnglish, "English"}};
    for (const auto& entry : kLanguages) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setData(QString::fromLatin1(entry.language));
        action->setCheckable(true);
        action->setChecked(currentLanguage() == QLatin1String(entry.language));
        group->addAction(action);
        const QString language = QString::fromLatin1(entry.language);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
}

void Glavnaya::chooseLanguage(const QString& language) {
    // The language is installed only when it differs from the current one, but it is saved and the
    // texts are set again in either case.
    if (language != currentLanguage())
        installLanguage(language);
    saveLanguage(language);
    retranslate();
}

void Glavnaya::translatable(QObject* object, const char* text) {
    texts_.push_back({object, text});
    setTranslatedText(object, text);
}

void Glavnaya::setTranslatedText(QObject* object, const char* text) {
    // The class name, kelvra::Glavnaya, is the context every QT_TRANSLATE_NOOP in this file uses;
    // an object that is neither a button nor an action is left unchanged.
    const QString shown = translated(metaObject()->className(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(shown);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setText(shown);
}

void Glavnaya::retranslate() {
    // An entry whose object has been destroyed holds a null QPointer and is skipped.
    for (const auto& [object, text] : texts_) {
        if (object)
            setTranslatedText(object, text);
    }
    // The language actions are the checkable ones with data set; each one is re-checked against
    // currentLanguage.
    for (QAction* action : findChildren<QAction*>()) {
        if (action->isCheckable() && action->data().isValid())
            action->setChecked(action->data().toString() == currentLanguage());
    }
}

void Glavnaya::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void Glavnaya::runCommand(const QString& command) { opener_.open(command); }

void Glavnaya::showAbout() {
    if (!about_)
        about_ = new zast();
    bringToFront(about_);
}

void Glavnaya::showHelp() { kelvra::showHelp(); }

bool Glavnaya::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on the banner, named Label2; a left-button release on it is consumed
    // and opens About.
    if (watched->objectName() == QLatin1String("Label2") && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showAbout();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Glavnaya::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; anywhere else Enter presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is consumed even when Pik is disabled, and then it does nothing.
        auto* pik = findChild<QPushButton*>(QStringLiteral("Pik"));
        if (pik->isEnabled())
            pik->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Glavnaya::closeOtherWindows() {
    // The opener's own windows close first; the loop then closes any other visible top-level
    // window, such as About or a message box.
    opener_.closeAll();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
}

void Glavnaya::closeEvent(QCloseEvent* event) {
    closeOtherWindows();
    event->accept();
    // Ends every event loop, including that of a message box still open in a calculator's dialogue.
    QCoreApplication::quit();
}

} // namespace kelvra
