// The three tests every calculator window has, each written as a row of data and run by one call:
// a worked example (inputs typed, options chosen, Start, every result field compared, the cue and
// the focus), a refusal (the field emptied, the message, the cue, the focus, earlier results kept)
// and a report (a computed design saved through the file-name dialog, the file's exact text).
// A window's test file holds its tables of rows and the tests that are its own.
#pragma once

#include "support/WindowDriver.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTest>

namespace kelvra::testing {

// One step of filling a window: a text typed into a text box (or an editable list), an entry
// chosen from a list or an option button clicked (an option button needs no text), the focus put
// on a field without typing, or a button of an earlier step pressed.
struct Entry {
    enum class Step { Type, Choose, Focus, Press };
    QString field{};
    QString text{};
    Step step = Step::Type;
};
using Entries = QList<Entry>;

// The texts typed into the fields in order, one text per field.
Entries typed(const QStringList& fields, const QStringList& texts);
// A list entry or an option button to choose.
Entry chosen(const QString& field, const QString& entry = QString());
// The focus put on a field, as a click into it would.
Entry focusOn(const QString& field);
// A button (or menu item) pressed, such as the one that enters a step's data.
Entry pressed(const QString& button);

// Names of fields: none, one (an empty name stands for none) or several.
struct FieldNames : QStringList {
    FieldNames() = default;
    FieldNames(const QString& name) {
        if (!name.isEmpty())
            append(name);
    }
    FieldNames(const char* name) : FieldNames(QString::fromUtf8(name)) {}
    FieldNames(const QStringList& names) : QStringList(names) { removeAll(QString()); }
};

// What a window's rows share: which button is Start and how it is given.
struct CaseForm {
    QString start = QStringLiteral("strt");
    // Start clicked as a command (the button's click()), so the focus stays where typing left it;
    // otherwise a mouse click, which moves the focus as the user's click does.
    bool startKeepsFocus = false;
};

// A computed design: `inputs` entered (with `silentEntry`, entering them sounds no cue and shows no
// message), the fields of `earlier` given their texts as results of an earlier design, `start` pressed (empty: the form's), every field of `results` shows the text at the
// same place of `shown`, the cue `cue` alone, no message, the focus on `focus` (empty: not
// checked) and the cycle waiting again.
struct WorkedExample {
    Entries inputs{};
    QStringList results{};
    QStringList shown{};
    Entries earlier{};
    QString locale = QStringLiteral("C");
    QString focus{};
    QString start{};
    Cue cue = Cue::Done;
    bool silentEntry = false;
};

// A refused design: where `computedFirst` or `firstResults` is given, a first design computed (the
// entries of `computedFirst` entered, Start pressed) whose results must stay; `inputs` entered and the fields of `kept` given their texts, `start` pressed (empty: the form's); then every typed input but those `emptied` keeps its text and those are
// empty, `kept` keep theirs, the fields of `firstResults` show `firstShown`, the error cue alone and one message box: `message` under the
// title "Kelvra", or (`message` empty) the message table's message `code` as the table has it,
// text, icon and title, with msgcode set to `code`; the focus on `focus` (empty: not checked), the
// cycle waiting again.
struct RefusalCase {
    // How the message is compared. A message of the window's own, not of the message table, leaves
    // msgcode at 0: `OwnMessage` is any such message, `Part` one that holds `message`. `NoMessage`:
    // the error cue alone.
    enum class Says { Exactly, Part, OwnMessage, NoMessage };
    Entries inputs{};
    FieldNames emptied{};
    QString message{};
    QString focus{};
    Entries kept{};
    QString start{};
    Says says = Says::Exactly;
    Entries computedFirst{};
    QStringList firstResults{};
    QStringList firstShown{};
    int code = 100;
    // Entering the inputs sounds no cue and shows no message.
    bool silentEntry = false;
};

// A design computed by `inputs` and `start` (empty: the form's), then saved by the command `save`
// through the file-name dialog as `path` (see saveAndRead): saving shows no message, and the file
// holds `lines`, each ended by CR LF.
struct ReportCase {
    Entries inputs{};
    QString save{};
    QString path{};
    QStringList lines{};
    QString start{};
};

// The steps, for tests that combine them with checks of their own.
void enter(WindowDriver& driver, const Entries& entries);
// Sets the texts of text boxes, text areas or labels directly, as earlier results of the window.
void setTexts(WindowDriver& driver, const Entries& entries);
void pressStart(WindowDriver& driver, const CaseForm& form, const QString& start = QString());
// The texts of the named fields.
QStringList texts(const WindowDriver& driver, const QStringList& fields);

// The runs of the three rows. On a failed check they return at once, the failure recorded; the
// caller goes on only when QTest::currentTestFailed() is false (KELVRA_CASE does that).
void checkWorkedExample(WindowDriver& driver, const CaseForm& form, const WorkedExample& example);
void checkRefusal(WindowDriver& driver, const CaseForm& form, const RefusalCase& refusal);
void checkReport(WindowDriver& driver, const CaseForm& form, const ReportCase& report);

// The file as written, or "<missing>".
QByteArray readAll(const QString& path);
// Report lines as a file holds them: each line ended by CR LF, UTF-8 here.
QByteArray crlfLines(const QStringList& lines);
// Saves through the command `save` and reads the file back. The file-name dialog is answered by
// `path`: a full path opens its folder and types its name; a bare name is typed into the folder
// the dialog opens at (the current directory), where it is then read.
QByteArray saveAndRead(WindowDriver& driver, const QString& save, const QString& path);

} // namespace kelvra::testing

// Runs one of the checks above and leaves the calling test function where it failed.
#define KELVRA_CASE(call)                                                                                              \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

Q_DECLARE_METATYPE(kelvra::testing::WorkedExample)
Q_DECLARE_METATYPE(kelvra::testing::RefusalCase)
Q_DECLARE_METATYPE(kelvra::testing::ReportCase)
