// The filter windows and their frequency-response plot in English, driven through the real
// controls offscreen: a design computed in English shows the very texts of its results that it
// shows in Russian, its report and its plot are worded in English, and a refusal says its message
// in English.
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "support/ScriptedPlatform.h"
#include "support/TestLanguage.h"
#include "support/WindowDriver.h"

#include <QChart>
#include <QChartView>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <string>
#include <vector>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

// A user's steps in a window: "type <field> <text>", "choose <control> [<entry>]", "press <control>".
void play(WindowDriver& driver, const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList word = step.split(' ');
        const QByteArray name = word[1].toUtf8();
        if (word[0] == "type")
            driver.type(name.constData(), word.value(2));
        else if (word[0] == "choose")
            driver.choose(name.constData(), word.value(2));
        else
            driver.press(name.constData());
    }
}

CalculatorWindow* openWindow(WindowDriver& driver, const QString& name) {
    if (name == "Passfil")
        return driver.open<Passfil>();
    if (name == "Aktivfnv")
        return driver.open<Aktivfnv>();
    if (name == "Polosk")
        return driver.open<Polosk>();
    return driver.open<Aktivpf>();
}

QStringList reportOf(CalculatorWindow* window) {
    std::vector<std::string> lines;
    if (auto* w = qobject_cast<Passfil*>(window))
        lines = w->reportLines();
    else if (auto* w = qobject_cast<Aktivfnv*>(window))
        lines = w->reportLines();
    else if (auto* w = qobject_cast<Aktivpf*>(window))
        lines = w->reportLines();
    else if (auto* w = qobject_cast<Polosk*>(window))
        lines = w->reportLines();
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    return texts;
}

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// What a design shows in one language: its result fields, its report and its plot's title.
struct Shown {
    QStringList fields;
    QStringList report;
    QString plotTitle;
    bool messageShown = false;
};

// The design in the language installed.
Shown design(const QString& locale, const QString& window, const QStringList& steps, const QStringList& fields) {
    Shown shown;
    WindowDriver driver;
    QLocale::setDefault(QLocale(locale));
    CalculatorWindow* calculator = openWindow(driver, window);
    if (!calculator)
        return shown;
    driver.press("achh");
    auto* plot = calculator->findChild<ResponsePlot*>();
    play(driver, steps);
    for (const QString& field : fields)
        shown.fields << driver.text(field.toUtf8().constData());
    shown.report = reportOf(calculator);
    shown.plotTitle = plot ? plot->chartView()->chart()->title() : QString();
    shown.messageShown = !driver.platform().messages.isEmpty();
    return shown;
}

const QStringList kPassfilCauer{"choose opfv",    "choose porfil 5", "choose opka",
                                "type sopnag 75", "type fsrez 10",   "press strt"};
const QStringList kAktivfnvChebyshev{"choose per2",     "choose Option3", "choose porf 4",
                                     "type rekos 0.01", "type fsr 300",   "press start"};
const QStringList kAktivpfDesign{"type fcentr 10", "type fpol 2", "type kond 10", "press strt"};
const QStringList kPoloskDesign{"choose Opt1",     "choose pofil 3", "type sopnag 50",
                                "type niz 950",    "type verx 1050", "type tolfol 0.035",
                                "type tolpod 1.5", "type dipro 4.8", "press strt"};

} // namespace

