// The calculation cycle and the shared behaviour of calculator windows, driven through a small
// two-stage calculator window offscreen.
#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "framework/QtPlatform.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using namespace kelvra;

namespace {

// Counts the cycle frames that have been destroyed.
struct FrameProbe {
    // Keeps a reference to the counter, so the counter must outlive every probe; here it is always
    // the file-level framesDestroyed.
    explicit FrameProbe(int& destroyed) : destroyed_(destroyed) {}
    ~FrameProbe() { ++destroyed_; }
    // Copying is deleted so that a probe cannot be duplicated; each probe adds exactly one to the
    // counter when it is destroyed.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    int& destroyed_;
};

// Never reset between tests, so each test reads it before acting and compares only the difference.
int framesDestroyed = 0;

// Stage 1 waits for 1 and shows message 100 when field a is empty; stage 2 waits for 2.
// Every value the cycle takes is logged.
class TwoStageWindow : public CalculatorWindow {
public:
    // The widgets are created in the order a, b, result, memo, choice, start, and the Enter tests
    // expect focus to move on in that same order.
    TwoStageWindow() {
        setObjectName(QStringLiteral("TwoStage"));
        auto* body = new QWidget(this);
        auto* layout = new QVBoxLayout(body);
        a = new QLineEdit(body);
        a->setObjectName(QStringLiteral("a"));
        b = new QLineEdit(body);
        b->setObjectName(QStringLiteral("b"));
        result = new QLineEdit(body);
        result->setObjectName(QStringLiteral("result"));
        result->setReadOnly(true);
        memo = new QPlainTextEdit(body);
        memo->setObjectName(QStringLiteral("memo"));
        choice = new QComboBox(body);
        choice->setObjectName(QStringLiteral("choice"));
        // An editable list with two items lets the Enter test check that Return neither adds an
        // item nor edits it away (the count stays 2).
        choice->setEditable(true);
        choice->addItems({QStringLiteral("first"), QStringLiteral("second")});
        start = new QPushButton(QStringLiteral("Старт"), body);
        // The Enter test names this object as where focus lands after Return in the list.
        start->setObjectName(QStringLiteral("Command1"));
        // A click only sets start flag 1, which is the value the first waiting point accepts.
        connect(start, &QPushButton::clicked, this, [this] { setStartFlag(1); });
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, result, memo, choice, start})
            layout->addWidget(w);
        setCentralWidget(body);
    }

    QLineEdit* a;
    QLineEdit* b;
    QLineEdit* result;
    QPlainTextEdit* memo;
    QComboBox* choice;
    QPushButton* start;
    // Each value returned by a waitStart, in the order taken; the tests compare whole lists
    // against it.
    QList<int> taken;

protected:
    // The probe lives in the coroutine frame, so destroying a suspended frame by restart, Esc or
    // window deletion raises framesDestroyed by one. The loop never ends on its own: a refused
    // field jumps back to the first waiting point, and a finished second stage also returns there.
    Cycle cycle() override {
        FrameProbe probe(framesDestroyed);
        for (;;) {
            taken.append(co_await waitStart({1}));
            // With "abc" or nothing in a, the refusal test sees a emptied, one Error cue and one
            // message whose code is 100. Result keeps its old text because continue skips the
            // stage 1 line.
            if (readField(a) <= 0) {
                refuseField(a);
                continue;
            }
            result->setText(QStringLiteral("stage 1"));
            // Only 2 is taken here, so a 1 set during this stage stays in startflag, as the last
            // row of the accepted-values data expects.
            taken.append(co_await waitStart({2}));
            result->setText(QStringLiteral("stage 2"));
        }
    }
    // The first field is b, not a, and the Esc test expects focus on b after the restart.
    QWidget* firstField() const override { return b; }
};

