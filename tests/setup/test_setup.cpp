// The update installer driven through its windows: installing into a temporary folder that holds
// files of earlier versions, the failure messages, the folder picker, the window hand-overs, the
// painted gradients and the single running copy.
#include "setup/Dial.h"
#include "setup/Ends.h"
#include "setup/Installer.h"
#include "setup/SingleInstance.h"
#include "setup/Start.h"
#include "setup/Works.h"
#include "setup/install_layout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kelvra::setup;

namespace {

// Tests compare these texts exactly against what the installer reports through the message sink,
// so any change to the installer's wording must be repeated here.
const QString kCaption = QStringLiteral("Update Kelvra V2.23 for Kelvra V2.2");
const QString kBadPath = QStringLiteral("Неправильно указан путь!");
const QString kNoFolder = QStringLiteral("Укажите папку с установленной программой Kelvra!");
const QString kNotInstalled = QStringLiteral("Обновление для Kelvra не было установлено!");

// The size is passed explicitly because a string_view need not end in a null character.
QString programName() {
    return QString::fromUtf8(programFileName().data(), static_cast<qsizetype>(programFileName().size()));
}

// An unreadable path yields an empty array rather than an error.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gives true only if the file opens and every byte is written; WriteOnly truncates an existing
// file. The result also serves as a probe of whether the folder accepts writes.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// findChild searches all descendants by object name, so it also reaches the Dial that Works owns.
// A null window, such as a cleared QPointer, yields nullptr instead of a crash.
template <class T>
T* child(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// Windows that still exist but are hidden are skipped, so a handed-over window is found only after
// it has been shown.
QWidget* visibleWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

// init and cleanup run around every test slot, giving each test a fresh temporary folder and an
// empty message record.
class TestSetup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installsIntoFolderWithOldFiles();
    void carriedTextsAreWindows1251();
    void refusals_data();
    void refusals();
    void linksInTheFolderAreReplacedNotFollowed();
    void controls_data();
    void controls();
    void windowFrames_data();
    void windowFrames();
    void worksDetails();
    void readOnlyFolder();
    void typedPathIsNotReadBack();
    void timerHandsOverToEnds();
    void startContinuesToWorks();
    void cancel_data();
    void cancel();
    void dialChoosesTheFolder();
    void dialCancelAndEscKeepTheFolder_data();
    void dialCancelAndEscKeepTheFolder();
    void dialDriveThatCannotOpenReturns();
    void gradients_data();
    void gradients();
    void secondInstanceIsRefused();
    void lockOfACrashedInstallerIsTakenOver();

private:
    // Every SetupMessage the installer sent during the current test, in order.
    QList<SetupMessage> messages_;
    QList<int> progress_;
    // A new temporary folder for each test; resetting it in cleanup deletes the folder and its
    // contents.
    std::unique_ptr<QTemporaryDir> folder_;

    // installpath is a shared global. It is assigned before show, so the window is shown with the
    // path already in place.
    QPointer<Works> openWorks(const QString& path);
    // Dial exists only as a child that Works creates in browse(), so asking for Dial opens a Works
    // as well.
    QWidget* openWindow(const QString& name);
    // The texts must match in order and count, so an empty list asserts that no message was sent.
    // Every message must carry the title "Setup".
    void expectMessages(const QStringList& texts);
};

void TestSetup::init() {
    messages_.clear();
    // Installer messages go to this sink in place of being shown, so tests can assert on them.
    setMessageSink([this](const SetupMessage& message) { messages_ << message; });
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

// Closing every top-level window and then delivering the deferred deletes removes windows
// scheduled for deletion before the next test starts.
void TestSetup::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // readOnlyFolder removes the owner's write right; it is restored so that QTemporaryDir can
    // delete the folder's contents.
    QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    folder_.reset();
}

QPointer<Works> TestSetup::openWorks(const QString& path) {
    QPointer<Works> works = new Works();
    installpath = path;
    works->show();
    return works;
}

void TestSetup::expectMessages(const QStringList& texts) {
    QStringList shown;
    for (const SetupMessage& message : std::as_const(messages_)) {
        shown << message.text;
        QCOMPARE(message.title, QStringLiteral("Setup"));
    }
    QCOMPARE(shown, texts);
}

void TestSetup::installsIntoFolderWithOldFiles() {
    const QDir folder(folder_->path());
    const QByteArray userNotes("my own notes\r\n");
    // An earlier-version name in upper case must still be removed.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("KELVRA.EXE")), "old program"));
    // Longer than the new help file, so a tail left behind by an overwrite in place would show.
    const QByteArray olderHelp(contents(QStringLiteral(BUILT_HELP)).size() + 4096, 'h');
    QVERIFY(writeFile(folder.filePath(QStringLiteral("KelvraHelp.chm")), olderHelp));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("Kelvra1.hlp")), "old help"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("PKER.WAV")), "old sound"));
    // A user file and an ini file that match no earlier-version name must survive untouched.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), userNotes));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("Kelvra.ini")), "keep"));
    QVERIFY(folder.mkdir(QStringLiteral("kelvra.hlp"))); // a folder of that name is no file

    QPointer<Works> works = openWorks(folder_->path());
    auto* bar = child<QProgressBar>(works, QStringLiteral("ProgressBar1"));
    QList<int> seen;
    // Records every value the bar takes during the install, so that skipped or repeated steps
    // would show.
    connect(bar, &QProgressBar::valueChanged, this, [&seen](int value) { seen << value; });
    // Command2 is the install button. The whole install has finished when click() returns, since
    // the results are checked right after it.
    child<QPushButton>(works, QStringLiteral("Command2"))->click();

    expectMessages({});
    QCOMPARE(seen, (QList<int>{10, 20, 30, 50, 70, 80, 90, 100}));
    // Both lists are sorted the same way, so only membership is compared. The kelvra.hlp folder is
    // not listed, because only files are listed.
    QStringList left = folder.entryList(QDir::Files, QDir::Name);
    QStringList expected{programName(),
                         QStringLiteral("Kelvra.ini"),
                         QStringLiteral("KelvraHelp.chm"),
                         QStringLiteral("License.txt"),
                         QStringLiteral("Readmi.txt"),
                         QStringLiteral("kelvra_sound.so"),
                         QStringLiteral("kelvra_plot.so"),
                         QStringLiteral("notes.txt")};
    expected.sort();
    left.sort();
    QCOMPARE(left, expected);
    // Only files with earlier-version names are removed; a folder of that name stays.
    QVERIFY(folder.exists(QStringLiteral("kelvra.hlp")));
    QCOMPARE(contents(folder.filePath(programName())), contents(QStringLiteral(BUILT_PROGRAM)));
    QCOMPARE(contents(folder.filePath(QStringLiteral("KelvraHelp.chm"))), contents(QStringLiteral(BUILT_HELP)));
    QCOMPARE(contents(folder.filePath(QStringLiteral("License.txt"))), contents(QStringLiteral(BUILT_LICENSE)));
    QCOMPARE(contents(folder.filePath(QStringLiteral("Readmi.txt"))), contents(QStringLiteral(BUILT_README)));
    QCOMPARE(contents(folder.filePath(QStringLiteral("kelvra_sound.so"))),
             contents(QStringLiteral(BUILT_SOUND_MODULE)));
    QCOMPARE(contents(folder.filePath(QStringLiteral("kelvra_plot.so"))), contents(QStringLiteral(BUILT_PLOT_MODULE)));
    // The built program must be a real binary, so the byte comparisons above cannot pass on two
    // empty reads.
    QVERIFY(contents(QStringLiteral(BUILT_PROGRAM)).size() > 100000);
    // The installer must leave the program file executable.
    QVERIFY(QFileInfo(folder.filePath(programName())).isExecutable());
    QCOMPARE(contents(folder.filePath(QStringLiteral("notes.txt"))), userNotes);

    // The program written there starts and finds its help file and both modules beside it.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this variable set, the program prints lines such as "help <path>" and "sound-module
    // <path>", which are checked below.
    environment.insert(QStringLiteral("KELVRA_STARTUP_REPORT"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    const QTemporaryDir elsewhere; // a current folder without a help file
    program.setWorkingDirectory(elsewhere.path());
    // The program is started by its absolute path, so it can find its files only through its own
    // folder and not through the current one.
    program.start(folder.filePath(programName()), {});
    QVERIFY(program.waitForFinished(30000));
    const QString report = QString::fromUtf8(program.readAllStandardOutput());
    // Each expected line must equal a whole line of the output; the full report is printed when
    // one is missing.
    for (const QString& line : {QStringLiteral("help ") + folder.filePath(QStringLiteral("KelvraHelp.chm")),
                                QStringLiteral("sound-module ") + folder.filePath(QStringLiteral("kelvra_sound.so")),
                                QStringLiteral("plot-module ") + folder.filePath(QStringLiteral("kelvra_plot.so"))})
        QVERIFY2(report.split('\n').contains(line), qPrintable(report));

    // Installed: the window only waits for its timer.
    auto* timer = child<QTimer>(works, QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // All three buttons are disabled after a successful install.
    for (const char* name : {"Command1", "Command2", "Command3"})
        QVERIFY(!child<QPushButton>(works, QString::fromLatin1(name))->isEnabled());
}

void TestSetup::carriedTextsAreWindows1251() {
    const QByteArray licence = contents(QStringLiteral(BUILT_LICENSE));
    const QByteArray readme = contents(QStringLiteral(BUILT_README));
    // The file must begin with a plain ASCII first line ending in CRLF.
    QVERIFY(licence.startsWith("MIT License\r\n"));
    // "Лицензия MIT" and "версия 2.23" in code page 1251.
    QVERIFY(licence.contains("\xCB\xE8\xF6\xE5\xED\xE7\xE8\xFF MIT"));
    QVERIFY(readme.startsWith("Kelvra, \xE2\xE5\xF0\xF1\xE8\xFF 2.23\r\n"));
    // Equal counts mean every line break is CRLF; a single bare LF would make the first count one
    // larger.
    for (const QByteArray& text : {licence, readme})
        QCOMPARE(text.count("\n"), text.count("\r\n"));
}

// path is relative to the temporary folder, and "." means that folder itself. lastProgress is the
// bar value at the failure, which equals the failing entry's progressAfterLoad. Example:
// Readmi.txt is the fourth payload entry, with 70, and the three entries before it were already
// written.
void TestSetup::refusals_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("takenByFolder"); // a file name the installer must write, taken by a folder
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("lastProgress");
    QTest::addColumn<QStringList>("written");
    const QString program = programName();
    QTest::newRow("missing folder") << "missing/deeper" << QString() << kBadPath << 0 << QStringList{};
    QTest::newRow("empty path") << "" << QString() << kNoFolder << 0 << QStringList{};
    // A path of blanks alone counts as empty and gives the missing-folder prompt, not the bad-path
    // message.
    QTest::newRow("blank path") << "   " << QString() << kNoFolder << 0 << QStringList{};
    QTest::newRow("program name taken") << "." << program << kBadPath << 20 << QStringList{};
    QTest::newRow("help name taken") << "."
                                     << "KelvraHelp.chm" << kBadPath << 30 << QStringList{program};
    QTest::newRow("readme name taken") << "."
                                       << "Readmi.txt" << kBadPath << 70
                                       << QStringList{program, QStringLiteral("KelvraHelp.chm"),
                                                      QStringLiteral("License.txt")};
    QTest::newRow("plot module name taken, last write")
        << "."
        << "kelvra_plot.so" << kBadPath << 90
        << QStringList{program, QStringLiteral("KelvraHelp.chm"), QStringLiteral("License.txt"),
                       QStringLiteral("Readmi.txt"), QStringLiteral("kelvra_sound.so")};
}

void TestSetup::refusals() {
    QFETCH(QString, path);
    QFETCH(QString, takenByFolder);
    QFETCH(QString, message);
    QFETCH(int, lastProgress);
    QFETCH(QStringList, written);
    const QDir folder(folder_->path());
    // A lower-case earlier-version program, used to observe when old files are removed.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("kelvra.exe")), "old"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), "keep"));
    if (!takenByFolder.isEmpty())
        QVERIFY(folder.mkdir(takenByFolder));
    // Empty and blank paths are passed unchanged; every other path is joined to the temporary
    // folder.
    const QString target = path.trimmed().isEmpty() ? path : folder.filePath(path);
    // An empty path must not reach the current folder.
    const QString current = QDir::currentPath();
    // Making the temporary folder current means that an empty path resolved against the current
    // folder would leave files in it, and the written-files check would catch them.
    QDir::setCurrent(folder_->path());
    QPointer<Works> works = openWorks(target);
    child<QPushButton>(works, QStringLiteral("Command2"))->click();
    // The current folder is restored before any assertion, because a failing QVERIFY returns at
    // once.
    QDir::setCurrent(current);

    expectMessages({message});
    // After a refusal the window stays open with its timer idle and Command2 enabled.
    QVERIFY(works && works->isVisible());
    QCOMPARE(child<QProgressBar>(works, QStringLiteral("ProgressBar1"))->value(), lastProgress);
    QVERIFY(!child<QTimer>(works, QStringLiteral("Timer1"))->isActive());
    QVERIFY(child<QPushButton>(works, QStringLiteral("Command2"))->isEnabled());
    QVERIFY(folder.exists(QStringLiteral("notes.txt")));
    // The old program survives when no folder was given or the folder was elsewhere. With ".", it
    // is gone even when the very first write fails ("program name taken"), so removal of old files
    // comes before any write.
    QCOMPARE(folder.exists(QStringLiteral("kelvra.exe")), message == kNoFolder || path != QLatin1String("."));
    // What was written before the failure stays; nothing after it is written.
    QStringList files = folder.entryList(QDir::Files, QDir::Name);
    // The two prepared files are dropped, leaving only what the installer wrote.
    files.removeAll(QStringLiteral("notes.txt"));
    files.removeAll(QStringLiteral("kelvra.exe"));
    QStringList expected = written;
    expected.sort();
    QCOMPARE(files, expected);
}

void TestSetup::linksInTheFolderAreReplacedNotFollowed() {
#ifdef Q_OS_WIN
    QSKIP("links need extra rights on Windows");
#else
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside, "not the installer's"));
    const QDir folder(folder_->path());
    // Three payload names are links to one file outside the folder.
    for (const QString& name : {programName(), QStringLiteral("KelvraHelp.chm"), QStringLiteral("License.txt")})
        QVERIFY(QFile::link(outside, folder.filePath(name)));

    QPointer<Works> works = openWorks(folder_->path());
    child<QPushButton>(works, QStringLiteral("Command2"))->click();

    expectMessages({});
    // The outside file keeps its bytes and gains no sibling, so nothing was written through the
    // links.
    QCOMPARE(contents(outside), QByteArray("not the installer's"));
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QStringLiteral("outside")});
    for (const QString& name : {programName(), QStringLiteral("KelvraHelp.chm"), QStringLiteral("License.txt")})
        QVERIFY2(!QFileInfo(folder.filePath(name)).isSymLink(), qPrintable(name));
    QCOMPARE(contents(folder.filePath(QStringLiteral("KelvraHelp.chm"))), contents(QStringLiteral(BUILT_HELP)));
    QCOMPARE(contents(folder.filePath(programName())), contents(QStringLiteral(BUILT_PROGRAM)));
