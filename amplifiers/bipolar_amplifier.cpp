#include "amplifiers/bipolar_amplifier.h"

#include "amplifiers/servable_range.h"

#include <cmath>

namespace kelvra {

namespace {

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;
constexpr double kCollectorDrop_V = 0.5; // residual voltage the supply loses before the collector

double square(double x) { return x * x; }

// Drive power and input circuit, once the collector circuit is known.
void designInputCircuit(const BipolarAmplifierInputs& in, BipolarAmplifierDesign& d) {
    const BipolarTransistor& t = in.transistor;
    const double F = in.upperFrequency_MHz;
    const double P1 = in.outputPower_W;
    const double Uk1 = d.collectorVoltageAmplitude_V;
    const double Rk = d.collectorLoadResistance_Ohm;
    const double w = kTwoPi * F * 1e6;
    // Collector capacitance with the saturation resistance in series, as its parallel equivalent.
    const double Rpar = 1 / (t.rnas * square(w * t.ck * 1e-12));
    const double wT = kTwoPi * t.ft * 1e6;
    const double Pd = 2 * (wT * t.le * 1e-9 + t.rb) / square(in.angle.alfa1);
    // Drive power grows with (F / ft)^2: the current gain falls as ft / F above the beta cutoff.
    d.drivePower_W = square(1 + Rk / Rpar) * square(P1 / Uk1) * square(F / t.ft) * Pd;
    d.powerGain = P1 / d.drivePower_W;
    const double g1 = (1 - std::cos(in.angle.teta * kPi / 180)) * in.angle.alfa1;
    d.inputCurrentAmplitude_A = w * t.ck * 1e-12 * Uk1 + (d.collectorCurrentAmplitude_A / g1) * (F / t.ft);
    const double R0 = 2 * d.drivePower_W / square(d.inputCurrentAmplitude_A);
    d.addedInputResistor_Ohm = t.beta / (wT * t.ce * 1e-12);
    d.inputResistance_Ohm = d.addedInputResistor_Ohm * R0 / (d.addedInputResistor_Ohm + R0);
    d.transistorDissipation_W = d.drivePower_W + d.collectorDissipation_W;
}

} // namespace

BipolarAmplifierResult designBipolarAmplifier(const BipolarAmplifierInputs& in) {
    using Outcome = BipolarAmplifierOutcome;
    const BipolarTransistor& t = in.transistor;
    const BipolarCutoffCoefficients& c = in.angle;
    BipolarAmplifierResult result;
    BipolarAmplifierDesign& d = result.design;
    auto refuse = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };

    if (in.supplyVoltage_V >= 0.5 * t.ukmax)
        return refuse(Outcome::SupplyVoltageTooHigh);
    // E' = E - 0.5 V: every later step works from the supply less the drop.
    const double Eprime = in.supplyVoltage_V - kCollectorDrop_V;
    if (Eprime <= 0)
        return refuse(Outcome::SupplyVoltageNotServed);
    if (c.alfa1 <= 0)
        return refuse(Outcome::CutoffAngleNotServed);
    const double P1 = in.outputPower_W;
    // The residual collector voltage (1 - xi) * E equals the saturation drop rnas * ikm, so
    // xi * (1 - xi) = A / 4; A < 1 is the condition for that quadratic to have a real root.
    d.limitRatio = 8 * t.rnas * P1 / (c.alfa1 * square(Eprime));
    if (d.limitRatio >= 1)
        return refuse(Outcome::ParametersUnreachable);
    if (!isServablePositive(P1))
        return refuse(Outcome::OutputPowerNotServed);

    d.voltageUtilisation = 0.5 * std::sqrt(1 - d.limitRatio) + 0.5;
    d.collectorVoltageAmplitude_V = d.voltageUtilisation * Eprime;
    d.peakCollectorVoltage_V = d.collectorVoltageAmplitude_V + Eprime;
    if (d.peakCollectorVoltage_V > t.ukmax)
        return refuse(Outcome::CollectorVoltageTooHigh);
    d.collectorCurrentAmplitude_A = 2 * P1 / d.collectorVoltageAmplitude_V;
    d.peakCollectorCurrent_A = d.collectorCurrentAmplitude_A / c.alfa1;
    if (d.peakCollectorCurrent_A > t.ikmax)
        return refuse(Outcome::CollectorCurrentTooHigh);
    // Harmonic decomposition of the cosine pulse: Ik0 / Ik1 = alfa0 / alfa1.
    d.collectorDirectCurrent_A = d.collectorCurrentAmplitude_A * c.alfa0 / c.alfa1;
    d.supplyPower_W = d.collectorDirectCurrent_A * Eprime;
    d.collectorEfficiency = P1 / d.supplyPower_W;
    d.collectorDissipation_W = d.supplyPower_W - P1;
    d.collectorLoadResistance_Ohm = square(d.collectorVoltageAmplitude_V) / (2 * P1);

    if (!isServablePositive(in.upperFrequency_MHz))
        return refuse(Outcome::FrequencyNotServed);
    designInputCircuit(in, d);
    return result;
}

} // namespace kelvra
