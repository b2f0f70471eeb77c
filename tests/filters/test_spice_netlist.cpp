// The SPICE netlists of every circuit a response view shows, run by the real ngspice in batch mode:
// its AC sweep of each exported netlist agrees with Kelvra's own response within 0.1 dB at 20
// frequencies, for a design of each circuit kind (passive ladder with Cauer branches, op-amp
// cascades, the multiple-feedback band-pass, the transmitter's pi-network with its coil's loss and
// load, the parallel and series resonant circuits).
#include "amplifiers/pi_network_analysis.h"
#include "components/lc_resonance_curve.h"
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/frequency_response.h"
#include "filters/passive_filter.h"
#include "filters/response_designs.h"
#include "filters/spice_netlist.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>

using namespace kelvra;

namespace {

constexpr double kPi = 3.14159265358979323846;

double dB(double magnitude) { return 20 * std::log10(magnitude); }

// One quantity ngspice prints, by the heading of its column, and what Kelvra computes for it at a
// frequency, in dB; a magnitude column (vm) is turned into dB before the two are compared.
struct Check {
    QString column;
    std::function<double(double frequency_Hz)> kelvra_dB;
    bool magnitude = false;
};

struct SpiceCase {
    std::string netlist;
    std::vector<Check> checks;
};

// A filter design: V(out) against Kelvra's response, which is outputScale times V(out).
SpiceCase filterCase(const ResponseDesign& design) {
    const double scale_dB = dB(design.circuit.outputScale);
    return {designNetlist(design),
            {{"vdb(out)", [design, scale_dB](double f) { return responseAt(design.circuit, f).gain_dB - scale_dB; }}}};
}

SpiceCase passive(FilterKind kind, PassiveCharacteristic characteristic, int order, double ohms, double kHz) {
    const PassiveFilterResult r = designPassiveFilter({kind, characteristic, order, ohms, kHz});
    const bool cauer = characteristic == PassiveCharacteristic::Cauer;
    return filterCase(passiveFilterResponse(
        {kind, r.order, ohms, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}}, characteristic, kHz));
}

SpiceCase active(FilterKind kind, ActiveCharacteristic characteristic, int order, double hz, double fixed) {
    const ActiveFilterResult r = designActiveFilter({kind, characteristic, order, hz, fixed});
    const bool low = kind == FilterKind::LowPass;
    return filterCase(activeFilterResponse(
        {kind, r.order, fixed, r.biasResistor_kOhm, low ? r.capacitor_uF : r.resistor_kOhm}, characteristic, hz));
}

SpiceCase bandPass() {
    const BandPassResult r = designBandPass({10, 1, 5, 10});
    return filterCase(bandPassResponse(r.design.r1Shown_kOhm, r.design.r2Shown_kOhm, r.design.r3Shown_kOhm, 10,
                                       r.design.centreFrequency_Hz));
}

// The transmitter's pi-network at 7.05 MHz, 777.77 W from 1234 V into 50 ohm, as the window designs it.
BuiltPiNetwork designedPiNetwork() {
    PiNetworkInputs in;
    in.outputPower_W = 777.77;
    in.anodeVoltage_V = 1234;
    in.frequency_MHz = 7.05;
    in.voltageUtilisation = 0.95;
    in.loadResistance_Ohm = 50;
    in.cutOffAngle_deg = 90;
    in.unloadedQ = 250;
    in.outputCapacitance_pF = 20;
    in.filtration_dB = 40;
    in.bandEdgeAttenuation_dB = 1.5;
    PiNetworkDesigner designer;
    if (designer.start(in) != PiNetworkOutcome::Finished)
        return {};
    return builtPiNetwork(in, designer.design());
}

// The plot shows the load voltage per ampere relative to f0 and |Zin|; the netlist gives the load
// voltage per ampere and the anode's voltage, its impedance.
SpiceCase piNetwork() {
    const BuiltPiNetwork network = designedPiNetwork();
    const PiNetworkResponse response(network);
    const double atF0_dB = dB(std::abs(PiNetworkCircuit(network).at(network.frequency_MHz * 1e6).transfer));
    return {piNetworkNetlist(network),
            {{"vdb(out)", [response, atF0_dB](double f) { return response.at(f).transfer_dB + atF0_dB; }},
             {"vm(in)", [response](double f) { return dB(response.at(f).inputImpedance_Ohm); }, true}}};
}

