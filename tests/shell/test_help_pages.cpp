// "Справка" in the main window and in each calculator window, on a desktop that cannot open the
// help file: the built-in viewer opens at the page of the window that asked.
#include "framework/HelpViewer.h"
#include "shell/Glavnaya.h"
#include "shell/WindowOpener.h"
#include "support/ScriptedPlatform.h"

#include <QAction>
#include <QTest>
#include <QTextBrowser>

using namespace kelvra;

// Runs one row per window with a "Справка" action. Each row names the command that opens the
// window, or gives an empty command for the main window, and the help page the built-in viewer
// must show.
class TestHelpPages : public QObject {
    Q_OBJECT
    ScriptedPlatform* scripted = nullptr;

private slots:
    void init() {
        // A fresh scripted platform is installed before every row. Its open result is set to false
        // before any window exists, so the first attempt to hand a document to the desktop already
        // fails.
        scripted = &installScriptedPlatform();
        scripted->openResult = false;
    }
    // Deleting the viewer after each row makes the next row's viewer a new one, so its source can
    // only come from that row's own request. When no viewer was made, this deletes a null pointer,
    // which does nothing.
    void cleanup() { delete HelpViewer::instance(); }

    void viewerOpensAtTheAskingWindowsPage_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        // The empty command picks the main window itself instead of one opened through the
        // WindowOpener.
        QTest::newRow("main window") << ""
                                     << "index.htm";
        QTest::newRow("Pkontur") << "Pik"
                                 << "pkontur.htm";
        QTest::newRow("Aktivpf") << "akpolfil"
                                 << "aktivpf.htm";
        QTest::newRow("Passfil") << "pasnivfil"
                                 << "passfil.htm";
        QTest::newRow("Aktivfnv") << "aknivfil"
                                  << "aktivfnv.htm";
        QTest::newRow("Polosk") << "plf"
                                << "polosk.htm";
        QTest::newRow("Kattor") << "kor"
                                << "kattor.htm";
        QTest::newRow("Komb") << "Command4"
                              << "komb.htm";
        QTest::newRow("Razn1") << "r1"
                               << "razn1.htm";
        QTest::newRow("Razn2") << "r2"
                               << "razn2.htm";
        QTest::newRow("Tranbi") << "trnb"
                                << "tranbi.htm";
        QTest::newRow("Tranpo") << "trnp"
                                << "tranpo.htm";
        QTest::newRow("Lampk") << "lmpk"
                               << "lampk.htm";
        QTest::newRow("Lamps") << "lmps"
                               << "lamps.htm";
    }
    void viewerOpensAtTheAskingWindowsPage() {
        QFETCH(QString, command);
        QFETCH(QString, page);
        Glavnaya main;
        main.show();
        WindowOpener opener;
        QWidget* window = command.isEmpty() ? &main : opener.open(command);
        QVERIFY(window);
        // The help action is looked up by the object name "hlp" among the window's children, so
        // every window must name its action that way.
        auto* help = window->findChild<QAction*>(QStringLiteral("hlp"));
        QVERIFY(help);
        help->trigger();
        // Exactly one document request reaches the platform, and it fails. The viewer's existence
        // and page are then checked as the result of that failure.
        QCOMPARE(scripted->documents.size(), 1);
        QVERIFY(HelpViewer::instance());
        // For the row "Polosk" the expected source is qrc:/help/polosk.htm. The page part is
        // appended unchanged to the resource prefix.
        QCOMPARE(HelpViewer::instance()->browser()->source(), QUrl(QStringLiteral("qrc:/help/") + page));
        // Closes the windows the opener made. The main window is destroyed when the function
        // returns.
        opener.closeAll();
    }
};

QTEST_MAIN(TestHelpPages)
#include "test_help_pages.moc"