#endif
}

QWidget* TestSetup::openWindow(const QString& name) {
    if (name == QLatin1String("Start"))
        return new Start();
    if (name == QLatin1String("Ends"))
        return new Ends();
    Works* works = openWorks(folder_->path());
    if (name == QLatin1String("Works"))
        return works;
    // browse() creates the picker as a child of Works with the object name Dial.
    works->browse();
    return child<Dial>(works, QStringLiteral("Dial"));
}

// Each row gives a window, an object name, the class the control must inherit and its text. For
// labels an empty text means the text is not checked.
void TestSetup::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    const QString title = QStringLiteral("Установка обновления программы Kelvra V2.23");
    QTest::newRow("Start title") << "Start"
                                 << "Label1"
                                 << "QLabel" << title;
    QTest::newRow("Start notice") << "Start"
                                  << "Label2"
                                  << "QLabel"
                                  << "Убедитесь что программа Kelvra установлена на Вашем компьютере !";
    QTest::newRow("Start cancel") << "Start"
                                  << "Command1"
                                  << "QPushButton"
                                  << "Отмена";
    QTest::newRow("Start continue") << "Start"
                                    << "Command2"
                                    << "QPushButton"
                                    << "Продолжить";
    QTest::newRow("Works title") << "Works"
                                 << "Label2"
                                 << "QLabel" << title;
    QTest::newRow("Works prompt") << "Works"
                                  << "Label1"
                                  << "QLabel"
                                  << "Укажите путь к каталогу с установленной программой Kelvra";
    QTest::newRow("Works folder") << "Works"
                                  << "Text1"
                                  << "QLineEdit" << QString();
    QTest::newRow("Works browse") << "Works"
                                  << "Command1"
                                  << "QPushButton"
                                  << "Обзор";
    QTest::newRow("Works install") << "Works"
                                   << "Command2"
                                   << "QPushButton"
                                   << "Установить";
    QTest::newRow("Works cancel") << "Works"
                                  << "Command3"
                                  << "QPushButton"
                                  << "Отмена";
    QTest::newRow("Works progress") << "Works"
                                    << "ProgressBar1"
                                    << "QProgressBar" << QString();
    QTest::newRow("Works picture") << "Works"
                                   << "Image1"
                                   << "QLabel" << QString();
    QTest::newRow("Works frame") << "Works"
                                 << "Shape1"
                                 << "QFrame" << QString();
    QTest::newRow("Works file list") << "Works"
                                     << "File1"
                                     << "QListWidget" << QString();
    QTest::newRow("Dial drives") << "Dial"
                                 << "Drive1"
                                 << "QComboBox" << QString();
    QTest::newRow("Dial folders") << "Dial"
                                  << "Dir1"
                                  << "QListWidget" << QString();
    QTest::newRow("Dial files") << "Dial"
                                << "File1"
                                << "QListWidget" << QString();
    QTest::newRow("Dial OK") << "Dial"
                             << "savafile"
                             << "QPushButton"
                             << "OK";
    QTest::newRow("Dial cancel") << "Dial"
                                 << "otmena"
                                 << "QPushButton"
                                 << "Отмена";
    QTest::newRow("Ends notice") << "Ends"
                                 << "Label1"
                                 << "QLabel"
                                 << "Обновление Kelvra V2.2 установлено!";
    QTest::newRow("Ends OK") << "Ends"
                             << "Command1"
                             << "QPushButton"
                             << "OK";
}

