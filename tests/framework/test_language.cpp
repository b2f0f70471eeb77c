// The interface language: which one the program starts in, installing it, and the framework
// translating every text of a window's tables, its own messages and the shared message table
// under the right context.
#include "framework/CalculatorWindow.h"
#include "framework/Language.h"
#include "framework/Modul1.h"
#include "framework/RecentDesigns.h"
#include "support/ScriptedPlatform.h"
#include "support/TestLanguage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTranslator>

using namespace kelvra;

namespace {

// Answers every text of a context it is given with the text marked, and notes what it was asked.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(QString context) : context_(std::move(context)) {}
    // Notes every context it is asked about, even ones it does not translate; the empty answer for
    // other contexts leaves those texts to other translators or to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        asked.insert(QString::fromUtf8(context));
        if (QString::fromUtf8(context) != context_)
            return {};
        // For example "Старт" under the TableWindow context comes back as "EN Старт".
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
    // Nothing is loaded into this translator, so it reports itself as not empty rather than as a
    // translator with no messages.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const yet still records each context.
    mutable QSet<QString> asked;

private:
    QString context_;
};

constexpr const char* kItems[] = {"Первый", "Второй"};
// One control of each kind that tableTexts checks: title, frame, an option and a check inside
// Frame1, an input with its label, a list and a Start button.
constexpr Control kControls[] = {
    title("Title", "Заголовок", {120, 60}),
    frame("Frame1", "Рамка", {120, 420, 4000, 2000}),
    option("Option1", "Выбор", {120, 300, 2000, 0}).in("Frame1").selected(),
    check("Check1", "Отметка", {120, 700, 2000, 0}).in("Frame1"),
    input("Text1", {5000, 500}).label("Label1", "Подпись", 4300),
    list("List1", "Второй", {5000, 1000}).withItems(kItems),
    button("Command1", "Старт", {5000, 1800}).starts(1),
};
// Both the message text and its title are expected back translated under the window's context.
constexpr Message kOwnMessage{.text = "Своё сообщение", .title = "Заголовок окна"};

// A window of the framework's tables; it refuses every Start with a message of its own.
class TableWindow : public CalculatorWindow {
    Q_OBJECT
public:
    TableWindow() {
        // The form's name and the class name are both "TableWindow", the context the marking
        // translator answers.
        buildForm({.name = "TableWindow", .frame = {.outer = {0, 0, 8000, 4000}}, .firstField = "Text1"}, kControls);
    }

protected:
    // Every Start is refused with this window's own message and no cue, so ownMessage can read the
    // result from the platform's recorded messages.
    void calculate(int) override { applyRefusal(nullptr, kOwnMessage, RefusalCue::None, nullptr); }
};

// Returns the text a user sees for each kind of widget; a combo box gives its current item, so
// List1 shows "Второй". Any other kind gives an empty string, which no row expects.
QString shownText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    return {};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
    ScriptedPlatform* platform_ = nullptr;

