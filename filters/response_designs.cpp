/*
 * Builds each calculator's ResponseDesign from its values. Each public function makes the circuit
 * with ladderCircuit, cascadeCircuit or bandPassCircuit, converts the marked frequency to hertz
 * and maps the filter kind to a shape. It also assembles a TitleWording of pattern, characteristic
 * word and order, which worded fills into a title through filledTitle. QT_TRANSLATE_NOOP only
 * marks each text for extraction under the ResponsePlot context and yields the text unchanged.
 */
#include "filters/response_designs.h"

#include "framework/translatable.h"

#include <string>
#include <utility>

namespace kelvra {
namespace {

// Every characteristic other than Chebyshev and Cauer, Butterworth included, takes the Butterworth
// word through default.
const char* passiveWord(PassiveCharacteristic characteristic) {
    switch (characteristic) {
    case PassiveCharacteristic::Chebyshev:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Чебышева");
    case PassiveCharacteristic::Cauer:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Кауэра");
    default:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Баттерворта");
    }
}

const char* activeWord(ActiveCharacteristic characteristic) {
    switch (characteristic) {
    case ActiveCharacteristic::Bessel:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Бесселя");
    case ActiveCharacteristic::Chebyshev:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Чебышева");
    default:
        return QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Баттерворта");
    }
}

// The patterns by family and type, as the title names them.
const char* passivePattern(FilterKind kind) {
    // %1 takes the characteristic's word and %2 the order, the same order in which the wording's
    // fields are given below.
    return kind == FilterKind::LowPass ? QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Пассивный ФНЧ %1, %2 порядок")
                                       : QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Пассивный ФВЧ %1, %2 порядок");
}

const char* activePattern(FilterKind kind) {
    return kind == FilterKind::LowPass ? QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Активный ФНЧ %1, %2 порядок")
                                       : QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Активный ФВЧ %1, %2 порядок");
}

// Any kind other than LowPass maps to HighPass; the band-pass design sets its shape directly.
ResponseShape shapeOf(FilterKind kind) {
    return kind == FilterKind::LowPass ? ResponseShape::LowPass : ResponseShape::HighPass;
}

// Both the filled title and the wording it came from are stored in the design.
ResponseDesign worded(FilterCircuit circuit, double marked_Hz, ResponseShape shape, TitleWording wording) {
    return {.circuit = std::move(circuit),
            .markedFrequency_Hz = marked_Hz,
            .shape = shape,
            .title = filledTitle(wording),
            .wording = wording};
}

} // namespace

ResponseDesign passiveFilterResponse(const LadderValues& ladder, PassiveCharacteristic characteristic,
                                     double cutoff_kHz) {
    // The passive calculator gives its cutoff in kilohertz, so it is multiplied by 1000 here; the
    // active and band-pass versions take hertz.
    return worded(ladderCircuit(ladder), cutoff_kHz * 1000, shapeOf(ladder.kind),
                  {passivePattern(ladder.kind), passiveWord(characteristic), ladder.order});
}

ResponseDesign activeFilterResponse(const CascadeValues& cascade, ActiveCharacteristic characteristic,
                                    double cutoff_Hz) {
    return worded(cascadeCircuit(cascade), cutoff_Hz, shapeOf(cascade.kind),
                  {activePattern(cascade.kind), activeWord(characteristic), cascade.order});
}

ResponseDesign bandPassResponse(double r1_kOhm, double r2_kOhm, double r3_kOhm, double capacitance_nF,
                                double centre_Hz) {
    // The band-pass wording has only a pattern, with no word or order.
    return worded(bandPassCircuit(r1_kOhm, r2_kOhm, r3_kOhm, capacitance_nF), centre_Hz, ResponseShape::BandPass,
                  {QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Активный полосовой фильтр")});
}

// Any characteristic other than Butterworth takes the Chebyshev word.
TitleWording striplineFilterWording(StriplineCharacteristic characteristic, int order) {
    return {QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Полосковый фильтр %1, %2 порядок"),
            characteristic == StriplineCharacteristic::Butterworth
                ? QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Баттерворта")
                : QT_TRANSLATE_NOOP("kelvra::ResponsePlot", "Чебышева"),
            order};
}

} // namespace kelvra
