// The Debian package of the installed layout: its control fields (name, version, section, the Qt
// runtime packages and Qt's Russian translations as dependencies, each named once, the CHM viewer as
// a recommendation, a description in English and in Russian) and the files it puts under /usr.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Runs the program and returns its standard output followed by its standard error, not
// interleaved; exitCode is -1 when it fails to start, runs past ten minutes or crashes.
QByteArray output(const QString& program, const QStringList& arguments, int* exitCode) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(600000)) {
        // Killing and then waiting reaps the child before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        *exitCode = -1;
        return {};
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput() + process.readAllStandardError();
}

} // namespace

class TestPackage : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // Set once by initTestCase; every later test reads the package through this path.
    QString package;

    QString field(const char* name) {
        int exitCode = 0;
        const QByteArray value =
            output(QStringLiteral(DPKG_DEB), {QStringLiteral("--field"), package, QLatin1String(name)}, &exitCode);
        // dpkg-deb --field prints just the value; a failed call gives an empty string, so QCOMPARE
        // then shows the field as empty.
        return exitCode == 0 ? QString::fromUtf8(value).trimmed() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        int exitCode = 0;
        const QByteArray log = output(
            QStringLiteral(CPACK_PROGRAM),
            {QStringLiteral("--config"), QStringLiteral(CPACK_CONFIG), QStringLiteral("-B"), folder.path()}, &exitCode);
        QVERIFY2(exitCode == 0, log.constData());
        const QStringList made = QDir(folder.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one package, with the version and amd64 in its name; a failure in initTestCase
        // stops every other test function from running.
        QCOMPARE(made, QStringList{QStringLiteral("kelvra_" PROJECT_VERSION_TEXT "_amd64.deb")});
        package = QDir(folder.path()).filePath(made.first());
    }

    void controlFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("package") << "Package"
                                 << "kelvra";
        QTest::newRow("version") << "Version" << PROJECT_VERSION_TEXT;
        QTest::newRow("section") << "Section"
                                 << "electronics";
        QTest::newRow("recommends") << "Recommends"
                                    << "xchm";
        QTest::newRow("maintainer") << "Maintainer"
                                    << "The Kelvra authors <support@kelvra.example>";
    }
    void controlFields() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        // The whole trimmed value must match, so a second recommended package, for one, fails the
        // recommends row.
        QCOMPARE(field(qPrintable(name)), value);
    }

    void dependsOnTheQtRuntime_data() {
        QTest::addColumn<QString>("dependency");
        for (const char* name : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6", "libqt6multimedia6",
                                 "libqt6charts6", "libc6", "libstdc++6", "qt6-translations-l10n"})
            QTest::newRow(name) << name;
    }
    void dependsOnTheQtRuntime() {
        QFETCH(QString, dependency);
        // Entries are split on dpkg's ", "; an alternative written with "|" stays one entry and
        // matches no row.
        const QStringList depends = field("Depends").split(QStringLiteral(", "));
        // The name must fill the entry, optionally followed by a minimum version of digits and
        // dots: "libc6 (>= 2.34)" matches, while a longer name starting with "libc6" or a version
        // such as "(>= 2.34-1)" does not; escape() keeps the '+' of libstdc++6 literal.
        const QRegularExpression entry(
            QStringLiteral("^%1( \\(>= [0-9.]+\\))?$").arg(QRegularExpression::escape(dependency)));
        QVERIFY2(std::any_of(depends.begin(), depends.end(),
                             [&entry](const QString& d) { return entry.match(d).hasMatch(); }),
                 qPrintable(depends.join(QStringLiteral(", "))));
    }

    // Each package is named once, whether dpkg-shlibdeps found it or the package names it itself.
    void dependsNamesEachPackageOnce() {
        const QStringList depends = field("Depends").split(QStringLiteral(", "));
        // Nine is the number of rows in dependsOnTheQtRuntime_data, so an empty or unsplit field
        // fails here.
        QVERIFY(depends.size() >= 9);
        QStringList names;
        for (const QString& dependency : depends)
            names << dependency.section(QLatin1Char(' '), 0, 0);
        QStringList repeated;
        for (const QString& name : names) {
            // Each repeated name is listed once, however often it occurs.
            if (names.count(name) > 1 && !repeated.contains(name))
                repeated << name;
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(depends.join(QStringLiteral(", "))));
    }

    void descriptionInEnglishAndRussian() {
        const QString description = field("Description");
        // field() returns the whole multi-line description, so each phrase may sit in the summary
        // or in the longer text.
        QVERIFY2(description.contains(QStringLiteral("calculator suite for designing radio")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("набор расчетных программ")), qPrintable(description));
    }

    void contents_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mode");
        // Paths are written as dpkg-deb --contents prints them, with the leading "./", and a
        // symlink as "link -> target".
        QTest::newRow("program") << "./usr/bin/Kelvra"
                                 << "-rwxr-xr-x";
        QTest::newRow("command") << "./usr/bin/kelvra -> Kelvra"
                                 << "lrwxrwxrwx";
        QTest::newRow("update installer") << "./usr/bin/kelvra-setup"
                                          << "-rwxr-xr-x";
        QTest::newRow("sound module") << "./usr/lib/kelvra/kelvra_sound.so"
                                      << "-rw-r--r--";
        QTest::newRow("plot module") << "./usr/lib/kelvra/kelvra_plot.so"
                                     << "-rw-r--r--";
        QTest::newRow("help file") << "./usr/share/kelvra/KelvraHelp.chm"
                                   << "-rw-r--r--";
        QTest::newRow("desktop entry") << "./usr/share/applications/kelvra.desktop"
                                       << "-rw-r--r--";
        QTest::newRow("AppStream description") << "./usr/share/metainfo/example.kelvra.Kelvra.metainfo.xml"
                                               << "-rw-r--r--";
        QTest::newRow("English help file") << "./usr/share/kelvra/KelvraHelp_en.chm"
                                           << "-rw-r--r--";
        QTest::newRow("licence") << "./usr/share/doc/kelvra/License.txt"
                                 << "-rw-r--r--";
        QTest::newRow("readme") << "./usr/share/doc/kelvra/Readmi.txt"
                                << "-rw-r--r--";
        QTest::newRow("scalable icon") << "./usr/share/icons/hicolor/scalable/apps/kelvra.svg"
                                       << "-rw-r--r--";
        QTest::newRow("16 px icon") << "./usr/share/icons/hicolor/16x16/apps/kelvra.png"
                                    << "-rw-r--r--";
        QTest::newRow("256 px icon") << "./usr/share/icons/hicolor/256x256/apps/kelvra.png"
                                     << "-rw-r--r--";
    }
    void contents() {
        QFETCH(QString, path);
        QFETCH(QString, mode);
        int exitCode = 0;
        const QString listing =
            QString::fromUtf8(output(QStringLiteral(DPKG_DEB), {QStringLiteral("--contents"), package}, &exitCode));
        QCOMPARE(exitCode, 0);
        bool found = false;
        for (const QString& line : listing.split(QLatin1Char('\n'))) {
            // A listing line holds mode, owner/group, size, date and time before the path; joining
            // from the sixth column rebuilds the path with single spaces, including a symlink's "
            // -> " and target.
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (columns.size() >= 6 && columns.mid(5).join(QLatin1Char(' ')) == path) {
                // Every line with the path is compared, so a duplicate entry with another mode
                // also fails.
                QCOMPARE(columns[0], mode);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(path));
    }

    // Everything lies under /usr, in the folders a desktop program uses.
    void nothingOutsideUsr() {
        int exitCode = 0;
        const QString listing =
            QString::fromUtf8(output(QStringLiteral(DPKG_DEB), {QStringLiteral("--contents"), package}, &exitCode));
        QCOMPARE(exitCode, 0);
        const QRegularExpression placed(
            QStringLiteral("^\\./usr/(bin|lib/kelvra|share/(applications|metainfo|icons/hicolor|doc/kelvra|kelvra))/"));
        int files = 0;
        for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Directory lines, which start with 'd', are skipped, so "./" and "./usr/" themselves
            // are not checked.
            if (line.startsWith(QLatin1Char('d')))
                continue;
            // value(5) takes only the first word of the path, so a symlink is checked by its own
            // name; a short line gives an empty string, which fails the match.
            const QString path = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(5);
            QVERIFY2(placed.match(path).hasMatch(), qPrintable(path));
            ++files;
        }
        // A lower bound: more files pass, fewer than eighteen non-directory entries fail.
        QVERIFY(files >= 18);
    }
};

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
