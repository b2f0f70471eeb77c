// Air-core coils of three kinds, a single-layer solenoid, a multilayer coil and a flat printed
// spiral: turns for a wanted inductance (the two wound kinds by an iteration that also settles
// the winding length) or the inductance of given turns, with an estimate of the constructive Q.
#pragma once

namespace kelvra {

enum class CoilKind { SingleLayer, Multilayer, Printed };
enum class CoilMode { Turns, Inductance };

struct CoilInput {
    double length_mm = 0;        // winding length l; not used by the printed coil
    double outerDiameter_mm = 0; // Dn; the diameter of a single-layer coil
    double innerDiameter_mm = 0; // Dv; multilayer and printed coil only
    double wireDiameter_mm = 0;  // d; Turns mode of the single-layer and multilayer coil only
    double value = 0;            // wanted inductance in uH (Turns mode) or turns (Inductance mode)
};

// Which check refused the run; the comment names the field to empty.
enum class CoilOutcome {
    Computed,
    LengthInvalid,         // not a positive finite number: dlkat
    OuterDiameterInvalid,  // diamkat
    InnerDiameterInvalid,  // diamkat1
    WireDiameterInvalid,   // dipro
    ValueInvalid,          // inkat
    InnerNotBelowOuter,    // Dv >= Dn leaves no winding depth: diamkat1
    TurnsRoundToZero,      // the wanted inductance needs less than half a turn: inkat
    LengthShrinksToZero,   // the wire is too thin to fill any positive length: dipro
    LengthAlternates,      // one 0.1 mm step jumps across the whole depth tolerance: dipro
    IterationLimitReached, // the length would run beyond any coil before settling: inkat
    ResultOutOfRange,      // a value beyond the range of numbers: dlkat (diamkat for printed)
};

struct CoilResult {
    CoilOutcome outcome = CoilOutcome::Computed;
    double turns = 0;              // Turns mode: whole turns, or tenths for the printed coil
    double inductance_uH = 0;      // Inductance mode: rounded to 2 decimals
    bool lengthShown = false;      // the printed coil shows no length
    double length_mm = 0;          // real length (single-layer turns, whole mm), settled length
                                   // (multilayer turns, unrounded) or the length as typed
    bool qualityEstimated = false; // single-layer coils, and the multilayer Inductance mode
    double quality = 0;            // rounded to whole units
    double qualityFrequency_MHz = 0;
    int passes = 0; // rounds of the turns iteration or search that ran
};

// Pass limits of the two length iterations: 0.1 mm per pass, so 20000 passes move the length by
// 2 m, far beyond any coil this calculator is meant for, and a Start that runs into the limit
// still ends in some tens of milliseconds.
inline constexpr int coilIterationPassLimit = 20000;
// A direction change of the multilayer iteration means it returns to a length it left; after
// this many the run is taken to alternate for ever.
inline constexpr int coilAlternationLimit = 100;

CoilResult computeCoil(CoilKind kind, CoilMode mode, const CoilInput& input);

} // namespace kelvra
