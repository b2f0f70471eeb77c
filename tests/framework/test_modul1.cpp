// The shared message table, the cues and the field helpers, seen through the scripted platform.
#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

using namespace kelvra;

// Registering MessageIcon as a metatype lets it serve as a QTest data column and be read back with
// QFETCH in messageTable.
Q_DECLARE_METATYPE(kelvra::MessageIcon)

class TestModul1 : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function and every data row, and the checks that count exactly
    // one message or cue assume the scripted platform's records start empty each time.
    void init() { scripted = &installScriptedPlatform(); }
    // resultsUseTheLocaleSeparator changes the default locale per row, so cleanup puts the C
    // locale back; otherwise a later test would format or read numbers with a comma separator.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void messageTable_data();
    void messageTable();
    void unknownCodeShowsNothing_data();
    void unknownCodeShowsNothing();
    void cuesArePlayedInOrder();
    void refusedFieldIsEmptiedWithErrorAndMessage();
    void resultsUseTheLocaleSeparator_data();
    void resultsUseTheLocaleSeparator();
    void fieldIsReadByTheValRule();
    void commonCheck_data();
    void commonCheck();
    void helpOpensTheFileInTheCurrentDirectory();

private:
    // Records what the code under test sends to the platform: shown messages, played cues and
    // opened documents.
    ScriptedPlatform* scripted = nullptr;
};

// Every code the table knows, with its text, icon and title; rows with the Warning icon carry an
// empty title, the others the application title, and code 3 has no entry.
void TestModul1::messageTable_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("title");
    const QString app = QStringLiteral("Kelvra");
    QTest::newRow("1 core type") << 1 << "Выберите тип сердечника !" << MessageIcon::None << app;
    QTest::newRow("2 secondary windings") << 2 << "Укажите количество вторичных обмоток !" << MessageIcon::None << app;
    QTest::newRow("4 core section") << 4
                                    << "Вводимое значение сечения сердечника не может быть меньше чем  рекомендуемое !"
                                    << MessageIcon::None << app;
    QTest::newRow("5 voltage") << 5 << "Напряжение не должно быть меньше или равно нулю !" << MessageIcon::Warning
                               << QString();
    QTest::newRow("6 ripple") << 6 << "Пульсации не должны быть менее одного процента !" << MessageIcon::Warning
                              << QString();
    QTest::newRow("7 current") << 7 << "Ток не должен быть меньше или равен нулю !" << MessageIcon::Warning
                               << QString();
    QTest::newRow("8 load current range")
        << 8 << "Ток не должен быть меньше чем  0.1*Iн  и больше чем  2*Iн  !" << MessageIcon::Warning << QString();
    QTest::newRow("9 Chebyshev order") << 9 << "Фильтр Чебышева должен быть не менее чем 3-го порядка !"
                                       << MessageIcon::None << app;
    QTest::newRow("10 Cauer order") << 10 << "Фильтр Кауэра должен быть не менее чем 5-го порядка !"
                                    << MessageIcon::None << app;
    QTest::newRow("11 core power")
        << 11 << "Габаритная мощность сердечника недостаточна! Необходимо увеличить площадь сечения сердечника."
        << MessageIcon::None << app;
    QTest::newRow("100 common check") << 100
                                      << "Вводимое значение не является числом, либо его значение выходит за "
                                         "допустимые пределы ! Проверьте правильность ввода !"
                                      << MessageIcon::None << app;
}

// The code reaches showmsg only through the shared static msgcode, so it is set first; showing a
// message must record exactly one message and no cue.
void TestModul1::messageTable() {
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, title);
    Modul1::msgcode = code;
    Modul1::showmsg();
    QCOMPARE(scripted->messages.size(), 1);
    QCOMPARE(scripted->messages[0].text, text);
    QCOMPARE(scripted->messages[0].icon, icon);
    QCOMPARE(scripted->messages[0].title, title);
    QVERIFY(scripted->cues.isEmpty());
}

