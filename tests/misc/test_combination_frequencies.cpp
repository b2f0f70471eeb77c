/*
 * Checks a mixer's combination-frequency calculation. computeCombinationFrequencies turns the
 * fixed and variable frequencies into an output range and an F1/F2 ratio range. scanProductWindows
 * samples that ratio range against a table of seventeen windows per output and joins the labels of
 * the windows it hits. The file keeps its own list of every product each label names, with its
 * coefficients, and derives each product's exact ratio from them. From that list the tests check
 * that every window holds its products, that each label names just those products with their
 * orders, and that fixed frequencies at each ratio find the label. Other tests trace worked
 * results, bounds, sampling edges and refusals.
 */
#include "misc/combination_frequencies.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace kelvra;

// The three enums serve as QTest data columns and QFETCH types, which needs them declared as
// metatypes.
Q_DECLARE_METATYPE(kelvra::MixerOutput)
Q_DECLARE_METATYPE(kelvra::VariableFrequency)
Q_DECLARE_METATYPE(kelvra::CombinationOutcome)

namespace {

std::span<const ProductWindow> windowsOf(MixerOutput output) {
    // Any output other than Sum picks the difference table.
    return output == MixerOutput::Sum ? sumProductWindows() : differenceProductWindows();
}

QString labelOf(MixerOutput output, int row) {
    // The row is not range-checked. The string_view carries its own length, and the label is
    // converted with that length rather than read up to a terminator.
    const std::string_view label = windowsOf(output)[std::size_t(row)].label;
    return QString::fromUtf8(label.data(), qsizetype(label.size()));
}

// A product m F1 + n F2 named in a label, in the row of the table that names it.
struct LabelProduct {
    // Which table the product belongs to, and so which equation gives its ratio.
    MixerOutput output;
    // Index into that table, from 0 to 16.
    int row;
    const char* text; // as the label writes it
    int m;            // coefficient of F1
    int n;            // coefficient of F2
};

using S = LabelProduct;
// Short names that keep the table below readable.
constexpr MixerOutput sum = MixerOutput::Sum;
constexpr MixerOutput diff = MixerOutput::Difference;

// Every product the labels name. On the sum F1 + F2 a product meets the output where
// (m - 1) x = 1 - n, on the difference F2 - F1 where (m + 1) x = 1 - n, x = F1 / F2.
const LabelProduct labelProducts[] = {
    S{sum, 0, "2F2-6F1", -6, 2},   S{sum, 1, "2F2-5F1", -5, 2},   S{sum, 2, "6F1", 6, 0},
    S{sum, 2, "2F2-4F1", -4, 2},   S{sum, 3, "5F1", 5, 0},        S{sum, 3, "2F2-3F1", -3, 2},
    S{sum, 4, "3F2-6F1", -6, 3},   S{sum, 5, "4F1", 4, 0},        S{sum, 5, "2F-2F1", -2, 2},
    S{sum, 5, "3F2-5F1", -5, 3},   S{sum, 6, "3F2-4F1", -4, 3},   S{sum, 6, "6F1-F2", 6, -1},
    S{sum, 7, "4F2-6F1", -6, 4},   S{sum, 8, "3F1", 3, 0},        S{sum, 8, "2F2-F1", -1, 2},
    S{sum, 8, "5F1-F2", 5, -1},    S{sum, 8, "3F2-3F1", -3, 3},   S{sum, 8, "4F2-5F1", -5, 4},
    S{sum, 9, "5F2-6F1", -6, 5},   S{sum, 10, "6F1-2F2", 6, -2},  S{sum, 10, "4F2-4F1", -4, 4},
    S{sum, 11, "4F1-F2", 4, -1},   S{sum, 11, "3F2-2F1", -2, 3},  S{sum, 11, "5F2-5F1", -5, 5},
    S{sum, 12, "6F2-6F1", -6, 6},  S{sum, 13, "5F1-2F2", 5, -2},  S{sum, 13, "4F2-3F1", -3, 4},
    S{sum, 14, "5F2-4F1", -4, 5},  S{sum, 14, "6F1-3F2", 6, -3},  S{sum, 15, "6F2-5F1", -5, 6},
    S{sum, 16, "2F1", 2, 0},       S{sum, 16, "2F2", 0, 2},       S{sum, 16, "3F1-f2", 3, -1},
    S{sum, 16, "3F2-F1", -1, 3},   S{sum, 16, "4F2-F1", -1, 4},   S{sum, 16, "4F1-2F2", 4, -2},
    S{sum, 16, "5F1-3F2", 5, -3},  S{sum, 16, "5F2-3F1", -3, 5},  S{diff, 0, "6F1", 6, 0},
    S{diff, 1, "5F1", 5, 0},       S{diff, 2, "4F1", 4, 0},       S{diff, 2, "2F2-6F1", -6, 2},
    S{diff, 3, "3F1", 3, 0},       S{diff, 3, "2F2-5F1", -5, 2},  S{diff, 4, "2F1", 2, 0},
    S{diff, 4, "5F1-F2", 5, -1},   S{diff, 4, "2F2-4F1", -4, 2},  S{diff, 5, "4F1-F2", 4, -1},
    S{diff, 5, "3F2-6F1", -6, 3},  S{diff, 6, "6F1-2F2", 6, -2},  S{diff, 7, "3F1-F2", 3, -1},
    S{diff, 7, "2F2-3F1", -3, 2},  S{diff, 7, "5F1-2F2", 5, -2},  S{diff, 7, "3F2-5F1", -5, 3},
    S{diff, 8, "6F1-3F2", 6, -3},  S{diff, 9, "4F1-2F2", 4, -2},  S{diff, 9, "4F2-6F1", -6, 4},
    S{diff, 10, "2F1-F2", 2, -1},  S{diff, 10, "3F2-4F1", -4, 3}, S{diff, 10, "5F1-3F2", 5, -3},
    S{diff, 11, "6F1-4F2", 6, -4}, S{diff, 12, "3F1-2F2", 3, -2}, S{diff, 12, "4F2-5F1", -5, 4},
    S{diff, 13, "4F1-3F2", 4, -3}, S{diff, 13, "5F2-6F1", -6, 5}, S{diff, 14, "5F1-4F2", 5, -4},
    S{diff, 15, "6F1-5F2", 6, -5}, S{diff, 16, "2F2-2F1", -2, 2}, S{diff, 16, "3F2-3F1", -3, 3},
    S{diff, 16, "4F2-4F1", -4, 4}, S{diff, 16, "5F2-5F1", -5, 5},
};

// The exact ratio as numerator and denominator (denominator positive).
std::pair<int, int> exactRatio(const LabelProduct& p) {
    // Solves (m − 1) x = 1 − n on the sum or (m + 1) x = 1 − n on the difference, without
    // reducing. Sum 2F2-6F1 gives −1 / −7, flipped to 1/7 ≈ 0.1429, inside row 0's window 0.14 to
    // 0.144. No listed product has m = 1 on the sum or m = −1 on the difference, so the
    // denominator is never zero here.
    int numerator = 1 - p.n;
    int denominator = p.output == MixerOutput::Sum ? p.m - 1 : p.m + 1;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return {numerator, denominator};
}

// The sum label of ratio 1 names 4F2-F1, which meets F1 + F2 only at F1/F2 = 3/2; the label is
// shown as it stands and no window can hold that product.
bool isLabelSlip(const LabelProduct& p) { return p.output == MixerOutput::Sum && QString(p.text) == "4F2-F1"; }

// The difference label of ratio 3/7 files 6F1-2F2 (order 8) under the 7th order; shown as it stands.
bool isOrderSlip(const LabelProduct& p) { return p.output == MixerOutput::Difference && QString(p.text) == "6F1-2F2"; }

struct NamedProduct {
    // Order as the label states it, taken from the digits before -го.
    int order;
    // Product text as the label writes it, compared letter for letter with LabelProduct::text.
    QString text;
};

// "[5-го порядка 4F1-F2, 3F2-2F1] [10-го порядка 5F2-5F1]" -> (5, 4F1-F2), (5, 3F2-2F1), (10, ...).
QList<NamedProduct> productsNamedIn(const QString& label) {
    // A group reads its order, an optional -го, either spelling of порядка found in the labels,
    // then its products. The pattern is anchored at both ends, so a piece must match whole.
    static const QRegularExpression group(QStringLiteral("^(\\d+)-(?:го )?(?:порядка|пордка) (.*)$"));
    QList<NamedProduct> named;
    // Splitting on '[' and dropping empty pieces leaves one piece per bracket group. Its closing
    // bracket and surrounding blanks are stripped before matching.
    for (QString piece : label.split('[', Qt::SkipEmptyParts)) {
        piece = piece.trimmed();
        if (piece.endsWith(']'))
            piece.chop(1);
        if (piece.isEmpty())
            continue;
        const QRegularExpressionMatch match = group.match(piece);
        // One unmatched piece discards the whole label, which labelsNameOnlyListedProducts then
        // reports as a failure.
        if (!match.hasMatch())
            return {};
        // Products within a group are split on a comma followed by a blank; each takes the group's
        // order.
        for (const QString& product : match.captured(2).split(QStringLiteral(", ")))
            named.append({match.captured(1).toInt(), product});
    }
    return named;
}

} // namespace

