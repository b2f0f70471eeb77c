/*
 * Provides the main window every calculator builds on: it builds the form from control tables and
 * sizes and frames it, reads and checks inputs, refuses bad ones with a sound and a message, and
 * shows results rounded with the locale's decimal separator. Its calculation runs as a coroutine
 * cycle. The cycle suspends until a start button stores an accepted value in startflag, runs
 * calculate, then waits again. The first show starts the cycle, and Esc, or activation after
 * another window, restarts it. WindowWatcher, one filter on the whole application, passes key
 * presses to previewKey and activations to activatedAfterAnotherWindow.
 */
#include "framework/CalculatorWindow.h"

#include "framework/DesignFile.h"
#include "framework/Dialog.h"
#include "framework/Help.h"
#include "framework/Modul1.h"
#include "framework/RecentDesigns.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/WindowPlacement.h"
#include "framework/number_rules.h"

#include <QAbstractButton>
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
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTextEdit>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace kelvra {

// Watches the whole application for two things a calculator window must see before anyone else:
// which window was active before a window is activated, and the Enter/Esc keys meant for a
// calculator window, whichever of its controls has the focus.
class WindowWatcher : public QObject {
public:
    // Installs at most one watcher per application. It is parented to qApp, so it dies with the
    // application and the QPointer then reads null.
    static void ensureInstalled() {
        static QPointer<WindowWatcher> instance;
        if (!instance && qApp) {
            instance = new WindowWatcher(qApp);
            qApp->installEventFilter(instance);
        }
    }

protected:
    // Returns true only when a calculator window has consumed a key. Every other event goes on to
    // its target unchanged.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (event->type() == QEvent::WindowActivate && widget->isWindow())
            noteActivation(widget);
        else if (event->type() == QEvent::KeyPress) {
            // widget->window() maps a key press in any control to its top-level window. A message
            // box is a window of its own, so its keys are not routed here.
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
        // Only message boxes and input dialogs with a parent are mapped to their owner. Other
        // dialogs count as windows of their own.
        const bool isBox = qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window);
        if (isBox && window->parentWidget())
            return window->parentWidget()->window();
        return window;
    }

    // Example: calculator A opens a message box that is then closed, so the box's owner is A,
    // lastOwner_ stays A, and reactivating A restarts nothing. Switching to window B and back to A
    // leaves B as the previous owner, so A's cycle restarts.
    void noteActivation(QWidget* window) {
        // Some styles send activation to the parent of an active dialog as well; only the real
        // active window counts.
        if (window != QApplication::activeWindow())
            return;
        QWidget* owner = ownerOf(window);
        QWidget* previous = lastOwner_;
        lastOwner_ = owner;
        // A box's activation never restarts anything, and neither does a window that was already
        // the last owner.
        if (owner != window || previous == window)
            return;
        if (auto* calculator = qobject_cast<CalculatorWindow*>(window))
            calculator->activatedAfterAnotherWindow();
    }

    // A QPointer, so a window that has been destroyed reads as null rather than dangling.
    QPointer<QWidget> lastOwner_;
};

// Does not suspend at all if startflag already holds an accepted value. That value is taken at
// once and startflag is reset to 0.
bool StartWait::await_ready() { return window_.takeAcceptedFlag(accepted_, window_.takenFlag_); }

// Only records what this waiting point accepts. setStartFlag resumes the cycle later.
void StartWait::await_suspend(std::coroutine_handle<>) noexcept { window_.suspendAt(accepted_); }

// The start value taken, which is handed to calculate.
int StartWait::await_resume() const noexcept { return window_.takenFlag_; }

// Builds the menus that buildForm later renames. The cycle is not created here but on the first
// show.
CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
    WindowWatcher::ensureInstalled();
    installWindowPlacement();
    // Closing deletes the window, so the destructor below runs on every close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kCommonCaption));

    fileMenu_ = menuBar()->addMenu(QStringLiteral("Файл"));
    fileMenu_->setObjectName(QStringLiteral("fl"));
    exitAction_ = fileMenu_->addAction(QStringLiteral("Выход"));
    exitAction_->setObjectName(QStringLiteral("ex"));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    // Recent designs and design-file items are inserted before Exit, so Exit stays last.
    recent::addMenu(*this, fileMenu_, exitAction_);
    design::addMenuItems(*this, fileMenu_, exitAction_);
    helpAction_ = menuBar()->addAction(QStringLiteral("Справка"));
    helpAction_->setObjectName(QStringLiteral("hlp"));
    // Each window's help page is named after the window: Kattor's is kattor.htm.
    connect(helpAction_, &QAction::triggered, this, [this] {
        // A help page named in the setup overrides the name derived from the window.
        openHelp(setup_.helpPage ? QString::fromUtf8(setup_.helpPage)
                                 : objectName().toLower() + QStringLiteral(".htm"));
    });
}

