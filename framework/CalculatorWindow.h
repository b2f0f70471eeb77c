// The base of every calculator window: the calculation cycle with its startflag and waiting
// points, the keys every calculator window shares (Enter moves on like Tab, Esc empties the window
// and restarts the cycle), the menus "Файл"/"Выход" and "Справка", closing back to the main window,
// and the form built from the window's tables: its controls, the inputs it reads, the refusals of
// its outcomes and the results it shows.
#pragma once

// moc cannot parse the C++20 library headers that the coroutine types need; it does not need them.
#ifndef Q_MOC_RUN
#include "framework/Cycle.h"
#endif

#include "framework/Form.h"
#include "framework/WindowTables.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QAbstractButton;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QPushButton;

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

    // Adds "Сохранить" for a window that writes a report: the file-name dialog, then the report of
    // the last computed design (see keepReport) written to the chosen file. `currentLines` renders
    // the report from what the window holds at the moment; before the first design it is written
    // as it stands. A window with checks of its own before the dialog gives them as `command`, which
    // ends in saveReport.
    QAction* addReportSaveCommand(const QString& objectName, std::function<std::vector<std::string>()> currentLines,
                                  std::function<void()> command = nullptr);
    // What that command does: the dialog, then the report.
    void saveReport();
    // The lines the save command writes now.
    std::vector<std::string> reportToWrite() const;
    // Lines written after the report, rendered when it is written (a choice made after the design,
    // such as the series of standard values in the АЧХ window).
    void setReportAddition(std::function<std::vector<std::string>()> lines) { reportAddition_ = std::move(lines); }

    // The calculators the window computes, each with the button that starts it (none for a
    // window's only calculator). A design file holds the one started or opened last.
    struct DescribedDesign {
        const CalculatorDescription* description;
        const char* start = nullptr;
    };
    void describeDesigns(std::initializer_list<DescribedDesign> designs);
    std::vector<const CalculatorDescription*> designDescriptions() const;
    const CalculatorDescription* currentDesign() const;
    void setCurrentDesign(const CalculatorDescription* description);
    // Inputs of a design that the window keeps itself rather than in its boxes (windings entered one
    // by one): written into a design as the description names them, and set again from one after
    // the boxes were filled.
    virtual void captureKeptInputs(QJsonObject& design) const { Q_UNUSED(design); }
    virtual void restoreKeptInputs(const QJsonObject& design) { Q_UNUSED(design); }
    // The answers given to the design's questions during the last Start, in order.
    virtual QJsonArray designAnswers() const { return {}; }

    QMenu* fileMenu() const { return fileMenu_; }
    QAction* exitAction() const { return exitAction_; }
    QAction* helpAction() const { return helpAction_; }

    // How often the cycle has been started (for tests and diagnostics).
    int cycleStarts() const { return cycleStarts_; }
    // True while the cycle is suspended at a waiting point.
    bool isWaiting() const { return waiting_; }

    // The widget named `name` in the window's form, of type W; a missing or mistyped name is a
    // programming error and stops the program.
    template <class W = QWidget>
    W* get(const char* name) const {
        W* widget = qobject_cast<W*>(form_.find(QString::fromUtf8(name)));
        if (!widget)
            missingControl(name);
        return widget;
    }
    // The text of a text box or list, and setting it.
    QString textOf(const char* name) const;
    void setTextOf(const char* name, const QString& text);
    bool isChecked(const char* name) const;

    // Field primitives, shared with windows whose fields are not in a form.
    static double readField(const QLineEdit* field);
    // The common input check on one field: accepted when greater than 0 and finite; otherwise the
    // field is refused with message 100.
    static bool readPositiveField(QLineEdit* field, double& value);
    // Empties the field, errsound, msgcode = code, showmsg.
    static void refuseField(QLineEdit* field, int code = 100);
    // Rounds half to even to the given decimals (kUnrounded: not at all) and writes the display form
    // with the locale's decimal separator; a value that is not finite leaves the field empty.
    static void showResult(QLineEdit* field, double value, int decimals);
    // The text showResult writes: rounded, display form, the locale's decimal separator; empty for
    // a value that is not finite. For results shown in labels rather than text boxes.
    static QString resultText(double value, int decimals);

    // Connects a Start button: the focus moves as `focus` says (nullptr: stays; kFocusNext: one step
    // on; else the named control), then startflag is set to value.
    void connectStartButton(QPushButton* button, int value, const char* focus);

    // "Справка": the help at page (a help page file such as "kattor.htm"; empty for the contents).
    static void openHelp(const QString& page = QString());
    const WindowSetup& setup() const { return setup_; }
    // Brings the main window ("Glavnaya") to the front if it exists.
    static void raiseMainWindow();

