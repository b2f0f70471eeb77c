/*
 * Builds the pi-network window's dialogue texts, each looked up through
 * QCoreApplication::translate under the single context "kelvra::Pkontur", so a catalogue entry
 * matches only when it is made under that context. Figures enter through num(), which rounds
 * half-even to the given decimals before writing the sign-position form, and every explanation
 * here asks for two decimals. explanation() picks the piece for a limit outcome and feeds it the
 * matching members of PiNetworkFigures. It sends each outcome it does not name to refusalText(),
 * whose texts quote no figures, while the prompts and pkonturText() stand on their own.
 */
#include "amplifiers/PkonturTexts.h"

#include "framework/number_rules.h"

#include <QCoreApplication>

namespace kelvra {

namespace {

// A number in a message: rounded, then in sign-position form.
QString num(double x, int decimals) { return QString::fromStdString(signPositionText(roundHalfEven(x, decimals))); }

// Used only by lowEfficiencyChoicesText; a count of 0 gives an empty string.
QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// The explanations of the design limits, shown in the dialogue area. Each reads exactly as it
// stands, blanks and spellings included, with the figures the design stopped at; the runs of blanks
// in the three-choice text set the choices apart in the wrapping box, so they stay outside the texts.
QString filtrationNotReachableText(double filtration, double unloadedQ) {
    // Both figures go in through one multi-argument arg() call, which fills %1 and %2 in a single
    // pass, so digits or markers inside a filled figure are not substituted again.
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для заданного коэффициента фильтрации равного %1дБ П-контур не выполним, так как требуемое при этом "
               "значение QH нагруженного П-контура превышает его добротность в режиме холостого хода QX=%2")
        .arg(num(filtration, 2), num(unloadedQ, 2));
}

// The shared tail of the two low-efficiency texts: explanation() passes the circuit efficiency as
// %1 and the output-stage efficiency as %2. The tail ends open, so each caller follows it with its
// choices or its closing phrase.
QString lowEfficiencyEnding(double etaPercent, double kk) {
    return QCoreApplication::translate("kelvra::Pkontur",
                                       "из-за столь высокой добротности КПД П-контура и передатчика в целом получаются "
                                       "чрезвычайно низкими  КП=%1% и КК=%2%. Вы можете: ")
        .arg(num(etaPercent, 2), num(kk, 2));
}

// Assembled as head with the Q, then the shared tail, then the three numbered choices, each
// translated on its own and preceded by 50, 78 and 30 blanks; changing a count moves where the
// wrapping box breaks the choices apart.
QString lowEfficiencyChoicesText(double qopt, const QString& ending) {
    return QCoreApplication::translate("kelvra::Pkontur", "Для обеспечения заданного коэффициента фильтрации "
                                                          "добротность QH нагруженного П-контура составила %1. Однако")
               .arg(num(qopt, 2)) +
           ending + blanks(50) + QCoreApplication::translate("kelvra::Pkontur", " 1.Согласиться с полученным КПД   ") +
           blanks(78) +
           QCoreApplication::translate("kelvra::Pkontur", "2.Допустить меньшее значение коэффициента фильтрации ") +
           blanks(30) + QCoreApplication::translate("kelvra::Pkontur", "3.Усложнить схему выходного каскада передатчика.");
}

// Quotes only the critical Q; the lower required Q that triggered this outcome is not given a
// figure.
QString belowCriticalQText(double qk) {
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для получения необходимого коэффициента фильтрации требуемая добротность П-контура получается меньшей, "
               "чем критическое значение QK,равное %1. Такой П-контур невыполним. Поэтому необходимо увеличить QH до "
               "значения QH=QK+KQ, где KQ=1,3...1,8 коэффициент запаса по добротности. При этом следует иметь в виду, "
               "что с возрастанием добротности QH уменьшаются КПД П-контура и ширина его полосы пропускания.")
        .arg(num(qk, 2));
}

// The efficiency quoted last is the search efficiency from the figures, not the circuit efficiency
// that the shared tail quotes.
QString closeToCriticalQText(double qopt, double qk, double reserve, double etaPercent) {
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для обеспечения заданного коэффициента фильтрации добротность П-контура составила %1. Однако QH "
               "получается в данном случае близкой к критическому значению QK, равному %2. В результате этого режим "
               "работы выходного каскада может оказаться нестабильным из-за повышенной чувствительности параметров "
               "П-контура к изменениям реактивной состовляющей входного сопротивления фидера антенны. Что-бы повысить "
               "устойчивость П-контура нужно увеличить QH до значения QH=QK*KQ, где KQ=1,3...1,8 коэффициент запаса "
               "добротности. При этом следует иметь в виду, что с возрастанием добротности QH уменьшаются КПД "
               "П-контура  и ширина его полосы пропускания. В данном случае имеем :KQ=%3 и КПД КП=%4%")
        .arg(num(qopt, 2), num(qk, 2), num(reserve, 2), num(etaPercent, 2));
}

// Ends in its own yes/no question, so explanation() appends nothing to it.
QString reserveNotReachableText(double reserve, double unloadedQ) {
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для заданного коэффициента запаса по добротности равного KQ=%1 П-контур не выполним, так как "
               "требуемое при этом значение QH нагруженного П-контура превышает его добротность в режиме холостого "
               "хода QX=%2Уменьшить коэффициент запаса по добротности?")
        .arg(num(reserve, 2), num(unloadedQ, 2));
}