CalculatorWindow::~CalculatorWindow() {
    // A frame that is still executing cannot be destroyed from under itself; it is given up instead.
    if (running_)
        cycle_.abandon();
    // The controls outlive this part of the window while QWidget tears them down; a signal they
    // send then (a list losing the focus as the window hides) must not reach a handler of a window
    // whose form is already gone.
    for (QObject* control : findChildren<QObject*>())
        control->blockSignals(true);
}

// currentDesign_ follows the start button clicked last. A design without a start button is chosen
// only through setCurrentDesign.
void CalculatorWindow::describeDesigns(std::initializer_list<DescribedDesign> designs) {
    designs_.assign(designs.begin(), designs.end());
    currentDesign_ = 0;
    for (std::size_t k = 0; k < designs_.size(); ++k)
        if (designs_[k].start)
            connect(get<QAbstractButton>(designs_[k].start), &QAbstractButton::clicked, this,
                    [this, k] { currentDesign_ = k; });
}

std::vector<const CalculatorDescription*> CalculatorWindow::designDescriptions() const {
    std::vector<const CalculatorDescription*> list;
    for (const DescribedDesign& design : designs_)
        list.push_back(design.description);
    return list;
}

const CalculatorDescription* CalculatorWindow::currentDesign() const {
    // Returns null when no designs are described. Otherwise returns the design at index
    // currentDesign_, which is 0 after describeDesigns.
    return designs_.empty() ? nullptr : designs_[currentDesign_].description;
}

// If several designs share one description, the last one wins. An unknown description leaves the
// choice unchanged.
void CalculatorWindow::setCurrentDesign(const CalculatorDescription* description) {
    for (std::size_t k = 0; k < designs_.size(); ++k)
        if (designs_[k].description == description)
            currentDesign_ = k;
}

// The Save item goes directly above Exit.
QAction* CalculatorWindow::addSaveCommand(std::function<void()> command, const QString& objectName) {
    auto* save = new QAction(QStringLiteral("Сохранить"), fileMenu_);
    save->setObjectName(objectName);
    fileMenu_->insertAction(exitAction_, save);
    connect(save, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return save;
}

QAction* CalculatorWindow::addReportSaveCommand(const QString& objectName,
                                               std::function<std::vector<std::string>()> currentLines,
                                               std::function<void()> command) {
    // The report source is kept for saveReport and keepReport. Without a command, Save writes that
    // report.
    currentReportLines_ = std::move(currentLines);
    if (!command)
        command = [this] { saveReport(); };
    return addSaveCommand(std::move(command), objectName);
}

void CalculatorWindow::saveReport() {
    // Writes to reportpath only when the save dialog reports success.
    if (runSaveDialog(this))
        writeReport(reportpath, reportToWrite());
}

std::vector<std::string> CalculatorWindow::reportToWrite() const {
    // A kept snapshot takes precedence over the current lines, and with neither the report is
    // empty. The addition, if any, is always appended.
    std::vector<std::string> lines =
        keptReport_ ? *keptReport_ : currentReportLines_ ? currentReportLines_() : std::vector<std::string>{};
    if (reportAddition_)
        for (std::string& line : reportAddition_())
            lines.push_back(std::move(line));
    return lines;
}

// Freezes the report as it is now, so editing fields later does not change what Save writes.
void CalculatorWindow::keepReport() {
    if (currentReportLines_)
        keptReport_ = currentReportLines_();
}

StartWait CalculatorWindow::waitStart(StartValues accepted) { return StartWait(*this, accepted); }

// Example: startflag 3 with accepted values {1, 2} returns false and leaves 3 in startflag. A
// later waiting point that accepts 3 can still take it.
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

// Focus is moved by the start-button handler before this runs, so the calculation sees the new
// focus.
void CalculatorWindow::setStartFlag(int v) {
    startflag = v;
    // While the cycle runs, the value waits in startflag for the next waiting point.
    if (running_ || !waiting_)
        return;
    // A value this waiting point does not accept stays in startflag, and the cycle stays
    // suspended.
    if (!takeAcceptedFlag(accepted_, takenFlag_))
        return;
    waiting_ = false;
    // The run of the calculation is bracketed for the recent-designs list.
    recent::startBegins(this);
    resumeCycle();
    recent::startEnds();
}

void CalculatorWindow::resumeCycle() {
    // running_ is true while the body runs. Restarts and start values that arrive from nested
    // event loops are therefore deferred, not re-entered.
    running_ = true;
    cycle_.resume();
    running_ = false;
    // A restart asked for during the run is carried out here, once the body has reached a waiting
    // point.
    if (restartPending_)
        restartCycle();
}

// A restart asked for while the cycle body runs (from a nested event loop of a modal box) is
// carried out as soon as the body reaches its next waiting point.
void CalculatorWindow::restartCycle() {
    // The coroutine frame cannot be reset while it is executing.
    if (running_) {
        restartPending_ = true;
        return;
    }
    restartPending_ = false;
    waiting_ = false;
    accepted_ = StartValues();
    // The old frame is destroyed before the new cycle starts. startflag is not cleared, so a
    // leftover accepted value is taken at the first waiting point.
    cycle_.reset();
    cycle_ = cycle();
    ++cycleStarts_;
    // Runs the new body up to its first waiting point.
    resumeCycle();
}

void CalculatorWindow::activatedAfterAnotherWindow() {
    // The first activation follows the first show, which has already started the cycle.
    if (!everActivated_) {
        everActivated_ = true;
        // If the cycle was never started, the first activation starts it through the queued
        // restart below.
        if (cycle_.valid())
            return;
    }
    // Queued, so the cycle's start work does not run inside the activation hand-over itself.
    QMetaObject::invokeMethod(this, &CalculatorWindow::restartCycle, Qt::QueuedConnection);
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example a restore from minimised.
    // Only the first programmatic show centres the window, and only if the frame asks for it.
    if (centreOnShow_ && !event->spontaneous()) {
        centreOnShow_ = false;
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        keepInsideScreen(this);
    }
    // The first show starts the cycle. Later shows leave it running.
    if (!cycle_.valid())
        restartCycle();
}

// Bound to Esc. It clears every text box, returns focus to the first field and starts the
// calculation over.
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
    // The restart makes the cycle wait afresh from its first waiting point.
    restartCycle();
}