protected:
    // Builds the window from its tables: frame, caption of the objectName, the controls in order.
    void buildForm(const WindowSetup& setup, std::span<const Control> controls);

    // The window's calculation cycle, from its start to its waiting points. The default waits for
    // one of the setup's start values and calls calculate with it, again and again.
    virtual Cycle cycle();
    // One calculation of the default cycle.
    virtual void calculate(int startValue);
    // The field that gets the focus after Esc: the setup's first field.
    virtual QWidget* firstField() const;

    // Reads the inputs in order, each checked at once; the first that fails is refused by the
    // window's common refusal and ends the reading with false.
    bool readInputs(std::initializer_list<InputRead> reads);
    // The same for inputs named as the calculator's description names them.
    bool readInputs(const CalculatorDescription& description, std::initializer_list<DescribedRead> reads);
    // The common refusal of a field: by default emptied, errsound, message 100.
    virtual void refuseInput(const char* field);

    // Refuses `outcome` as its row in `table` says; false when no row names it.
    template <class Outcome>
    bool refuse(std::span<const Refusal<Outcome>> table, Outcome outcome) {
        for (const Refusal<Outcome>& row : table) {
            if (row.outcome == outcome) {
                applyRefusal(row.field, row.message, row.cue, row.focus);
                return true;
            }
        }
        return false;
    }
    // Refuses `outcome` as the description's row says: the field it names emptied, with the
    // message, cue and focus of the window's own row in `styles`, or the common refusal. False when
    // the description has no row for it.
    template <class Outcome>
    bool refuse(std::span<const OutcomeDescription<Outcome>> described, Outcome outcome,
                std::span<const RefusalStyle<Outcome>> styles = {}) {
        const OutcomeDescription<Outcome>* row = findOutcome(described, outcome);
        if (!row)
            return false;
        const std::string field(row->field);
        for (const RefusalStyle<Outcome>& style : styles) {
            if (style.outcome == outcome) {
                applyRefusal(field.empty() ? style.field : field.c_str(), style.message, style.cue, style.focus);
                return true;
            }
        }
        applyRefusal(field.empty() ? nullptr : field.c_str(), kMessage100, RefusalCue::BeforeMessage, nullptr);
        return true;
    }
    void applyRefusal(const char* field, const Message& message, RefusalCue cue, const char* focus);

    // Called when a design has been computed and shown: the report is rendered at once, so that
    // options, inputs and fields changed afterwards, or a later Start that is refused, cannot
    // relabel the design the report describes.
    void keepReport();

    // Writes the results and plays donesound where `done` says.
    void showResults(std::initializer_list<ShownResult> results, DoneCue done = DoneCue::After);
    // The same for results of the calculator's description: each in the field, with the decimals
    // and the form its row gives.
    void showResults(const CalculatorDescription& description, std::initializer_list<DescribedValue> results,
                     DoneCue done = DoneCue::After);
    // One described result's text as its field shows it.
    static QString describedText(const ResultDescription& result, double value);
    // A repeated result of the description: `#` in its name and in its field's name replaced by
    // `number` ("c#" in "el(#)", 3: el(3)), the text as the row forms it. Result fields and captions alike.
    void showNumbered(const CalculatorDescription& description, std::string_view pattern, int number, double value);
    // A text result of the description in its field: its fixed text, or `text` where the
    // calculator gives it.
    void showTextResult(const CalculatorDescription& description, std::string_view name, const QString& text = {});

    // Sets a label's text. A result field that the label names is emptied when the text changes, so
    // no number stands under a label that no longer describes it.
    void setLabelText(const char* labelName, const QString& text);
    // Runs `chosen` when the option button `name` becomes selected.
    void onOptionChosen(const char* name, std::function<void()> chosen);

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

    [[noreturn]] static void missingControl(const char* name);

    WindowSetup setup_{};
    Form form_;
    Cycle cycle_;
    StartValues accepted_;
    bool waiting_ = false;
    bool running_ = false;
    bool restartPending_ = false;
    int takenFlag_ = 0;
    int cycleStarts_ = 0;
    bool centreOnShow_ = false;
    void applyFrame(QWidget* body);
    bool everActivated_ = false;

    std::function<std::vector<std::string>()> currentReportLines_;
    std::optional<std::vector<std::string>> keptReport_;
    std::function<std::vector<std::string>()> reportAddition_;

    std::vector<DescribedDesign> designs_;
    std::size_t currentDesign_ = 0;

    QMenu* fileMenu_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* helpAction_ = nullptr;
};

} // namespace kelvra
