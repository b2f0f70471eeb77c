// The command line and the windows agree to the digit: the same inputs, chosen off the worked
// examples so that the results need rounding, typed into the real window offscreen and given to
// kelvra-calc in-process; every result the window shows reads the same as the command line's text.
#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "calc/command_line.h"
#include "calc/run.h"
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

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <vector>

using kelvra::testing::WindowDriver;

namespace {

// What the user does in the window: type a text into a field or list, choose an option or entry,
// or press a button of an earlier step.
struct Step {
    // Dispatched in sameDigits: 't' types the text, 'p' presses the control and ignores the text,
    // and any other character (in this table always 'c') chooses.
    char action; // 't' type, 'c' choose, 'p' press
    // Name of the window control as handed to WindowDriver. For a choice with empty text it names
    // the option itself, as "Opt2" does.
    const char* control;
    // UTF-8 text, converted with QString::fromUtf8 so that Cyrillic core and circuit names reach
    // the window intact; empty for presses.
    const char* text;
};

// One comparison row: open a window, replay the steps, press start, then run kelvra-calc
// in-process with the arguments and compare the named results.
struct Agreement {
    // Used only as the QTest row name; sameDigits finds the row by its index.
    const char* name;
    // Opens the window in the driver; false fails the row before any step runs.
    bool (*open)(WindowDriver&);
    // Replayed in order before start is pressed. 'p' steps here press buttons of earlier steps, so
    // the step under test works on their results.
    std::vector<Step> steps;
    // Pressed after all steps; the message check and every field read follow this press.
    const char* start;
    // runInProcess prepends the program name, so this list begins with the subcommand.
    QStringList arguments;                                  // of kelvra-calc
    // Each window text must be non-blank and equal, character for character, to the "text" of the
    // command-line result with that name.
    std::vector<std::pair<const char*, const char*>> shown; // window field, command-line result
    // True requires the window to show at least one message and kelvra-calc to exit with
    // kExitRefused; false requires no message and kExitOk.
    bool refused = false;                                   // both refuse the design, after showing these results
    // A later step both refuse: its window field stays empty and the command line gives no result.
    std::vector<std::pair<const char*, const char*>> notShown = {};
};

// The inputs of the worked tube stages, typed into the window and given to kelvra-calc.
const std::vector<Step> kCathodeStage1Steps{
    {'t', "Power", "513"},  {'t', "napan", "1530"}, {'c', "ugol", "90'"},  {'t', "pokoy", "0.061"}, {'t', "smes", "-67"},
    {'c', "tip", "5"},      {'t', "naset2", "410"}, {'t', "eman", "2.1"}, {'t', "doppow", "260"},  {'p', "strt1", ""}};
// Same values in the same order as kCathodeStage1Steps. The choice "90'" becomes the plain 90 of
// --cutoff-angle-deg, and the choice "5" of tip becomes --drive-margin 5.
const QStringList kCathodeStage1Arguments{
    "tube-common-cathode", "--input-power-w", "513", "--anode-voltage-v", "1530", "--cutoff-angle-deg", "90",
    "--quiescent-current-a", "0.061", "--bias-voltage-v", "-67", "--drive-margin", "5", "--screen-voltage-v", "410",
    "--emission-current-a", "2.1", "--permitted-anode-dissipation-w", "260"};
// Stage-1 results, checked by the stage-1 row and again, through operator+, by the stage-2 rows,
// which must still show them after strt2.
const std::vector<std::pair<const char*, const char*>> kCathodeStage1Shown{{"txtPowras", "quiescent-dissipation"},
                                                                           {"txtTokapos", "anode-direct-current"},
                                                                           {"txtTokamax", "peak-anode-current"},
                                                                           {"txtTokgaran", "anode-current-amplitude"}};
// Ends with a press of Command1, as kCathodeStage1Steps ends with strt1. The stage-1 row drops
// that last step and presses the button as its start; stage-2 rows keep it so stage 1 has run
// before Command2 or strt2.
const std::vector<Step> kGridStage1Steps{{'t', "Napan", "1530"}, {'t', "Podpow", "513"},  {'t', "Doppow", "260"},
                                         {'t', "Powset1", "1.1"},  {'t', "Powset2", "21"},  {'t', "Naset2", "310"},
                                         {'t', "Smes", "-67"},     {'t', "Tokpok", "0.061"}, {'p', "Command1", ""}};
// One argument pair per typed field of kGridStage1Steps, with the same text, so both sides parse
// identical inputs.
const QStringList kGridStage1Arguments{"tube-common-grid",
                                       "--anode-voltage-v",
                                       "1530",
                                       "--input-power-w",
                                       "513",
                                       "--permitted-anode-dissipation-w",
                                       "260",
                                       "--permitted-grid-dissipation-w",
                                       "1.1",
                                       "--permitted-screen-dissipation-w",
                                       "21",
                                       "--screen-voltage-v",
                                       "310",
                                       "--bias-voltage-v",
                                       "-67",
                                       "--quiescent-current-a",
                                       "0.061"};
// Shown by the grid stage-1 and stage-2 rows alike; the refused stage-2 rows expect these to stay
// shown after the refusal.
const std::vector<std::pair<const char*, const char*>> kGridStage1Shown{
    {"txtRaspokan", "quiescent-dissipation"}, {"txtMaxtokan", "peak-anode-current"}, {"txtTokpost", "anode-direct-current"}};

// Concatenation used to build table rows. a is taken by value, so the shared constants are copied
// and never altered, and b follows a in order.
template <class T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    // Appending at the end keeps every step of a before those of b, which matters because steps
    // are replayed in sequence.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adapts driver.open<W>, which yields a pointer, to the plain function-pointer type of
// Agreement::open, with one instantiation per window class.
template <class W>
bool openWindow(WindowDriver& driver) {
    // A null window means the driver could not open it.
    return driver.open<W>() != nullptr;
}

// Function-local static, built on first call and shared by sameDigits_data and sameDigits. The int
// index written by the data function therefore still picks the same Agreement when the test body
// runs.
const std::vector<Agreement>& agreements() {
    // Inputs are chosen off the worked examples so the results need rounding. Refused rows list
    // what the window shows before refusing and, in notShown, the results of the refused step.
    // Rows with 'p' steps, such as wwod pressed once per transformer winding or start1 of the
    // push-pull converter, run an earlier step first. The refused converter and rectifier rows
    // repeat a passing row and change only the later step's figures.
    static const std::vector<Agreement> rows{
        {"pi-network at 7.05 MHz, 777.77 W",
         openWindow<kelvra::Pkontur>,
         {{'t', "Powertext", "777.77"}, {'t', "Volttext", "1234"}, {'t', "Frectext", "7.05"}},
         "start",
         {"pi-network", "--output-power-w",      "777.77", "--anode-voltage-v",
          "1234",       "--frequency-mhz",       "7.05",   "--voltage-utilisation",
          "0.95",       "--load-resistance-ohm", "50",     "--cutoff-angle-deg",
          "90",         "--unloaded-q",          "250",    "--output-capacitance-pf",
          "20",         "--filtration-db",       "40",     "--band-edge-attenuation-db",
          "1.5"},
         {{"Wyxnag", "load-power"},
          {"Wyxep", "stage-output-power"},
          {"Podpower", "input-power"},
          {"Powras", "dissipated-power"},
          {"Tokmaxt", "peak-anode-current"},
          {"Topert", "first-harmonic-current"},
          {"Tokt", "direct-current"},
          {"Vxodsop", "equivalent-resistance"},
          {"Filttt", "filtration"},
          {"Polost", "bandwidth"},
          {"Dobrott", "loaded-q"},
          {"Dopoptt", "filtration-q"},
          {"Dopkrt", "critical-q"},
          {"KPDP", "circuit-efficiency"},
          {"KPDEP", "stage-efficiency"},
          {"SumKPD", "total-efficiency"},
          {"Transt", "transformation"},
          {"Kok0t", "k0"},
          {"Kok1t", "k1"},
          {"Kok2t", "k2"},
          {"C1t", "c1"},
          {"C2t", "c2"},
          {"Indukt", "l1"}}},
        {"bipolar KT903 at 60 degrees",
         openWindow<kelvra::Tranbi>,
         {{'c', "tranbox", "KT903"},
          {'c', "ubox", "60'"},
          {'t', "Napit", "22.5"},
          {'t', "Hifi", "17.3"},
          {'t', "Kolpow", "7.7"}},
         "strt",
         {"bipolar-amplifier", "--transistor", "KT903", "--cutoff-angle-deg", "60", "--supply-voltage-v", "22.5",
          "--upper-frequency-mhz", "17.3", "--output-power-w", "7.7"},
         {{"txtAmpkol", "collector-voltage-amplitude"},
          {"txtMaxkolnap", "peak-collector-voltage"},
          {"txtMaxkoltok", "peak-collector-current"},
          {"txtTokgar", "collector-current-amplitude"},
          {"txtTokpos", "collector-direct-current"},
          {"txtPowpod", "supply-power"},
          {"txtKpd", "collector-efficiency"},
          {"txtPowrask", "collector-dissipation"},
          {"txtNag", "collector-load-resistance"},
          {"txtVoz", "drive-power"},
          {"txtUsil", "power-gain"},
          {"txtVxodtok", "input-current-amplitude"},
          {"txtRez", "added-input-resistor"},
          {"txtVxodsop", "input-resistance"},
          {"txtPowrast", "transistor-dissipation"}}},
        {"toroid inductance",
         openWindow<kelvra::Kattor>,
         {{'c', "Opt2", ""},
          {'t', "detal", "7"},
          {'t', "detal1", "123.4"},
          {'t', "nardim", "31.7"},
          {'t', "vnudim", "18.3"},
          {'t', "vytor", "11.1"}},
         "Command1",
         {"toroid", "--mode", "inductance", "--turns", "7", "--permeability", "123.4", "--outer-diameter-mm", "31.7",
          "--inner-diameter-mm", "18.3", "--height-mm", "11.1"},
         {{"otvet", "inductance"}}},
        {"LC circuit, 123.4 pF at 9.87 MHz",
         openWindow<kelvra::LCpar>,
         {{'t', "data", "123.4"}, {'t', "data1", "9.87"}},
         "start",
         {"lc-circuit", "--capacitance-pf", "123.4", "--frequency-mhz", "9.87"},
         {{"detal", "inductance"},
          {"chast", "frequency"},
          {"soppos", "series-resonant-resistance"},
          {"soppar", "parallel-resonant-resistance"},
          {"dobrot", "quality"},
          {"xarsop", "characteristic-impedance"},
          {"selekt", "selectivity"},
          {"polos", "bandwidth"}}},
        {"single-layer coil",
         openWindow<kelvra::Katusod>,
         {{'t', "dlkat", "17"}, {'t', "diamkat", "9.3"}, {'t', "dipro", "0.41"}, {'t', "inkat", "7.7"}},
         "Command1",
         {"coil", "--length-mm", "17", "--outer-diameter-mm", "9.3", "--wire-diameter-mm", "0.41", "--inductance-uh",
          "7.7"},
         {{"chivit", "turns"}, {"redlin", "length"}, {"chast", "quality-frequency"}, {"dobrot", "quality"}}},
        {"band-pass filter",
         openWindow<kelvra::Aktivpf>,
         {{'t', "fcentr", "2.2"}, {'t', "fpol", "0.37"}, {'t', "koper", "3"}, {'t', "kond", "4.7"}},
         "strt",
         {"band-pass-filter", "--centre-frequency-khz", "2.2", "--bandwidth-khz", "0.37", "--gain", "3",
          "--capacitance-nf", "4.7"},
         {{"rt1", "r1"}, {"rt2", "r2"}, {"rt3", "r3"}, {"dob", "q"}}},
        {"passive high-pass Chebyshev 7",
         openWindow<kelvra::Passfil>,
         {{'c', "opfv", ""}, {'c', "opcheb", ""}, {'c', "porfil", "7"}, {'t', "sopnag", "75"}, {'t', "fsrez", "13.3"}},
         "strt",
         {"passive-filter", "--kind", "high-pass", "--characteristic", "chebyshev", "--order", "7",
          "--load-resistance-ohm", "75", "--cutoff-frequency-khz", "13.3"},
         {{"el(1)", "c1"},
          {"el(2)", "l2"},
          {"el(3)", "c3"},
          {"el(4)", "l4"},
          {"el(5)", "c5"},
          {"el(6)", "l6"},
          {"el(7)", "c7"}}},
        {"stripline Chebyshev 5, 430 to 450 MHz",
         openWindow<kelvra::Polosk>,
         {{'c', "Opt2", ""}, {'c', "pofil", "5"}, {'t', "sopnag", "75"}, {'t', "niz", "430"}, {'t', "verx", "450"},
          {'t', "tolfol", "0.035"}, {'t', "tolpod", "1.5"}, {'t', "dipro", "4.8"}},
         "strt",
         {"stripline-filter", "--characteristic", "chebyshev", "--order", "5", "--load-resistance-ohm", "75",
          "--lower-edge-mhz", "430", "--upper-edge-mhz", "450", "--foil-thickness-mm", "0.035",
          "--substrate-thickness-mm", "1.5", "--permittivity", "4.8"},
         {{"centf", "centre-frequency"},
          {"zw(0)", "w0-width"},
          {"dw(0)", "w0-length"},
          {"zaz(0)", "s0-gap"},
          {"zw(2)", "w2-width"},
          {"dw(2)", "w2-length"},
          {"zaz(2)", "s2-gap"},
          {"zw(5)", "w5-width"},
          {"zaz(5)", "s5-gap"}}},
        {"stripline section that cannot be made",
         openWindow<kelvra::Polosk>,
         {{'c', "Opt1", ""}, {'c', "pofil", "5"}, {'t', "sopnag", "50"}, {'t', "niz", "900"}, {'t', "verx", "1100"},
          {'t', "tolfol", "0.035"}, {'t', "tolpod", "1.5"}, {'t', "dipro", "4.8"}},
         "strt",
         {"stripline-filter", "--characteristic", "butterworth", "--order", "5", "--load-resistance-ohm", "50",
          "--lower-edge-mhz", "900", "--upper-edge-mhz", "1100", "--foil-thickness-mm", "0.035",
          "--substrate-thickness-mm", "1.5", "--permittivity", "4.8"},
         {{"centf", "centre-frequency"}},
         true,
         {{"zw(0)", "w0-width"}, {"zaz(0)", "s0-gap"}}},
        {"reactance of 3.3 mH at 12.7 kHz",
         openWindow<kelvra::Razn1>,
         {{'c', "Opt2", ""}, {'c', "Op2", ""}, {'t', "det", "3.3"}, {'t', "chast", "12.7"}},
         "strt1",
         {"reactance", "--element", "inductor", "--frequency-unit", "khz", "--element-value", "3.3", "--frequency",
          "12.7"},
         {{"rr1", "reactance"}}},
        {"stabiliser",
         openWindow<kelvra::Razn1>,
         {{'t', "uvx", "15.2"}, {'t', "ust", "6.8"}, {'t', "tstab", "7"}, {'t', "tnag", "11"}},
         "strt",
         {"stabiliser", "--input-voltage-v", "15.2", "--zener-voltage-v", "6.8", "--zener-current-ma", "7",
          "--load-current-ma", "11"},
         {{"rez", "ballast-resistance"}}},
        {"capacitive divider",
         openWindow<kelvra::Razn2>,
         {{'c', "Option2", ""}, {'t', "Vvxt", "13.7"}, {'t', "Vvyxt", "4.1"}, {'t', "Obrt", "22"}},
         "Command1",
         {"voltage-divider", "--kind", "capacitive", "--input-voltage-v", "13.7", "--output-voltage-v", "4.1",
          "--total", "22"},
         {{"R1t", "c1"}, {"R2t", "c2"}}},
        {"mains transformer, two windings on a ШЛ core",
         openWindow<kelvra::Trans>,
         {{'c', "tipser", "ШЛ"},
          {'c', "obmot", "2 обм."},
          {'t', "obmotnap", "230.5"},
          {'t', "napr", "12.6"},
          {'t', "toki", "1.37"},
          {'p', "wwod", ""},
          {'t', "napr", "27.3"},
          {'t', "toki", "0.43"},
          {'p', "wwod", ""},
          {'t', "okno", "11.7"}},
         "start",
         {"mains-transformer", "--core-type", "shl", "--windings", "2", "--mains-voltage-v", "230.5",
          "--winding-1-voltage-v", "12.6", "--winding-1-current-a", "1.37", "--winding-2-voltage-v", "27.3",
          "--winding-2-current-a", "0.43", "--core-section-cm2", "11.7"},
         {{"power", "overall-power"},
          {"sechen", "recommended-section"},
          {"voltset", "mains-voltage"},
          {"tokset", "mains-current"},
          {"vitset", "mains-turns"},
          {"dimset", "mains-wire-diameter"},
          {"volt(1)", "winding-1-voltage"},
          {"tok(1)", "winding-1-current"},
          {"vit(1)", "winding-1-turns"},
          {"dimm(1)", "winding-1-wire-diameter"},
          {"volt(2)", "winding-2-voltage"},
          {"tok(2)", "winding-2-current"},
          {"vit(2)", "winding-2-turns"},
          {"dimm(2)", "winding-2-wire-diameter"}}},
        {"bridge rectifier with its load characteristic",
         openWindow<kelvra::Vyprjam>,
         {{'c', "tipwyp", "Мостовой"},
          {'t', "volt", "13.7"},
          {'c', "tip", "Ленточный (ШЛ)"},
          {'t', "puls", "2.3"},
          {'t', "toknag", "1.37"},
          {'p', "start", ""},
          {'t', "tokn", "0.93"}},
         "naghar",
         {"rectifier", "--circuit", "bridge", "--core-type", "shl", "--rectified-voltage-v", "13.7",
          "--ripple-percent", "2.3", "--load-current-a", "1.37", "--characteristic-current-a", "0.93"},
         {{"napob", "winding-voltage"},
          {"tokob", "winding-current"},
          {"tdmax", "peak-diode-current"},
          {"tdsr", "average-diode-current"},
          {"tdef", "effective-diode-current"},
          {"konfil", "capacitance"},
          {"power", "transformer-power"},
          {"nap", "characteristic-voltage"}}},
        {"voltage doubler on a toroid",
         openWindow<kelvra::Vyprjam>,
         {{'c', "tipwyp", "С удвоением"},
          {'t', "volt", "47.3"},
          {'c', "tip", "Тороидальный (ОЛ)"},
          {'t', "puls", "3.7"},
          {'t', "toknag", "0.29"}},
         "start",
         {"rectifier", "--circuit", "doubler", "--core-type", "ol", "--rectified-voltage-v", "47.3",
          "--ripple-percent", "3.7", "--load-current-a", "0.29"},
         {{"napob", "winding-voltage"},
          {"tokob", "winding-current"},
          {"tdmax", "peak-diode-current"},
          {"tdsr", "average-diode-current"},
          {"tdef", "effective-diode-current"},
          {"konfil", "capacitance"},
          {"power", "transformer-power"}}},
        {"push-pull converter, both steps",
         openWindow<kelvra::DCA>,
         {{'t', "vyxnap", "13.7"},
          {'t', "toknag", "1.23"},
          {'t', "indnas", "0.27"},
          {'t', "chastpre", "23.3"},
          {'t', "stat", "27"},
          {'t', "Napit", "12.6"},
          {'c', "kpol", "0.75"},
          {'p', "start1", ""},
          {'t', "vodplo", "0.93"},
          {'t', "napnas", "0.77"}},
         "start2",
         {"push-pull-converter", "--output-voltage-v", "13.7", "--load-current-a", "1.23", "--saturation-induction-t",
          "0.27", "--frequency-khz", "23.3", "--current-gain", "27", "--supply-voltage-v", "12.6", "--efficiency",
          "0.75", "--core-section-cm2", "0.93", "--base-emitter-voltage-v", "0.77"},
         {{"rasplo", "required-section"},
          {"tokkol", "peak-collector-current"},
          {"naptran", "peak-collector-voltage"},
          {"rr1", "r1"},
          {"rr2", "r2"},
          {"ww1", "w1-turns"},
          {"ww2", "w2-turns"},
          {"ww3", "w3-turns"},
          {"wwd1", "w1-wire-diameter"},
          {"wwd2", "w2-wire-diameter"},
          {"wwd3", "w3-wire-diameter"}}},
        {"half-bridge converter, both steps",
         openWindow<kelvra::AC>,
         {{'t', "Napit", "310.7"},
          {'t', "vyxnap", "13.3"},
          {'t', "toknag", "3.7"},
          {'t', "fpreob", "37.3"},
          {'t', "inas", "0.23"},
          {'t', "napnas", "1.7"},
          {'p', "strt1", ""},
          {'t', "pokna", "1.7"},
          {'t', "psech", "1.3"}},
         "strt2",
         {"half-bridge-converter", "--supply-voltage-v", "310.7", "--output-voltage-v", "13.3", "--load-current-a",
          "3.7", "--frequency-khz", "37.3", "--induction-t", "0.23", "--saturation-voltage-v", "1.7",
          "--window-area-cm2", "1.7", "--core-section-cm2", "1.3"},
         {{"rasgab", "overall-power"},
          {"ww1", "w1-turns"},
          {"ww2", "w2-turns"},
          {"wwd1", "w1-wire-diameter"},
          {"wwd2", "w2-wire-diameter"}}},
        {"line transformer 1:9 with no through power",
         openWindow<kelvra::Tvch>,
         {{'c', "ktst", "1:9"},
          {'t', "vsopt", "37.3"},
          {'t', "fnt", "1.83"},
          {'t', "fvt", "29.7"},
          {'t', "dipr", "0.63"},
          {'t', "ndit", "17.3"},
          {'t', "vdit", "9.1"},
          {'t', "vyst", "6.7"},
          {'t', "pront", "97"}},
         "Strt",
         {"line-transformer", "--ratio", "1:9", "--input-impedance-ohm", "37.3", "--lower-frequency-mhz", "1.83",
          "--upper-frequency-mhz", "29.7", "--wire-diameter-mm", "0.63", "--outer-diameter-mm", "17.3",
          "--inner-diameter-mm", "9.1", "--height-mm", "6.7", "--permeability", "97"},
         {{"ktnt", "voltage-ratio"},
          {"vitt", "turns"},
          {"vyxst", "output-impedance"},
          {"volnt", "line-impedance"},
          {"psecht", "ring-section"},
          {"secht", "recommended-section"}}},
        {"line transformer 4:9 with 73 W",
         openWindow<kelvra::Tvch>,
         {{'c', "ktst", "4:9"},
          {'t', "vsopt", "23.7"},
          {'t', "fnt", "3.3"},
          {'t', "fvt", "27.3"},
          {'t', "dipr", "0.71"},
          {'t', "ndit", "23.3"},
          {'t', "vdit", "13.7"},
          {'t', "vyst", "7.3"},
          {'t', "pront", "103"},
          {'t', "powt", "73"}},
         "Strt",
         {"line-transformer",
          "--ratio",
          "4:9",
          "--input-impedance-ohm",
          "23.7",
          "--lower-frequency-mhz",
          "3.3",
          "--upper-frequency-mhz",
          "27.3",
          "--wire-diameter-mm",
          "0.71",
          "--outer-diameter-mm",
          "23.3",
          "--inner-diameter-mm",
          "13.7",
          "--height-mm",
          "7.3",
          "--permeability",
          "103",
          "--through-power-w",
          "73"},
         {{"ktnt", "voltage-ratio"},
          {"vitt", "turns"},
          {"vyxst", "output-impedance"},
          {"volnt", "line-impedance"},
          {"psecht", "ring-section"},
          {"secht", "recommended-section"}}},
        {"line too long, no through power",
         openWindow<kelvra::Tvch>,
         {{'c', "ktst", "1:9"},
          {'t', "vsopt", "37.3"},
          {'t', "fnt", "1.83"},
          {'t', "fvt", "197.3"},
          {'t', "dipr", "0.63"},
          {'t', "ndit", "17.3"},
          {'t', "vdit", "9.1"},
          {'t', "vyst", "6.7"},
          {'t', "pront", "97"}},
         "Strt",
         {"line-transformer", "--ratio", "1:9", "--input-impedance-ohm", "37.3", "--lower-frequency-mhz", "1.83",
          "--upper-frequency-mhz", "197.3", "--wire-diameter-mm", "0.63", "--outer-diameter-mm", "17.3",
          "--inner-diameter-mm", "9.1", "--height-mm", "6.7", "--permeability", "97"},
         {{"secht", "recommended-section"}},
         true},
        {"line too long, 137 W",
         openWindow<kelvra::Tvch>,
         {{'c', "ktst", "1:9"},
          {'t', "vsopt", "37.3"},
          {'t', "fnt", "1.83"},
          {'t', "fvt", "197.3"},
          {'t', "dipr", "0.63"},
          {'t', "ndit", "17.3"},
          {'t', "vdit", "9.1"},
          {'t', "vyst", "6.7"},
          {'t', "pront", "97"},
          {'t', "powt", "137"}},
         "Strt",
         {"line-transformer",
          "--ratio",
          "1:9",
          "--input-impedance-ohm",
          "37.3",
          "--lower-frequency-mhz",
          "1.83",
          "--upper-frequency-mhz",
          "197.3",
          "--wire-diameter-mm",
          "0.63",
          "--outer-diameter-mm",
          "17.3",
          "--inner-diameter-mm",
          "9.1",
          "--height-mm",
          "6.7",
          "--permeability",
          "97",
          "--through-power-w",
          "137"},
         {{"secht", "recommended-section"}},
         true},
        {"half-bridge core too small",
         openWindow<kelvra::AC>,
         {{'t', "Napit", "310.7"},
          {'t', "vyxnap", "13.3"},
          {'t', "toknag", "3.7"},
          {'t', "fpreob", "37.3"},
          {'t', "inas", "0.23"},
          {'t', "napnas", "1.7"},
          {'p', "strt1", ""},
          {'t', "pokna", "0.73"},
          {'t', "psech", "0.61"}},
         "strt2",
         {"half-bridge-converter", "--supply-voltage-v", "310.7", "--output-voltage-v", "13.3", "--load-current-a",
          "3.7", "--frequency-khz", "37.3", "--induction-t", "0.23", "--saturation-voltage-v", "1.7",
          "--window-area-cm2", "0.73", "--core-section-cm2", "0.61"},
         {{"rasgab", "overall-power"}},
         true},

        {"field-effect КП901 at 120 degrees",
         openWindow<kelvra::Tranpo>,
         {{'c', "tranbox", "КП901"}, {'c', "ubox", "120'"}, {'t', "Napit", "27.3"}, {'t', "Hifi", "23.7"},
          {'t', "Kolpow", "2.3"}},
         "strt",
         {"fet-amplifier", "--transistor", "KP901", "--cutoff-angle-deg", "120", "--supply-voltage-v", "27.3",
          "--upper-frequency-mhz", "23.7", "--output-power-w", "2.3"},
         {{"txtNapgar", "drain-voltage-amplitude"},
          {"txtMaxnapst", "peak-drain-voltage"},
          {"txtMaxtokst", "peak-drain-current"},
          {"txtTokgar", "drain-current-amplitude"},
          {"txtTokpos", "drain-direct-current"},
          {"txtPowpod", "supply-power"},
          {"txtKpd", "drain-efficiency"},
          {"txtPowras", "drain-dissipation"},
          {"txtNag", "load-resistance"},
          {"txtNapkan", "gate-voltage-amplitude"},
          {"txtNapsmes", "gate-bias"},
          {"txtMaxnapzat", "peak-gate-voltage"},
          {"txtAmptokzat", "gate-current-amplitude"},
          {"txtVxodsoprez", "input-resistance"},
          {"txtVxodsoprea", "input-reactance"},
          {"txtVoz", "drive-power"},
          {"txtUsil", "power-gain"},
          {"txtPowrast", "transistor-dissipation"}}},
        {"grounded cathode, stage 1",
         openWindow<kelvra::Lampk>,
         std::vector<Step>(kCathodeStage1Steps.begin(), kCathodeStage1Steps.end() - 1),
         "strt1",
         kCathodeStage1Arguments,
         kCathodeStage1Shown},
        {"grounded cathode, stage 2",
         openWindow<kelvra::Lampk>,
         kCathodeStage1Steps + std::vector<Step>{{'t', "maxs1", "61"}, {'t', "mina", "163"}},
         "strt2",
         kCathodeStage1Arguments +
             QStringList{"--peak-grid-voltage-v", "61", "--residual-anode-voltage-v", "163"},
         kCathodeStage1Shown + std::vector<std::pair<const char*, const char*>>{
                                   {"txtPowkolsr", "average-output-power"},
                                   {"txtPowpod", "average-input-power"},
                                   {"txtPowsred", "average-dissipation"},
                                   {"txtPowmax", "peak-dissipation"},
                                   {"txtPowkol", "output-power"},
                                   {"txtNapamp", "anode-voltage-amplitude"},
                                   {"txtSopan", "anode-load"},
                                   {"txtNapvoz", "drive-amplitude"},
                                   {"txtTokposset1", "grid-direct-current"},
                                   {"txtTokgarset", "grid-current-amplitude"},
                                   {"txtPowrass1", "grid-dissipation"},
                                   {"txtPowvoz", "drive-power"},
                                   {"txtKPD", "efficiency"},
                                   {"txtRezsop", "grid-load-resistor"},
                                   {"txtSops1", "grid-equivalent-resistance"},
                                   {"txtKoefus", "power-gain"},
                                   {"txtKomb", "intermodulation-level"},
                                   {"txtTokmaxs2", "peak-screen-current"},
                                   {"txtPosttoks2", "screen-direct-current"},
                                   {"txtPowrass2", "screen-dissipation"}}},
        {"grounded cathode, stage 2 refuses a negative residual voltage",
         openWindow<kelvra::Lampk>,
         kCathodeStage1Steps + std::vector<Step>{{'t', "maxs1", "61"}, {'t', "mina", "-1"}},
         "strt2",
         kCathodeStage1Arguments + QStringList{"--peak-grid-voltage-v", "61", "--residual-anode-voltage-v", "-1"},
         kCathodeStage1Shown,
         true,
         {{"txtPowkolsr", "average-output-power"}, {"txtKPD", "efficiency"}}},
        {"grounded grid, stage 1",
         openWindow<kelvra::Lamps>,
         std::vector<Step>(kGridStage1Steps.begin(), kGridStage1Steps.end() - 1),
         "Command1",
         kGridStage1Arguments,
         kGridStage1Shown},
        {"grounded grid, stage 2",
         openWindow<kelvra::Lamps>,
         kGridStage1Steps + std::vector<Step>{{'t', "Ostnap", "163"}, {'t', "Maxset1", "61"}},
         "Command2",
         kGridStage1Arguments + QStringList{"--residual-anode-voltage-v", "163", "--peak-grid-voltage-v", "61"},
         kGridStage1Shown + std::vector<std::pair<const char*, const char*>>{{"txtRasmaxan", "anode-dissipation"},
                                                                             {"txtAmpan", "anode-voltage-amplitude"},
                                                                             {"txtTokangar", "anode-current-amplitude"},
                                                                             {"txtAmpkat", "cathode-drive-amplitude"},
                                                                             {"txtPowvoz", "drive-power"},
                                                                             {"txtSopvx", "input-resistance"},
                                                                             {"txtPowotd", "output-power"},
                                                                             {"txtPowproh", "passed-drive-power"},
                                                                             {"txtAnnagr", "anode-load"},
                                                                             {"txtKPD", "efficiency"},
                                                                             {"txtPowset1", "grid-dissipation"},
                                                                             {"txtPowset2", "screen-dissipation"}}},
        {"grounded grid, stage 2 refuses a negative residual voltage",
         openWindow<kelvra::Lamps>,
         kGridStage1Steps + std::vector<Step>{{'t', "Ostnap", "-1"}, {'t', "Maxset1", "61"}},
         "Command2",
         kGridStage1Arguments + QStringList{"--residual-anode-voltage-v", "-1", "--peak-grid-voltage-v", "61"},
         kGridStage1Shown,
         true,
         {{"txtRasmaxan", "anode-dissipation"}, {"txtKPD", "efficiency"}}},
        {"grounded grid, stage 2 beyond the permitted anode dissipation",
         openWindow<kelvra::Lamps>,
         kGridStage1Steps + std::vector<Step>{{'t', "Ostnap", "900"}, {'t', "Maxset1", "61"}},
         "Command2",
         kGridStage1Arguments + QStringList{"--residual-anode-voltage-v", "900", "--peak-grid-voltage-v", "61"},
         kGridStage1Shown,
         true,
         {{"txtRasmaxan", "anode-dissipation"}}},
        {"active low-pass Butterworth 4",
         openWindow<kelvra::Aktivfnv>,
         {{'c', "Option2", ""}, {'t', "fsr", "1370"}, {'c', "porf", "4"}, {'t', "rekos", "4.7"}},
         "start",
         {"active-filter", "--characteristic", "butterworth", "--cutoff-frequency-hz", "1370", "--order", "4",
          "--resistance-kohm", "4.7"},
         {{"rzt", "r1"}, {"koret(1)", "c1"}, {"koret(2)", "c2"}, {"koret(3)", "c3"}, {"koret(4)", "c4"}}},
        {"active high-pass Chebyshev 5",
         openWindow<kelvra::Aktivfnv>,
         {{'c', "per2", ""}, {'c', "Option3", ""}, {'t', "fsr", "317"}, {'c', "porf", "5"}, {'t', "rekos", "0.033"}},
         "start",
         {"active-filter", "--kind", "high-pass", "--characteristic", "chebyshev", "--cutoff-frequency-hz", "317",
          "--order", "5", "--capacitance-uf", "0.033"},
         {{"koret(1)", "r1"}, {"koret(2)", "r2"}, {"koret(3)", "r3"}, {"koret(4)", "r4"}, {"koret(5)", "r5"}}},
        {"pot core СБ-23-11а, inductance",
         openWindow<kelvra::Katbron>,
         {{'c', "Opt2", ""}, {'c', "sert", "СБ-23-11а"}, {'t', "sart", "37"}},
         "Command1",
         {"pot-core", "--mode", "inductance", "--core", "СБ-23-11а", "--turns", "37"},
         {{"vyx", "inductance"}}},
        {"pot core СБ-12а, turns",
         openWindow<kelvra::Katbron>,
         {{'c', "sert", "СБ-12а"}, {'t', "sart", "137"}},
         "Command1",
         {"pot-core", "--core", "СБ-12а", "--inductance-uh", "137"},
         {{"vyx", "turns"}}},
        {"multilayer coil, turns",
         openWindow<kelvra::Katusod>,
         {{'c', "Option2", ""},
          {'t', "dlkat", "21"},
          {'t', "diamkat", "23"},
          {'t', "diamkat1", "11"},
          {'t', "dipro", "0.31"},
          {'t', "inkat", "137"}},
         "Command1",
         {"coil", "--kind", "multilayer", "--length-mm", "21", "--outer-diameter-mm", "23", "--inner-diameter-mm", "11",
          "--wire-diameter-mm", "0.31", "--inductance-uh", "137"},
         {{"chivit", "turns"}, {"redlin", "length"}}},
        {"multilayer coil, inductance with its Q",
         openWindow<kelvra::Katusod>,
         {{'c', "Option2", ""},
          {'c', "Opt2", ""},
          {'t', "dlkat", "21"},
          {'t', "diamkat", "23"},
          {'t', "diamkat1", "11"},
          {'t', "inkat", "77"}},
         "Command1",
         {"coil", "--kind", "multilayer", "--mode", "inductance", "--length-mm", "21", "--outer-diameter-mm", "23",
          "--inner-diameter-mm", "11", "--turns", "77"},
         {{"chivit", "inductance"}, {"dobrot", "quality"}, {"chast", "quality-frequency"}}},
        {"printed coil, inductance: no Q",
         openWindow<kelvra::Katusod>,
         {{'c', "Option3", ""}, {'c', "Opt2", ""}, {'t', "diamkat", "31"}, {'t', "diamkat1", "9"}, {'t', "inkat", "7"}},
         "Command1",
         {"coil", "--kind", "printed", "--mode", "inductance", "--outer-diameter-mm", "31", "--inner-diameter-mm", "9",
          "--turns", "7"},
         {{"chivit", "inductance"}, {"dobrot", "quality"}}},
        {"printed coil, turns",
         openWindow<kelvra::Katusod>,
         {{'c', "Option3", ""}, {'t', "diamkat", "31"}, {'t', "diamkat1", "9"}, {'t', "inkat", "1.7"}},
         "Command1",
         {"coil", "--kind", "printed", "--outer-diameter-mm", "31", "--inner-diameter-mm", "9", "--inductance-uh",
          "1.7"},
         {{"chivit", "turns"}}},
        {"planar comb capacitor",
         openWindow<kelvra::Cplan>,
         {{'t', "diprot", "4.7"},
          {'t', "sekct", "0.55"},
          {'t', "zazt", "0.45"},
          {'t', "dlint", "11.3"},
          {'t', "chist", "13"},
          {'t', "tolt", "1.6"}},
         "Command1",
         {"planar-capacitor", "--permittivity", "4.7", "--finger-width-mm", "0.55", "--gap-mm", "0.45",
          "--finger-length-mm", "11.3", "--sections", "13", "--substrate-thickness-mm", "1.6"},
         {{"emk", "capacitance"}}},
        {"flat capacitor",
         openWindow<kelvra::Cplos>,
         {{'t', "diprot", "6.3"}, {'t', "kolobt", "7"}, {'t', "tolt", "0.37"}, {'t', "plot", "13.7"}},
         "Command1",
         {"flat-capacitor", "--permittivity", "6.3", "--plates", "7", "--thickness-mm", "0.37", "--plate-area-cm2",
          "13.7"},
         {{"emkt", "capacitance"}}},
        {"cylindrical capacitor",
         openWindow<kelvra::Cplos>,
         {{'t', "diprot", "2.3"}, {'t', "vnut", "12.7"}, {'t', "vnest", "7.3"}, {'t', "kocilt", "3"}, {'t', "dlicilt", "47"}},
         "Command2",
         {"cylindrical-capacitor", "--permittivity", "2.3", "--outer-diameter-mm", "12.7", "--inner-diameter-mm", "7.3",
          "--cylinders", "3", "--length-mm", "47"},
         {{"kont", "capacitance"}}},
        {"combination sum, F1 variable",
         openWindow<kelvra::Komb>,
         {{'c', "Optsl", ""}, {'t', "F1t", "453"}, {'t', "Fobt", "547"}, {'t', "F2t", "1013"}},
         "start",
         {"combination-frequencies", "--output", "sum", "--f1-from-khz", "453", "--f1-to-khz", "547", "--f2-khz",
          "1013"},
         {{"Fv", "output-range"}, {"Infk", "products"}}},
        {"combination difference, F2 variable",
         openWindow<kelvra::Komb>,
         {{'c', "OptF2", ""}, {'t', "F2t", "3017"}, {'t', "F1t", "1130"}, {'t', "Fobt", "2270"}},
         "start",
         {"combination-frequencies", "--variable", "f2", "--f2-to-khz", "3017", "--f1-khz", "1130", "--f2-from-khz",
          "2270"},
         {{"Fv", "output-range"}, {"Infk", "products"}}},
        {"rectifier characteristic refused, the design kept",
         openWindow<kelvra::Vyprjam>,
         {{'c', "tipwyp", "Мостовой"},
          {'t', "volt", "13.7"},
          {'c', "tip", "Ленточный (ШЛ)"},
          {'t', "puls", "2.3"},
          {'t', "toknag", "1.37"},
          {'p', "start", ""},
          {'t', "tokn", "3.1"}},
         "naghar",
         {"rectifier", "--circuit", "bridge", "--core-type", "shl", "--rectified-voltage-v", "13.7",
          "--ripple-percent", "2.3", "--load-current-a", "1.37", "--characteristic-current-a", "3.1"},
         {{"napob", "winding-voltage"},
          {"tokob", "winding-current"},
          {"tdmax", "peak-diode-current"},
          {"tdsr", "average-diode-current"},
          {"tdef", "effective-diode-current"},
          {"konfil", "capacitance"},
          {"power", "transformer-power"}},
         true,
         {{"nap", "characteristic-voltage"}}},
        {"push-pull step 2 refused, step 1 kept",
         openWindow<kelvra::DCA>,
         {{'t', "vyxnap", "13.7"},
          {'t', "toknag", "1.23"},
          {'t', "indnas", "0.27"},
          {'t', "chastpre", "23.3"},
          {'t', "stat", "27"},
          {'t', "Napit", "12.6"},
          {'c', "kpol", "0.75"},
          {'p', "start1", ""},
          {'t', "vodplo", "0.13"},
          {'t', "napnas", "0.77"}},
         "start2",
         {"push-pull-converter", "--output-voltage-v", "13.7", "--load-current-a", "1.23", "--saturation-induction-t",
          "0.27", "--frequency-khz", "23.3", "--current-gain", "27", "--supply-voltage-v", "12.6", "--efficiency",
          "0.75", "--core-section-cm2", "0.13", "--base-emitter-voltage-v", "0.77"},
         {{"rasplo", "required-section"}, {"tokkol", "peak-collector-current"}, {"naptran", "peak-collector-voltage"}},
         true,
         {{"rr1", "r1"}, {"ww1", "w1-turns"}}},
    };
    // The reference stays valid for the whole run since rows is static.
    return rows;
}

// Runs the kelvra-calc command-line entry inside this process and returns the top-level JSON
// object it printed; exitCode receives the entry's return value.
QJsonObject runInProcess(const QStringList& arguments, int* exitCode) {
    // An empty buffer opened read-only serves as standard input, so any read by the command line
    // meets end of input at once instead of waiting.
    QByteArray nothing;
    QBuffer input(&nothing);
    input.open(QIODevice::ReadOnly);
    QString printed;
    // Error output is collected but not inspected; the tests check only the exit code and the
    // printed report.
    QString errors;
    // The three streams replace the process's standard streams, so nothing kelvra-calc prints
    // reaches the test log.
    QTextStream in(&input);
    QTextStream out(&printed);
    QTextStream err(&errors);
    *exitCode = kelvra::cli::runCommandLine(QStringList{"kelvra-calc"} + arguments, in, out, err);
    // QTextStream buffers what is written to it, so it is flushed before printed is read, or the
    // tail of the report could be missing.
    out.flush();
    // If the output is not a JSON object, object() is empty and every later lookup finds nothing,
    // so the comparisons fail instead of crashing.
    return QJsonDocument::fromJson(printed.toUtf8()).object();
}

} // namespace

