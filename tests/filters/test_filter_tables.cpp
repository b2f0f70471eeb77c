#include "filters/component_value.h"
#include "filters/filter_tables.h"

#include <cmath>

#include <QTest>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::FilterKind)
Q_DECLARE_METATYPE(kelvra::PassiveCharacteristic)
Q_DECLARE_METATYPE(kelvra::ActiveCharacteristic)
Q_DECLARE_METATYPE(kelvra::StriplineCharacteristic)
Q_DECLARE_METATYPE(kelvra::PrototypeLookup)

namespace {
QList<double> cells(const PrototypeCells& c, int order) {
    QList<double> list;
    for (int k = 1; k <= order; ++k)
        list << c[k];
    return list;
}
bool unusedCellsEmpty(const PrototypeCells& c, int order) {
    for (int k = 0; k < int(c.size()); ++k)
        if ((k == 0 || k > order) && c[k] != 0)
            return false;
    return true;
}
} // namespace

class TestFilterTables : public QObject {
    Q_OBJECT
private slots:
    void passiveRows_data();
    void passiveRows();
    void activeRows_data();
    void activeRows();
    void activeRowsMatchSolvedPoles_data();
    void activeRowsMatchSolvedPoles();
    void componentRounding_data();
    void componentRounding();
    void striplineRows_data();
    void striplineRows();
    void refusedRows_data();
    void refusedRows();
    void substrates_data();
    void substrates();
    void drawings_data();
    void drawings();
};

void TestFilterTables::passiveRows_data() {
    QTest::addColumn<PassiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<double>>("g");
    QTest::addColumn<QList<double>>("resonating");
    using P = PassiveCharacteristic;
    const QList<double> none;
    QTest::newRow("Butterworth 3 mirrored") << P::Butterworth << 3 << QList<double>{1, 2, 1} << none;
    QTest::newRow("Butterworth 9 mirrored")
        << P::Butterworth << 9 << QList<double>{0.347, 1, 1.532, 1.879, 2, 1.879, 1.532, 1, 0.347} << none;
    QTest::newRow("Chebyshev 5 mirrored")
        << P::Chebyshev << 5 << QList<double>{1.144, 1.371, 1.972, 1.371, 1.144} << none;
    QTest::newRow("Chebyshev 7 mirrored")
        << P::Chebyshev << 7 << QList<double>{1.178, 1.423, 2.094, 1.574, 2.094, 1.423, 1.178} << none;
    QTest::newRow("Butterworth 5") << P::Butterworth << 5 << QList<double>{0.618, 1.618, 2, 1.618, 0.618} << none;
    QTest::newRow("Butterworth 7") << P::Butterworth << 7 << QList<double>{0.445, 1.247, 1.802, 2, 1.802, 1.247, 0.445}
                                   << none;
    QTest::newRow("Chebyshev 3") << P::Chebyshev << 3 << QList<double>{1.028, 1.147, 1.028} << none;
    QTest::newRow("Chebyshev 9") << P::Chebyshev << 9
                                 << QList<double>{1.193, 1.443, 2.132, 1.617, 2.202, 1.617, 2.132, 1.443, 1.193}
                                 << none;
    QTest::newRow("Cauer 5 with resonating capacitors")
        << P::Cauer << 5 << QList<double>{1.085, 1.293, 1.791, 1.143, 0.974} << QList<double>{0, 0.0768, 0, 0.1979, 0};
    QTest::newRow("Cauer 7 with resonating capacitors")
        << P::Cauer << 7 << QList<double>{1.066, 1.274, 1.553, 0.912, 1.375, 0.941, 0.806}
        << QList<double>{0, 0.1385, 0, 0.6788, 0, 0.490, 0};
    QTest::newRow("Cauer 9 with resonating capacitors")
        << P::Cauer << 9 << QList<double>{1.078, 1.301, 1.534, 0.874, 1.113, 0.725, 1.244, 0.959, 0.82}
        << QList<double>{0, 0.1316, 0, 0.7738, 0, 1.0616, 0, 0.4803, 0};
}