// The control must inherit the class named in the row. For buttons the text is always compared;
// for labels it is compared only when the row gives one, so the picture label Image1 is checked
// for its class alone.
void TestSetup::controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    shown->show();
    QWidget* control = child<QWidget>(shown, name);
    QVERIFY(control);
    // inherits() compares by class name, so subclasses of the named class also pass.
    QVERIFY(control->inherits(qPrintable(kind)));
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
}

void TestSetup::windowFrames_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"Start", "Works", "Dial", "Ends"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A window of fixed size, without maximize or minimize buttons, under the common caption.
void TestSetup::windowFrames() {
    QFETCH(QString, window);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    shown->show();
    QCOMPARE(shown->objectName(), window);
    QCOMPARE(shown->windowTitle(), kCaption);
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    QVERIFY(!shown->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!shown->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // The picker opens over Works; the three windows of the main path open centred, within the few
    // pixels of a frame the platform adds after the window is placed.
    if (window != QLatin1String("Dial")) {
        const QPoint offCentre =
            shown->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        // The allowance is a Manhattan distance. An offset of (3, 5) passes with 8, while (5, 5)
        // fails with 10.
        QVERIFY(offCentre.manhattanLength() <= 8);
    }
}

// Before any install, the file list is hidden and the timer is idle with a 1000 ms interval. The
// bar spans 0 to 100, and the title is blue, bold and italic.
void TestSetup::worksDetails() {
    QPointer<Works> works = openWorks(folder_->path());
    QVERIFY(!child<QWidget>(works, QStringLiteral("File1"))->isVisible());
    QCOMPARE(child<QFrame>(works, QStringLiteral("Shape1"))->lineWidth(), 4);
    auto* timer = child<QTimer>(works, QStringLiteral("Timer1"));
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    auto* bar = child<QProgressBar>(works, QStringLiteral("ProgressBar1"));
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    auto* title = child<QLabel>(works, QStringLiteral("Label2"));
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(title->font().bold() && title->font().italic());
}

void TestSetup::readOnlyFolder() {
    const QDir folder(folder_->path());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("notes.txt")), "keep"));
    // Only the owner's read and enter rights remain, so new files cannot be created for a normal
    // user.
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::ExeOwner));
    // If the probe can still be written, the folder does not restrict this user, and the case
    // cannot be tested.
    if (writeFile(folder.filePath(QStringLiteral("probe")), "x"))
        QSKIP("this user writes into read-only folders (superuser); the taken-name case covers the failure");
    QPointer<Works> works = openWorks(folder_->path());
    child<QPushButton>(works, QStringLiteral("Command2"))->click();
    expectMessages({kBadPath});
    QVERIFY(!child<QTimer>(works, QStringLiteral("Timer1"))->isActive());
    // The failure leaves no partial file behind.
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
}