// Returns false if the window never becomes active. processEvents lets queued activation handling
// run before the caller checks cycleStarts or isWaiting.
bool activate(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class TestCycle : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void waitingPointTakesOnlyAcceptedValues_data();
    void waitingPointTakesOnlyAcceptedValues();
    void refusalReturnsToTheMainWaitingPoint();
    void escEmptiesEveryTextBoxAndRestarts();
    void escDuringSecondStageReturnsToTheFirst();
    void acceptedValueAlreadyPresentIsTakenAtOnce();
    void restartDestroysTheSuspendedFrame_data();
    void restartDestroysTheSuspendedFrame();
    void restartDuringAMessageWaitsForTheWaitingPoint();
    void enterMovesOnLikeTabAndIsSwallowed_data();
    void enterMovesOnLikeTabAndIsSwallowed();
    void activationAfterAnotherWindowRestarts();
    void closingOwnMessageBoxDoesNotRestart();
    void exitRaisesMainWindowAndDestroysTheWindow_data();
    void exitRaisesMainWindowAndDestroysTheWindow();
    void menusAndCaption();

private:
    // Replaced in each init; the tests read the recorded cues, messages and documents through it.
    ScriptedPlatform* scripted = nullptr;
    // A QPointer turns null when the window is destroyed elsewhere (the exit and destroy cases),
    // so the delete in cleanup then acts on null.
    QPointer<TwoStageWindow> window;
};

void TestCycle::init() {
    scripted = &installScriptedPlatform();
    window = new TwoStageWindow;
    QVERIFY(activate(window));
    QVERIFY(window->isWaiting());
    QCOMPARE(window->cycleStarts(), 1); // the first show and the first activation start it once
}

void TestCycle::cleanup() { delete window; }

// Each row gives the flags set one after another, the values the cycle is expected to have taken,
// and what is expected to be left in startflag.
void TestCycle::waitingPointTakesOnlyAcceptedValues_data() {
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("leftInFlag");
    QTest::newRow("1 taken") << QList<int>{1} << QList<int>{1} << 0;
    QTest::newRow("2 ignored at the first stage") << QList<int>{2} << QList<int>{} << 2;
    // 3 is accepted by no waiting point and 1 then replaces it, so startflag ends at 0.
    QTest::newRow("3 ignored, then 1 taken") << QList<int>{3, 1} << QList<int>{1} << 0;
    QTest::newRow("both stages") << QList<int>{1, 2} << QList<int>{1, 2} << 0;
    // The first 1 passes stage 1; the second arrives while stage 2 waits for 2, so it stays in
    // startflag.
    QTest::newRow("1 at the second stage stays") << QList<int>{1, 1} << QList<int>{1} << 1;
}

void TestCycle::waitingPointTakesOnlyAcceptedValues() {
    QFETCH(QList<int>, flags);
    QFETCH(QList<int>, taken);
    QFETCH(int, leftInFlag);
    // A positive value in a lets stage 1 pass its check, so the second waiting point can be
    // reached.
    window->a->setText(QStringLiteral("5"));
    for (int flag : flags)
        window->setStartFlag(flag);
    QCOMPARE(window->taken, taken);
    QCOMPARE(window->startflag, leftInFlag);
    QVERIFY(window->isWaiting());
}

void TestCycle::refusalReturnsToTheMainWaitingPoint() {
    // Result gets a marker text so the test can show that a refusal leaves it untouched.
    window->result->setText(QStringLiteral("earlier"));
    window->a->setText(QStringLiteral("abc"));
    QTest::mouseClick(window->start, Qt::LeftButton);
    QVERIFY(window->a->text().isEmpty());
    QCOMPARE(window->result->text(), QStringLiteral("earlier"));
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(Modul1::msgcode, 100);
    window->setStartFlag(2); // the second stage was never reached
    QCOMPARE(window->result->text(), QStringLiteral("earlier"));
    // Once a holds a positive value, the same first waiting point now accepts 1 and the body goes
    // on to stage 1.
    window->a->setText(QStringLiteral("1"));
    window->setStartFlag(1);
    QCOMPARE(window->result->text(), QStringLiteral("stage 1"));
}

void TestCycle::escEmptiesEveryTextBoxAndRestarts() {
    window->a->setText(QStringLiteral("1"));
    window->b->setText(QStringLiteral("2"));
    window->result->setText(QStringLiteral("3"));
    window->memo->setPlainText(QStringLiteral("memo"));
    window->choice->setCurrentText(QStringLiteral("typed"));
    window->a->setFocus();
    const int starts = window->cycleStarts();
    QTest::keyClick(window->a, Qt::Key_Escape);
    QVERIFY(window->a->text().isEmpty());
    QVERIFY(window->b->text().isEmpty());
    QVERIFY(window->result->text().isEmpty());
    QVERIFY(window->memo->toPlainText().isEmpty());
    QCOMPARE(window->choice->currentText(), QStringLiteral("typed"));
    // After the restart, focus goes to the window's first field, which is b here.
    QVERIFY(window->b->hasFocus());
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
    // One Esc gives exactly one new cycle start.
    QCOMPARE(window->cycleStarts(), starts + 1);
    QVERIFY(window->isWaiting());
}