// 123.4 pF at 9.87 MHz, as LCpar computes the coil: |Z| of the parallel circuit in ohms and the
// current of the series circuit at 1 V, against the curves the view draws relative to their peaks.
SpiceCase lcCircuit() {
    const LcCircuitResult result = computeLcCircuit(LcUnknown::Inductance, 123.4, 9.87);
    const LcResonanceCurve parallel(LcConnection::Parallel, result);
    const LcResonanceCurve series(LcConnection::Series, result);
    return {lcCircuitNetlist(result),
            {{"vdb(out)", [parallel](double f) { return dB(parallel.magnitude(f)); }},
             {"db(i(v1))", [series](double f) { return dB(series.magnitude(f)); }}}};
}

// ngspice's printed tables, column by heading: "frequency" and each printed quantity, one value a
// row. A long print line is split over several tables, each with its index and frequency.
std::map<QString, std::vector<double>> printedColumns(const QString& output) {
    static const QRegularExpression number(R"(^[-+]?[0-9.]+([eE][-+]?\d+)?$)");
    std::map<QString, std::vector<double>> columns;
    QStringList heading;
    for (const QString& line : output.split('\n')) {
        const QStringList cells = line.split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
        if (cells.size() >= 2 && cells[0] == "Index") {
            heading = cells;
            continue;
        }
        if (heading.isEmpty() || cells.size() != heading.size() || !number.match(cells[0]).hasMatch())
            continue;
        for (qsizetype c = 1; c < cells.size(); ++c)
            if (number.match(cells[c]).hasMatch())
                columns[heading[c]].push_back(cells[c].toDouble());
    }
    return columns;
}

// Runs ngspice in batch mode on the netlist; its output, empty with a failure noted in *failure.
QString runNgspice(const std::string& netlist, QString* failure) {
    const QString ngspice = QStandardPaths::findExecutable("ngspice");
    if (ngspice.isEmpty()) {
        *failure = "ngspice is installed by the build's bootstrap";
        return {};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("design.cir");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(netlist)) < 0) {
        *failure = "cannot write " + path;
        return {};
    }
    file.close();
    QProcess run;
    run.start(ngspice, {"-b", path});
    if (!run.waitForFinished(60000) || run.exitCode() != 0) {
        *failure = "ngspice failed: " + QString::fromLocal8Bit(run.readAllStandardError()).left(2000);
        return {};
    }
    return QString::fromLocal8Bit(run.readAllStandardOutput());
}

} // namespace

Q_DECLARE_METATYPE(SpiceCase)

