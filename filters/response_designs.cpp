#include "filters/response_designs.h"

#include <string>

namespace kelvra {
namespace {

const char* passiveWord(PassiveCharacteristic characteristic) {
    switch (characteristic) {
    case PassiveCharacteristic::Chebyshev:
        return "Чебышева";
    case PassiveCharacteristic::Cauer:
        return "Кауэра";
    default:
        return "Баттерворта";
    }
}

const char* activeWord(ActiveCharacteristic characteristic) {
    switch (characteristic) {
    case ActiveCharacteristic::Bessel:
        return "Бесселя";
    case ActiveCharacteristic::Chebyshev:
        return "Чебышева";
    default:
        return "Баттерворта";
    }
}

std::string title(const char* family, FilterKind kind, const char* word, int order) {
    return std::string(family) + (kind == FilterKind::LowPass ? " ФНЧ " : " ФВЧ ") + word + ", " +
           std::to_string(order) + " порядок";
}

ResponseShape shapeOf(FilterKind kind) {
    return kind == FilterKind::LowPass ? ResponseShape::LowPass : ResponseShape::HighPass;
}

} // namespace

ResponseDesign passiveFilterResponse(const LadderValues& ladder, PassiveCharacteristic characteristic,
                                     double cutoff_kHz) {
    return {ladderCircuit(ladder), cutoff_kHz * 1000, shapeOf(ladder.kind),
            title("Пассивный", ladder.kind, passiveWord(characteristic), ladder.order)};
}

ResponseDesign activeFilterResponse(const CascadeValues& cascade, ActiveCharacteristic characteristic,
                                    double cutoff_Hz) {
    return {cascadeCircuit(cascade), cutoff_Hz, shapeOf(cascade.kind),
            title("Активный", cascade.kind, activeWord(characteristic), cascade.order)};
}

ResponseDesign bandPassResponse(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF,
                                double centre_Hz) {
    return {bandPassCircuit(r1_kOhm, r2_kOhm, r3_kOhm, capacitance_nF), centre_Hz, ResponseShape::BandPass,
            "Активный полосовой фильтр"};
}

} // namespace kelvra
