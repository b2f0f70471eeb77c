// The filter calculators: passive ladders, active low- and high-pass filters, the active
// band-pass filter, the stripline band-pass filter and its coupled section.
#include "calc/registry.h"
#include "calc/standard_part_results.h"

#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/component_value.h"
#include "filters/coupled_section.h"
#include "filters/filter_descriptions.h"
#include "filters/passive_filter.h"
#include "filters/response_designs.h"
#include "filters/spice_netlist.h"
#include "filters/standard_parts.h"
#include "filters/stripline_filter.h"

#include <cmath>

namespace kelvra::cli {

namespace {

FilterKind kindOf(Run& run) { return run.item("kind") == "high-pass" ? FilterKind::HighPass : FilterKind::LowPass; }

void passiveFilter(Run& run) {
    const FilterKind kind = kindOf(run);
    const QString characteristic = run.item("characteristic");
    const double order = run.positive("order");
    const double load = run.positive("load-resistance-ohm");
    const double cutoff = run.positive("cutoff-frequency-khz");
    const PassiveCharacteristic chosen = characteristic == "cauer"       ? PassiveCharacteristic::Cauer
                                         : characteristic == "chebyshev" ? PassiveCharacteristic::Chebyshev
                                                                         : PassiveCharacteristic::Butterworth;
    const PassiveFilterResult r = designPassiveFilter({kind, chosen, int(order), load, cutoff});
    refuseOutcome<PassiveFilterOutcome>(run, r.outcome, describe::kPassiveFilterOutcomes);
    const bool cauer = chosen == PassiveCharacteristic::Cauer;
    // Odd cells are the capacitors, even cells the inductors, in both kinds.
    std::vector<PartResult> standardNames;
    for (int k = 1; k <= r.order; ++k) {
        if (k % 2 == 1) {
            run.showNumbered("c#", k, r.element[std::size_t(k)]);
            standardNames.push_back({"c#-standard", k});
            continue;
        }
        run.showNumbered("l#", k, r.element[std::size_t(k)]);
        standardNames.push_back({"l#-standard", k});
        if (cauer) {
            run.showNumbered("c#-resonating", k, r.resonatingCapacitor_nF[std::size_t(k)]);
            standardNames.push_back({"c#-resonating-standard", k});
        }
    }
    const LadderValues ladder{kind, r.order, load, r.element, cauer ? r.resonatingCapacitor_nF : PrototypeCells{}};
    showStandardParts(run, passiveFilterParts(ladder, chosen != PassiveCharacteristic::Butterworth, cutoff * 1000),
                      standardNames);
    run.setNetlist(designNetlist(passiveFilterResponse(ladder, chosen, cutoff)));
    run.setOutcome("designed");
}

void activeFilter(Run& run) {
    const FilterKind kind = kindOf(run);
    const QString characteristic = run.item("characteristic");
    const double cutoff = run.positive("cutoff-frequency-hz");
    const double order = run.positive("order");
    const bool low = kind == FilterKind::LowPass;
    const char* fixedName = low ? "resistance-kohm" : "capacitance-uf";
    const double fixed = run.positive(fixedName);
    const ActiveCharacteristic chosen = characteristic == "bessel"      ? ActiveCharacteristic::Bessel
                                        : characteristic == "chebyshev" ? ActiveCharacteristic::Chebyshev
                                                                        : ActiveCharacteristic::Butterworth;
    const ActiveFilterResult r = designActiveFilter({kind, chosen, int(order), cutoff, fixed});
    refuseOutcome<ActiveFilterOutcome>(run, r.outcome, describe::kActiveFilterOutcomes, {{"rekos", fixedName}});
    std::vector<PartResult> standardNames{{low ? "resistance-standard" : "capacitance-standard", 0}};
    if (low) {
        run.show("r1", r.biasResistor_kOhm);
        standardNames.push_back({"r1-standard", 1});
    }
    for (int i = 1; i <= r.order; ++i) {
        run.showNumbered(low ? "c#" : "r#", i, low ? r.capacitor_uF[std::size_t(i)] : r.resistor_kOhm[std::size_t(i)]);
        standardNames.push_back({low ? "c#-standard" : "r#-standard", i});
    }
    const CascadeValues cascade{kind, r.order, fixed, r.biasResistor_kOhm, low ? r.capacitor_uF : r.resistor_kOhm};
    showStandardParts(run, activeFilterParts(cascade, chosen == ActiveCharacteristic::Chebyshev, cutoff), standardNames);
    run.setNetlist(designNetlist(activeFilterResponse(cascade, chosen, cutoff)));
    run.setOutcome("designed");
}

void bandPassFilter(Run& run) {
    const double centre = run.positive("centre-frequency-khz");
    const double band = run.positive("bandwidth-khz");
    const double gain = run.positive("gain");
    const double capacitance = run.positive("capacitance-nf");
    const BandPassResult r = designBandPass({centre, band, gain, capacitance});
    refuseOutcome<BandPassOutcome>(run, r.outcome, describe::kBandPassFilterOutcomes);
    run.show("r1", r.design.r1Shown_kOhm);
    run.show("r2", r.design.r2Shown_kOhm);
    run.show("r3", r.design.r3Shown_kOhm);
    run.show("q", r.design.q);
    showStandardParts(run,
                      bandPassParts(r.design.r1Shown_kOhm, r.design.r2Shown_kOhm, r.design.r3Shown_kOhm, capacitance,
                                    r.design.centreFrequency_Hz),
                      {{"r1-standard", 1}, {"r2-standard", 2}, {"r3-standard", 3}, {"capacitance-standard", 0}});
    run.setNetlist(designNetlist(bandPassResponse(r.design.r1Shown_kOhm, r.design.r2Shown_kOhm, r.design.r3Shown_kOhm,
                                                  capacitance, r.design.centreFrequency_Hz)));
    run.setOutcome("designed");
}

// A section that cannot be made is refused with the window's own message, naming the section and
// its limit, under the outcome name its description gives.
[[noreturn]] void refuseSection(Run& run, const StriplineFilterResult& r) {
    const auto& row = *findOutcome<StriplineFilterOutcome>(describe::kStriplineFilterOutcomes,
                                                           StriplineFilterOutcome::SectionCannotBeMade);
    run.refuse(QString(), QString::fromStdString(sectionRefusalText(r)),
               QString::fromUtf8(row.name.data(), qsizetype(row.name.size())));
}

void striplineFilter(Run& run) {
    StriplineFilterInput in;
    in.order = int(run.positive("order"));
    in.characteristic = run.item("characteristic") == "chebyshev" ? StriplineCharacteristic::Chebyshev
                                                                  : StriplineCharacteristic::Butterworth;
    in.loadResistance_ohm = run.positive("load-resistance-ohm");
    in.lowerEdge_MHz = run.positive("lower-edge-mhz");
    in.upperEdge_MHz = run.positive("upper-edge-mhz");
    in.foilThickness_mm = run.positive("foil-thickness-mm");
    in.substrateThickness_mm = run.positive("substrate-thickness-mm");
    in.permittivity = run.positive("permittivity");
    const StriplineFilterResult r = designStriplineFilter(in);
    const bool sectionRefused = r.outcome == StriplineFilterOutcome::SectionCannotBeMade;
    if (!sectionRefused)
        refuseOutcome<StriplineFilterOutcome>(run, r.outcome, describe::kStriplineFilterOutcomes);
    run.show("centre-frequency", r.centreFrequencyShown_MHz);
    // The centre frequency stays shown.
    if (sectionRefused)
        refuseSection(run, r);
    for (std::size_t k = 0; k < r.sections.size(); ++k) {
        const StriplineSection& s = r.sections[k];
        run.showNumbered("w#-width", int(k), s.width_mm);
        run.showNumbered("w#-length", int(k), s.length_mm);
        run.showNumbered("s#-gap", int(k), s.gap_mm);
    }
    run.setOutcome("designed");
}

void coupledSection(Run& run) {
    CoupledSectionInput in;
    in.evenModeImpedance_ohm = run.positive("even-mode-impedance-ohm");
    in.oddModeImpedance_ohm = run.positive("odd-mode-impedance-ohm");
    in.substrateThickness_mm = run.positive("substrate-thickness-mm");
    in.foilThickness_mm = run.positive("foil-thickness-mm");
    in.permittivity = run.positive("permittivity");
    in.centreFrequency_Hz = run.positive("centre-frequency-mhz") * 1e6;
    in.fractionalBandwidth = run.number("bandwidth-mhz") * 1e6 / in.centreFrequency_Hz;
    const CoupledSectionResult r = synthesizeCoupledSection(in);
    refuseOutcome<CoupledSectionOutcome>(run, r.outcome, describe::kCoupledSectionOutcomes);
    // A section that cannot be made: the same message as the filter gives for its first section.
    if (r.outcome != CoupledSectionOutcome::Converged) {
        StriplineFilterResult one;
        one.outcome = StriplineFilterOutcome::SectionCannotBeMade;
        one.refusedSection = 0;
        one.refusal = r;
        one.evenModeImpedance_ohm[0] = in.evenModeImpedance_ohm;
        one.oddModeImpedance_ohm[0] = in.oddModeImpedance_ohm;
        refuseSection(run, one);
    }
    run.show("width", r.width_mm);
    run.show("gap", r.gap_mm);
    run.show("length", r.length_mm);
    run.setOutcome("designed");
}

} // namespace

void addFilterCalculators(std::vector<Calculator>& list) {
    list.push_back(writingNetlist(describedCalculator(describe::kPassiveFilter, passiveFilter)));
    list.push_back(writingNetlist(describedCalculator(describe::kActiveFilter, activeFilter)));
    list.push_back(writingNetlist(describedCalculator(describe::kBandPassFilter, bandPassFilter)));
    list.push_back(describedCalculator(describe::kStriplineFilter, striplineFilter));
    list.push_back(describedCalculator(describe::kCoupledSection, coupledSection));
}

} // namespace kelvra::cli