class TestSpiceNetlist : public QObject {
    Q_OBJECT
private slots:
    void ngspiceAgreesWithTheResponse_data() {
        QTest::addColumn<SpiceCase>("design");
        QTest::newRow("Cauer low-pass, order 7, 50 ohm, 10 MHz")
            << passive(FilterKind::LowPass, PassiveCharacteristic::Cauer, 7, 50, 10000);
        QTest::newRow("Chebyshev high-pass, order 5, 600 ohm, 3 kHz")
            << passive(FilterKind::HighPass, PassiveCharacteristic::Chebyshev, 5, 600, 3);
        QTest::newRow("active Butterworth low-pass, order 5, 1 kHz, 10 kOhm")
            << active(FilterKind::LowPass, ActiveCharacteristic::Butterworth, 5, 1000, 10);
        QTest::newRow("active Chebyshev high-pass, order 6, 300 Hz, 0.1 uF")
            << active(FilterKind::HighPass, ActiveCharacteristic::Chebyshev, 6, 300, 0.1);
        QTest::newRow("multiple-feedback band-pass, 10 kHz, Q 10, gain 5") << bandPass();
        QTest::newRow("pi-network, 7.05 MHz into 50 ohm") << piNetwork();
        QTest::newRow("LC circuit, 123.4 pF at 9.87 MHz") << lcCircuit();
    }
    void ngspiceAgreesWithTheResponse() {
        QFETCH(SpiceCase, design);
        QVERIFY(!design.netlist.empty());
        QString failure;
        const QString output = runNgspice(design.netlist, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const std::map<QString, std::vector<double>> columns = printedColumns(output);
        QVERIFY2(columns.count("frequency"), qPrintable(output.left(2000)));
        const std::vector<double>& frequencies = columns.at("frequency");
        for (const Check& check : design.checks) {
            QVERIFY2(columns.count(check.column), qPrintable(check.column + " missing in\n" + output.left(2000)));
            const std::vector<double>& values = columns.at(check.column);
            QVERIFY2(values.size() >= 100, qPrintable(output.left(2000)));
            // The first table's frequencies are those of every table.
            QVERIFY(values.size() <= frequencies.size());
            // 20 frequencies spread over the sweep.
            for (int k = 0; k < 20; ++k) {
                const std::size_t at = std::size_t(k) * (values.size() - 1) / 19;
                const double f = frequencies[at];
                const double spice_dB = check.magnitude ? dB(values[at]) : values[at];
                const double kelvra_dB = check.kelvra_dB(f);
                QVERIFY2(std::fabs(spice_dB - kelvra_dB) < 0.1,
                         qPrintable(QString("%1 at %2 Hz: ngspice %3 dB, Kelvra %4 dB")
                                        .arg(check.column).arg(f).arg(spice_dB).arg(kelvra_dB)));
            }
        }
    }

    // The netlist names the design and the simulator's nodes as the response view explains them.
    void netlistNamesTheDesignAndItsNodes() {
        const PassiveFilterResult r =
            designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Butterworth, 3, 50, 1000});
        const ResponseDesign design =
            passiveFilterResponse({FilterKind::LowPass, r.order, 50, r.element, {}}, PassiveCharacteristic::Butterworth, 1000);
        const std::string text = designNetlist(design);
        QVERIFY(text.starts_with("* Пассивный ФНЧ Баттерворта, 3 порядок\n"));
        QVERIFY(text.find("\nV1 in 0 DC 0 AC 1 0\n") != std::string::npos);
        QVERIFY(text.find(" out ") != std::string::npos);
        QVERIFY(text.find("\n.ac dec 50 50000 2e+07\n") != std::string::npos);
        QVERIFY(text.find("E1 ") == std::string::npos);
        QVERIFY(text.ends_with(".print ac vdb(out) vp(out)\n.end\n"));
    }

    // A strip filter's coupled lines have no netlist.
    void coupledLinesHaveNoNetlist() {
        ResponseDesign design;
        design.coupledLines = CoupledLineFilter{};
        QVERIFY(designNetlist(design).empty());
    }

    // The pi-network's netlist: the anode a 1 A current source at node in, C1 there, L1 with its
    // loss 2 pi f0 L1 / Qx on to the load at node out, C2 and Rn there; swept linearly over half to
    // six times f0, as plotted.
    void piNetworkNetlistIsTheAnalysedNetwork() {
        const BuiltPiNetwork n{.c1_pF = 230, .l1_uH = 2.42, .c2_pF = 1010, .load_Ohm = 50, .frequency_MHz = 7.05,
                               .unloadedQ = 250, .cutoffAngle_deg = 90};
        const std::string text = piNetworkNetlist(n);
        QVERIFY(text.starts_with("* П-контур: C1 230 пФ, L1 2.42 мкГ, C2 1010 пФ, 7.05 МГц\n"));
        const double loss = 2 * kPi * 7.05e6 * 2.42e-6 / 250; // 0.4287 ohm
        QVERIFY(std::fabs(loss - 0.42877) < 1e-4);
        for (const char* part : {"\nC1 in 0 2.3e-10\n", "\nL1 in n2 2.42e-06\n", "\nC2 out 0 1.01e-09\n",
                                 "\nR2 out 0 50\n", "\nI1 0 in DC 0 AC 1 0\n", "\n.ac lin 201 3525000 42300000\n",
                                 "\n.print ac vdb(out) vp(out) vm(in)\n"})
            QVERIFY2(text.find(part) != std::string::npos, part);
        const std::size_t at = text.find("\nR1 n2 out ");
        QVERIFY(at != std::string::npos);
        const double written = std::stod(text.substr(at + 11, text.find('\n', at + 1) - at - 11));
        QVERIFY2(std::fabs(written / loss - 1) < 1e-12, qPrintable(QString::number(written, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(TestSpiceNetlist)
#include "test_spice_netlist.moc"
