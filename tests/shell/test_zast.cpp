// The About window driven through its real widgets: texts, colours, fonts, the picture frame, and
// which clicks and keys close it.
#include "kelvra_version.h"
#include "shell/Glavnaya.h"
#include "shell/zast.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace kelvra;

// Each test gets a new About window from init. The closing tests tell that the window was deleted
// by a QPointer going null after deferred deletions are flushed.
class TestZast : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void labels_data();
    void labels();
    void pictureFrame();
    void closesOnClick_data();
    void closesOnClick();
    void closesOnEsc();
    void otherKeysKeepItOpen();
    void addressClickAsksForMailAndStaysOpen();
    void closingBringsTheMainWindowBack();

private:
    ScriptedPlatform* platform_ = nullptr;
    // A QPointer turns null once the window is deleted, which is what lets the close tests assert
    // with "!about_".
    QPointer<zast> about_;

    // Looks a child up by object name. It is only valid while about_ still points to a live
    // window.
    QWidget* child(const QString& name) const { return about_->findChild<QWidget*>(name); }
};

void TestZast::init() {
    platform_ = &installScriptedPlatform();
    about_ = new zast();
    about_->show();
    // Waiting for the window to be exposed makes the later mouse clicks and key presses land on a
    // shown window.
    QVERIFY(QTest::qWaitForWindowExposed(about_));
}

void TestZast::cleanup() {
    // Every top-level window is closed, including a main window left by
    // closingBringsTheMainWindowBack. The flush that follows runs pending deleteLater calls so no
    // window outlives the test.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestZast::window() {
    QCOMPARE(about_->objectName(), QStringLiteral("zast"));
    QCOMPARE(about_->windowTitle(), QStringLiteral("Kelvra from TAMIQ  QQ0ZZ "));
    QCOMPARE(about_->size(), QSize(323, 192));
    // Equal minimum and maximum sizes mean the window cannot be resized away from 323 by 192.
    QCOMPARE(about_->minimumSize(), about_->maximumSize());
    QVERIFY(!about_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!about_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about_->palette().color(QPalette::Window), QColor(107, 75, 81));
}

void TestZast::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("colour");
    // The expected colour of the first two labels is taken from the application palette's inactive
    // Button colour, so it follows the current style instead of a fixed value.
    const QColor inactiveBorder = QApplication::palette().color(QPalette::Inactive, QPalette::Button);
    QTest::newRow("Label1 purpose")
        << "Label1"
        << "Многофункциональная программа для расчета и анализа узлов и компонентов электронных схем."
        << QRect(16, 8, 305, 33) << inactiveBorder;
    QTest::newRow("Label4 version") << "Label4"
                                    << "Версия 2.23" << QRect(16, 40, 113, 17) << inactiveBorder;
    QTest::newRow("Label6 author caption") << "Label6"
                                           << "Автор:  " << QRect(16, 64, 41, 17) << QColor(224, 224, 224);
    QTest::newRow("Label2 author line") << "Label2" << QString::fromUtf8(KELVRA_AUTHOR_LINE) << QRect(16, 80, 177, 41)
                                        << QColor(255, 0, 0);
    QTest::newRow("Label7 request") << "Label7"
                                    << "Обо всех замеченных неточностях и недостатках просьба писать по адресу:"
                                    << QRect(16, 120, 185, 49) << QColor(255, 255, 128);
    QTest::newRow("Label5 address") << "Label5" << QString::fromUtf8(KELVRA_SUPPORT_EMAIL) << QRect(16, 160, 73, 17)
                                    << QColor(0, 255, 255);
}

void TestZast::labels() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QColor, colour);
    auto* label = about_->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    if (name == QLatin1String("Label5")) {
        // The address label grows to show a longer address whole, never over the picture.
        QCOMPARE(label->pos(), geometry.topLeft());
        QCOMPARE(label->height(), geometry.height());
        QVERIFY(label->width() >= geometry.width());
        QVERIFY(label->geometry().right() < about_->findChild<QWidget*>(QStringLiteral("Image1"))->x());
        // Either the whole address fits in the label, or the label already reaches x 196, leaving
        // a gap before the picture at x 200. For example, a right edge of 195 gives 195 + 1 = 196,
        // which passes.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width() || label->geometry().right() + 1 >= 196);
    } else {
        QCOMPARE(label->geometry(), geometry);
    }
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QVERIFY(label->font().bold());
    // The font size is compared as a fractional point size, 8.25, so a rounded 8 or 9 fails.
    QCOMPARE(label->font().pointSizeF(), 8.25);
    const QString family = QFontInfo(label->font()).family();
    // The resolved family must support Cyrillic, because the labels hold Russian text. A failure
    // message prints the family that was found.
    QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic), qPrintable(family));
}

