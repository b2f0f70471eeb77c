/*
 * Checks the transistor and cutoff-angle tables against lists written out in the test. It covers
 * both type lists in order, the spelling and uniqueness of each name, every parameter row of each
 * type, and the coefficients each listed angle text yields from the bipolar, field-effect and tube
 * angle lookups. Lookups take exact text, so companion rows feed near-miss spellings and expect
 * nothing to be found. Each data function builds a QTest table whose rows the matching slot
 * fetches by column name, so the name and type of each column must agree between the pair.
 */
#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/transistor_tables.h"

#include <QTest>

#include <set>
#include <string>

using namespace kelvra;

// QTest runs each _data slot before the slot of the same name, which it then calls once for each
// row added there.
class TestAmplifierTables : public QObject {
    Q_OBJECT
private slots:
    void bipolarTypesInListOrder();
    void fieldEffectTypesInListOrder();
    void typeNamesAreUniqueAndWrittenAsListed();
    void bipolarRows_data();
    void bipolarRows();
    void fieldEffectRows_data();
    void fieldEffectRows();
    void typeTextMustMatchExactly_data();
    void typeTextMustMatchExactly();
    void cutoffAngleVariants_data();
    void cutoffAngleVariants();
    void angleTextMustMatchExactly_data();
    void angleTextMustMatchExactly();
};

