#include "amplifiers/tube_common_cathode.h"

#include "amplifiers/servable_range.h"

#include <array>

namespace kelvra {

namespace {

// Share of the peak output voltage reached on average with speech-like drive.
constexpr double kSpeechDriveShare = 0.35;

struct IntermodulationBand {
    double below; // upper edge of the band, excluded
    double level_dB;
};

// Bands of the distortion figure; a figure at or above the last edge gives kWorstLevel_dB.
constexpr std::array<IntermodulationBand, 5> kIntermodulationBands{{
    {2, -50},
    {4, -40},
    {7.5, -35},
    {12.5, -29},
    {17.5, -25},
}};
constexpr double kWorstLevel_dB = -22;

CommonCathodeStage1Outcome checkStage1Inputs(const CommonCathodeStage1Inputs& in) {
    using Outcome = CommonCathodeStage1Outcome;
    if (!isServablePositive(in.inputPower_W))
        return Outcome::InputPowerNotServed;
    if (!isServablePositive(in.anodeVoltage_V))
        return Outcome::AnodeVoltageNotServed;
    // The average efficiency (0.35 - k) / (1 - k) * eta must stay positive.
    const double k = in.quiescentCurrent_A / (3 * (in.inputPower_W / in.anodeVoltage_V));
    if (!(k < kSpeechDriveShare))
        return Outcome::QuiescentCurrentNotServed;
    if (!isServablePositive(in.screenVoltage_V))
        return Outcome::ScreenVoltageNotServed;
    // The grid resistors Req / (kz - 1) and Req / kz need a margin above 1.
    if (!(in.driveMarginFactor > 1) || !isServablePositive(in.driveMarginFactor))
        return Outcome::DriveMarginNotServed;
    if (!isServableSigned(in.biasVoltage_V))
        return Outcome::BiasVoltageNotServed;
    if (!(in.angle.alfa1 > 0) || !(in.angle.alfa0 > 0))
        return Outcome::CutoffAngleNotServed;
    return Outcome::Passed;
}

} // namespace

double intermodulationLevel(double distortionFigure) {
    for (const IntermodulationBand& band : kIntermodulationBands) {
        if (distortionFigure < band.below)
            return band.level_dB;
    }
    return kWorstLevel_dB;
}

CommonCathodeStage1Result designCommonCathodeStage1(const CommonCathodeStage1Inputs& in) {
    CommonCathodeStage1Result result;
    result.outcome = checkStage1Inputs(in);
    if (result.outcome != CommonCathodeStage1Outcome::Passed)
        return result;
    CommonCathodeStage1Design& d = result.design;
    d.quiescentDissipation_W = 0.6 * in.inputPower_W;
    d.anodeDirectCurrent_A = in.inputPower_W / in.anodeVoltage_V;
    d.quiescentRatio = in.quiescentCurrent_A / (3 * d.anodeDirectCurrent_A);
    // The quiescent current widens the pulse: its DC share grows with k^2.
    d.correctedAlfa0 = in.angle.alfa0 + 0.88 * (d.quiescentRatio * d.quiescentRatio);
    d.peakAnodeCurrent_A = d.anodeDirectCurrent_A / d.correctedAlfa0;
    d.anodeCurrentAmplitude_A = in.angle.alfa1 * d.peakAnodeCurrent_A;
    // The cathode also feeds the screen grid, whose peak current is 0.18 of the anode's.
    if (d.peakAnodeCurrent_A + 0.18 * d.peakAnodeCurrent_A > in.emissionCurrent_A)
        result.outcome = CommonCathodeStage1Outcome::EmissionExceeded;
    return result;
}

CommonCathodeStage2Result designCommonCathodeStage2(const CommonCathodeStage1Inputs& s1,
                                                    const CommonCathodeStage1Design& stage1,
                                                    const CommonCathodeStage2Inputs& in) {
    using Outcome = CommonCathodeStage2Outcome;
    CommonCathodeStage2Result result;
    CommonCathodeStage2Design& d = result.design;
    const double Ug1max = in.peakGridVoltage_V;
    const double Us = s1.biasVoltage_V;
    if (!isServableSigned(Ug1max) || !isServablePositive(Ug1max - Us)) {
        result.outcome = Outcome::PeakGridVoltageNotServed;
        return result;
    }
    if (!isServablePositive(s1.anodeVoltage_V - in.residualAnodeVoltage_V)) {
        result.outcome = Outcome::ResidualVoltageNotServed;
        return result;
    }

    const double P0 = s1.inputPower_W;
    const double k = stage1.quiescentRatio;
    const double Ia1 = stage1.anodeCurrentAmplitude_A;
    d.anodeVoltageAmplitude_V = s1.anodeVoltage_V - in.residualAnodeVoltage_V;
    d.outputPower_W = Ia1 * 0.5 * d.anodeVoltageAmplitude_V;
    d.efficiency = d.outputPower_W / P0;
    d.peakDissipation_W = P0 - d.outputPower_W;
    if (s1.permittedDissipation_W < d.peakDissipation_W) {
        result.outcome = Outcome::AnodeDissipationExceeded;
        return result;
    }

    d.averageOutputPower_W = d.outputPower_W * (kSpeechDriveShare * kSpeechDriveShare);
    const double averageEfficiency = ((kSpeechDriveShare - k) / (1 - k)) * d.efficiency;
    d.averageInputPower_W = d.averageOutputPower_W / averageEfficiency;
    d.averageDissipation_W = d.averageInputPower_W - d.averageOutputPower_W;
    d.anodeLoad_Ohm = d.anodeVoltageAmplitude_V / Ia1;
    d.driveAmplitude_V = Ug1max - Us;

    // Grid current: peak 4 % of the anode's, first harmonic 0.3 and DC half of that.
    const double Ig1max = 0.04 * stage1.peakAnodeCurrent_A;
    d.gridCurrentAmplitude_A = 0.3 * Ig1max;
    d.gridDirectCurrent_A = 0.5 * d.gridCurrentAmplitude_A;
    const double Pg = d.gridCurrentAmplitude_A * 0.5 * d.driveAmplitude_V;
    // Part of the drive power is returned to the bias supply: Ig0 * Us with Us negative.
    d.gridDissipation_W = Pg + d.gridDirectCurrent_A * Us;
    d.gridEquivalentResistance_kOhm = (d.driveAmplitude_V / d.gridCurrentAmplitude_A) / 1000;
    const double kz = s1.driveMarginFactor;
    d.gridLoadResistor_kOhm = d.gridEquivalentResistance_kOhm / (kz - 1);
    const double R2 = d.gridEquivalentResistance_kOhm / kz;
    const double Rg = d.gridLoadResistor_kOhm;
    d.distortionFigure = 100 * (((Rg - R2) / (Rg + R2)) * Ug1max) / d.driveAmplitude_V;
    d.intermodulationLevel_dB = intermodulationLevel(d.distortionFigure);
    d.drivePower_W = kz * Pg;
    d.powerGain = d.outputPower_W / d.drivePower_W;

    d.peakScreenCurrent_A = 0.18 * stage1.peakAnodeCurrent_A;
    d.screenDirectCurrent_A = stage1.correctedAlfa0 * 0.7 * d.peakScreenCurrent_A;
    d.screenDissipation_W = d.screenDirectCurrent_A * s1.screenVoltage_V;
    return result;
}

} // namespace kelvra