// The installer writes to installpath, not to the text typed into Text1: the typed folder gets
// nothing.
void TestSetup::typedPathIsNotReadBack() {
    QTemporaryDir typed;
    QPointer<Works> works = openWorks(folder_->path());
    child<QLineEdit>(works, QStringLiteral("Text1"))->setText(typed.path());
    child<QPushButton>(works, QStringLiteral("Command2"))->click();
    expectMessages({});
    QVERIFY(QDir(folder_->path()).exists(programName()));
    QVERIFY(!QDir(typed.path()).exists(programName()));

    // The next activation shows the installation folder again in place of the typed text.
    auto* text1 = child<QLineEdit>(works, QStringLiteral("Text1"));
    text1->setText(typed.path());
    // Sending the activation event directly reaches Works without needing real window focus.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(works, &activation);
    QCOMPARE(text1->text(), folder_->path());
}

void TestSetup::timerHandsOverToEnds() {
    QPointer<Works> works = openWorks(folder_->path());
    // The window is moved off its default place, so the hand-over's copy of the geometry can be
    // seen.
    works->move(40, 50);
    child<QPushButton>(works, QStringLiteral("Command2"))->click();
    const QRect place = works->geometry();
    QVERIFY(child<QTimer>(works, QStringLiteral("Timer1"))->isActive());
    // finish() is called directly instead of waiting the 1000 ms for the timer.
    works->finish();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!works);
    QWidget* ends = visibleWindow(QStringLiteral("Ends"));
    QVERIFY(ends);
    // Ends opens exactly where Works stood.
    QCOMPARE(ends->geometry(), place);
    QCOMPARE(ends->windowTitle(), kCaption);
    QCOMPARE(child<QLabel>(ends, QStringLiteral("Label1"))->text(),
             QStringLiteral("Обновление Kelvra V2.2 установлено!"));
    QPointer<QWidget> last = ends;
    // Ends' OK button closes the window, which is then deleted.
    child<QPushButton>(ends, QStringLiteral("Command1"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!last);
}

