// The amplifier calculators as kelvra-calc, their windows and their reports know them.
#pragma once

#include "amplifiers/bipolar_amplifier.h"
#include "amplifiers/cutoff_angle_tables.h"
#include "amplifiers/fet_amplifier.h"
#include "amplifiers/pi_network.h"
#include "amplifiers/transistor_tables.h"
#include "amplifiers/tube_common_cathode.h"
#include "amplifiers/tube_common_grid.h"
#include "filters/filter_descriptions.h"
#include "framework/calculator_description.h"

#include <array>

namespace kelvra::describe {

// The cutoff angles of an angle table: the number of degrees, the list text of the windows with
// its minute sign.
template <class Rows>
std::vector<ChoiceDescription> cutoffAngleChoices(const Rows& rows) {
    // One choice per table row, in table order. The word drops a single trailing minute sign while
    // the list text keeps it, so an item 45' gives the choice {45, 45'}, and an item without the
    // sign gives the same string twice.
    std::vector<ChoiceDescription> choices;
    for (const auto& row : rows) {
        std::string_view degrees = row.item;
        // remove_suffix(0) changes nothing, so at most one trailing apostrophe is removed.
        degrees.remove_suffix(degrees.ends_with('\'') ? 1 : 0);
        // degrees only views row.item's characters, so both texts are copied into std::string
        // here; the word comes first and the list text second.
        choices.push_back({std::string(degrees), std::string(row.item)});
    }
    return choices;
}

// The types of a transistor table, each its own word and list text.
template <class Rows>
std::vector<ChoiceDescription> transistorTypeChoices(const Rows& rows) {
    // Each type name serves both as the command-line word and as the text in the window's list.
    std::vector<ChoiceDescription> choices;
    for (const auto& row : rows)
        choices.push_back({std::string(row.type), std::string(row.type)});
    return choices;
}

// The inputs of a transistor stage, the two windows' controls alike: the type from `types`, the
// cutoff angle from `angles`, the supply voltage, the power and the upper frequency.
constexpr std::array<InputDescription, 5> transistorStageInputs(ChoiceList types, ChoiceList angles) {
    // Both transistor windows read their inputs through these names and fields, so Tranbi and
    // Tranpo must keep the field names tranbox, ubox, Napit, Kolpow and Hifi. latinSpellings is
    // set on the transistor type alone. The three numbers use the short positional form: name,
    // help, field.
    return {{{.name = "transistor",
              .help = "Transistor type",
              .field = "tranbox",
              .kind = InputKind::Choice,
              .choices = types,
              .latinSpellings = true},
             {.name = "cutoff-angle-deg",
              .help = "Cutoff angle, degrees",
              .field = "ubox",
              .kind = InputKind::Choice,
              .choices = angles},
             {"supply-voltage-v", "Supply voltage, V", "Napit"},
             {"output-power-w", "Oscillating power, W", "Kolpow"},
             {"upper-frequency-mhz", "Upper frequency of the amplifier, MHz", "Hifi"}}};
}

// ---- the bipolar stage (window Tranbi)

inline constexpr auto kBipolarAmplifierInputs =
    transistorStageInputs([] { return transistorTypeChoices(bipolarTransistorTypes()); },
                          [] { return cutoffAngleChoices(bipolarCutoffAngles()); });
// Rows are name, unit, decimals, field, and Tranbi::calculate fills every one. Decimals differ by
// figure: the peak collector voltage is shown whole, while the collector load resistance has two
// places. Efficiency and gain carry no unit.
inline constexpr ResultDescription kBipolarAmplifierResults[] = {
    {"collector-voltage-amplitude", "V", 2, "txtAmpkol"},
    {"peak-collector-voltage", "V", 0, "txtMaxkolnap"},
    {"peak-collector-current", "A", 2, "txtMaxkoltok"},
    {"collector-current-amplitude", "A", 2, "txtTokgar"},
    {"collector-direct-current", "A", 2, "txtTokpos"},
    {"supply-power", "W", 1, "txtPowpod"},
    {"collector-efficiency", "", 2, "txtKpd"},
    {"collector-dissipation", "W", 1, "txtPowrask"},
    {"collector-load-resistance", "Ohm", 2, "txtNag"},
    {"drive-power", "W", 2, "txtVoz"},
    {"power-gain", "", 0, "txtUsil"},
    {"input-current-amplitude", "A", 2, "txtVxodtok"},
    {"added-input-resistor", "Ohm", 1, "txtRez"},
    {"input-resistance", "Ohm", 2, "txtVxodsop"},
    {"transistor-dissipation", "W", 1, "txtPowrast"},
};
// The transistor's limits leave the fields as typed; the inputs the formulas cannot serve are
// emptied.
inline constexpr OutcomeDescription<BipolarAmplifierOutcome> kBipolarAmplifierOutcomes[] = {
    {BipolarAmplifierOutcome::SupplyVoltageTooHigh,
     "supply-voltage-v",
     {},
     "must be below half the transistor's maximum collector voltage"},
    {BipolarAmplifierOutcome::SupplyVoltageNotServed, "supply-voltage-v", "Napit", "must be above 0.5 V"},
    {BipolarAmplifierOutcome::CutoffAngleNotServed, "cutoff-angle-deg", "ubox", "no cutoff angle chosen"},
    {BipolarAmplifierOutcome::ParametersUnreachable,
     "output-power-w",
     {},
     "the transistor cannot give this power at this supply voltage"},
    {BipolarAmplifierOutcome::OutputPowerNotServed, "output-power-w", "Kolpow",
     "is beyond the range the design serves"},
    {BipolarAmplifierOutcome::CollectorVoltageTooHigh,
     "supply-voltage-v",
     {},
     "the peak collector voltage exceeds the transistor's maximum"},
    {BipolarAmplifierOutcome::CollectorCurrentTooHigh,
     "output-power-w",
     {},
     "the peak collector current exceeds the transistor's maximum"},
    {BipolarAmplifierOutcome::FrequencyNotServed, "upper-frequency-mhz", "Hifi",
     "is beyond the range the design serves"},
};
// window equals Tranbi's kWindow.name. The outcome table is not part of the description; the
// window passes it to refuse alongside its own styles.
inline constexpr CalculatorDescription kBipolarAmplifier{
    .name = "bipolar-amplifier",
    .window = "Tranbi",
    .title = "RF power stage on a bipolar transistor",
    .about = "Collector circuit, drive and input circuit of a stage working with a cutoff angle.",
    .inputs = kBipolarAmplifierInputs,
    .results = kBipolarAmplifierResults,
};

// ---- the field-effect stage (window Tranpo)

inline constexpr auto kFetAmplifierInputs =
    transistorStageInputs([] { return transistorTypeChoices(fieldEffectTransistorTypes()); },
                          [] { return cutoffAngleChoices(fieldEffectCutoffAngles()); });
// Eighteen rows for the eighteen names in Tranpo::calculate. The decimals are not the bipolar
// table's: supply power shows none here against one there, and the load resistance is whole.
inline constexpr ResultDescription kFetAmplifierResults[] = {
    {"drain-voltage-amplitude", "V", 1, "txtNapgar"},
    {"peak-drain-voltage", "V", 1, "txtMaxnapst"},
    {"peak-drain-current", "A", 2, "txtMaxtokst"},
    {"drain-current-amplitude", "A", 2, "txtTokgar"},
    {"drain-direct-current", "A", 2, "txtTokpos"},
    {"supply-power", "W", 0, "txtPowpod"},
    {"drain-efficiency", "", 2, "txtKpd"},
    {"drain-dissipation", "W", 0, "txtPowras"},
    {"load-resistance", "Ohm", 0, "txtNag"},
    {"gate-voltage-amplitude", "V", 0, "txtNapkan"},
    {"gate-bias", "V", 0, "txtNapsmes"},
    {"peak-gate-voltage", "V", 0, "txtMaxnapzat"},
    {"gate-current-amplitude", "A", 2, "txtAmptokzat"},
    {"input-resistance", "Ohm", 0, "txtVxodsoprez"},
    {"input-reactance", "Ohm", 0, "txtVxodsoprea"},
    {"drive-power", "W", 2, "txtVoz"},
    {"power-gain", "", 0, "txtUsil"},
    {"transistor-dissipation", "W", 1, "txtPowrast"},
};
// As the bipolar stage: the transistor's limits leave the fields as typed.
inline constexpr OutcomeDescription<FetAmplifierOutcome> kFetAmplifierOutcomes[] = {
    {FetAmplifierOutcome::SupplyVoltageTooHigh,
     "supply-voltage-v",
     {},
     "must be below 0.8 of the transistor's maximum drain voltage"},
    {FetAmplifierOutcome::SupplyVoltageNotServed, "supply-voltage-v", "Napit", "must be above 0.5 V"},
    {FetAmplifierOutcome::CutoffAngleNotServed, "cutoff-angle-deg", "ubox", "no cutoff angle chosen"},
    {FetAmplifierOutcome::ParametersUnreachable,
     "output-power-w",
     {},
     "the transistor cannot give this power at this supply voltage"},
    {FetAmplifierOutcome::OutputPowerNotServed, "output-power-w", "Kolpow", "is beyond the range the design serves"},
    {FetAmplifierOutcome::DrainVoltageTooHigh,
     "supply-voltage-v",
     {},
     "the peak drain voltage exceeds the transistor's maximum"},
    {FetAmplifierOutcome::DrainCurrentTooHigh,
     "output-power-w",
     {},
     "the peak drain current exceeds the transistor's maximum"},
    {FetAmplifierOutcome::FrequencyNotServed, "upper-frequency-mhz", "Hifi", "is beyond the range the design serves"},
};
// window equals Tranpo's kWindow.name. As with the bipolar stage, the outcomes are passed
// separately by the window.
inline constexpr CalculatorDescription kFetAmplifier{
    .name = "fet-amplifier",
    .window = "Tranpo",
    .title = "RF power stage on a field-effect transistor",
    .about = "Drain circuit, gate drive and input impedance of a stage working with a cutoff angle.",
    .inputs = kFetAmplifierInputs,
    .results = kFetAmplifierResults,
};

// ---- the common-cathode tube stage (window Lampk)

inline constexpr InputDescription kTubeCommonCathodeInputs[] = {
    {"input-power-w", "DC input power, W", "Power"},
    {"quiescent-current-a", "Quiescent current, A", "pokoy"},
    {"anode-voltage-v", "Anode voltage, V", "napan"},
    {"screen-voltage-v", "Screen grid voltage, V", "naset2"},
    {"emission-current-a", "Largest cathode emission current, A", "eman"},
    {"permitted-anode-dissipation-w", "Permitted anode dissipation, W", "doppow"},
    {.name = "drive-margin",
     .help = "Drive margin factor",
     .field = "tip",
     .kind = InputKind::Choice,
     .choices =
         [] {
             // Each value and its list text are the same digits. The default 5 is one of the six
             // values, and the stage-1 outcome DriveMarginNotServed keeps the factor above 1.
             return std::vector<ChoiceDescription>{{"3", "3"},   {"5", "5"},   {"8", "8"},
                                                   {"10", "10"}, {"15", "15"}, {"20", "20"}};
         },
     .defaultValue = "5"},
    {"bias-voltage-v", "Control grid bias, V (normally negative)", "smes"},
    {.name = "cutoff-angle-deg",
     .help = "Cutoff angle, degrees",
     .field = "ugol",
     .kind = InputKind::Choice,
     .choices = [] { return cutoffAngleChoices(tubeCutoffAngles()); },
     .defaultValue = "90"},
    {"peak-grid-voltage-v", "Stage 2: peak control grid voltage, V", "maxs1", InputKind::StepNumber},
    {"residual-anode-voltage-v", "Stage 2: residual anode voltage, V", "mina", InputKind::StepNumber},
    {.name = "permitted-dissipation-w",
     .help = {},
     .field = {},
     .kind = InputKind::OldName,
     .renamedTo = "permitted-anode-dissipation-w"},
};
// One table for both steps: the stage-1 rows come from the inputs alone, the stage-2 rows from the
// step that also reads maxs1 and mina. intermodulation-level uses kAsComputed where the other rows
// give a count of decimals.
inline constexpr ResultDescription kTubeCommonCathodeResults[] = {
    // Stage 1.
    {"quiescent-dissipation", "W", 1, "txtPowras"},
    {"anode-direct-current", "A", 2, "txtTokapos"},
    {"peak-anode-current", "A", 2, "txtTokamax"},
    {"anode-current-amplitude", "A", 2, "txtTokgaran"},
    // Stage 2.
    {"average-output-power", "W", 0, "txtPowkolsr"},
    {"average-input-power", "W", 0, "txtPowpod"},
    {"average-dissipation", "W", 0, "txtPowsred"},
    {"peak-dissipation", "W", 0, "txtPowmax"},
    {"output-power", "W", 0, "txtPowkol"},
    {"anode-voltage-amplitude", "V", 0, "txtNapamp"},
    {"anode-load", "Ohm", 0, "txtSopan"},
    {"drive-amplitude", "V", 0, "txtNapvoz"},
    {"grid-direct-current", "A", 4, "txtTokposset1"},
    {"grid-current-amplitude", "A", 4, "txtTokgarset"},
    {"grid-dissipation", "W", 1, "txtPowrass1"},
    {"drive-power", "W", 1, "txtPowvoz"},
    {"efficiency", "", 2, "txtKPD"},
    {"grid-load-resistor", "kOhm", 2, "txtRezsop"},
    {"grid-equivalent-resistance", "kOhm", 2, "txtSops1"},
    {"power-gain", "", 1, "txtKoefus"},
    {"intermodulation-level", "dB", kAsComputed, "txtKomb"},
    {"peak-screen-current", "A", 2, "txtTokmaxs2"},
    {"screen-direct-current", "A", 2, "txtPosttoks2"},
    {"screen-dissipation", "W", 1, "txtPowrass2"},
};
// Inputs the formulas cannot serve are emptied; the cathode emission, exceeded, refuses the design
// after its stage-1 results are shown and leaves the fields as typed.
inline constexpr OutcomeDescription<CommonCathodeStage1Outcome> kTubeCommonCathodeStage1Outcomes[] = {
    {CommonCathodeStage1Outcome::InputPowerNotServed, "input-power-w", "Power",
     "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::AnodeVoltageNotServed, "anode-voltage-v", "napan",
     "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::QuiescentCurrentNotServed, "quiescent-current-a", "pokoy",
     "too high for the anode direct current: Iq / (3 Ia0) must stay below 0.35"},
    {CommonCathodeStage1Outcome::ScreenVoltageNotServed, "screen-voltage-v", "naset2",
     "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::DriveMarginNotServed, "drive-margin", "tip", "must be greater than 1"},
    {CommonCathodeStage1Outcome::BiasVoltageNotServed, "bias-voltage-v", "smes",
     "is beyond the range the design serves"},
    {CommonCathodeStage1Outcome::CutoffAngleNotServed, "cutoff-angle-deg", "ugol", "no cutoff angle chosen"},
    {CommonCathodeStage1Outcome::EmissionExceeded,
     "emission-current-a",
     {},
     "the tube's total current exceeds the cathode emission"},
};
// Rows are outcome, input, field to empty, and reason. The two stage-2 inputs are emptied when
// they cannot serve, while an exceeded anode dissipation empties no field and is charged to the
// permitted dissipation input.
inline constexpr OutcomeDescription<CommonCathodeStage2Outcome> kTubeCommonCathodeStage2Outcomes[] = {
    {CommonCathodeStage2Outcome::PeakGridVoltageNotServed, "peak-grid-voltage-v", "maxs1",
     "the drive (peak grid voltage minus bias) must be greater than 0"},
    {CommonCathodeStage2Outcome::ResidualVoltageNotServed, "residual-anode-voltage-v", "mina",
     "must be below the anode voltage"},
    {CommonCathodeStage2Outcome::AnodeDissipationExceeded,
     "permitted-anode-dissipation-w",
     {},
     "the anode dissipation exceeds the permitted one"},
};
// The stage-2 step is started by the window's strt2 button; its inputs are the two StepNumber
// entries maxs1 and mina.
inline constexpr StepDescription kTubeCommonCathodeSteps[] = {
    {"stage-2", "The anode, grid and screen circuits from the peak grid voltage and residual anode voltage", "strt2"},
};
// Ties window Lampk to its inputs, results and step; both outcome tables stay outside the
// description.
inline constexpr CalculatorDescription kTubeCommonCathode{
    .name = "tube-common-cathode",
    .window = "Lampk",
    .title = "Tetrode or pentode power stage with grounded cathode",
    .about = "Stage 1 from the inputs alone; stage 2 when the peak grid voltage and residual anode voltage "
             "read off the tube's curves at the peak anode current are given too.",
    .inputs = kTubeCommonCathodeInputs,
    .results = kTubeCommonCathodeResults,
    .steps = kTubeCommonCathodeSteps,
};

// ---- the common-grid tube stage (window Lamps)

inline constexpr InputDescription kTubeCommonGridInputs[] = {
    {"permitted-anode-dissipation-w", "Permitted anode dissipation, W", "Doppow"},
    {"quiescent-current-a", "Quiescent current, A", "Tokpok"},
    {"anode-voltage-v", "Anode voltage, V", "Napan"},
    {"screen-voltage-v", "Screen grid voltage, V", "Naset2"},
    {"bias-voltage-v", "Control grid bias, V (normally negative)", "Smes"},
    {"input-power-w", "DC input power, W", "Podpow"},
    {"permitted-grid-dissipation-w", "Permitted control grid dissipation, W", "Powset1"},
    {"permitted-screen-dissipation-w", "Permitted screen grid dissipation, W", "Powset2"},
    {"peak-grid-voltage-v", "Stage 2: peak control grid voltage, V", "Maxset1", InputKind::StepNumber},
    {"residual-anode-voltage-v", "Stage 2: residual anode voltage, V", "Ostnap", InputKind::StepNumber},
};
// grid-dissipation appears twice for the same field txtPowset1: once as a number with two places,
// once as the text variant not-computed, which writes --- where the drive leaves the figure
// without a value.
inline constexpr ResultDescription kTubeCommonGridResults[] = {
    // Stage 1.
    {"quiescent-dissipation", "W", 1, "txtRaspokan"},
    {"peak-anode-current", "A", 2, "txtMaxtokan"},
    {"anode-direct-current", "A", 2, "txtTokpost"},
    // Stage 2.
    {"anode-dissipation", "W", 1, "txtRasmaxan"},
    {"anode-voltage-amplitude", "V", 0, "txtAmpan"},
    {"anode-current-amplitude", "A", 2, "txtTokangar"},
    {"cathode-drive-amplitude", "V", 0, "txtAmpkat"},
    {"drive-power", "W", 0, "txtPowvoz"},
    {"input-resistance", "Ohm", 2, "txtSopvx"},
    {"output-power", "W", 0, "txtPowotd"},
    {"passed-drive-power", "W", 1, "txtPowproh"},
    {"anode-load", "Ohm", 2, "txtAnnagr"},
    {"efficiency", "", 2, "txtKPD"},
    {"grid-dissipation", "W", 2, "txtPowset1"},
    // The control grid dissipation where the drive leaves it without a value.
    {.name = "grid-dissipation",
     .unit = "W",
     .field = "txtPowset1",
     .form = ResultForm::Text,
     .text = "---",
     .variant = "not-computed"},
    {"screen-dissipation", "W", 2, "txtPowset2"},
};
// Inputs beyond the range of numbers are emptied; the dissipations, exceeded, leave the fields as
// typed.
inline constexpr OutcomeDescription<CommonGridStage1Outcome> kTubeCommonGridStage1Outcomes[] = {
    {CommonGridStage1Outcome::QuiescentCurrentNotServed, "quiescent-current-a", "Tokpok",
     "is beyond the range the design serves"},
    {CommonGridStage1Outcome::AnodeVoltageNotServed, "anode-voltage-v", "Napan",
     "is beyond the range the design serves"},
    {CommonGridStage1Outcome::ScreenVoltageNotServed, "screen-voltage-v", "Naset2",
     "is beyond the range the design serves"},
    {CommonGridStage1Outcome::BiasVoltageNotServed, "bias-voltage-v", "Smes", "is beyond the range the design serves"},
    {CommonGridStage1Outcome::InputPowerNotServed, "input-power-w", "Podpow", "is beyond the range the design serves"},
};
// Every exceeded dissipation, whether anode, screen or control grid, empties no field; only the
// peak grid and residual voltages are emptied.
inline constexpr OutcomeDescription<CommonGridStage2Outcome> kTubeCommonGridStage2Outcomes[] = {
    {CommonGridStage2Outcome::PeakGridVoltageNotServed, "peak-grid-voltage-v", "Maxset1",
     "the cathode drive (peak grid voltage minus bias) must be greater than 0"},
    {CommonGridStage2Outcome::ResidualVoltageNotServed, "residual-anode-voltage-v", "Ostnap",
     "must be below the anode voltage"},
    {CommonGridStage2Outcome::AnodeDissipationExceeded,
     "permitted-anode-dissipation-w",
     {},
     "the anode dissipation exceeds the permitted one"},
    {CommonGridStage2Outcome::ScreenDissipationExceeded,
     "permitted-screen-dissipation-w",
     {},
     "the screen grid dissipation exceeds the permitted one"},
    {CommonGridStage2Outcome::GridDissipationExceeded,
     "permitted-grid-dissipation-w",
     {},
     "the control grid dissipation exceeds the permitted one"},
};
// Started by the window's Command2 button, with the StepNumber inputs Maxset1 and Ostnap.
inline constexpr StepDescription kTubeCommonGridSteps[] = {
    {"stage-2", "The anode, cathode drive and grid dissipations from the residual anode voltage and peak grid voltage",
     "Command2"},
};
// Ties window Lamps to its inputs, results and stage-2 step.
inline constexpr CalculatorDescription kTubeCommonGrid{
    .name = "tube-common-grid",
    .window = "Lamps",
    .title = "Tetrode or pentode power stage with grounded grid",
    .about = "Stage 1 from the inputs alone; stage 2 when the residual anode voltage and peak grid voltage "
             "read off the tube's curves at the peak anode current are given too.",
    .inputs = kTubeCommonGridInputs,
    .results = kTubeCommonGridResults,
    .steps = kTubeCommonGridSteps,
};

// ---- the pi-network (window Pkontur)

inline constexpr std::array<InputDescription, 10> kPiNetworkOwnInputs{{
    {"output-power-w", "Power into the load, W", "Powertext"},
    {"anode-voltage-v", "Anode voltage, V", "Volttext"},
    {"frequency-mhz", "Working frequency, MHz", "Frectext"},
    {"voltage-utilisation", "Anode voltage utilisation coefficient", "Koeftext"},
    {"load-resistance-ohm", "Load resistance, Ohm", "Soptext"},
    {"cutoff-angle-deg", "Cutoff angle of the anode current, degrees", "Ugoltext"},
    {"unloaded-q", "Q of the unloaded circuit", "Dobrottext"},
    {"output-capacitance-pf", "Output capacitance of the stage, pF", "Emkosttext"},
    {"filtration-db", "Wanted suppression of the second harmonic, dB", "Filtrtext"},
    {"band-edge-attenuation-db", "Allowed attenuation at the band edges, dB", "oslab"},
}};
// The series and tolerance of the standard parts are chosen in the window's АЧХ view.
inline constexpr auto kPiNetworkInputs = joined(kPiNetworkOwnInputs, kStandardPartInputs);
// The array size must equal the row count, 31. An extra row fails to compile, while a missing one
// leaves a value-initialized row at the end. Rows without a field are shown in the АЧХ view rather
// than in fields. harmonic-#-level-dbc has a number row and a text variant, none.
inline constexpr std::array<ResultDescription, 31> kPiNetworkOwnResults{{
    {"load-power", "W", 1, "Wyxnag"},
    {"stage-output-power", "W", 1, "Wyxep"},
    {"input-power", "W", 1, "Podpower"},
    {"dissipated-power", "W", 1, "Powras"},
    {"peak-anode-current", "A", 3, "Tokmaxt"},
    {"first-harmonic-current", "A", 3, "Topert"},
    {"direct-current", "A", 3, "Tokt"},
    {"equivalent-resistance", "Ohm", 1, "Vxodsop"},
    {"filtration", "dB", 0, "Filttt"},
    {"bandwidth", "kHz", 2, "Polost"},
    {"loaded-q", "", 0, "Dobrott"},
    {"filtration-q", "", 0, "Dopoptt"},
    {"critical-q", "", 0, "Dopkrt"},
    {"circuit-efficiency", "%", 0, "KPDP"},
    {"stage-efficiency", "%", 0, "KPDEP"},
    {"total-efficiency", "%", 0, "SumKPD"},
    {"transformation", "", 2, "Transt"},
    {"k0", "", 3, "Kok0t"},
    {"k1", "", 3, "Kok1t"},
    {"k2", "", 3, "Kok2t"},
    {"c1", "pF", 0, "C1t"},
    {"c2", "pF", 0, "C2t"},
    {"l1", "uH", 2, "Indukt"},
    // The network built from the shown C1, L1 and C2 as the АЧХ view and the report's extra lines
    // give it; the window shows these in its АЧХ view, not in fields.
    {"input-resistance-ohm", "Ohm", 1},
    {"input-reactance-ohm", "Ohm", 1},
    {"harmonic-#-attenuation-db", "dB", 1},
    {"harmonic-#-level-dbc", "dBc", 1},
    {.name = "harmonic-#-level-dbc",
     .unit = "dBc",
     .form = ResultForm::Text,
     .text = "none: the anode current has no such harmonic at this cutoff angle",
     .variant = "none"},
    // With --series: the standard values of the parts, C1 the capacitor fitted beside the stage's
    // output capacitance (C1 less output-capacitance-pf); the figures of the network built from
    // the shown values (ideal) and from the standard ones, and with --tolerance-percent their 5th
    // and 95th percentile over the builds. The reactance's deviation is counted in % of the ideal
    // anode resistance.
    {"c1-standard", "pF"},
    {"l1-standard", "uH"},
    {"c2-standard", "pF"},
}};
// Three figures, anode resistance, anode reactance and second-harmonic attenuation, each as ideal,
// standard and deviation; then their 5th and 95th percentiles, and the yield. That makes 9 + 6 + 1
// = 16 rows, again fixed by the array size.
inline constexpr std::array<ResultDescription, 16> kAnodeNetworkFigures{{
    {"anode-resistance-ideal-ohm", "Ohm", 2},
    {"anode-resistance-standard-ohm", "Ohm", 2},
    {"anode-resistance-deviation-percent", "%", 2},
    {"anode-reactance-ideal-ohm", "Ohm", 2},
    {"anode-reactance-standard-ohm", "Ohm", 2},
    {"anode-reactance-deviation-percent", "%", 2},
    {"harmonic-2-attenuation-ideal-db", "dB", 2},
    {"harmonic-2-attenuation-standard-db", "dB", 2},
    {"harmonic-2-attenuation-deviation-percent", "%", 2},
    {"anode-resistance-p5-ohm", "Ohm", 2},
    {"anode-resistance-p95-ohm", "Ohm", 2},
    {"anode-reactance-p5-ohm", "Ohm", 2},
    {"anode-reactance-p95-ohm", "Ohm", 2},
    {"harmonic-2-attenuation-p5-db", "dB", 2},
    {"harmonic-2-attenuation-p95-db", "dB", 2},
    {"yield-percent", "%", 1},
}};
// The window's own results and the anode-network figures, joined into one results list in the same
// way as the inputs.
inline constexpr auto kPiNetworkResults = joined(kPiNetworkOwnResults, kAnodeNetworkFigures);
// An input outside the range the design accepts; the window sounds the error cue and empties
// nothing.
inline constexpr OutcomeDescription<PiNetworkInput> kPiNetworkInputOutcomes[] = {
    {PiNetworkInput::OutputPower, "output-power-w", {}, "must be at least 1 W"},
    {PiNetworkInput::AnodeVoltage, "anode-voltage-v", {}, "must be at least 1 V"},
    {PiNetworkInput::Frequency, "frequency-mhz", {}, "must be greater than 0"},
    {PiNetworkInput::VoltageUtilisation, "voltage-utilisation", {}, "must be greater than 0"},
    {PiNetworkInput::LoadResistance, "load-resistance-ohm", {}, "must be at least 1 Ohm"},
    {PiNetworkInput::CutOffAngle, "cutoff-angle-deg", {}, "must lie from 10 to 180 degrees"},
    {PiNetworkInput::UnloadedQ, "unloaded-q", {}, "must be at least 1"},
    {PiNetworkInput::OutputCapacitance, "output-capacitance-pf", {}, "must be at least 1 pF"},
    {PiNetworkInput::Filtration, "filtration-db", {}, "must be at least 1 dB"},
    {PiNetworkInput::BandEdgeAttenuation, "band-edge-attenuation-db", {}, "must be greater than 0"},
};
// How a design ends at a limit the answers did not lift; the window explains each in its dialogue
// area and empties nothing. Where a single section cannot serve, the reason is the advice of a
// two-section network, after the figures of the limit where it has them.
inline constexpr std::string_view kPiNetworkTwoSections =
    "a single-section pi-network cannot serve: use a two-section pi-network";
// Rows may carry a fifth member, the variant. The four outcomes where one section cannot serve
// share the two-section reason and variant, and the refused low efficiency at the smallest C1 has
// its own. ReserveIterationUnsettled is tied to the answer input, NumbersOutOfRange to no input,
// and no row names a field to empty.
inline constexpr OutcomeDescription<PiNetworkOutcome> kPiNetworkOutcomes[] = {
    {PiNetworkOutcome::FiltrationNotReachable, "filtration-db", {}, kPiNetworkTwoSections, "two-section-network"},
    {PiNetworkOutcome::LowEfficiencyAtFiltrationQ, "filtration-db", {}, kPiNetworkTwoSections, "two-section-network"},
    {PiNetworkOutcome::ReserveNotReachable, "unloaded-q", {}, kPiNetworkTwoSections, "two-section-network"},
    {PiNetworkOutcome::NoCircuitAtMinimumCapacitance,
     "frequency-mhz",
     {},
     kPiNetworkTwoSections,
     "two-section-network"},
    {PiNetworkOutcome::LowEfficiencyAtMinimumCapacitance,
     "frequency-mhz",
     {},
     "the low efficiency at the smallest C1 was not accepted",
     "not-accepted"},
    {PiNetworkOutcome::NoSecondHarmonic,
     "cutoff-angle-deg",
     {},
     "at 180 degrees the anode current has no second harmonic to filter"},
    {PiNetworkOutcome::FiltrationSearchUnsettled,
     "filtration-db",
     {},
     "the search for the filtration Q did not settle within its passes"},
    {PiNetworkOutcome::ReserveIterationUnsettled,
     "answer",
     {},
     "the design with this Q reserve did not settle within its passes"},
    {PiNetworkOutcome::NumbersOutOfRange, {}, {}, "the inputs drive the design beyond the range of numbers"},
};
// The questions the design asks where it reaches a limit, answered in the window by its buttons
// and input boxes. A question whose text quotes figures of the design has it composed as it is
// asked; the two number questions are asked in the words given here.
inline constexpr StepDescription kPiNetworkQuestions[] = {
    {"lower-filtration", "The filtration needs a loaded Q above the unloaded Q: lower the filtration? (yes/no)"},
    {"low-efficiency", "The filtration Q gives a low efficiency: accept it, lower the filtration or end (1/2/3)"},
    {"new-filtration-db", "New filtration, dB (10 - 60)"},
    {"q-reserve", "Q reserve KQ, QH = QK * KQ (1.3 - 1.8)"},
    {"lower-q-reserve", "The Q reserve needs a loaded Q above the unloaded Q: lower the Q reserve? (yes/no)"},
    {"accept-low-efficiency", "The smallest C1 gives a low efficiency: accept it? (yes/no)"},
};
// Its steps are the questions, answered in order by --answer, rather than stages. The inputs
// include the joined standard-part inputs, and the two outcome tables stay outside the
// description.
inline constexpr CalculatorDescription kPiNetwork{
    .name = "pi-network",
    .window = "Pkontur",
    .title = "Pi-network output circuit of a tube transmitter",
    .about = "Designs C1, L1, C2 of a single-section pi-network. Where the design reaches a limit it asks a "
             "question; give the answers in order with --answer (yes/no, 1/2/3 or a number).",
    .inputs = kPiNetworkInputs,
    .results = kPiNetworkResults,
    .steps = kPiNetworkQuestions,
};

} // namespace kelvra::describe
