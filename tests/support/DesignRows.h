// The designs of the window tests that go through every calculator window: for each window what
// the user types, chooses and presses before its Start, and the Start itself.
#pragma once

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
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"
#include "support/WindowDriver.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>
#include <map>
#include <vector>

namespace kelvra::testing {

// What the user does: type a text, choose a list entry or an option, press a button of an earlier
// step (a winding entered, a first stage computed).
struct Step {
    // run treats 't' and 'c' specially and handles every other code as a press.
    char action; // 't' type, 'c' choose, 'p' press
    // The object name of the control, as passed to the WindowDriver.
    const char* control;
    // The text to type or the list entry to choose. An empty text on a 'c' step means an option
    // button is checked, and 'p' steps carry an empty text.
    const char* text;
};

// One row per calculator window: its name, how to open it, the ordered steps, and the button that
// starts it.
struct DesignRow {
    const char* name;
    std::function<CalculatorWindow*(WindowDriver&)> open;
    std::vector<Step> steps;
    // The start button is never part of the steps; it is pressed only after they have all been
    // run.
    const char* start;
};

// Adapts driver.open<W>() to the std::function stored in a row. The result converts to
// CalculatorWindow*, so W must derive from it.
template <class W>
inline CalculatorWindow* openWindow(WindowDriver& driver) {
    return driver.open<W>();
}

// The table is built once, on the first call, as a function-local static and returned by
// reference, so callers can keep the reference for the rest of the program.
inline const std::vector<DesignRow>& rows() {
    // The order of steps matters. Trans types a voltage and current and presses wwod twice to
    // enter two windings before typing okno. DCA and AC press their first-stage button (start1,
    // strt1) before the second-stage inputs and their second start (start2, strt2).
    static const std::vector<DesignRow> table{
        {"Pkontur", openWindow<Pkontur>, {{'t', "Powertext", "777.77"}, {'t', "Volttext", "1234"}, {'t', "Frectext", "7.05"}}, "start"},
        {"Tranbi", openWindow<Tranbi>,
         {{'c', "tranbox", "KT903"}, {'c', "ubox", "60'"}, {'t', "Napit", "22.5"}, {'t', "Hifi", "17.3"}, {'t', "Kolpow", "7.7"}},
         "strt"},
        {"Tranpo", openWindow<Tranpo>,
         {{'c', "tranbox", "КП901"}, {'c', "ubox", "120'"}, {'t', "Napit", "27.3"}, {'t', "Hifi", "23.7"}, {'t', "Kolpow", "2.3"}},
         "strt"},
        {"Lampk", openWindow<Lampk>,
         {{'t', "Power", "513"}, {'t', "napan", "1530"}, {'c', "ugol", "90'"}, {'t', "pokoy", "0.061"}, {'t', "smes", "-67"},
          {'c', "tip", "5"}, {'t', "naset2", "410"}, {'t', "eman", "2.1"}, {'t', "doppow", "260"}},
         "strt1"},
        {"Lamps", openWindow<Lamps>,
         {{'t', "Napan", "1530"}, {'t', "Podpow", "513"}, {'t', "Doppow", "260"}, {'t', "Powset1", "1.1"}, {'t', "Powset2", "21"},
          {'t', "Naset2", "310"}, {'t', "Smes", "-67"}, {'t', "Tokpok", "0.061"}},
         "Command1"},
        {"Passfil", openWindow<Passfil>,
         {{'c', "opfv", ""}, {'c', "opcheb", ""}, {'c', "porfil", "7"}, {'t', "sopnag", "75"}, {'t', "fsrez", "13.3"}}, "strt"},
        {"Aktivfnv", openWindow<Aktivfnv>,
         {{'c', "per2", ""}, {'c', "Option3", ""}, {'t', "fsr", "317"}, {'c', "porf", "5"}, {'t', "rekos", "0.033"}}, "start"},
        {"Aktivpf", openWindow<Aktivpf>, {{'t', "fcentr", "2.2"}, {'t', "fpol", "0.37"}, {'t', "koper", "3"}, {'t', "kond", "4.7"}}, "strt"},
        {"Polosk", openWindow<Polosk>,
         {{'c', "Opt2", ""}, {'c', "pofil", "5"}, {'t', "sopnag", "75"}, {'t', "niz", "430"}, {'t', "verx", "450"},
          {'t', "tolfol", "0.035"}, {'t', "tolpod", "1.5"}, {'t', "dipro", "4.8"}},
         "strt"},
        {"Kattor", openWindow<Kattor>,
         {{'c', "Opt2", ""}, {'t', "detal", "7"}, {'t', "detal1", "123.4"}, {'t', "nardim", "31.7"}, {'t', "vnudim", "18.3"},
          {'t', "vytor", "11.1"}},
         "Command1"},
        {"Katbron", openWindow<Katbron>, {{'c', "Opt2", ""}, {'c', "sert", "СБ-23-11а"}, {'t', "sart", "37"}}, "Command1"},
        {"Katusod", openWindow<Katusod>,
         {{'c', "Option2", ""}, {'t', "dlkat", "21"}, {'t', "diamkat", "23"}, {'t', "diamkat1", "11"}, {'t', "dipro", "0.31"},
          {'t', "inkat", "137"}},
         "Command1"},
        {"LCpar", openWindow<LCpar>, {{'c', "Opt2", ""}, {'t', "data", "12.3"}, {'t', "data1", "9.87"}}, "start"},
        {"Cplan", openWindow<Cplan>,
         {{'t', "diprot", "4.7"}, {'t', "sekct", "0.55"}, {'t', "zazt", "0.45"}, {'t', "dlint", "11.3"}, {'t', "chist", "13"},
          {'t', "tolt", "1.6"}},
         "Command1"},
        {"Cplos", openWindow<Cplos>, {{'t', "diprot", "6.3"}, {'t', "kolobt", "7"}, {'t', "tolt", "0.37"}, {'t', "plot", "13.7"}}, "Command1"},
        {"Trans", openWindow<Trans>,
         {{'c', "tipser", "ШЛ"}, {'c', "obmot", "2 обм."}, {'t', "obmotnap", "230.5"}, {'t', "napr", "12.6"}, {'t', "toki", "1.37"},
          {'p', "wwod", ""}, {'t', "napr", "27.3"}, {'t', "toki", "0.43"}, {'p', "wwod", ""}, {'t', "okno", "11.7"}},
         "start"},
        {"Tvch", openWindow<Tvch>,
         {{'c', "ktst", "4:9"}, {'t', "vsopt", "23.7"}, {'t', "fnt", "3.3"}, {'t', "fvt", "27.3"}, {'t', "dipr", "0.71"},
          {'t', "ndit", "23.3"}, {'t', "vdit", "13.7"}, {'t', "vyst", "7.3"}, {'t', "pront", "103"}, {'t', "powt", "73"}},
         "Strt"},
        {"Vyprjam", openWindow<Vyprjam>,
         {{'c', "tipwyp", "С удвоением"}, {'t', "volt", "47.3"}, {'c', "tip", "Тороидальный (ОЛ)"}, {'t', "puls", "3.7"},
          {'t', "toknag", "0.29"}},
         "start"},
        {"DCA", openWindow<DCA>,
         {{'t', "vyxnap", "13.7"}, {'t', "toknag", "1.23"}, {'t', "indnas", "0.27"}, {'t', "chastpre", "23.3"}, {'t', "stat", "27"},
          {'t', "Napit", "12.6"}, {'c', "kpol", "0.75"}, {'p', "start1", ""}, {'t', "vodplo", "0.93"}, {'t', "napnas", "0.77"}},
         "start2"},
        {"AC", openWindow<AC>,
         {{'t', "Napit", "310.7"}, {'t', "vyxnap", "13.3"}, {'t', "toknag", "3.7"}, {'t', "fpreob", "37.3"}, {'t', "inas", "0.23"},
          {'t', "napnas", "1.7"}, {'p', "strt1", ""}, {'t', "pokna", "1.7"}, {'t', "psech", "1.3"}},
         "strt2"},
        {"Komb", openWindow<Komb>, {{'c', "OptF2", ""}, {'t', "F2t", "3017"}, {'t', "F1t", "1130"}, {'t', "Fobt", "2270"}}, "start"},
        {"Razn1", openWindow<Razn1>, {{'c', "Opt2", ""}, {'c', "Op2", ""}, {'t', "det", "3.3"}, {'t', "chast", "12.7"}}, "strt1"},
        {"Razn2", openWindow<Razn2>, {{'c', "Option2", ""}, {'t', "Vvxt", "13.7"}, {'t', "Vvyxt", "4.1"}, {'t', "Obrt", "22"}},
         "Command1"},
    };
    return table;
}

// Applies the steps in the given order through the driver. It does not press the row's start
// button.
inline void run(WindowDriver& driver, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (step.action == 't')
            driver.type(step.control, QString::fromUtf8(step.text));
        else if (step.action == 'c')
            driver.choose(step.control, QString::fromUtf8(step.text));
        else
            driver.press(step.control);
    }
}