void TestSetup::startContinuesToWorks() {
    // The lock file sits inside the temporary folder, so it is removed with the folder.
    const SingleInstance instance(QDir(folder_->path()).filePath(QStringLiteral("lock")));
    // openStart gives a Start window only when the instance holds the lock.
    QPointer<Start> start = openStart(instance);
    QVERIFY(start);
    QCOMPARE(start->windowTitle(), kCaption);
    QCOMPARE(child<QLabel>(start, QStringLiteral("Label1"))->text(),
             QStringLiteral("Установка обновления программы Kelvra V2.23"));
    QCOMPARE(child<QLabel>(start, QStringLiteral("Label2"))->text(),
             QStringLiteral("Убедитесь что программа Kelvra установлена на Вашем компьютере !"));
    QCOMPARE(start->minimumSize(), start->maximumSize());
    start->move(30, 40);
    const QRect place = start->geometry();
    // Continue deletes Start and shows Works in the same place.
    child<QPushButton>(start, QStringLiteral("Command2"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!start);
    QWidget* works = visibleWindow(QStringLiteral("Works"));
    QVERIFY(works);
    QCOMPARE(works->geometry(), place);
    QCOMPARE(works->windowTitle(), kCaption);
    // The platform is inferred from the program name, which is "Kelvra" off Windows. Text1 must
    // hold that platform's default folder.
    QCOMPARE(child<QLineEdit>(works, QStringLiteral("Text1"))->text(),
             programName() == QLatin1String("Kelvra") ? QStringLiteral("/opt/Kelvra")
                                                      : QStringLiteral("C:\\Program Files\\Kelvra"));
    QVERIFY(!child<QListWidget>(works, QStringLiteral("File1"))->isVisible());
    QCOMPARE(child<QProgressBar>(works, QStringLiteral("ProgressBar1"))->maximum(), 100);
    expectMessages({});
}

void TestSetup::cancel_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("Отмена in Start") << "Start"
                                     << "Command1";
    QTest::newRow("Отмена in Works") << "Works"
                                     << "Command3";
}

