#include "amplifiers/PkonturTexts.h"

#include "framework/number_rules.h"

namespace kelvra {

namespace {

// A number in a message: rounded, then in sign-position form.
QString num(double x, int decimals) { return QString::fromStdString(signPositionText(roundHalfEven(x, decimals))); }

QString blanks(int count) { return QString(count, QLatin1Char(' ')); }

// The explanations of the design limits, shown in the dialogue area. Each is joined from its
// pieces exactly as they stand, blanks and spellings included; the runs of blanks in the
// three-choice text set the choices apart in the wrapping box.
QString filtrationNotReachableText(double filtration, double unloadedQ) {
    return QStringLiteral("Для заданного коэффициента ") + QStringLiteral("фильтрации равного ") + num(filtration, 2) +
           QStringLiteral("дБ П-контур не выполним,") +
           QStringLiteral(" так как требуемое при этом значение QH нагруженного ") +
           QStringLiteral("П-контура превышает его добротность в режиме холостого ") + QStringLiteral("хода QX=") +
           num(unloadedQ, 2);
}

QString lowEfficiencyEnding(double etaPercent, double kk) {
    return QStringLiteral("из-за столь высокой добротности КПД ") +
           QStringLiteral("П-контура и передатчика в целом получаются чрезвычайно ") + QStringLiteral("низкими  КП=") +
           num(etaPercent, 2) + QStringLiteral("% и") + QStringLiteral(" КК=") + num(kk, 2) + QStringLiteral("%.") +
           QStringLiteral(" Вы можете: ");
}

QString lowEfficiencyChoicesText(double qopt, const QString& ending) {
    return QStringLiteral("Для обеспечения заданного коэффициента фильтрации ") +
           QStringLiteral("добротность QH нагруженного П-контура составила ") + num(qopt, 2) +
           QStringLiteral(". Однако") + ending + blanks(50) + QStringLiteral(" 1.Согласиться с полученным КПД   ") +
           blanks(78) + QStringLiteral("2.Допустить меньшее значение коэффициента фильтрации ") + blanks(30) +
           QStringLiteral("3.Усложнить схему выходного каскада передатчика.");
}

QString belowCriticalQText(double qk) {
    return QStringLiteral("Для получения необходимого коэффициента фильтрации ") +
           QStringLiteral("требуемая добротность П-контура получается меньшей, ") +
           QStringLiteral("чем критическое значение QK,равное ") + num(qk, 2) +
           QStringLiteral(". Такой П-контур невыполним. Поэтому необходимо ") +
           QStringLiteral("увеличить QH до значения QH=QK+KQ, где KQ=1,3...1,8 ") +
           QStringLiteral("коэффициент запаса по добротности. При этом следует ") +
           QStringLiteral("иметь в виду, что с возрастанием добротности QH ") +
           QStringLiteral("уменьшаются КПД П-контура и ширина его полосы пропускания.");
}

QString closeToCriticalQText(double qopt, double qk, double reserve, double etaPercent) {
    return QStringLiteral("Для обеспечения заданного коэффициента фильтрации ") +
           QStringLiteral("добротность П-контура составила ") + num(qopt, 2) + QStringLiteral(". Однако ") +
           QStringLiteral("QH получается в данном случае близкой ") +
           QStringLiteral("к критическому значению QK, равному ") + num(qk, 2) +
           QStringLiteral(". В результате этого режим работы выходного ") +
           QStringLiteral("каскада может оказаться нестабильным из-за повышенной ") +
           QStringLiteral("чувствительности параметров П-контура к изменениям ") +
           QStringLiteral("реактивной состовляющей входного сопротивления ") +
           QStringLiteral("фидера антенны. Что-бы повысить устойчивость П-контура ") +
           QStringLiteral("нужно увеличить QH до значения QH=QK*KQ, где") +
           QStringLiteral(" KQ=1,3...1,8 коэффициент запаса добротности.") +
           QStringLiteral(" При этом следует иметь в виду, что с возрастанием ") +
           QStringLiteral("добротности QH уменьшаются КПД П-контура  и ширина ") +
           QStringLiteral("его полосы пропускания. В данном случае имеем :") + QStringLiteral("KQ=") + num(reserve, 2) +
           QStringLiteral(" и КПД КП=") + num(etaPercent, 2) + QStringLiteral("%");
}

QString reserveNotReachableText(double reserve, double unloadedQ) {
    return QStringLiteral("Для заданного коэффициента запаса по добротности ") + QStringLiteral("равного KQ=") +
           num(reserve, 2) + QStringLiteral(" П-контур не выполним,") +
           QStringLiteral(" так как требуемое при этом значение QH нагруженного ") +
           QStringLiteral("П-контура превышает его добротность в режиме холостого ") + QStringLiteral("хода QX=") +
           num(unloadedQ, 2) + QStringLiteral("Уменьшить коэффициент запаса по добротности?");
}

QString lowEfficiencyAtMinimumCapacitanceText(double frequency, double loadedQ, const QString& ending) {
    return QStringLiteral("Для номинальной частоты ") + num(frequency, 2) + QStringLiteral("МГц при заданной ") +
           QStringLiteral("минимально допустимой емкости '") +
           QStringLiteral("схемы добротность нагруженного П-контура составила ") + num(loadedQ, 2) +
           QStringLiteral(". Однако ") + ending + QStringLiteral("согласиться с ") + QStringLiteral(" полученным КПД");
}

QString noCircuitAtMinimumCapacitanceText(double frequency, double unloadedQ) {
    return QStringLiteral("Для номинальной частоты ") + num(frequency, 2) +
           QStringLiteral("МГц при заданной минимально допустимой емкости ") +
           QStringLiteral("схемы П-контур не выполним, так как требуемое при этом ") +
           QStringLiteral("значение QH нагруженного П-контура превышает его ") +
           QStringLiteral("добротность в режиме холостого хода QX=") + num(unloadedQ, 2);
}

// Explanations of the designs this window refuses outright.
QString refusalText(PiNetworkOutcome outcome) {
    switch (outcome) {
    case PiNetworkOutcome::NoSecondHarmonic:
        return QStringLiteral("При угле отсечки 180 градусов анодный ток не содержит второй гармоники, "
                              "и расчет П-контура по ее подавлению теряет смысл. Выберите угол отсечки "
                              "меньше 180 градусов.");
    case PiNetworkOutcome::FiltrationSearchUnsettled:
        return QStringLiteral("Поиск добротности П-контура, обеспечивающей заданный коэффициент "
                              "фильтрации, не завершился за допустимое число шагов. Проверьте исходные "
                              "данные.");
    case PiNetworkOutcome::ReserveIterationUnsettled:
        return QStringLiteral("Расчет добротности П-контура с заданным запасом по добротности не "
                              "сошелся за допустимое число шагов. Задайте другое значение KQ.");
    default:
        return QStringLiteral("При заданных исходных данных величины расчета выходят за пределы "
                              "представимых чисел. Проверьте исходные данные.");
    }
}

const QString kLowerFiltrationQuestion = QStringLiteral(" Уменьшить коэффициент фильтрации ?");

} // namespace

const QString kTwoSectionMessage = QStringLiteral("Примените двухзвенный П-контур !");
const QString kNewFiltrationPrompt =
    QStringLiteral("Введите новое значение коэффициента фильтрации ") + QStringLiteral("(10 - 60)");
const QString kQReservePrompt =
    QStringLiteral("Введите новое значение запаса по добротности ") + QStringLiteral("(1.3-1.8)");

// The explanation of a design limit, with the figures the design stopped at.
QString explanation(PiNetworkOutcome outcome, const PiNetworkFigures& f) {
    const QString ending = lowEfficiencyEnding(f.circuitEfficiency_percent, f.outputStageEfficiency_percent);
    switch (outcome) {
    case PiNetworkOutcome::FiltrationNotReachable:
        return filtrationNotReachableText(f.filtration_dB, f.unloadedQ) + kLowerFiltrationQuestion;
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

} // namespace kelvra
