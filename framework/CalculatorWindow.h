// The base of every calculator window: the calculation cycle with its startflag and waiting
// points, the keys every calculator window shares (Enter moves on like Tab, Esc empties the window
// and restarts the cycle), the menus "Файл"/"Выход" and "Справка", closing back to the main window,
// and small helpers to read, refuse and show field values.
#pragma once

// moc cannot parse the C++20 library headers that the coroutine types need; it does not need them.
#ifndef Q_MOC_RUN
#include "framework/Cycle.h"
#endif

#include "framework/twips.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QColor;
class QFrame;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;

namespace kelvra {

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // Written by the Start commands; the cycle clears it when a waiting point takes a value.
    int startflag = 0;

    // Stores v in startflag; when the suspended waiting point accepts v, the cycle takes it and goes on.
    void setStartFlag(int v);

    // Starts the cycle again from its beginning, abandoning the waiting point it was at.
    void restartCycle();

    // The Esc action: clearsound, every text box emptied (locked ones too), focus to firstField(),
    // cycle restarted.
    void clearWindow();

    // Adds "Сохранить" (before "Выход") to "Файл", running command when chosen.
    QAction* addSaveCommand(std::function<void()> command, const QString& objectName = QStringLiteral("save1"));

    QMenu* fileMenu() const { return fileMenu_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* helpAction() const { return helpAction_; }

    // How often the cycle has been started (for tests and diagnostics).
    int cycleStarts() const { return cycleStarts_; }
    // True while the cycle is suspended at a waiting point.
    bool isWaiting() const { return waiting_; }

    // Field helpers.
    static double readField(const QLineEdit* field);
    // The common input check: reads the field by the val rule into value and accepts it when it is
    // greater than 0 and finite (an overflowing text reads as infinity); otherwise refuses the field
    // with message 100 and returns false.
    static bool readPositiveField(QLineEdit* field, double& value);
    // Empties the field, errsound, msgcode = code, showmsg.
    static void refuseField(QLineEdit* field, int code = 100);
    // Rounds half to even to the given decimals and writes the display form with the locale's
    // decimal separator; a value that is not finite leaves the field empty.
    static void showResult(QLineEdit* field, double value, int decimals);
    // A locked result field (selectable, not editable) and an input field, named and parented.
    static QLineEdit* makeResultField(QWidget* parent, const QString& objectName);
    static QLineEdit* makeInputField(QWidget* parent, const QString& objectName);
    // The bold, centred, coloured title that heads a calculator window, and the sunken rule under it.
    static QLabel* makeTitle(QWidget* parent, const QString& objectName, const QString& text,
                             const QColor& colour);
    static QFrame* makeRule(QWidget* parent, const QString& objectName);

    // "Справка": the help at page (a help page file such as "kattor.htm"; empty for the contents).
    static void openHelp(const QString& page = QString());
    // Brings the main window ("Glavnaya") to the front if it exists.
    static void raiseMainWindow();

protected:
    // Gives the area below the menu bar a fixed size (in pixels), removes the maximise button and
    // centres the window on the screen when it is first shown.
    void fixClientSize(int width, int height);

    // The window's calculation cycle, from its start to its waiting points.
    virtual Cycle cycle() = 0;
    // The field that gets the focus after Esc.
    virtual QWidget* firstField() const = 0;

    // A waiting point: `int v = co_await waitStart({1, 2});`.
    StartWait waitStart(StartValues accepted = {1});

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class StartWait;
    friend class WindowWatcher;

    bool takeAcceptedFlag(const StartValues& accepted, int& taken);
    void suspendAt(const StartValues& accepted);
    void resumeCycle();
    void activatedAfterAnotherWindow();
    bool previewKey(QKeyEvent* event);

    Cycle cycle_;
    StartValues accepted_;
    bool waiting_ = false;
    bool running_ = false;
    bool restartPending_ = false;
    int takenFlag_ = 0;
    int cycleStarts_ = 0;
    bool centreOnShow_ = false;
    bool everActivated_ = false;

    QMenu* fileMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* helpAction_ = nullptr;
};

} // namespace kelvra
