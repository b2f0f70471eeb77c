/*
 * Builds the response curve the "АЧХ" plot draws for a built pi-network: a sampled transfer and
 * input-impedance function, titles, markers and a table of figures. The curve's valuesAt closure
 * holds its own PiNetworkResponse, so the plot can sample any frequency after this call returns.
 * The table and the harmonic markers come from a finished PiNetworkAnalysis, with one column per
 * harmonic in the order the analysis lists them.
 */
#include "amplifiers/PkonturResponse.h"

#include "amplifiers/PkonturTexts.h"
#include "filters/ResponsePlotUnits.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>
#include <tuple>

namespace kelvra {
namespace {

QString number(double value, int decimals) {
    // No "-0,0" for a value that rounds to zero.
    const double shown = std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    return plot_units::shownLocale().toString(shown, 'f', decimals);
}

// Shows an impedance as the resistance and the size of the reactance, each to 1 decimal, with the
// sign moved into the joining text: 50 and -12.34 give "50.0 − j12.3", using the shown locale's
// decimal separator.
QString complexOhms(double resistance, double reactance) {
    return number(resistance, 1) + (reactance < 0 ? QStringLiteral(" − j") : QStringLiteral(" + j")) +
           number(std::fabs(reactance), 1);
}

QString harmonicName(int n) { return QStringLiteral("%1f").arg(n); }

} // namespace

ResponseCurve piNetworkResponseCurve(const BuiltPiNetwork& network, const PiNetworkAnalysis& analysis) {
    const PiNetworkResponse response(network);
    const double f0 = network.frequency_MHz * 1e6;
    ResponseCurve curve;
    curve.title = QCoreApplication::translate("kelvra::Pkontur", "П-контур: C1 %1 пФ, L1 %2 мкГ, C2 %3 пФ, %4 МГц")
                      .arg(number(network.c1_pF, 0), number(network.l1_uH, 2), number(network.c2_pF, 0),
                           plot_units::shownLocale().toString(network.frequency_MHz, 'g', 15));
    curve.levelAxisTitle = QCoreApplication::translate("kelvra::Pkontur", "Передача, дБ");
    curve.secondAxisTitle = QCoreApplication::translate("kelvra::Pkontur", "|Zвх|, Ом");
    curve.lines = {{QCoreApplication::translate("kelvra::Pkontur", "Передача относительно f0"),
                    QCoreApplication::translate("kelvra::Pkontur", "дБ"), QStringLiteral("transfer_dB"), false},
                   {QCoreApplication::translate("kelvra::Pkontur", "|Zвх|"),
                    QCoreApplication::translate("kelvra::Pkontur", "Ом"), QStringLiteral("input_impedance_ohm"), true}};
    // The closure captures the response by value, so sampling does not depend on this function's
    // locals; each sample yields the two values in the order curve.lines lists the lines.
    curve.valuesAt = [response](double frequency_Hz) {
        const PiNetworkResponsePoint p = response.at(frequency_Hz);
        return std::vector<double>{p.transfer_dB, p.inputImpedance_Ohm};
    };
    std::tie(curve.from_Hz, curve.to_Hz) = response.span_Hz();
    curve.linearFrequency = true;
    curve.unitFrequency_Hz = f0;
    curve.markers.push_back({f0, QStringLiteral("f0"), ResponseCurve::Marker::Kind::Main});

    // The empty first heading sits over the row labels, so each row starts with its label and then
    // has one cell per column after it.
    curve.figureColumns = {QString(), QStringLiteral("f0")};
    QStringList frequencies{QCoreApplication::translate("kelvra::Pkontur", "Частота, МГц"),
                            plot_units::shownLocale().toString(network.frequency_MHz, 'g', 15)};
    QStringList impedance{QCoreApplication::translate("kelvra::Pkontur", "Сопротивление для анода, Ом"),
                          complexOhms(analysis.inputResistance_Ohm, analysis.inputReactance_Ohm)};
    QStringList attenuation{QCoreApplication::translate("kelvra::Pkontur", "Ослабление П-контуром, дБ"),
                            QStringLiteral("—")};
    // The fundamental is the reference for the dBc levels, hence its level of 0 and its dash for
    // attenuation.
    QStringList level{QCoreApplication::translate("kelvra::Pkontur", "Уровень в нагрузке, дБн"), number(0, 1)};
    // Each harmonic adds a marker at its multiple of f0 (harmonic 3 of 3.5 MHz sits at 10.5 MHz)
    // and one cell to every row; the impedance row gets empty cells because the input impedance is
    // shown only at f0.
    for (const PiNetworkHarmonic& h : analysis.harmonics) {
        const QString levelText =
            h.level_dBc ? number(*h.level_dBc, 1) : QCoreApplication::translate("kelvra::Pkontur", "нет в токе");
        curve.markers.push_back({h.number * f0,
                                 harmonicName(h.number) + QStringLiteral(": ") + levelText +
                                     (h.level_dBc ? QCoreApplication::translate("kelvra::Pkontur", " дБн") : QString()),
                                 ResponseCurve::Marker::Kind::Harmonic});
        curve.figureColumns << harmonicName(h.number);
        frequencies << plot_units::shownLocale().toString(h.number * network.frequency_MHz, 'g', 15);
        impedance << QString();
        attenuation << number(h.attenuation_dB, 1);
        level << levelText;
    }
    curve.figureRows = {frequencies, impedance, attenuation, level};
    curve.parts = std::make_shared<const PartsDesign>(piNetworkParts(network, pkonturText));
    curve.netlist = piNetworkNetlist(network);
    return curve;
}

} // namespace kelvra