// Enter and Return move the focus the way Tab does. They are consumed, so no default button fires.
// Other keys pass on.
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
    // The main window is found by object name and brought forward. The close itself is always
    // accepted.
    raiseMainWindow();
    event->accept();
}

double CalculatorWindow::readField(const QLineEdit* field) { return val(field->text().toStdString()); }

// Zero, negative, NaN and infinite values are refused. The field is cleared, the error sound plays
// and message code 0's default is shown.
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
    field->setText(resultText(value, decimals));
}

QString CalculatorWindow::resultText(double value, int decimals) {
    // Non-finite values show as empty text.
    if (!std::isfinite(value))
        return QString();
    const std::string separator = QLocale().decimalPoint().toStdString();
    // kUnrounded shows the value unrounded. Otherwise it is rounded to the given number of
    // decimals.
    const std::string text =
        decimals == kUnrounded ? displayText(value, separator) : displayRounded(value, decimals, separator);
    return QString::fromStdString(text);
}

void CalculatorWindow::missingControl(const char* name) { qFatal("No control named %s of that kind", name); }

// Combo boxes, plain-text boxes and labels are read by kind. Anything else is looked up as a line
// edit.
QString CalculatorWindow::textOf(const char* name) const {
    QWidget* widget = get(name);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return get<QLineEdit>(name)->text();
}

void CalculatorWindow::setTextOf(const char* name, const QString& text) {
    QWidget* widget = get(name);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setEditText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else
        get<QLineEdit>(name)->setText(text);
}

bool CalculatorWindow::isChecked(const char* name) const { return get<QAbstractButton>(name)->isChecked(); }

// With kFocusNext the button takes the focus first, so focusNextChild lands on the control after
// it. The focus moves before the start value is set.
void CalculatorWindow::connectStartButton(QPushButton* button, int value, const char* focus) {
    connect(button, &QPushButton::clicked, this, [this, button, value, focus] {
        if (focus == kFocusNext) {
            button->setFocus(Qt::TabFocusReason);
            focusNextChild();
        } else if (focus) {
            get(focus)->setFocus(Qt::OtherFocusReason);
        }
        setStartFlag(value);
    });
}

// The Part's outer size less the window border, caption and menu bar of the layout's day.
constexpr int kBorderWidth = 120;
constexpr int kBorderHeight = 225;

