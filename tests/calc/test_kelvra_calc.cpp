// kelvra-calc run as a separate program: every calculator's worked example shows the texts its
// window shows, bad usage and each kind of refusal give their exit codes and name the input, the
// pi-network questions are answered in order, and a batch on standard input gives one line each.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <QtTest>

namespace {

// Outcome of one run of the program. An exit code of -1 stands for a program that did not start or
// did not end normally. The default-constructed value, with empty output, is what a failed start
// returns.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program at the path the build defines in KELVRA_CALC_PROGRAM and feeds it `input` on
// standard input. It waits with no time limit, then returns the exit code together with everything
// written to standard output and standard error. A crash comes back as -1 so it cannot pass as a
// real exit code.
Finished runCalc(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    // QStringLiteral needs a string literal, so KELVRA_CALC_PROGRAM must be defined as a quoted
    // path when this file is compiled.
    process.start(QStringLiteral(KELVRA_CALC_PROGRAM), arguments);
    // A program that cannot start gives exit code -1 and empty output. Every later exit-code
    // comparison then fails instead of the run hanging.
    if (!process.waitForStarted())
        return {};
    // The input is written even when it is empty, so the batch and the plain runs take the same
    // path.
    process.write(input);
    // Closing the write channel gives the program end of input. A batch read from "-" would
    // otherwise wait for more lines, and the wait below, which has no limit, would never return.
    process.closeWriteChannel();
    // -1 means no timeout, so a program that hangs stalls the whole run instead of failing one
    // row.
    process.waitForFinished(-1);
    // An abnormal exit is reported as -1, not as whatever exit code QProcess holds after a crash.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Parses one report. When the text is not JSON it prints the parser's reason and the raw text,
// then still returns an object, which is empty for broken JSON or for a document that is not an
// object. Later lookups on that empty object yield undefined values, so the comparisons fail with
// a visible value instead of crashing.
QJsonObject parsed(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // constData is null-terminated for a QByteArray, so the raw text can be passed to the %s
    // format.
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), json.constData());
    return document.object();
}

// Finds the first entry of the report's "results" array whose "name" matches. Absence gives an
// empty object. Callers rely on that both as "not shown" (isEmpty) and as a chain whose
// .value("text") turns into an empty string, which the batch and refusal rows compare against "".
QJsonObject resultNamed(const QJsonObject& report, const QString& name) {
    for (const QJsonValue& value : report.value("results").toArray())
        if (value.toObject().value("name").toString() == name)
            return value.toObject();
    return {};
}

// "--name value" pairs from "name=value" texts, so the rows read like the windows' inputs.
QStringList options(const QStringList& pairs) {
    // Only the first '=' splits, so the value keeps any later characters. For example, "ratio=1:4"
    // becomes "--ratio" and "1:4", and "answer=3" becomes "--answer" and "3".
    QStringList arguments;
    for (const QString& pair : pairs) {
        const qsizetype at = pair.indexOf('=');
        arguments << "--" + pair.left(at) << pair.mid(at + 1);
    }
    return arguments;
}

// The pi-network's default inputs: the base of every pi-network row, which then changes single
// entries with with().
const QStringList kPiNetworkPresets{
    "output-power-w=1000",    "anode-voltage-v=1500",        "frequency-mhz=3.6", "voltage-utilisation=0.95",
    "load-resistance-ohm=50", "cutoff-angle-deg=90",         "unloaded-q=250",    "output-capacitance-pf=20",
    "filtration-db=40",       "band-edge-attenuation-db=1.5"};

// Returns `pairs` with each entry whose name matches a change replaced by that change. The prefix
// kept includes the '=', so "frequency-mhz=" cannot match "upper-frequency-mhz=..." or a longer
// name. A change naming an input absent from `pairs` is dropped, so extra inputs such as
// "series=E24" are appended with + instead. A change with an empty value such as
// "permitted-anode-dissipation-w=" blanks that entry, and callers then remove it by filtering on
// "=.".
QStringList with(QStringList pairs, const QStringList& changes) {
    for (const QString& change : changes) {
        const QString name = change.left(change.indexOf('=') + 1);
        for (QString& pair : pairs)
            if (pair.startsWith(name))
                pair = change;
    }
    return pairs;
}

// First-step inputs of the grounded-cathode stage. Rows add peak-grid-voltage-v and
// residual-anode-voltage-v to reach the second step.
const QStringList kCathodeStage1{"input-power-w=500",        "anode-voltage-v=1500", "cutoff-angle-deg=90",
                                 "quiescent-current-a=0.06", "bias-voltage-v=-65",   "drive-margin=5",
                                 "screen-voltage-v=400",     "emission-current-a=2", "permitted-anode-dissipation-w=250"};
// First-step inputs of the grounded-grid stage. anode-voltage-v comes first because
// everyMissingInputIsNamed drops it with mid(1) to make it missing.
const QStringList kGridStage1{"anode-voltage-v=1500",
                              "input-power-w=500",
                              "permitted-anode-dissipation-w=250",
                              "permitted-grid-dissipation-w=1",
                              "permitted-screen-dissipation-w=20",
                              "screen-voltage-v=300",
                              "bias-voltage-v=-65",
                              "quiescent-current-a=0.06"};
// Half-bridge inputs without the core. Rows add window-area-cm2 and core-section-cm2, and a window
// of 1.5 cm2 is designed while 1 cm2 is refused as too small.
const QStringList kHalfBridge{"output-voltage-v=12", "load-current-a=5",     "induction-t=0.2",
                              "frequency-khz=50",    "supply-voltage-v=310", "saturation-voltage-v=1"};
// Line-transformer inputs without through-power-w. Rows that add it get a recommended section, and
// valuesKeepFullPrecision runs this list alone to get that result as text only.
const QStringList kLineTransformer{"ratio=1:4",
                                   "input-impedance-ohm=50",
                                   "wire-diameter-mm=0.5",
                                   "upper-frequency-mhz=30",
                                   "lower-frequency-mhz=1.8",
                                   "outer-diameter-mm=20",
                                   "inner-diameter-mm=12",
                                   "height-mm=6",
                                   "permeability=400"};

} // namespace

// Each private slot is one QtTest test function. A slot ending in _data supplies the rows that
// QTest feeds, one at a time through QFETCH, to the slot of the same name without the suffix.
// Every test starts the program afresh through runCalc.
class TestKelvraCalc : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void badUsage_data();
    void badUsage();
    void refusals_data();
    void refusals();
    void piNetworkQuestions_data();
    void piNetworkQuestions();
    void batchOnStandardInput();
    void textOutputIsAligned();
    void listAndHelpNameEveryCalculatorAndInput();
    void laterStepRefusalKeepsEarlierResults_data();
    void laterStepRefusalKeepsEarlierResults();
    void piNetworkReserveQuestionQuotesTheSearch();
    void calculatorAnywhereAmongTheArguments_data();
    void calculatorAnywhereAmongTheArguments();
    void answersHoldForEveryBatchLine();
    void valuesKeepFullPrecision_data();
    void valuesKeepFullPrecision();
    void valuesHoldTheDesignsRelations();
    void batchIdsAreEchoed();
    void oldNamesStillServe_data();
    void oldNamesStillServe();
    void oldNamesAreListedInHelp();
    void latinSpellingsOfNames_data();
    void latinSpellingsOfNames();
    void numbersAreReadStrictly_data();
    void numbersAreReadStrictly();
    void versionIsShown();
    void everyMissingInputIsNamed();
    void textKeepsTheWindowsBlanks();
    void everyNumberOptionNamesItsUnit();
    void toleranceRunIsRepeatableForASeed();
    void designFileOfOneIndentedObject();
    void saveWritesTheDesignComputed();
};

