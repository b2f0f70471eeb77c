// The desktop implementation of the platform seam with real, modal Qt boxes offscreen: each box is
// inspected and answered from inside its own event loop; a missing document is refused; the command
// that starts a CHM viewer at a topic.
#include "framework/QtPlatform.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace kelvra;

Q_DECLARE_METATYPE(kelvra::MessageIcon)

namespace {
// Runs answer on the modal box as soon as the box's event loop runs; a box that a failed check
// left open is closed, so a failure never hangs the test.
template <typename Box>
void whenBoxOpens(QObject* context, std::function<void(Box*)> answer) {
    QTimer::singleShot(0, context, [answer] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer(box);
        if (box->isVisible())
            box->done(QDialog::Rejected);
    });
}
} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    void messageBox_data();
    void messageBox();
    void inputBox_data();
    void inputBox();
    void missingDocumentIsNotOpened();
    void missingHelpIsNotOpened();
    void helpViewerCommand_data();
    void helpViewerCommand();
};

void TestQtPlatform::messageBox_data() {
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::Icon>("boxIcon");
    QTest::addColumn<QString>("titleBar");
    QTest::newRow("no icon, application title") << MessageIcon::None << "Kelvra" << QMessageBox::NoIcon << "Kelvra";
    QTest::newRow("warning, empty title") << MessageIcon::Warning << "" << QMessageBox::Warning << " ";
    QTest::newRow("stop") << MessageIcon::Stop << "Kelvra" << QMessageBox::Critical << "Kelvra";
}

void TestQtPlatform::messageBox() {
    QFETCH(MessageIcon, icon);
    QFETCH(QString, title);
    QFETCH(QMessageBox::Icon, boxIcon);
    QFETCH(QString, titleBar);
    QtPlatform desktop;
    bool seen = false;
    whenBoxOpens<QMessageBox>(this, [&](QMessageBox* box) {
        seen = true;
        QCOMPARE(box->text(), QStringLiteral("Текст сообщения !"));
        QCOMPARE(box->icon(), boxIcon);
        QCOMPARE(box->windowTitle(), titleBar);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        box->buttons().first()->click();
    });
    desktop.showMessage(QStringLiteral("Текст сообщения !"), icon, title);
    QVERIFY(seen);
}

void TestQtPlatform::inputBox_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK gives the typed text") << true << "42";
    QTest::newRow("Cancel gives empty text") << false << "";
}

void TestQtPlatform::inputBox() {
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QtPlatform desktop;
    bool seen = false;
    whenBoxOpens<QInputDialog>(this, [&](QInputDialog* box) {
        seen = true;
        QCOMPARE(box->labelText(), QStringLiteral("Введите значение"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Kelvra"));
        QCOMPARE(box->textValue(), QStringLiteral("7"));
        box->setTextValue(QStringLiteral("42"));
        if (accept)
            box->accept();
        else
            box->reject();
    });
    const QString result =
        desktop.inputBox(QStringLiteral("Введите значение"), QStringLiteral("Kelvra"), QStringLiteral("7"));
    QVERIFY(seen);
    QCOMPARE(result, answer);
}

// The caller shows its own fallback, so a file that is not there must not count as opened.
void TestQtPlatform::missingDocumentIsNotOpened() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtPlatform desktop;
    QVERIFY(!desktop.openDocument(QUrl::fromLocalFile(folder.filePath(QStringLiteral("KelvraHelp.chm")))));
}

void TestQtPlatform::missingHelpIsNotOpened() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QtPlatform desktop;
    QVERIFY(!desktop.openHelp(QUrl::fromLocalFile(folder.filePath(QStringLiteral("KelvraHelp.chm"))), 9));
}

// xchm is told the topic (its context number) on its command line; other viewers, and a request
// without a topic, go through the desktop's opener.
void TestQtPlatform::helpViewerCommand_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("command");
    const QString file = QStringLiteral("/usr/share/kelvra/KelvraHelp.chm");
    QTest::newRow("xchm at a topic") << "xchm.desktop" << 9 << QStringList{"xchm", "-c", "9", file};
    QTest::newRow("xchm at another topic") << "xchm.desktop" << 23 << QStringList{"xchm", "-c", "23", file};
    QTest::newRow("xchm without a topic") << "xchm.desktop" << 0 << QStringList{};
    QTest::newRow("another viewer") << "kchmviewer.desktop" << 9 << QStringList{};
    QTest::newRow("no application") << "" << 9 << QStringList{};
}

void TestQtPlatform::helpViewerCommand() {
    QFETCH(QString, entry);
    QFETCH(int, topic);
    QFETCH(QStringList, command);
    QCOMPARE(QtPlatform::helpViewerCommand(entry, QStringLiteral("/usr/share/kelvra/KelvraHelp.chm"), topic), command);
}

QTEST_MAIN(TestQtPlatform)
#include "test_qt_platform.moc"
