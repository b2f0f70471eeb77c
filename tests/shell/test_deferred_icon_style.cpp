// The style whose standard icons are made when first drawn: each icon, once asked for, has the
// images of the style it stands in for, and a main window with a menu bar is built under it.
#include "shell/DeferredIconStyle.h"
#include "shell/Glavnaya.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

using namespace kelvra;

// Runs its private slots in declaration order, so the two icon-comparing rows finish before
// mainWindowBuiltUnderTheStyle changes the application style for the rest of the run.
class TestDeferredIconStyle : public QObject {
    Q_OBJECT
    QStyle* base = nullptr;
    // Made once in initTestCase with its own Fusion base, so every data row compares it against
    // the separate Fusion instance held in base.
    DeferredIconStyle* deferred = nullptr;

private slots:
    // The deferred style gets a second Fusion instance rather than base, so the comparison is
    // between two distinct objects and cleanupTestCase can delete base on its own.
    void initTestCase() {
        base = QStyleFactory::create(QStringLiteral("Fusion"));
        QVERIFY(base);
        deferred = new DeferredIconStyle;
        deferred->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanupTestCase() {
        delete deferred;
        delete base;
    }

    void iconsMatchTheStyle_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::newRow("warning sign") << int(QStyle::SP_MessageBoxWarning) << 32;
        QTest::newRow("stop sign") << int(QStyle::SP_MessageBoxCritical) << 32;
        QTest::newRow("menu bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << 16;
        QTest::newRow("back arrow") << int(QStyle::SP_ArrowBack) << 16;
    }
    // Matching availableSizes alone could pass with blank images, so the pixels are also compared
    // at one square size; for the warning sign that is a 32 by 32 pixmap from each style, compared
    // pixel by pixel through QImage equality.
    void iconsMatchTheStyle() {
        QFETCH(int, which);
        QFETCH(int, size);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const QIcon expected = base->standardIcon(pixmap);
        const QIcon icon = deferred->standardIcon(pixmap);
        QVERIFY(!expected.isNull());
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        const QImage shown = icon.pixmap(size).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, expected.pixmap(size).toImage());
    }

    // QApplication::setStyle takes the style object, and Glavnaya is built afterwards, so its menu
    // bar and the "hlp" action are created while the deferred style is active.
    void mainWindowBuiltUnderTheStyle() {
        QApplication::setStyle(new DeferredIconStyle);
        Glavnaya glavnaya;
        glavnaya.show();
        QVERIFY(QTest::qWaitForWindowExposed(&glavnaya));
        QVERIFY(glavnaya.menuBar()->findChild<QAction*>(QStringLiteral("hlp")));
        QVERIFY(glavnaya.menuBar()->isVisible());
    }
};

QTEST_MAIN(TestDeferredIconStyle)
#include "test_deferred_icon_style.moc"