// The tail goes in as the third argument, after frequency and loaded Q, so its text is inserted
// unchanged and the sentence closes with the agreement phrase that follows %3.
QString lowEfficiencyAtMinimumCapacitanceText(double frequency, double loadedQ, const QString& ending) {
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для номинальной частоты %1МГц при заданной минимально допустимой емкости 'схемы добротность "
               "нагруженного П-контура составила %2. Однако %3согласиться с  полученным КПД")
        .arg(num(frequency, 2), num(loadedQ, 2), ending);
}

// The same limit as filtrationNotReachableText, stated for the working frequency at the smallest
// allowed capacitance; unlike that case, no question is appended.
QString noCircuitAtMinimumCapacitanceText(double frequency, double unloadedQ) {
    return QCoreApplication::translate(
               "kelvra::Pkontur",
               "Для номинальной частоты %1МГц при заданной минимально допустимой емкости схемы П-контур не выполним, "
               "так как требуемое при этом значение QH нагруженного П-контура превышает его добротность в режиме "
               "холостого хода QX=%2")
        .arg(num(frequency, 2), num(unloadedQ, 2));
}

// Explanations of the designs this window refuses outright.
QString refusalText(PiNetworkOutcome outcome) {
    // Every case here has no figures to quote; the default covers NumbersOutOfRange and any other
    // outcome that neither this switch nor explanation() names.
    switch (outcome) {
    case PiNetworkOutcome::NoSecondHarmonic:
        return QCoreApplication::translate("kelvra::Pkontur",
                                           "При угле отсечки 180 градусов анодный ток не содержит второй гармоники, "
                                           "и расчет П-контура по ее подавлению теряет смысл. Выберите угол отсечки "
                                           "меньше 180 градусов.");
    case PiNetworkOutcome::FiltrationSearchUnsettled:
        return QCoreApplication::translate("kelvra::Pkontur",
                                           "Поиск добротности П-контура, обеспечивающей заданный коэффициент "
                                           "фильтрации, не завершился за допустимое число шагов. Проверьте исходные "
                                           "данные.");
    case PiNetworkOutcome::ReserveIterationUnsettled:
        return QCoreApplication::translate("kelvra::Pkontur",
                                           "Расчет добротности П-контура с заданным запасом по добротности не "
                                           "сошелся за допустимое число шагов. Задайте другое значение KQ.");
    default:
        return QCoreApplication::translate("kelvra::Pkontur",
                                           "При заданных исходных данных величины расчета выходят за пределы "
                                           "представимых чисел. Проверьте исходные данные.");
    }
}

} // namespace

QString twoSectionText() {
    return QCoreApplication::translate("kelvra::Pkontur", "Примените двухзвенный П-контур !");
}

// The ranges in this prompt and the next match the new-filtration-db and q-reserve questions of
// the calculator description.
QString newFiltrationPromptText() {
    return QCoreApplication::translate("kelvra::Pkontur", "Введите новое значение коэффициента фильтрации (10 - 60)");
}

QString qReservePromptText() {
    return QCoreApplication::translate("kelvra::Pkontur", "Введите новое значение запаса по добротности (1.3-1.8)");
}

// The explanation of a design limit, with the figures the design stopped at.
QString explanation(PiNetworkOutcome outcome, const PiNetworkFigures& f) {
    // Built before the switch and used only by the two low-efficiency cases; for every other
    // outcome it is discarded.
    const QString ending = lowEfficiencyEnding(f.circuitEfficiency_percent, f.outputStageEfficiency_percent);
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
        // The only case that appends a separately translated question after its limit text.
        return filtrationNotReachableText(f.filtration_dB, f.unloadedQ) +
               QCoreApplication::translate("kelvra::Pkontur", " Уменьшить коэффициент фильтрации ?");
    case PiNetworkOutcome::LowEfficiencyAtFiltrationQ:
        return lowEfficiencyChoicesText(f.filtrationQ, ending);
    case PiNetworkOutcome::BelowCriticalQ:
        return belowCriticalQText(f.criticalQ);
    case PiNetworkOutcome::CloseToCriticalQ:
        return closeToCriticalQText(f.filtrationQ, f.criticalQ, f.reserve, f.searchEfficiency_percent);
    case PiNetworkOutcome::ReserveNotReachable:
        return reserveNotReachableText(f.reserve, f.unloadedQ);
    case PiNetworkOutcome::NoCircuitAtMinimumCapacitance:
        return noCircuitAtMinimumCapacitanceText(f.frequency_MHz, f.unloadedQ);
    case PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance:
        return lowEfficiencyAtMinimumCapacitanceText(f.frequency_MHz, f.loadedQ, ending);
    default:
        return refusalText(outcome);
    }
}

// source has to be a text marked under the same context; with no translation loaded Qt returns
// source itself, and the result is handed back as a UTF-8 std::string.
std::string pkonturText(const char* source) {
    return QCoreApplication::translate("kelvra::Pkontur", source).toStdString();
}

} // namespace kelvra
