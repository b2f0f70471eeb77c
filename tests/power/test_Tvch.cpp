// The HF line-transformer window and its chart window driven through their real controls
// offscreen: the worked example, the ratio list, the power field, the line-length message, every
// refusal, Esc, and the chart window opened once at a time.
#include "power/Tvch.h"

#include "framework/DrawingBox.h"
#include "framework/Modul1.h"
#include "power_window_test.h"
#include "support/WindowCases.h"

#include <QMenu>

using namespace kelvra;
using namespace kelvra::testing;

namespace {

const QStringList kInputs{"vsopt", "fnt", "fvt", "dipr", "ndit", "vdit", "vyst", "pront"};
const QStringList kExample{"50", "1.8", "30", "0.5", "20", "12", "6", "400"};
const QStringList kResults{"ktnt", "vitt", "vyxst", "volnt", "psecht", "secht"};
const QStringList kExampleShown{"1:2", "8.6", "200", "100", "0.24", "1"};
const CaseForm kForm{.start = QStringLiteral("Strt")};
// Start pressed without taking the focus itself, so any move of the focus would be the window's.
const CaseForm kFocusKept{.start = QStringLiteral("Strt"), .startKeepsFocus = true};

QStringList with(QStringList texts, const QString& name, const QString& text) {
    texts[kInputs.indexOf(name)] = text;
    return texts;
}

} // namespace

class TestTvch : public PowerWindowTest {
    Q_OBJECT

    QPointer<Tvch> window;

    QComboBox* ratioList() const { return window->findChild<QComboBox*>("ktst"); }
    void fill(const QStringList& texts, const QString& power = "100") {
        for (int i = 0; i < kInputs.size(); ++i)
            type(kInputs[i], texts[i]);
        type("powt", power);
    }
    void typeRatio(const QString& text) {
        ratioList()->lineEdit()->clear();
        QTest::keyClicks(ratioList()->lineEdit(), text);
    }
    QStringList shown() const {
        QStringList texts;
        for (const QString& name : kResults)
            texts << textOf(name);
        return texts;
    }
    int drawing() const { return window->findChild<DrawingBox*>("okn")->drawing(); }
    static int drawingIfPresent(int n) { return QFile::exists(DrawingBox::resourcePath(n)) ? n : 0; }

private slots:
    void init() {
        window = openWith<Tvch>();
        QVERIFY(window->isWaiting());
    }
    void cleanup() { closeWindow(); }