// Rows for the worked examples. "shown" holds result=text pairs split at the first '='. Everything
// after it, leading blanks included, must equal the result's text exactly, so "w0-width= 1.89"
// expects the text " 1.89".
void TestKelvraCalc::workedExamples_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("shown"); // result=text, as the window shows it
    // The full pi-network design at its presets. A text that does not read as a number, such as
    // the harmonic-3 level, is compared as text only, and its "value" is not checked.
    QTest::newRow("pi-network presets") << "pi-network" << kPiNetworkPresets << "designed"
                                        << QStringList{"load-power=1000",
                                                       "stage-output-power=1035.4",
                                                       "input-power=1387.6",
                                                       "dissipated-power=352.3",
                                                       "peak-anode-current=2.906",
                                                       "first-harmonic-current=1.453",
                                                       "direct-current=0.925",
                                                       "equivalent-resistance=980.6",
                                                       "filtration=40",
                                                       "bandwidth=270.86",
                                                       "loaded-q=9",
                                                       "filtration-q=9",
                                                       "critical-q=4",
                                                       "circuit-efficiency=97",
                                                       "stage-efficiency=75",
                                                       "total-efficiency=72",
                                                       "transformation=19.61",
                                                       "k0=0.318",
                                                       "k1=0.5",
                                                       "k2=0.212",
                                                       "c1=326",
                                                       "c2=1192",
                                                       "l1=6.94",
                                                       // the network built from the shown values
                                                       "input-resistance-ohm=981.8",
                                                       "input-reactance-ohm=1.1",
                                                       "harmonic-2-attenuation-db=32.6",
                                                       "harmonic-3-attenuation-db=44.4",
                                                       "harmonic-4-attenuation-db=52.3",
                                                       "harmonic-5-attenuation-db=58.3",
                                                       "harmonic-2-level-dbc=-40",
                                                       "harmonic-3-level-dbc=none: the anode current has no such "
                                                       "harmonic at this cutoff angle",
                                                       "harmonic-4-level-dbc=-73.7"};
    // The design scales with 1/f. 14.175 / 3.6 = 3.9375, and 270.86 x 3.9375 = 1066.5 for the
    // bandwidth, while C1 = 326 / 3.9375 = 82.8, shown as 83, C2 = 1192 / 3.9375 = 302.7, shown as
    // 303, and L1 = 6.94 / 3.9375 = 1.76.
    QTest::newRow("pi-network at 14.175 MHz")
        << "pi-network" << with(kPiNetworkPresets, {"frequency-mhz=14.175"}) << "designed"
        << QStringList{"c1=83", "c2=303", "l1=1.76", "bandwidth=1066.5", "input-resistance-ohm=979.7",
                       "input-reactance-ohm=-5"};
    // In E24: C1 83 - 20 = 63 pF fitted to 62, L1 1.76 to 1.8, C2 303 to 300; the closed form of
    // the current-driven network gives Zin = 1007.17 - j104.62 ohm and 32.74 dB at 2 f0.
    QTest::newRow("pi-network at 14.175 MHz in E24")
        << "pi-network" << with(kPiNetworkPresets, {"frequency-mhz=14.175"}) + QStringList{"series=E24"} << "designed"
        << QStringList{"c1-standard=62", "l1-standard=1.8", "c2-standard=300", "anode-resistance-ideal-ohm=979.73",
                       "anode-resistance-standard-ohm=1007.17", "anode-reactance-standard-ohm=-104.62",
                       "harmonic-2-attenuation-standard-db=32.74"};
    // At 90 degrees the pulse coefficients are k1 = 0.5 and k0 = 0.318, as in the pi-network row.
    // So the collector current amplitude is 2.23 x 0.5 = 1.12 and the direct current is 2.23 x
    // 0.318 = 0.71. The load is 17.92^2 / (2 x 10) = 16.06, and the gain is 10 / 1.57 = 6.4, shown
    // as 6.
    QTest::newRow("bipolar KT903") << "bipolar-amplifier"
                                   << QStringList{"transistor=KT903", "supply-voltage-v=24", "upper-frequency-mhz=30",
                                                  "cutoff-angle-deg=90", "output-power-w=10"}
                                   << "designed"
                                   << QStringList{"collector-voltage-amplitude=17.92",
                                                  "peak-collector-voltage=41",
                                                  "peak-collector-current=2.23",
                                                  "collector-current-amplitude=1.12",
                                                  "collector-direct-current=0.71",
                                                  "supply-power=16.8",
                                                  "collector-efficiency=0.6",
                                                  "collector-dissipation=6.8",
                                                  "collector-load-resistance=16.06",
                                                  "drive-power=1.57",
                                                  "power-gain=6",
                                                  "input-current-amplitude=1.03",
                                                  "added-input-resistor=14.2",
                                                  "input-resistance=2.45",
                                                  "transistor-dissipation=8.4"};
    // The transistor is named in Cyrillic here, and latinSpellingsOfNames checks the Latin
    // spelling. The drain load is 22.1^2 / (2 x 2) = 122.1, shown as 122, the gain is 2 / 0.09 =
    // 22, and the amplitude is half the peak current, 0.36 x 0.5 = 0.18.
    QTest::newRow("field-effect КП901") << "fet-amplifier"
                                        << QStringList{"transistor=КП901", "supply-voltage-v=28",
                                                       "upper-frequency-mhz=30", "cutoff-angle-deg=90",
                                                       "output-power-w=2"}
                                        << "designed"
                                        << QStringList{"drain-voltage-amplitude=22.1",
                                                       "peak-drain-voltage=49.6",
                                                       "peak-drain-current=0.36",
                                                       "drain-current-amplitude=0.18",
                                                       "drain-direct-current=0.12",
                                                       "supply-power=3",
                                                       "drain-efficiency=0.63",
                                                       "drain-dissipation=1",
                                                       "load-resistance=122",
                                                       "gate-voltage-amplitude=4",
                                                       "gate-bias=1",
                                                       "peak-gate-voltage=5",
                                                       "gate-current-amplitude=0.02",
                                                       "input-resistance=17",
                                                       "input-reactance=9",
                                                       "drive-power=0.09",
                                                       "power-gain=22",
                                                       "transistor-dissipation=1.3"};
    // Without the second-step inputs the calculator stops after step 1 with its own outcome, yet
    // the exit code is still 0. The current amplitude is about half the peak, 1.03 x 0.5 = 0.52.
    QTest::newRow("grounded cathode, stage 1")
        << "tube-common-cathode" << kCathodeStage1 << "stage-1-passed"
        << QStringList{"quiescent-dissipation=300", "anode-direct-current=0.33", "peak-anode-current=1.03",
                       "anode-current-amplitude=0.52"};
    // The anode voltage amplitude is the anode voltage less the residual voltage, 1500 - 160 =
    // 1340. The efficiency is the output power over the 500 W input, 346 / 500 = 0.69.
    QTest::newRow("grounded cathode, both stages")
        << "tube-common-cathode"
        << kCathodeStage1 + QStringList{"peak-grid-voltage-v=60", "residual-anode-voltage-v=160"} << "designed"
        << QStringList{"quiescent-dissipation=300",
                       "average-output-power=42",
                       "average-input-power=199",
                       "average-dissipation=156",
                       "peak-dissipation=154",
                       "output-power=346",
                       "anode-voltage-amplitude=1340",
                       "anode-load=2598",
                       "drive-amplitude=125",
                       "grid-direct-current=0.0062",
                       "grid-current-amplitude=0.0124",
                       "grid-dissipation=0.4",
                       "drive-power=3.9",
                       "efficiency=0.69",
                       "grid-load-resistor=2.52",
                       "grid-equivalent-resistance=10.1",
                       "power-gain=89.3",
                       "intermodulation-level=-35",
                       "peak-screen-current=0.19",
                       "screen-direct-current=0.04",
                       "screen-dissipation=16.8"};
    // 500 W at 1500 V gives a direct current of 0.333 A. At a cutoff angle of 90 degrees the peak
    // is 0.333 x pi = 1.05 and the amplitude is half of that, 0.52. The output is 0.5 x 1340 x
    // 0.524 = 351 and the dissipation 500 - 351 = 149. The quiescent dissipation is 1500 V x 0.06
    // A = 90.
    QTest::newRow("grounded grid, both stages")
        << "tube-common-grid" << kGridStage1 + QStringList{"residual-anode-voltage-v=160", "peak-grid-voltage-v=60"}
        << "designed"
        << QStringList{"quiescent-dissipation=90",
                       "peak-anode-current=1.05",
                       "anode-direct-current=0.33",
                       "anode-dissipation=149.2",
                       "anode-voltage-amplitude=1340",
                       "anode-current-amplitude=0.52",
                       "cathode-drive-amplitude=125",
                       "drive-power=39",
                       "input-resistance=202.32",
                       "output-power=351",
                       "passed-drive-power=32.7",
                       "anode-load=2797.94",
                       "efficiency=0.7",
                       "grid-dissipation=0.38",
                       "screen-dissipation=18.49"};
    // With the Butterworth prototype 1, 2, 1 at 50 ohm and 1 MHz, C = 1 / (2 pi x 1 MHz x 50) =
    // 3.183 nF and L2 = 2 x 50 / (2 pi x 1 MHz) = 15.9 uH. The first and last parts are equal.
    QTest::newRow("passive low-pass Butterworth 3")
        << "passive-filter"
        << QStringList{"kind=low-pass", "characteristic=butterworth", "order=3", "load-resistance-ohm=50",
                       "cutoff-frequency-khz=1000"}
        << "designed" << QStringList{"c1=3.183", "l2=15.9", "c3=3.183"};
    // Order 9 has a Cauer prototype. The refusals rows show order 3 refused for the same
    // characteristic. Each even-numbered inductor comes with its resonating capacitor.
    QTest::newRow("passive low-pass Cauer 9")
        << "passive-filter"
        << QStringList{"characteristic=cauer", "order=9", "load-resistance-ohm=50", "cutoff-frequency-khz=1000"}
        << "designed"
        << QStringList{"c1=3.431",
                       "l2=10.4",
                       "c3=4.883",
                       "l4=6.96",
                       "c5=3.543",
                       "l6=5.77",
                       "c7=3.96",
                       "l8=7.63",
                       "c9=2.61",
                       "c2-resonating=0.419",
                       "c4-resonating=2.46",
                       "c6-resonating=3.38",
                       "c8-resonating=1.53"};
    QTest::newRow("active low-pass Butterworth 2")
        << "active-filter"
        << QStringList{"characteristic=butterworth", "order=2", "resistance-kohm=10", "cutoff-frequency-hz=1000"}
        << "designed" << QStringList{"r1=16.7", "c1=0.0337", "c2=0.00748"};
    // A high-pass design starts from a given capacitance instead of a resistance. Five stages give
    // five resistors.
    QTest::newRow("active high-pass Chebyshev 5")
        << "active-filter"
        << QStringList{"kind=high-pass", "characteristic=chebyshev", "order=5", "capacitance-uf=0.022",
                       "cutoff-frequency-hz=300"}
        << "designed" << QStringList{"r1=3.46", "r2=1.46", "r3=397.6", "r4=3.77", "r5=66.3"};
    // Q = 1 / 0.1 = 10. Then r2 = 2Q / (2 pi f C) = 20 / (2 pi x 1 kHz x 10 nF) = 318.31, r1 = r2
    // / (2 x gain) = 159.15, and r3 = r1 x gain / (2Q^2 - gain) = 159.15 / 199 = 0.8.
    QTest::newRow("band-pass Q 10") << "band-pass-filter"
                                    << QStringList{"centre-frequency-khz=1", "bandwidth-khz=0.1", "gain=1",
                                                   "capacitance-nf=10"}
                                    << "designed" << QStringList{"r1=159.15", "r2=318.31", "r3=0.8", "q=10"};
    // The parts in a series: 50 ohm at 1 kHz gives EL1 = 1967 nF, EL2 = 12876 uH, EL3 = 6366 nF,
    // nearest on the log scale 2000, 13000, 6200 in E24; the -3 dB point moves by 1 %.
    QTest::newRow("passive Butterworth 5 in E24")
        << "passive-filter"
        << QStringList{"order=5", "load-resistance-ohm=50", "cutoff-frequency-khz=1", "series=E24"} << "designed"
        << QStringList{"c1-standard=2000", "l2-standard=13000", "c3-standard=6200", "l4-standard=13000",
                       "c5-standard=2000", "cutoff-deviation-percent=1"};
    // The nearest value on the log scale: 16.7 lies above the geometric mean of 15 and 18, which
    // is 16.43, so it goes to 18. 7.48 lies above that of 6.8 and 8.2, which is 7.47, so 0.00748
    // goes to 0.0082, and 0.0337 goes to 0.033.
    QTest::newRow("active low-pass Butterworth 2 in E12")
        << "active-filter"
        << QStringList{"characteristic=butterworth", "order=2", "resistance-kohm=10", "cutoff-frequency-hz=1000",
                       "series=E12"}
        << "designed"
        << QStringList{"resistance-standard=10", "r1-standard=18", "c1-standard=0.033", "c2-standard=0.0082"};
    // Q = 10 / 1 = 10. r2 = 20 / (2 pi x 10 kHz x 10 nF) = 31.8, which goes to 33. r1 = 31.8 / 8 =
    // 3.98 goes to 3.9, because the midpoint of 3.9 and 4.7 is 4.28. r3 = 3.98 x 4 / 196 = 0.081
    // goes to 0.082.
    QTest::newRow("band-pass in E12")
        << "band-pass-filter"
        << QStringList{"centre-frequency-khz=10", "bandwidth-khz=1", "gain=4", "capacitance-nf=10", "series=E12"}
        << "designed"
        << QStringList{"r1-standard=3.9", "r2-standard=33", "r3-standard=0.082", "capacitance-standard=10"};
    // The centre is the middle of the 950 to 1050 MHz band. The texts keep the window's leading
    // blank and its dropped leading zero (" .27"). The outer sections w0 and w3 share a width and
    // a gap.
    QTest::newRow("stripline Butterworth 3")
        << "stripline-filter"
        << QStringList{"order=3",
                       "load-resistance-ohm=50",
                       "lower-edge-mhz=950",
                       "upper-edge-mhz=1050",
                       "foil-thickness-mm=0.035",
                       "substrate-thickness-mm=1.5",
                       "permittivity=4.8"}
        << "designed"
        << QStringList{"centre-frequency=1000", "w0-width= 1.89", "w0-length= 39.59", "s0-gap= .27", "w1-width= 2.61",
                       "w1-length= 39.1",       "s1-gap= 1.72",   "w3-width= 1.89",   "s3-gap= .27"};
    // Computed from the coupled impedances of an outer section on the stripline row's substrate,
    // it gives that row's w0 width and s0 gap (1.89 and 0.27) and a length within 0.03 mm of it.
    QTest::newRow("coupled outer section") << "coupled-section"
                                           << QStringList{"even-mode-impedance-ohm=77.67",
                                                          "odd-mode-impedance-ohm=38.04",
                                                          "substrate-thickness-mm=1.5",
                                                          "foil-thickness-mm=0.035",
                                                          "permittivity=4.8",
                                                          "centre-frequency-mhz=1000"}
                                           << "designed" << QStringList{"width=1.89", "gap=0.27", "length=39.56"};
    // Ring dimensions shared by the three toroid rows, so the three modes check each other.
    const QStringList ring{"outer-diameter-mm=20", "inner-diameter-mm=10", "height-mm=5"};
    QTest::newRow("toroid turns") << "toroid" << ring + QStringList{"inductance-uh=10", "permeability=2000"}
                                  << "computed" << QStringList{"turns=3"};
    // The turns row needs N^2 = 7.5 for 10 uH at a permeability of 2000, so one turn at a
    // permeability of 1 gives 10 / 15000 = 0.000667 uH. Five turns at 100 give 25 x 100 x 0.000667
    // = 1.67.
    QTest::newRow("toroid inductance") << "toroid"
                                       << ring + QStringList{"mode=inductance", "turns=5", "permeability=100"}
                                       << "computed" << QStringList{"inductance=1.67"};
    // The inverse of the inductance mode: 20.01 / (25 x 0.000667) = 1200.6, shown as 1201.
    QTest::newRow("toroid permeability") << "toroid"
                                         << ring + QStringList{"mode=permeability", "inductance-at-5-turns-uh=20.01"}
                                         << "computed" << QStringList{"permeability=1201"};
    QTest::newRow("pot core СБ-12а") << "pot-core" << QStringList{"core=СБ-12а", "inductance-uh=100"} << "computed"
                                     << QStringList{"turns=67"};
    // The core is named in Latin here and in Cyrillic in the row above; both spellings are
    // accepted.
    QTest::newRow("pot core SB-34a inductance")
        << "pot-core" << QStringList{"core=SB-34a", "mode=inductance", "turns=10"} << "computed"
        << QStringList{"inductance=5.17"};
    // The characteristic impedance is sqrt(5.16 uH / 100 pF) = 227. The Q is 227 / 3 = 76, and the
    // bandwidth is 7000 kHz / 76 = 92.
    QTest::newRow("LC inductance for 100 pF at 7 MHz")
        << "lc-circuit" << QStringList{"capacitance-pf=100", "frequency-mhz=7"} << "computed"
        << QStringList{"inductance=5.16",
                       "frequency=7",
                       "series-resonant-resistance=3",
                       "parallel-resonant-resistance=17",
                       "quality=76",
                       "characteristic-impedance=227",
                       "selectivity=19",
                       "bandwidth=92",
                       // the curve of 5.16 uH and 100 pF with 3 ohms: r / (2 pi L) = 92.532 kHz
                       "bandwidth-3db-khz=92.532"};
    // f = 1 / (2 pi sqrt(2 uH x 50 pF)) = 15.9 MHz, the characteristic impedance is sqrt(2 uH / 50
    // pF) = 200, and Q = 200 / 3 = 67.
    QTest::newRow("LC frequency of 50 pF and 2 uH")
        << "lc-circuit" << QStringList{"unknown=frequency", "capacitance-pf=50", "inductance-uh=2"} << "computed"
        << QStringList{"frequency=15.9", "series-resonant-resistance=3", "parallel-resonant-resistance=13",
                       "quality=67",     "characteristic-impedance=200", "selectivity=18",
                       "bandwidth=237"};
    QTest::newRow("single-layer coil turns")
        << "coil" << QStringList{"length-mm=20", "outer-diameter-mm=10", "wire-diameter-mm=0.5", "inductance-uh=10"}
        << "computed" << QStringList{"turns=64", "length=35", "quality-frequency=5", "quality= 166"};
    QTest::newRow("multilayer coil turns")
        << "coil" << QStringList{"kind=multilayer",      "length-mm=20",         "outer-diameter-mm=20",
                                 "inner-diameter-mm=10", "wire-diameter-mm=0.3", "inductance-uh=100"}
        << "computed" << QStringList{"turns=80", "length=1.9"};
    // A printed coil has no Q estimate. The text "---" is no number, so only its text is compared.
    QTest::newRow("printed coil inductance")
        << "coil"
        << QStringList{"kind=printed", "mode=inductance", "outer-diameter-mm=30", "inner-diameter-mm=10", "turns=5"}
        << "computed" << QStringList{"inductance=0.89", "quality=---"};
    QTest::newRow("planar capacitor, glass-fibre board")
        << "planar-capacitor" << QStringList{"permittivity=4.8",           "finger-width-mm=0.5", "gap-mm=0.5",
                                             "substrate-thickness-mm=1.5", "finger-length-mm=10", "sections=10"}
        << "computed" << QStringList{"capacitance=54.45"};
    // 8.854 pF/m x 10 cm2 / 1 mm = 8.85 pF, shown as 9.
    QTest::newRow("flat capacitor in air")
        << "flat-capacitor" << QStringList{"permittivity=1", "plates=2", "plate-area-cm2=10", "thickness-mm=1"}
        << "computed" << QStringList{"capacitance=9"};
    QTest::newRow("coaxial capacitor in air")
        << "cylindrical-capacitor"
        << QStringList{"outer-diameter-mm=10", "inner-diameter-mm=5", "cylinders=2", "length-mm=100", "permittivity=1"}
        << "computed" << QStringList{"capacitance=7"};
    QTest::newRow("mains transformer, one winding")
        << "mains-transformer" << QStringList{"core-type=sh",           "mains-voltage-v=220",   "windings=1",
                                              "winding-1-voltage-v=12", "winding-1-current-a=2", "core-section-cm2=10"}
        << "designed" << QStringList{"overall-power=36",
                                     "recommended-section=1.7",
                                     "mains-turns=815",
                                     "mains-current=0.12",
                                     "mains-wire-diameter=0.2",
                                     "winding-1-turns=44",
                                     "winding-1-wire-diameter=0.85"};
    // In a bridge each diode carries half the 1 A load, 0.5 A on average. characteristic-voltage
    // appears only because characteristic-current-a is given.
    QTest::newRow("rectifier bridge with its load characteristic")
        << "rectifier" << QStringList{"circuit=bridge",   "core-type=shl",     "rectified-voltage-v=12",
                                      "ripple-percent=1", "load-current-a=1", "characteristic-current-a=0.5"}
        << "designed"
        << QStringList{"winding-voltage=12.3",      "winding-current=1.529",         "peak-diode-current=2.936",
                       "average-diode-current=0.5", "effective-diode-current=1.081", "capacitance=31597",
                       "transformer-power=19",      "characteristic-voltage=13.7"};
    // The core section given, 0.5 cm2, is at least the 0.4 required by step 1, so step 2 runs. A
    // 0.1 cm2 core is refused in the later-step rows.
    QTest::newRow("push-pull converter, both steps")
        << "push-pull-converter"
        << QStringList{"output-voltage-v=12", "load-current-a=1",     "saturation-induction-t=0.3",
                       "frequency-khz=20",    "supply-voltage-v=12",  "efficiency=0.8",
                       "current-gain=20",     "core-section-cm2=0.5", "base-emitter-voltage-v=0.8"}
        << "designed"
        << QStringList{"peak-collector-voltage=30",
                       "peak-collector-current=1.82",
                       "required-section=0.4",
                       "r1=1090.9",
                       "r2=48.5",
                       "w1-turns=9",
                       "w2-turns=12",
                       "w3-turns=4.1",
                       "w1-wire-diameter=0.81",
                       "w2-wire-diameter=0.6"};
    // A 1.5 cm2 window lets the core carry the 78 W. With 1 cm2 the refusals row shows
    // core-too-small and 66.7 W.
    QTest::newRow("half-bridge converter, both steps")
        << "half-bridge-converter" << kHalfBridge + QStringList{"window-area-cm2=1.5", "core-section-cm2=1"}
        << "designed"
        << QStringList{"overall-power=78", "w1-turns=38", "w2-turns=3", "w1-wire-diameter=0.34",
                       "w2-wire-diameter=1.34"};
    // A 1:4 impedance ratio on 50 ohm gives 200 ohm at the output and a voltage ratio of 1:sqrt(4)
    // = 1:2. The line impedance is the geometric mean, sqrt(50 x 200) = 100.
    QTest::newRow("line transformer 1:4 with 100 W")
        << "line-transformer" << kLineTransformer + QStringList{"through-power-w=100"} << "designed"
        << QStringList{"output-impedance=200", "voltage-ratio=1:2", "ring-section=0.24",
                       "line-impedance=100",   "turns=8.6",         "line-length=197.8",
                       "recommended-section=1"};
    // Sum output: 450 + 1000 = 1450 and 550 + 1000 = 1550. The range text keeps a leading blank.
    // The products are grouped by order in the window's own wording.
    QTest::newRow("combination sum, F1 450 to 550")
        << "combination-frequencies" << QStringList{"output=sum", "f1-from-khz=450", "f1-to-khz=550", "f2-khz=1000"}
        << "computed"
        << QStringList{"output-lower=1450", "output-upper=1550", "output-range= 1450 - 1550",
                       "products= [3-го порядка 3F1, 2F2-F1] [6-го порядка 5F1-F2, 3F2-3F1] [9-го порядка 4F2-5F1]"};
    // With F2 varied, the range runs from 900 - 1000 = -100 to 1000 - 1000 = 0.
    QTest::newRow("combination difference, F2 variable")
        << "combination-frequencies" << QStringList{"variable=f2", "f1-khz=1000", "f2-from-khz=900", "f2-to-khz=1000"}
        << "computed" << QStringList{"output-range=-100 - 0"};
    // (12 - 5) V / (1 + 2) mA = 2.333 kOhm, the ballast carrying both the zener and the load
    // current.
    QTest::newRow("stabiliser 12 V to 5 V")
        << "stabiliser"
        << QStringList{"input-voltage-v=12", "zener-voltage-v=5", "zener-current-ma=1", "load-current-ma=2"}
        << "computed" << QStringList{"ballast-resistance=2.333"};
    // 1 / (2 pi x 10 MHz x 100 pF) = 159 ohm, shown as 0.16 (kOhm).
    QTest::newRow("reactance of 100 pF at 10 MHz")
        << "reactance" << QStringList{"frequency-unit=mhz", "element-value=100", "frequency=10"} << "computed"
        << QStringList{"reactance=0.16"};
    // 2 pi x 7 MHz x 10 uH = 439.8, shown as 440.
    QTest::newRow("reactance of 10 uH at 7 MHz")
        << "reactance" << QStringList{"element=inductor", "frequency-unit=mhz", "element-value=10", "frequency=7"}
        << "computed" << QStringList{"reactance=440"};
    // The lower resistor takes the output's share of the total: R2 = 10 x 5 / 12 = 4.167, and R1 =
    // 10 - 4.167 = 5.833.
    QTest::newRow("resistive divider 12 V to 5 V")
        << "voltage-divider" << QStringList{"input-voltage-v=12", "output-voltage-v=5", "total=10"} << "computed"
        << QStringList{"r1=5.833", "r2=4.167"};
}

