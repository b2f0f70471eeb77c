#include "amplifiers/fet_amplifier.h"

#include "amplifiers/servable_range.h"

#include <cmath>

namespace kelvra {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kDrainDrop_V = 0.5; // residual voltage the supply loses before the drain

double square(double x) { return x * x; }

// Gate circuit, input impedance and drive, once the drain circuit is known.
void designGateCircuit(const FetAmplifierInputs& in, FetAmplifierDesign& d) {
    const FieldEffectTransistor& t = in.transistor;
    const FieldEffectCutoffCoefficients& c = in.angle;
    const double F = in.upperFrequency_MHz;
    const double w = 2 * kPi * F * 1e6;
    const double I1 = d.drainCurrentAmplitude_A;
    const double Rn = d.loadResistance_Ohm;
    d.gateVoltageAmplitude_V = I1 * (1 + Rn / t.rvn) / (t.krut * c.gamma1);
    d.gateBias_V = t.uots - d.gateVoltageAmplitude_V * std::cos(c.teta * kPi / 180);
    d.peakGateVoltage_V = d.gateBias_V + d.gateVoltageAmplitude_V;
    // Miller effect of the gate-drain capacitance loaded by Rn in parallel with rvn.
    const double M = 1 + c.gamma1 * t.krut * (Rn * t.rvn / (Rn + t.rvn)) * (t.czs / t.czi);
    d.feedbackFactor = M;
    d.gateCurrentAmplitude_A = M * 2 * kPi * F * 1e6 * (t.czi * 1e-12) * (1 + Rn / t.rvn) * ((I1 / t.krut) * c.gamma1);
    const double Leq = t.lz * 1e-9 + t.lis * 1e-9 / M;
    // Source inductance fed back through the transconductance appears as a series resistance.
    d.inputResistance_Ohm = t.rz + (1 / M) * ((t.rk + t.ris) + (t.lis * 1e-9 / (t.czi * 1e-12)) * t.krut * c.gamma1);
    const double Ceq = M * t.czi * 1e-12 / (1 + t.ris * t.krut * c.gamma1);
    d.inputReactance_Ohm = (w * Leq - 1) / (w * Ceq);
    d.drivePower_W = d.gateCurrentAmplitude_A * d.peakGateVoltage_V;
    d.powerGain = in.outputPower_W / d.drivePower_W;
    d.transistorDissipation_W = d.drainDissipation_W + d.drivePower_W;
}

} // namespace

FetAmplifierResult designFetAmplifier(const FetAmplifierInputs& in) {
    using Outcome = FetAmplifierOutcome;
    const FieldEffectTransistor& t = in.transistor;
    const FieldEffectCutoffCoefficients& c = in.angle;
    FetAmplifierResult result;
    FetAmplifierDesign& d = result.design;
    auto refuse = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };

    if (in.supplyVoltage_V >= 0.8 * t.ukmax)
        return refuse(Outcome::SupplyVoltageTooHigh);
    const double Ee = in.supplyVoltage_V - kDrainDrop_V;
    if (Ee <= 0)
        return refuse(Outcome::SupplyVoltageNotServed);
    if (c.alfa1 <= 0)
        return refuse(Outcome::CutoffAngleNotServed);
    const double P1 = in.outputPower_W;
    // Real-root condition of the residual-voltage quadratic, as for the bipolar stage.
    d.limitRatio = 8 * t.rnas * P1 / (c.alfa1 * square(Ee));
    if (d.limitRatio >= 1)
        return refuse(Outcome::ParametersUnreachable);
    if (!isServablePositive(P1))
        return refuse(Outcome::OutputPowerNotServed);

    d.drainVoltageAmplitude_V = Ee * (0.5 * std::sqrt(1 - d.limitRatio) + 0.5);
    d.peakDrainVoltage_V = Ee + d.drainVoltageAmplitude_V;
    if (d.peakDrainVoltage_V > t.ukmax)
        return refuse(Outcome::DrainVoltageTooHigh);
    d.drainCurrentAmplitude_A = 2 * P1 / d.drainVoltageAmplitude_V;
    d.peakDrainCurrent_A = d.drainCurrentAmplitude_A / c.alfa1;
    if (d.peakDrainCurrent_A > t.ikmax)
        return refuse(Outcome::DrainCurrentTooHigh);
    d.drainDirectCurrent_A = (c.alfa0 / c.alfa1) * d.drainCurrentAmplitude_A;
    d.supplyPower_W = Ee * d.drainDirectCurrent_A;
    d.drainEfficiency = P1 / d.supplyPower_W;
    d.drainDissipation_W = d.supplyPower_W - P1;
    d.loadResistance_Ohm = square(d.drainVoltageAmplitude_V) / (2 * P1);

    if (!isServablePositive(in.upperFrequency_MHz))
        return refuse(Outcome::FrequencyNotServed);
    designGateCircuit(in, d);
    return result;
}

} // namespace kelvra