void TestFilterTables::passiveRows() {
    QFETCH(PassiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(QList<double>, g);
    QFETCH(QList<double>, resonating);
    const PassivePrototypeResult r = passivePrototype(characteristic, order);
    QCOMPARE(r.lookup, PrototypeLookup::Found);
    QCOMPARE(cells(r.prototype.g, order), g);
    QVERIFY(unusedCellsEmpty(r.prototype.g, order));
    if (resonating.isEmpty())
        QVERIFY(unusedCellsEmpty(r.prototype.resonatingCap, 0));
    else
        QCOMPARE(cells(r.prototype.resonatingCap, order), resonating);
}

void TestFilterTables::activeRows_data() {
    QTest::addColumn<ActiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<double>>("k");
    using A = ActiveCharacteristic;
    QTest::newRow("Bessel 2") << A::Bessel << 2 << QList<double>{1.362, 0.4539};
    QTest::newRow("Bessel 3") << A::Bessel << 3 << QList<double>{2.099, 1.217, 0.2824};
    QTest::newRow("Bessel 4") << A::Bessel << 4 << QList<double>{1.095, 0.4466, 1.507, 0.2581};
    QTest::newRow("Bessel 5 corrected third-order section")
        << A::Bessel << 5 << QList<double>{2.227, 0.8912, 0.2769, 1.566, 0.2072};
    QTest::newRow("Bessel 6") << A::Bessel << 6 << QList<double>{0.9545, 0.4072, 1.085, 0.3229, 1.612, 0.171};
    QTest::newRow("Butterworth 2") << A::Butterworth << 2 << QList<double>{2.12, 0.47};
    QTest::newRow("Butterworth 3") << A::Butterworth << 3 << QList<double>{2.37, 2.59, 0.325};
    QTest::newRow("Butterworth 4 corrected first section")
        << A::Butterworth << 4 << QList<double>{3.92, 0.255, 1.62, 0.6159};
    QTest::newRow("Butterworth 5") << A::Butterworth << 5 << QList<double>{2.16, 4.31, 0.2138, 1.85, 0.54};
    QTest::newRow("Butterworth 6") << A::Butterworth << 6 << QList<double>{5.79, 0.1726, 2.12, 0.47, 1.55, 0.644};
    QTest::newRow("Chebyshev 2") << A::Chebyshev << 2 << QList<double>{2.73, 0.3319};
    QTest::newRow("Chebyshev 3 corrected k3") << A::Chebyshev << 3 << QList<double>{4.21, 5.84, 0.165};
    QTest::newRow("Chebyshev 4") << A::Chebyshev << 4 << QList<double>{10.75, 0.094, 4.45, 0.8};
    QTest::newRow("Chebyshev 5") << A::Chebyshev << 5 << QList<double>{6.96, 16.56, 0.06065, 6.4, 0.3637};
    QTest::newRow("Chebyshev 6 corrected k2 and k4")
        << A::Chebyshev << 6 << QList<double>{24.12, 0.04184, 8.82, 0.2031, 6.46, 1.24};
}

// The coefficients solved from the poles of each characteristic (Bessel and Butterworth 3 dB down at
// the cutoff, 1 dB Chebyshev at its ripple edge), five digits, section by section as the cascades
// group them. The Bessel poles are those of the unit-delay polynomial divided by its 3 dB frequency
// (1.36165, 1.75567, 2.11392, 2.42741, 2.70340 for orders 2..6).
void TestFilterTables::activeRowsMatchSolvedPoles_data() {
    QTest::addColumn<ActiveCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<double>>("solved");
    using A = ActiveCharacteristic;
    const QList<QList<double>> bessel{{1.3617, 0.45388},
                                      {2.0994, 1.2171, 0.28238},
                                      {1.0948, 0.44655, 1.5072, 0.25808},
                                      {2.2272, 0.89124, 0.27688, 1.5663, 0.2072},
                                      {0.95451, 0.40724, 1.0855, 0.32287, 1.6118, 0.17102}};
    const QList<QList<double>> butterworth{{2.1213, 0.4714},
                                           {2.3749, 2.591, 0.32503},
                                           {3.9197, 0.25512, 1.6236, 0.61592},
                                           {2.1669, 4.3163, 0.21384, 1.8541, 0.53934},
                                           {5.7956, 0.17255, 2.1213, 0.4714, 1.5529, 0.64395}};
    const QList<QList<double>> chebyshev{{2.7329, 0.33189},
                                         {4.2142, 5.8394, 0.16542},
                                         {10.75, 0.094297, 4.4528, 0.8038},
                                         {6.9674, 16.542, 0.060652, 6.4046, 0.3637},
                                         {24.123, 0.041842, 8.8297, 0.20307, 6.4638, 1.2406}};
    for (int order = 2; order <= 6; ++order) {
        QTest::newRow(qPrintable(QStringLiteral("Bessel %1").arg(order))) << A::Bessel << order << bessel[order - 2];
        QTest::newRow(qPrintable(QStringLiteral("Butterworth %1").arg(order)))
            << A::Butterworth << order << butterworth[order - 2];
        QTest::newRow(qPrintable(QStringLiteral("Chebyshev %1").arg(order)))
            << A::Chebyshev << order << chebyshev[order - 2];
    }
}

void TestFilterTables::activeRowsMatchSolvedPoles() {
    QFETCH(ActiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(QList<double>, solved);
    const ActiveCoefficientsResult r = activeCoefficients(characteristic, order);
    QCOMPARE(r.lookup, PrototypeLookup::Found);
    for (int k = 1; k <= order; ++k)
        QVERIFY2(std::fabs(r.k[k] / solved[k - 1] - 1) <= 0.005,
                 qPrintable(QStringLiteral("k%1 = %2, solved %3").arg(k).arg(r.k[k]).arg(solved[k - 1])));
}

void TestFilterTables::componentRounding_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("shown");
    QTest::newRow("three digits at the given decimals") << 15.91549 << 1 << 15.9;
    QTest::newRow("one digit at 1 decimal gets two more") << 3.97887 << 1 << 3.98;
    QTest::newRow("below the last decimal: not 0") << 0.041234 << 1 << 0.0412;
    QTest::newRow("capacitor at 4 decimals") << 0.0074802 << 4 << 0.00748;
    QTest::newRow("many digits stay at the given decimals") << 1234.5678 << 2 << 1234.57;
    QTest::newRow("half to even at the extended decimal") << 0.0125 << 1 << 0.0125;
    QTest::newRow("rounding up into the next decade") << 0.099996 << 1 << 0.1;
    QTest::newRow("negative value") << -0.041234 << 1 << -0.0412;
    QTest::newRow("zero") << 0.0 << 3 << 0.0;
}

void TestFilterTables::componentRounding() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, shown);
    QCOMPARE(roundComponent(value, decimals), shown);
}