// Runs one worked example and requires exit code 0, the calculator's name and outcome echoed, and
// no error. Each shown result must exist with its exact text and a "unit" key. Its numeric value
// is also checked when its text reads as a number.
void TestKelvraCalc::workedExamples() {
    QFETCH(QString, calculator);
    QFETCH(QStringList, inputs);
    QFETCH(QString, outcome);
    QFETCH(QStringList, shown);
    const Finished run = runCalc(QStringList{calculator} + options(inputs));
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value("calculator").toString(), calculator);
    QCOMPARE(report.value("outcome").toString(), outcome);
    QVERIFY(!report.contains("error"));
    for (const QString& pair : shown) {
        const qsizetype at = pair.indexOf('=');
        const QJsonObject result = resultNamed(report, pair.left(at));
        QVERIFY2(!result.isEmpty(), qPrintable("no result " + pair.left(at)));
        QCOMPARE(result.value("text").toString(), pair.mid(at + 1));
        // Only the key's presence is required, so a result with an empty unit passes.
        QVERIFY(result.contains("unit"));
        // The number agrees with its text wherever the result is a number.
        bool numeric = false;
        // Texts such as "1:2", "---" or "none: ..." do not read as numbers and skip the value
        // check.
        const double value = pair.mid(at + 1).toDouble(&numeric);
        if (numeric)
            QCOMPARE(result.value("value").toDouble(), value);
    }
    // Every input given is echoed with the value read.
    const QJsonObject echoed = report.value("inputs").toObject();
    // Only the input names are checked here, not the values read. The names are cut at the first
    // '=' as in options().
    for (const QString& pair : inputs)
        QVERIFY2(echoed.contains(pair.left(pair.indexOf('='))), qPrintable(pair));
}

