// The compiled help file KelvraHelp.chm read back with chmlib, as a CHM viewer reads it: each page
// once, under a name a viewer takes for HTML, in the code page it declares, with Russian text; the
// project's language; a contents tree that lists every page where it can be seen; links that reach
// pages of the file; and the topic numbers the program hands the viewer opening the asked page.
#include "framework/Help.h"
#include "kelvra_help_topics.h"

#include <chm_lib.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>
#include <QTest>

#include <memory>

using namespace kelvra;

namespace {

struct ChmCloser {
    void operator()(chmFile* file) const { chm_close(file); }
};

QString htmlName(const QString& page) { return page.chopped(4) + QStringLiteral(".html"); }

QString fromWindows1251(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1251");
    return decoder.isValid() ? decoder.decode(bytes) : QString();
}

} // namespace

class TestHelpFile : public QObject {
    Q_OBJECT
    std::unique_ptr<chmFile, ChmCloser> chm;

    // An object of the file, whole; a null array when the file does not hold it.
    QByteArray object(const QString& path) {
        chmUnitInfo unit{};
        if (chm_resolve_object(chm.get(), path.toUtf8().constData(), &unit) != CHM_RESOLVE_SUCCESS)
            return {};
        QByteArray bytes(static_cast<qsizetype>(unit.length), '\0');
        const LONGINT64 read = chm_retrieve_object(chm.get(), &unit, reinterpret_cast<unsigned char*>(bytes.data()),
                                                   0, static_cast<LONGINT64>(unit.length));
        return read == static_cast<LONGINT64>(unit.length) ? bytes : QByteArray();
    }

    QStringList normalFiles() {
        QStringList paths;
        const auto collect = [](chmFile*, chmUnitInfo* unit, void* context) -> int {
            static_cast<QStringList*>(context)->append(QString::fromUtf8(unit->path));
            return CHM_ENUMERATOR_CONTINUE;
        };
        chm_enumerate(chm.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect, &paths);
        return paths;
    }

    // The #SYSTEM entries: a code and its data, after the file's version number.
    QByteArray systemEntry(quint16 code) {
        const QByteArray system = object(QStringLiteral("/#SYSTEM"));
        for (qsizetype at = 4; at + 4 <= system.size();) {
            const quint16 entryCode = qFromLittleEndian<quint16>(system.constData() + at);
            const quint16 length = qFromLittleEndian<quint16>(system.constData() + at + 2);
            if (entryCode == code)
                return system.mid(at + 4, length);
            at += 4 + length;
        }
        return {};
    }

    static void addPageRows() {
        QTest::addColumn<QString>("page");
        for (const HelpTopic& topic : kHelpTopics)
            QTest::newRow(topic.page) << QString::fromLatin1(topic.page);
    }

private slots:
    void initTestCase() {
        QVERIFY(QStringDecoder("windows-1251").isValid());
        chm.reset(chm_open(BUILT_HELP));
        QVERIFY2(chm, BUILT_HELP);
    }

    // wxWidgets viewers such as xchm type a page by its name, and the desktop's type database also
    // counts .htm as XHTML, which they show as source text; .html is HTML to all of them.
    void everyPageOnceAsHtml_data() { addPageRows(); }
    void everyPageOnceAsHtml() {
        QFETCH(QString, page);
        const QStringList files = normalFiles();
        QCOMPARE(files.count(QLatin1Char('/') + htmlName(page)), 1);
        QVERIFY(!files.contains(QLatin1Char('/') + page));
    }

