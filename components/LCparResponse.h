// The "АЧХ" of the LC circuit window: the resonance curves of the parallel and the series circuit
// built from the computed L and C with the band's loss resistance, each in dB relative to its peak,
// with the resonance frequency and the half-power band marked and their figures in a table.
#pragma once

#include "components/lc_resonance_curve.h"
#include "filters/ResponseView.h"

namespace kelvra {

ResponseCurve lcResponseCurve(const LcCircuitResult& result);

} // namespace kelvra