// Rows of wrong command lines, each expected to end with exit code 2.
void TestKelvraCalc::badUsage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");  // the input the error names; empty: none
    QTest::addColumn<QString>("reason"); // a part of the reason
    QTest::newRow("unknown calculator") << QStringList{"flux-capacitor"} << "calculator"
                                        << "no such calculator";
    QTest::newRow("tolerance without a series")
        << (QStringList{"band-pass-filter"} + options({"centre-frequency-khz=1", "bandwidth-khz=0.1", "gain=1",
                                                       "capacitance-nf=10", "tolerance-percent=5"}))
        << "tolerance-percent"
        << "needs --series";
    // An unknown option is named in the reason only. No input of the calculator is involved, so
    // the error's input is empty.
    QTest::newRow("unknown option") << QStringList{"stabiliser", "--voltage", "3"} << ""
                                    << "voltage";
    QTest::newRow("missing input") << QStringList{"stabiliser", "--input-voltage-v",  "12", "--zener-voltage-v",
                                                  "5",          "--zener-current-ma", "1"}
                                   << "load-current-ma"
                                   << "required";
    QTest::newRow("value that is no number")
        << (QStringList{"flat-capacitor"} +
            options({"permittivity=1", "plates=two", "plate-area-cm2=10", "thickness-mm=1"}))
        << "plates"
        << "not a number";
    QTest::newRow("choice that is not offered")
        << (QStringList{"bipolar-amplifier"} +
            options({"transistor=KT000", "supply-voltage-v=24", "upper-frequency-mhz=30", "cutoff-angle-deg=90",
                     "output-power-w=10"}))
        << "transistor"
        << "not one of";
    QTest::newRow("cutoff angle off the list")
        << (QStringList{"bipolar-amplifier"} +
            options({"transistor=KT903", "supply-voltage-v=24", "upper-frequency-mhz=30", "cutoff-angle-deg=45",
                     "output-power-w=10"}))
        << "cutoff-angle-deg"
        << "not one of";
    // Unloaded Q 30 at the presets raises the low-efficiency question. It is offered as choices 1
    // to 3 (see the question rows), so 4 is bad usage, not a refusal.
    QTest::newRow("answer that is not a choice")
        << (QStringList{"pi-network"} + options(with(kPiNetworkPresets, {"unloaded-q=30"})) +
            QStringList{"--answer", "4"})
        << "answer"
        << "does not answer low-efficiency";
    // With --text the report is plain text. Only the outcome word and the reason's fragment are
    // looked for, and no input is checked.
    QTest::newRow("no calculator at all") << QStringList{"--text", "--answer", "1"} << ""
                                          << "answer";
}

// Bad usage gives exit code 2. For a JSON report it names the input and part of the reason, and it
// carries no results.
void TestKelvraCalc::badUsage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, reason);
    const Finished run = runCalc(arguments);
    QCOMPARE(run.exitCode, 2);
    // The text form cannot be parsed as JSON, so it is checked by substring and the JSON checks
    // below are skipped.
    if (arguments.contains("--text")) {
        QVERIFY2(run.out.contains("bad-usage") && run.out.contains(reason.toUtf8()), run.out.constData());
        return;
    }
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value("outcome").toString(), QString("bad-usage"));
    const QJsonObject error = report.value("error").toObject();
    QCOMPARE(error.value("input").toString(), input);
    QVERIFY2(error.value("reason").toString().contains(reason), qPrintable(error.value("reason").toString()));
    QVERIFY(report.value("results").toArray().isEmpty());
}

// Rows the program reads but declines to design, each expected to end with exit code 3. "shown"
// lists results kept despite the refusal. When it is empty, the results array must be empty too.
void TestKelvraCalc::refusals_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QStringList>("shown"); // results shown all the same
    // Zero fails the common check that an input be greater than 0.
    QTest::newRow("not greater than 0, the windows' common check")
        << "stabiliser"
        << QStringList{"input-voltage-v=12", "zener-voltage-v=5", "zener-current-ma=0", "load-current-ma=2"}
        << "zener-current-ma"
        << "refused" << QStringList{};
    QTest::newRow("outside the accepted range")
        << "pi-network" << with(kPiNetworkPresets, {"cutoff-angle-deg=181"}) << "cutoff-angle-deg"
        << "refused" << QStringList{};
    // An outer diameter equal to the inner one is refused, and the error names the outer diameter.
    QTest::newRow("two inputs out of relation")
        << "toroid"
        << QStringList{"inductance-uh=10", "permeability=2000", "outer-diameter-mm=10", "inner-diameter-mm=10",
                       "height-mm=5"}
        << "outer-diameter-mm"
        << "refused" << QStringList{};
    // 50 ohm at 1 THz: c1 is 3.18E-06 nF, smaller than any capacitor made; the design stays shown.
    QTest::newRow("a part no series value fits")
        << "passive-filter"
        << QStringList{"order=3", "load-resistance-ohm=50", "cutoff-frequency-khz=1e9", "series=E24"} << "series"
        << "refused" << QStringList{"c1=3.18E-06", "l2=1.59E-05"};
    // The worked examples design Cauer 9. Order 3 has no Cauer prototype and is refused, naming
    // the order.
    QTest::newRow("order without a prototype")
        << "passive-filter"
        << QStringList{"characteristic=cauer", "order=3", "load-resistance-ohm=50", "cutoff-frequency-khz=1000"}
        << "order"
        << "refused" << QStringList{};
    QTest::newRow("beyond the transistor's limits")
        << "bipolar-amplifier"
        << QStringList{"transistor=KT903", "supply-voltage-v=24", "upper-frequency-mhz=30", "cutoff-angle-deg=90",
                       "output-power-w=1000"}
        << "output-power-w"
        << "refused" << QStringList{};
    // An emission of 1 A is below the 1.03 A peak anode current of step 1, which stays shown.
    QTest::newRow("emission exceeded, stage 1 still shown")
        << "tube-common-cathode" << with(kCathodeStage1, {"emission-current-a=1"}) << "emission-current-a"
        << "refused" << QStringList{"peak-anode-current=1.03"};
    QTest::newRow("core too small, its power shown")
        << "half-bridge-converter" << kHalfBridge + QStringList{"window-area-cm2=1", "core-section-cm2=1"}
        << "core-section-cm2"
        << "core-too-small" << QStringList{"overall-power=78", "core-power=66.7"};
    QTest::newRow("line too long for the highest frequency")
        << "line-transformer" << with(kLineTransformer + QStringList{"through-power-w=100"}, {"upper-frequency-mhz=300"})
        << "upper-frequency-mhz"
        << "line-too-long" << QStringList{"recommended-section=1"};
    // Answer 3 to the low-efficiency question gives the two-section outcome, with the filtration
    // named as the input at fault.
    QTest::newRow("a single section cannot serve")
        << "pi-network" << with(kPiNetworkPresets, {"unloaded-q=30"}) + QStringList{"answer=3"} << "filtration-db"
        << "two-section-network" << QStringList{};
}

// Exit code 3 for every kind of refusal, whatever the outcome word. The error names the input and
// gives a non-empty reason. Results are present exactly when the row lists some, and each listed
// text must match.
void TestKelvraCalc::refusals() {
    QFETCH(QString, calculator);
    QFETCH(QStringList, inputs);
    QFETCH(QString, input);
    QFETCH(QString, outcome);
    QFETCH(QStringList, shown);
    const Finished run = runCalc(QStringList{calculator} + options(inputs));
    QCOMPARE(run.exitCode, 3);
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value("outcome").toString(), outcome);
    const QJsonObject error = report.value("error").toObject();
    QCOMPARE(error.value("input").toString(), input);
    QVERIFY(!error.value("reason").toString().isEmpty());
    QCOMPARE(report.value("results").toArray().size() > 0, !shown.isEmpty());
    for (const QString& pair : shown) {
        const qsizetype at = pair.indexOf('=');
        QCOMPARE(resultNamed(report, pair.left(at)).value("text").toString(), pair.mid(at + 1));
    }
}

// Rows for the pi-network's questions. Answers are consumed in order, one per question asked. Exit
// code 4 means a question was left unanswered, 0 designed and 3 refused. "filtration" is checked
// only for designed rows, so 0.0 there is a placeholder.
void TestKelvraCalc::piNetworkQuestions_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("asked"); // ids of the questions answered, in order
    QTest::addColumn<QString>("left");      // id of the question left without an answer
    QTest::addColumn<double>("filtration"); // the least filtration the design reaches, when designed
    QTest::newRow("three choices, no answer")
        << QStringList{"unloaded-q=30"} << QStringList{} << 4 << QStringList{} << "low-efficiency" << 0.0;
    QTest::newRow("accept the efficiency")
        << QStringList{"unloaded-q=30"} << QStringList{"1"} << 0 << QStringList{"low-efficiency"} << "" << 40.0;
    // Choice 2 asks for a new filtration, and 30 dB then still needs a Q reserve. The question
    // left open is q-reserve.
    QTest::newRow("lower filtration, then the Q reserve still asked")
        << QStringList{"unloaded-q=30"} << QStringList{"2", "30"} << 4
        << QStringList{"low-efficiency", "new-filtration-db"} << "q-reserve" << 0.0;
    QTest::newRow("lower filtration and a reserve")
        << QStringList{"unloaded-q=30"} << QStringList{"2", "30", "1.5"} << 0
        << QStringList{"low-efficiency", "new-filtration-db", "q-reserve"} << "" << 30.0;
    // 55 dB cannot be reached, and "yes" leads to asking for a new value, which no answer gives.
    QTest::newRow("filtration not reachable: yes, then a new value")
        << QStringList{"unloaded-q=30", "filtration-db=55"} << QStringList{"yes"} << 4
        << QStringList{"lower-filtration"} << "new-filtration-db" << 0.0;
    // A load of 79 ohm with filtration 20 dB puts the design below the critical Q, and only the
    // reserve is asked.
    QTest::newRow("below the critical Q: the reserve")
        << QStringList{"load-resistance-ohm=79", "unloaded-q=150", "filtration-db=20"} << QStringList{"1.5"} << 0
        << QStringList{"q-reserve"} << "" << 20.0;
    // A reserve of 1.9 is refused with exit code 3. It is still listed among the questions
    // answered.
    QTest::newRow("a reserve out of its range is refused")
        << QStringList{"load-resistance-ohm=79", "unloaded-q=150", "filtration-db=20"} << QStringList{"1.9"} << 3
        << QStringList{"q-reserve"} << "" << 0.0;
}