class TestFiltersEnglish : public QObject {
    Q_OBJECT

private slots:
    // The windows make their plots with the plot window linked into this test.
    void initTestCase() {
        ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
            return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
        });
    }
    void cleanup() {
        uninstallTestLanguage();
        QLocale::setDefault(QLocale::c());
    }

    void designShowsTheSameDigits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("heading"); // the report's first line in English
        QTest::addColumn<QString>("plotTitle");
        QTest::newRow("Passfil high-pass Cauer 5")
            << "Passfil" << kPassfilCauer
            << QStringList{"el(1)", "el(2)", "el(3)", "el(4)", "el(5)", "eld(2)", "eld(4)"} << "C"
            << "Passive high-pass filter, Cauer, order 5."
            << "Frequency response — Passive high-pass filter, Cauer, order 5";
        QTest::newRow("Passfil, decimal comma")
            << "Passfil" << kPassfilCauer << QStringList{"el(1)", "el(2)", "eld(2)"} << "ru_RU"
            << "Passive high-pass filter, Cauer, order 5."
            << "Frequency response — Passive high-pass filter, Cauer, order 5";
        QTest::newRow("Aktivfnv high-pass Chebyshev 4")
            << "Aktivfnv" << kAktivfnvChebyshev << QStringList{"rezkot", "koret(1)", "koret(2)", "koret(3)", "koret(4)"}
            << "C"
            << "High-pass filter design, order 4"
            << "Frequency response — Active high-pass filter, Chebyshev, order 4";
        QTest::newRow("Aktivpf") << "Aktivpf" << kAktivpfDesign << QStringList{"rt1", "rt2", "rt3", "dob"} << "C"
                                 << "      Band-pass filter"
                                 << "Frequency response — Active band-pass filter";
        QTest::newRow("Polosk Butterworth 3")
            << "Polosk" << kPoloskDesign
            << QStringList{"centf", "zw(0)", "dw(0)", "zaz(0)", "zw(1)", "dw(1)", "zaz(1)", "zw(3)", "zaz(3)"} << "C"
            << "Stripline resonator filter, Butterworth, order 3."
            << "Frequency response — Stripline filter, Butterworth, order 3";
    }
    // The results read alike in both languages; the report and the plot speak English, without a
    // Cyrillic letter.
    void designShowsTheSameDigits() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fields);
        QFETCH(QString, locale);
        QFETCH(QString, heading);
        QFETCH(QString, plotTitle);
        const Shown russian = design(locale, window, steps, fields);
        QVERIFY(installTestLanguage(QStringLiteral("en")));
        const Shown english = design(locale, window, steps, fields);
        QVERIFY(!russian.messageShown);
        QVERIFY(!english.messageShown);
        QCOMPARE(english.fields, russian.fields);
        for (const QString& text : english.fields)
            QVERIFY2(!text.isEmpty() && text.contains(QRegularExpression("[0-9]")), qPrintable(text));
        QVERIFY(!english.report.isEmpty());
        QCOMPARE(english.report.first(), heading);
        QCOMPARE(english.report.size(), russian.report.size());
        for (const QString& line : english.report)
            QVERIFY2(!line.contains(kCyrillic), qPrintable(line));
        QCOMPARE(english.plotTitle, plotTitle);
        QVERIFY(russian.plotTitle.startsWith(QStringLiteral("АЧХ — ")));
    }

    void refusalSpeaksEnglish_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("Aktivpf band too wide for the gain")
            << "Aktivpf" << QStringList{"type fcentr 10", "type fpol 20", "type kond 10", "press strt"}
            << "Such a filter cannot be built: the bandwidth is too wide for the given gain (2·Q² > K is needed, "
               "where Q = frequency / bandwidth). Reduce the bandwidth or the gain!";
        QTest::newRow("Aktivpf nothing to save")
            << "Aktivpf" << QStringList{"press svpl"}
            << "Nothing to save yet: compute a design first (the \"Start\" button).";
        QTest::newRow("Polosk no characteristic")
            << "Polosk" << QStringList{"choose pofil 3",    "type sopnag 50",  "type niz 950",   "type verx 1050",
                                       "type tolfol 0.035", "type tolpod 1.5", "type dipro 4.8", "press strt"}
            << "Choose the filter type: Butterworth or Chebyshev!";
        QTest::newRow("Polosk foil too thick")
            << "Polosk"
            << QStringList{"choose Opt1",   "choose pofil 3",  "type sopnag 50", "type niz 950", "type verx 1050",
                           "type tolfol 7", "type tolpod 1.5", "type dipro 4.8", "press strt"}
            << "The foil thickness must be less than four times the substrate thickness! Check the foil thickness "
               "and the substrate thickness!";
        QTest::newRow("Polosk section too tightly coupled")
            << "Polosk"
            << QStringList{"choose Opt1",       "choose pofil 5",  "type sopnag 50", "type niz 900", "type verx 1100",
                           "type tolfol 0.035", "type tolpod 1.5", "type dipro 4.8", "press strt"}
            << "Section W1 cannot be made: the gap S1 comes out at .131 mm, less than .1 of the substrate thickness: "
               "the coupled-line formulas do not hold here! Narrow the pass band!";
    }
    // The window's own message, in English.
    void refusalSpeaksEnglish() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QVERIFY(installTestLanguage(QStringLiteral("en")));
        WindowDriver driver;
        QVERIFY(openWindow(driver, window));
        play(driver, steps);
        QCOMPARE(driver.platform().messages.size(), 1);
        const QString shown = driver.platform().messages[0].text;
        QVERIFY2(!shown.contains(kCyrillic), qPrintable(shown));
        QCOMPARE(shown, message);
    }
};

QTEST_MAIN(TestFiltersEnglish)
#include "test_filters_english.moc"
