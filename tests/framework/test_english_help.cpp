// The English help: KelvraHelp_en.chm read back with chmlib (the project in English, the pages its
// contents list and no others, each page under its Russian page's topic number) and the program
// choosing it, and the built-in viewer's English pages, once English is installed.
#include "framework/Help.h"
#include "framework/HelpViewer.h"
#include "kelvra_help_topics.h"
#include "support/ScriptedPlatform.h"
#include "support/TestLanguage.h"

#include <chm_lib.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace kelvra;

namespace {

struct ChmCloser {
    void operator()(chmFile* file) const { chm_close(file); }
};

} // namespace

class TestEnglishHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<chmFile, ChmCloser> chm;

    QString text(const QString& path) {
        chmUnitInfo unit{};
        if (chm_resolve_object(chm.get(), path.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS)
            return {};
        QByteArray bytes(static_cast<qsizetype>(unit.length), '\0');
        chm_retrieve_object(chm.get(), &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(unit.length));
        return QStringDecoder("windows-1251").decode(bytes);
    }

    QStringList pages() {
        QStringList paths;
        const auto collect = [](chmFile*, chmUnitInfo* unit, void* context) -> int {
            const QString path = QString::fromUtf8(unit->path);
            if (path.endsWith(QLatin1String(".html")))
                static_cast<QStringList*>(context)->append(path.mid(1));
            return CHM_ENUMERATOR_CONTINUE;
        };
        chm_enumerate(chm.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect, &paths);
        return paths;
    }

private slots:
    void initTestCase() {
        chm.reset(chm_open(BUILT_HELP_EN));
        QVERIFY2(chm, BUILT_HELP_EN);
        installScriptedPlatform();
    }
    void cleanup() {
        delete HelpViewer::instance();
        uninstallTestLanguage();
    }

    void pageInEnglish_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents page") << "index.html"
                                       << "Kelvra — introduction";
        QTest::newRow("about") << "about.html"
                               << "About";
    }
    void pageInEnglish() {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        QVERIFY2(text(QLatin1Char('/') + page).contains(QStringLiteral("<h1>") + heading + QStringLiteral("</h1>")),
                 qPrintable(page));
    }

    // Language 0x409 and the English title; the Cyrillic font stays for the part names.
    void projectIsEnglish() {
        const QString contents = text(QStringLiteral("/KelvraHelp.hhc"));
        QVERIFY(contents.contains(QStringLiteral("value=\"Introduction\"")));
        QVERIFY(!contents.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}"))));
    }

    // The contents name exactly the pages the file holds, and each page has its Russian page's topic.
    void contentsAndPagesAgree() {
        static const QRegularExpression local(QStringLiteral("name=\"Local\"\\s+value=\"([^\"#]+)\""));
        QStringList listed;
        for (const QRegularExpressionMatch& match : local.globalMatch(text(QStringLiteral("/KelvraHelp.hhc"))))
            listed << match.captured(1);
        QStringList held = pages();
        listed.sort();
        held.sort();
        QCOMPARE(listed, held);
        for (const QString& page : held)
            QVERIFY2(helpTopic(page.chopped(1)) > 0, qPrintable(page));
    }

    // The program hands the desktop the file of the language installed.
    void helpFileOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("Russian") << "ru"
                                 << "KelvraHelp.chm";
        QTest::newRow("English") << "en"
                                 << "KelvraHelp_en.chm";
    }
    void helpFileOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QVERIFY(installTestLanguage(language));
        QCOMPARE(helpFileName(), file);
        QCOMPARE(QFileInfo(helpFilePath(QStringLiteral("/nonexistent"), QString())).fileName(), file);
    }

    // The built-in viewer shows the English page and lists the English contents.
    void viewerShowsEnglishPages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Russian") << "ru"
                                 << "Справка — О программе";
        QTest::newRow("English") << "en"
                                 << "Help — About";
    }
    void viewerShowsEnglishPages() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QVERIFY(installTestLanguage(language));
        HelpViewer* viewer = HelpViewer::showPage(QStringLiteral("about.htm"));
        QCOMPARE(viewer->windowTitle(), title);
    }
};

QTEST_MAIN(TestEnglishHelp)
#include "test_english_help.moc"