void TestCycle::escDuringSecondStageReturnsToTheFirst() {
    window->a->setText(QStringLiteral("1"));
    window->setStartFlag(1);
    QCOMPARE(window->result->text(), QStringLiteral("stage 1"));
    // Esc from the multi-line box restarts the cycle, so the body is back at the first waiting
    // point and the 2 set next is not taken but stays in startflag.
    QTest::keyClick(window->memo, Qt::Key_Escape);
    window->setStartFlag(2);
    QCOMPARE(window->taken, QList<int>{1});
    QCOMPARE(window->startflag, 2);
    // Result is empty because Esc empties every text box, including the read-only one.
    QVERIFY(window->result->text().isEmpty());
}

// The second 1 is left in startflag while stage 2 waits. A new cycle's first waiting point finds
// that 1 already there and takes it at once: taken becomes {1, 1}, startflag 0, and result shows
// "stage 1" since a still holds "1".
void TestCycle::acceptedValueAlreadyPresentIsTakenAtOnce() {
    window->a->setText(QStringLiteral("1"));
    window->setStartFlag(1);
    window->setStartFlag(1); // waits in startflag while the second stage wants 2
    QCOMPARE(window->startflag, 1);
    window->restartCycle();
    QCOMPARE(window->taken, (QList<int>{1, 1}));
    QCOMPARE(window->startflag, 0);
    QCOMPARE(window->result->text(), QStringLiteral("stage 1"));
}

void TestCycle::restartDestroysTheSuspendedFrame_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("restart") << "restart";
    QTest::newRow("window destroyed") << "destroy";
}

// Each of the three ways of leaving the frame suspended at the second waiting point has to destroy
// that frame exactly once.
void TestCycle::restartDestroysTheSuspendedFrame() {
    QFETCH(QString, how);
    window->a->setText(QStringLiteral("1"));
    window->setStartFlag(1); // suspended at the second stage
    const int before = framesDestroyed;
    if (how == QLatin1String("esc"))
        QTest::keyClick(window->a, Qt::Key_Escape);
    else if (how == QLatin1String("restart"))
        window->restartCycle();
    else
        delete window;
    QCOMPARE(framesDestroyed, before + 1);
}

// A restart asked for while the cycle body is inside a message box must not destroy the running
// frame; it takes effect once the body reaches its waiting point.
void TestCycle::restartDuringAMessageWaitsForTheWaitingPoint() {
    const int starts = window->cycleStarts();
    const int before = framesDestroyed;
    // The callback runs while the body is still inside message 100. Restarting there only records
    // the request, so no frame is destroyed yet.
    scripted->onMessage = [this, before](const ShownMessage&) {
        window->restartCycle();
        QCOMPARE(framesDestroyed, before);
    };
    window->setStartFlag(1); // field a is empty: message 100
    QCOMPARE(scripted->messages.size(), 1);
    // After the message returns, the refused body reaches its waiting point; only then is the old
    // frame destroyed once and a new cycle started once.
    QCOMPARE(framesDestroyed, before + 1);
    QCOMPARE(window->cycleStarts(), starts + 1);
    QVERIFY(window->isWaiting());
}

void TestCycle::enterMovesOnLikeTabAndIsSwallowed_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Return in a") << int(Qt::Key_Return) << "a"
                                 << "b";
    QTest::newRow("keypad Enter in a") << int(Qt::Key_Enter) << "a"
                                       << "b";
    QTest::newRow("Return in the multi-line box") << int(Qt::Key_Return) << "memo"
                                                  << "choice";
    QTest::newRow("Return in the editable list") << int(Qt::Key_Return) << "choice"
                                                 << "Command1";
}