// The answers become repeated --answer options in the order given.
void TestKelvraCalc::piNetworkQuestions() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, answers);
    QFETCH(int, exitCode);
    QFETCH(QStringList, asked);
    QFETCH(QString, left);
    QFETCH(double, filtration);
    QStringList arguments = QStringList{"pi-network"} + options(with(kPiNetworkPresets, changes));
    for (const QString& answer : answers)
        arguments << "--answer" << answer;
    const Finished run = runCalc(arguments);
    QCOMPARE(run.exitCode, exitCode);
    const QJsonObject report = parsed(run.out);
    QStringList answered;
    QStringList used;
    // Every question answered is listed with its id, the answer used and a non-empty text. The
    // order of the list is the order asked.
    for (const QJsonValue& question : report.value("questions").toArray()) {
        answered << question.toObject().value("id").toString();
        used << question.toObject().value("answer").toString();
        QVERIFY(!question.toObject().value("text").toString().isEmpty());
    }
    QCOMPARE(answered, asked);
    // The answers used must be the leading ones given. With exit code 4 the open question has no
    // entry, so its list is as long as "asked".
    QCOMPARE(used, answers.mid(0, used.size()));
    // A run left with no open question has no "question" object, and the empty string read from it
    // matches an empty "left".
    QCOMPARE(report.value("question").toObject().value("id").toString(), left);
    if (exitCode == 4)
        QCOMPARE(report.value("outcome").toString(), QString("unanswered"));
    if (exitCode == 0) {
        QCOMPARE(report.value("outcome").toString(), QString("designed"));
        // A design reached through the questions carries the same full set of results as the
        // preset design.
        QCOMPARE(report.value("results").toArray().size(), 33); // the 23 of the window and 10 of the analysis
        // A Q reserve raises the loaded Q, so the filtration reached may exceed the one asked for.
        QVERIFY(resultNamed(report, "filtration").value("value").toDouble() >= filtration);
    }
}

void TestKelvraCalc::batchOnStandardInput() {
    const QByteArray lines = "{\"input-voltage-v\": 12, \"zener-voltage-v\": 9, \"zener-current-ma\": 10, "
                             "\"load-current-ma\": 20}\n"
                             "{\"input-voltage-v\": \"12\", \"zener-voltage-v\": 5, \"zener-current-ma\": 1, "
                             "\"load-current-ma\": 2}\n"
                             "\n"
                             "{\"input-voltage-v\": 12, \"zener-voltage-v\": 5, \"zener-current-ma\": -1, "
                             "\"load-current-ma\": 2}\n";
    const Finished run = runCalc({"stabiliser", "--json", "-"}, lines);
    // The worst of the designs sets the exit code: one refused, so 3 over the blank line's 2.
    QCOMPARE(run.exitCode, 3);
    // trimmed() drops only the final newline, so each input line, the blank one too, must leave
    // one output line.
    const QList<QByteArray> out = run.out.trimmed().split('\n');
    // Output line N answers input line N, the blank line too.
    QCOMPARE(out.size(), 4);
    const QStringList expected{"0.1", "2.333", "", ""};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject report = parsed(out[i]);
        QCOMPARE(report.value("calculator").toString(), QString("stabiliser"));
        // Each report carries the number of the input line it answers, counted from 1.
        QCOMPARE(report.value("line").toInt(), i + 1);
        QCOMPARE(resultNamed(report, "ballast-resistance").value("text").toString(), expected[i]);
    }
    QCOMPARE(parsed(out[2]).value("outcome").toString(), QString("bad-usage"));
    QCOMPARE(parsed(out[2]).value("error").toObject().value("line").toInt(), 3);
    QVERIFY(parsed(out[2]).value("error").toObject().value("reason").toString().startsWith("line 3: the line is blank"));
    QCOMPARE(parsed(out[3]).value("error").toObject().value("input").toString(), QString("zener-current-ma"));
    QCOMPARE(parsed(out[3]).value("error").toObject().value("line").toInt(), 4);

    // Inputs on the command line hold for every line that does not give its own.
    const Finished variants =
        runCalc(QStringList{"toroid", "--json", "-"} +
                    options({"outer-diameter-mm=20", "inner-diameter-mm=10", "height-mm=5", "permeability=2000"}),
                "{\"inductance-uh\": 10}\n{\"inductance-uh\": 100}\n"
                "{\"inductance-uh\": 10, \"permeability\": 100}\n");
    QCOMPARE(variants.exitCode, 0);
    const QList<QByteArray> variantLines = variants.out.trimmed().split('\n');
    QCOMPARE(variantLines.size(), 3);
    QStringList turns;
    for (const QByteArray& line : variantLines)
        turns << resultNamed(parsed(line), "turns").value("text").toString();
    // N^2 = 7.5 for 10 uH at a permeability of 2000: 75 for 100 uH (8.66), 150 at 100 (12.25).
    QCOMPARE(turns, (QStringList{"3", "9", "12"}));

    // Lines may name their own calculator and carry the answers; a broken line is bad usage.
    const QByteArray mixed = "{\"calculator\": \"toroid\", \"inductance-uh\": 10, \"permeability\": 2000, "
                             "\"outer-diameter-mm\": 20, \"inner-diameter-mm\": 10, \"height-mm\": 5}\n"
                             "{\"calculator\": \"pi-network\", \"output-power-w\": 1000, \"anode-voltage-v\": 1500, "
                             "\"frequency-mhz\": 3.6, \"voltage-utilisation\": 0.95, \"load-resistance-ohm\": 50, "
                             "\"cutoff-angle-deg\": 90, \"unloaded-q\": 30, \"output-capacitance-pf\": 20, "
                             "\"filtration-db\": 40, \"band-edge-attenuation-db\": 1.5, \"answers\": [\"1\"]}\n"
                             "{\"calculator\": \"toroid\", \"inductance-uh\": 10,\n";
    // No calculator is given on the command line, so each line must name one. The pi-network line,
    // with unloaded Q 30 and answer 1, is designed as in the question rows. The third line breaks
    // off inside its object.
    const Finished mixedRun = runCalc({"--json", "-"}, mixed);
    // No line is refused, so the broken line's bad usage sets the exit code to 2.
    QCOMPARE(mixedRun.exitCode, 2);
    const QList<QByteArray> mixedOut = mixedRun.out.trimmed().split('\n');
    QCOMPARE(mixedOut.size(), 3);
    QCOMPARE(resultNamed(parsed(mixedOut[0]), "turns").value("text").toString(), QString("3"));
    QCOMPARE(parsed(mixedOut[1]).value("outcome").toString(), QString("designed"));
    QCOMPARE(parsed(mixedOut[2]).value("outcome").toString(), QString("bad-usage"));
    QCOMPARE(parsed(mixedOut[2]).value("error").toObject().value("line").toInt(), 3);
}

// In text form, the two lines after "results:" hold the name, the value and the unit text, each
// indented two spaces. Labels such as "outcome" are padded to a common column.
void TestKelvraCalc::textOutputIsAligned() {
    const Finished run = runCalc(QStringList{"voltage-divider", "--text"} +
                                 options({"input-voltage-v=12", "output-voltage-v=5", "total=10"}));
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    // Requiring an index above 0 means something, such as the outcome, comes before the results
    // header.
    const qsizetype results = lines.indexOf("results:");
    QVERIFY(results > 0);
    QCOMPARE(lines.mid(results + 1, 2), (QStringList{"  r1  5.833 as total", "  r2  4.167 as total"}));
    QVERIFY(lines.contains("outcome     computed"));
}

// --list prints one calculator a line, its name as the first word. The names must appear in
// exactly this order and number. Help for one calculator names each option with the kind of value
// it takes and lists a choice option's choices.
void TestKelvraCalc::listAndHelpNameEveryCalculatorAndInput() {
    const Finished list = runCalc({"--list"});
    QCOMPARE(list.exitCode, 0);
    QStringList names;
    for (const QByteArray& line : list.out.trimmed().split('\n'))
        names << QString::fromUtf8(line).section(' ', 0, 0);
    const QStringList expected{"pi-network",
                               "bipolar-amplifier",
                               "fet-amplifier",
                               "tube-common-cathode",
                               "tube-common-grid",
                               "passive-filter",
                               "active-filter",
                               "band-pass-filter",
                               "stripline-filter",
                               "coupled-section",
                               "toroid",
                               "pot-core",
                               "lc-circuit",
                               "coil",
                               "planar-capacitor",
                               "flat-capacitor",
                               "cylindrical-capacitor",
                               "mains-transformer",
                               "rectifier",
                               "push-pull-converter",
                               "half-bridge-converter",
                               "line-transformer",
                               "combination-frequencies",
                               "stabiliser",
                               "reactance",
                               "voltage-divider"};
    QCOMPARE(names, expected);
    const Finished help = runCalc({"rectifier", "--help"});
    QCOMPARE(help.exitCode, 0);
    // "half-wave, full-wave," checks that the rectifier's circuit choices are spelt out in the
    // help.
    for (const char* option :
         {"--circuit <choice>", "--core-type <choice>", "--rectified-voltage-v <number>", "--ripple-percent <number>",
          "--load-current-a <number>", "--characteristic-current-a <number>", "half-wave, full-wave,"})
        QVERIFY2(help.out.contains(option), option);
}


// Rows where step 1 succeeds and a later step's input is refused. The exit code is 3, the earlier
// results stay in both "results" and "values", and the later step's result appears in neither.
void TestKelvraCalc::laterStepRefusalKeepsEarlierResults_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("input");   // the later step's input refused
    QTest::addColumn<QStringList>("kept"); // the earlier step's results, as the window keeps them
    QTest::addColumn<QString>("absent");  // the later step's result, not shown
    const QStringList bridge{"circuit=bridge",   "core-type=shl",    "rectified-voltage-v=12",
                             "ripple-percent=1", "load-current-a=1"};
    // 2.5 A lies outside 0.1 to 2 times the 1 A load current.
    QTest::newRow("rectifier characteristic out of range")
        << "rectifier" << bridge + QStringList{"characteristic-current-a=2.5"} << "characteristic-current-a"
        << QStringList{"winding-voltage=12.3", "winding-current=1.529", "peak-diode-current=2.936",
                       "average-diode-current=0.5", "effective-diode-current=1.081", "capacitance=31597",
                       "transformer-power=19"}
        << "characteristic-voltage";
    // A negative residual voltage is refused at step 2, and the stage-1 currents remain.
    QTest::newRow("grounded grid, negative residual voltage")
        << "tube-common-grid" << kGridStage1 + QStringList{"residual-anode-voltage-v=-1", "peak-grid-voltage-v=60"}
        << "residual-anode-voltage-v"
        << QStringList{"quiescent-dissipation=90", "peak-anode-current=1.05", "anode-direct-current=0.33"}
        << "anode-dissipation";
    QTest::newRow("grounded cathode, negative residual voltage")
        << "tube-common-cathode"
        << kCathodeStage1 + QStringList{"peak-grid-voltage-v=60", "residual-anode-voltage-v=-1"}
        << "residual-anode-voltage-v"
        << QStringList{"quiescent-dissipation=300", "anode-direct-current=0.33", "peak-anode-current=1.03",
                       "anode-current-amplitude=0.52"}
        << "average-output-power";
    // A residual voltage above the 1500 V anode voltage is refused like a negative one.
    QTest::newRow("grounded cathode, residual voltage above the anode voltage")
        << "tube-common-cathode"
        << kCathodeStage1 + QStringList{"peak-grid-voltage-v=60", "residual-anode-voltage-v=1600"}
        << "residual-anode-voltage-v" << QStringList{"quiescent-dissipation=300", "peak-anode-current=1.03"}
        << "average-output-power";
    // Step 1 asks for a section of at least 0.4 cm2; 0.1 cm2 is refused.
    QTest::newRow("push-pull converter, core section below the required one")
        << "push-pull-converter"
        << QStringList{"output-voltage-v=12", "load-current-a=1",     "saturation-induction-t=0.3",
                       "frequency-khz=20",    "supply-voltage-v=12",  "efficiency=0.8",
                       "current-gain=20",     "core-section-cm2=0.1", "base-emitter-voltage-v=0.8"}
        << "core-section-cm2"
        << QStringList{"peak-collector-voltage=30", "peak-collector-current=1.82", "required-section=0.4"} << "r1";
}

