#include "amplifiers/tube_common_grid.h"

#include "amplifiers/servable_range.h"

namespace kelvra {

namespace {

constexpr double kPi = 3.14159265358979;

CommonGridStage1Outcome checkStage1Inputs(const CommonGridStage1Inputs& in) {
    using Outcome = CommonGridStage1Outcome;
    if (!isServablePositive(in.quiescentCurrent_A))
        return Outcome::QuiescentCurrentNotServed;
    if (!isServablePositive(in.anodeVoltage_V))
        return Outcome::AnodeVoltageNotServed;
    if (!isServablePositive(in.screenVoltage_V))
        return Outcome::ScreenVoltageNotServed;
    if (!isServableSigned(in.biasVoltage_V))
        return Outcome::BiasVoltageNotServed;
    if (!isServablePositive(in.inputPower_W))
        return Outcome::InputPowerNotServed;
    return Outcome::Passed;
}

} // namespace

CommonGridStage1Result designCommonGridStage1(const CommonGridStage1Inputs& in) {
    CommonGridStage1Result result;
    result.outcome = checkStage1Inputs(in);
    if (result.outcome != CommonGridStage1Outcome::Passed)
        return result;
    CommonGridStage1Design& d = result.design;
    d.quiescentDissipation_W = in.anodeVoltage_V * in.quiescentCurrent_A;
    d.anodeDirectCurrent_A = in.inputPower_W / in.anodeVoltage_V;
    // A 90 degree cosine pulse carries a DC component of Iamax / pi.
    d.peakAnodeCurrent_A = kPi * d.anodeDirectCurrent_A;
    return result;
}

CommonGridStage2Result designCommonGridStage2(const CommonGridStage1Inputs& s1, const CommonGridStage1Design& stage1,
                                              const CommonGridStage2Inputs& in) {
    using Outcome = CommonGridStage2Outcome;
    CommonGridStage2Result result;
    CommonGridStage2Design& d = result.design;
    auto refuse = [&result](Outcome outcome) {
        result.outcome = outcome;
        return result;
    };
    const double Ug1max = in.peakGridVoltage_V;
    if (!isServableSigned(Ug1max) || !isServablePositive(Ug1max - s1.biasVoltage_V))
        return refuse(Outcome::PeakGridVoltageNotServed);
    if (!isServablePositive(s1.anodeVoltage_V - in.residualAnodeVoltage_V))
        return refuse(Outcome::ResidualVoltageNotServed);

    const double Iamax = stage1.peakAnodeCurrent_A;
    d.anodeVoltageAmplitude_V = s1.anodeVoltage_V - in.residualAnodeVoltage_V;
    d.cathodeDriveAmplitude_V = Ug1max - s1.biasVoltage_V;
    const double Ukm = d.cathodeDriveAmplitude_V;
    // First harmonic of a 90 degree pulse: alfa1 = 0.5.
    d.anodeCurrentAmplitude_A = 0.5 * Iamax;
    const double Ia1 = d.anodeCurrentAmplitude_A;
    d.outputPower_W = 0.5 * d.anodeVoltageAmplitude_V * Ia1;
    d.anodeDissipation_W = s1.inputPower_W - d.outputPower_W;
    if (s1.permittedAnodeDissipation_W < d.anodeDissipation_W)
        return refuse(Outcome::AnodeDissipationExceeded);

    d.efficiency = d.outputPower_W / s1.inputPower_W;
    // The anode current flows through the drive source: its share of drive reaches the load.
    d.passedDrivePower_W = 0.5 * Ukm * Ia1;
    d.anodeLoad_Ohm = (d.anodeVoltageAmplitude_V + Ukm) / Ia1;
    const double Ig2max = 0.18 * Iamax;
    d.screenDissipation_W = (0.7 * Ig2max * s1.screenVoltage_V) / kPi + 0.25 * Ig2max * Ukm;
    if (s1.permittedScreenDissipation_W < d.screenDissipation_W)
        return refuse(Outcome::ScreenDissipationExceeded);

    d.drivePower_W = d.passedDrivePower_W + 0.25 * Ig2max * Ukm;
    d.inputResistance_Ohm = Ukm * Ukm / (2 * d.drivePower_W);
    if (Ug1max > 0) {
        const double Ig1max = 0.04 * Iamax;
        // Grid loss = drive power into the grid less the power returned to the bias supply, with the
        // grid-current harmonics of the common-cathode stage (Ig1 = 0.3 Ig1max, Ig0 = Ig1 / 2):
        // 0.5 Ig1 Ukm + Ig0 Us = 0.5 Ig1max (0.3 Ug1max), since Ukm = Ug1max - Us.
        d.gridDissipation_W = 0.5 * Ig1max * (0.3 * Ug1max);
        d.gridDissipationComputed = true;
        if (s1.permittedGridDissipation_W < d.gridDissipation_W)
            return refuse(Outcome::GridDissipationExceeded);
    }
    return result;
}

} // namespace kelvra