// Runs each table row as a data-driven case, plus one case checking that the pi-network question
// quotes the same figures as the window.
class TestCalcWindowAgreement : public QObject {
    Q_OBJECT
private slots:
    // Fixes the default QLocale to C before any window opens, so number text that goes through the
    // default locale does not depend on the machine running the tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void sameDigits_data() {
        // Agreement is not a registered metatype, so the column carries only the row's index into
        // agreements().
        QTest::addColumn<int>("row");
        // Row names come from Agreement::name, so a QTest failure names the design that disagreed.
        for (std::size_t i = 0; i < agreements().size(); ++i)
            QTest::newRow(agreements()[i].name) << int(i);
    }
    void sameDigits() {
        QFETCH(int, row);
        // The row index is converted back to size_t to index the shared static table.
        const Agreement& a = agreements()[std::size_t(row)];
        // A fresh driver per row, so no window state carries over between designs.
        WindowDriver driver;
        // Opening happens inside the test so a failure is reported against this row.
        QVERIFY(a.open(driver));
        // Steps run in table order, because a press in the middle runs an earlier step whose
        // results the later typing builds on.
        for (const Step& step : a.steps) {
            if (step.action == 't')
                driver.type(step.control, QString::fromUtf8(step.text));
            else if (step.action == 'p')
                driver.press(step.control);
            else
                driver.choose(step.control, QString::fromUtf8(step.text));
        }
        // The start button runs the step whose results are compared.
        driver.press(a.start);
        // != works as exclusive or: a refused row needs a non-empty messages list, and any other
        // row an empty one. The failure text names which way it went.
        QVERIFY2(driver.platform().messages.isEmpty() != a.refused,
                 a.refused ? "the window did not refuse the inputs" : "the window refused the inputs");

        int exitCode = -1;
        // The command line runs after the window, on the same values as text, and shares no state
        // with it.
        const QJsonObject report = runInProcess(a.arguments, &exitCode);
        // A refused row must end with kExitRefused, any other row with kExitOk; a report with the
        // right texts but the wrong exit code still fails.
        QCOMPARE(exitCode, a.refused ? int(kelvra::cli::kExitRefused) : int(kelvra::cli::kExitOk));
        // Maps each result name to its printed text. A repeated name keeps the last text, since
        // QMap::insert replaces the earlier entry.
        QMap<QString, QString> texts;
        // A missing or non-array "results" gives an empty array, so texts stays empty and every
        // expected result fails below.
        for (const QJsonValue& result : report.value("results").toArray())
            texts.insert(result.toObject().value("name").toString(), result.toObject().value("text").toString());
        // The texts agree exactly, leading blanks included.
        for (const auto& [field, result] : a.shown) {
            const QString windowText = driver.text(field);
            // A blank field fails even when the command line also lacks that result, since
            // QMap::value returns an empty string for an absent name and would otherwise match.
            QVERIFY2(!windowText.trimmed().isEmpty(), field);
            // Compared as strings, not numbers, so rounding, digit count and padding must all
            // agree.
            QVERIFY2(texts.value(result) == windowText,
                     qPrintable(QString("%1: the window shows \"%2\", %3 reads \"%4\"")
                                    .arg(field, windowText, result, texts.value(result))));
        }
        // For a refused step, the window field must stay blank and the results array must carry no
        // entry of that name.
        for (const auto& [field, result] : a.notShown) {
            QVERIFY2(driver.text(field).trimmed().isEmpty(), field);
            // The QMap built above holds every result name printed, so contains finds any result
            // kelvra-calc gave for the refused step.
            QVERIFY2(!texts.contains(result), result);
        }
    }

    // The Q-reserve question quotes the figures of the filtration search, as the window's
    // explanation does ("В данном случае имеем :KQ= 0 и КПД КП= 98.83%").
    void piNetworkQuestionQuotesTheWindowsFigures() {
        // Its own driver and inputs; this case does not use the table.
        WindowDriver driver;
        QVERIFY(driver.open<kelvra::Pkontur>() != nullptr);
        const std::pair<const char*, const char*> typed[] = {
            {"Powertext", "400"}, {"Volttext", "2000"}, {"Emkosttext", "20"}, {"Soptext", "100"},
            {"Ugoltext", "100"},  {"Dobrottext", "500"}, {"Koeftext", "0.85"}, {"Frectext", "7.05"},
            {"Filtrtext", "10"},  {"oslab", "4"}};
        // Filled in the loop below alongside the typing, so both sides receive the same text for
        // every input.
        QStringList arguments{"pi-network"};
        // Parallel to typed: option i takes the value typed into field i, so the two arrays must
        // keep the same length and order.
        const char* const options[] = {"--output-power-w",    "--anode-voltage-v",       "--output-capacitance-pf",
                                       "--load-resistance-ohm", "--cutoff-angle-deg",    "--unloaded-q",
                                       "--voltage-utilisation", "--frequency-mhz",       "--filtration-db",
                                       "--band-edge-attenuation-db"};
        for (std::size_t i = 0; i < std::size(typed); ++i) {
            driver.type(typed[i].first, QString::fromUtf8(typed[i].second));
            // The typed UTF-8 text goes to the command line unchanged, so the window and
            // kelvra-calc parse the same characters.
            arguments << options[i] << typed[i].second;
        }
        driver.press("start");
        // Captures the KQ figure and the percentage from the window's explanation in Obyav,
        // allowing any run of blanks after each equals sign.
        const QRegularExpressionMatch window =
            QRegularExpression(QString::fromUtf8("KQ=\\s*(\\S+) и КПД КП=\\s*(\\S+)%")).match(driver.text("Obyav"));
        // On no match, the message prints the whole explanation for inspection.
        QVERIFY2(window.hasMatch(), qPrintable(driver.text("Obyav")));
        int exitCode = -1;
        const QJsonObject report = runInProcess(arguments, &exitCode);
        // These inputs make kelvra-calc stop at a question instead of giving results, which it
        // signals with kExitUnanswered.
        QCOMPARE(exitCode, int(kelvra::cli::kExitUnanswered));
        // The question's text is read from the report's "question" object; a missing object gives
        // an empty string and the match below fails.
        const QString question = report.value("question").toObject().value("text").toString();
        // The same two figures in the command line's English wording, with a space before and
        // after = and before %.
        const QRegularExpressionMatch cli = QRegularExpression("KQ = (\\S+), efficiency (\\S+) %").match(question);
        QVERIFY2(cli.hasMatch(), qPrintable(question));
        // Compared as numbers, so only the values must match here, not their digits as in
        // sameDigits.
        QCOMPARE(cli.captured(1).toDouble(), window.captured(1).toDouble());
        QCOMPARE(cli.captured(2).toDouble(), window.captured(2).toDouble());
        QVERIFY(window.captured(2).toDouble() > 90);
    }
};

// QTEST_MAIN rather than the GUI-less entry point of the tube test, since real windows are opened
// here, even offscreen.
QTEST_MAIN(TestCalcWindowAgreement)
#include "test_calc_window_agreement.moc"