private slots:
    // The platform is installed once for the whole test case, and init clears what it recorded
    // before each test.
    void initTestCase() { platform_ = &installScriptedPlatform(); }
    // Clears recorded messages, the environment choice and the saved settings, so each row starts
    // with no language chosen.
    void init() {
        platform_->clear();
        qunsetenv("KELVRA_LANGUAGE");
        QSettings(kelvraSettingsFile(), QSettings::IniFormat).clear();
    }
    // Removes any installed language so the next test starts in Russian.
    void cleanup() { uninstallTestLanguage(); }

    // KELVRA_LANGUAGE first, then the saved choice, then Russian; anything else is passed over.
    void chosenLanguage_data() {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "ru";
        QTest::newRow("saved English") << ""
                                       << "en"
                                       << "en";
        QTest::newRow("saved Russian") << ""
                                       << "ru"
                                       << "ru";
        QTest::newRow("environment over saved") << "ru"
                                                << "en"
                                                << "ru";
        QTest::newRow("environment English") << "en"
                                             << ""
                                             << "en";
        // The environment value is taken regardless of case ("EN" gives en); an unknown value such
        // as "de" is passed over, so the saved "en" wins.
        QTest::newRow("environment in capitals") << "EN"
                                                 << "ru"
                                                 << "en";
        QTest::newRow("unknown environment") << "de"
                                             << "en"
                                             << "en";
        QTest::newRow("unknown saved") << ""
                                       << "fr"
                                       << "ru";
    }
    void chosenLanguage() {
        QFETCH(QString, environment);
        QFETCH(QString, saved);
        QFETCH(QString, chosen);
        // An empty column means leave it unset, since init has already cleared both sources.
        if (!environment.isEmpty())
            qputenv("KELVRA_LANGUAGE", environment.toUtf8());
        if (!saved.isEmpty())
            QSettings(kelvraSettingsFile(), QSettings::IniFormat).setValue("language", saved);
        QCOMPARE(kelvra::chosenLanguage(), chosen);
    }

    void savedChoiceIsChosenNextTime() {
        saveLanguage("en");
        QCOMPARE(kelvra::chosenLanguage(), QStringLiteral("en"));
        QCOMPARE(kelvraSettings().value("language").toString(), QStringLiteral("en"));
        // Whether "xx" is refused when saved or passed over when read, en is still chosen
        // afterwards.
        saveLanguage("xx");
        QCOMPARE(kelvra::chosenLanguage(), QStringLiteral("en"));
    }

    // The shared table in English once English is installed, Russian again after it is removed.
    void sharedMessages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 100")
            << "en" << true << 100
            << "The value entered is not a number or is out of the permitted range! Check your input!";
        QTest::newRow("en 9") << "en" << true << 9 << "A Chebyshev filter must be of the 3rd order or higher!";
        QTest::newRow("ru 100") << "ru" << true << 100
                                << "Вводимое значение не является числом, либо его значение выходит за допустимые "
                                   "пределы ! Проверьте правильность ввода !";
        // Installing an unknown language fails, the current language stays ru and the Russian text
        // is still given.
        QTest::newRow("unknown language stays Russian")
            << "de" << false << 9 << "Фильтр Чебышева должен быть не менее чем 3-го порядка !";
    }
    void sharedMessages() {
        QFETCH(QString, language);
        QFETCH(bool, installed);
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(installTestLanguage(language), installed);
        QCOMPARE(currentLanguage(), installed ? language : QStringLiteral("ru"));
        QCOMPARE(Modul1::messageFor(code)->text, text);
        uninstallTestLanguage();
        QCOMPARE(currentLanguage(), QStringLiteral("ru"));
        QVERIFY(Modul1::messageFor(code)->text != text || language != "en");
    }

    // Every kind of table text is shown translated under the window's class name.
    void tableTexts_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "Title"
                               << "EN Заголовок";
        QTest::newRow("frame") << "Frame1"
                               << "EN Рамка";
        QTest::newRow("option") << "Option1"
                                << "EN Выбор";
        QTest::newRow("check") << "Check1"
                               << "EN Отметка";
        QTest::newRow("label") << "Label1"
                               << "EN Подпись";
        QTest::newRow("list") << "List1"
                              << "EN Второй";
        QTest::newRow("button") << "Command1"
                                << "EN Старт";
    }
    void tableTexts() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        // Installed before the window is built, since the texts are expected translated in the
        // window built here; the second window, built after removal, shows the same text without
        // its "EN " prefix.
        MarkingTranslator english(QStringLiteral("TableWindow"));
        QCoreApplication::installTranslator(&english);
        TableWindow window;
        QCOMPARE(shownText(window.findChild<QWidget*>(control)), text);
        QCOMPARE(window.get<QComboBox>("List1")->itemText(0), QStringLiteral("EN Первый"));
        QCoreApplication::removeTranslator(&english);
        TableWindow russian;
        QCOMPARE(shownText(russian.findChild<QWidget*>(control)), text.mid(3));
    }

    // A window's own message and its title, under the window's class name.
    void ownMessage() {
        MarkingTranslator english(QStringLiteral("TableWindow"));
        QCoreApplication::installTranslator(&english);
        TableWindow window;
        window.show();
        window.setStartFlag(1);
        // The translator is removed only after Start, when the message has already been shown and
        // recorded once in its translated form.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(platform_->messages.size(), 1);
        QCOMPARE(platform_->messages[0].text, QStringLiteral("EN Своё сообщение"));
        QCOMPARE(platform_->messages[0].title, QStringLiteral("EN Заголовок окна"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
