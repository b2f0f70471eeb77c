// Ballast resistor of a parametric (zener-diode) voltage stabiliser.
#pragma once

namespace kelvra {

struct ZenerStabiliserInput {
    double zenerCurrent_mA = 0;
    double loadCurrent_mA = 0;
    double inputVoltage_V = 0;
    double zenerVoltage_V = 0;
};

// Checks in the window's order; the comment names the field to empty.
enum class ZenerStabiliserOutcome {
    Computed,
    ZenerCurrentInvalid, // not a positive finite number: tstab
    LoadCurrentInvalid,  // tnag
    InputVoltageInvalid, // uvx
    ZenerVoltageInvalid, // ust
    ResultOutOfRange,    // the resistance is beyond the range of numbers: tstab
};

struct ZenerStabiliserResult {
    ZenerStabiliserOutcome outcome = ZenerStabiliserOutcome::Computed;
    // Rounded to 3 decimals; negative when the input voltage is below the zener voltage, which
    // the calculator shows as it comes out.
    double ballastResistance_kOhm = 0;
};

ZenerStabiliserResult computeZenerStabiliser(const ZenerStabiliserInput& input);

} // namespace kelvra
