// Qt's own texts in Russian once Qt's Russian translation is installed: the buttons of the platform
// seam's input box, the standard buttons of button boxes and the input fields' context menu.
// Without the translation file Qt's texts stay English and the boxes still answer.
#include "framework/QtPlatform.h"
#include "framework/QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace kelvra;

namespace {

// The folder where this Qt build keeps its own translation files.
QString qtTranslations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// Sorted so the comparison does not depend on the order in which the box lays out its buttons.
QStringList buttonTexts(QDialogButtonBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

} // namespace

class TestQtTranslation : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> empty;

    // From Qt's folder, or from a folder without the file.
    bool install(bool fromQtFolder) {
        // Returns whether the translation was installed; the empty temporary folder gives a path
        // holding no translation file.
        return installQtTranslation(fromQtFolder ? qtTranslations() : empty->path());
    }

private slots:
    void initTestCase() {
        // One empty folder serves the whole test case and is removed when the test object is
        // destroyed.
        empty = std::make_unique<QTemporaryDir>();
        QVERIFY(empty->isValid());
    }
    void cleanup() {
        // Each installed translator is removed and deleted after every row, so a translation from
        // one row cannot turn the next "file missing" row's texts Russian; this finds translators
        // only as children of the application object.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The input box of the platform seam: "Отмена" with the translation, "Cancel" without; typed
    // text comes back either way.
    void inputBoxButtons_data() {
        QTest::addColumn<bool>("fromQtFolder");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Qt's translation") << true << true << QStringList{"OK", "Отмена"};
        QTest::newRow("translation file missing") << false << false << QStringList{"Cancel", "OK"};
    }
    void inputBoxButtons() {
        QFETCH(bool, fromQtFolder);
        QFETCH(bool, installed);
        QFETCH(QStringList, buttons);
        QCOMPARE(install(fromQtFolder), installed);
        QtPlatform desktop;
        QStringList seen;
        // Runs once the modal input box's own event loop is running; it records the button texts,
        // types 50 and accepts, and if no input box is active, seen stays empty and the comparison
        // fails.
        QTimer::singleShot(0, this, [&seen] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (auto* buttonBox = box->findChild<QDialogButtonBox*>())
                seen = buttonTexts(buttonBox);
            box->setTextValue(QStringLiteral("50"));
            box->accept();
        });
        // Blocks inside the box's event loop until the timer callback accepts it.
        const QString answer = desktop.inputBox(QStringLiteral("Введите значение"), QStringLiteral("Kelvra"), "1");
        QCOMPARE(seen, buttons);
        QCOMPARE(answer, QStringLiteral("50"));
    }

    void standardButtons_data() {
        QTest::addColumn<bool>("fromQtFolder");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << true << int(QDialogButtonBox::Cancel) << "Отмена";
        QTest::newRow("Yes") << true << int(QDialogButtonBox::Yes) << "&Да";
        QTest::newRow("No") << true << int(QDialogButtonBox::No) << "&Нет";
        QTest::newRow("Save") << true << int(QDialogButtonBox::Save) << "Сохранить";
        QTest::newRow("Close") << true << int(QDialogButtonBox::Close) << "Закрыть";
        QTest::newRow("Cancel without the file") << false << int(QDialogButtonBox::Cancel) << "Cancel";
        QTest::newRow("Close without the file") << false << int(QDialogButtonBox::Close) << "Close";
    }
    void standardButtons() {
        QFETCH(bool, fromQtFolder);
        QFETCH(int, button);
        QFETCH(QString, text);
        // The install result is not checked here; the row's expected text tells which outcome
        // applies.
        install(fromQtFolder);
        // The column holds an int, so it is cast back to the standard button it names.
        QDialogButtonBox box{QDialogButtonBox::StandardButton(button)};
        QCOMPARE(box.button(QDialogButtonBox::StandardButton(button))->text(), text);
    }

    // The context menu of every input field.
    void lineEditorMenu_data() {
        QTest::addColumn<bool>("fromQtFolder");
        QTest::addColumn<QString>("selectAll");
        QTest::newRow("Qt's translation") << true << "Выделить всё";
        QTest::newRow("translation file missing") << false << "Select All";
    }
    void lineEditorMenu() {
        QFETCH(bool, fromQtFolder);
        QFETCH(QString, selectAll);
        install(fromQtFolder);
        QLineEdit field;
        // createStandardContextMenu hands the caller a menu it must delete, which unique_ptr does.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(selectAll), qPrintable(texts.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "test_qt_translation.moc"
