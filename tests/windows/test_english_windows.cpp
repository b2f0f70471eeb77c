// Every calculator window opened in English: no Cyrillic letter in any text it shows (caption,
// labels, buttons, frames, options and checks, list items, menus and their items, tooltips), except
// part names and type designations: the entries of the parts tables, and words that carry a digit
// (КТ903, ГУ-50, ШЛ20х25).
#include "amplifiers/transistor_tables.h"
#include "components/pot_core.h"
#include "power/transformer_cores.h"
#include "shell/WindowOpener.h"
#include "support/ScriptedPlatform.h"
#include "support/TestLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kelvra;

namespace {

// Builds the set of whole texts that may stay Cyrillic: the type of each bipolar and field-effect
// transistor, each pot core's name and each mains core type item. A name that appears in more than
// one table is kept once by the set.
QSet<QString> partNames() {
    QSet<QString> names;
    const auto add = [&names](std::string_view name) {
        // The size is passed explicitly because a string_view need not end in a null character.
        names.insert(QString::fromUtf8(name.data(), qsizetype(name.size())));
    };
    for (const auto& transistor : bipolarTransistorTypes())
        add(transistor.type);
    for (const auto& transistor : fieldEffectTransistorTypes())
        add(transistor.type);
    for (const PotCore& core : potCores())
        add(core.name);
    // The mains cores' type designations (Ш, ШЛ, П, ПЛ, ОЛ) carry no digit.
    for (const std::string_view type : mainsCoreTypeItems)
        add(type);
    return names;
}

// The Cyrillic words of a text that are neither part names nor designations.
QStringList russianWords(const QString& text, const QSet<QString>& parts) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    // A word is a run of letters, digits, dots, slashes and hyphens, so "ГУ-50" and "ШЛ20х25" each
    // stay one word and their digits exempt them. Commas and spaces split "Напряжение питания, В"
    // into three words.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}./-]+"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // A text with no Cyrillic letter, or whose whole trimmed text is a part name (such as a mains
    // core type shown alone as a list item), yields nothing before any splitting.
    if (!text.contains(cyrillic) || parts.contains(text.trimmed()))
        return {};
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString w = match.captured();
        // A Cyrillic word is reported unless it holds a digit or is itself a part name, so "Uout,
        // мВ" yields only "мВ".
        if (w.contains(cyrillic) && !w.contains(digit) && !parts.contains(w))
            words << w;
    }
    return words;
}

// One text a window shows, with the place it came from (an object name plus a suffix) so a failure
// can point to it.
struct ShownText {
    QString where;
    QString text;
};

// Records the menu's title, then each action's text and tooltip under the path where/objectName.
// It recurses into submenus, so a nested item's path grows by one name per level.
void addMenuTexts(const QString& where, QMenu* menu, QList<ShownText>& texts) {
    texts.append({where + QStringLiteral(" menu"), menu->title()});
    for (QAction* action : menu->actions()) {
        texts.append({where + QStringLiteral("/") + action->objectName(), action->text()});
        texts.append(
            {where + QStringLiteral("/") + action->objectName() + QStringLiteral(" tooltip"), action->toolTip()});
        if (action->menu())
            addMenuTexts(where + QStringLiteral("/") + action->objectName(), action->menu(), texts);
    }
}

QList<ShownText> shownTexts(QWidget* window) {
    QList<ShownText> texts{{QStringLiteral("caption"), window->windowTitle()}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Each widget gives at most one kind of text, checked in the order label, button, group
        // box, combo box. A combo box gives every one of its items.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append({name, label->text()});
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append({name, button->text()});
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts.append({name, box->title()});
        else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int k = 0; k < list->count(); ++k)
                texts.append({name + QStringLiteral(" item"), list->itemText(k)});
        }
        // The tooltip is taken from a widget of any kind, but only when it is not empty.
        if (!widget->toolTip().isEmpty())
            texts.append({name + QStringLiteral(" tooltip"), widget->toolTip()});
    }
    // Only a QMainWindow has its menu bar walked; a top-level action without a menu gives just its
    // text.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* action : main->menuBar()->actions()) {
            if (action->menu())
                addMenuTexts(action->objectName(), action->menu(), texts);
            else
                texts.append({action->objectName(), action->text()});
        }
    }
    return texts;
}

} // namespace

class TestEnglishWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installScriptedPlatform();
        // The scripted platform is installed before the English language, and both are set up once
        // for every row.
        QVERIFY(installTestLanguage(QStringLiteral("en")));
    }
    void cleanupTestCase() { uninstallTestLanguage(); }

    void noRussianText_data() {
        QTest::addColumn<QString>("command");
        // Adds one row for each window the opener lists for the suite, named after its command.
        for (const WindowOpener::Entry& entry : WindowOpener::suiteWindows())
            QTest::newRow(qPrintable(entry.command)) << entry.command;
    }
    void noRussianText() {
        QFETCH(QString, command);
        const QSet<QString> parts = partNames();
        WindowOpener opener;
        QWidget* window = opener.open(command);
        QVERIFY(window);
        QStringList found;
        for (const ShownText& shown : shownTexts(window)) {
            const QStringList words = russianWords(shown.text, parts);
            if (!words.isEmpty())
                found << shown.where + QStringLiteral(": ") + shown.text;
        }
        // The windows are closed and their deferred deletions delivered before the verdict, so a
        // failing row does not leave its window alive for the next row.
        opener.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The failure message lists one "where: text" entry per line after a leading newline, so
        // every offending text of the window is shown at once.
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join(QLatin1Char('\n'))));
    }

    // The check itself: Russian words are found, part names and designations are not.
    void russianWordsAreFound_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("English") << "Supply voltage, V" << QStringList{};
        QTest::newRow("Russian") << "Напряжение питания, В" << QStringList{"Напряжение", "питания", "В"};
        QTest::newRow("designation") << "Tube ГУ-50" << QStringList{};
        QTest::newRow("core") << "Core ШЛ20х25" << QStringList{};
        QTest::newRow("transistor of the table") << "KT920Б" << QStringList{};
        QTest::newRow("pot core of the table") << "СБ-9а" << QStringList{};
        QTest::newRow("unit in Russian") << "Uout, мВ" << QStringList{"мВ"};
    }
    void russianWordsAreFound() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(russianWords(text, partNames()), words);
    }
};

// Supplies main, which creates the application object and runs each private slot with its data
// rows.
QTEST_MAIN(TestEnglishWindows)
#include "test_english_windows.moc"