void TestSetup::cancel() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    QPointer<QWidget> shown;
    if (window == QLatin1String("Start")) {
        shown = new Start();
        shown->show();
    } else {
        // data() takes the raw Works pointer, so it can be held by a QPointer<QWidget>.
        shown = openWorks(folder_->path()).data();
    }
    child<QPushButton>(shown, button)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shown);
    // Cancelling from either window sends one not-installed message without an icon, and nothing
    // is written.
    expectMessages({kNotInstalled});
    QCOMPARE(messages_.front().icon, QMessageBox::NoIcon);
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void TestSetup::dialChoosesTheFolder() {
    // The folder does not exist, yet browsing must still open the picker with a drive selected.
    QPointer<Works> works = openWorks(QStringLiteral("/nonexistent-kelvra-folder"));
    child<QPushButton>(works, QStringLiteral("Command1"))->click();
    QPointer<Dial> dial = child<Dial>(works, QStringLiteral("Dial"));
    QVERIFY(dial && dial->isVisible());
    QVERIFY(!child<QComboBox>(dial, QStringLiteral("Drive1"))->currentText().isEmpty());

    QDir(folder_->path()).mkdir(QStringLiteral("Kelvra"));
    writeFile(QDir(folder_->path()).filePath(QStringLiteral("Kelvra/kelvra.exe")), "old");
    // Down the folder list by its items, as a double click does.
    QVERIFY(dial->openFolder(folder_->path()));
    auto* folders = child<QListWidget>(dial, QStringLiteral("Dir1"));
    const QList<QListWidgetItem*> sub = folders->findItems(QStringLiteral("Kelvra"), Qt::MatchEndsWith);
    QCOMPARE(sub.size(), 1);
    emit folders->itemActivated(sub.front());
    // folder() reports the path with native separators.
    QCOMPARE(dial->folder(), QDir::toNativeSeparators(QDir(folder_->path()).filePath(QStringLiteral("Kelvra"))));
    auto* files = child<QListWidget>(dial, QStringLiteral("File1"));
    // The file list shows the subfolder's single file.
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("kelvra.exe"));
    // The drive box follows the folder that was opened.
    QCOMPARE(child<QComboBox>(dial, QStringLiteral("Drive1"))->currentText(), driveOf(folder_->path()));

    // savafile is the picker's OK button. It stores the folder in installpath and Text1 and
    // deletes the picker.
    child<QPushButton>(dial, QStringLiteral("savafile"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dial);
    QCOMPARE(installpath, QDir::toNativeSeparators(QDir(folder_->path()).filePath(QStringLiteral("Kelvra"))));
    QCOMPARE(child<QLineEdit>(works, QStringLiteral("Text1"))->text(), installpath);
}

