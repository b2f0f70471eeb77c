// Report files: exact bytes with CR LF, an existing file overwritten, files that cannot be written,
// and the result-memory commands that store sets and write them without losing any on failure.
#include "framework/ReportFile.h"
#include "framework/ResultMemoryCommands.h"
#include "framework/report_line.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using kelvra::Cue;
using kelvra::MessageIcon;

namespace {

// A file that cannot be opened yields a marker instead of empty bytes, so it never matches an
// expected empty report.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// On a failed open QVERIFY leaves only this helper; the calling test goes on and fails at its own
// later checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Cell {
    double power = 0;
};

// The line formatter handed to writeStoredSets: one line per cell, its label, then the next zone,
// then the power as a number.
std::vector<std::string> linesOfCell(const Cell& c) {
    return {kelvra::ReportLine().text("Мощность, Вт - ").nextZone().number(c.power)};
}

} // namespace

class TestReportFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    kelvra::ScriptedPlatform* platform_ = nullptr;

    QString pathOf(const QString& name) const { return dir_.filePath(name); }

private slots:
    void init() {
        QVERIFY(dir_.isValid());
        // A scripted platform is installed before each test, so the message and cue counts start
        // from that test alone.
        platform_ = &kelvra::installScriptedPlatform();
    }

    // Every line, the last included, ends with CR LF, and an empty line becomes a bare CR LF.
    void exactBytesWithCrLf() {
        const std::vector<std::string> lines{
            "      Полосовой фильтр",
            "R1, кОм - " + std::string(18, ' ') + " 159.15 ",
            "",
            "end",
        };
        const QString path = pathOf("bytes.txt");
        QCOMPARE(kelvra::writeReportFile(path, lines), QString());
#ifdef Q_OS_WIN
        // The expected bytes of the non-ASCII text differ per platform, so each branch spells them
        // out to pin the exact bytes written.
        const QByteArray title = "      \xCF\xEE\xEB\xEE\xF1\xEE\xE2\xEE\xE9 \xF4\xE8\xEB\xFC\xF2\xF0";
        const QByteArray r1 = "R1, \xEA\xCE\xEC - ";
#else
        const QByteArray title = "      \xD0\x9F\xD0\xBE\xD0\xBB\xD0\xBE\xD1\x81\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB9 "
                                 "\xD1\x84\xD0\xB8\xD0\xBB\xD1\x8C\xD1\x82\xD1\x80";
        const QByteArray r1 = "R1, \xD0\xBA\xD0\x9E\xD0\xBC - ";
#endif
        const QByteArray expected = title + "\r\n" + r1 + QByteArray(18, ' ') + " 159.15 \r\n" + "\r\n" + "end\r\n";
        QCOMPARE(readAll(path), expected);
    }

    void existingFileIsOverwritten() {
        const QString path = pathOf("old.txt");
        // The old content is longer than the new report, so any tail left over by a missing
        // truncation would show.
        writeBytes(path, QByteArray(500, 'x') + "\r\nold tail\r\n");
        QCOMPARE(kelvra::writeReportFile(path, {"new"}), QString());
        QCOMPARE(readAll(path), QByteArray("new\r\n"));
    }

    // An empty line list still creates or truncates the file to zero bytes, and success returns an
    // empty error text.
    void emptyReportEmptiesTheFile() {
        const QString path = pathOf("empty.txt");
        writeBytes(path, "something\r\n");
        QCOMPARE(kelvra::writeReportFile(path, {}), QString());
        QVERIFY(QFile::exists(path));
        QCOMPARE(readAll(path), QByteArray());
        QCOMPARE(kelvra::writeReportFile(pathOf("fresh.txt"), {}), QString());
        QVERIFY(QFile::exists(pathOf("fresh.txt")));
    }

    // Three ways the open can fail: a missing parent folder, a path that is a folder, and a
    // 300-character name beyond the usual 255-character name limit.
    void writeFailureNamesThePath_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "no such folder/report.txt";
        QTest::newRow("path is a folder") << "a folder";
        QTest::newRow("name too long") << QString(300, 'n');
    }
    void writeFailureNamesThePath() {
        QFETCH(QString, name);
        QVERIFY(QDir(dir_.path()).mkpath("a folder"));
        const QString path = pathOf(name);
        // writeReportFile returns the error as text, empty on success, naming the path with native
        // separators.
        const QString error = kelvra::writeReportFile(path, {"line"});
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));

        // writeReport reports the same failure itself: it returns false, shows that text with the
        // Stop icon and application title, and plays one error cue.
        QVERIFY(!kelvra::writeReport(path, {"line"}));
        QCOMPARE(platform_->messages.size(), 1);
        QCOMPARE(platform_->messages[0].text, error);
        QCOMPARE(platform_->messages[0].icon, MessageIcon::Stop);
        QCOMPARE(platform_->messages[0].title, QString("Kelvra"));
        QCOMPARE(platform_->cues, QList<Cue>{Cue::Error});
    }

    void readOnlyFileIsRefused() {
        const QString path = pathOf("locked.txt");
        writeBytes(path, "kept\r\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QFile probe(path);
        // If the file can still be opened for writing, the account ignores the permission and
        // there is nothing to test.
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append))
            QSKIP("this account may write read-only files (administrator); nothing to refuse");
        const QString error = kelvra::writeReportFile(path, {"new"});
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(readAll(path), QByteArray("kept\r\n"));
    }

    // A disk that fills up during the write (here: a file-size limit on this process, which fails
    // writes past it as a full disk does) leaves the earlier report byte for byte and no stray
    // file beside it: a report larger than any write buffer, and one that fits a buffer whole and
    // meets the full disk only when the file is closed.
    void fullDiskKeepsTheEarlierReport_data() {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("limit");
        QTest::newRow("24 KiB report past a 4 KiB limit") << 400 << 4096;
        QTest::newRow("186-byte report past a 64-byte limit") << 3 << 64;
    }

    void fullDiskKeepsTheEarlierReport() {
#ifdef Q_OS_UNIX
        QFETCH(int, lineCount);
        QFETCH(int, limit);
        const QString path = pathOf("full.txt");
        const QByteArray earlier = QByteArray(300, 'e') + "\r\n";
        writeBytes(path, earlier);
        // 400 lines of 60 characters plus CR LF make 24800 bytes, far past 4096; 3 lines make 186
        // bytes, past 64.
        const std::vector<std::string> lines(std::size_t(lineCount), std::string(60, 'n'));

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        // Writing past the file-size limit raises SIGXFSZ, which by default ends the process, so
        // it is ignored and the write fails with an error instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = rlim_t(limit);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const QString error = kelvra::writeReportFile(path, lines);
        // The limit and signal handler are restored right after the write, before any check can
        // leave the test early.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(readAll(path), earlier);
        // Only full.txt may match, so no temporary or partial file is left beside the report.
        QCOMPARE(QDir(dir_.path()).entryList({"full.txt*"}, QDir::Files), QStringList{"full.txt"});
#else
        QSKIP("the file-size limit that stands in for a full disk is a POSIX facility");
#endif
    }

    void readOnlyFolderKeepsTheEarlierReport() {
        QVERIFY(QDir(dir_.path()).mkpath("locked"));
        const QString path = pathOf("locked/report.txt");
        writeBytes(path, "kept\r\n");
        // The report file itself stays writable; only adding entries to the folder is refused, and
        // the write must still fail and keep the old bytes.
        QVERIFY(QFile::setPermissions(pathOf("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(pathOf("locked/probe.txt"));
        const bool mayWrite = probe.open(QIODevice::WriteOnly);
        QString error;
        if (!mayWrite)
            error = kelvra::writeReportFile(path, {"new"});
        // Write permission is restored before any skip or check, so the temporary folder can still
        // be removed.
        QFile::setPermissions(pathOf("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (mayWrite)
            QSKIP("this account may write into read-only folders (administrator); nothing to refuse");
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QCOMPARE(readAll(path), QByteArray("kept\r\n"));
    }

    // Each store shows the index of the cell just filled with a leading blank, " 0" to " 20"; the
    // 22nd store is refused, the field keeps " 20", the count stays 21 and a warning with an empty
    // title appears; every store, the refused one too, plays the Clear cue, hence 22 cues.
    void storingShowsTheCellNumber() {
        kelvra::ResultMemory<Cell, 21> memory;
        QLineEdit writt;
        for (int i = 0; i < 21; ++i) {
            QVERIFY(kelvra::storeResultSet(memory, Cell{double(i)}, &writt));
            QCOMPARE(writt.text(), " " + QString::number(i));
        }
        QVERIFY(platform_->messages.isEmpty());

        QVERIFY(!kelvra::storeResultSet(memory, Cell{99}, &writt));
        QCOMPARE(writt.text(), QString(" 20"));
        QCOMPARE(memory.cellcount(), 21);
        QCOMPARE(platform_->messages.size(), 1);
        QCOMPARE(platform_->messages[0].text,
                 QString("Все ячейки памяти заполнены!  Сохраните файл и пересчитайте результаты снова! "));
        QCOMPARE(platform_->messages[0].icon, MessageIcon::Warning);
        QCOMPARE(platform_->messages[0].title, QString());
        QCOMPARE(platform_->cues, QList<Cue>(22, Cue::Clear));
    }

    void storedSetsSurviveAFailedWrite() {
        kelvra::ResultMemory<Cell, 11> memory;
        QLineEdit writt;
        kelvra::storeResultSet(memory, Cell{12.5}, &writt);
        kelvra::storeResultSet(memory, Cell{-3}, &writt);

        // A failed write keeps both stored sets and shows one message.
        QVERIFY(!kelvra::writeStoredSets(memory, linesOfCell, pathOf("missing/report.txt")));
        QCOMPARE(memory.cellcount(), 2);
        QCOMPARE(platform_->messages.size(), 1);

        const QString path = pathOf("memory.txt");
        // A successful write puts each set's lines followed by a line of 50 underscores, then
        // empties the memory, so the next store fills cell 0 again.
        QVERIFY(kelvra::writeStoredSets(memory, linesOfCell, path));
        QCOMPARE(memory.cellcount(), 0);
        const QByteArray underscores(50, '_');
        const QByteArray power = QString("Мощность, Вт - ").toUtf8() + QByteArray(13, ' ');
        QCOMPARE(readAll(path), power + " 12.5 \r\n" + underscores + "\r\n" + power + "-3 \r\n" + underscores + "\r\n");

        QVERIFY(kelvra::storeResultSet(memory, Cell{1}, &writt));
        QCOMPARE(writt.text(), QString(" 0"));
    }

    // Nothing stored: no file is written, and a file of that name stays as it was.
    void emptyMemoryWritesNoFile() {
        kelvra::ResultMemory<Cell, 21> memory;
        const QString path = pathOf("nothing.txt");
        writeBytes(path, "old\r\n");
        // With nothing stored, writeStoredSets returns false and neither overwrites an existing
        // file nor creates a new one.
        QVERIFY(!kelvra::writeStoredSets(memory, linesOfCell, path));
        QCOMPARE(readAll(path), QByteArray("old\r\n"));
        const QString fresh = pathOf("never.txt");
        QVERIFY(!kelvra::writeStoredSets(memory, linesOfCell, fresh));
        QVERIFY(!QFile::exists(fresh));
    }
};

QTEST_MAIN(TestReportFile)
#include "test_report_file.moc"
