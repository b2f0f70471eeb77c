// What the computation tests of sibling calculators share: a value of a design checked as its
// window shows it, one table row a value, and the inputs of a transistor stage built from a type
// and a cut-off angle looked up by name.
#pragma once

#include "framework/number_rules.h"

#include <QString>
#include <QTest>

#include <optional>

namespace kelvra::testing {

// The columns of a table of shown values: the value, the decimals the window rounds it to (half
// to even) and the text the window shows.
inline void addShownValueColumns() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");
}

// The current row of such a table: the value rounded as the window rounds it reads as `shown`.
inline void checkShownValue() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(displayRounded(value, decimals)), shown);
}

// The inputs of a transistor amplifier stage: supply, upper frequency and power, with the type and
// the angle found by name (a name not found gives the empty record, as the window's lookup does).
template <class Inputs, class Transistor, class Angle>
Inputs transistorStageInputs(const std::optional<Transistor>& transistor, const std::optional<Angle>& angle,
                             double E, double F, double P1) {
    Inputs in;
    in.supplyVoltage_V = E;
    in.upperFrequency_MHz = F;
    in.outputPower_W = P1;
    in.transistor = transistor.value_or(Transistor{});
    in.angle = angle.value_or(Angle{});
    return in;
}

} // namespace kelvra::testing
