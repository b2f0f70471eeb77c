#include "amplifiers/pi_network.h"

#include "framework/value_checks.h"

#include <array>
#include <cmath>

namespace kelvra {

namespace {

constexpr double kPi = kPiNetworkPi;
constexpr double kMinimumCriticalQSquared = 0.0001; // keeps the search's critical Q real
constexpr double kSettled = 0.00001;                // step width and change that count as settled
// Within this distance of a 1:1 transformation the arm formulas lose their divisor n - 1 to
// cancellation; their algebraically equal form without it is used instead (same values elsewhere).
constexpr double kNearUnitTransformation = 1e-6;

} // namespace

PiNetworkInput firstRefusedInput(const PiNetworkInputs& in) {
    struct Check {
        PiNetworkInput input;
        double value;
        double lowest;      // smallest accepted value
        bool lowestAllowed; // false: the value must lie above `lowest`
        double highest;
    };
    constexpr double kNoLimit = HUGE_VAL;
    const std::array<Check, 10> checks{{
        {PiNetworkInput::OutputPower, in.outputPower_W, 1, true, kNoLimit},
        {PiNetworkInput::AnodeVoltage, in.anodeVoltage_V, 1, true, kNoLimit},
        {PiNetworkInput::Frequency, in.frequency_MHz, 0, false, kNoLimit},
        {PiNetworkInput::VoltageUtilisation, in.voltageUtilisation, 0, false, kNoLimit},
        {PiNetworkInput::LoadResistance, in.loadResistance_Ohm, 1, true, kNoLimit},
        // A cut-off angle beyond 180 degrees has no meaning for a cosine pulse.
        {PiNetworkInput::CutOffAngle, in.cutOffAngle_deg, 10, true, 180},
        {PiNetworkInput::UnloadedQ, in.unloadedQ, 1, true, kNoLimit},
        {PiNetworkInput::OutputCapacitance, in.outputCapacitance_pF, 1, true, kNoLimit},
        {PiNetworkInput::Filtration, in.filtration_dB, 1, true, kNoLimit},
        {PiNetworkInput::BandEdgeAttenuation, in.bandEdgeAttenuation_dB, 0, false, kNoLimit},
    }};
    for (const Check& c : checks) {
        const bool aboveLowest = c.lowestAllowed ? c.value >= c.lowest : c.value > c.lowest;
        // An overflowing field text reads as infinity, which no check accepts.
        if (!std::isfinite(c.value) || !aboveLowest || c.value > c.highest)
            return c.input;
    }
    return PiNetworkInput::None;
}

bool isAcceptedNewFiltration(double filtration_dB) {
    return filtration_dB >= kNewFiltrationMin_dB && filtration_dB <= kNewFiltrationMax_dB;
}

bool isAcceptedQReserve(double reserve) { return reserve >= kQReserveMin && reserve <= kQReserveMax; }

PiNetworkDesigner::PiNetworkDesigner(PiNetworkPassLimits limits) : limits_(limits) {}

PiNetworkOutcome PiNetworkDesigner::start(const PiNetworkInputs& inputs) {
    in_ = inputs;
    filtration_dB_ = inputs.filtration_dB;
    return runFromStep1();
}

PiNetworkOutcome PiNetworkDesigner::restartWithFiltration(double filtration_dB) {
    filtration_dB_ = filtration_dB;
    return runFromStep1();
}

// The critical Q squared of a circuit with transformation kt and efficiency eta: kt eta - 1 for a
// step-down (kt >= 1), otherwise (1/kt - eta) eta, written as r - eta^2.
double PiNetworkDesigner::criticalQSquared(double kt, double eta) const {
    return kt >= 1 ? kt * eta - 1 : r_ - eta * eta;
}

// Efficiency of the whole output stage at circuit efficiency etaPercent: eta_p xi 0.5 K1/K0.
double PiNetworkDesigner::kkPercent(double etaPercent) const {
    return etaPercent * in_.voltageUtilisation * 0.5 * k1_ / k0_;
}

// Step 1: the quantities of the run and the Q the filtration asks for.
PiNetworkOutcome PiNetworkDesigner::runFromStep1() {
    figures_ = PiNetworkFigures{};
    figures_.filtration_dB = filtration_dB_;
    figures_.unloadedQ = in_.unloadedQ;
    figures_.frequency_MHz = in_.frequency_MHz;
    figures_.reserve = reserve_;
    searchPasses_ = 0;
    searchHasArms_ = false;

    // At 180 degrees the anode current is a full sine: no second harmonic is left to suppress.
    if (in_.cutOffAngle_deg >= 180)
        return PiNetworkOutcome::NoSecondHarmonic;

    cmin_ = in_.outputCapacitance_pF + 10;
    const double thetaR = in_.cutOffAngle_deg * kPi / 180;
    fp_ = std::pow(10.0, filtration_dB_ / 10);
    fu_ = std::pow(10.0, filtration_dB_ / 20);
    const double swing = in_.voltageUtilisation * in_.anodeVoltage_V;
    re_ = swing * swing / (2 * in_.outputPower_W); // anode load that turns the swing xi Ua into P
    n_ = re_ / in_.loadResistance_Ohm;
    r_ = in_.loadResistance_Ohm / re_;
    omega_ = 2.0 * kPi * in_.frequency_MHz;

    // Cosine-pulse decomposition (Berg), without the divisor 1 - cos(theta).
    const double sinT = std::sin(thetaR);
    const double cosT = std::cos(thetaR);
    k0_ = (sinT - thetaR * cosT) / kPi;
    k1_ = (thetaR - sinT * cosT) / kPi;
    k2_ = 2 * std::pow(sinT, 3) / (3 * kPi);
    const double harmonicRatio = 2 * k1_ / k2_;
    g_ = harmonicRatio * harmonicRatio;

    const double kt0 = 0.94 * n_;
    const double s0 = kt0 >= 1 ? kt0 - 1 : 1 / kt0 - 1;
    qk_ = std::sqrt(s0);
    firstCriticalQ_ = qk_;
    if (!allFinite({re_, n_, r_, g_, qk_}) || re_ <= 0 || r_ <= 0)
        return PiNetworkOutcome::NumbersOutOfRange;

    // Q for the wanted filtration of a pi-network: Qopt = Fu K2 / (6 K1).
    startQ_ = fu_ * k2_ / (6 * k1_);
    qopt_ = startQ_;
    if (qopt_ < qk_)
        qopt_ = qk_;
    figures_.filtrationQ = qopt_;
    figures_.criticalQ = qk_;
    if (qopt_ > in_.unloadedQ)
        return PiNetworkOutcome::FiltrationNotReachable;
    if (!allFinite({fp_, fu_}))
        return PiNetworkOutcome::NumbersOutOfRange;
    return searchFiltrationQ();
}

// Step 2: walk the loaded Q up in steps of 1, reversing and refining the step each time the
// achieved filtration passes the wanted one, until the step is 0.00001 wide.
PiNetworkOutcome PiNetworkDesigner::searchFiltrationQ() {
    const double qx = in_.unloadedQ;
    const double rn = in_.loadResistance_Ohm;
    const bool nearUnit = std::fabs(n_ - 1) < kNearUnitTransformation;
    double h = 1;
    for (;;) {
        if (searchPasses_ >= limits_.filtrationSearch)
            return PiNetworkOutcome::FiltrationSearchUnsettled;
        ++searchPasses_;
        qopt_ = qopt_ + h;
        figures_.filtrationQ = qopt_;
        // A loaded Q at or above Qx leaves no efficiency: the filtration cannot be reached.
        if (qopt_ >= qx)
            return PiNetworkOutcome::FiltrationNotReachable;
        eta_ = (qx - qopt_) / qx;
        reEq_ = eta_ * re_;
        s_ = reEq_ < rn ? r_ - eta_ * eta_ : eta_ * n_ * eta_ - 1;
        if (s_ <= kMinimumCriticalQSquared)
            s_ = kMinimumCriticalQSquared;
        figures_.searchEfficiency_percent = eta_ * 100;
        // At or below the critical Q no circuit exists; step 3 takes it from here.
        if (s_ >= qopt_ * qopt_ || qopt_ <= 0) {
            figures_.filtrationQ = startQ_;
            return checkCriticalQ();
        }
        const double q2sum = qopt_ * qopt_ - s_;
        const double qv = std::sqrt(n_ * q2sum + s_);
        Arms arms;
        if (nearUnit) {
            // (Q n - qv)/(n - 1) and (qv - Q)/((n - 1) eta) with the factor n - 1 cancelled.
            arms.q1 = (n_ * qopt_ * qopt_ + s_) / (qopt_ * n_ + qv);
            arms.q2 = q2sum / ((qv + qopt_) * eta_);
        } else {
            arms.q1 = (qopt_ * n_ - qv) / (n_ - 1);
            arms.q2 = (qv - qopt_) / ((n_ - 1) * eta_);
        }
        arms.xc1 = reEq_ / arms.q1;
        arms.xl = qopt_ * reEq_ / (arms.q1 * arms.q1 + 1);
        arms_ = arms;
        searchHasArms_ = true;
        const double rl = arms.xl / qx; // loss resistance of the coil
        // Second-harmonic power ratio at the load of the pi-network with a lossy coil.
        const double kf = eta_ * eta_ * n_ * g_ / (arms.xc1 * arms.xc1);
        const double a = 2 * rl * arms.q2 + 2 * arms.xl - arms.xc1 / 2;
        const double b = arms.q2 * (4 * arms.xl - arms.xc1) - rn - rl;
        const double fa = kf * (b * b + a * a);
        if ((fp_ - fa) / h > 0)
            continue;
        h = -h / 10;
        if (std::fabs(h) > kSettled)
            continue;
        break;
    }
    qk_ = std::sqrt(s_);
    reserve_ = qopt_ / qk_;
    etaPercent_ = (qx - qopt_) * 100 / qx;
    figures_.filtrationQ = qopt_;
    figures_.criticalQ = qk_;
    figures_.reserve = reserve_;
    figures_.circuitEfficiency_percent = etaPercent_;
    figures_.outputStageEfficiency_percent = kkPercent(etaPercent_);
    if (qopt_ > 0.2 * qx)
        return PiNetworkOutcome::LowEfficiencyAtFiltrationQ;
    return checkCriticalQ();
}

// Step 3: the filtration Q must lie well above the critical Q for a stable circuit.
PiNetworkOutcome PiNetworkDesigner::checkCriticalQ() {
    figures_.criticalQ = qk_;
    figures_.reserve = reserve_;
    if (qopt_ > 1.3 * qk_)
        return acceptFiltrationQ();
    return qopt_ <= qk_ ? PiNetworkOutcome::BelowCriticalQ : PiNetworkOutcome::CloseToCriticalQ;
}

// Step 4: design at the filtration Q with the arm values of the last search pass.
PiNetworkOutcome PiNetworkDesigner::acceptFiltrationQ() {
    // A search that stopped at its first Q, at the critical Q, designed no arms: the circuit then
    // needs a Q reserve above the critical Q.
    if (!searchHasArms_)
        return PiNetworkOutcome::BelowCriticalQ;
    qn_ = qopt_;
    xc2_ = in_.loadResistance_Ohm / arms_.q2;
    reEq_ = eta_ * re_;
    kt_ = eta_ * n_;
    etaPercent_ = eta_ * 100;
    reportedCriticalQ_ = qk_;
    return checkMinimumCapacitance();
}

// Step 5: a loaded Q of KQ times the critical Q, where the critical Q itself depends on the
// efficiency that loaded Q leaves.
PiNetworkOutcome PiNetworkDesigner::designWithReserve(double reserve) {
    reserve_ = reserve;
    figures_.reserve = reserve;
    const double qx = in_.unloadedQ;
    double qn = reserve + qk_;
    double qkPrev = qn;
    double qkNew = qn;
    double qnTried = qn; // the loaded Q of the last pass's critical Q
    bool settled = false;
    for (int pass = 0; pass < limits_.reserveIteration; ++pass) {
        // A loaded Q at or above Qx leaves no efficiency: the reserve cannot be had.
        if (qn >= qx)
            return PiNetworkOutcome::ReserveNotReachable;
        qnTried = qn;
        eta_ = (qx - qn) / qx;
        kt_ = eta_ * n_;
        s_ = criticalQSquared(kt_, eta_);
        if (s_ <= 1)
            return PiNetworkOutcome::ReserveNotReachable;
        qkNew = std::sqrt(s_);
        if (std::fabs(qkPrev - qkNew) <= kSettled) {
            settled = true;
            break;
        }
        qkPrev = qkNew;
        qn = qkNew * reserve;
    }
    if (!settled) {
        if (!settleReserveByHalving(reserve, qnTried, qn))
            return PiNetworkOutcome::ReserveIterationUnsettled;
        qkNew = std::sqrt(s_);
        qkPrev = qkNew;
    }
    const double kt = kt_;
    qn_ = qkNew * reserve;
    const double qv = std::sqrt(kt * (qn_ * qn_ - s_) / eta_ + s_);
    etaPercent_ = eta_ * 100;
    arms_.q1 = (qn_ * kt - qv * eta_) / (kt - eta_);
    arms_.q2 = (qv - qn_) / (kt - eta_);
    xc2_ = in_.loadResistance_Ohm / arms_.q2;
    reEq_ = eta_ * re_;
    arms_.xc1 = reEq_ / arms_.q1;
    arms_.xl = qn_ * reEq_ / (arms_.q1 * arms_.q1 + 1);
    reportedCriticalQ_ = qkPrev;
    return checkMinimumCapacitance();
}

// The plain critical-Q iteration of step 5 swings around its solution QN = KQ QK(QN); two
// successive loaded Qs then lie on either side of it, and the bracket is halved. Leaves s, eta and
// kt of the solution; false when the two do not bracket it.
bool PiNetworkDesigner::settleReserveByHalving(double reserve, double qnA, double qnB) {
    const double qx = in_.unloadedQ;
    auto stateAt = [&](double q, double& eta, double& kt) {
        eta = (qx - q) / qx;
        kt = eta * n_;
        return criticalQSquared(kt, eta);
    };
    auto mismatch = [&](double q) {
        double eta = 0, kt = 0;
        return reserve * std::sqrt(stateAt(q, eta, kt)) - q;
    };
    double low = std::fmin(qnA, qnB), high = std::fmax(qnA, qnB);
    double etaLow = 0, etaHigh = 0, ktLow = 0, ktHigh = 0;
    const double sLow = stateAt(low, etaLow, ktLow), sHigh = stateAt(high, etaHigh, ktHigh);
    const bool bracketed = high < qx && sLow > 1 && sHigh > 1 && (ktLow >= 1) == (ktHigh >= 1) &&
                           (mismatch(low) > 0) != (mismatch(high) > 0);
    if (!bracketed)
        return false;
    const bool risesAtLow = mismatch(low) > 0;
    for (int halving = 0; halving < 200 && high - low > 1e-13 * high; ++halving) {
        const double mid = 0.5 * (low + high);
        ((mismatch(mid) > 0) == risesAtLow ? low : high) = mid;
    }
    s_ = stateAt(0.5 * (low + high), eta_, kt_);
    return true;
}

// Step 6: C1 may not fall below the stage's own capacitance plus 10 pF; a smaller C1 is raised to
// that and the circuit is designed around it.
PiNetworkOutcome PiNetworkDesigner::checkMinimumCapacitance() {
    c1_ = 1e6 / (arms_.xc1 * omega_);
    if (c1_ > cmin_) {
        minimumCheckC1_pF_ = c1_;
        return finish();
    }
    c1_ = cmin_;
    minimumCheckC1_pF_ = c1_;
    qc_ = 1e-6 * c1_ * omega_ * re_;
    const double c1Omega = c1_ * omega_;
    aa_ = c1Omega * c1Omega * in_.loadResistance_Ohm * re_ * 1e-12;
    eta_ = 0.8;
    const double first = aa_ + 1.5625 * r_ - 1;
    // No real load-side arm: the load cannot be matched around this C1.
    if (first < 0)
        return PiNetworkOutcome::NoCircuitAtMinimumCapacitance;
    arms_.q2 = std::sqrt(first);
    qn_ = std::floor(0.8 * (qc_ + arms_.q2));
    if (qn_ >= in_.unloadedQ)
        return PiNetworkOutcome::NoCircuitAtMinimumCapacitance;
    return settleAtMinimumCapacitance();
}

// Step 6 continued: the loaded Q and the efficiency it leaves, QN = eta (qc + q2(eta)),
// eta = (Qx - QN)/Qx, iterated until eta settles.
PiNetworkOutcome PiNetworkDesigner::settleAtMinimumCapacitance() {
    const double qx = in_.unloadedQ;
    bool settled = false;
    for (int pass = 0; pass < limits_.minimumCapacitanceIteration; ++pass) {
        const double etaOld = eta_;
        const double arm = loadArmSquared(eta_);
        if (arm < 0)
            return PiNetworkOutcome::NoCircuitAtMinimumCapacitance;
        arms_.q2 = std::sqrt(arm);
        qn_ = eta_ * (qc_ + arms_.q2);
        eta_ = (qx - qn_) / qx;
        // At QN = Qx nothing is left for the load.
        if (qn_ >= qx)
            return PiNetworkOutcome::NoCircuitAtMinimumCapacitance;
        if (std::fabs(etaOld - eta_) <= kSettled) {
            settled = true;
            break;
        }
    }
    if (!settled && !settleMinimumCapacitanceByHalving())
        return PiNetworkOutcome::NoCircuitAtMinimumCapacitance;
    figures_.loadedQ = qn_;
    if (qn_ < 0.2 * qx)
        return acceptMinimumCapacitance();
    etaPercent_ = eta_ * 100;
    figures_.circuitEfficiency_percent = etaPercent_;
    figures_.outputStageEfficiency_percent = kkPercent(etaPercent_);
    return PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance;
}

// q2 squared of the load-side arm around C1 = C0 + 10 pF at efficiency eta.
double PiNetworkDesigner::loadArmSquared(double eta) const { return aa_ + r_ / (eta * eta) - 1; }

// The plain iteration of step 6 swings between two values around its solution; the solution, where
// eta = (Qx - QN(eta))/Qx, is then bracketed and halved. The mismatch falls with eta, from about
// 1 - sqrt(r)/Qx at eta -> 0 to below 0 at the largest eta with a real load arm. Leaves q2, QN
// and eta of the solution; false when there is none below Qx.
bool PiNetworkDesigner::settleMinimumCapacitanceByHalving() {
    const double qx = in_.unloadedQ;
    auto mismatch = [&](double eta) { return (qx - eta * (qc_ + std::sqrt(loadArmSquared(eta)))) / qx - eta; };
    double high = 1;
    if (aa_ < 1)
        high = std::fmin(high, std::sqrt(r_ / (1 - aa_)));
    double low = high * 1e-9;
    if (mismatch(low) <= 0 || mismatch(high) >= 0)
        return false;
    for (int halving = 0; halving < 200 && high - low > 1e-15; ++halving) {
        const double mid = 0.5 * (low + high);
        (mismatch(mid) > 0 ? low : high) = mid;
    }
    const double eta = 0.5 * (low + high);
    arms_.q2 = std::sqrt(loadArmSquared(eta));
    qn_ = eta * (qc_ + arms_.q2);
    eta_ = (qx - qn_) / qx;
    return qn_ < qx;
}

// Step 7: the circuit around C1 = C0 + 10 pF.
PiNetworkOutcome PiNetworkDesigner::acceptMinimumCapacitance() {
    reEq_ = eta_ * re_;
    arms_.q1 = eta_ * qc_;
    kt_ = reEq_ / in_.loadResistance_Ohm;
    arms_.xc1 = 1e6 / (c1_ * omega_);
    s_ = criticalQSquared(kt_, eta_);
    // s <= 0: every Q lies above the critical Q, so there is no lower limit to report.
    reportedCriticalQ_ = s_ > 0 ? std::sqrt(s_) : 0;
    etaPercent_ = eta_ * 100;
    xc2_ = in_.loadResistance_Ohm / arms_.q2;
    arms_.xl = qn_ * reEq_ / (arms_.q1 * arms_.q1 + 1);
    return finish();
}

// Step 8: element values, achieved filtration and the stage's currents and powers.
PiNetworkOutcome PiNetworkDesigner::finish() {
    const double rn = in_.loadResistance_Ohm;
    const double qx = in_.unloadedQ;
    const Arms& arm = arms_;
    PiNetworkDesign d;
    d.c1_pF = c1_;
    d.c2_pF = 1e6 * arm.q2 / (rn * omega_);
    d.l1_uH = qn_ * reEq_ / ((arm.q1 * arm.q1 + 1) * omega_);

    const double g = 2 * k1_ / (k2_ * arm.xc1);
    const double kf = kt_ * eta_ * g * g;
    const double rl = arm.xl / qx;
    const double halfXc2 = xc2_ / 2;
    const double a = rl * rn / halfXc2 + 2 * arm.xl - arm.xc1 / 2;
    const double b = rn * (2 * arm.xl - arm.xc1 / 2) / halfXc2 - rn - rl;
    const double ff = kf * (b * b + a * a);
    d.achievedFiltration_dB = std::log(ff) * 4.3429448; // 10 lg x = 4.3429448 ln x

    // Anode efficiency of a cosine pulse: xi I1 / (2 I0) = xi K1 / (2 K0).
    d.stageEfficiency_percent = in_.voltageUtilisation * 50 * k1_ / k0_;
    d.totalEfficiency_percent = eta_ * d.stageEfficiency_percent;

    d.stageOutputPower_W = in_.outputPower_W / eta_;
    const double i1_mA = std::sqrt(2 * d.stageOutputPower_W / reEq_) * 1000;
    const double i0_mA = k0_ * i1_mA / k1_;
    d.inputPower_W = in_.anodeVoltage_V * i0_mA / 1000;
    d.dissipatedPower_W = d.inputPower_W - d.stageOutputPower_W;
    // The coefficients shown are the standard ones referred to the peak current, so that
    // Imax = I1 / alpha1 is the true peak of the pulse; all their ratios equal those above.
    const double toPeak = 1 - std::cos(in_.cutOffAngle_deg * kPi / 180);
    d.k0 = k0_ / toPeak;
    d.k1 = k1_ / toPeak;
    d.k2 = k2_ / toPeak;
    const double imax_mA = i1_mA / d.k1;

    const double osl = std::pow(10.0, in_.bandEdgeAttenuation_dB / 20);
    // Pass band of a loaded circuit at attenuation A: B = f sqrt(osl^2 - 1) / QN.
    d.bandwidth_kHz = std::sqrt(osl * osl - 1) * in_.frequency_MHz * 1000 / qn_;
    d.directCurrent_A = i0_mA / 1000;
    d.firstHarmonicCurrent_A = i1_mA / 1000;
    d.peakCurrent_A = imax_mA / 1000;

    d.loadedQ = qn_;
    d.filtrationQ = qopt_;
    d.criticalQ = reportedCriticalQ_;
    d.circuitEfficiency_percent = etaPercent_;
    d.transformation = kt_;
    d.equivalentResistance_Ohm = reEq_;
    if (!allFinite({d.c1_pF,
                    d.c2_pF,
                    d.l1_uH,
                    d.achievedFiltration_dB,
                    d.stageEfficiency_percent,
                    d.totalEfficiency_percent,
                    d.stageOutputPower_W,
                    d.inputPower_W,
                    d.dissipatedPower_W,
                    d.directCurrent_A,
                    d.firstHarmonicCurrent_A,
                    d.peakCurrent_A,
                    d.bandwidth_kHz,
                    d.loadedQ,
                    d.filtrationQ,
                    d.criticalQ,
                    d.circuitEfficiency_percent,
                    d.transformation,
                    d.equivalentResistance_Ohm,
                    d.k0,
                    d.k1,
                    d.k2}))
        return PiNetworkOutcome::NumbersOutOfRange;
    design_ = d;
    return PiNetworkOutcome::Finished;
}

} // namespace kelvra
