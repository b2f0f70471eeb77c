// "Справка" through the platform seam: the help file goes to the desktop, and where the desktop
// cannot open it the built-in viewer shows the asked page with the help project's contents.
#include "framework/Help.h"
#include "framework/HelpViewer.h"
#include "support/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace kelvra;

namespace {

// Built once from the process's current folder when the test starts; every test that checks what
// the desktop was asked to open expects exactly this one URL.
const QUrl kHelpFile = QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("KelvraHelp.chm")));

// The viewer's browser reports pages as resource URLs, so page("about.htm") gives
// qrc:/help/about.htm to compare with browser()->source().
QUrl page(const char* name) { return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(name)); }

// Counts visible top-level windows named HelpViewer without going through HelpViewer::instance(),
// so a stray second viewer would still be seen; each bool adds 0 or 1.
int visibleViewers() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String("HelpViewer") && window->isVisible();
    return count;
}

// Searches the contents tree at every depth for an exact title and returns nullptr when it is
// absent, so callers can QVERIFY the result before using it.
QTreeWidgetItem* contentsEntry(HelpViewer* viewer, const QString& title) {
    const auto found = viewer->contents()->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
    ScriptedPlatform* scripted = nullptr;

private slots:
    // A fresh scripted platform per test, so documents and helpTopics start empty and openResult
    // starts at its default; the one-element list comparisons below depend on that.
    void init() { scripted = &installScriptedPlatform(); }
    // Removes the viewer singleton so the next test starts with HelpViewer::instance() null;
    // deleting a null pointer does nothing when no viewer was opened.
    void cleanup() { delete HelpViewer::instance(); }

    void viewerOpensWhereTheDesktopCannot_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QUrl>("shown");
        QTest::addColumn<QString>("entry");
        // An empty request and an unknown page both land on the contents page with "Введение"
        // selected; only a page the help holds is shown as itself.
        QTest::newRow("contents") << "" << page("index.htm") << "Введение";
        QTest::newRow("a window's page") << "kattor.htm" << page("kattor.htm") << "Катушка на тороидальном сердечнике";
        QTest::newRow("a window without a page") << "no_such_page.htm" << page("index.htm") << "Введение";
    }
    void viewerOpensWhereTheDesktopCannot() {
        QFETCH(QString, asked);
        QFETCH(QUrl, shown);
        QFETCH(QString, entry);
        scripted->openResult = false;
        showHelp(asked);
        QCOMPARE(scripted->documents, QList<QUrl>{kHelpFile});
        HelpViewer* viewer = HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Справка — ") + viewer->browser()->documentTitle());
        QVERIFY(!viewer->browser()->documentTitle().isEmpty());
        QCOMPARE(viewer->browser()->source(), shown);
        // The contents selection follows the shown page, so the tree marks the entry of the page
        // that was asked for.
        QVERIFY(viewer->contents()->currentItem());
        QCOMPARE(viewer->contents()->currentItem()->text(0), entry);
    }

    void escapeAndCtrlWCloseTheViewer_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys and modifiers travel as int in the data table and are cast back to Qt::Key and
        // Qt::KeyboardModifiers at the click.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void escapeAndCtrlWCloseTheViewer() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        scripted->openResult = false;
        showHelp(QStringLiteral("passfil.htm"));
        // QPointer becomes null once the viewer is destroyed, so QTRY_VERIFY below waits until the
        // window is actually deleted, not merely hidden.
        QPointer<HelpViewer> viewer = HelpViewer::instance();
        QVERIFY(viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Справка — Пассивные ФНЧ и ФВЧ на LC элементах"));
        // The key is sent only after the window is active, so the click reaches a focused viewer.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(viewer->browser(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!viewer);
    }

    // openResult keeps its default here, so the desktop opens the file: the topic is handed over
    // and no viewer window appears.
    void desktopThatOpensTheHelpShowsNoViewer() {
        showHelp(QStringLiteral("kattor.htm"));
        QCOMPARE(scripted->documents, QList<QUrl>{kHelpFile});
        QCOMPARE(scripted->helpTopics, QList<int>{helpTopic(QStringLiteral("kattor.htm"))});
        QVERIFY(!HelpViewer::instance());
        QCOMPARE(visibleViewers(), 0);
    }

    // The desktop is asked for the help file at the page's topic; no page, or one the help does not
    // hold, asks for no topic and the viewer starts at its first page.
    void desktopAskedForThePagesTopic_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("hasTopic");
        QTest::newRow("contents") << "" << false;
        QTest::newRow("Kattor") << "kattor.htm" << true;
        QTest::newRow("Pkontur") << "pkontur.htm" << true;
        QTest::newRow("the АЧХ page") << "achh.htm" << true;
        QTest::newRow("a window without a page") << "no_such_page.htm" << false;
    }
    void desktopAskedForThePagesTopic() {
        QFETCH(QString, page);
        QFETCH(bool, hasTopic);
        showHelp(page);
        QCOMPARE(scripted->documents, QList<QUrl>{kHelpFile});
        QCOMPARE(scripted->helpTopics.size(), 1);
        QCOMPARE(scripted->helpTopics.first() > 0, hasTopic);
        QCOMPARE(scripted->helpTopics.first(), helpTopic(page));
    }

    // The topics tell the pages apart.
    void everyPageHasATopicOfItsOwn() {
        // Six distinct pages must give six distinct numbers in the set, and none may be 0, the
        // value that means no topic.
        QSet<int> topics;
        const QStringList pages{"index.htm", "pkontur.htm", "kattor.htm", "achh.htm", "about.htm", "razn2.htm"};
        for (const QString& page : pages)
            topics.insert(helpTopic(page));
        QCOMPARE(topics.size(), pages.size());
        QVERIFY(!topics.contains(0));
    }

    // The pages are UTF-8; a page read by its declared code page would show a garbled title.
    void pagesReadInRussian_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents page") << "Введение"
                                       << "Kelvra — введение";
        QTest::newRow("about page") << "О программе"
                                    << "О программе";
    }
    void pagesReadInRussian() {
        QFETCH(QString, title);
        QFETCH(QString, heading);
        scripted->openResult = false;
        // Opens the viewer directly on its first page, without asking the desktop.
        HelpViewer* viewer = HelpViewer::showPage(QString());
        QTreeWidgetItem* item = contentsEntry(viewer, title);
        QVERIFY(item);
        // Selecting an entry loads its page; a page decoded with the wrong code page would not
        // start with the expected Russian heading.
        viewer->contents()->setCurrentItem(item);
        QVERIFY(viewer->browser()->toPlainText().startsWith(heading));
    }

    void oneViewerFollowsEveryRequestWithHistory() {
        scripted->openResult = false;
        showHelp(QStringLiteral("kattor.htm"));
        HelpViewer* first = HelpViewer::instance();
        showHelp(QStringLiteral("pkontur.htm"));
        // A second request reuses the same viewer and adds to its history; after two pages only
        // back is enabled, and forward becomes enabled only after going back.
        QCOMPARE(HelpViewer::instance(), first);
        QCOMPARE(visibleViewers(), 1);
        auto* back = first->findChild<QAction*>(QStringLiteral("back"));
        auto* forward = first->findChild<QAction*>(QStringLiteral("forward"));
        QVERIFY(back && forward);
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        back->trigger();
        QCOMPARE(first->browser()->source(), page("kattor.htm"));
        // Going back in history also moves the contents selection to the earlier page.
        QCOMPARE(first->contents()->currentItem()->text(0), QStringLiteral("Катушка на тороидальном сердечнике"));
        QVERIFY(forward->isEnabled());
        forward->trigger();
        QCOMPARE(first->browser()->source(), page("pkontur.htm"));
    }

    // A program folder <prefix>/bin has its installed data folder at <prefix>/share/kelvra.
    void helpFileFoundInOrder_data() {
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QString>("found");
        // Each row lists the folders holding the file and the one expected; lookup order is
        // current folder, program folder, then the data folder derived from the program folder.
        // With holders {prefix/bin, prefix/share/kelvra} the answer is prefix/bin; with none the
        // current folder's path comes back anyway.
        QTest::newRow("current folder only") << QStringList{"current"} << "current";
        QTest::newRow("program folder only") << QStringList{"prefix/bin"} << "prefix/bin";
        QTest::newRow("data folder only") << QStringList{"prefix/share/kelvra"} << "prefix/share/kelvra";
        QTest::newRow("current folder before the others")
            << QStringList{"current", "prefix/bin", "prefix/share/kelvra"} << "current";
        QTest::newRow("program folder before the data folder")
            << QStringList{"prefix/bin", "prefix/share/kelvra"} << "prefix/bin";
        QTest::newRow("nowhere: the current folder's path") << QStringList{} << "current";
    }
    void helpFileFoundInOrder() {
        QFETCH(QStringList, holders);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir base(root.path());
        // All three folders exist in every row, so only where the file lies differs between rows.
        for (const char* folder : {"current", "prefix/bin", "prefix/share/kelvra"})
            QVERIFY(base.mkpath(QLatin1String(folder)));
        for (const QString& holder : holders) {
            QFile file(base.filePath(holder + QStringLiteral("/KelvraHelp.chm")));
            // Opening for writing creates an empty file; its contents do not matter to the lookup.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only the current folder and the program folder are passed; the data folder is worked out
        // from the program folder.
        QCOMPARE(helpFilePath(base.filePath(QStringLiteral("current")), base.filePath(QStringLiteral("prefix/bin"))),
                 base.filePath(found + QStringLiteral("/KelvraHelp.chm")));
    }

    // A folder named like the help file is no help file.
    void folderNamedLikeTheHelpFileIsPassedOver() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir base(root.path());
        // The current folder holds a directory with the help file's name and the program folder
        // holds nothing, so lookup must go on to the data folder's real file.
        QVERIFY(base.mkpath(QStringLiteral("current/KelvraHelp.chm")));
        QVERIFY(base.mkpath(QStringLiteral("prefix/bin")));
        QVERIFY(base.mkpath(QStringLiteral("prefix/share/kelvra")));
        QFile file(base.filePath(QStringLiteral("prefix/share/kelvra/KelvraHelp.chm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // fileName() returns the path the QFile was built with, the same base.filePath form that
        // helpFilePath is expected to return.
        QCOMPARE(helpFilePath(base.filePath(QStringLiteral("current")), base.filePath(QStringLiteral("prefix/bin"))),
                 file.fileName());
    }

    void linkBetweenPagesStaysInTheViewer() {
        scripted->openResult = false;
        HelpViewer* viewer = HelpViewer::showPage(QString());
        scripted->documents.clear();
        // Emitting the signal stands in for a click on a relative link; the viewer resolves it to
        // its own resource page and asks the desktop for nothing.
        emit viewer->browser()->anchorClicked(QUrl(QStringLiteral("about.htm")));
        QCOMPARE(viewer->browser()->source(), page("about.htm"));
        QVERIFY(scripted->documents.isEmpty());
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
