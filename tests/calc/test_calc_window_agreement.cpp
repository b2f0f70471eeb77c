// The command line and the windows agree to the digit: the same inputs, chosen off the worked
// examples so that the results need rounding, typed into the real window offscreen and given to
// kelvra-calc in-process; every result the window shows reads the same as the command line's text.
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "calc/command_line.h"
#include "calc/run.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/LCpar.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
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
    char action; // 't' type, 'c' choose, 'p' press
    const char* control;
    const char* text;
};

struct Agreement {
    const char* name;
    bool (*open)(WindowDriver&);
    std::vector<Step> steps;
    const char* start;
    QStringList arguments;                                  // of kelvra-calc
    std::vector<std::pair<const char*, const char*>> shown; // window field, command-line result
    bool refused = false;                                   // both refuse the design, after showing these results
};

template <class W>
bool openWindow(WindowDriver& driver) {
    return driver.open<W>() != nullptr;
}

const std::vector<Agreement>& agreements() {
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
    };
    return rows;
}

QJsonObject runInProcess(const QStringList& arguments, int* exitCode) {
    QByteArray nothing;
    QBuffer input(&nothing);
    input.open(QIODevice::ReadOnly);
    QString printed;
    QString errors;
    QTextStream in(&input);
    QTextStream out(&printed);
    QTextStream err(&errors);
    *exitCode = kelvra::cli::runCommandLine(QStringList{"kelvra-calc"} + arguments, in, out, err);
    out.flush();
    return QJsonDocument::fromJson(printed.toUtf8()).object();
}

} // namespace

class TestCalcWindowAgreement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void sameDigits_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < agreements().size(); ++i)
            QTest::newRow(agreements()[i].name) << int(i);
    }
    void sameDigits() {
        QFETCH(int, row);
        const Agreement& a = agreements()[std::size_t(row)];
        WindowDriver driver;
        QVERIFY(a.open(driver));
        for (const Step& step : a.steps) {
            if (step.action == 't')
                driver.type(step.control, QString::fromUtf8(step.text));
            else if (step.action == 'p')
                driver.press(step.control);
            else
                driver.choose(step.control, QString::fromUtf8(step.text));
        }
        driver.press(a.start);
        QVERIFY2(driver.platform().messages.isEmpty() != a.refused,
                 a.refused ? "the window did not refuse the inputs" : "the window refused the inputs");

        int exitCode = -1;
        const QJsonObject report = runInProcess(a.arguments, &exitCode);
        QCOMPARE(exitCode, a.refused ? int(kelvra::cli::kExitRefused) : int(kelvra::cli::kExitOk));
        QMap<QString, QString> texts;
        for (const QJsonValue& result : report.value("results").toArray())
            texts.insert(result.toObject().value("name").toString(), result.toObject().value("text").toString());
        for (const auto& [field, result] : a.shown) {
            const QString windowText = driver.text(field).trimmed();
            QVERIFY2(!windowText.isEmpty(), field);
            QVERIFY2(texts.value(result) == windowText,
                     qPrintable(QString("%1: the window shows \"%2\", %3 reads \"%4\"")
                                    .arg(field, windowText, result, texts.value(result))));
        }
    }
};

QTEST_MAIN(TestCalcWindowAgreement)
#include "test_calc_window_agreement.moc"