class TestCombinationFrequencies : public QObject {
    Q_OBJECT
private slots:
    void workedExamples_data();
    void workedExamples();
    void boundsOfEveryChoice_data();
    void boundsOfEveryChoice();
    void windowBoundsAndLeadingBlanks();
    void windowsHoldTheirProducts();
    void labelsNameOnlyListedProducts();
    void fixedFrequenciesAtEachProductRatio();
    void scanUsesRunningSum();
    void scanSamples_data();
    void scanSamples();
    void refuses_data();
    void refuses();
};

void TestCombinationFrequencies::workedExamples_data() {
    QTest::addColumn<MixerOutput>("output");
    QTest::addColumn<VariableFrequency>("variable");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("products");
    // The sum table's row 8 label, at ratio 1/2. The 450 to 550 row reuses it because only the
    // 0.499 to 0.501 window lies between 0.45 and 0.55.
    const QString half = " [3-го порядка 3F1, 2F2-F1] [6-го порядка 5F1-F2, 3F2-3F1] [9-го порядка 4F2-5F1]";
    QTest::newRow("sum, F1 fixed at 1000, F2 2000")
        << MixerOutput::Sum << VariableFrequency::F1 << 1000.0 << 1000.0 << 2000.0 << " 3000 - 3000" << half;
    QTest::newRow("difference, F1 fixed at 1000, F2 2000")
        << MixerOutput::Difference << VariableFrequency::F1 << 1000.0 << 1000.0 << 2000.0 << " 1000 - 1000"
        << " [4-го порядка 3F1-F2] [5-го порядка 2F2-3F1] [7-го порядка 5F1-2F2] [8-го порядка 3F2-5F1]";
    QTest::newRow("sum, F1 450 to 550, F2 1000")
        << MixerOutput::Sum << VariableFrequency::F1 << 450.0 << 550.0 << 1000.0 << " 1450 - 1550" << half;
    QTest::newRow("sum, F1 equal to F2 hits the last window")
        << MixerOutput::Sum << VariableFrequency::F1 << 700.0 << 700.0 << 700.0 << " 1400 - 1400"
        << " [2-го порядка 2F1, 2F2] [4-го порядка 3F1-f2, 3F2-F1] [5-го порядка 4F2-F1] "
           "[6-го пордка 4F1-2F2] [8-го порядка 5F1-3F2, 5F2-3F1]";
    QTest::newRow("difference, F1 equal to F2 hits the last window")
        << MixerOutput::Difference << VariableFrequency::F1 << 700.0 << 700.0 << 700.0 << " 0 - 0"
        << " [4-го порядка 2F2-2F1] [6-го порядка 3F2-3F1] [8-го порядка 4F2-4F1] [10-го порядка 5F2-5F1]";
    // With F1 running from 600 down to 400 the bounds keep entry order, and a first ratio above
    // the second samples nothing.
    QTest::newRow("sum, F1 range backwards: range reversed, no products")
        << MixerOutput::Sum << VariableFrequency::F1 << 600.0 << 400.0 << 1000.0 << " 1600 - 1400"
        << "";
    // F2 variable: F1 = a = 1000 and F2 runs from b = 500 to c = 1000. The output spans 500 − 1000
    // = −500 up to 0, and the ratio runs from a / c = 1 to a / b = 2, which reaches only the last
    // window.
    QTest::newRow("difference, F2 range starting below F1: negative lower bound")
        << MixerOutput::Difference << VariableFrequency::F2 << 1000.0 << 500.0 << 1000.0 << "-500 - 0"
        << labelOf(MixerOutput::Difference, 16);
    // 2000.5 is written as 2000, its even neighbour. The ratio 0.00025 lies below every window.
    QTest::newRow("sum output rounds halves to even")
        << MixerOutput::Sum << VariableFrequency::F1 << 0.5 << 0.5 << 2000.0 << " 2000 - 2000"
        << "";
    // Ratios 0.19 to 0.21 cross only the difference window 0.199 to 0.201, whose label starts
    // directly with the bracket.
    QTest::newRow("difference, F1 0.19 to 0.21 of F2: the label without a leading blank")
        << MixerOutput::Difference << VariableFrequency::F1 << 190.0 << 210.0 << 1000.0 << " 790 - 810"
        << "[4-го порядка 4F1] [8-го порядка 2F2-6F1]";
}

