// The SPICE netlists of the filter circuits, run by the real ngspice in batch mode: its AC sweep of
// each exported netlist agrees with Kelvra's own response within 0.1 dB at 20 frequencies, for a
// design of each circuit kind (passive ladder with Cauer branches, op-amp cascades, the
// multiple-feedback band-pass).
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/frequency_response.h"
#include "filters/passive_filter.h"
#include "filters/spice_netlist.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace kelvra;

namespace {

ResponseDesign passive(FilterKind kind, PassiveCharacteristic characteristic, int order, double ohms, double kHz) {
    const PassiveFilterResult r = designPassiveFilter({kind, characteristic, order, ohms, kHz});
    const bool cauer = characteristic == PassiveCharacteristic::Cauer;
    return {ladderCircuit({kind, r.order, ohms, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}}),
            kHz * 1000, kind == FilterKind::LowPass ? ResponseShape::LowPass : ResponseShape::HighPass,
            "Пассивный фильтр"};
}

ResponseDesign active(FilterKind kind, ActiveCharacteristic characteristic, int order, double hz, double fixed) {
    const ActiveFilterResult r = designActiveFilter({kind, characteristic, order, hz, fixed});
    const bool low = kind == FilterKind::LowPass;
    return {cascadeCircuit({kind, r.order, fixed, r.biasResistor_kOhm, low ? r.capacitor_uF : r.resistor_kOhm}), hz,
            low ? ResponseShape::LowPass : ResponseShape::HighPass, "Активный фильтр"};
}

ResponseDesign bandPass() {
    const BandPassResult r = designBandPass({10, 1, 5, 10});
    return {bandPassCircuit(r.design.r1_kOhm, r.design.r2_kOhm, r.design.r3_kOhm, 10), 10e3, ResponseShape::BandPass,
            "Активный полосовой фильтр"};
}

struct SpicePoint {
    double frequency_Hz;
    double level_dB;
};

// The rows "index frequency vdb(out) vp(out)" of ngspice's printed table.
std::vector<SpicePoint> printedTable(const QString& output) {
    static const QRegularExpression row(R"(^\s*\d+\s+([-+0-9.eE]+)\s+([-+0-9.eE]+)\s+([-+0-9.eE]+)\s*$)");
    std::vector<SpicePoint> points;
    for (const QString& line : output.split('\n')) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            points.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return points;
}

} // namespace

Q_DECLARE_METATYPE(kelvra::ResponseDesign)

class TestSpiceNetlist : public QObject {
    Q_OBJECT
private slots:
    void ngspiceAgreesWithTheResponse_data() {
        QTest::addColumn<ResponseDesign>("design");
        QTest::newRow("Cauer low-pass, order 7, 50 ohm, 10 MHz")
            << passive(FilterKind::LowPass, PassiveCharacteristic::Cauer, 7, 50, 10000);
        QTest::newRow("Chebyshev high-pass, order 5, 600 ohm, 3 kHz")
            << passive(FilterKind::HighPass, PassiveCharacteristic::Chebyshev, 5, 600, 3);
        QTest::newRow("active Butterworth low-pass, order 5, 1 kHz, 10 kOhm")
            << active(FilterKind::LowPass, ActiveCharacteristic::Butterworth, 5, 1000, 10);
        QTest::newRow("active Chebyshev high-pass, order 6, 300 Hz, 0.1 uF")
            << active(FilterKind::HighPass, ActiveCharacteristic::Chebyshev, 6, 300, 0.1);
        QTest::newRow("multiple-feedback band-pass, 10 kHz, Q 10, gain 5") << bandPass();
    }
    void ngspiceAgreesWithTheResponse() {
        QFETCH(ResponseDesign, design);
        const QString ngspice = QStandardPaths::findExecutable("ngspice");
        QVERIFY2(!ngspice.isEmpty(), "ngspice is installed by the build's bootstrap");

        QTemporaryDir dir;
        const QString path = dir.filePath("design.cir");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(spiceNetlist(design.circuit, design.title, plottedSweep(design))));
        file.close();

        QProcess run;
        run.start(ngspice, {"-b", path});
        QVERIFY(run.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(run.readAllStandardOutput());
        QCOMPARE(run.exitCode(), 0);
        const std::vector<SpicePoint> table = printedTable(output);
        QVERIFY2(table.size() >= 100, qPrintable(output.left(2000)));

        // 20 frequencies spread over the sweep; ngspice prints V(out), Kelvra plots outputScale times it.
        const double scale_dB = 20 * std::log10(design.circuit.outputScale);
        for (int k = 0; k < 20; ++k) {
            const SpicePoint& p = table[std::size_t(k) * (table.size() - 1) / 19];
            const double kelvra_dB = responseAt(design.circuit, p.frequency_Hz).gain_dB - scale_dB;
            QVERIFY2(std::fabs(p.level_dB - kelvra_dB) < 0.1,
                     qPrintable(QString("%1 Hz: ngspice %2 dB, Kelvra %3 dB").arg(p.frequency_Hz).arg(p.level_dB).arg(kelvra_dB)));
        }
    }

    // The netlist names the design and the simulator's nodes as the response view explains them.
    void netlistNamesTheDesignAndItsNodes() {
        const ResponseDesign design = passive(FilterKind::LowPass, PassiveCharacteristic::Butterworth, 3, 50, 1000);
        const std::string text = spiceNetlist(design.circuit, "Пассивный ФНЧ Баттерворта, 3 порядок", plottedSweep(design));
        QVERIFY(text.starts_with("* Пассивный ФНЧ Баттерворта, 3 порядок\n"));
        QVERIFY(text.find("\nV1 in 0 DC 0 AC 1 0\n") != std::string::npos);
        QVERIFY(text.find(" out ") != std::string::npos);
        QVERIFY(text.find("\n.ac dec 50 50000 2e+07\n") != std::string::npos);
        QVERIFY(text.find("E1 ") == std::string::npos);
        QVERIFY(text.ends_with(".print ac vdb(out) vp(out)\n.end\n"));
    }
};

QTEST_GUILESS_MAIN(TestSpiceNetlist)
#include "test_spice_netlist.moc"
