// The filter calculators: passive ladders, active low- and high-pass filters, the active
// band-pass filter, the stripline band-pass filter and its coupled section.
#include "calc/registry.h"

#include "filters/active_filter.h"
#include "filters/bandpass.h"
#include "filters/component_value.h"
#include "filters/coupled_section.h"
#include "filters/passive_filter.h"
#include "filters/stripline_filter.h"

namespace kelvra::cli {

namespace {

const std::vector<Choice> kKinds{{"low-pass", "low-pass"}, {"high-pass", "high-pass"}};

FilterKind kindOf(Run& run) { return run.item("kind") == "high-pass" ? FilterKind::HighPass : FilterKind::LowPass; }

constexpr OutcomeRefusal<PassiveFilterOutcome> kPassiveRefusals[] = {
    {PassiveFilterOutcome::OrderCannotBeServed, "order", "must be 3, 5, 7 or 9"},
    {PassiveFilterOutcome::CauerBelowFifthOrder, "order", "a Cauer filter needs order 5 or more"},
    {PassiveFilterOutcome::LoadResistanceCannotBeServed, "load-resistance-ohm", "cannot be served"},
    {PassiveFilterOutcome::CutoffFrequencyCannotBeServed, "cutoff-frequency-khz", "cannot be served"},
};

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
    refuseOutcome(run, r.outcome, kPassiveRefusals);
    // Odd cells are the capacitors, even cells the inductors, in both kinds.
    for (int k = 1; k <= r.order; ++k) {
        if (k % 2 == 1) {
            run.show(QString("c%1").arg(k), r.element[std::size_t(k)], kShownAsComputed, "nF");
            continue;
        }
        run.show(QString("l%1").arg(k), r.element[std::size_t(k)], kShownAsComputed, "uH");
        if (chosen == PassiveCharacteristic::Cauer)
            run.show(QString("c%1-resonating").arg(k), r.resonatingCapacitor_nF[std::size_t(k)], kShownAsComputed,
                     "nF");
    }
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<ActiveFilterOutcome> kActiveRefusals[] = {
    {ActiveFilterOutcome::CutoffFrequencyCannotBeServed, "cutoff-frequency-hz", "cannot be served"},
    {ActiveFilterOutcome::OrderCannotBeServed, "order", "must be 2 to 6"},
    {ActiveFilterOutcome::FixedComponentCannotBeServed, nullptr, "the fixed component cannot be served"},
};

void activeFilter(Run& run) {
    const FilterKind kind = kindOf(run);
    const QString characteristic = run.item("characteristic");
    const double cutoff = run.positive("cutoff-frequency-hz");
    const double order = run.positive("order");
    const char* fixedName = kind == FilterKind::LowPass ? "resistance-kohm" : "capacitance-uf";
    const double fixed = run.positive(fixedName);
    const ActiveCharacteristic chosen = characteristic == "bessel"      ? ActiveCharacteristic::Bessel
                                        : characteristic == "chebyshev" ? ActiveCharacteristic::Chebyshev
                                                                        : ActiveCharacteristic::Butterworth;
    const ActiveFilterResult r = designActiveFilter({kind, chosen, int(order), cutoff, fixed});
    if (r.outcome == ActiveFilterOutcome::FixedComponentCannotBeServed)
        run.refuse(fixedName, "cannot be served");
    refuseOutcome(run, r.outcome, kActiveRefusals);
    if (kind == FilterKind::LowPass) {
        run.show("r1", r.biasResistor_kOhm, kShownAsComputed, "kOhm");
        for (int i = 1; i <= r.order; ++i)
            run.show(QString("c%1").arg(i), r.capacitor_uF[std::size_t(i)], kShownAsComputed, "uF");
    } else {
        for (int i = 1; i <= r.order; ++i)
            run.show(QString("r%1").arg(i), r.resistor_kOhm[std::size_t(i)], kShownAsComputed, "kOhm");
    }
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<BandPassOutcome> kBandPassRefusals[] = {
    {BandPassOutcome::BandTooWideForGain, "bandwidth-khz",
     "too wide for the gain: twice the squared Q must exceed the gain"},
    {BandPassOutcome::ResultOutOfRange, nullptr, "a resistance is beyond the range of numbers"},
};

void bandPassFilter(Run& run) {
    const double centre = run.positive("centre-frequency-khz");
    const double band = run.positive("bandwidth-khz");
    const double gain = run.positive("gain");
    const double capacitance = run.positive("capacitance-nf");
    const BandPassResult r = designBandPass({centre, band, gain, capacitance});
    refuseOutcome(run, r.outcome, kBandPassRefusals);
    // Each resistance keeps three significant digits where its decimals would show fewer.
    run.show("r1", roundComponent(r.design.r1_kOhm, 2), kShownAsComputed, "kOhm");
    run.show("r2", roundComponent(r.design.r2_kOhm, 2), kShownAsComputed, "kOhm");
    run.show("r3", roundComponent(r.design.r3_kOhm, 3), kShownAsComputed, "kOhm");
    run.show("q", r.design.q, kShownAsComputed, "");
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<StriplineFilterOutcome> kStriplineRefusals[] = {
    {StriplineFilterOutcome::OrderCannotBeServed, "order", "must be 2 to 9"},
    {StriplineFilterOutcome::ChebyshevBelowThirdOrder, "order", "a Chebyshev filter needs order 3 or more"},
    {StriplineFilterOutcome::LoadResistanceCannotBeServed, "load-resistance-ohm", "cannot be served"},
    {StriplineFilterOutcome::LowerEdgeCannotBeServed, "lower-edge-mhz", "cannot be served"},
    {StriplineFilterOutcome::UpperEdgeCannotBeServed, "upper-edge-mhz", "must be above the lower edge"},
    {StriplineFilterOutcome::FoilThicknessCannotBeServed, "foil-thickness-mm",
     "must be less than four times the substrate thickness"},
    {StriplineFilterOutcome::SubstrateThicknessCannotBeServed, "substrate-thickness-mm", "cannot be served"},
    {StriplineFilterOutcome::PermittivityCannotBeServed, "permittivity", "must be 1 or more"},
};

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
    refuseOutcome(run, r.outcome, kStriplineRefusals);
    run.show("centre-frequency", r.centreFrequencyShown_MHz, kShownAsComputed, "MHz");
    // The window's own message, naming the section and its limit; the centre frequency stays shown.
    if (r.outcome == StriplineFilterOutcome::SectionCannotBeMade)
        run.refuse(QString(), QString::fromStdString(sectionRefusalText(r)), "section-cannot-be-made");
    // The rows are shown in sign-position form, as the window writes them.
    for (std::size_t k = 0; k < r.sections.size(); ++k) {
        const StriplineSection& s = r.sections[k];
        run.showSigned(QString("w%1-width").arg(k), s.width_mm, "mm");
        run.showSigned(QString("w%1-length").arg(k), s.length_mm, "mm");
        run.showSigned(QString("s%1-gap").arg(k), s.gap_mm, "mm");
    }
    run.setOutcome("designed");
}

constexpr OutcomeRefusal<CoupledSectionOutcome> kCoupledRefusals[] = {
    {CoupledSectionOutcome::ImpedanceCannotBeServed, nullptr, "an impedance cannot be served"},
    {CoupledSectionOutcome::SubstrateThicknessCannotBeServed, "substrate-thickness-mm", "cannot be served"},
    {CoupledSectionOutcome::FoilThicknessCannotBeServed, "foil-thickness-mm",
     "must be less than four times the substrate thickness"},
    {CoupledSectionOutcome::PermittivityCannotBeServed, "permittivity", "must be 1 or more"},
    {CoupledSectionOutcome::CentreFrequencyCannotBeServed, "centre-frequency-mhz", "cannot be served"},
    {CoupledSectionOutcome::BandwidthCannotBeServed, "bandwidth-mhz", "must be below twice the centre frequency"},
};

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
    refuseOutcome(run, r.outcome, kCoupledRefusals);
    // A section that cannot be made: the same message as the filter gives for its first section.
    if (r.outcome != CoupledSectionOutcome::Converged) {
        StriplineFilterResult one;
        one.outcome = StriplineFilterOutcome::SectionCannotBeMade;
        one.refusedSection = 0;
        one.refusal = r;
        one.evenModeImpedance_ohm[0] = in.evenModeImpedance_ohm;
        one.oddModeImpedance_ohm[0] = in.oddModeImpedance_ohm;
        run.refuse(QString(), QString::fromStdString(sectionRefusalText(one)), "section-cannot-be-made");
    }
    run.show("width", r.width_mm, 2, "mm");
    run.show("gap", r.gap_mm, 2, "mm");
    run.show("length", r.length_mm, 2, "mm");
    run.setOutcome("designed");
}

} // namespace

void addFilterCalculators(std::vector<Calculator>& list) {
    list.push_back(
        {"passive-filter",
         "Passive LC ladder low- or high-pass filter",
         "Odd-order ladder for equal source and load resistance: capacitors c1, c3, ... and inductors "
         "l2, l4, ...; a Cauer filter adds the resonating capacitor of each inductor.",
         {choiceInput("kind", "Filter type", kKinds, "low-pass"),
          choiceInput("characteristic", "Characteristic",
                      {{"butterworth", "butterworth"}, {"chebyshev", "chebyshev"}, {"cauer", "cauer"}}, "butterworth"),
          numberInput("order", "Order: 3, 5, 7 or 9"), numberInput("load-resistance-ohm", "Load resistance, Ohm"),
          numberInput("cutoff-frequency-khz", "Cutoff frequency, kHz")},
         passiveFilter});
    list.push_back(
        {"active-filter",
         "Active low- or high-pass filter of order 2 to 6",
         "Low-pass: all resistors equal (--resistance-kohm), the capacitors follow. High-pass: all "
         "capacitors equal (--capacitance-uf), the resistors follow.",
         {choiceInput("kind", "Filter type", kKinds, "low-pass"),
          choiceInput("characteristic", "Characteristic (low-pass)",
                      {{"bessel", "bessel"}, {"butterworth", "butterworth"}, {"chebyshev", "chebyshev"}}, "bessel"),
          numberInput("order", "Order, 2 to 6"), numberInput("cutoff-frequency-hz", "Cutoff frequency, Hz"),
          numberInput("resistance-kohm", "Low-pass: the resistors, kOhm"),
          numberInput("capacitance-uf", "High-pass: the capacitors, uF"), oldName("resistor-kohm", "resistance-kohm"),
          oldName("capacitor-uf", "capacitance-uf")},
         activeFilter});
    list.push_back(
        {"band-pass-filter",
         "Active band-pass filter with multiple feedback",
         "R1, R2, R3 of the second-order band-pass filter on one operational amplifier.",
         {numberInput("centre-frequency-khz", "Centre frequency, kHz"), numberInput("bandwidth-khz", "Band width, kHz"),
          numberInput("gain", "Gain at the centre frequency"),
          numberInput("capacitance-nf", "Each of the two capacitors, nF")},
         bandPassFilter});
    list.push_back({"stripline-filter",
                    "Band-pass filter of coupled stripline resonators",
                    "Width, length and gap of the n + 1 coupled sections.",
                    {choiceInput("characteristic", "Characteristic",
                                 {{"butterworth", "butterworth"}, {"chebyshev", "chebyshev"}}, "butterworth"),
                     numberInput("order", "Order, 2 to 9"), numberInput("load-resistance-ohm", "Load resistance, Ohm"),
                     numberInput("lower-edge-mhz", "Lower edge of the pass band, MHz"),
                     numberInput("upper-edge-mhz", "Upper edge of the pass band, MHz"),
                     numberInput("foil-thickness-mm", "Foil thickness, mm"),
                     numberInput("substrate-thickness-mm", "Substrate thickness, mm"),
                     numberInput("permittivity", "Relative permittivity of the substrate")},
                    striplineFilter});
    list.push_back({"coupled-section",
                    "One coupled microstrip section",
                    "Strip width and gap for an even- and odd-mode impedance, and the quarter-wave length.",
                    {numberInput("even-mode-impedance-ohm", "Even-mode impedance, Ohm"),
                     numberInput("odd-mode-impedance-ohm", "Odd-mode impedance, Ohm"),
                     numberInput("substrate-thickness-mm", "Substrate thickness, mm"),
                     numberInput("foil-thickness-mm", "Foil thickness, mm"),
                     numberInput("permittivity", "Relative permittivity of the substrate"),
                     numberInput("centre-frequency-mhz", "Centre frequency, MHz"),
                     InputDefinition{"bandwidth-mhz", "Pass band the section serves, MHz; 0: length trimmed at the centre", {}, "0", false}},
                    coupledSection});
}

} // namespace kelvra::cli