    void nothingStoredTwiceNorAsHtm() {
        const QStringList files = normalFiles();
        QVERIFY(files.size() > 26);
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), files.size());
        for (const QString& file : files)
            QVERIFY2(!file.endsWith(QLatin1String(".htm")), qPrintable(file));
    }

    // The bytes are Windows-1251, as the page declares: the heading reads back through that code
    // page and is not there in UTF-8.
    void pageInItsDeclaredCodePage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("contents page") << "index.htm"
                                       << "Kelvra — введение";
        QTest::newRow("Pkontur") << "pkontur.htm"
                                 << "Выходной каскад с П-контуром";
        QTest::newRow("Kattor") << "kattor.htm"
                                << "Катушка на тороидальном сердечнике";
        QTest::newRow("about") << "about.htm"
                               << "О программе";
    }
    void pageInItsDeclaredCodePage() {
        QFETCH(QString, page);
        QFETCH(QString, heading);
        const QByteArray bytes = object(QLatin1Char('/') + htmlName(page));
        QVERIFY(!bytes.isEmpty());
        QVERIFY(bytes.contains("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"));
        QVERIFY(!bytes.contains(heading.toUtf8()));
        QVERIFY2(fromWindows1251(bytes).contains(QStringLiteral("<h1>") + heading + QStringLiteral("</h1>")),
                 qPrintable(page));
    }

    // Language 0x419 (Russian) and a default font of the Cyrillic character set (204) tell a viewer
    // the code page of the titles and the contents.
    void projectIsRussian() {
        const QByteArray language = systemEntry(4);
        QVERIFY(language.size() >= 4);
        QCOMPARE(qFromLittleEndian<quint32>(language.constData()), 0x419u);
        const QByteArray font = systemEntry(16);
        QVERIFY2(font.startsWith("Tahoma,10,204"), font.constData());
        QCOMPARE(fromWindows1251(systemEntry(3)).chopped(1), QStringLiteral("Kelvra — справка"));
    }

    // A viewer shows the first level of the contents and keeps deeper levels folded, so every page
    // stands on the first level, under its Russian title.
    void contentsListEveryPageOnTheFirstLevel_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("contents page") << "index.htm"
                                       << "Введение";
        QTest::newRow("Kattor") << "kattor.htm"
                                << "Катушка на тороидальном сердечнике";
        QTest::newRow("Razn2") << "razn2.htm"
                               << "Делитель напряжения";
        QTest::newRow("about") << "about.htm"
                               << "О программе";
        for (const HelpTopic& topic : kHelpTopics)
            QTest::newRow(topic.page) << QString::fromLatin1(topic.page) << QString();
    }
    void contentsListEveryPageOnTheFirstLevel() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        const QString contents = fromWindows1251(object(QStringLiteral("/KelvraHelp.hhc")));
        QVERIFY(!contents.isEmpty());
        static const QRegularExpression token(
            QStringLiteral("<(/?)UL>|<param\\s+name=\"Name\"\\s+value=\"([^\"]*)\">\\s*"
                           "<param\\s+name=\"Local\"\\s+value=\"([^\"]*)\""),
            QRegularExpression::CaseInsensitiveOption);
        int depth = 0;
        int found = 0;
        for (const QRegularExpressionMatch& match : token.globalMatch(contents)) {
            if (match.captured(3).isEmpty()) {
                depth += match.captured(1).isEmpty() ? 1 : -1;
                continue;
            }
            if (match.captured(3) != htmlName(page))
                continue;
            ++found;
            QCOMPARE(depth, 1);
            if (!title.isEmpty())
                QCOMPARE(match.captured(2), title);
        }
        QCOMPARE(found, 1);
    }

    // Every page link in the pages, the contents and the index reaches a page of the file.
    void linksReachPagesOfTheFile() {
        static const QRegularExpression link(QStringLiteral("(?:href|value)=\"([^\"#:]+\\.html?)[#\"]"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QStringList files = normalFiles();
        int links = 0;
        for (const QString& file : files) {
            if (!file.endsWith(QLatin1String(".html")) && !file.endsWith(QLatin1String(".hhc")) &&
                !file.endsWith(QLatin1String(".hhk")))
                continue;
            for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromLatin1(object(file)))) {
                QVERIFY2(files.contains(QLatin1Char('/') + match.captured(1)),
                         qPrintable(file + QStringLiteral(" -> ") + match.captured(1)));
                ++links;
            }
        }
        QVERIFY(links > 3 * 26);
    }

    // The file's map (#IVB: topic number, then the offset of the page's name in #STRINGS) takes each
    // page's topic number, as the program hands it to the viewer, to that page. chmcmd writes the
    // name with the folder it compiled in before it; xchm opens the page of that file name.
    void topicOpensItsPage_data() { addPageRows(); }
    void topicOpensItsPage() {
        QFETCH(QString, page);
        const int topic = helpTopic(page);
        QVERIFY(topic > 0);
        const QByteArray map = object(QStringLiteral("/#IVB"));
        const QByteArray strings = object(QStringLiteral("/#STRINGS"));
        QVERIFY(map.size() >= 12);
        QString target;
        for (qsizetype at = 4; at + 8 <= map.size(); at += 8) {
            if (qFromLittleEndian<quint32>(map.constData() + at) == quint32(topic))
                target = QString::fromLatin1(strings.constData() + qFromLittleEndian<quint32>(map.constData() + at + 4));
        }
        QCOMPARE(target.section(QLatin1Char('/'), -1), htmlName(page));
    }

    void unknownPagesHaveNoTopic_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("empty") << "";
        QTest::newRow("not a page of the help") << "no_such_page.htm";
        QTest::newRow("the compiled name") << "kattor.html";
    }
    void unknownPagesHaveNoTopic() {
        QFETCH(QString, page);
        QCOMPARE(helpTopic(page), 0);
    }
};

QTEST_GUILESS_MAIN(TestHelpFile)
#include "test_help_file.moc"
