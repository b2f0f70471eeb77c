// The texts of the pi-network window's dialogue: the explanations of the design limits, built from
// their pieces with the figures the design stopped at, and the prompts of its message and input boxes,
// each in the language the program speaks.
#pragma once

#include "amplifiers/pi_network.h"

#include <QString>

#include <string>

namespace kelvra {

QString twoSectionText();
QString newFiltrationPromptText();
QString qReservePromptText();

// The explanation shown in the dialogue area for a design that stopped with this outcome.
QString explanation(PiNetworkOutcome outcome, const PiNetworkFigures& figures);

// A text of the window (its views and its report included) in the language the program speaks.
std::string pkonturText(const char* source);

} // namespace kelvra