// Each kept result must also have a number in "values", so a refused design still gives its
// earlier figures at full precision.
void TestKelvraCalc::laterStepRefusalKeepsEarlierResults() {
    QFETCH(QString, calculator);
    QFETCH(QStringList, inputs);
    QFETCH(QString, input);
    QFETCH(QStringList, kept);
    QFETCH(QString, absent);
    const Finished run = runCalc(QStringList{calculator} + options(inputs));
    QCOMPARE(run.exitCode, 3);
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value("error").toObject().value("input").toString(), input);
    for (const QString& pair : kept) {
        const qsizetype at = pair.indexOf('=');
        QCOMPARE(resultNamed(report, pair.left(at)).value("text").toString(), pair.mid(at + 1));
        QVERIFY(report.value("values").toObject().value(pair.left(at)).isDouble());
    }
    QVERIFY(resultNamed(report, absent).isEmpty());
    QVERIFY(!report.value("values").toObject().contains(absent));
}

// The search's figures: the window says "KQ= 0 и КПД КП= 98.83%" here.
void TestKelvraCalc::piNetworkReserveQuestionQuotesTheSearch() {
    // These inputs stop at the q-reserve question, with exit code 4. The same design, answered
    // with 1.5, is saved in saveWritesTheDesignComputed.
    const QStringList inputs{"output-power-w=400",     "anode-voltage-v=2000",      "output-capacitance-pf=20",
                             "load-resistance-ohm=100", "cutoff-angle-deg=100",     "unloaded-q=500",
                             "voltage-utilisation=0.85", "frequency-mhz=7.05",      "filtration-db=10",
                             "band-edge-attenuation-db=4"};
    const Finished run = runCalc(QStringList{"pi-network"} + options(inputs));
    QCOMPARE(run.exitCode, 4);
    const QJsonObject question = parsed(run.out).value("question").toObject();
    QCOMPARE(question.value("id").toString(), QString("q-reserve"));
    const QString text = question.value("text").toString();
    // The question text must quote the figures of the search: the efficiency with a decimal point,
    // and "KQ = 0," followed by a comma.
    QVERIFY2(text.contains("efficiency 98.83 %") && text.contains("KQ = 0,"), qPrintable(text));
    QVERIFY2(text.contains("QK = 5.74"), qPrintable(text));
}

// Rows that place the calculator's name at different points among the arguments. The name must be
// told apart from option values in each position.
void TestKelvraCalc::calculatorAnywhereAmongTheArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    const QStringList stabiliser =
        options({"zener-current-ma=1", "load-current-ma=2", "input-voltage-v=12", "zener-voltage-v=5"});
    QTest::newRow("after a flag") << QStringList{"--text", "stabiliser"} + stabiliser << QByteArray();
    // mid(0, 4) puts two whole option pairs before the name, so no value is split from its option.
    QTest::newRow("after options with values") << stabiliser.mid(0, 4) + QStringList{"stabiliser"} + stabiliser.mid(4)
                                               << QByteArray();
    QTest::newRow("last") << stabiliser + QStringList{"stabiliser"} << QByteArray();
    // "-" is --json's value, so "stabiliser" after it is still the calculator and the inputs come
    // from standard input.
    QTest::newRow("after --json -") << QStringList{"--json", "-", "stabiliser"}
                                    << QByteArray("{\"zener-current-ma\": 1, \"load-current-ma\": 2, "
                                                  "\"input-voltage-v\": 12, \"zener-voltage-v\": 5}\n");
    // The first input is given as one "--name=value" argument, so mid(2) drops its separate pair
    // to avoid giving it twice.
    QTest::newRow("after --opt=value") << QStringList{"--zener-current-ma=1", "stabiliser"} + stabiliser.mid(2)
                                       << QByteArray();
}

// Every placement must give the same 2.333 kOhm. In text form the result line shows the name, the
// value and the unit.
void TestKelvraCalc::calculatorAnywhereAmongTheArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    const Finished run = runCalc(arguments, input);
    QCOMPARE(run.exitCode, 0);
    if (arguments.contains("--text")) {
        QVERIFY2(run.out.contains("ballast-resistance  2.333 kOhm"), run.out.constData());
        return;
    }
    QCOMPARE(resultNamed(parsed(run.out), "ballast-resistance").value("text").toString(), QString("2.333"));
}

// Answers on the command line hold for every line that gives none; a line's own answers replace them.
void TestKelvraCalc::answersHoldForEveryBatchLine() {
    // The --answer given before the options applies to each batch line.
    QStringList arguments{"pi-network", "--json", "-", "--answer", "1"};
    arguments += options(with(kPiNetworkPresets, {"unloaded-q=30"}));
    const Finished run = runCalc(arguments, "{}\n{\"answers\": [\"3\"]}\n{\"filtration-db\": 45}\n");
    QCOMPARE(run.exitCode, 3);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    const QStringList outcomes{"designed", "two-section-network", "designed"};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject report = parsed(lines[i]);
        QCOMPARE(report.value("outcome").toString(), outcomes[i]);
        // The first question's answer shows which answer each line used.
        QCOMPARE(report.value("questions").toArray().first().toObject().value("answer").toString(),
                 QString(i == 1 ? "3" : "1"));
    }
}

// Rows comparing the full-precision "values" with hand-computed numbers and with the rounded
// number in "results". NaN marks a result with text only, whose value must be JSON null.
void TestKelvraCalc::valuesKeepFullPrecision_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("expected"); // hand-computed, or NaN for a text-only result (null)
    QTest::addColumn<double>("shown");    // the rounded value of results
    // The cosine-pulse coefficients at a cutoff angle of 90 degrees: a0 = 1/pi, a2 = 2/(3 pi).
    QTest::newRow("pi-network k0 = 1/pi") << "pi-network" << kPiNetworkPresets << "k0" << 1 / M_PI << 0.318;
    QTest::newRow("pi-network k2 = 2/(3 pi)")
        << "pi-network" << kPiNetworkPresets << "k2" << 2 / (3 * M_PI) << 0.212;
    QTest::newRow("printed coil: no Q, a text") << "coil"
                                                << QStringList{"kind=printed", "mode=inductance", "outer-diameter-mm=30",
                                                               "inner-diameter-mm=10", "turns=5"}
                                                << "quality" << qQNaN() << qQNaN();
    // Without through-power-w the recommended section has only a text.
    QTest::newRow("line transformer without power: \"Нет\"")
        << "line-transformer" << kLineTransformer << "recommended-section" << qQNaN() << qQNaN();
}

// The report's "values" must have one entry per result. A text-only result is null there and has
// no "value" key among the results. Otherwise the full value must match within a relative 1e-12,
// while the result's own value is the rounded one.
void TestKelvraCalc::valuesKeepFullPrecision() {
    QFETCH(QString, calculator);
    QFETCH(QStringList, inputs);
    QFETCH(QString, result);
    QFETCH(double, expected);
    QFETCH(double, shown);
    const Finished run = runCalc(QStringList{calculator} + options(inputs));
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = parsed(run.out);
    const QJsonObject values = report.value("values").toObject();
    // One value for each result, and nothing else.
    QCOMPARE(values.size(), report.value("results").toArray().size());
    QVERIFY(values.contains(result));
    if (qIsNaN(expected)) {
        QVERIFY(values.value(result).isNull());
        QVERIFY(!resultNamed(report, result).contains("value"));
        return;
    }
    // The tolerance is relative to the expected value, so these rows need expected values other
    // than zero.
    QVERIFY(qAbs(values.value(result).toDouble() - expected) <= 1e-12 * qAbs(expected));
    QCOMPARE(resultNamed(report, result).value("value").toDouble(), shown);
}

// At full precision the results keep the relations of the design, which their rounded values lose:
// the pi-network's dissipation is its input less its output power (352.3 is not 1387.6 - 1035.4),
// and a transistor stage dissipates its supply power less the 10 W it gives.
void TestKelvraCalc::valuesHoldTheDesignsRelations() {
    const QJsonObject pi = parsed(runCalc(QStringList{"pi-network"} + options(kPiNetworkPresets)).out);
    const QJsonObject v = pi.value("values").toObject();
    // A relative tolerance of 1e-9 of the second value, looser than the 1e-12 of the precision
    // rows because these are differences and products of values.
    const auto close = [](double a, double b) { return qAbs(a - b) <= 1e-9 * qAbs(b); };
    QVERIFY(close(v.value("dissipated-power").toDouble(),
                  v.value("input-power").toDouble() - v.value("stage-output-power").toDouble()));
    // The same relation must fail on the rounded numbers. This shows the full values differ from
    // the rounded ones.
    QVERIFY(!close(resultNamed(pi, "dissipated-power").value("value").toDouble(),
                   resultNamed(pi, "input-power").value("value").toDouble() -
                       resultNamed(pi, "stage-output-power").value("value").toDouble()));
    // The efficiencies are in percent, hence the /100. The rounded 97 x 75 / 100 = 72.75 does not
    // give the shown 72, but the full values agree.
    QVERIFY(close(v.value("total-efficiency").toDouble(),
                  v.value("circuit-efficiency").toDouble() * v.value("stage-efficiency").toDouble() / 100));
    const QJsonObject bipolar =
        parsed(runCalc(QStringList{"bipolar-amplifier"} + options({"transistor=KT903", "supply-voltage-v=24",
                                                                    "upper-frequency-mhz=30", "cutoff-angle-deg=90",
                                                                    "output-power-w=10"}))
                   .out)
            .value("values")
            .toObject();
    QVERIFY(close(bipolar.value("collector-dissipation").toDouble(), bipolar.value("supply-power").toDouble() - 10));
}