void TestAmplifierTables::bipolarTypesInListOrder() {
    // Order is part of the check: index i of the table must hold expected[i]. Inserting a type
    // anywhere but at the end shifts every later index and fails.
    const std::vector<std::string> expected{
        "KT903",  "KT904",  "KT907",  "KT909",  "KT911",  "KT912",  "KT913Б/В", "KT916",  "KT918", "KT920А", "KT920Б",
        "KT920В", "KT921",  "KT922А", "KT922Б", "KT922В", "KT925А", "KT925Б",   "KT925В", "KT927", "KT930А", "KT930Б",
        "KT931",  "KT934А", "KT934Б", "KT934В", "KT942",  "KT944",  "KT946",    "KT947",  "KT948", "KT950",  "KT951",
        "KT955",  "KT956",  "KT957",  "KT958",  "KT960",  "KT964",  "KT967",    "KT970",  "KT971", "KT976",  "KT980"};
    const auto& types = bipolarTransistorTypes();
    // A failed QCOMPARE returns from the slot, so a size mismatch stops the test before the loop
    // could index past the shorter table.
    QCOMPARE(types.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(std::string(types[i].type), expected[i]);
}

void TestAmplifierTables::fieldEffectTypesInListOrder() {
    // Nine names, each the two Cyrillic letters followed by three digits, which the spelling test
    // checks as a seven-byte length.
    const std::vector<std::string> expected{"КП901", "КП902", "КП904", "КП905", "КП907",
                                            "КП908", "КП909", "КП911", "КП913"};
    const auto& types = fieldEffectTransistorTypes();
    QCOMPARE(types.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(std::string(types[i].type), expected[i]);
}

// "KT" is Latin in every bipolar name and its suffix letters are Cyrillic; "КП" is Cyrillic.
void TestAmplifierTables::typeNamesAreUniqueAndWrittenAsListed() {
    // One set spans both tables, so a name listed as both bipolar and field-effect fails as a
    // duplicate, just as a repeat within one table does.
    std::set<std::string_view> seen;
    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    for (const auto& entry : bipolarTransistorTypes()) {
        QVERIFY(seen.insert(entry.type).second);
        QVERIFY(entry.type.starts_with("KT"));
        // Positions 2 to 4 must be digits, e.g. "903" in "KT903", so every bipolar name must be at
        // least five bytes long.
        QVERIFY(isDigit(entry.type[2]) && isDigit(entry.type[3]) && isDigit(entry.type[4]));
        // Every byte after the three digits must be part of a multi-byte UTF-8 character (0x80 or
        // above) or be '/'. "KT913Б/В" passes, while a Latin suffix as in "KT920A" fails and puts
        // the type in the failure message.
        for (unsigned char ch : entry.type.substr(5))
            QVERIFY2(ch >= 0x80 || ch == '/', std::string(entry.type).c_str());
    }
    for (const auto& entry : fieldEffectTransistorTypes()) {
        QVERIFY(seen.insert(entry.type).second);
        QVERIFY(entry.type.starts_with("\xD0\x9A\xD0\x9F")); // Cyrillic К and П
        // The prefix literal takes four bytes, so a size of 7 leaves exactly three more bytes, as
        // the three digits of "КП901".
        QCOMPARE(entry.type.size(), std::size_t(7));
    }
}

void TestAmplifierTables::bipolarRows_data() {
    QTest::addColumn<QString>("type");
    // Each row holds nine numbers in that fixed order, and bipolarRows compares them as one list,
    // so a value moved to another field fails even when the set of numbers is unchanged.
    QTest::addColumn<QList<double>>("row"); // ft ukmax ikmax rnas ck ce le beta rb
    QTest::newRow("KT903") << "KT903" << QList<double>{120, 80, 5, 2.5, 140, 1400, 10, 15, 2};
    QTest::newRow("KT904") << "KT904" << QList<double>{350, 65, 1.5, 3.5, 12, 170, 4, 15, 3};
    QTest::newRow("KT907") << "KT907" << QList<double>{350, 65, 3, 2.5, 20, 250, 1.5, 15, 1.5};
    QTest::newRow("KT909") << "KT909" << QList<double>{500, 60, 4, 2, 30, 350, 0.2, 20, 1};
    QTest::newRow("KT911") << "KT911" << QList<double>{1000, 40, 0.4, 40, 10, 25, 0.2, 15, 2.5};
    QTest::newRow("KT912") << "KT912" << QList<double>{90, 70, 20, 1.2, 90, 200, 5, 10, 0.5};
    // The slash name is one table entry with one row; typeTextMustMatchExactly checks that
    // "KT913Б" alone finds nothing.
    QTest::newRow("KT913Б/В") << "KT913Б/В" << QList<double>{900, 55, 2, 7, 12, 100, 0.25, 10, 1.2};
    QTest::newRow("KT916") << "KT916" << QList<double>{1100, 55, 4, 1.3, 20, 190, 0.35, 35, 5};
    QTest::newRow("KT918") << "KT918" << QList<double>{1000, 30, 0.25, 30, 4, 15, 0.3, 15, 3};
    QTest::newRow("KT920А") << "KT920А" << QList<double>{400, 36, 1, 3, 15, 55, 1.7, 10, 2};
    QTest::newRow("KT920Б") << "KT920Б" << QList<double>{400, 36, 2, 1.2, 25, 100, 1.2, 10, 1};
    QTest::newRow("KT920В") << "KT920В" << QList<double>{400, 36, 7, 0.3, 75, 200, 1, 10, 0.5};
    QTest::newRow("KT921") << "KT921" << QList<double>{90, 65, 3.5, 3.4, 50, 450, 3, 10, 1};
    QTest::newRow("KT922А") << "KT922А" << QList<double>{300, 65, 1.5, 8, 15, 100, 1.7, 10, 2};
    QTest::newRow("KT922Б") << "KT922Б" << QList<double>{300, 65, 4.5, 2, 35, 350, 1.1, 10, 1};
    QTest::newRow("KT922В") << "KT922В" << QList<double>{300, 65, 9, 1, 65, 700, 0.9, 10, 0.5};
    QTest::newRow("KT925А") << "KT925А" << QList<double>{600, 36, 1, 3, 15, 100, 1.2, 8, 0};
    QTest::newRow("KT925Б") << "KT925Б" << QList<double>{600, 36, 3, 1.5, 30, 300, 1, 10, 0};
    QTest::newRow("KT925В") << "KT925В" << QList<double>{600, 36, 8.5, 0.35, 60, 500, 1, 17, 0};
    QTest::newRow("KT927") << "KT927" << QList<double>{100, 70, 30, 0.4, 190, 2850, 5, 15, 0};
    QTest::newRow("KT930А") << "KT930А" << QList<double>{450, 50, 6, 1, 80, 930, 1.5, 15, 0};
    QTest::newRow("KT930Б") << "KT930Б" << QList<double>{600, 50, 10, 0.5, 170, 2100, 0.35, 10, 0};
    QTest::newRow("KT931") << "KT931" << QList<double>{250, 60, 15, 0.3, 240, 3800, 0.3, 15, 0};
    QTest::newRow("KT934А") << "KT934А" << QList<double>{500, 60, 0.5, 6, 9, 60, 1.3, 15, 0};
    QTest::newRow("KT934Б") << "KT934Б" << QList<double>{500, 60, 1, 3, 16, 160, 1.2, 15, 0};
    QTest::newRow("KT934В") << "KT934В" << QList<double>{500, 60, 2, 1.5, 32, 300, 1, 15, 0};
    QTest::newRow("KT942") << "KT942" << QList<double>{2000, 45, 3, 2.7, 20, 110, 0.8, 30, 0.25};
    QTest::newRow("KT944") << "KT944" << QList<double>{100, 100, 20, 0.45, 350, 1500, 5, 15, 0};
    QTest::newRow("KT946") << "KT946" << QList<double>{700, 50, 5, 0.5, 50, 310, 0.3, 15, 0};
    QTest::newRow("KT947") << "KT947" << QList<double>{75, 100, 50, 0.05, 850, 5000, 5, 15, 0};
    QTest::newRow("KT948") << "KT948" << QList<double>{2000, 45, 2.5, 3, 17, 150, 0.14, 15, 0};
    QTest::newRow("KT950") << "KT950" << QList<double>{100, 65, 7, 1, 200, 1200, 2.1, 15, 0};
    QTest::newRow("KT951") << "KT951" << QList<double>{100, 60, 3, 2.4, 70, 600, 3.8, 15, 0};
    QTest::newRow("KT955") << "KT955" << QList<double>{100, 70, 6, 2.4, 75, 320, 2, 15, 0};
    QTest::newRow("KT956") << "KT956" << QList<double>{100, 100, 15, 0.5, 400, 1600, 2.8, 15, 0};
    QTest::newRow("KT957") << "KT957" << QList<double>{100, 60, 20, 0.3, 600, 2250, 1.4, 15, 0};
    QTest::newRow("KT958") << "KT958" << QList<double>{400, 36, 10, 0.5, 180, 2100, 0.44, 15, 0};
    QTest::newRow("KT960") << "KT960" << QList<double>{600, 36, 7, 0.3, 120, 1200, 0.38, 15, 0};
    QTest::newRow("KT964") << "KT964" << QList<double>{150, 80, 10, 0.8, 290, 4000, 2.8, 15, 0};
    QTest::newRow("KT967") << "KT967" << QList<double>{180, 36, 15, 0.08, 500, 2500, 2, 15, 0};
    QTest::newRow("KT970") << "KT970" << QList<double>{600, 50, 13, 0.45, 180, 1500, 0.2, 15, 0};
    QTest::newRow("KT971") << "KT971" << QList<double>{220, 50, 17, 0.15, 330, 3000, 0.18, 15, 0};
    QTest::newRow("KT976") << "KT976" << QList<double>{750, 50, 8, 0.5, 70, 600, 1, 15, 0};
    QTest::newRow("KT980") << "KT980" << QList<double>{150, 100, 10, 0.5, 450, 1500, 1.6, 15, 0};
}

void TestAmplifierTables::bipolarRows() {
    QFETCH(QString, type);
    QFETCH(QList<double>, row);
    // toStdString converts to UTF-8, so the Cyrillic suffix letters reach the lookup as the same
    // multi-byte text the table spells.
    const auto t = findBipolarTransistor(type.toStdString());
    // Checked before the dereference below, so an unknown name fails here instead of reading an
    // empty result.
    QVERIFY(t.has_value());
    // Built in the column order of the data comment; the row must list the fields in this same
    // order.
    const QList<double> actual{t->ft, t->ukmax, t->ikmax, t->rnas, t->ck, t->ce, t->le, t->beta, t->rb};
    QCOMPARE(actual, row);
}

void TestAmplifierTables::fieldEffectRows_data() {
    QTest::addColumn<QString>("type");
    // krut uots rnas rvn czi czs rz rk ris lz lis ukmax ikmax
    QTest::addColumn<QList<double>>("row");
    QTest::newRow("КП901") << "КП901" << QList<double>{0.15, 1, 15, 160, 45, 8, 5, 15, 0.6, 4, 4, 85, 4};
    QTest::newRow("КП902") << "КП902" << QList<double>{0.03, 0, 30, 900, 20, 1.5, 0, 15, 0, 4, 4, 70, 0.2};
    QTest::newRow("КП904") << "КП904" << QList<double>{0.5, 0, 4, 60, 80, 25, 0.5, 1.5, 0.2, 5, 5, 100, 5};
    QTest::newRow("КП905") << "КП905" << QList<double>{0.03, 0, 70, 800, 5.5, 0.25, 4, 40, 1.5, 1.5, 0.1, 60, 2};
    QTest::newRow("КП907") << "КП907" << QList<double>{0.13, 1.5, 10, 160, 22, 6, 1, 12, 0.8, 1.5, 0.1, 60, 2};
    QTest::newRow("КП908") << "КП908" << QList<double>{0.032, 0, 18, 100000, 3.8, 0.3, 0, 0, 0, 1.5, 0.1, 55, 0.3};
    QTest::newRow("КП909") << "КП909" << QList<double>{1, 5.5, 1.5, 100, 300, 12, 0.1, 1.2, 0.1, 1.8, 0.5, 50, 7.5};
    QTest::newRow("КП911") << "КП911" << QList<double>{0.2, 0, 3.5, 100000, 80, 20, 0, 0, 0, 1, 0.1, 60, 5};
    QTest::newRow("КП913") << "КП913" << QList<double>{1, 1, 1, 80, 600, 30, 0, 1, 0.04, 2.5, 0.2, 50, 15};
}

void TestAmplifierTables::fieldEffectRows() {
    QFETCH(QString, type);
    QFETCH(QList<double>, row);
    // Same check as bipolarRows, over thirteen fields in the order of the data comment.
    const auto t = findFieldEffectTransistor(type.toStdString());
    QVERIFY(t.has_value());
    const QList<double> actual{t->krut, t->uots, t->rnas, t->rvn, t->czi,   t->czs,  t->rz,
                               t->rk,   t->ris,  t->lz,   t->lis, t->ukmax, t->ikmax};
    QCOMPARE(actual, row);
}

void TestAmplifierTables::typeTextMustMatchExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bipolarFound");
    QTest::addColumn<bool>("fieldEffectFound");
    // Only the two spellings exactly as listed find anything, and each only in its own table.
    QTest::newRow("bipolar as listed") << "KT903" << true << false;
    // Cyrillic КТ looks like the Latin KT but is made of different bytes, so it must not match.
    QTest::newRow("bipolar with Cyrillic КТ") << "КТ903" << false << false;
    QTest::newRow("bipolar in lower case") << "kt903" << false << false;
    QTest::newRow("suffix in Latin A") << "KT920A" << false << false;
    QTest::newRow("suffix lower Cyrillic") << "KT920а" << false << false;
    QTest::newRow("trailing blank") << "KT903 " << false << false;
    // KT913Б/В is one entry, and the lookup must not split it at the slash, so either half alone
    // finds nothing.
    QTest::newRow("half of a slash name") << "KT913Б" << false << false;
    QTest::newRow("field-effect as listed") << "КП901" << false << true;
    QTest::newRow("field-effect in Latin KP") << "KP901" << false << false;
    QTest::newRow("field-effect with Latin K") << "KП901" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestAmplifierTables::typeTextMustMatchExactly() {
    QFETCH(QString, text);
    QFETCH(bool, bipolarFound);
    QFETCH(bool, fieldEffectFound);
    // Both lookups run on every text, so a field-effect name must also be absent from the bipolar
    // table, and the reverse.
    QCOMPARE(findBipolarTransistor(text.toStdString()).has_value(), bipolarFound);
    QCOMPARE(findFieldEffectTransistor(text.toStdString()).has_value(), fieldEffectFound);
}

void TestAmplifierTables::cutoffAngleVariants_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("alfa0");
    QTest::addColumn<double>("alfa1");
    QTest::addColumn<double>("gamma1");
    QTest::addColumn<double>("teta");
    // One angle text per row with its coefficients; teta is the number written in the text, e.g.
    // 30.0 for "30'".
    QTest::newRow("30'") << "30'" << 0.11 << 0.22 << 0.029 << 30.0;
    QTest::newRow("60'") << "60'" << 0.22 << 0.39 << 0.196 << 60.0;
    QTest::newRow("90'") << "90'" << 0.32 << 0.5 << 0.5 << 90.0;
    QTest::newRow("120'") << "120'" << 0.4 << 0.55 << 0.805 << 120.0;
    QTest::newRow("150'") << "150'" << 0.47 << 0.53 << 0.97 << 150.0;
}

void TestAmplifierTables::cutoffAngleVariants() {
    QFETCH(QString, item);
    QFETCH(double, alfa0);
    QFETCH(double, alfa1);
    QFETCH(double, gamma1);
    QFETCH(double, teta);
    // The text is converted once and fed to all three angle tables, which must agree on the
    // coefficients they share.
    const std::string text = item.toStdString();
    // The bipolar result is checked only for alfa0, alfa1 and teta. gamma1 is checked on the
    // field-effect result alone, and the tube result only for alfa0 and alfa1.
    const auto bipolar = findBipolarCutoffAngle(text);
    QVERIFY(bipolar.has_value());
    QCOMPARE(bipolar->alfa0, alfa0);
    QCOMPARE(bipolar->alfa1, alfa1);
    QCOMPARE(bipolar->teta, teta);
    const auto fieldEffect = findFieldEffectCutoffAngle(text);
    QVERIFY(fieldEffect.has_value());
    QCOMPARE(fieldEffect->alfa0, alfa0);
    QCOMPARE(fieldEffect->alfa1, alfa1);
    QCOMPARE(fieldEffect->gamma1, gamma1);
    QCOMPARE(fieldEffect->teta, teta);
    const auto tube = findTubeCutoffAngle(text);
    QVERIFY(tube.has_value());
    QCOMPARE(tube->alfa0, alfa0);
    QCOMPARE(tube->alfa1, alfa1);
}

void TestAmplifierTables::angleTextMustMatchExactly_data() {
    QTest::addColumn<QString>("text");
    // Each row must be refused by all three lookups. The ASCII apostrophe is required, "90’" uses
    // a different multi-byte character, no blank is trimmed, and a well-formed "45'" fails because
    // it is not listed.
    QTest::newRow("without apostrophe") << "90";
    QTest::newRow("degree sign") << "90°";
    QTest::newRow("typographic apostrophe") << "90’";
    QTest::newRow("leading blank") << " 90'";
    QTest::newRow("angle not listed") << "45'";
    QTest::newRow("empty") << "";
}

void TestAmplifierTables::angleTextMustMatchExactly() {
    QFETCH(QString, text);
    const std::string s = text.toStdString();
    QVERIFY(!findBipolarCutoffAngle(s).has_value());
    QVERIFY(!findFieldEffectCutoffAngle(s).has_value());
    QVERIFY(!findTubeCutoffAngle(s).has_value());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, since table lookups need no widgets.
QTEST_GUILESS_MAIN(TestAmplifierTables)
#include "test_amplifier_tables.moc"
