// The designs of the filter calculators as their plots and netlists show them: the circuit of the
// values shown, the marked frequency and the title naming the design in the windows' words, made
// once here so that a window and the command line describe a design alike.
#pragma once

#include "filters/frequency_response.h"
#include "filters/stripline_filter.h"

namespace kelvra {

// A passive ladder, e.g. "Пассивный ФНЧ Чебышева, 7 порядок".
ResponseDesign passiveFilterResponse(const LadderValues& ladder, PassiveCharacteristic characteristic,
                                     double cutoff_kHz);
// An op-amp cascade, e.g. "Активный ФВЧ Бесселя, 4 порядок".
ResponseDesign activeFilterResponse(const CascadeValues& cascade, ActiveCharacteristic characteristic,
                                    double cutoff_Hz);
// The multiple-feedback band-pass of the shown resistances (kOhm) and its capacitors (nF).
ResponseDesign bandPassResponse(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF,
                                double centre_Hz);

// A coupled-strip filter's title, e.g. "Полосковый фильтр Баттерворта, 3 порядок"; its word is the
// characteristic's.
TitleWording striplineFilterWording(StriplineCharacteristic characteristic, int order);

} // namespace kelvra
