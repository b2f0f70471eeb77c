// The texts of the pi-network window's dialogue: the explanations of the design limits, built from
// their pieces with the figures the design stopped at, and the prompts of its message and input boxes.
#pragma once

#include "amplifiers/pi_network.h"

#include <QString>

namespace kelvra {

extern const QString kTwoSectionMessage;
extern const QString kNewFiltrationPrompt;
extern const QString kQReservePrompt;

// The explanation shown in the dialogue area for a design that stopped with this outcome.
QString explanation(PiNetworkOutcome outcome, const PiNetworkFigures& figures);

} // namespace kelvra
