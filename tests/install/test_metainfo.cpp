// The AppStream description of the program: appstreamcli validates it (without the network), and
// it names the desktop entry that is installed, in English with Russian translations.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The text of every element without child elements by its name and language ("summary",
// "summary@ru"), or the type of an empty one ("content_rating" -> "oars-1.1").
QMultiMap<QString, QString> elements(const QString& path) {
    QFile file(path);
    QMultiMap<QString, QString> found;
    // A file that cannot be opened gives an empty map, so every contents() row then fails its
    // contains check.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    // Parallel stacks with one entry per open element: its key, its collected text, its type
    // attribute and whether a child element has started inside it.
    QStringList keys;
    QStringList texts;
    QStringList types;
    QList<bool> parents;
    // atEnd() also turns true after an XML error, so a malformed file yields only the leaves that
    // closed before the error.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Opening an element marks the enclosing one as a parent, so in
            // <description><p>Text</p></description> only "p" is recorded.
            if (!parents.isEmpty())
                parents.last() = true;
            const QString language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
            // xml:lang="ru" turns "summary" into the key "summary@ru", so the bare key never
            // matches a translation.
            keys << xml.name().toString() + (language.isEmpty() ? QString() : QStringLiteral("@") + language);
            types << xml.attributes().value(QStringLiteral("type")).toString();
            texts << QString();
            parents << false;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!texts.isEmpty())
                texts.last() += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            // simplified() trims and collapses whitespace runs, so text wrapped over several lines
            // matches a one-line expectation.
            const QString text = texts.takeLast().simplified();
            const QString type = types.takeLast();
            const QString key = keys.takeLast();
            // Non-empty text wins over the type attribute, and an empty leaf without a type stores
            // an empty string; QMultiMap keeps every value, so repeated <p> elements all survive.
            if (!parents.takeLast())
                found.insert(key, text.isEmpty() ? type : text);
            break;
        }
        default:
            break;
        }
    }
    return found;
}

// The keys of the desktop entry's main group and their values, as written.
QMap<QString, QString> desktopEntry(const QString& path) {
    QFile file(path);
    QMap<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    // Lines of every group are read; QMap::insert replaces, so a key repeated in a later group
    // wins.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips group headers, blank lines and lines starting with '='; "Name[ru] = X"
        // gives the key "Name[ru]" and the value "X".
        if (equals > 0)
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

} // namespace

class TestMetainfo : public QObject {
    Q_OBJECT

private slots:
    void validates() {
        QProcess validate;
        validate.start(QStringLiteral(APPSTREAMCLI), {"validate", "--no-net", METAINFO});
        // If appstreamcli cannot start or runs over a minute, the test fails here with no output
        // shown.
        QVERIFY(validate.waitForFinished(60000));
        // Both streams are joined so the failure message shows the validator's findings whichever
        // one it used.
        const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0, qPrintable(output));
    }

    void contents_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("value"); // empty: any text, but some
        QTest::newRow("id") << "id"
                            << "example.kelvra.Kelvra";
        QTest::newRow("name") << "name"
                              << "Kelvra";
        QTest::newRow("summary") << "summary"
                                 << "Calculators for radio equipment design";
        QTest::newRow("Russian summary") << "summary@ru"
                                         << "Расчет узлов и компонентов радиоаппаратуры";
        QTest::newRow("description") << "p"
                                     << "";
        QTest::newRow("Russian description") << "p@ru"
                                             << "";
        QTest::newRow("launchable") << "launchable"
                                    << "kelvra.desktop";
        QTest::newRow("screenshot") << "image"
                                    << "";
        QTest::newRow("content rating") << "content_rating"
                                        << "oars-1.1";
        QTest::newRow("metadata licence") << "metadata_license"
                                          << "MIT";
        QTest::newRow("project licence") << "project_license"
                                         << "MIT";
    }
    void contents() {
        QFETCH(QString, element);
        QFETCH(QString, value);
        const QMultiMap<QString, QString> found = elements(QStringLiteral(METAINFO));
        QVERIFY2(found.contains(element), qPrintable(element));
        // With an empty expected value only one of the texts under the key is checked; otherwise
        // any one may match, and the failure lists them all.
        if (value.isEmpty())
            QVERIFY(!found.value(element).isEmpty());
        else
            QVERIFY2(found.values(element).contains(value), qPrintable(found.values(element).join(" | ")));
    }

    // The desktop entry the description launches has its name and comment in both languages.
    void desktopEntryInBothLanguages_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("name") << "Name";
        QTest::newRow("English name") << "Name[en]";
        QTest::newRow("Russian name") << "Name[ru]";
        QTest::newRow("comment") << "Comment";
        QTest::newRow("English comment") << "Comment[en]";
        QTest::newRow("Russian comment") << "Comment[ru]";
    }
    void desktopEntryInBothLanguages() {
        QFETCH(QString, key);
        // A missing file gives an empty map, so every row fails naming its key; any non-empty
        // value passes.
        QVERIFY2(!desktopEntry(QStringLiteral(DESKTOP_ENTRY)).value(key).isEmpty(), qPrintable(key));
    }
};

QTEST_MAIN(TestMetainfo)
#include "test_metainfo.moc"