    void controlsAtCreation() {
        QCOMPARE(window->objectName(), QString("Tvch"));
        QCOMPARE(window->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        const QList<std::pair<const char*, const char*>> labels{
            {"Label1", "Расчет трансформатора на длинных линиях"},
            {"Label2", "Коэффициент трансформации по сопротивлению"},
            {"Label3", "Входное сопротивление, Ом"},
            {"Label4", "Низшая рабочая частота, МГц"},
            {"Label5", "Высшая рабочая частота, МГц"},
            {"Label6", "Диаметр провода, мм."},
            {"Label7", "Предполагаемая проходная мощность, Вт"},
            {"Label8", "Наружный диаметр кольца D, мм."},
            {"Label9", "Внутренний диаметр кольца d, мм."},
            {"Label10", "Высота кольца Н, мм"},
            {"Label11", "Магнитная проницаемость "},
            {"Label12", "Коэффициент трансформации по напряжению"},
            {"Label13", "Число витков обмоток"},
            {"Label14", "Выходное сопротивление, Ом"},
            {"Label15", "Волновое сопротивление линии, Ом"},
            {"Label16", "Применяемое сечение сердечника, кв. см."},
            {"Label17", "Рекомендуемое сечение сердечника, кв.см."},
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(textOf(name), QString::fromUtf8(text));
        QCOMPARE(window->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText), QColor(128, 64, 64));
        QVERIFY(ratioList()->isEditable());
        QCOMPARE(ratioList()->currentText(), QString());
        QStringList items;
        for (int i = 0; i < ratioList()->count(); ++i)
            items << ratioList()->itemText(i);
        QCOMPARE(items, QStringList({"1:1", "1:4", "1:9", "4:9"}));
        QCOMPARE(textOf("powt"), QString("Нет"));
        QCOMPARE(drawing(), 0);
        for (const QString& name : kInputs)
            QVERIFY2(!field(name)->isReadOnly() && textOf(name).isEmpty(), qPrintable(name));
        for (const QString& name : kResults)
            QVERIFY2(field(name)->isReadOnly() && textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(window->findChild<QPushButton*>("Strt")->text(), QString("Старт"));
        QCOMPARE(window->findChild<QPushButton*>("Command2")->text(), QString("Подобрать линию"));
        auto* file = window->findChild<QMenu*>("fl");
        QCOMPARE(file->title(), QString("Файл"));
        // "Выход", after the added "Недавние расчеты", "Открыть расчет…" and "Сохранить расчет…".
        QCOMPARE(file->actions().size(), 4);
        QCOMPARE(file->actions().back(), window->findChild<QAction*>("exit"));
        QCOMPARE(window->findChild<QAction*>("exit")->text(), QString("Выход"));
        QCOMPARE(window->findChild<QAction*>("hlp")->text(), QString("Справка"));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void ratioItemsShowTheirDrawings_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("drawing");
        QTest::addColumn<QString>("voltageRatio");
        QTest::addColumn<QString>("outputImpedance");
        QTest::newRow("1:1") << "1:1" << 130 << "1:1"
                             << "50";
        QTest::newRow("1:4") << "1:4" << 131 << "1:2"
                             << "200";
        QTest::newRow("1:9") << "1:9" << 132 << "1:3"
                             << "450";
        QTest::newRow("4:9") << "4:9" << 133 << "2:3"
                             << "112.5";
    }
    void ratioItemsShowTheirDrawings() {
        QFETCH(QString, item);
        QFETCH(int, drawing);
        QFETCH(QString, voltageRatio);
        QFETCH(QString, outputImpedance);
        choose("ktst", item);
        QCOMPARE(this->drawing(), drawingIfPresent(drawing));
        fill(kExample);
        press("Strt");
        QCOMPARE(textOf("ktnt"), voltageRatio);
        QCOMPARE(textOf("vyxst"), outputImpedance);
    }

    void workedExample_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("full stop") << "C" << kExampleShown;
        QTest::newRow("comma locale") << "ru_RU" << QStringList{"1:2", "8,6", "200", "100", "0,24", "1"};
    }
    void workedExample() {
        QFETCH(QString, locale);
        QFETCH(QStringList, results);
        KELVRA_CASE(checkWorkedExample(*driver, kFocusKept,
                                       {.inputs = Entries{chosen("ktst", "1:4")} + typed(kInputs, kExample) +
                                                  Entries{{"powt", "100"}, focusOn("pront")},
                                        .results = kResults,
                                        .shown = results,
                                        .locale = locale,
                                        .focus = "pront"}));
        QCOMPARE(window->startflag, 0);
    }

    void noPowerGivesNoRecommendedSection_data() {
        QTest::addColumn<QString>("power");
        QTest::newRow("Нет") << "Нет";
        QTest::newRow("empty") << "";
    }
    void noPowerGivesNoRecommendedSection() {
        QFETCH(QString, power);
        choose("ktst", "1:4");
        fill(kExample, power);
        press("Strt");
        QCOMPARE(shown(), QStringList({"1:2", "8.6", "200", "100", "0.24", "Нет"}));
        QCOMPARE(textOf("powt"), power);
    }

    // The line-length message first, the error cue after it; the results of the earlier design
    // stay, the recommended section of this run is shown.
    void lineTooLongForTheHighestFrequency() {
        choose("ktst", "1:4");
        fill(kExample, "50");
        press("Strt");
        QCOMPARE(textOf("secht"), QString("0.5"));
        fill(with(kExample, "fvt", "300"));
        QList<Cue> cuesAtMessage{Cue::Done};
        scripted->onMessage = [&](const ShownMessage&) { cuesAtMessage = scripted->cues; };
        scripted->clear();
        press("Strt");
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text,
                 QString("Длина линии превышает необходимую величину! Уменьшите верхнюю границу частоты или "
                         "увеличьте  проницаемость сердечника."));
        QCOMPARE(scripted->messages[0].title, QString("Kelvra"));
        QVERIFY(cuesAtMessage.isEmpty());
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(shown(), kExampleShown);
        QCOMPARE(textOf("fvt"), QString("300"));
    }

