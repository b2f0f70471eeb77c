// Every window opens inside the screen's available area on a small screen (1366 x 768 device
// pixels, as a common laptop), at the display scale the test runs with (CTest runs it at 1 and at
// QT_SCALE_FACTOR=2): each calculator window, the main window, the help viewer and the АЧХ plot as
// a filter window opens it; a window larger than the area opens at its top-left corner.
#include "filters/Passfil.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "framework/HelpViewer.h"
#include "framework/WindowPlacement.h"
#include "shell/Glavnaya.h"
#include "shell/WindowOpener.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvra;
using kelvra::testing::WindowDriver;

namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The window with the frame the desktop will give it.
QRect outerFrame(const QWidget* window) { return window->geometry().marginsAdded(expectedFrameMargins(window)); }

QString describe(const QWidget* window) {
    const QRect r = outerFrame(window);
    const QRect a = available();
    return QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
        .arg(window->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(a.width())
        .arg(a.height());
}

// How far from the area's corner a window larger than the area may open: the window is placed
// before the desktop frames it, with a title bar of the height it expects, which may be taller
// than the one it gets.
constexpr int kTitleBarSlack = 40;

// Inside the area; or, larger than it, at its top-left corner with its title bar inside.
bool placedWell(const QWidget* window) {
    const QRect frame = outerFrame(window);
    const QRect area = available();
    if (area.contains(frame))
        return true;
    const auto fits = [](int start, int end, int areaStart, int areaEnd, bool tooLarge) {
        return tooLarge ? start >= areaStart && start <= areaStart + kTitleBarSlack : start >= areaStart && end <= areaEnd;
    };
    return fits(frame.left(), frame.right(), area.left(), area.right(), frame.width() > area.width()) &&
           fits(frame.top(), frame.bottom(), area.top(), area.bottom(), frame.height() > area.height());
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        installWindowPlacement();
        ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
            return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
        });
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * QGuiApplication::primaryScreen()->devicePixelRatio(),
                 QSize(kScreenWidth, kScreenHeight));
    }

    void placedInside_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("placed");
        const QRect area(0, 0, 1366, 728);
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << area << QRect(100, 100, 400, 300);
        // The plot as it was seen: 520 high at y = 263 on a 768-high screen.
        QTest::newRow("below the bottom") << QRect(303, 263, 760, 550) << area << QRect(303, 178, 760, 550);
        QTest::newRow("past the right") << QRect(1000, 10, 500, 300) << area << QRect(866, 10, 500, 300);
        QTest::newRow("above the top") << QRect(10, -40, 500, 300) << area << QRect(10, 0, 500, 300);
        QTest::newRow("left of the left") << QRect(-80, 10, 500, 300) << area << QRect(0, 10, 500, 300);
        QTest::newRow("larger than the area") << QRect(200, 200, 2000, 1000) << area << QRect(0, 0, 2000, 1000);
        QTest::newRow("a panel at the top") << QRect(0, 0, 300, 200) << QRect(0, 32, 1366, 736)
                                            << QRect(0, 32, 300, 200);
        QTest::newRow("a second screen") << QRect(1300, 700, 400, 300) << QRect(1366, 0, 1920, 1080)
                                         << QRect(1366, 700, 400, 300);
    }
    void placedInside() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QRect, placed);
        QCOMPARE(kelvra::placedInside(frame, area), placed);
    }

    // Every window the main window opens.
    void everyCalculatorWindow() {
        installScriptedPlatform();
        WindowOpener opener;
        for (const auto& entry : WindowOpener::suiteWindows()) {
            QWidget* window = opener.open(entry.command);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            if (window->isMaximized())
                continue;
            QVERIFY2(placedWell(window), qPrintable(describe(window)));
        }
        opener.closeAll();
    }

    void mainWindowAndHelp() {
        installScriptedPlatform();
        Glavnaya main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY2(placedWell(&main), qPrintable(describe(&main)));
        HelpViewer* help = HelpViewer::showPage(QStringLiteral("passfil.htm"));
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY2(placedWell(help), qPrintable(describe(help)));
        delete help;
    }

    // The АЧХ plot opens over its filter window and inside the area.
    void responsePlotOpensOnTheScreen() {
        WindowDriver driver;
        Passfil* filter = driver.open<Passfil>();
        QVERIFY(filter);
        driver.press("achh");
        auto* plot = filter->findChild<ResponsePlot*>();
        QVERIFY(plot);
        QVERIFY(QTest::qWaitForWindowExposed(plot));
        QVERIFY2(placedWell(plot), qPrintable(describe(plot)));
        QVERIFY2(available().contains(outerFrame(plot)), qPrintable(describe(plot)));
        // Over its owner where there is room: the centres meet unless an edge pushed it in.
        const QRect placed = outerFrame(plot);
        const QRect centred = QRect(placed).translated(filter->frameGeometry().center() - placed.center());
        if (available().contains(centred))
            QCOMPARE(placed.center(), filter->frameGeometry().center());
    }

    // A fixed window larger than the area opens at its top-left corner; a resizable one shrinks.
    void largerThanTheScreen_data() {
        QTest::addColumn<bool>("resizable");
        QTest::newRow("fixed") << false;
        QTest::newRow("resizable") << true;
    }
    void largerThanTheScreen() {
        QFETCH(bool, resizable);
        QMainWindow window;
        window.setObjectName(QStringLiteral("large"));
        const QSize large(available().width() + 300, available().height() + 200);
        if (resizable) {
            window.setMinimumSize(200, 150);
            window.resize(large);
        } else {
            window.setFixedSize(large);
        }
        window.move(150, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(placedWell(&window), qPrintable(describe(&window)));
        const QRect frame = outerFrame(&window);
        QVERIFY(frame.left() < available().left() + kTitleBarSlack);
        QVERIFY(frame.top() < available().top() + kTitleBarSlack);
        if (resizable)
            QVERIFY2(available().contains(frame), qPrintable(describe(&window)));
        else
            QCOMPARE(window.size(), large);
    }
};

// The offscreen screen is set to 1366 x 768 device pixels before the application starts.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QJsonObject screen{{"name", "laptop"}, {"width", kScreenWidth}, {"height", kScreenHeight}};
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_placement.moc"
