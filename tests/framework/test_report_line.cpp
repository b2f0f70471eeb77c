// Report lines: print zones, separators, the report number form.
#include "framework/report_line.h"

#include <QtTest>

using kelvra::ReportLine;

namespace {

// A line written as tokens: "t:<text>" a text item, "n:<number>" a number item, ";" and ",".
std::string renderTokens(const QStringList& tokens, const std::string& decimalSeparator) {
    // Each token becomes exactly one call on this line, in token order, so a data row reads left
    // to right just as the line is printed.
    ReportLine line(decimalSeparator);
    for (const QString& token : tokens) {
        // ";" maps to direct() and "," to nextZone(). An unknown token stops the run through
        // qFatal, so a mistyped row cannot pass by silently dropping a token.
        if (token == ";")
            line.direct();
        else if (token == ",")
            line.nextZone();
        else if (token.startsWith("t:"))
            line.text(token.mid(2).toStdString());
        else if (token.startsWith("n:"))
            line.number(token.mid(2).toDouble());
        else
            qFatal("unknown token %s", qPrintable(token));
    }
    // str() returns the whole line as built so far, including the trailing space that a number
    // item leaves.
    return line.str();
}

// Position (1-based column) of the first character of `needle` in `line`, counted in characters.
int columnOf(const QString& line, const QString& needle) { return int(line.indexOf(needle)) + 1; }

} // namespace