void TestCombinationFrequencies::workedExamples() {
    QFETCH(MixerOutput, output);
    QFETCH(VariableFrequency, variable);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    const CombinationResult r = computeCombinationFrequencies(output, variable, a, b, c);
    QCOMPARE(r.outcome, CombinationOutcome::Computed);
    QTEST(QString::fromStdString(r.outputRangeText), "range");
    QTEST(QString::fromStdString(r.products), "products");
}

void TestCombinationFrequencies::boundsOfEveryChoice_data() {
    QTest::addColumn<MixerOutput>("output");
    QTest::addColumn<VariableFrequency>("variable");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    // a = 1000, b = 2000, c = 4000
    QTest::newRow("sum, F1 variable") << MixerOutput::Sum << VariableFrequency::F1 << 5000.0 << 6000.0 << 0.25 << 0.5;
    // F2 variable: F1 = a stays fixed while F2 runs from b to c. The output is 1000 + 2000 to 1000
    // + 4000, with ratios a / c = 0.25 to a / b = 0.5.
    QTest::newRow("sum, F2 variable") << MixerOutput::Sum << VariableFrequency::F2 << 3000.0 << 5000.0 << 0.25 << 0.5;
    // Difference with F1 variable: c − b = 2000 to c − a = 3000.
    QTest::newRow("difference, F1 variable")
        << MixerOutput::Difference << VariableFrequency::F1 << 2000.0 << 3000.0 << 0.25 << 0.5;
    // Difference with F2 variable: b − a = 1000 to c − a = 3000.
    QTest::newRow("difference, F2 variable")
        << MixerOutput::Difference << VariableFrequency::F2 << 1000.0 << 3000.0 << 0.25 << 0.5;
}

