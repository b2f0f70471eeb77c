#include "misc/zener_stabiliser.h"

#include "misc/misc_descriptions.h"

#include "framework/value_checks.h"

#include <cmath>

namespace kelvra {

namespace {

ZenerStabiliserOutcome check(const ZenerStabiliserInput& in) {
    using O = ZenerStabiliserOutcome;
    if (!isPositiveFinite(in.zenerCurrent_mA))
        return O::ZenerCurrentInvalid;
    if (!isPositiveFinite(in.loadCurrent_mA))
        return O::LoadCurrentInvalid;
    if (!isPositiveFinite(in.inputVoltage_V))
        return O::InputVoltageInvalid;
    if (!isPositiveFinite(in.zenerVoltage_V))
        return O::ZenerVoltageInvalid;
    return O::Computed;
}

} // namespace

ZenerStabiliserResult computeZenerStabiliser(const ZenerStabiliserInput& input) {
    ZenerStabiliserResult r;
    r.outcome = check(input);
    if (r.outcome != ZenerStabiliserOutcome::Computed)
        return r;
    // The ballast resistor drops Uin - Ust while carrying the zener and the load current:
    // Rb = (Uin - Ust) / (Ist + In), kOhm for volts and milliamperes.
    const double rb = (input.inputVoltage_V - input.zenerVoltage_V) / (input.zenerCurrent_mA + input.loadCurrent_mA);
    if (!std::isfinite(rb)) {
        r.outcome = ZenerStabiliserOutcome::ResultOutOfRange;
        return r;
    }
    r.ballastResistance_kOhm = roundedAsShown(describe::kStabiliser.result("ballast-resistance"), rb);
    return r;
}

} // namespace kelvra
