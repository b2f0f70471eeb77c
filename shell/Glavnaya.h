// The main window: a fixed grid of launcher buttons, the pop-up menus of the calculator groups,
// the banner that opens the About window, and the menu bar with About, help and the choice of the
// interface language.
#pragma once

#include "shell/WindowOpener.h"

#include <QMainWindow>
#include <QPointer>

#include <utility>
#include <vector>

class QMenu;
class QPushButton;

namespace kelvra {

class zast;

class Glavnaya : public QMainWindow {
    Q_OBJECT
public:
    // The table says which commands have a calculator window; the suite's own by default.
    explicit Glavnaya(std::vector<WindowOpener::Entry> windows = WindowOpener::suiteWindows(),
                      QWidget* parent = nullptr);

    WindowOpener& opener() { return opener_; }
    // Opens the About window, or brings the open one to the front.
    void showAbout();
    void showHelp();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons(QWidget* area);
    void buildBanner(QWidget* area);
    void buildPopupMenus();
    void buildMenuBar();
    void buildLanguageMenu();
    // Installs the language, remembers it for the next start and shows this window in it.
    void chooseLanguage(const QString& language);
    // A text of the window shown in the language installed, and again after the language changes.
    void translatable(QObject* object, const char* text);
    void setTranslatedText(QObject* object, const char* text);
    void retranslate();
    void runCommand(const QString& command);
    void closeOtherWindows();

    WindowOpener opener_;
    QPointer<zast> about_;
    std::vector<std::pair<QPointer<QObject>, const char*>> texts_;
};

} // namespace kelvra