void TestCombinationFrequencies::boundsOfEveryChoice() {
    QFETCH(MixerOutput, output);
    QFETCH(VariableFrequency, variable);
    const CombinationResult r = computeCombinationFrequencies(output, variable, 1000, 2000, 4000);
    QCOMPARE(r.outcome, CombinationOutcome::Computed);
    QTEST(r.outputLower_kHz, "lower");
    QTEST(r.outputUpper_kHz, "upper");
    QTEST(r.ratioLower, "r1");
    QTEST(r.ratioUpper, "r2");
    // All four choices share the ratio range 0.25 to 0.5, so the products must equal a direct scan
    // of that range in the chosen table.
    QCOMPARE(QString::fromStdString(r.products),
             QString::fromStdString(scanProductWindows(windowsOf(output), 0.25, 0.5)));
}

void TestCombinationFrequencies::windowBoundsAndLeadingBlanks() {
    struct Bounds {
        double lower;
        double upper;
    };
    // In table order; each window on the exact ratio of its products.
    const Bounds sumBounds[] = {{0.14, 0.144},  {0.164, 0.168}, {0.199, 0.201}, {0.249, 0.251}, {0.284, 0.288},
                                {0.331, 0.335}, {0.399, 0.401}, {0.426, 0.429}, {0.499, 0.501}, {0.571, 0.575},
                                {0.599, 0.601}, {0.663, 0.667}, {0.712, 0.716}, {0.749, 0.751}, {0.799, 0.801},
                                {0.833, 0.837}, {0.999, 1.01}};
    const Bounds differenceBounds[] = {{0.141, 0.145}, {0.166, 0.17},  {0.199, 0.201}, {0.249, 0.251}, {0.331, 0.335},
                                       {0.399, 0.401}, {0.426, 0.43},  {0.499, 0.501}, {0.571, 0.575}, {0.599, 0.601},
                                       {0.663, 0.667}, {0.712, 0.716}, {0.749, 0.751}, {0.799, 0.801}, {0.832, 0.836},
                                       {0.854, 0.858}, {0.999, 1.01}};
    for (const MixerOutput output : {MixerOutput::Sum, MixerOutput::Difference}) {
        const Bounds* expected = output == MixerOutput::Sum ? sumBounds : differenceBounds;
        for (int row = 0; row < 17; ++row) {
            const ProductWindow& window = windowsOf(output)[std::size_t(row)];
            const QByteArray where =
                QByteArray(output == MixerOutput::Sum ? "sum row " : "difference row ") + QByteArray::number(row);
            // Bounds are compared exactly with the literals, so any change to a table value must
            // change this list too.
            QVERIFY2(window.lower == expected[row].lower && window.upper == expected[row].upper, where);
            // Labels are joined as they stand; only the difference label of 1/5 has no leading blank.
            const bool blankless = output == MixerOutput::Difference && row == 2;
            QVERIFY2(labelOf(output, row).startsWith(blankless ? "[" : " ["), where);
        }
    }
}

