// The build tree installed under a temporary prefix: the files land in the standard places of a
// Linux desktop program, the desktop entry validates and names an installed command and icon, and
// the installed program, started from elsewhere, finds its help file in the data folder.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace {

// exitCode stays -1 when the process times out or does not exit normally.
struct Run {
    int exitCode = -1;
    QByteArray output;
};

// Standard output and standard error are merged, so output holds both in the order they were
// written.
Run run(const QString& program, const QStringList& arguments, const QString& folder = QString(),
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // After 60 s the process is killed and reaped, and the empty Run is returned with exit code
    // -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // A crash gives -1 even if exitCode() would read 0, so a crash cannot pass as success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll()};
}

// The "name value" lines of the program's start-up report.
QMap<QString, QString> startupReport(const QByteArray& output) {
    QMap<QString, QString> report;
    // Each line splits at its first space into name and value. Lines with no space, or with a
    // space first, are skipped, and a repeated name keeps its last value.
    for (const QByteArray& line : output.split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            report.insert(QString::fromUtf8(line.left(blank)), QString::fromUtf8(line.mid(blank + 1)));
    }
    return report;
}

} // namespace

// initTestCase installs once into a temporary prefix, and every later case inspects that one
// installed tree.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir prefixFolder;
    QDir prefix;

    QString installed(const QString& path) const { return prefix.filePath(path); }

