// Renders the main window, the About window, the file-name dialog, the help viewer, the chart
// window of the line transformer, every calculator window and the frequency-response plots of the
// filter windows to PNG files in the folder given on the command line, for reviewing layouts.
// It renders offscreen; run it once plainly and once with QT_SCALE_FACTOR=2 (files named @2x) to
// see the high-DPI rendering, as `make screenshots` does. With "--laptop" after the folder it renders
// instead the screen of a 1366 x 768 laptop with the АЧХ plot where it opens over its filter window.
// With "--language=en" the windows are rendered in that language (`make screenshots` renders the
// English set into the folder en at 1x). The update installer's windows are rendered too.
#include "amplifiers/PkonturResponse.h"
#include "components/LCparResponse.h"
#include "filters/Passfil.h"
#include "filters/ResponsePlot.h"
#include "filters/ResponsePlotCommand.h"
#include "filters/StandardPartsPanel.h"
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/passive_filter.h"
#include "filters/response_designs.h"
#include "filters/stripline_filter.h"
#include "framework/Dialog.h"
#include "framework/HelpViewer.h"
#include "framework/Language.h"
#include "framework/QtPlatform.h"
#include "framework/WindowPlacement.h"
#include "power/Tvch.h"
#include "setup/Dial.h"
#include "setup/Ends.h"
#include "setup/Start.h"
#include "setup/Works.h"
#include "shell/Glavnaya.h"
#include "shell/WindowOpener.h"
#include "shell/zast.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// "@2x" in the names of pictures taken at a scale factor, nothing at the normal scale.
QString scaleSuffix() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? QStringLiteral("@") + qEnvironmentVariable("QT_SCALE_FACTOR") + "x"
                                                        : QString();
}

void save(QWidget* window, const QString& folder, const QString& name) {
    window->show();
    QApplication::processEvents();
    const QString scale = scaleSuffix();
    window->grab().save(QDir(folder).filePath(name + scale + ".png"));
}

// The offscreen platform's one screen, of the given device pixels.
void offscreenScreen(const QTemporaryDir& folder, const char* name, int width, int height) {
    const QJsonObject screen{{"name", name}, {"width", width}, {"height", height}};
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

// The offscreen screen is 800 x 800 device pixels, which a scale factor of 2 shrinks to 400 x 400
// logical ones: a maximised window (Pkontur) got a quarter of its room and its capture showed only
// its top-left quarter. The screen grows with the scale, so every window is laid out in the same
// 800 x 800 room at every scale and captured whole.
void offscreenScreenFor(const QTemporaryDir& folder) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    const int side = qRound(800 * qMax(scale, 1.0));
    offscreenScreen(folder, "screenshots", side, side);
}

// The plot of the pi-network window's preset design and of the LC circuit window's 100 pF at 7 MHz,
// with the readout at the working or resonance frequency.
int saveCircuitCurves(const QString& folder) {
    using namespace kelvra;
    PiNetworkDesigner designer;
    const PiNetworkInputs presets{1000, 1500, 3.6, 0.95, 50, 90, 250, 20, 40, 1.5};
    designer.start(presets);
    const BuiltPiNetwork network = builtPiNetwork(presets, designer.design());
    const LcCircuitResult circuit = computeLcCircuit(LcUnknown::Inductance, 100, 7);
    const struct {
        const char* name;
        ResponseCurve curve;
    } curves[] = {
        {"ResponsePlot-Pkontur", piNetworkResponseCurve(network, analysePiNetwork(network))},
        {"ResponsePlot-LCpar", lcResponseCurve(circuit)},
    };
    for (const auto& c : curves) {
        // Shown first, so that the pi-network's plot widens for its standard-parts panel as on a
        // desktop rather than within the offscreen screen.
        ResponsePlot plot(false, {}, nullptr);
        plot.show();
        QApplication::processEvents();
        plot.setCurve(c.curve);
        plot.showReadout(c.curve.unitFrequency_Hz);
        save(&plot, folder, QString::fromUtf8(c.name));
    }
    return 2;
}

