#include "framework/CalculatorWindow.h"

#include "framework/Help.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/number_rules.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QUrl>
#include <cmath>

namespace kelvra {

// Watches the whole application for two things a calculator window must see before anyone else:
// which window was active before a window is activated, and the Enter/Esc keys meant for a
// calculator window, whichever of its controls has the focus.
class WindowWatcher : public QObject {
public:
    static void ensureInstalled() {
        static QPointer<WindowWatcher> instance;
        if (!instance && qApp) {
            instance = new WindowWatcher(qApp);
            qApp->installEventFilter(instance);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::WindowActivate && widget->isWindow())
            noteActivation(widget);
        else if (event->type() == QEvent::KeyPress) {
            if (auto* window = qobject_cast<CalculatorWindow*>(widget->window()))
                return window->previewKey(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    explicit WindowWatcher(QObject* parent) : QObject(parent) {}

    // A message or input box counts as its owner's window: closing it returns to the owner without
    // another window having been active. The owner is kept rather than the box, because the box is
    // usually gone by the time its owner is activated again.
    static QWidget* ownerOf(QWidget* window) {
        const bool isBox = qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window);
        if (isBox && window->parentWidget())
            return window->parentWidget()->window();
        return window;
    }

    void noteActivation(QWidget* window) {
        // Some styles send activation to the parent of an active dialog as well; only the real
        // active window counts.
        if (window != QApplication::activeWindow())
            return;
        QWidget* owner = ownerOf(window);
        QWidget* previous = lastOwner_;
        lastOwner_ = owner;
        if (owner != window || previous == window)
            return;
        if (auto* calculator = qobject_cast<CalculatorWindow*>(window))
            calculator->activatedAfterAnotherWindow();
    }

    QPointer<QWidget> lastOwner_;
};

bool StartWait::await_ready() { return window_.takeAcceptedFlag(accepted_, window_.takenFlag_); }

void StartWait::await_suspend(std::coroutine_handle<>) noexcept { window_.suspendAt(accepted_); }

int StartWait::await_resume() const noexcept { return window_.takenFlag_; }

CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
    WindowWatcher::ensureInstalled();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kCommonCaption));

    fileMenu_ = menuBar()->addMenu(QStringLiteral("Файл"));
    fileMenu_->setObjectName(QStringLiteral("fl"));
    exitAction_ = fileMenu_->addAction(QStringLiteral("Выход"));
    exitAction_->setObjectName(QStringLiteral("ex"));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    helpAction_ = menuBar()->addAction(QStringLiteral("Справка"));
    helpAction_->setObjectName(QStringLiteral("hlp"));
    // Each window's help page is named after the window: Kattor's is kattor.htm.
    connect(helpAction_, &QAction::triggered, this, [this] { openHelp(objectName().toLower() + QStringLiteral(".htm")); });
}

CalculatorWindow::~CalculatorWindow() {
    // A frame that is still executing cannot be destroyed from under itself; it is given up instead.
    if (running_)
        cycle_.abandon();
}