void TestCombinationFrequencies::windowsHoldTheirProducts() {
    // Every listed product must appear in its row's label, and its exact ratio must lie inside
    // that row's window, bounds included.
    for (const LabelProduct& p : labelProducts) {
        const ProductWindow& window = windowsOf(p.output)[std::size_t(p.row)];
        const auto [numerator, denominator] = exactRatio(p);
        const double x = double(numerator) / denominator;
        const QString where = QStringLiteral("%1 %2 at %3/%4")
                                  .arg(p.output == MixerOutput::Sum ? "sum" : "difference")
                                  .arg(p.text)
                                  .arg(numerator)
                                  .arg(denominator);
        QVERIFY2(labelOf(p.output, p.row).contains(QString(p.text)), qPrintable(where));
        // The label slip's ratio 3/2 is only checked to lie above 1, beyond every window.
        if (isLabelSlip(p)) {
            QVERIFY2(x > 1, qPrintable(where));
            continue;
        }
        QVERIFY2(window.lower <= x && x <= window.upper, qPrintable(where));
    }
}

void TestCombinationFrequencies::labelsNameOnlyListedProducts() {
    for (const MixerOutput output : {MixerOutput::Sum, MixerOutput::Difference}) {
        // Both tables hold seventeen rows, which the row loops in this file rely on.
        QCOMPARE(windowsOf(output).size(), std::size_t{17});
        for (int row = 0; row < 17; ++row) {
            const QList<NamedProduct> named = productsNamedIn(labelOf(output, row));
            // An empty parse means the label did not fit the group pattern.
            QVERIFY2(!named.isEmpty(), qPrintable(labelOf(output, row)));
            QSet<QString> listed;
            for (const LabelProduct& p : labelProducts)
                if (p.output == output && p.row == row) {
                    listed.insert(p.text);
                    // A product's order is |m| + |n|; 6F1-2F2, for example, is of order 8.
                    const auto order = std::abs(p.m) + std::abs(p.n);
                    const bool orderMatches = std::any_of(named.begin(), named.end(), [&](const NamedProduct& n) {
                        return n.text == p.text && n.order == order;
                    });
                    // The stated order must match for every product except the order slip, where
                    // it must differ.
                    QVERIFY2(orderMatches != isOrderSlip(p), p.text);
                }
            QSet<QString> inLabel;
            for (const NamedProduct& n : named)
                inLabel.insert(n.text);
            // Compared as sets both ways: a label may name nothing missing from the list, and the
            // list nothing missing from the label.
            QCOMPARE(inLabel, listed);
        }
    }
}

void TestCombinationFrequencies::fixedFrequenciesAtEachProductRatio() {
    for (const LabelProduct& p : labelProducts) {
        // Its ratio 3/2 would put F1 above F2, which the call refuses as a first value above c.
        if (isLabelSlip(p))
            continue;
        const auto [numerator, denominator] = exactRatio(p);
        // F1 and F2 are the unreduced numerator and denominator times 1000, so F1 / F2 equals the
        // exact ratio. For example, 3F2-3F1 on the sum gives F1 = 2000 and F2 = 4000.
        const double f1 = numerator * 1000.0;
        const double f2 = denominator * 1000.0;
        // F1 is fixed by passing the same value as a and b, so the ratio range shrinks to the
        // single exact ratio.
        const CombinationResult r = computeCombinationFrequencies(p.output, VariableFrequency::F1, f1, f1, f2);
        QCOMPARE(r.outcome, CombinationOutcome::Computed);
        QVERIFY2(QString::fromStdString(r.products).contains(labelOf(p.output, p.row)), p.text);
    }
}