// The frequency-response plot of a filter window as it shows one design of each window, with the
// readout at the marked frequency; and the plot before any Start.
int saveResponsePlots(const QString& folder) {
    using namespace kelvra;
    const PassiveFilterResult ladder =
        designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Cauer, 5, 50, 1000});
    const ActiveFilterResult cascade =
        designActiveFilter({FilterKind::HighPass, ActiveCharacteristic::Chebyshev, 4, 300, 0.1});
    const BandPassDesign bandPass = designBandPass({10, 2, 4, 10}).design;
    const StriplineFilterInput strip{StriplineCharacteristic::Butterworth, 3, 50, 950, 1050, 0.035, 1.5, 4.8};
    const StriplineFilterResult stripDesign = designStriplineFilter(strip);
    struct Plotted {
        const char* name;
        bool groupDelay;
        ResponseDesign design;
    };
    const Plotted plots[] = {
        {"ResponsePlot-Passfil", true,
         passiveFilterResponse({FilterKind::LowPass, 5, 50, ladder.element, ladder.resonatingCapacitor_nF},
                               PassiveCharacteristic::Cauer, 1000)},
        {"ResponsePlot-Aktivfnv", false,
         activeFilterResponse({FilterKind::HighPass, 4, 0.1, 0, cascade.resistor_kOhm}, ActiveCharacteristic::Chebyshev,
                              300)},
        {"ResponsePlot-Aktivpf", false,
         bandPassResponse(bandPass.r1Shown_kOhm, bandPass.r2Shown_kOhm, bandPass.r3Shown_kOhm, 10,
                          bandPass.centreFrequency_Hz)},
        {"ResponsePlot-Polosk",
         false,
         {.circuit = {},
          .markedFrequency_Hz = stripDesign.centreFrequency_Hz,
          .shape = ResponseShape::BandPass,
          .title = "Полосковый фильтр Баттерворта, 3 порядок",
          .coupledLines = shownFilter(strip, stripDesign),
          .bandEdges_Hz = {stripDesign.lowerEdge_Hz, stripDesign.upperEdge_Hz},
          .wording = striplineFilterWording(StriplineCharacteristic::Butterworth, 3)}},
    };
    for (const Plotted& p : plots) {
        ResponsePlot plot(p.groupDelay, {}, nullptr);
        plot.setDesign(p.design);
        plot.showReadout(p.design.markedFrequency_Hz);
        save(&plot, folder, QString::fromUtf8(p.name));
    }
    ResponsePlot empty(false, {}, nullptr);
    save(&empty, folder, QStringLiteral("ResponsePlot-empty"));
    return 5 + saveCircuitCurves(folder);
}

// The plot of a passive Chebyshev ladder with its parts in E12 and the envelope of builds of 10 %
// parts: the ideal curve, the standard-value curve and the spread in one chart, the parts and figures
// beside it.
int saveStandardPartsPlot(const QString& folder) {
    using namespace kelvra;
    const PassiveFilterResult r = designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Chebyshev, 5, 50, 100});
    const LadderValues ladder{FilterKind::LowPass, 5, 50, r.element, {}};
    ResponseDesign design = passiveFilterResponse(ladder, PassiveCharacteristic::Chebyshev, 100);
    design.parts = std::make_shared<const PartsDesign>(passiveFilterParts(ladder, true, 100e3));
    ResponsePlot plot(true, {}, nullptr);
    plot.setDesign(design);
    // The size the window takes on a desktop, wider than the offscreen screen leaves it.
    plot.show();
    QApplication::processEvents();
    plot.resize(1180, 640);
    StandardPartsPanel* panel = plot.standardParts();
    QEventLoop wait;
    QObject::connect(panel, &StandardPartsPanel::toleranceFinished, &wait, &QEventLoop::quit);
    panel->chooseSeries(ESeries::E12);
    panel->chooseTolerance(10);
    wait.exec();
    plot.showReadout(design.markedFrequency_Hz);
    save(&plot, folder, QStringLiteral("ResponsePlot-standard-parts"));
    return 1;
}

// The plot of the pi-network window's preset design at 14.175 MHz with its parts in E24 and the
// envelope of builds of 5 % parts, at the size the window takes when the panel first shows.
int savePiNetworkPartsPlot(const QString& folder) {
    using namespace kelvra;
    PiNetworkDesigner designer;
    const PiNetworkInputs presets{1000, 1500, 14.175, 0.95, 50, 90, 250, 20, 40, 1.5};
    designer.start(presets);
    const BuiltPiNetwork network = builtPiNetwork(presets, designer.design());
    ResponsePlot plot(false, {}, nullptr);
    plot.show();
    QApplication::processEvents();
    plot.setCurve(piNetworkResponseCurve(network, analysePiNetwork(network)));
    QApplication::processEvents();
    StandardPartsPanel* panel = plot.standardParts();
    QEventLoop wait;
    QObject::connect(panel, &StandardPartsPanel::toleranceFinished, &wait, &QEventLoop::quit);
    panel->chooseSeries(ESeries::E24);
    panel->chooseTolerance(5);
    wait.exec();
    plot.showReadout(network.frequency_MHz * 1e6);
    std::printf("Pkontur АЧХ with parts: %dx%d\n", plot.width(), plot.height());
    save(&plot, folder, QStringLiteral("ResponsePlot-Pkontur-standard-parts"));
    return 1;
}

// A laptop's screen of 1366 x 768 device pixels, whatever the scale.
constexpr int kLaptopWidth = 1366;
constexpr int kLaptopHeight = 768;

void laptopScreen(const QTemporaryDir& folder) {
    offscreenScreen(folder, "laptop", kLaptopWidth, kLaptopHeight);
}