void TestKelvraCalc::batchIdsAreEchoed() {
    const QByteArray lines = "{\"id\": \"first\", \"input-voltage-v\": 12}\n"
                             "{\"id\": 17, \"input-voltage-v\": 15}\n"
                             "{\"id\": {\"run\": 3}, \"input-voltage-v\": \"x\"}\n"
                             "{\"input-voltage-v\": 12}\n"
                             "not json\n";
    const Finished run = runCalc(QStringList{"stabiliser", "--json", "-"} +
                                     options({"zener-voltage-v=5", "zener-current-ma=1", "load-current-ma=2"}),
                                 lines);
    QCOMPARE(run.exitCode, 2);
    const QList<QByteArray> out = run.out.trimmed().split('\n');
    QCOMPARE(out.size(), 5);
    // An id is echoed with its JSON type, so the text, the number and the object come back as
    // given.
    QCOMPARE(parsed(out[0]).value("id").toString(), QString("first"));
    QCOMPARE(parsed(out[1]).value("id").toInt(), 17);
    QCOMPARE(parsed(out[2]).value("id").toObject().value("run").toInt(), 3);
    // A line without an id gets no "id" key, not a null one.
    QVERIFY(!parsed(out[3]).contains("id"));
    // The id is no input: it is not read, not echoed among the inputs, and not refused as unknown.
    QVERIFY(!parsed(out[0]).value("inputs").toObject().contains("id"));
    QCOMPARE(resultNamed(parsed(out[1]), "ballast-resistance").value("text").toString(), QString("3.333"));
    const QJsonObject badNumber = parsed(out[2]).value("error").toObject();
    QCOMPARE(badNumber.value("input").toString(), QString("input-voltage-v"));
    QCOMPARE(badNumber.value("line").toInt(), 3);
    // A line that is not JSON still has its own output line, which carries its line number.
    QCOMPARE(parsed(out[4]).value("error").toObject().value("line").toInt(), 5);
}

// Rows pairing present input names with old ones. Both runs must give identical results and
// values.
void TestKelvraCalc::oldNamesStillServe_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("old");
    QTest::addColumn<QString>("result");
    // Blanking the present name and filtering on "=." removes that pair. The old name then takes
    // its place with the same 250.
    QTest::newRow("grounded cathode: permitted-dissipation-w")
        << "tube-common-cathode" << kCathodeStage1
        << with(kCathodeStage1, {"permitted-anode-dissipation-w="}).filter(QRegularExpression("=.")) +
               QStringList{"permitted-dissipation-w=250"}
        << "quiescent-dissipation";
    const QStringList rectifier{"circuit=bridge", "rectified-voltage-v=12", "ripple-percent=1", "load-current-a=1"};
    // The old option --core with its old value, against --core-type with the present value.
    QTest::newRow("rectifier: --core strip-shl") << "rectifier" << rectifier + QStringList{"core-type=shl"}
                                                 << rectifier + QStringList{"core=strip-shl"} << "transformer-power";
    // Only the value is old here: "toroidal" stands for "ol" under the same option.
    QTest::newRow("rectifier: --core-type toroidal") << "rectifier" << rectifier + QStringList{"core-type=ol"}
                                                     << rectifier + QStringList{"core-type=toroidal"}
                                                     << "transformer-power";
    QTest::newRow("active filter: resistor-kohm")
        << "active-filter" << QStringList{"order=2", "resistance-kohm=10", "cutoff-frequency-hz=1000"}
        << QStringList{"order=2", "resistor-kohm=10", "cutoff-frequency-hz=1000"} << "c1";
    QTest::newRow("line transformer: high- and low-frequency-mhz")
        << "line-transformer" << kLineTransformer
        << with(kLineTransformer, {"upper-frequency-mhz=", "lower-frequency-mhz="}).filter(QRegularExpression("=.")) +
               QStringList{"high-frequency-mhz=30", "low-frequency-mhz=1.8"}
        << "turns";
    // The old four-option form of the reactance, from the 10 uH at 7 MHz worked example, against
    // the present form with units in the names.
    QTest::newRow("reactance: element, frequency-unit, frequency, element-value")
        << "reactance" << QStringList{"inductance-uh=10", "frequency-mhz=7"}
        << QStringList{"element=inductor", "frequency-unit=mhz", "element-value=10", "frequency=7"} << "reactance";
}

// Runs the present and old forms of one design. Both must succeed with identical "results" and
// "values". Except for the reactance, they must echo the same input names, so old names are
// reported under the present ones.
void TestKelvraCalc::oldNamesStillServe() {
    QFETCH(QString, calculator);
    QFETCH(QStringList, present);
    QFETCH(QStringList, old);
    QFETCH(QString, result);
    const Finished now = runCalc(QStringList{calculator} + options(present));
    const Finished before = runCalc(QStringList{calculator} + options(old));
    QCOMPARE(now.exitCode, 0);
    QCOMPARE(before.exitCode, 0);
    const QJsonObject a = parsed(now.out);
    const QJsonObject b = parsed(before.out);
    QVERIFY(!resultNamed(a, result).isEmpty());
    QCOMPARE(b.value("results"), a.value("results"));
    QCOMPARE(b.value("values"), a.value("values"));
    // The inputs are echoed under their present names (the reactance's old inputs were not renamed
    // one for one and are echoed as given).
    if (calculator != "reactance")
        QCOMPARE(b.value("inputs").toObject().keys(), a.value("inputs").toObject().keys());
}

// The help lists old names in their own section, after its heading, each with the name that
// replaced it. Only the present name is listed as a <number> option. Giving the old and the
// present name together is bad usage, and the error names the old one.
void TestKelvraCalc::oldNamesAreListedInHelp() {
    const Finished help = runCalc({"tube-common-cathode", "--help"});
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    const qsizetype old = text.indexOf("Old names");
    QVERIFY(old > 0);
    QVERIFY(text.indexOf("--permitted-dissipation-w  now --permitted-anode-dissipation-w") > old);
    QVERIFY(text.contains("--permitted-anode-dissipation-w <number>"));
    QVERIFY(!text.contains("--permitted-dissipation-w <number>"));
    const Finished rectifier = runCalc({"rectifier", "--help"});
    QVERIFY(rectifier.out.contains("--core  now --core-type"));
    // The rectifier's old value is listed with its option and its present value.
    QVERIFY(rectifier.out.contains("--core-type strip-shl  now shl"));
    // Both names at once are bad usage.
    const Finished both = runCalc(QStringList{"tube-common-cathode"} + options(kCathodeStage1) +
                                  QStringList{"--permitted-dissipation-w", "250"});
    QCOMPARE(both.exitCode, 2);
    QCOMPARE(parsed(both.out).value("error").toObject().value("input").toString(),
             QString("permitted-dissipation-w"));
}

// Rows of transistor names typed in Latin, Cyrillic or mixed letters. "named" is the window's own
// text, which mixes the two alphabets; for example, KT920А ends in a Cyrillic А.
void TestKelvraCalc::latinSpellingsOfNames_data() {
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named"); // the window's list text
    QTest::addColumn<QStringList>("inputs");
    const QStringList bipolar{"supply-voltage-v=12", "upper-frequency-mhz=30", "cutoff-angle-deg=90",
                              "output-power-w=2"};
    const QStringList fet{"supply-voltage-v=28", "upper-frequency-mhz=30", "cutoff-angle-deg=90", "output-power-w=2"};
    QTest::newRow("KT920A, all Latin") << "bipolar-amplifier" << "transistor" << "KT920A" << "KT920А" << bipolar;
    QTest::newRow("КТ920А, all Cyrillic") << "bipolar-amplifier" << "transistor" << "КТ920А" << "KT920А" << bipolar;
    QTest::newRow("KT922B for KT922В") << "bipolar-amplifier" << "transistor" << "KT922B" << "KT922В" << bipolar;
    QTest::newRow("KP901") << "fet-amplifier" << "transistor" << "KP901" << "КП901" << fet;
}

// The typed spelling must be accepted and echoed as the window's text, and it must give exactly
// the values of that text. The help must list the window's text followed by its Latin spelling in
// brackets.
void TestKelvraCalc::latinSpellingsOfNames() {
    QFETCH(QString, calculator);
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QFETCH(QStringList, inputs);
    const Finished typedRun = runCalc(QStringList{calculator, "--" + option, typed} + options(inputs));
    const Finished namedRun = runCalc(QStringList{calculator, "--" + option, named} + options(inputs));
    QCOMPARE(typedRun.exitCode, 0);
    QCOMPARE(namedRun.exitCode, 0);
    QCOMPARE(parsed(typedRun.out).value("inputs").toObject().value(option).toString(), named);
    QCOMPARE(parsed(typedRun.out).value("values"), parsed(namedRun.out).value("values"));
    // Both spellings are listed.
    const Finished help = runCalc({calculator, "--help"});
    // Replaces only the four Cyrillic letters that occur in these names with their Latin
    // look-alikes, so "КП901" becomes "KP901".
    const QString latin = QString(named).replace(QString::fromUtf8("А"), "A").replace(QString::fromUtf8("В"), "B")
                              .replace(QString::fromUtf8("К"), "K").replace(QString::fromUtf8("П"), "P");
    // simplified() collapses line breaks and runs of blanks, so the help's layout does not matter.
    QVERIFY2(QString::fromUtf8(help.out).simplified().contains(named + " (" + latin + ")"), qPrintable(latin));
}

// Rows of typed numbers, with exit code 2 for a refused text and 0 plus the value read for an
// accepted one. A comma and three digits after a non-zero integer part ("1,000") is refused. A
// comma is read as a decimal point before four digits or after 0 ("1,2345", "0,125").
void TestKelvraCalc::numbersAreReadStrictly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<double>("read"); // when accepted
    QTest::newRow("thousands separator") << "1,000" << 2 << 0.0;
    QTest::newRow("trailing letters") << "12abc" << 2 << 0.0;
    QTest::newRow("nan") << "nan" << 2 << 0.0;
    QTest::newRow("inf") << "inf" << 2 << 0.0;
    QTest::newRow("overflow") << "1e999" << 2 << 0.0;
    QTest::newRow("two separators") << "1.2.3" << 2 << 0.0;
    QTest::newRow("hexadecimal of the windows") << "&H10" << 2 << 0.0;
    QTest::newRow("decimal comma") << "1,5" << 0 << 1.5;
    QTest::newRow("decimal comma before four digits") << "1,2345" << 0 << 1.2345;
    QTest::newRow("zero and a comma before three digits") << "0,125" << 0 << 0.125;
    QTest::newRow("exponent") << "2.5e1" << 0 << 25.0;
}

// Each typed text is given as the zener current of a stabiliser whose other inputs are fixed. A
// refusal must name that input and quote the text in its reason. An accepted text must be echoed
// as the number read.
void TestKelvraCalc::numbersAreReadStrictly() {
    QFETCH(QString, typed);
    QFETCH(int, exitCode);
    QFETCH(double, read);
    const QStringList rest = options({"load-current-ma=2", "input-voltage-v=120", "zener-voltage-v=5"});
    const Finished run = runCalc(QStringList{"stabiliser", "--zener-current-ma", typed} + rest);
    QCOMPARE(run.exitCode, exitCode);
    const QJsonObject report = parsed(run.out);
    if (exitCode == 2) {
        QCOMPARE(report.value("error").toObject().value("input").toString(), QString("zener-current-ma"));
        QVERIFY(report.value("error").toObject().value("reason").toString().contains(typed));
    } else {
        QCOMPARE(report.value("inputs").toObject().value("zener-current-ma").toDouble(), read);
    }
    // A JSON text in a batch is read by the same rule.
    const Finished batch = runCalc(QStringList{"stabiliser", "--json", "-"} + rest,
                                   QJsonDocument(QJsonObject{{"zener-current-ma", typed}}).toJson(QJsonDocument::Compact) +
                                       "\n");
    QCOMPARE(batch.exitCode, exitCode);
}