// Must follow the constructor. It replaces the object names given there with the setup's names.
void CalculatorWindow::buildForm(const WindowSetup& setup, std::span<const Control> controls) {
    setup_ = setup;
    setObjectName(QString::fromUtf8(setup.name));
    fileMenu_->setObjectName(QString::fromUtf8(setup.fileMenu));
    exitAction_->setObjectName(QString::fromUtf8(setup.exitItem));
    // The caption and every text of the tables in the language installed, under the window's class name.
    setWindowTitle(translated(metaObject()->className(), windowTitle().toUtf8().constData()));
    auto* body = new QWidget;
    // A point size of 0 or below keeps the inherited font.
    if (setup.frame.pointSize > 0) {
        QFont font = body->font();
        font.setPointSizeF(setup.frame.pointSize);
        body->setFont(font);
    }
    form_.build(body, controls, this);
    applyFrame(body);
}

// Sizes the body from the frame (never smaller than its controls), widens it for a wide title,
// and frames the window: fixed or resizable, centred or system-placed, maximised with a scrolling
// form.
void CalculatorWindow::applyFrame(QWidget* body) {
    const WindowFrame& frame = setup_.frame;
    // A client width of 0 derives the client from the outer size. Example: outer 6000 × 4000 twips
    // gives a client of 5880 × 3775.
    const TwipsRect client =
        frame.client.width ? frame.client
                           : TwipsRect{0, 0, frame.outer.width - kBorderWidth, frame.outer.height - kBorderHeight};
    // The body is never smaller than the form's controls plus 120 twips on the right and 60 at the
    // bottom.
    QSize size(std::max(twips(client.width), form_.extent().right() + twips(120)),
               std::max(twips(client.height), form_.extent().bottom() + twips(60)));
    if (frame.widenFor) {
        auto* title = get<QLabel>(frame.widenFor);
        // Wide enough for the title's natural width with its left offset repeated on the right.
        size.setWidth(std::max(size.width(), title->sizeHint().width() + 2 * title->x()));
    }
    form_.stretch(size.width());
    body->setFixedSize(size);
    // A maximised window gets a scrolling form with no maximise button. It is never centred.
    if (frame.maximised) {
        // A screen too small for the form (a laptop at a large display scale) scrolls it instead of
        // cutting it off.
        auto* scroller = new QScrollArea(this);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        scroller->setWidget(body);
        setCentralWidget(scroller);
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        // Restored from maximised, the window holds the whole form without scrolling.
        resize(size.width(), size.height() + menuBar()->sizeHint().height());
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setCentralWidget(body);
    // A resizable window can grow without limit but never shrink below the form.
    if (frame.resizable) {
        body->setMinimumSize(size);
        body->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(sizeHint());
    } else {
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        setFixedSize(sizeHint());
    }
    // Read by showEvent, which centres the window once.
    centreOnShow_ = frame.centred;
}

// Loops forever. Each pass suspends until an accepted start value arrives, then calculates. Only
// restartCycle and the destructor end a frame.
Cycle CalculatorWindow::cycle() {
    for (;;) {
        const int taken = co_await waitStart(setup_.startValues);
        calculate(taken);
    }
}

// Does nothing here, so a window without its own calculation just returns to waiting.
void CalculatorWindow::calculate(int) {}

QWidget* CalculatorWindow::firstField() const { return setup_.firstField ? get(setup_.firstField) : nullptr; }

// The field of a text box, or the text box of an editable list.
static QLineEdit* editOf(QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

// NaN fails every check except None.
static bool passes(double value, InputCheck check) {
    switch (check) {
    case InputCheck::Positive:
        return value > 0 && std::isfinite(value);
    case InputCheck::NonNegative:
        return value >= 0 && std::isfinite(value);
    case InputCheck::Finite:
        return std::isfinite(value);
    case InputCheck::None:
        return true;
    }
    return false;
}

// Stops at the first value that fails. Fields read before it have already been stored, and the
// failing target holds the refused value.
bool CalculatorWindow::readInputs(std::initializer_list<InputRead> reads) {
    for (const InputRead& read : reads) {
        *read.into = val(textOf(read.field).toStdString());
        if (!passes(*read.into, read.check)) {
            refuseInput(read.field);
            return false;
        }
    }
    return true;
}

bool CalculatorWindow::readInputs(const CalculatorDescription& description,
                                  std::initializer_list<DescribedRead> reads) {
    for (const DescribedRead& read : reads) {
        // The field name is copied into a std::string so that get and refuseInput receive a
        // terminated name.
        const std::string field(description.input(read.input).field);
        *read.into = val(textOf(field.c_str()).toStdString());
        if (!passes(*read.into, read.check)) {
            refuseInput(field.c_str());
            return false;
        }
    }
    return true;
}

void CalculatorWindow::refuseInput(const char* field) {
    // Clears the field, plays the error sound, then shows message 100. Focus stays where it is.
    applyRefusal(field, kMessage100, RefusalCue::BeforeMessage, nullptr);
}

// BeforeMessage plays the sound before the message, AfterMessage plays it after, and Only plays it
// with no message. A nonzero code shows a numbered message. Otherwise the text and title are
// translated in the window's class context, and the title defaults to the application title.
void CalculatorWindow::applyRefusal(const char* field, const Message& message, RefusalCue cue, const char* focus) {
    if (field) {
        if (QLineEdit* edit = editOf(get(field)))
            edit->clear();
    }
    if (cue == RefusalCue::BeforeMessage || cue == RefusalCue::Only)
        Modul1::errsound();
    if (cue != RefusalCue::Only) {
        if (message.code != 0) {
            Modul1::msgcode = message.code;
            Modul1::showmsg();
        } else if (message.text) {
            const char* context = metaObject()->className();
            const QString title =
                message.title ? translated(context, message.title) : QString::fromUtf8(kApplicationTitle);
            platform().showMessage(translated(context, message.text), message.icon, title);
        }
    }
    if (cue == RefusalCue::AfterMessage)
        Modul1::errsound();
    // Focus moves last, after any message has been dismissed.
    if (focus)
        get(focus)->setFocus(Qt::OtherFocusReason);
}

// The done sound plays before or after all the fields are filled, as the cue says.
void CalculatorWindow::showResults(std::initializer_list<ShownResult> results, DoneCue done) {
    if (done == DoneCue::Before)
        Modul1::donesound();
    for (const ShownResult& shown : results)
        showResult(editOf(get(shown.field)), shown.value, shown.decimals);
    if (done == DoneCue::After)
        Modul1::donesound();
}

// Text shows its fixed text and ignores the value. SignPosition shows nothing for a non-finite
// value. Rounded uses resultText.
QString CalculatorWindow::describedText(const ResultDescription& result, double value) {
    switch (result.form) {
    case ResultForm::Text:
        return QString::fromUtf8(result.text.data(), qsizetype(result.text.size()));
    case ResultForm::SignPosition:
        return std::isfinite(value) ? QString::fromStdString(signPositionText(roundedAsShown(result, value)))
                                    : QString();
    case ResultForm::Rounded:
        break;
    }
    return resultText(value, result.decimals);
}

void CalculatorWindow::showNumbered(const CalculatorDescription& description, std::string_view pattern, int number,
                                    double value) {
    const ResultDescription& result = description.result(pattern);
    setTextOf(numberedName(result.field, number).c_str(), describedText(result, value));
}

void CalculatorWindow::showResults(const CalculatorDescription& description,
                                   std::initializer_list<DescribedValue> results, DoneCue done) {
    if (done == DoneCue::Before)
        Modul1::donesound();
    for (const DescribedValue& shown : results) {
        ResultDescription result = description.result(shown.name, shown.variant);
        // kDecimalsOfComputation leaves the number of decimals to the caller.
        if (result.decimals == kDecimalsOfComputation)
            result.decimals = shown.decimals;
        editOf(get(std::string(result.field).c_str()))->setText(describedText(result, shown.value));
    }
    if (done == DoneCue::After)
        Modul1::donesound();
}

void CalculatorWindow::showTextResult(const CalculatorDescription& description, std::string_view name,
                                      const QString& text) {
    // Empty text falls back to the description's fixed text.
    const ResultDescription& result = description.result(name);
    setTextOf(std::string(result.field).c_str(),
              text.isEmpty() ? QString::fromUtf8(result.text.data(), qsizetype(result.text.size())) : text);
}

// Unchanged text does nothing. A changed label clears its read-only result field, so a value shown
// under the old label is not left under the new one.
void CalculatorWindow::setLabelText(const char* labelName, const QString& text) {
    auto* label = get<QLabel>(labelName);
    if (label->text() == text)
        return;
    label->setText(text);
    if (auto* field = qobject_cast<QLineEdit*>(form_.fieldOfLabel(label->objectName())); field && field->isReadOnly())
        field->clear();
}

void CalculatorWindow::onOptionChosen(const char* name, std::function<void()> chosen) {
    // Runs only when the option becomes checked, not when it is unchecked.
    connect(get<QAbstractButton>(name), &QAbstractButton::toggled, this, [chosen = std::move(chosen)](bool on) {
        if (on)
            chosen();
    });
}

void CalculatorWindow::openHelp(const QString& page) { showHelp(page); }

void CalculatorWindow::raiseMainWindow() {
    // The first visible top-level window with that object name is restored from minimised, raised
    // and activated. If none is visible, nothing happens.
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
