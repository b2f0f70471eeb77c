// Names the installer writes and the files of earlier versions it removes.
#include "setup/install_layout.h"

#include <QTest>

#include <string>

using namespace kelvra::setup;

// QTest runs each private slot as one test, and earlierVersionFiles runs once per row that
// earlierVersionFiles_data adds.
class TestInstallLayout : public QObject {
    Q_OBJECT

private slots:
    void earlierVersionFiles_data();
    void earlierVersionFiles();
    void payloadInOrder();
    void writtenNamesStayInTheFolder();
    void platformNames();
};

// The rows pin down the matching rule. Case is ignored, so upper, lower and mixed case all match,
// but the whole name must equal a listed one. An added suffix, a dropped letter, a leading blank,
// a bare name without extension or an empty string never matches.
void TestInstallLayout::earlierVersionFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("program in upper case") << "KELVRA.EXE" << true;
    QTest::newRow("program as listed") << "kelvra.exe" << true;
    QTest::newRow("old program, mixed case") << "Kelvra1.Exe" << true;
    QTest::newRow("old help") << "kelvra.hlp" << true;
    QTest::newRow("old help 1") << "KELVRA1.HLP" << true;
    QTest::newRow("old compiled help") << "Kelvra.chm" << true;
    QTest::newRow("licence") << "License.txt" << true;
    QTest::newRow("readme") << "READMI.TXT" << true;
    QTest::newRow("sound pker") << "pker.wav" << true;
    QTest::newRow("sound pkop") << "PkOp.wav" << true;
    QTest::newRow("sound pkzw") << "pkzw.WAV" << true;
    QTest::newRow("current help is replaced, not deleted") << "KelvraHelp.chm" << false;
    QTest::newRow("program without extension") << "Kelvra" << false;
    QTest::newRow("user file") << "notes.txt" << false;
    QTest::newRow("longer name") << "kelvra.exe.bak" << false;
    QTest::newRow("shorter name") << "kelvra.ex" << false;
    QTest::newRow("leading blank") << " kelvra.exe" << false;
    QTest::newRow("empty") << "" << false;
}

void TestInstallLayout::earlierVersionFiles() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    // The QString is converted to std::string, the argument type the predicate is called with
    // here.
    QCOMPARE(isEarlierVersionFile(name.toStdString()), removed);
}

void TestInstallLayout::payloadInOrder() {
    const auto& files = payloadFiles();
    // The first payload entry must be resource "101", written under the platform's program name.
    QCOMPARE(files[0].resource, std::string_view("101"));
    QCOMPARE(files[0].writtenAs, programFileName());
    QCOMPARE(files[1].writtenAs, std::string_view("KelvraHelp.chm"));
    QCOMPARE(files[2].writtenAs, std::string_view("License.txt"));
    QCOMPARE(files[3].writtenAs, std::string_view("Readmi.txt"));
    QCOMPARE(files[4].writtenAs, std::string_view("kelvra_sound.so"));
    QCOMPARE(files[5].writtenAs, std::string_view("kelvra_plot.so"));
    // The sequence is kProgressStart, then each file's progressAfterLoad in payload order, then
    // kProgressDone. The eight expected values therefore need exactly six payload entries: 10
    // before any load, 20 through 90 after the six loads, and 100 at the end.
    QList<int> progress{kProgressStart};
    for (const PayloadFile& file : files)
        progress << file.progressAfterLoad;
    progress << kProgressDone;
    QCOMPARE(progress, (QList<int>{10, 20, 30, 50, 70, 80, 90, 100}));
}

void TestInstallLayout::writtenNamesStayInTheFolder() {
    // Plain file names: joined to the chosen folder they can only name a file directly inside it.
    for (const PayloadFile& file : payloadFiles()) {
        const std::string_view name = file.writtenAs;
        QVERIFY(!name.empty());
        // Joined to the folder, "." would name the folder itself and ".." its parent.
        QVERIFY(name != "." && name != "..");
        // npos means no slash, backslash or colon occurs; the colon also excludes drive-qualified
        // names.
        QCOMPARE(name.find_first_of("/\\:"), std::string_view::npos);
    }
}

// Only the branch for the platform being built is compiled, so each platform checks its own
// program name and default folder.
void TestInstallLayout::platformNames() {
#ifdef _WIN32
    QCOMPARE(programFileName(), std::string_view("Kelvra.exe"));
    QCOMPARE(defaultInstallPath(), std::string_view("C:\\Program Files\\Kelvra"));
#else
    QCOMPARE(programFileName(), std::string_view("Kelvra"));
    QCOMPARE(defaultInstallPath(), std::string_view("/opt/Kelvra"));
#endif
}

// No widgets are created here, so the test runs under a core application without a GUI.
QTEST_GUILESS_MAIN(TestInstallLayout)
#include "test_install_layout.moc"