void TestSetup::dialCancelAndEscKeepTheFolder_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Отмена") << false;
    QTest::newRow("Esc") << true;
}

void TestSetup::dialCancelAndEscKeepTheFolder() {
    QFETCH(bool, byEsc);
    QPointer<Works> works = openWorks(folder_->path());
    works->browse();
    QPointer<Dial> dial = child<Dial>(works, QStringLiteral("Dial"));
    QVERIFY(dial);
    // The picker opens on the current installpath in native form.
    QCOMPARE(dial->folder(), QDir::toNativeSeparators(folder_->path()));
    // Moving to the root first means that a folder change leaking out on cancel would show in
    // installpath.
    QVERIFY(dial->openFolder(QDir::rootPath()));
    if (byEsc)
        QTest::keyClick(dial, Qt::Key_Escape);
    else
        child<QPushButton>(dial, QStringLiteral("otmena"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dial);
    QCOMPARE(installpath, folder_->path());
}

// Choosing a volume that cannot be opened puts the previous drive back, and the listed folder
// stays as it was.
void TestSetup::dialDriveThatCannotOpenReturns() {
    QPointer<Works> works = openWorks(folder_->path());
    works->browse();
    Dial* dial = child<Dial>(works, QStringLiteral("Dial"));
    auto* drives = child<QComboBox>(dial, QStringLiteral("Drive1"));
    const QString before = drives->currentText();
    drives->addItem(QStringLiteral("/no-such-volume-for-kelvra"));
    drives->setCurrentIndex(drives->count() - 1);
    QCOMPARE(drives->currentText(), before);
    QCOMPARE(dial->folder(), QDir::toNativeSeparators(folder_->path()));
}

// Red and green are constant for each window; only blue changes down its height.
void TestSetup::gradients_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::newRow("Start") << "Start" << 255 << 20;
    QTest::newRow("Ends") << "Ends" << 50 << 255;
}