// --version prints the program name and a version of at least two dot-separated numbers at the
// start of its output.
void TestKelvraCalc::versionIsShown() {
    const Finished run = runCalc({"--version"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(QRegularExpression("^kelvra-calc \\d+\\.\\d+").match(QString::fromUtf8(run.out)).hasMatch(),
             run.out.constData());
}

// The error lists all missing inputs at once, in the calculator's own order and not the order on
// the command line, and the reason names each of them.
void TestKelvraCalc::everyMissingInputIsNamed() {
    const Finished run = runCalc({"stabiliser", "--input-voltage-v", "12"});
    QCOMPARE(run.exitCode, 2);
    const QJsonObject error = parsed(run.out).value("error").toObject();
    QCOMPARE(error.value("missing").toArray().toVariantList(),
             (QVariantList{"zener-current-ma", "load-current-ma", "zener-voltage-v"}));
    for (const char* name : {"zener-current-ma", "load-current-ma", "zener-voltage-v"})
        QVERIFY(error.value("reason").toString().contains(name));
    // Missing inputs of a later step are named with those of the first one.
    const Finished tube = runCalc(QStringList{"tube-common-grid", "--peak-grid-voltage-v", "60"} +
                                  options(kGridStage1.mid(1)));
    QCOMPARE(tube.exitCode, 2);
    QCOMPARE(parsed(tube.out).value("error").toObject().value("missing").toArray().toVariantList(),
             (QVariantList{"anode-voltage-v", "residual-anode-voltage-v"}));
    // A missing input of any step stops the run before step 1, so no results are kept.
    QVERIFY(parsed(tube.out).value("results").toArray().isEmpty());
}

// The coil's Q estimate and the combination range are written by the windows with a leading blank.
void TestKelvraCalc::textKeepsTheWindowsBlanks() {
    const Finished coil = runCalc(QStringList{"coil", "--text"} + options({"length-mm=20", "outer-diameter-mm=10",
                                                                            "wire-diameter-mm=0.5", "inductance-uh=10"}));
    QCOMPARE(coil.exitCode, 0);
    // The window's leading blank of " 166" is kept after the column padding of the text form.
    QVERIFY2(QString::fromUtf8(coil.out).split('\n').contains("  quality             166"), coil.out.constData());
    const Finished range = runCalc(QStringList{"combination-frequencies", "--text"} +
                                   options({"output=sum", "f1-from-khz=450", "f1-to-khz=550", "f2-khz=1000"}));
    QVERIFY2(QString::fromUtf8(range.out).split('\n').contains("  output-range   1450 - 1550 kHz"),
             range.out.constData());
}

// Every number option carries its unit in its name, unless it is a pure number.
void TestKelvraCalc::everyNumberOptionNamesItsUnit() {
    // The suffix after the last hyphen must be one of these units, anchored at the end of the
    // name.
    static const QRegularExpression unit("-(w|v|a|ma|hz|khz|mhz|pf|nf|uf|h|mh|uh|mm|cm2|ohm|kohm|deg|db|percent|t)$");
    // Names of inputs that are plain numbers without a unit, exempt from the suffix rule.
    const QStringList pure{"runs", "seed", "voltage-utilisation", "unloaded-q", "order", "gain", "permeability", "permittivity",
                           "sections", "plates", "cylinders", "turns", "efficiency", "current-gain", "windings",
                           "total"};
    const Finished list = runCalc({"--list"});
    int checked = 0;
    for (const QByteArray& line : list.out.trimmed().split('\n')) {
        // Every calculator from --list is asked for its help, so a new calculator is checked
        // without a new row.
        const QString calculator = QString::fromUtf8(line).section(' ', 0, 0);
        const Finished help = runCalc({calculator, "--help"});
        // Only options shown as taking a <number> are checked; choices and flags are not.
        static const QRegularExpression number("--([a-z0-9-]+) <number>");
        for (auto it = number.globalMatch(QString::fromUtf8(help.out)); it.hasNext();) {
            const QString name = it.next().captured(1);
            QVERIFY2(unit.match(name).hasMatch() || pure.contains(name), qPrintable(calculator + ": " + name));
            ++checked;
        }
    }
    // A floor on the number of options checked, so a change in the help's format that matched
    // nothing cannot pass unseen.
    QVERIFY(checked > 90);
}

// A file of one JSON object over several lines (a design file) is one design; a file of one
// object a line stays a batch, its broken lines errors as before.
void TestKelvraCalc::designFileOfOneIndentedObject() {
    // The directory and its files are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("divider.kelvra.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One object over several indented lines, with a "schema" key besides the calculator and its
    // inputs.
    file.write("{\n    \"calculator\": \"voltage-divider\",\n    \"schema\": 1,\n    \"input-voltage-v\": 12,\n"
               "    \"output-voltage-v\": 3,\n    \"total\": 10\n}\n");
    file.close();
    const Finished run = runCalc({"--json", path});
    QCOMPARE(run.exitCode, 0);
    // No newline left after trimming means the file gave exactly one report.
    QCOMPARE(run.out.trimmed().count('\n'), 0);
    const QJsonObject report = parsed(run.out);
    QCOMPARE(report.value("line").toInt(), 1);
    // 3 V of 12 V across the lower part of 10: R2 = 2.5, R1 = 7.5.
    QCOMPARE(resultNamed(report, "r1").value("text").toString(), QString("7.5"));
    QCOMPARE(resultNamed(report, "r2").value("text").toString(), QString("2.5"));

    const QString lines = dir.filePath("lines.jsonl");
    QFile batch(lines);
    QVERIFY(batch.open(QIODevice::WriteOnly));
    // Two complete lines and a third that breaks off inside its object, so the file is read as a
    // batch.
    batch.write("{\"calculator\": \"voltage-divider\", \"input-voltage-v\": 12, \"output-voltage-v\": 3, "
                "\"total\": 10}\n"
                "{\"calculator\": \"voltage-divider\", \"input-voltage-v\": 12, \"output-voltage-v\": 6, "
                "\"total\": 10}\n"
                "{\"calculator\": \"voltage-divider\",\n");
    batch.close();
    const Finished broken = runCalc({"--json", lines});
    // Only the broken line fails, as bad usage, so the exit code is 2.
    QCOMPARE(broken.exitCode, 2);
    const QList<QByteArray> out = broken.out.trimmed().split('\n');
    QCOMPARE(out.size(), 3);
    // 6 V of 12 V across the lower part of 10 gives R2 = 5.
    QCOMPARE(resultNamed(parsed(out[1]), "r2").value("text").toString(), QString("5"));
    QCOMPARE(parsed(out[2]).value("error").toObject().value("line").toInt(), 3);
}

// --save writes the inputs read (defaults too) and the answers used; the file computes to the same
// results. Bad usage writes no file.
void TestKelvraCalc::saveWritesTheDesignComputed() {
    QTemporaryDir dir;
    const QString path = dir.filePath("pi.kelvra.json");
    // The same design as the q-reserve question test. The voltage utilisation is typed with a
    // decimal comma to check that the file stores the number read.
    const QStringList inputs{"pi-network",          "--output-power-w",         "400", "--anode-voltage-v", "2000",
                             "--output-capacitance-pf", "20",                   "--load-resistance-ohm", "100",
                             "--cutoff-angle-deg",  "100",                      "--unloaded-q", "500",
                             "--voltage-utilisation", "0,85",                   "--frequency-mhz", "7.05",
                             "--filtration-db",     "10",                       "--band-edge-attenuation-db", "4"};
    // Answer 1.5 to the q-reserve question completes the design, which is saved to `path`.
    const Finished first = runCalc(inputs + QStringList{"--answer", "1.5", "--save", path});
    QCOMPARE(first.exitCode, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = parsed(file.readAll());
    QCOMPARE(saved.value("calculator").toString(), QString("pi-network"));
    QCOMPARE(saved.value("schema").toInt(), 1);
    // "0,85" is stored as the number 0.85, not as the text typed.
    QCOMPARE(saved.value("voltage-utilisation").toDouble(), 0.85);
    // The answer is stored as a number in an array.
    QCOMPARE(saved.value("answers").toArray(), QJsonArray{1.5});
    const Finished again = runCalc({"--json", path});
    QCOMPARE(again.exitCode, 0);
    // Running the saved file must reproduce the first run's results exactly.
    QCOMPARE(parsed(again.out).value("results"), parsed(first.out).value("results"));

    const QString none = dir.filePath("none.kelvra.json");
    // "x" is no number, so the run is bad usage and --save must leave no file behind.
    const Finished bad = runCalc({"voltage-divider", "--input-voltage-v", "x", "--save", none});
    QCOMPARE(bad.exitCode, 2);
    QVERIFY(!QFile::exists(none));
    // The missing file is reported on standard error.
    QVERIFY(bad.err.contains("not written"));
}

// QTEST_GUILESS_MAIN supplies main() without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file. The slot defined below it is still run because
// the class declares it.
QTEST_GUILESS_MAIN(TestKelvraCalc)
#include "test_kelvra_calc.moc"

// The tolerance analysis of the same design with the same seed gives the same numbers to the last
// digit; another seed other builds. Tight parts keep nearly every build within the window.
void TestKelvraCalc::toleranceRunIsRepeatableForASeed() {
    // Five E24 parts at 1 % tolerance over 200 runs around the 1 kHz design of the passive E24
    // worked example.
    const QStringList design{"passive-filter", "--order", "5", "--load-resistance-ohm", "50", "--cutoff-frequency-khz",
                             "1", "--series", "E24", "--tolerance-percent", "1", "--runs", "200"};
    const QJsonObject first = parsed(runCalc(design + QStringList{"--seed", "5"}).out);
    const QJsonObject again = parsed(runCalc(design + QStringList{"--seed", "5"}).out);
    const QJsonObject other = parsed(runCalc(design + QStringList{"--seed", "6"}).out);
    QCOMPARE(first.value("outcome").toString(), QStringLiteral("designed"));
    // The whole "values" object must match exactly for the same seed.
    QCOMPARE(first.value("values"), again.value("values"));
    // A different seed must move at least the 5th-percentile cutoff.
    QVERIFY(first.value("values").toObject().value("cutoff-p5-hz") != other.value("values").toObject().value("cutoff-p5-hz"));
    // With 1 % parts, at least 99 % of the 200 builds must lie within the window.
    QVERIFY2(first.value("values").toObject().value("yield-percent").toDouble() >= 99,
             qPrintable(resultNamed(first, "yield-percent").value("text").toString()));
    const double standard = first.value("values").toObject().value("cutoff-standard-hz").toDouble();
    // The cutoff of the standard parts must be within 2 % of the 1 kHz asked for; the worked
    // example puts it 1 % away.
    QVERIFY2(std::fabs(standard / 1000 - 1) < 0.02, qPrintable(QString::number(standard)));
    // The yield's unit is the percent sign, unlike the "-percent" suffix of the input names.
    QCOMPARE(resultNamed(first, "yield-percent").value("unit").toString(), QStringLiteral("%"));
}