private slots:
    // If the install fails, Qt Test runs none of the cases, and the cmake output becomes the
    // failure message.
    void initTestCase() {
        QVERIFY(prefixFolder.isValid());
        prefix.setPath(prefixFolder.path());
        const Run install = run(QStringLiteral(CMAKE_PROGRAM), {QStringLiteral("--install"), QStringLiteral(BUILD_TREE),
                                                                QStringLiteral("--prefix"), prefix.path()});
        QVERIFY2(install.exitCode == 0, install.output.constData());
    }

    void filesInstalled_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/Kelvra" << true;
        QTest::newRow("command") << "bin/kelvra" << true;
        QTest::newRow("update installer") << "bin/kelvra-setup" << true;
        QTest::newRow("sound module") << "lib/kelvra/kelvra_sound.so" << false;
        QTest::newRow("plot module") << "lib/kelvra/kelvra_plot.so" << false;
        QTest::newRow("help file") << "share/kelvra/KelvraHelp.chm" << false;
        QTest::newRow("English help file") << "share/kelvra/KelvraHelp_en.chm" << false;
        QTest::newRow("AppStream description") << "share/metainfo/example.kelvra.Kelvra.metainfo.xml" << false;
        QTest::newRow("licence") << "share/doc/kelvra/License.txt" << false;
        QTest::newRow("readme") << "share/doc/kelvra/Readmi.txt" << false;
        QTest::newRow("project readme") << "share/doc/kelvra/README.md" << false;
        QTest::newRow("desktop entry") << "share/applications/kelvra.desktop" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/kelvra.svg" << false;
        // One row for each PNG icon size that the hicolor theme ships.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon = QStringLiteral("share/icons/hicolor/%1x%1/apps/kelvra.png").arg(size);
            QTest::newRow(qPrintable(icon)) << icon << false;
        }
    }
    void filesInstalled() {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(installed(path));
        // isFile() follows links, so bin/kelvra passes when its target is a file.
        QVERIFY2(file.isFile(), qPrintable(path));
        QVERIFY(file.size() > 0);
        // The executable bit must match in both directions, so data files installed as executable
        // also fail.
        QCOMPARE(file.isExecutable(), executable);
    }

    // The command is a relative link, so the installed tree may be moved or packaged as it is.
    void commandIsARelativeLinkToTheProgram() {
        const QFileInfo command(installed(QStringLiteral("bin/kelvra")));
        QVERIFY(command.isSymLink());
        // symLinkTarget() resolves to an absolute path, which must be the installed program.
        QCOMPARE(QFile::symLinkTarget(command.filePath()), installed(QStringLiteral("bin/Kelvra")));
        // The raw link text must be exactly "Kelvra", a path relative to bin/.
        QCOMPARE(std::filesystem::read_symlink(command.filePath().toStdString()), std::filesystem::path("Kelvra"));
    }

    void everyFileInAStandardPlace() {
        const QStringList places{QStringLiteral("bin/"),
                                 QStringLiteral("lib/kelvra/"),
                                 QStringLiteral("share/applications/"),
                                 QStringLiteral("share/metainfo/"),
                                 QStringLiteral("share/icons/hicolor/"),
                                 QStringLiteral("share/doc/kelvra/"),
                                 QStringLiteral("share/kelvra/")};
        int files = 0;
        for (QDirIterator it(prefix.path(), QDir::Files | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = prefix.relativeFilePath(it.next());
            // A file counts as placed when its path relative to the prefix starts with one of the
            // listed folders.
            const bool placed = std::any_of(places.begin(), places.end(),
                                            [&path](const QString& place) { return path.startsWith(place); });
            QVERIFY2(placed, qPrintable(path));
            ++files;
        }
        // The lower bound stops an empty or truncated walk from passing the placement check
        // trivially.
        QVERIFY(files >= 18);
    }

    void iconSizes_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void iconSizes() {
        QFETCH(int, size);
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/kelvra.png").arg(size)));
        // Each PNG must have the pixel size named by its folder, and must keep its alpha channel.
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

    void desktopEntryValidates() {
        // DESKTOP_FILE_VALIDATE is the validator tool's path, given as a macro.
        const Run validate = run(QStringLiteral(DESKTOP_FILE_VALIDATE),
                                 {installed(QStringLiteral("share/applications/kelvra.desktop"))});
        QCOMPARE(validate.exitCode, 0);
        // Empty output as well as exit code 0 means the entry passes without even a warning.
        QCOMPARE(validate.output, QByteArray());
    }

    // The entry's command and icon are what the installation provides.
    void desktopEntryNamesInstalledCommandAndIcon() {
        // The desktop entry is read as an INI file, and its keys live under the "Desktop Entry"
        // group.
        QSettings entry(installed(QStringLiteral("share/applications/kelvra.desktop")), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        const QString command = entry.value(QStringLiteral("Exec")).toString();
        QVERIFY(!command.isEmpty());
        // Exec is looked up as a bare file name under bin/, so an Exec value with arguments or a
        // path fails here.
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + command)).isExecutable(), qPrintable(command));
        const QString icon = entry.value(QStringLiteral("Icon")).toString();
        // Icon must be a theme name that has both a scalable SVG and a 48×48 PNG under that name.
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
        QVERIFY(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/48x48/apps/%1.png").arg(icon))));
    }

    // The installed modules load with the libraries they need and have their entry points.
    void modulesLoad_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("entry");
        QTest::newRow("sound") << "lib/kelvra/kelvra_sound.so"
                               << "kelvraCreateCuePlayer";
        QTest::newRow("plot") << "lib/kelvra/kelvra_plot.so"
                              << "kelvraCreateResponseView";
    }
    void modulesLoad() {
        QFETCH(QString, module);
        QFETCH(QString, entry);
        QLibrary library(installed(module));
        // load() also loads the libraries the module depends on, so a missing dependency fails
        // here with its error text.
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QVERIFY(library.resolve(entry.toLatin1().constData()));
    }

    // Started by either name from a folder without a help file, and from one that has its own: the
    // help file and the modules it finds.
    void installedProgramFindsItsFiles_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("helpInCurrentFolder");
        QTest::newRow("Kelvra from another folder") << "bin/Kelvra" << false;
        QTest::newRow("kelvra from another folder") << "bin/kelvra" << false;
        QTest::newRow("Kelvra from a folder with a help file") << "bin/Kelvra" << true;
    }
    void installedProgramFindsItsFiles() {
        QFETCH(QString, program);
        QFETCH(bool, helpInCurrentFolder);
        // The program runs with this empty temporary folder as its working directory, away from
        // the build and install trees.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString ownHelp = QDir(elsewhere.path()).filePath(QStringLiteral("KelvraHelp.chm"));
        if (helpInCurrentFolder) {
            // Opening for writing creates an empty help file in the working folder.
            QFile file(ownHelp);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With KELVRA_STARTUP_REPORT set, the program must print its "name value" report and
        // finish with exit code 0 within the run timeout.
        environment.insert(QStringLiteral("KELVRA_STARTUP_REPORT"), QStringLiteral("1"));
        const Run kelvra = run(installed(program), {}, elsewhere.path(), environment);
        QCOMPARE(kelvra.exitCode, 0);
        const QMap<QString, QString> report = startupReport(kelvra.output);
        // A report without "shown" fails the case, and the full output is shown as the message.
        QVERIFY2(report.contains(QStringLiteral("shown")), kelvra.output.constData());
        QCOMPARE(report.value(QStringLiteral("help")),
                 helpInCurrentFolder ? ownHelp : installed(QStringLiteral("share/kelvra/KelvraHelp.chm")));
        // Both modules must be found in the installed lib/kelvra folder whatever the working
        // folder is.
        QCOMPARE(report.value(QStringLiteral("sound-module")), installed(QStringLiteral("lib/kelvra/kelvra_sound.so")));
        QCOMPARE(report.value(QStringLiteral("plot-module")), installed(QStringLiteral("lib/kelvra/kelvra_plot.so")));
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"