QAction* CalculatorWindow::addSaveCommand(std::function<void()> command, const QString& objectName) {
    auto* save = new QAction(QStringLiteral("Сохранить"), fileMenu_);
    save->setObjectName(objectName);
    fileMenu_->insertAction(exitAction_, save);
    connect(save, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return save;
}

StartWait CalculatorWindow::waitStart(StartValues accepted) { return StartWait(*this, accepted); }

bool CalculatorWindow::takeAcceptedFlag(const StartValues& accepted, int& taken) {
    if (!accepted.contains(startflag))
        return false;
    taken = startflag;
    startflag = 0;
    return true;
}

void CalculatorWindow::suspendAt(const StartValues& accepted) {
    accepted_ = accepted;
    waiting_ = true;
}

void CalculatorWindow::setStartFlag(int v) {
    startflag = v;
    // While the cycle runs, the value waits in startflag for the next waiting point.
    if (running_ || !waiting_)
        return;
    if (!takeAcceptedFlag(accepted_, takenFlag_))
        return;
    waiting_ = false;
    resumeCycle();
}

void CalculatorWindow::resumeCycle() {
    running_ = true;
    cycle_.resume();
    running_ = false;
    if (restartPending_)
        restartCycle();
}

// A restart asked for while the cycle body runs (from a nested event loop of a modal box) is
// carried out as soon as the body reaches its next waiting point.
void CalculatorWindow::restartCycle() {
    if (running_) {
        restartPending_ = true;
        return;
    }
    restartPending_ = false;
    waiting_ = false;
    accepted_ = StartValues();
    cycle_.reset();
    cycle_ = cycle();
    ++cycleStarts_;
    resumeCycle();
}

void CalculatorWindow::activatedAfterAnotherWindow() {
    // The first activation follows the first show, which has already started the cycle.
    if (!everActivated_) {
        everActivated_ = true;
        if (cycle_.valid())
            return;
    }
    // Queued, so the cycle's start work does not run inside the activation hand-over itself.
    QMetaObject::invokeMethod(this, &CalculatorWindow::restartCycle, Qt::QueuedConnection);
}

void CalculatorWindow::fixClientSize(int width, int height) {
    if (QWidget* body = centralWidget())
        body->setFixedSize(width, height);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(sizeHint());
    centreOnShow_ = true;
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centreOnShow_ && !event->spontaneous()) {
        centreOnShow_ = false;
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    if (!cycle_.valid())
        restartCycle();
}

void CalculatorWindow::clearWindow() {
    Modul1::clearsound();
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        // The text of an editable combo box is its state, not a text box of the window.
        if (qobject_cast<QComboBox*>(field->parentWidget()) || qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            continue;
        field->clear();
    }
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        box->clear();
    for (QTextEdit* box : findChildren<QTextEdit*>())
        box->clear();
    if (QWidget* first = firstField())
        first->setFocus(Qt::OtherFocusReason);
    restartCycle();
}

bool CalculatorWindow::previewKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return true;
    case Qt::Key_Escape:
        clearWindow();
        return true;
    default:
        return false;
    }
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    raiseMainWindow();
    event->accept();
}

double CalculatorWindow::readField(const QLineEdit* field) { return val(field->text().toStdString()); }

bool CalculatorWindow::readPositiveField(QLineEdit* field, double& value) {
    value = readField(field);
    if (value > 0 && std::isfinite(value))
        return true;
    refuseField(field);
    return false;
}

void CalculatorWindow::refuseField(QLineEdit* field, int code) {
    field->clear();
    Modul1::errsound();
    Modul1::msgcode = code;
    Modul1::showmsg();
}

void CalculatorWindow::showResult(QLineEdit* field, double value, int decimals) {
    if (!std::isfinite(value)) {
        field->clear();
        return;
    }
    const std::string separator = QLocale().decimalPoint().toStdString();
    field->setText(QString::fromStdString(displayRounded(value, decimals, separator)));
}

QLineEdit* CalculatorWindow::makeResultField(QWidget* parent, const QString& objectName) {
    QLineEdit* field = makeInputField(parent, objectName);
    field->setReadOnly(true);
    return field;
}

QLabel* CalculatorWindow::makeTitle(QWidget* parent, const QString& objectName, const QString& text,
                                    const QColor& colour) {
    auto* title = new QLabel(text, parent);
    title->setObjectName(objectName);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, colour);
    title->setPalette(colours);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QFrame* CalculatorWindow::makeRule(QWidget* parent, const QString& objectName) {
    auto* rule = new QFrame(parent);
    rule->setObjectName(objectName);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

QLineEdit* CalculatorWindow::makeInputField(QWidget* parent, const QString& objectName) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    return field;
}

void CalculatorWindow::openHelp(const QString& page) { showHelp(page); }

void CalculatorWindow::raiseMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("Glavnaya") || !window->isVisible())
            continue;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
        return;
    }
}

} // namespace kelvra