// Codes just around the table's entries: zero, the gap at 3, just past 11, either side of 100, and
// a negative code.
void TestModul1::unknownCodeShowsNothing_data() {
    QTest::addColumn<int>("code");
    for (int code : {0, 3, 12, 99, 101, -1})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestModul1::unknownCodeShowsNothing() {
    QFETCH(int, code);
    Modul1::msgcode = code;
    Modul1::showmsg();
    QVERIFY(scripted->messages.isEmpty());
}

// Each sound helper records one cue, in call order, with no message.
void TestModul1::cuesArePlayedInOrder() {
    Modul1::donesound();
    Modul1::errsound();
    Modul1::clearsound();
    QCOMPARE(scripted->cues, (QList<Cue>{Cue::Done, Cue::Error, Cue::Clear}));
}

// msgcode is set to 0 beforehand so the later check proves refuseField stored the code it was
// given; refusing empties the field, plays the error cue and shows the message for that code.
void TestModul1::refusedFieldIsEmptiedWithErrorAndMessage() {
    QLineEdit field(QStringLiteral("abc"));
    Modul1::msgcode = 0;
    CalculatorWindow::refuseField(&field, 100);
    QVERIFY(field.text().isEmpty());
    QCOMPARE(Modul1::msgcode, 100);
    QCOMPARE(scripted->cues, QList<Cue>{Cue::Error});
    QCOMPARE(scripted->messages.size(), 1);
    QVERIFY(scripted->messages[0].text.startsWith(QStringLiteral("Вводимое значение не является числом")));
}

// showResult rounds half to even, drops trailing zeros and uses the default locale's decimal
// separator; a value that is not finite leaves the field empty.
void TestModul1::resultsUseTheLocaleSeparator_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("trailing zero dropped") << "C" << 12.50 << 2 << "12.5";
    QTest::newRow("whole number") << "C" << 7.0 << 2 << "7";
    QTest::newRow("half to even") << "C" << 2.5 << 0 << "2";
    QTest::newRow("comma locale") << "de_DE" << 12.5 << 2 << "12,5";
    QTest::newRow("comma locale rounding") << "ru_RU" << 3.14159 << 2 << "3,14";
    QTest::newRow("not finite stays empty") << "C" << qInf() << 2 << "";
}

void TestModul1::resultsUseTheLocaleSeparator() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QLocale::setDefault(QLocale(locale));
    // The field starts with "old" so the infinite row proves the text is replaced by an empty one
    // rather than left standing.
    QLineEdit field(QStringLiteral("old"));
    CalculatorWindow::showResult(&field, value, decimals);
    QCOMPARE(field.text(), shown);
}

// readField applies the val rule: blanks are skipped anywhere and a comma reads as the decimal
// mark, so " 2,5 " gives 2.5 and "1 0" gives 10.
void TestModul1::fieldIsReadByTheValRule() {
    QLineEdit field(QStringLiteral(" 2,5 "));
    QCOMPARE(CalculatorWindow::readField(&field), 2.5);
    field.setText(QStringLiteral("1 0"));
    QCOMPARE(CalculatorWindow::readField(&field), 10.0);
}

// readPositiveField accepts only values above zero that are finite; the value read is stored even
// when refused ("-5" gives -5, "1e999" gives infinity), so callers must look at the return value,
// not at read.
void TestModul1::commonCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("zero") << "0" << false << 0.0;
    QTest::newRow("negative") << "-5" << false << -5.0;
    QTest::newRow("beyond the number range reads as infinity") << "1e999" << false << qInf();
    QTest::newRow("negative beyond the number range") << "-1e999" << false << -qInf();
    QTest::newRow("decimal comma") << "2,5" << true << 2.5;
    QTest::newRow("decimal comma below one") << "0,5" << true << 0.5;
    QTest::newRow("full stop") << "2.5" << true << 2.5;
    QTest::newRow("blanks around and between") << " 1 0 " << true << 10.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
}

void TestModul1::commonCheck() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QLineEdit field(text);
    Modul1::msgcode = 0;
    // read starts at -1 so every row, the empty one giving 0 included, proves the function wrote
    // it.
    double read = -1;
    QCOMPARE(CalculatorWindow::readPositiveField(&field, read), accepted);
    QCOMPARE(read, value);
    // An accepted field keeps its text exactly as typed, blanks included; a refused one is
    // emptied.
    QCOMPARE(field.text(), accepted ? text : QString());
    QCOMPARE(Modul1::msgcode, accepted ? 0 : 100);
    QCOMPARE(scripted->cues, accepted ? QList<Cue>{} : QList<Cue>{Cue::Error});
    QCOMPARE(scripted->messages.size(), accepted ? 0 : 1);
    // The expected text is taken from the table entry for code 100, so this check follows any
    // change to that text.
    if (!accepted)
        QCOMPARE(scripted->messages[0].text, Modul1::messageFor(100)->text);
}

// The document is KelvraHelp.chm resolved against the process's current directory, handed over as
// a file URL; opening it shows no message.
void TestModul1::helpOpensTheFileInTheCurrentDirectory() {
    CalculatorWindow::openHelp();
    QCOMPARE(scripted->documents.size(), 1);
    QCOMPARE(scripted->documents[0],
             QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("KelvraHelp.chm"))));
    QVERIFY(scripted->messages.isEmpty());
}

QTEST_MAIN(TestModul1)
#include "test_modul1.moc"