void TestFilterTables::activeRows() {
    QFETCH(ActiveCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(QList<double>, k);
    const ActiveCoefficientsResult r = activeCoefficients(characteristic, order);
    QCOMPARE(r.lookup, PrototypeLookup::Found);
    QCOMPARE(cells(r.k, order), k);
    QVERIFY(unusedCellsEmpty(r.k, order));
}

void TestFilterTables::striplineRows_data() {
    QTest::addColumn<StriplineCharacteristic>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<double>>("g");
    using S = StriplineCharacteristic;
    QTest::newRow("Butterworth 2") << S::Butterworth << 2 << QList<double>{1.414, 1.414};
    QTest::newRow("Butterworth 8 mirrored")
        << S::Butterworth << 8 << QList<double>{0.3902, 1.111, 1.663, 1.962, 1.962, 1.663, 1.111, 0.3902};
    QTest::newRow("Chebyshev 3 mirrored") << S::Chebyshev << 3 << QList<double>{1.3451, 1.1412, 1.3451};
    QTest::newRow("Chebyshev 9 mirrored")
        << S::Chebyshev << 9 << QList<double>{1.502, 1.357, 2.42, 1.481, 2.48, 1.481, 2.42, 1.357, 1.502};
    QTest::newRow("Butterworth 3") << S::Butterworth << 3 << QList<double>{1, 2, 1};
    QTest::newRow("Butterworth 4") << S::Butterworth << 4 << QList<double>{0.7654, 1.848, 1.848, 0.7654};
    QTest::newRow("Butterworth 5") << S::Butterworth << 5 << QList<double>{0.618, 1.618, 2, 1.618, 0.618};
    QTest::newRow("Butterworth 6") << S::Butterworth << 6 << QList<double>{0.517, 1.414, 1.932, 1.932, 1.414, 0.517};
    QTest::newRow("Butterworth 7") << S::Butterworth << 7 << QList<double>{0.445, 1.247, 1.802, 2, 1.802, 1.247, 0.445};
    QTest::newRow("Butterworth 9") << S::Butterworth << 9
                                   << QList<double>{0.3473, 1, 1.532, 1.879, 2, 1.879, 1.532, 1, 0.3473};
    QTest::newRow("Chebyshev 4") << S::Chebyshev << 4 << QList<double>{1.146, 1.513, 1.513, 1.146};
    QTest::newRow("Chebyshev 5") << S::Chebyshev << 5 << QList<double>{1.456, 1.307, 2.283, 1.307, 1.456};
    QTest::newRow("Chebyshev 6") << S::Chebyshev << 6 << QList<double>{1.277, 1.528, 1.878, 1.878, 1.528, 1.277};
    QTest::newRow("Chebyshev 7") << S::Chebyshev << 7 << QList<double>{1.448, 1.343, 2.388, 1.451, 2.388, 1.343, 1.448};
    QTest::newRow("Chebyshev 8") << S::Chebyshev << 8
                                 << QList<double>{1.34, 1.508, 2.019, 1.844, 1.844, 2.019, 1.508, 1.34};
}

void TestFilterTables::striplineRows() {
    QFETCH(StriplineCharacteristic, characteristic);
    QFETCH(int, order);
    QFETCH(QList<double>, g);
    const StriplinePrototypeResult r = striplinePrototype(characteristic, order);
    QCOMPARE(r.lookup, PrototypeLookup::Found);
    QCOMPARE(cells(r.g, order), g);
    QVERIFY(unusedCellsEmpty(r.g, order));
}

void TestFilterTables::refusedRows_data() {
    QTest::addColumn<int>("table"); // 0 passive, 1 active, 2 stripline
    QTest::addColumn<int>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<PrototypeLookup>("expected");
    QTest::newRow("passive Cauer 3") << 0 << int(PassiveCharacteristic::Cauer) << 3
                                     << PrototypeLookup::CauerBelowFifthOrder;
    QTest::newRow("passive even order 4")
        << 0 << int(PassiveCharacteristic::Butterworth) << 4 << PrototypeLookup::OrderNotInTable;
    QTest::newRow("passive order 11") << 0 << int(PassiveCharacteristic::Chebyshev) << 11
                                      << PrototypeLookup::OrderNotInTable;
    QTest::newRow("passive order 1") << 0 << int(PassiveCharacteristic::Cauer) << 1 << PrototypeLookup::OrderNotInTable;
    QTest::newRow("active order 1") << 1 << int(ActiveCharacteristic::Bessel) << 1 << PrototypeLookup::OrderNotInTable;
    QTest::newRow("active order 7") << 1 << int(ActiveCharacteristic::Chebyshev) << 7
                                    << PrototypeLookup::OrderNotInTable;
    QTest::newRow("stripline Chebyshev 2")
        << 2 << int(StriplineCharacteristic::Chebyshev) << 2 << PrototypeLookup::ChebyshevBelowThirdOrder;
    QTest::newRow("stripline order 10") << 2 << int(StriplineCharacteristic::Butterworth) << 10
                                        << PrototypeLookup::OrderNotInTable;
    QTest::newRow("stripline order 1") << 2 << int(StriplineCharacteristic::Chebyshev) << 1
                                       << PrototypeLookup::OrderNotInTable;
}

void TestFilterTables::refusedRows() {
    QFETCH(int, table);
    QFETCH(int, characteristic);
    QFETCH(int, order);
    QFETCH(PrototypeLookup, expected);
    PrototypeLookup got = PrototypeLookup::Found;
    if (table == 0)
        got = passivePrototype(PassiveCharacteristic(characteristic), order).lookup;
    else if (table == 1)
        got = activeCoefficients(ActiveCharacteristic(characteristic), order).lookup;
    else
        got = striplinePrototype(StriplineCharacteristic(characteristic), order).lookup;
    QCOMPARE(got, expected);
}

void TestFilterTables::substrates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<bool>("known");
    QTest::newRow("glass-fibre laminate") << "Стеклотекстолит" << 4.8 << true;
    QTest::newRow("PTFE") << "Фторопласт" << 2.3 << true;
    QTest::newRow("ceramic") << "Керамика" << 6.8 << true;
    QTest::newRow("sapphire") << "Сапфирит" << 10.0 << true;
    QTest::newRow("case differs") << "керамика" << 0.0 << false;
    QTest::newRow("trailing blank") << "Керамика " << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
}

