// The result memory: cells filled in order, the full memory, the report of the stored sets and the
// memory emptied after a report.
#include "framework/result_memory.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

// Each set renders as two lines. linesOf truncates both values to int, so the stores below use
// whole numbers.
struct Sample {
    double frequency = 0;
    double power = 0;
};

std::vector<std::string> linesOf(const Sample& s) {
    return {"f=" + std::to_string(int(s.frequency)), "p=" + std::to_string(int(s.power))};
}

// Fifty underscores, the same as kStoredSetSeparator. The report puts one after each set, so every
// set takes 3 lines.
const std::string kUnderscores(50, '_');

// This is what one run of stores leaves behind: the cell of each store, the final count and the
// rendered report.
struct StoreRun {
    std::vector<int> cellNumbers; // the cell returned by each store; -1 for a refused store
    int cellcountAfter = 0;
    std::vector<std::string> report;
};

// The capacity is a template argument, so each capacity used by the data rows needs its own
// instantiation.
template <int Cells>
StoreRun storeMany(int stores) {
    kelvra::ResultMemory<Sample, Cells> memory;
    StoreRun run;
    for (int i = 0; i < stores; ++i) {
        // Store i carries frequency i and power 100 + i, so a report line "f=N" names the store
        // that made it.
        const auto result = memory.store({double(i), double(100 + i)});
        const bool refused = result.outcome == kelvra::StoreOutcome::MemoryFull;
        run.cellNumbers.push_back(refused ? -1 : result.cellNumber);
    }
    run.cellcountAfter = memory.cellcount();
    run.report = memory.reportLines(linesOf);
    return run;
}

// Only 21 and 11 are instantiated. Any other cells value runs the 11-cell memory.
StoreRun storeMany(int cells, int stores) { return cells == 21 ? storeMany<21>(stores) : storeMany<11>(stores); }

} // namespace

class TestResultMemory : public QObject {
    Q_OBJECT

private slots:
    void fillingTheCells_data() {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("stores");
        QTest::addColumn<int>("refused");
        QTest::newRow("pi-network takes 21 sets") << 21 << 21 << 0;
        QTest::newRow("pi-network refuses the 22nd") << 21 << 22 << 1;
        QTest::newRow("pi-network refuses every store after the 21st") << 21 << 24 << 3;
        QTest::newRow("rectifier takes 11 sets") << 11 << 11 << 0;
        QTest::newRow("rectifier refuses the 12th") << 11 << 12 << 1;
    }
    void fillingTheCells() {
        QFETCH(int, cells);
        QFETCH(int, stores);
        QFETCH(int, refused);
        const StoreRun run = storeMany(cells, stores);

        // Stores fill cells 0, 1, 2 … in order with no wrap-around. Every store past capacity
        // yields -1.
        std::vector<int> expectedCells;
        for (int i = 0; i < stores; ++i)
            expectedCells.push_back(i < cells ? i : -1);
        QCOMPARE(run.cellNumbers, expectedCells);
        QCOMPARE(run.cellcountAfter, stores - refused);

        // The refused stores changed nothing: the report holds the first `cells` sets only.
        QCOMPARE(int(run.report.size()), (stores - refused) * 3);
        QCOMPARE(run.report.front(), std::string("f=0"));
        const int lastStored = stores - refused - 1;
        // With 3 lines per set, index size - 3 is the "f=" line of the last set: index 60 holds
        // "f=20" in the 21-cell, 24-store case.
        QCOMPARE(run.report[run.report.size() - 3], "f=" + std::to_string(lastStored));
        QCOMPARE(run.report.back(), kUnderscores);
    }

    // kLastCell is Cells - 1. full() turns true only once that cell is used, not one store
    // earlier.
    void fullOnlyAfterTheLastCell() {
        kelvra::ResultMemory<Sample, 11> memory;
        QCOMPARE(memory.kLastCell, 10);
        for (int i = 0; i < 10; ++i)
            memory.store({});
        QVERIFY(!memory.full());
        QCOMPARE(memory.store({}).cellNumber, 10);
        QVERIFY(memory.full());
        QCOMPARE(memory.cellcount(), 11);
    }

    void emptyMemoryGivesEmptyReport() {
        kelvra::ResultMemory<Sample, 21> memory;
        QVERIFY(memory.reportLines(linesOf).empty());
        QCOMPARE(memory.cellcount(), 0);
    }

    void reportKeepsCellOrderAndSeparators() {
        kelvra::ResultMemory<Sample, 21> memory;
        memory.store({1, 10});
        memory.store({2, 20});
        std::vector<int> indexesSeen;
        // The callback reads cellindex() while the report renders. It must equal the cell of the
        // set being rendered, 0 and then 1.
        const auto lines = memory.reportLines([&](const Sample& s) {
            indexesSeen.push_back(memory.cellindex());
            return linesOf(s);
        });
        const std::vector<std::string> expected{"f=1", "p=10", kUnderscores, "f=2", "p=20", kUnderscores};
        QCOMPARE(lines, expected);
        QCOMPARE(indexesSeen, (std::vector<int>{0, 1}));
        // After rendering, cellindex() is back at 0.
        QCOMPARE(memory.cellindex(), 0);
        // Rendering alone keeps the sets, so a report that cannot be written loses nothing.
        QCOMPARE(memory.cellcount(), 2);
        // A second report gives the same lines, so reportLines() does not consume the sets.
        QCOMPARE(memory.reportLines(linesOf), expected);
    }

    void storeAfterReportRestartsAtCellZero() {
        kelvra::ResultMemory<Sample, 11> memory;
        // The 12th store is refused, which leaves the memory full.
        for (int i = 0; i < 12; ++i)
            memory.store({double(i), 0});
        QVERIFY(memory.full());
        // empty() is the step that frees the cells. Without it, the store below would be refused.
        memory.empty();
        QCOMPARE(memory.cellcount(), 0);
        QVERIFY(!memory.full());
        const auto result = memory.store({77, 7});
        QCOMPARE(result.outcome, kelvra::StoreOutcome::Stored);
        // After emptying, numbering restarts at cell 0, and the report shows only the new set with
        // no trace of the eleven older ones.
        QCOMPARE(result.cellNumber, 0);
        const std::vector<std::string> expected{"f=77", "p=7", kUnderscores};
        QCOMPARE(memory.reportLines(linesOf), expected);
    }

    void memoryFullText() {
        // The message is compared as UTF-8 text through data() and size(), so its exact wording,
        // including the double space, is fixed here.
        QCOMPARE(QString::fromUtf8(kelvra::kMemoryFullMessage.data(), kelvra::kMemoryFullMessage.size()),
                 QString("Все ячейки памяти заполнены!  Сохраните файл и пересчитайте результаты снова! "));
        QCOMPARE(std::string(kelvra::kStoredSetSeparator), kUnderscores);
    }
};

QTEST_GUILESS_MAIN(TestResultMemory)
#include "test_result_memory.moc"