void TestCombinationFrequencies::scanUsesRunningSum() {
    // From 0.001 the step added 278 times overshoots 0.14 by a last bit, so no sample reaches the
    // 1/7 window that starts at 0.14 (0.001 + 278 * 0.0005 would land on it exactly).
    QCOMPARE(scanProductWindows(sumProductWindows(), 0.001, 0.14), std::string());
    // The same scan reached through the full calculation: F1 from 1 to 140 against F2 = 1000 gives
    // ratios 0.001 to 0.14.
    const CombinationResult r = computeCombinationFrequencies(MixerOutput::Sum, VariableFrequency::F1, 1, 140, 1000);
    QCOMPARE(r.products, std::string());
    // Raising the upper end to 0.1401 lets the overshooting sample fall inside row 0, so exactly
    // that label comes back.
    QCOMPARE(scanProductWindows(sumProductWindows(), 0.001, 0.1401), std::string(sumProductWindows()[0].label));
}

void TestCombinationFrequencies::scanSamples_data() {
    QTest::addColumn<double>("r1");
    QTest::addColumn<double>("r2");
    QTest::addColumn<QString>("products");
    const QString half = labelOf(MixerOutput::Sum, 8);
    // Both window bounds are inclusive: a single sample at 0.501 or at 0.499 finds row 8.
    QTest::newRow("exactly on the upper bound 0.501") << 0.501 << 0.501 << half;
    QTest::newRow("exactly on the lower bound 0.499") << 0.499 << 0.499 << half;
    QTest::newRow("0.498 lies in no window") << 0.498 << 0.498 << "";
    QTest::newRow("r1 above r2 samples nothing") << 0.6 << 0.4 << "";
    // Labels are joined in table order with nothing added between them: rows 5, 6, 7 and 8.
    QTest::newRow("a range from 1/3 to 1/2 hits four windows")
        << 1.0 / 3 << 0.5
        << labelOf(MixerOutput::Sum, 5) + labelOf(MixerOutput::Sum, 6) + labelOf(MixerOutput::Sum, 7) + half;
    // No window reaches above 1.01, so nothing past the last window's label is added.
    QTest::newRow("a huge upper ratio ends at the last window") << 0.999 << 1e300 << labelOf(MixerOutput::Sum, 16);
}

void TestCombinationFrequencies::scanSamples() {
    QFETCH(double, r1);
    QFETCH(double, r2);
    QTEST(QString::fromStdString(scanProductWindows(sumProductWindows(), r1, r2)), "products");
}

void TestCombinationFrequencies::refuses_data() {
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<CombinationOutcome>("outcome");
    // All zero: the fixed end c is checked first, so its refusal wins over the bad a and b.
    QTest::newRow("empty F2t read first") << 0.0 << 0.0 << 0.0 << CombinationOutcome::FixedEndInvalid;
    // An infinite c is refused the same way as a zero one.
    QTest::newRow("F2t overflowed") << 1.0 << 1.0 << inf << CombinationOutcome::FixedEndInvalid;
    QTest::newRow("a zero") << 0.0 << 500.0 << 1000.0 << CombinationOutcome::FirstValueInvalid;
    // a above c is refused, while a equal to c passes, as the Computed row shows.
    QTest::newRow("a above c") << 1001.0 << 500.0 << 1000.0 << CombinationOutcome::FirstValueInvalid;
    QTest::newRow("b negative") << 500.0 << -1.0 << 1000.0 << CombinationOutcome::SecondValueInvalid;
    QTest::newRow("b above c") << 500.0 << 1000.5 << 1000.0 << CombinationOutcome::SecondValueInvalid;
    QTest::newRow("a and b equal to c pass") << 1000.0 << 1000.0 << 1000.0 << CombinationOutcome::Computed;
    // a + b = 3.4e308 exceeds the double range.
    QTest::newRow("sum beyond range") << 1.7e308 << 1.7e308 << 1.7e308 << CombinationOutcome::OutOfRange;
    // r1 = a / c = 1, but r2 = a / b = 1e600 overflows while the sum stays finite.
    QTest::newRow("ratio beyond range") << 1e300 << 1e-300 << 1e300 << CombinationOutcome::OutOfRange;
}

void TestCombinationFrequencies::refuses() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(CombinationOutcome, outcome);
    // The ratio check needs F2 variable (r2 = a / b); the others hold for both choices.
    const CombinationResult r = computeCombinationFrequencies(MixerOutput::Sum, VariableFrequency::F2, a, b, c);
    QCOMPARE(r.outcome, outcome);
    // A refusal leaves both the range text and the product list empty.
    if (outcome != CombinationOutcome::Computed) {
        QVERIFY(r.outputRangeText.empty());
        QVERIFY(r.products.empty());
    }
}

// No widgets are needed, so QTEST_GUILESS_MAIN runs the tests under a QCoreApplication.
QTEST_GUILESS_MAIN(TestCombinationFrequencies)
#include "test_combination_frequencies.moc"