void TestFilterTables::substrates() {
    QFETCH(QString, name);
    QFETCH(double, permittivity);
    QFETCH(bool, known);
    const std::optional<double> er = substratePermittivity(name.toStdString());
    QCOMPARE(er.has_value(), known);
    if (known)
        QCOMPARE(*er, permittivity);
    QCOMPARE(int(substrateMaterials().size()), 4);
    QCOMPARE(QString::fromStdString(substrateMaterials().front().name), QStringLiteral("Стеклотекстолит"));
}

void TestFilterTables::drawings_data() {
    QTest::addColumn<bool>("active");
    QTest::addColumn<FilterKind>("kind");
    QTest::addColumn<int>("characteristic");
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("drawing");
    const int bw = int(PassiveCharacteristic::Butterworth), ch = int(PassiveCharacteristic::Chebyshev),
              ca = int(PassiveCharacteristic::Cauer);
    QTest::newRow("passive low-pass Butterworth 3") << false << FilterKind::LowPass << bw << 3 << 73;
    QTest::newRow("passive low-pass Chebyshev 9") << false << FilterKind::LowPass << ch << 9 << 79;
    QTest::newRow("passive low-pass Cauer 5") << false << FilterKind::LowPass << ca << 5 << 55;
    QTest::newRow("passive low-pass Cauer 3 has none") << false << FilterKind::LowPass << ca << 3 << 0;
    QTest::newRow("passive high-pass Chebyshev 3") << false << FilterKind::HighPass << ch << 3 << 63;
    QTest::newRow("passive high-pass Cauer 9") << false << FilterKind::HighPass << ca << 9 << 49;
    QTest::newRow("passive without order") << false << FilterKind::HighPass << bw << 0 << 0;
    QTest::newRow("passive even order") << false << FilterKind::LowPass << bw << 4 << 0;
    QTest::newRow("active low-pass 2") << true << FilterKind::LowPass << 0 << 2 << 92;
    QTest::newRow("active low-pass 6") << true << FilterKind::LowPass << 0 << 6 << 96;
    QTest::newRow("active high-pass 2") << true << FilterKind::HighPass << 0 << 2 << 82;
    QTest::newRow("active high-pass 6") << true << FilterKind::HighPass << 0 << 6 << 86;
    QTest::newRow("active without order") << true << FilterKind::LowPass << 0 << 0 << 0;
    QTest::newRow("active order 7") << true << FilterKind::HighPass << 0 << 7 << 0;
}

void TestFilterTables::drawings() {
    QFETCH(bool, active);
    QFETCH(FilterKind, kind);
    QFETCH(int, characteristic);
    QFETCH(int, order);
    QFETCH(int, drawing);
    QCOMPARE(active ? activeFilterDrawing(kind, order)
                    : passiveFilterDrawing(kind, PassiveCharacteristic(characteristic), order),
             drawing);
}

QTEST_GUILESS_MAIN(TestFilterTables)
#include "test_filter_tables.moc"