void TestCycle::enterMovesOnLikeTabAndIsSwallowed() {
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // With text in a and in memo, a swallowed Return can be told apart from one that would edit
    // them or start the cycle.
    window->a->setText(QStringLiteral("7"));
    window->memo->setPlainText(QStringLiteral("x"));
    auto* source = window->findChild<QWidget*>(from);
    QVERIFY(source);
    source->setFocus();
    QSignalSpy returnPressed(window->a, &QLineEdit::returnPressed);
    QTest::keyClick(source, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // No returnPressed from a means the key was consumed before the line edit handled it.
    QCOMPARE(returnPressed.count(), 0);
    QCOMPARE(window->memo->toPlainText(), QStringLiteral("x"));
    QCOMPARE(window->choice->count(), 2);
    // Enter never sets a start flag, so nothing is taken.
    QVERIFY(window->taken.isEmpty());
}

void TestCycle::activationAfterAnotherWindowRestarts() {
    QWidget other;
    other.setObjectName(QStringLiteral("Glavnaya"));
    // Another window becomes active first, so coming back to the calculator window counts as a
    // fresh activation.
    QVERIFY(activate(&other));
    const int starts = window->cycleStarts();
    QVERIFY(activate(window));
    QCOMPARE(window->cycleStarts(), starts + 1);
    QVERIFY(window->isWaiting());
}

// With the real desktop boxes: the box of the window's own cycle is closed and the window is
// active again, and the cycle goes on where it was.
void TestCycle::closingOwnMessageBoxDoesNotRestart() {
    // Replaces the scripted platform with the real one, so message 100 appears as a real modal
    // QMessageBox.
    installPlatform(std::make_unique<QtPlatform>());
    bool boxSeen = false;
    // The zero timer fires inside the box's modal loop, while setStartFlag has not yet returned.
    // It waits for the box to be active, then accepts it.
    QTimer::singleShot(0, this, [&boxSeen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = QTest::qWaitForWindowActive(box);
        box->accept();
    });
    window->b->setFocus();
    const int starts = window->cycleStarts();
    window->setStartFlag(1); // field a is empty: message 100 in a real box
    QVERIFY(boxSeen);
    QVERIFY(activate(window));
    QCOMPARE(QApplication::activeWindow(), window.data());
    // Returning from the window's own box is not counted as an activation after another window, so
    // no new start is made.
    QCOMPARE(window->cycleStarts(), starts);
    QVERIFY(window->isWaiting());
}

void TestCycle::exitRaisesMainWindowAndDestroysTheWindow_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Файл / Выход") << true;
    QTest::newRow("close box") << false;
}

void TestCycle::exitRaisesMainWindowAndDestroysTheWindow() {
    QFETCH(bool, byMenu);
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("Glavnaya"));
    QVERIFY(activate(&mainWindow));
    QVERIFY(activate(window));
    if (byMenu)
        window->exitAction()->trigger();
    else
        window->close();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    // The window goes away through a deferred delete; sending those posted events carries it out
    // before QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestCycle::menusAndCaption() {
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    auto* file = window->findChild<QMenu*>(QStringLiteral("fl"));
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("Файл"));
    bool saved = false;
    // The added command appears as "save1" just before "ex" in the file menu, and triggering it
    // calls the given function.
    window->addSaveCommand([&saved] { saved = true; });
    // "Недавние расчеты", "Открыть расчет…" and "Сохранить расчет…", additions of every window,
    // then "Сохранить" before "Выход".
    const QList<QAction*> items = file->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0]->objectName(), QStringLiteral("recent"));
    QCOMPARE(items[0]->text(), QStringLiteral("Недавние расчеты"));
    QCOMPARE(items[1]->objectName(), QStringLiteral("openDesign"));
    QCOMPARE(items[1]->text(), QStringLiteral("Открыть расчет…"));
    QCOMPARE(items[2]->objectName(), QStringLiteral("saveDesign"));
    QCOMPARE(items[2]->text(), QStringLiteral("Сохранить расчет…"));
    QCOMPARE(items[3]->objectName(), QStringLiteral("save1"));
    QCOMPARE(items[3]->text(), QStringLiteral("Сохранить"));
    QCOMPARE(items[4]->objectName(), QStringLiteral("ex"));
    QCOMPARE(items[4]->text(), QStringLiteral("Выход"));
    items[3]->trigger();
    QVERIFY(saved);
    auto* help = window->findChild<QAction*>(QStringLiteral("hlp"));
    QVERIFY(help);
    QCOMPARE(help->text(), QStringLiteral("Справка"));
    QVERIFY(window->menuBar()->actions().contains(help));
    // Help is opened through the platform, which the scripted one records as a document URL
    // pointing to a local file.
    help->trigger();
    QCOMPARE(scripted->documents.size(), 1);
    QVERIFY(scripted->documents[0].toLocalFile().endsWith(QStringLiteral("/KelvraHelp.chm")));
}

QTEST_MAIN(TestCycle)
#include "test_cycle.moc"
