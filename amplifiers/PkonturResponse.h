// The "АЧХ" of the pi-network window: the transfer of the designed network from half to six times
// the working frequency relative to the carrier, the harmonics marked with their level in the load,
// the impedance the anode sees on a second axis, and the figures of the analysis in a table; its
// parts C1, L1, C2 go to the standard-parts panel beside the plot.
#pragma once

#include "amplifiers/pi_network_analysis.h"
#include "filters/ResponseView.h"

namespace kelvra {

ResponseCurve piNetworkResponseCurve(const BuiltPiNetwork& network, const PiNetworkAnalysis& analysis);

} // namespace kelvra