// The cases fix three rules: where nextZone() lands, the printed form of a number, and that widths
// count characters rather than UTF-8 bytes.
class TestReportLine : public QObject {
    Q_OBJECT

private slots:
    // Zones start at columns 15, 29 and 43, one every 14 columns. nextZone() goes to the first
    // zone start strictly after the cursor. A 13-character text leaves the cursor at 14, so it
    // moves to 15. A 14-character text leaves it at 15, which is itself a zone start, so it skips
    // on to 29. An empty text leaves the cursor at column 1, which also counts as a start, so it
    // moves to 15.
    void zoneArithmetic_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("signColumn");
        QTest::newRow("empty text moves to column 15") << QString() << 15;
        QTest::newRow("1 character to column 15") << QString("R") << 15;
        QTest::newRow("13 characters to column 15") << QString(13, 'a') << 15;
        QTest::newRow("14 characters skip the zone starting at 15") << QString(14, 'a') << 29;
        QTest::newRow("15 characters to column 29") << QString(15, 'a') << 29;
        QTest::newRow("27 characters to column 29") << QString(27, 'a') << 29;
        QTest::newRow("28 characters skip the zone starting at 29") << QString(28, 'a') << 43;
        QTest::newRow("29 characters to column 43") << QString(29, 'a') << 43;
        // These rows give the same widths as the ASCII rows, so a count of UTF-8 bytes would put
        // the number in a later zone.
        QTest::newRow("14 Cyrillic characters count as characters") << QString("Ёмкость ячейки") << 29;
        QTest::newRow("15 Cyrillic characters count as characters") << QString("Частота, МГц - ") << 29;
        QTest::newRow("28 Cyrillic characters count as characters") << QString("Мощность рассеиваемая, Вт - ") << 43;
    }
    void zoneArithmetic() {
        QFETCH(QString, text);
        QFETCH(int, signColumn);
        const QString line = QString::fromStdString(ReportLine().text(text.toStdString()).nextZone().number(7).str());
        // The padding runs up to signColumn - 1, so the leading space of " 7 " falls in
        // signColumn. For 13 characters and column 15 that is 15 - 1 - 13 = 1 space. text.size()
        // counts UTF-16 units, which equal characters for these Cyrillic letters.
        QCOMPARE(line, text + QString(signColumn - 1 - text.size(), ' ') + " 7 ");
    }

    void lineShapes_data() {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("expected");
        // The text is 15 characters, so the cursor sits at 16 and the next zone start is 29, which
        // gives 13 spaces.
        QTest::newRow("text , value") << QStringList{"t:Частота, МГц - ", ",", "n:3.5"}
                                      << QString("Частота, МГц - ") + QString(13, ' ') + " 3.5 ";
        // direct() adds no spacing. The 28-character text ends at column 28, so the sign space of
        // the number lands in column 29.
        QTest::newRow("text ; value, 28 characters reach column 29 by themselves")
            << QStringList{"t:Мощность рассеиваемая, Вт - ", ";", "n:120.5"}
            << QString("Мощность рассеиваемая, Вт - ") + " 120.5 ";
        QTest::newRow("text") << QStringList{"t:      Полосовой фильтр"} << QString("      Полосовой фильтр");
        // The text is 10 characters, so the cursor starts at 11. The first "," pads 4 spaces to
        // reach 15, and the second pads 14 more to reach 29.
        QTest::newRow("text , , value") << QStringList{"t:R1, кОм - ", ",", ",", "n:159.15"}
                                        << QString("R1, кОм - ") + QString(4 + 14, ' ') + " 159.15 ";
        // A text item after a zone jump starts right at the zone column. Unlike a number, it gets
        // no sign space.
        QTest::newRow("text , , text") << QStringList{"t:Фильтр", ",", ",", "t:Чебышева"}
                                       << QString("Фильтр") + QString(8 + 14, ' ') + "Чебышева";
        // " 1 " leaves the cursor at 4, so 11 spaces reach 15 and 14 more reach 29. A negative
        // value puts "-" where a positive one puts a space.
        QTest::newRow("value , , value") << QStringList{"n:1", ",", ",", "n:-2.5"}
                                         << QString(" 1 ") + QString(11 + 14, ' ') + "-2.5 ";
        QTest::newRow("value") << QStringList{"n:42"} << QString(" 42 ");
        // The number's trailing space is the only gap. direct() inserts nothing before the text.
        QTest::newRow("value ; text") << QStringList{"n:3", ";", "t:-го порядка"} << QString(" 3 -го порядка");
        // "-0.75 " is 6 characters, so the cursor is at 7 and 8 spaces reach column 15.
        QTest::newRow("value , text") << QStringList{"n:-0.75", ",", "t:дБ"}
                                      << QString("-0.75 ") + QString(8, ' ') + "дБ";
        // A number item ending exactly at column 14 follows the same rule as text: the cursor sits
        // on 15 and nextZone() skips to 29.
        QTest::newRow("value of 14 characters , text")
            << QStringList{"n:123456789012", ",", "t:x"} << QString(" 123456789012 ") + QString(14, ' ') + "x";
    }
    void lineShapes() {
        QFETCH(QStringList, tokens);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(renderTokens(tokens, ".")), expected);
    }

    // A printed number has a sign column (a space or "-"), the digits, the given decimal separator
    // and one trailing space. Whole values show no separator. Up to 15 significant digits are
    // shown. From 1E15 on, the form switches to exponent notation with an upper-case E and a
    // signed exponent.
    void numberForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("positive with full stop") << 12.5 << "."
                                                 << " 12.5 ";
        QTest::newRow("positive with comma") << 12.5 << ","
                                             << " 12,5 ";
        QTest::newRow("negative with full stop") << -3.25 << "."
                                                 << "-3.25 ";
        QTest::newRow("negative with comma") << -3.25 << ","
                                             << "-3,25 ";
        QTest::newRow("whole number without separator") << 7.0 << ","
                                                        << " 7 ";
        QTest::newRow("zero") << 0.0 << "."
                              << " 0 ";
        // -0.0 compares equal to zero, and it must print with a space, not "-".
        QTest::newRow("negative zero is not negative") << -0.0 << "."
                                                       << " 0 ";
        QTest::newRow("below one keeps its zero") << 0.5 << "."
                                                  << " 0.5 ";
        QTest::newRow("negative below one") << -0.125 << ","
                                            << "-0,125 ";
        // 1/3 prints as fifteen 3s after "0.", so the 16th and 17th digits of the double are
        // dropped.
        QTest::newRow("15 significant digits") << 1.0 / 3 << "."
                                               << " 0.333333333333333 ";
        QTest::newRow("exponent from 1E15 on") << 1e15 << "."
                                               << " 1E+15 ";
        QTest::newRow("negative exponent form") << -2.5e16 << ","
                                                << "-2,5E+16 ";
    }
    void numberForm() {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        // The free function and number() on a fresh line must give the same text, so number() adds
        // nothing around reportNumber's result on an empty line.
        QCOMPARE(QString::fromStdString(kelvra::reportNumber(value, separator.toStdString())), expected);
        QCOMPARE(QString::fromStdString(ReportLine(separator.toStdString()).number(value).str()), expected);
    }

    void commaLocaleNumberInZone() {
        // "R3, кОм -" is 9 characters, so the cursor is at 10. The first "," goes to 15 and the
        // second to 29. The comma separator changes only the digits, not the columns.
        const QString line = QString::fromStdString(renderTokens({"t:R3, кОм -", ",", ",", "n:0.8"}, ","));
        QCOMPARE(columnOf(line, " 0,8 "), 29);
        QVERIFY(line.endsWith(" 0,8 "));
    }

    // characterCount counts UTF-8 code points, not bytes: "кОм" takes 6 bytes but counts 3, and
    // the string with "№" counts 8.
    void characterCountOfUtf8() {
        QCOMPARE(kelvra::characterCount(""), 0);
        QCOMPARE(kelvra::characterCount("abc"), 3);
        QCOMPARE(kelvra::characterCount("кОм"), 3);
        QCOMPARE(kelvra::characterCount("№ ячейки"), 8);
    }
};

// This is a GUI-less main, so the cases run under a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestReportLine)
#include "test_report_line.moc"