// The texts of the window's result boxes (those that take no typing), by name.
inline std::map<QString, QString> results(const CalculatorWindow& window) {
    // A std::map keyed by object name keeps the results sorted, so two result sets compare entry
    // by entry.
    std::map<QString, QString> shown;
    // Only named, read-only line edits count. Unnamed boxes and other widgets, such as plain text
    // edits, are left out.
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isReadOnly() && !box->objectName().isEmpty())
            shown[box->objectName()] = box->text();
    return shown;
}

// The control a step sets, as it stands: the text of a box or list, "on" for a checked option.
inline QString stateOf(WindowDriver& driver, const Step& step) {
    // The step's control is fetched through the driver to see what kind of widget it is.
    QWidget* control = driver.find(step.control);
    // Any button, checkable or not, reports "on" or "off" from its checked state instead of its
    // text.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked() ? "on" : "off";
    // Other controls report the text the driver reads from them.
    return driver.text(step.control);
}

// A 'c' step with an empty text expects "on", meaning its option is checked. Any other step
// expects its own text, so {'c', "porfil", "7"} expects "7" and {'t', "Napit", "22.5"} expects
// "22.5".
inline QString expectedState(const Step& step) { return step.action == 'c' && !*step.text ? "on" : QString::fromUtf8(step.text); }

} // namespace kelvra::testing