void TestZast::pictureFrame() {
    auto* frame = qobject_cast<QLabel*>(child(QStringLiteral("Image1")));
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(200, 48, 104, 126));
    QCOMPARE(frame->frameShape(), QFrame::Box);
    // The portrait is drawn only when the program carries it; the frame stands either way.
    QCOMPARE(!frame->pixmap().isNull(), QFile::exists(QStringLiteral(":/drawings/135.svg")));
}

void TestZast::closesOnClick_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("position");
    // At (310, 185) the click falls right of the picture frame, which spans x 200 to 303, and
    // below all labels, so it hits only the window background.
    QTest::newRow("background") << QString() << QPoint(310, 185);
    QTest::newRow("Label1") << "Label1" << QPoint(5, 5);
    QTest::newRow("Label4") << "Label4" << QPoint(5, 5);
    QTest::newRow("Label6") << "Label6" << QPoint(5, 5);
    QTest::newRow("Label2") << "Label2" << QPoint(5, 5);
    QTest::newRow("Label7") << "Label7" << QPoint(5, 5);
    // Label5 is left out here: clicking the address asks for mail and keeps the window open, which
    // addressClickAsksForMailAndStaysOpen checks.
    QTest::newRow("Image1") << "Image1" << QPoint(50, 60);
}

void TestZast::closesOnClick() {
    QFETCH(QString, target);
    QFETCH(QPoint, position);
    // An empty target means the click goes to the About window itself.
    QWidget* clicked = target.isEmpty() ? about_.data() : child(target);
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, position);
    // The flush runs the deferred deletion at once, so the QPointer already shows whether the
    // window was deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about_);
    // A closing click must not also send anything to the platform.
    QVERIFY(platform_->documents.isEmpty());
}

void TestZast::closesOnEsc() {
    QTest::keyClick(about_, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about_);
}

void TestZast::otherKeysKeepItOpen() {
    // Return and a letter key are sent to show that only Escape closes the window.
    QTest::keyClick(about_, Qt::Key_Return);
    QTest::keyClick(about_, Qt::Key_A);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about_ && about_->isVisible());
}

void TestZast::addressClickAsksForMailAndStaysOpen() {
    QTest::mouseClick(child(QStringLiteral("Label5")), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about_ && about_->isVisible());
    QCOMPARE(platform_->documents.size(), 1);
    // The single request is a mailto URL built from the support address, with nothing added after
    // it.
    QCOMPARE(platform_->documents.front(), QUrl(QStringLiteral("mailto:") + QString::fromUtf8(KELVRA_SUPPORT_EMAIL)));
    // No message was raised through the platform for the mail request.
    QVERIFY(platform_->messages.isEmpty());
}

void TestZast::closingBringsTheMainWindowBack() {
    Glavnaya glavnaya;
    glavnaya.show();
    QVERIFY(QTest::qWaitForWindowExposed(&glavnaya));
    // Activation arrives asynchronously, so QTRY_ waits for the main window to become active
    // before the About window is opened.
    QTRY_COMPARE(QApplication::activeWindow(), &glavnaya);
    // The About window is opened from the main window here, not from init.
    glavnaya.showAbout();
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &glavnaya);
    // The About window is picked up as the new active window and held in a QPointer, so its
    // deletion after Escape can be seen.
    QPointer<QWidget> about = QApplication::activeWindow();
    QCOMPARE(about->objectName(), QStringLiteral("zast"));
    QTest::keyClick(about, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!about);
    // After the About window is deleted, activation must return to the main window. QTRY_ waits
    // for that.
    QTRY_COMPARE(QApplication::activeWindow(), &glavnaya);
}

QTEST_MAIN(TestZast)
#include "test_zast.moc"