// The screen as the user sees it: each window at its place, in the order given (the last on top),
// under a title bar of the height a desktop usually gives it (the offscreen screen frames windows
// with two pixels only); a window at the top of the screen has its bar cut off by the screen's edge.
QImage screenWith(const std::vector<QWidget*>& windows) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    QImage canvas(screen->geometry().size() * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(QColor(58, 110, 165));
    QPainter painter(&canvas);
    for (QWidget* window : windows) {
        const QRect inner = window->geometry();
        const QMargins known = kelvra::expectedFrameMargins(window);
        const QMargins usual = kelvra::estimatedFrameMargins(window);
        const QRect outer = inner.marginsAdded(QMargins(std::max(known.left(), usual.left()), std::max(known.top(), usual.top()),
                                                        std::max(known.right(), usual.right()),
                                                        std::max(known.bottom(), usual.bottom())));
        painter.fillRect(outer, QColor(70, 70, 80));
        painter.setPen(Qt::white);
        painter.drawText(QRect(outer.left() + 8, outer.top(), outer.width() - 16, inner.top() - outer.top()),
                         Qt::AlignVCenter | Qt::AlignLeft, window->windowTitle());
        painter.drawPixmap(inner.topLeft(), window->grab());
    }
    return canvas;
}

// The АЧХ plot as it opens from the passive filter window on a 1366 x 768 screen, after a Chebyshev
// design of order 7, with the filter window where it opens.
void saveLaptopOpening(const QString& folder) {
    using namespace kelvra;
    ResponsePlotCommand::usePlotMaker([](bool groupDelay, ResponseViewServices services, QWidget* owner) {
        return static_cast<ResponseView*>(new ResponsePlot(groupDelay, std::move(services), owner));
    });
    auto* filter = new Passfil;
    filter->show();
    QApplication::processEvents();
    filter->findChild<QRadioButton*>(QStringLiteral("opcheb"))->setChecked(true);
    auto* order = filter->findChild<QComboBox*>(QStringLiteral("porfil"));
    order->setCurrentIndex(order->findText(QStringLiteral("7")));
    emit order->activated(order->currentIndex());
    filter->findChild<QLineEdit*>(QStringLiteral("sopnag"))->setText(QStringLiteral("50"));
    filter->findChild<QLineEdit*>(QStringLiteral("fsrez"))->setText(QStringLiteral("100"));
    filter->findChild<QPushButton*>(QStringLiteral("strt"))->click();
    filter->findChild<QAction*>(QStringLiteral("achh"))->trigger();
    QApplication::processEvents();
    auto* plot = filter->findChild<ResponsePlot*>();
    const QString scale = scaleSuffix();
    screenWith({filter, plot}).save(QDir(folder).filePath(QStringLiteral("ResponsePlot-opening-1366x768") + scale + ".png"));
    std::printf("АЧХ at %d,%d %dx%d, its owner at %d,%d %dx%d, on %dx%d\n", plot->x(), plot->y(), plot->width(),
                plot->height(), filter->x(), filter->y(), filter->width(), filter->height(),
                QGuiApplication::primaryScreen()->availableGeometry().width(),
                QGuiApplication::primaryScreen()->availableGeometry().height());
    delete filter;
}

} // namespace

int main(int argc, char* argv[]) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    bool laptop = false;
    QString language;
    for (int k = 2; k < argc; ++k) {
        const QByteArray option(argv[k]);
        laptop = laptop || option == "--laptop";
        if (option.startsWith("--language="))
            language = QString::fromLatin1(option.mid(int(qstrlen("--language="))));
    }
    const QTemporaryDir screenConfig; // read while the application starts
    if (laptop)
        laptopScreen(screenConfig);
    else
        offscreenScreenFor(screenConfig);
    QApplication app(argc, argv);
    if (!language.isEmpty() && !kelvra::installLanguage(language)) {
        std::fprintf(stderr, "no translation into %s\n", qPrintable(language));
        return 1;
    }
    if (laptop) {
        saveLaptopOpening(folder);
        return 0;
    }

    kelvra::Glavnaya main;
    save(&main, folder, QStringLiteral("Glavnaya"));
    kelvra::zast about;
    save(&about, folder, QStringLiteral("zast"));
    kelvra::Dialog dialog;
    save(&dialog, folder, QStringLiteral("Dialog"));
    kelvra::HelpViewer* help = kelvra::HelpViewer::showPage(QStringLiteral("pkontur.htm"));
    save(help, folder, QStringLiteral("HelpViewer"));
    delete help;
    kelvra::Tvg chart;
    save(&chart, folder, QStringLiteral("Tvg"));
    kelvra::setup::Start start;
    save(&start, folder, QStringLiteral("setup-Start"));
    kelvra::setup::Works works;
    save(&works, folder, QStringLiteral("setup-Works"));
    kelvra::setup::Dial dial;
    save(&dial, folder, QStringLiteral("setup-Dial"));
    kelvra::setup::Ends ends;
    save(&ends, folder, QStringLiteral("setup-Ends"));

    kelvra::WindowOpener opener;
    int count = 9;
    for (const auto& entry : kelvra::WindowOpener::suiteWindows()) {
        QWidget* window = opener.open(entry.command);
        if (!window)
            continue;
        save(window, folder, window->objectName());
        ++count;
    }
    opener.closeAll();
    count += saveResponsePlots(folder);
    count += saveStandardPartsPlot(folder);
    count += savePiNetworkPartsPlot(folder);
    std::printf("%d windows rendered to %s\n", count, qPrintable(folder));
    return 0;
}
