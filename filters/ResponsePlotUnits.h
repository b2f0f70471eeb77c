// The units and number forms the frequency-response plot writes its axes and readouts in.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>

namespace kelvra::plot_units {

// A unit that keeps the shown numbers between 1 and 1000 where it can.
struct Unit {
    double scale;
    const char* name;
};
// The names are the plot's texts, shown in its language (unitName).
constexpr Unit kFrequencyUnits[] = {{1, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Гц")},
                                    {1e3, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "кГц")},
                                    {1e6, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "МГц")},
                                    {1e9, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "ГГц")}};
constexpr Unit kDelayUnits[] = {{1e-9, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "нс")},
                                {1e-6, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "мкс")},
                                {1e-3, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "мс")},
                                {1, QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "с")}};

inline QString unitName(const Unit& unit) { return QCoreApplication::translate("kelvra::ResponsePlot", unit.name); }

template <std::size_t N>
const Unit& unitFor(double value, const Unit (&units)[N]) {
    const Unit* chosen = &units[0];
    for (const Unit& u : units)
        if (value >= u.scale)
            chosen = &u;
    return *chosen;
}

// The user's locale, without the group separators that would make 1007.2 read "1,007.2".
inline QLocale shownLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Three significant digits or more, in the locale's form.
inline QString readoutNumber(double v) {
    const double size = std::fabs(v);
    const int decimals = size >= 100 ? 1 : size >= 10 ? 2 : 3;
    // A value that rounds to zero reads 0, never -0 (the peak of a curve in dB re its peak).
    const double scale = std::pow(10.0, decimals);
    if (std::round(size * scale) == 0)
        v = 0;
    return shownLocale().toString(v, 'f', decimals);
}

inline QString withUnit(double value, const Unit (&units)[4]) {
    const Unit& u = unitFor(std::fabs(value), units);
    return readoutNumber(value / u.scale) + ' ' + unitName(u);
}

} // namespace kelvra::plot_units
