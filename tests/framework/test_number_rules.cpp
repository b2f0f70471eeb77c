/*
 * Pins the shared number rules with data-driven QTest rows: val reads a field's text into a
 * double, roundHalfEven rounds to a count of decimals with ties going to the even digit,
 * displayRounded builds the text shown in result fields with a chosen decimal separator, and
 * signPositionText writes a number with a sign column in front. The functions are free and keep no
 * state between calls, so each test slot exercises one function alone. The rows double as the
 * specification of edge cases: overflow, underflow, negative zero, the switch to exponent form and
 * the number bases.
 */
#include "framework/number_rules.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelvra;

class TestNumberRules : public QObject {
    Q_OBJECT
private slots:
    void valReadsFieldText_data();
    void valReadsFieldText();
    void valOverflowGivesInfinity();
    void roundingHalvesToEven_data();
    void roundingHalvesToEven();
    void displayForm_data();
    void displayForm();
    void signPosition_data();
    void signPosition();
};

// val stops at the first character that cannot continue the number and yields 0 when nothing is
// readable; blanks, tabs and line feeds are skipped anywhere; a comma or a full stop serves as the
// one decimal mark and a second mark of either kind ends the number; &H and &O prefixes read
// hexadecimal and octal digits.
void TestNumberRules::valReadsFieldText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("decimal comma") << "2,5" << 2.5;
    QTest::newRow("full stop") << "2.5" << 2.5;
    QTest::newRow("second comma ends the number") << "1,5,3" << 1.5;
    QTest::newRow("comma after a full stop ends the number") << "1.5,3" << 1.5;
    QTest::newRow("full stop after a comma ends the number") << "1,5.3" << 1.5;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("comma and exponent") << "2,5E2" << 250.0;
    QTest::newRow("unit after the number") << "20mm" << 20.0;
    QTest::newRow("blanks around and between") << " 1 0 " << 10.0;
    QTest::newRow("tabs and line feeds") << "\t1\n2" << 12.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("upper exponent with sign") << "25E-1" << 2.5;
    QTest::newRow("exponent without digits") << "7e" << 7.0;
    QTest::newRow("stops at letter") << "12abc" << 12.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("sign then blank") << "- 4" << -4.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    // Only one sign is read, so a second minus ends the number before any digit and gives 0.
    QTest::newRow("double sign") << "--3" << 0.0;
    QTest::newRow("hexadecimal") << "&HFF" << 255.0;
    QTest::newRow("hexadecimal lower") << "&hff" << 255.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    // A value below the smallest double reads as 0, not as an error.
    QTest::newRow("underflow") << "1e-400" << 0.0;
}

void TestNumberRules::valReadsFieldText() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // val takes a std::string, so the QString row is converted with toStdString first.
    QCOMPARE(val(text.toStdString()), expected);
}

// Overflow gives infinity with the number's sign rather than the largest finite double; 400 nines
// overflow as well, with no exponent.
void TestNumberRules::valOverflowGivesInfinity() {
    QCOMPARE(val("1e400"), std::numeric_limits<double>::infinity());
    QCOMPARE(val("-9e99999999999"), -std::numeric_limits<double>::infinity());
    QCOMPARE(val(std::string(400, '9')), std::numeric_limits<double>::infinity());
}

// Ties go to the even digit at the last kept place; 0.125 is an exact binary tie and goes to 0.12,
// while 2.675 is stored slightly below the half and so rounds down to 2.67.
void TestNumberRules::roundingHalvesToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5 to even 2") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 to even 4") << 3.5 << 0 << 4.0;
    QTest::newRow("38.5 to even 38") << 38.5 << 0 << 38.0;
    QTest::newRow("-2.5 to even -2") << -2.5 << 0 << -2.0;
    QTest::newRow("0.125 to 0.12") << 0.125 << 2 << 0.12;
    QTest::newRow("2.675 is below the half") << 2.675 << 2 << 2.67;
    QTest::newRow("12.50 stays") << 12.50 << 2 << 12.5;
    QTest::newRow("not a half") << 1.2346 << 3 << 1.235;
    QTest::newRow("negative below half gives plain zero") << -0.4 << 0 << 0.0;
    QTest::newRow("large value") << 123456789012.5 << 0 << 123456789012.0;
}

void TestNumberRules::roundingHalvesToEven() {
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    const double rounded = roundHalfEven(x, decimals);
    QCOMPARE(rounded, expected);
    // Rounding must never produce negative zero: -0.4 to 0 decimals gives +0, so the check fails
    // only for a zero with the sign bit set.
    QVERIFY(!std::signbit(rounded) || rounded != 0);
}

// displayRounded rounds, then drops trailing zeros and a bare separator, keeps the leading zero
// below one, shows at most 15 significant digits, and switches to E+NN or E-NN form from 1E15 up
// and for values as small as 0.00001, with the separator used inside the mantissa too.
void TestNumberRules::displayForm_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12.50 to 2 decimals") << 12.50 << 2 << "."
                                         << "12.5";
    QTest::newRow("comma locale") << 12.50 << 2 << ","
                                  << "12,5";
    QTest::newRow("7.0 whole") << 7.0 << 2 << "."
                               << "7";
    QTest::newRow("2.5 to 0 decimals") << 2.5 << 0 << "."
                                       << "2";
    QTest::newRow("below one keeps its zero") << 0.56 << 2 << "."
                                              << "0.56";
    QTest::newRow("negative") << -3.25 << 2 << ","
                              << "-3,25";
    // -0.001 rounds to zero at 2 decimals, and the minus is dropped with it.
    QTest::newRow("minus zero shows 0") << -0.001 << 2 << "."
                                        << "0";
    QTest::newRow("15 significant digits") << 1.0 / 3.0 << 20 << "."
                                           << "0.333333333333333";
    QTest::newRow("just below 1E15") << 999999999999999.0 << 0 << "."
                                     << "999999999999999";
    QTest::newRow("1E15") << 1e15 << 0 << "."
                          << "1E+15";
    QTest::newRow("large exponent") << -2.5e20 << 0 << ","
                                    << "-2,5E+20";
    QTest::newRow("tiny value") << 0.00001 << 6 << "."
                                << "1E-05";
}

void TestNumberRules::displayForm() {
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(displayRounded(x, decimals, separator.toStdString())), expected);
}

// signPositionText puts a blank before values that are zero or above and a minus before negative
// ones, drops the zero before the point below one, and always uses a full stop.
void TestNumberRules::signPosition_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("whole") << 7.0 << " 7";
    QTest::newRow("below one") << 0.56 << " .56";
    QTest::newRow("negative below one") << -0.5 << "-.5";
    QTest::newRow("negative") << -12.25 << "-12.25";
    QTest::newRow("point even in comma locales") << 1015.3125 << " 1015.3125";
}

void TestNumberRules::signPosition() {
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(signPositionText(x)), expected);
}

QTEST_GUILESS_MAIN(TestNumberRules)
#include "test_number_rules.moc"
