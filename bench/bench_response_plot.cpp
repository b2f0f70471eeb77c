// How long the АЧХ plot takes to draw a design: the 500-point response computed and handed to the
// chart, then the chart painted into an image as the screen would show it. Each filter window's
// largest design is drawn many times; the median and the slowest run are reported against the
// 20 ms goal; so is the pi-network window's curve of its preset design (transfer and |Zin|, harmonic
// marks and the table of figures). Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_response_plot
#include "amplifiers/PkonturResponse.h"
#include "filters/ResponsePlot.h"
#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/passive_filter.h"
#include "filters/stripline_filter.h"

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 60;
constexpr double kGoal_ms = 20;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Timing {
    double compute, paint, total;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    using namespace kelvra;
    const PassiveFilterResult ladder =
        designPassiveFilter({FilterKind::LowPass, PassiveCharacteristic::Cauer, 9, 50, 1000});
    const ActiveFilterResult cascade =
        designActiveFilter({FilterKind::LowPass, ActiveCharacteristic::Chebyshev, 6, 1000, 10});
    const BandPassDesign bandPass = designBandPass({10, 1, 4, 10}).design;
    const StriplineFilterInput strip{StriplineCharacteristic::Chebyshev, 9, 50, 2350, 2450, 0.035, 0.635, 9.8};
    const StriplineFilterResult stripDesign = designStriplineFilter(strip);
    struct Case {
        const char* name;
        bool groupDelay;
        ResponseDesign design;
    };
    const Case cases[] = {
        {"Passfil, Cauer order 9 with group delay",
         true,
         {ladderCircuit({FilterKind::LowPass, 9, 50, ladder.element, ladder.resonatingCapacitor_nF}), 1e6,
          ResponseShape::LowPass, "Пассивный ФНЧ Кауэра, 9 порядок"}},
        {"Aktivfnv, Chebyshev order 6",
         false,
         {cascadeCircuit({FilterKind::LowPass, 6, 10, cascade.biasResistor_kOhm, cascade.capacitor_uF}), 1000,
          ResponseShape::LowPass, "Активный ФНЧ Чебышева, 6 порядок"}},
        {"Aktivpf, band-pass",
         false,
         {bandPassCircuit(bandPass.r1_kOhm, bandPass.r2_kOhm, bandPass.r3_kOhm, 10), bandPass.centreFrequency_Hz,
          ResponseShape::BandPass, "Активный полосовой фильтр"}},
        {"Polosk, Chebyshev order 9",
         false,
         {.circuit = {},
          .markedFrequency_Hz = stripDesign.centreFrequency_Hz,
          .shape = ResponseShape::BandPass,
          .title = "Полосковый фильтр Чебышева, 9 порядок",
          .coupledLines = shownFilter(strip, stripDesign),
          .bandEdges_Hz = {stripDesign.lowerEdge_Hz, stripDesign.upperEdge_Hz}}},
    };
    std::printf("АЧХ plot, %d points, %d runs each (median / slowest, ms)\n", ResponsePlot::kPoints, kRuns);
    bool met = true;
    PiNetworkDesigner designer;
    const PiNetworkInputs presets{1000, 1500, 3.6, 0.95, 50, 90, 250, 20, 40, 1.5};
    designer.start(presets);
    const BuiltPiNetwork network = builtPiNetwork(presets, designer.design());
    const ResponseCurve piNetwork = piNetworkResponseCurve(network, analysePiNetwork(network));
    const int curveCase = int(std::size(cases));
    for (int index = 0; index <= curveCase; ++index) {
        const bool isCurve = index == curveCase;
        const Case& c = cases[isCurve ? 0 : index];
        ResponsePlot plot(!isCurve && c.groupDelay, {}, nullptr);
        plot.show();
        QApplication::processEvents();
        QChartView* view = plot.chartView();
        QImage image(view->size() * view->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(view->devicePixelRatio());
        std::vector<Timing> runs;
        for (int i = 0; i < kRuns; ++i) {
            const Clock::time_point start = Clock::now();
            if (isCurve)
                plot.setCurve(piNetwork);
            else
                plot.setDesign(c.design);
            const Clock::time_point computed = Clock::now();
            image.fill(Qt::white);
            QPainter painter(&image);
            view->render(&painter);
            painter.end();
            const Clock::time_point painted = Clock::now();
            runs.push_back({ms(computed - start), ms(painted - computed), ms(painted - start)});
        }
        auto median = [&runs](double Timing::*field) {
            std::vector<double> v;
            for (const Timing& t : runs)
                v.push_back(t.*field);
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        double slowest = 0;
        for (const Timing& t : runs)
            slowest = std::max(slowest, t.total);
        const double total = median(&Timing::total);
        met = met && total < kGoal_ms;
        std::printf("%-42s compute %6.2f  paint %6.2f  total %6.2f / %6.2f  %s\n", isCurve ? "Pkontur, pi-network with |Zin|" : c.name, median(&Timing::compute),
                    median(&Timing::paint), total, slowest, total < kGoal_ms ? "under 20 ms" : "OVER 20 ms");
    }
    return met ? 0 : 1;
}