void TestSetup::gradients() {
    QFETCH(QString, window);
    QFETCH(int, red);
    QFETCH(int, green);
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("Start"))
        shown = std::make_unique<Start>();
    else
        shown = std::make_unique<Ends>();
    // Delete-on-close is turned off, so the unique_ptr alone deletes the window.
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    // grab() renders the window into an image without showing it.
    const QImage image = shown->grab().toImage();
    const int height = shown->height();
    // Row y is last painted by the box of row y + 1.
    for (int y : {0, height / 3, height / 2, height - 1}) {
        // Example with a height of 300: y = 0 gives 255 - 1*255/300 = 255. y = 150 gives 255 -
        // 151*255/300 = 255 - 128 = 127. y = 299 gives 255 - 300*255/300 = 0.
        const int blue = 255 - std::min(y + 1, height) * 255 / height;
        QCOMPARE(QColor(image.pixel(2, y)), QColor(red, green, blue));
    }
}

void TestSetup::secondInstanceIsRefused() {
    const QString lock = QDir(folder_->path()).filePath(QStringLiteral("setup.lock"));
    const SingleInstance first(lock);
    QVERIFY(first.acquired());
    // A second instance on the same lock path, while the first still holds it, must not acquire
    // it.
    const SingleInstance second(lock);
    QVERIFY(!second.acquired());
    // Without the lock, openStart shows no window and sends one critical message instead.
    QVERIFY(!openStart(second));
    QVERIFY(!visibleWindow(QStringLiteral("Start")));
    expectMessages({QStringLiteral("Уже запущена одна версия программы установки!")});
    QCOMPARE(messages_.front().icon, QMessageBox::Critical);
}

void TestSetup::lockOfACrashedInstallerIsTakenOver() {
    // A lock naming a process that has ended, as a crashed installer leaves it.
    QProcess ended;
    qint64 pid = 0;
    // processId() reads 0 once the process has stopped running, so the id is captured when it
    // starts.
    connect(&ended, &QProcess::started, this, [&] { pid = ended.processId(); });
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForFinished(10000));
    QVERIFY(pid > 0);
    const QString lock = QDir(folder_->path()).filePath(QStringLiteral("setup.lock"));
    // The lock is written as the process id, "setup" and the host name, each on its own line. The
    // process named there has ended, so the new instance must acquire the lock.
    QVERIFY(writeFile(lock, QByteArray::number(pid) + "\nsetup\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    const SingleInstance instance(lock);
    QVERIFY(instance.acquired());
}

// A full QApplication is needed because these tests create and show widgets.
QTEST_MAIN(TestSetup)
#include "test_setup.moc"
