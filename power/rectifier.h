// Design of a mains rectifier with a capacitor input filter fed from a 50 Hz transformer: the
// diodes' cutoff angle, the winding voltage and current, the diode currents, the filter capacitor
// and the transformer power, and one point of the load characteristic.
#pragma once

#include <array>
#include <string_view>

namespace kelvra {

// One rectifier circuit of the circuit list.
struct RectifierCircuit {
    std::string_view item;        // list text
    double pulsesPerPeriod;       // current pulses per mains period
    double resistanceCoefficient; // circuit coefficient of the winding resistance
    double diodesInSeries;        // diodes conducting in series
    double voltageFactor;         // winding voltage factor
    double currentFactor;         // winding current factor
    int drawing;                  // number of the circuit drawing
};

// The circuits in list order.
extern const std::array<RectifierCircuit, 4> rectifierCircuits;

// The circuit of a list text, or nullptr when the text names none.
const RectifierCircuit* rectifierCircuit(std::string_view text);

// The diodes' cutoff angle θ solving tan θ − θ = A, found by halving an angle step from 32°.
struct CutoffAngleSearch {
    bool found = false;   // false when no angle the search can reach meets the 1 % test
    double angle_deg = 0; // the last angle tried
    double angle_rad = 0;
    int halvings = 0; // how often the step was halved
};

// The search ends when tan θ − θ is within 1 % of A. Angles stay below 64°, so an A above about
// 0.94 is never met; the search then stops when the step no longer moves the angle (the search
// would repeat the same angle for ever from there) and reports that nothing was found.
CutoffAngleSearch findCutoffAngle(double lossParameterA);

// The window's state of the rectifier: the circuit of the last Start, the inputs as the last
// Start read them, and the values of the last successful design and load characteristic.
struct RectifierState {
    double pulsesPerPeriod = 0; // of the circuit taken at the last Start
    double resistanceCoefficient = 0;
    double diodesInSeries = 0;
    double voltageFactor = 0;
    double currentFactor = 0;
    double woundLegs = 0;           // of the core taken at the last Start
    double rectifiedVoltage_V = 0;  // U0 as last read
    double ripple = 0;              // as a fraction
    double loadCurrent_A = 0;       // I0 as last read
    double totalResistance_Ohm = 0; // winding plus diodes, one phase; 0 before any design
    double windingVoltage_V = 0;    // unrounded results of the last successful design
    double windingCurrent_A = 0;
    double peakDiodeCurrent_A = 0;
    double averageDiodeCurrent_A = 0;
    double effectiveDiodeCurrent_A = 0;
    double capacitance_F = 0;
    double characteristicCurrent_A = 0; // load current of the last successful load characteristic
    double characteristicVoltage_V = 0; // its output voltage, unrounded
};

enum class RectifierOutcome {
    Designed,
    NoCircuit,                   // no circuit chosen: error cue only
    NoCore,                      // no core chosen: error cue only
    RectifiedVoltageNotPositive, // message 5
    RippleBelowOnePercent,       // message 6
    LoadCurrentNotPositive,      // message 7
    RectifiedVoltageOutOfRange,  // beyond the number range (message 100)
    RippleOutOfRange,            // beyond the number range (message 100)
    LoadCurrentOutOfRange,       // beyond the number range, or the results overflow (message 100)
    CutoffAngleNotFound,         // the losses are too high for U0 at I0 (A above about 0.94):
                                 // a higher U0 or a lower I0 is needed (or U0 is absurdly high)
};

// One design. The circuit, the core, U0 and I0 are stored as read even when a later check fails
// (the load characteristic uses them); the results change only when the design succeeds.
RectifierOutcome designRectifier(RectifierState& state, std::string_view circuitText, std::string_view coreText,
                                 double rectifiedVoltage_V, double ripplePercent, double loadCurrent_A);

enum class LoadCharacteristicOutcome {
    Computed,
    NoLoadCurrent,       // the stored I0 is not positive: nothing happens
    CurrentOutOfRange,   // outside 0.1·I0 … 2·I0: message 8
    NoDesign,            // no successful design, or the stored U0 is unusable
    CutoffAngleNotFound, // the losses at this current are too high for the search
};

// Output voltage at another load current; the current and the voltage are kept only together, when
// computed. A new design forgets them.
LoadCharacteristicOutcome computeLoadCharacteristic(RectifierState& state, double loadCurrent_A);

// One cell of the rectifier's result memory: the shown values, rounded as the window shows them.
struct RectifierResultSet {
    double windingVoltage_V = 0;        // 1 decimal
    double windingCurrent_A = 0;        // 3 decimals
    double peakDiodeCurrent_A = 0;      // 3 decimals
    double averageDiodeCurrent_A = 0;   // 3 decimals
    double effectiveDiodeCurrent_A = 0; // 3 decimals
    double capacitance_uF = 0;          // integer part
    double power_W = 0;                 // unrounded voltage x current, rounded to 0 decimals
    double characteristicCurrent_A = 0; // as typed
    double characteristicVoltage_V = 0; // 1 decimal
};

inline constexpr int rectifierMemoryCells = 11;

// The result set of the state as it stands; the window shows its first seven values as the
// design's results and stores the whole set in a memory cell.
RectifierResultSet rectifierResultSet(const RectifierState& state);

} // namespace kelvra
