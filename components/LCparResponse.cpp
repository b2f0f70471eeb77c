#include "components/LCparResponse.h"

#include <QCoreApplication>
#include <QLocale>

#include <tuple>

namespace kelvra {
namespace {

// The user's locale, without the group separators that would make 1192 pF read "1,192".
QLocale shownLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString megahertz(double frequency_Hz) { return shownLocale().toString(frequency_Hz / 1e6, 'g', 7); }

// The figures of one circuit's curve: resonance, band edges and width (a dash where it has none).
QStringList figuresOf(const LcResonanceCurve& curve, int row) {
    const std::optional<LcBand>& band = curve.halfPowerBand();
    switch (row) {
    case 0:
        return {megahertz(curve.peakFrequency_Hz())};
    case 1:
        return {band ? megahertz(band->lower_Hz) : QStringLiteral("—")};
    case 2:
        return {band ? megahertz(band->upper_Hz) : QStringLiteral("—")};
    default:
        return {band ? shownLocale().toString(band->width_Hz() / 1e3, 'f', 3) : QStringLiteral("—")};
    }
}

} // namespace

// The view's texts are the window's own and are translated in its context.
ResponseCurve lcResponseCurve(const LcCircuitResult& result) {
    const LcResonanceCurve parallel(LcConnection::Parallel, result);
    const LcResonanceCurve series(LcConnection::Series, result);
    ResponseCurve curve;
    curve.title = QCoreApplication::translate("kelvra::LCpar", "Колебательный контур: L %1 мкГ, C %2 пФ, r %3 Ом")
                      .arg(shownLocale().toString(result.inductance_uH, 'g', 15),
                           shownLocale().toString(result.capacitance_pF, 'g', 15),
                           shownLocale().toString(result.lossResistance_Ohm, 'g', 15));
    curve.levelAxisTitle = QCoreApplication::translate("kelvra::LCpar", "Уровень, дБ");
    curve.lines = {{QCoreApplication::translate("kelvra::LCpar", "Параллельный контур, |Z|"),
                    QCoreApplication::translate("kelvra::LCpar", "дБ"), QStringLiteral("parallel_dB")},
                   {QCoreApplication::translate("kelvra::LCpar", "Последовательный контур, ток"),
                    QCoreApplication::translate("kelvra::LCpar", "дБ"), QStringLiteral("series_dB")}};
    curve.valuesAt = [parallel, series](double frequency_Hz) {
        return std::vector<double>{parallel.level_dB(frequency_Hz), series.level_dB(frequency_Hz)};
    };
    std::tie(curve.from_Hz, curve.to_Hz) = parallel.span_Hz();
    curve.linearFrequency = parallel.spanIsLinear();
    curve.unitFrequency_Hz = parallel.peakFrequency_Hz();
    curve.markers.push_back(
        {parallel.peakFrequency_Hz(),
         QCoreApplication::translate("kelvra::LCpar", "fр = %1 МГц").arg(megahertz(parallel.peakFrequency_Hz())),
         ResponseCurve::Marker::Kind::Main});
    if (const std::optional<LcBand>& band = parallel.halfPowerBand())
        for (double edge : {band->lower_Hz, band->upper_Hz})
            curve.markers.push_back({edge, QString(), ResponseCurve::Marker::Kind::BandEdge});
    curve.referenceLevel_dB = -kHalfPowerDrop_dB;
    curve.referenceName = QCoreApplication::translate("kelvra::LCpar", "−3 дБ");
    curve.figureColumns = {QString(), QCoreApplication::translate("kelvra::LCpar", "Параллельный контур"),
                           QCoreApplication::translate("kelvra::LCpar", "Последовательный контур")};
    const QString rowNames[] = {
        QCoreApplication::translate("kelvra::LCpar", "Резонансная частота, МГц"),
        QCoreApplication::translate("kelvra::LCpar", "Нижняя граница полосы −3 дБ, МГц"),
        QCoreApplication::translate("kelvra::LCpar", "Верхняя граница полосы −3 дБ, МГц"),
        QCoreApplication::translate("kelvra::LCpar", "Полоса пропускания по уровню −3 дБ, кГц")};
    for (int row = 0; row < 4; ++row)
        curve.figureRows.append(QStringList{rowNames[row]} + figuresOf(parallel, row) + figuresOf(series, row));
    curve.netlist = lcCircuitNetlist(result);
    return curve;
}

} // namespace kelvra