    void lowFrequencyEqualToHighIsAccepted() {
        choose("ktst", "1:1");
        fill(with(with(kExample, "fnt", "30"), "fvt", "30"));
        scripted->clear();
        press("Strt");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Done});
        QCOMPARE(textOf("ktnt"), QString("1:1"));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("blamed");
        QTest::newRow("input impedance empty") << with(kExample, "vsopt", "") << "100"
                                               << "vsopt";
        QTest::newRow("wire diameter 0") << with(kExample, "dipr", "0") << "100"
                                         << "dipr";
        QTest::newRow("highest frequency text") << with(kExample, "fvt", "abc") << "100"
                                                << "fvt";
        QTest::newRow("lowest frequency negative") << with(kExample, "fnt", "-1") << "100"
                                                   << "fnt";
        QTest::newRow("lowest frequency above the highest") << with(kExample, "fnt", "31") << "100"
                                                            << "fnt";
        QTest::newRow("lowest above highest before the ring") << with(with(kExample, "fnt", "31"), "ndit", "0") << "100"
                                                              << "fnt";
        QTest::newRow("outer diameter 0") << with(kExample, "ndit", "0") << "100"
                                          << "ndit";
        QTest::newRow("inner diameter empty") << with(kExample, "vdit", "") << "100"
                                              << "vdit";
        QTest::newRow("inner diameter equal to the outer") << with(kExample, "vdit", "20") << "100"
                                                           << "vdit";
        QTest::newRow("inner diameter above the outer") << with(kExample, "vdit", "25") << "100"
                                                        << "vdit";
        QTest::newRow("height negative") << with(kExample, "vyst", "-6") << "100"
                                         << "vyst";
        QTest::newRow("permeability 0") << with(kExample, "pront", "0") << "100"
                                        << "pront";
        QTest::newRow("input impedance beyond the number range") << with(kExample, "vsopt", "1e200") << "100"
                                                                 << "vsopt";
    }
    void refusals() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, power);
        QFETCH(QString, blamed);
        KELVRA_CASE(checkRefusal(*driver, kForm,
                                 {.inputs = Entries{chosen("ktst", "1:4")} + typed(kInputs, inputs) +
                                            Entries{{"powt", power}},
                                  .emptied = blamed,
                                  .kept = typed(kResults, QStringList(kResults.size(), "earlier"))}));
    }

    void powerNotPositiveGoesBackToNo_data() {
        QTest::addColumn<QString>("power");
        QTest::newRow("0") << "0";
        QTest::newRow("text without a number") << "много";
        QTest::newRow("negative") << "-100";
        QTest::newRow("beyond the number range") << "1e999";
    }
    void powerNotPositiveGoesBackToNo() {
        QFETCH(QString, power);
        choose("ktst", "1:4");
        fill(kExample, power);
        scripted->clear();
        press("Strt");
        QCOMPARE(textOf("powt"), QString("Нет"));
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
        QVERIFY(textOf("ktnt").isEmpty());
    }

    void emptyRatioIsRefusedWithoutEmptyingAField() {
        fill(kExample);
        scripted->clear();
        press("Strt");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
        for (int i = 0; i < kInputs.size(); ++i)
            QCOMPARE(textOf(kInputs[i]), kExample[i]);
    }

    void typedRatioThatNeverMatchedIsRefused() {
        typeRatio("1:5");
        fill(kExample);
        scripted->clear();
        press("Strt");
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
        QCOMPARE(scripted->messages.size(), 1);
        QCOMPARE(scripted->messages[0].text,
                 QString("Такого коэффициента трансформации нет в списке. Выберите 1:1, 1:4, 1:9 или 4:9 !"));
        QCOMPARE(textOf("ktst"), QString());
        QVERIFY(textOf("ktnt").isEmpty());
    }

    void typedRatioMatchesButShowsNoDrawing() {
        typeRatio("1:9");
        QCOMPARE(drawing(), 0);
        fill(kExample);
        press("Strt");
        QCOMPARE(textOf("ktnt"), QString("1:3"));
        QCOMPARE(textOf("vyxst"), QString("450"));
    }

    void typedTextThatMatchesNothingKeepsTheLastRatio() {
        choose("ktst", "1:4");
        typeRatio("1:5");
        fill(kExample);
        press("Strt");
        QCOMPARE(textOf("ktnt"), QString("1:2"));
        QCOMPARE(drawing(), drawingIfPresent(131));
    }

    void escEmptiesEveryTextFieldButKeepsTheRatio() {
        choose("ktst", "4:9");
        fill(kExample);
        press("Strt");
        scripted->clear();
        QTest::keyClick(field("vsopt"), Qt::Key_Escape);
        QCOMPARE(scripted->cues, QList<Cue>{Cue::Clear});
        for (const QString& name : kInputs + kResults + QStringList{"powt"})
            QVERIFY2(textOf(name).isEmpty(), qPrintable(name));
        QCOMPARE(textOf("ktst"), QString("4:9"));
        QCOMPARE(focusedName(), QString("ktst"));
        // The emptied power field counts as none.
        fill(kExample, "");
        press("Strt");
        QCOMPARE(textOf("secht"), QString("Нет"));
        QCOMPARE(textOf("ktnt"), QString("2:3"));
    }

    void chartWindowOpensOnceAndIsReleasedOnClose() {
        press("Command2");
        QPointer<Tvg> chart = window->chart();
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->objectName(), QString("Tvg"));
        QCOMPARE(chart->windowTitle(), QString("Kelvra from TAMIQ  QQ0ZZ "));
        QVERIFY(chart->isWindow());
        QVERIFY(!chart->isModal());
        QVERIFY(!(chart->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(chart->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(chart->minimumSize(), chart->maximumSize());
        QCOMPARE(chart->findChild<DrawingBox*>("Image1")->drawing(), drawingIfPresent(134));
        QStringList texts;
        for (QLabel* label : chart->findChildren<QLabel*>())
            texts << label->text();
        for (const char* text :
             {"Диаметр провода, мм.", "График для определения волнового сопротивления скрученных проводов",
              "1- двухпроводная слабоскрученная ЛСП (менее 1 скрутки/см.)", "2 - двухпроводная (4 скрутки/см.) ЛСП",
              "3 - трех/четырехпроводная ЛСП"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        // A second command brings the same window forward.
        press("Command2");
        QCOMPARE(window->chart(), chart.data());
        int charts = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            charts += top->objectName() == "Tvg" && top->isVisible();
        QCOMPARE(charts, 1);
        // The calculator stays usable while the chart is open.
        choose("ktst", "1:4");
        fill(kExample);
        press("Strt");
        QCOMPARE(textOf("ktnt"), QString("1:2"));
        chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!chart);
        QVERIFY(!window->chart());
        press("Command2");
        QVERIFY(window->chart());
        QVERIFY(window->chart()->isVisible());
    }
};

QTEST_MAIN(TestTvch)
#include "test_Tvch.moc"
