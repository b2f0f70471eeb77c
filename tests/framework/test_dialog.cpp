// The file-name dialog driven offscreen: its start at the current directory, the lists, the
// empty-name refusal, cancel by button and Esc, confirmation by button and by double click, and
// the joining of folder and name, a typed path naming the file itself.
#include "framework/Dialog.h"
#include "framework/ReportFile.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using kelvra::Cue;
using kelvra::Dialog;
using kelvra::MessageIcon;

namespace {

// Returns the save dialog currently shown, or null when none is open.
Dialog* openDialog() { return kelvra::testing::shownSaveDialog(); }

template <typename T>
T* control(QWidget* dialog, const char* name) {
    // Looks up a child by object name; null when no child of that name and type exists.
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

QListWidgetItem* fileItem(QWidget* dialog, const QString& name) {
    // Only an exact, case-sensitive text match counts; null when the list has no such item.
    const auto found = control<QListWidget>(dialog, "File1")->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The list lays its items out lazily; scrolling to the item lays them out at once.
QPoint centreOf(QListWidget* list, QListWidgetItem* item) {
    // The view's item rectangles are valid only after layout, so the scroll must come before
    // visualItemRect.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// Runs the save command; `act` plays the user while the dialog is open. The dialog is cancelled
// afterwards if act left it open, so a failing step cannot leave the test waiting.
bool runWith(const std::function<void(Dialog*)>& act) {
    // The zero timer fires once the modal loop of runSaveDialog is running, so the dialog already
    // exists when act is called. If no dialog is open, nothing is done.
    QTimer::singleShot(0, [act] {
        Dialog* dialog = openDialog();
        if (!dialog)
            return;
        act(dialog);
        if (Dialog* still = openDialog())
            still->reject();
    });
    // The tests read this result as whether a name was accepted; a rejected dialog gives false.
    return kelvra::runSaveDialog();
}

} // namespace

class TestDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The process's working directory before the tests, restored in cleanupTestCase.
    QString startDirectory_;
    kelvra::ScriptedPlatform* platform_ = nullptr;

private slots:
    // Builds the tree the tests list: a.txt and "b report.txt" at the top, sub/inner.txt and an
    // empty sub/deeper. The tree then becomes the working directory.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QDir root(dir_.path());
        QVERIFY(root.mkpath("sub/deeper"));
        for (const char* name : {"b report.txt", "a.txt", "sub/inner.txt"}) {
            QFile file(root.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old\r\n");
        }
        startDirectory_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir_.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(startDirectory_); }

    void init() {
        platform_ = &kelvra::installScriptedPlatform();
        // Set again before every test, so a test that changed the working directory cannot affect
        // the next one.
        QDir::setCurrent(dir_.path());
        // A marker value; the cancel test checks that it survives unchanged.
        kelvra::reportpath = QStringLiteral("previous path");
    }

    void controlsAndCaption() {
        Dialog dialog;
        QCOMPARE(dialog.objectName(), QString("Dialog"));
        QCOMPARE(dialog.windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        // Equal minimum and maximum sizes make the dialog fixed in size.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(control<QComboBox>(&dialog, "Drive1"));
        QVERIFY(control<QTreeWidget>(&dialog, "Dir1"));
        QVERIFY(control<QListWidget>(&dialog, "File1"));
        QCOMPARE(control<QLabel>(&dialog, "imft")->text(), QString("Имя файла"));
        QCOMPARE(control<QLineEdit>(&dialog, "imf")->text(), QString());
        QCOMPARE(control<QPushButton>(&dialog, "savafile")->text(), QString("Сохранить"));
        QCOMPARE(control<QPushButton>(&dialog, "otmena")->text(), QString("Отмена"));
        QCOMPARE(dialog.confirmflag, 0);
    }

    void startsAtTheCurrentDirectory() {
        Dialog dialog;
        const QString here = QDir(dir_.path()).absolutePath();
        QCOMPARE(dialog.folder(), here);
        QStringList files;
        auto* list = control<QListWidget>(&dialog, "File1");
        for (int i = 0; i < list->count(); ++i)
            files << list->item(i)->text();
        // Only files are listed, in name order, with blanks kept; the folder sub is not among
        // them.
        QCOMPARE(files, QStringList({"a.txt", "b report.txt"}));
        auto* tree = control<QTreeWidget>(&dialog, "Dir1");
        // Each folder item keeps its absolute path under Qt::UserRole, and the current one is the
        // working directory.
        QCOMPARE(tree->currentItem()->data(0, Qt::UserRole).toString(), here);
        QCOMPARE(tree->currentItem()->child(0)->text(0), QString("sub"));
        QCOMPARE(control<QComboBox>(&dialog, "Drive1")->currentData().toString(), QStorageInfo(here).rootPath());
    }

    void drivesAreTheMountedVolumes() {
        Dialog dialog;
        QStringList volumes;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            volumes << volume.rootPath();
        // The root of the temporary tree is added too, because the drive chosen at start is the
        // root of that tree's volume.
        volumes << QStorageInfo(dir_.path()).rootPath();
        auto* drives = control<QComboBox>(&dialog, "Drive1");
        QVERIFY(drives->count() > 0);
        for (int i = 0; i < drives->count(); ++i)
            QVERIFY2(volumes.contains(drives->itemData(i).toString()), qPrintable(drives->itemText(i)));
    }

    void choosingAFolderKeepsTheCurrentDirectory() {
        Dialog dialog;
        auto* tree = control<QTreeWidget>(&dialog, "Dir1");
        QTreeWidgetItem* sub = tree->currentItem()->child(0);
        tree->setCurrentItem(sub);
        // The dialog's folder follows the tree selection, and the file list is reloaded for it.
        QCOMPARE(dialog.folder(), QDir(dir_.path()).absoluteFilePath("sub"));
        QCOMPARE(control<QListWidget>(&dialog, "File1")->count(), 1);
        QCOMPARE(control<QListWidget>(&dialog, "File1")->item(0)->text(), QString("inner.txt"));
        QCOMPARE(sub->child(0)->text(0), QString("deeper"));
        // Choosing a folder only changes the dialog's view; the process working directory stays
        // the same.
        QCOMPARE(QDir::currentPath(), QDir(dir_.path()).absolutePath());
    }

    void unreadableDriveGoesBackSilently() {
        Dialog dialog;
        auto* drives = control<QComboBox>(&dialog, "Drive1");
        const QString before = drives->currentData().toString();
        const QString folder = dialog.folder();
        // A drive path that does not exist leaves the drive list and the folder as they were, and
        // no message is shown.
        dialog.chooseDrive(QDir(dir_.path()).absoluteFilePath("no such volume"));
        QCOMPARE(drives->currentData().toString(), before);
        QCOMPARE(dialog.folder(), folder);
        QVERIFY(platform_->messages.isEmpty());
    }

    void clickCopiesTheName() {
        Dialog dialog;
        dialog.show();
        auto* list = control<QListWidget>(&dialog, "File1");
        QListWidgetItem* item = fileItem(&dialog, "b report.txt");
        QVERIFY(item);
        // A single click copies the item's name into the name field and leaves the dialog open.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, item));
        QCOMPARE(control<QLineEdit>(&dialog, "imf")->text(), QString("b report.txt"));
        QVERIFY(dialog.isVisible());
    }

    void emptyNameIsRefused() {
        bool stayedOpen = false;
        int confirmAfterRefusal = -1;
        const bool named = runWith([&](Dialog* dialog) {
            // Save with an empty name is refused: an Error cue and one message, with the dialog
            // kept open and confirmflag left at 0. runWith then rejects the dialog, so named is
            // false.
            QTest::mouseClick(control<QPushButton>(dialog, "savafile"), Qt::LeftButton);
            stayedOpen = dialog->isVisible();
            confirmAfterRefusal = dialog->confirmflag;
        });
        QVERIFY(stayedOpen);
        QCOMPARE(confirmAfterRefusal, 0);
        QCOMPARE(platform_->cues, QList<Cue>{Cue::Error});
        QCOMPARE(platform_->messages.size(), 1);
        QCOMPARE(platform_->messages[0].text, QString("Введите имя файла!"));
        QCOMPARE(platform_->messages[0].icon, MessageIcon::None);
        QCOMPARE(platform_->messages[0].title, QString("Kelvra"));
        QVERIFY(!named);
    }

    void refusalThenName() {
        const bool named = runWith([](Dialog* dialog) {
            QTest::mouseClick(control<QPushButton>(dialog, "savafile"), Qt::LeftButton);
            control<QLineEdit>(dialog, "imf")->insert("отчет");
            // The second click, now with a name, is accepted even though a refusal came before it.
            QTest::mouseClick(control<QPushButton>(dialog, "savafile"), Qt::LeftButton);
        });
        QVERIFY(named);
        QCOMPARE(kelvra::cancelflag, 0);
        // No extension is added; the path is the native form of the folder, a separator, and the
        // name as typed.
        QCOMPARE(kelvra::reportpath,
                 QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()) + QDir::separator() + "отчет");
    }

    void cancelKeepsThePath_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("button Отмена") << false;
        QTest::newRow("Esc key") << true;
    }
    void cancelKeepsThePath() {
        QFETCH(bool, byEsc);
        // Whether by button or by Esc, cancel sets cancelflag to 1, keeps the earlier reportpath,
        // creates no file and closes the dialog.
        const bool named = runWith([byEsc](Dialog* dialog) {
            QTest::keyClicks(control<QLineEdit>(dialog, "imf"), "x.txt");
            if (byEsc)
                QTest::keyClick(control<QLineEdit>(dialog, "imf"), Qt::Key_Escape);
            else
                QTest::mouseClick(control<QPushButton>(dialog, "otmena"), Qt::LeftButton);
        });
        QVERIFY(!named);
        QCOMPARE(kelvra::cancelflag, 1);
        QCOMPARE(kelvra::reportpath, QString("previous path"));
        QVERIFY(!QFile::exists(QDir(dir_.path()).filePath("x.txt")));
        QVERIFY(!openDialog());
    }

    void confirmByButtonInAFolder() {
        const bool named = runWith([](Dialog* dialog) {
            auto* tree = control<QTreeWidget>(dialog, "Dir1");
            tree->setCurrentItem(tree->currentItem()->child(0));
            // The trailing blank in the typed name is kept in the joined path.
            QTest::keyClicks(control<QLineEdit>(dialog, "imf"), "my report ");
            QTest::mouseClick(control<QPushButton>(dialog, "savafile"), Qt::LeftButton);
        });
        QVERIFY(named);
        QCOMPARE(kelvra::reportpath, QDir::toNativeSeparators(QDir(dir_.path()).absoluteFilePath("sub")) +
                                         QDir::separator() + "my report ");
    }

    void confirmByDoubleClick() {
        const bool named = runWith([](Dialog* dialog) {
            auto* list = control<QListWidget>(dialog, "File1");
            // The item must exist; a null item here would make centreOf fail.
            const QPoint at = centreOf(list, fileItem(dialog, "a.txt"));
            // A real double click starts with the press of a first click; the item view needs it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        QVERIFY(named);
        QCOMPARE(kelvra::reportpath,
                 QDir::toNativeSeparators(QDir(dir_.path()).absolutePath()) + QDir::separator() + "a.txt");
        QCOMPARE(kelvra::cancelflag, 0);
    }

    void enterMovesOnWithoutConfirming() {
        Dialog dialog;
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* name = control<QLineEdit>(&dialog, "imf");
        name->setFocus();
        QTest::keyClicks(name, "r.txt");
        // Return in the name field only moves focus to the save button; the dialog stays open with
        // result 0 and the name unchanged.
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(&dialog, "savafile"));
        QCOMPARE(name->text(), QString("r.txt"));
    }

    // A typed path names the report file; the file is written where the path points.
    void typedPathNamesTheFile_data() {
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<QString>("typed");
        QTest::newRow("absolute path") << true << "out/report.txt";
        QTest::newRow("relative path with a folder") << false << "sub/deeper/report.txt";
    }
    void typedPathNamesTheFile() {
        QFETCH(bool, absolute);
        QFETCH(QString, typed);
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QVERIFY(QDir(elsewhere.path()).mkpath("out"));
        // The absolute row types a full path into another temporary folder. The relative row types
        // a path resolved from the dialog's folder, which is the working directory.
        const QString name = absolute ? QDir(elsewhere.path()).absoluteFilePath(typed) : typed;
        const QString target = QDir(absolute ? elsewhere.path() : dir_.path()).absoluteFilePath(typed);
        const bool named = runWith([name](Dialog* dialog) {
            QTest::keyClicks(control<QLineEdit>(dialog, "imf"), name);
            QTest::mouseClick(control<QPushButton>(dialog, "savafile"), Qt::LeftButton);
        });
        QVERIFY(named);
        // The written file is expected to contain each line ended by CR LF, as the comparison
        // below shows.
        QVERIFY(kelvra::writeReport(kelvra::reportpath, {"line"}));
        QFile written(target);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(kelvra::reportpath));
        QCOMPARE(written.readAll(), QByteArray("line\r\n"));
        QVERIFY(platform_->messages.isEmpty());
        // The relative target lies inside the shared tree, so it is removed to leave only the
        // files initTestCase made.
        QFile::remove(target);
    }

    void pathJoining_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString s = QDir::separator();
        QTest::newRow("name without extension") << "/home/user"
                                                << "report" << s + "home" + s + "user" + s + "report";
        QTest::newRow("name with extension") << "/data"
                                             << "report.txt" << s + "data" + s + "report.txt";
        QTest::newRow("blanks kept") << "/data"
                                     << " a b " << s + "data" + s + " a b ";
        // Joining "/" and "r.txt" gives one separator followed by "r.txt", not two separators.
        QTest::newRow("root folder gets no second separator") << "/"
                                                              << "r.txt" << s + "r.txt";
        // Only the folder is converted to native separators; a slash inside the typed name is kept
        // as typed.
        QTest::newRow("relative path taken from the folder") << "/data"
                                                             << "a/r.txt" << s + "data" + s + "a/r.txt";
    }
    void pathJoining() {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // joinedPath is static and needs no dialog, so these rows test only the string rule.
        QCOMPARE(Dialog::joinedPath(folder, name), expected);
    }
};

QTEST_MAIN(TestDialog)
#include "test_dialog.moc"
