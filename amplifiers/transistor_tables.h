// Built-in data of the power transistors offered by the transistor amplifier windows, keyed by the
// exact text of the type list item ("KT" in Latin capitals with Cyrillic suffix letters, "КП" in
// Cyrillic capitals).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kelvra {

// A bipolar RF power transistor as the bipolar amplifier design uses it.
struct BipolarTransistor {
    double ft = 0;    // transition frequency, MHz
    double ukmax = 0; // maximum collector voltage, V
    double ikmax = 0; // maximum pulse collector current, A
    double rnas = 0;  // saturation resistance, Ohm
    double ck = 0;    // collector capacitance, pF
    double ce = 0;    // emitter junction capacitance, pF
    double le = 0;    // emitter lead inductance, nH
    double beta = 0;  // current gain
    double rb = 0;    // base series resistance, Ohm
};

// A field-effect RF power transistor as the field-effect amplifier design uses it.
struct FieldEffectTransistor {
    double krut = 0;  // transconductance, A/V
    double uots = 0;  // cutoff gate voltage, V
    double rnas = 0;  // saturation resistance, Ohm
    double rvn = 0;   // internal (output) resistance, Ohm
    double czi = 0;   // gate-source capacitance, pF
    double czs = 0;   // gate-drain capacitance, pF
    double rz = 0;    // gate series resistance, Ohm
    double rk = 0;    // channel series resistance, Ohm
    double ris = 0;   // source series resistance, Ohm
    double lz = 0;    // gate lead inductance, nH
    double lis = 0;   // source lead inductance, nH
    double ukmax = 0; // maximum drain voltage, V
    double ikmax = 0; // maximum pulse drain current, A
};

struct BipolarTransistorType {
    std::string_view type; // list item text, UTF-8
    BipolarTransistor data;
};

struct FieldEffectTransistorType {
    std::string_view type; // list item text, UTF-8
    FieldEffectTransistor data;
};

// The 44 bipolar types in list order.
const std::array<BipolarTransistorType, 44>& bipolarTransistorTypes();

// The 9 field-effect types in list order.
const std::array<FieldEffectTransistorType, 9>& fieldEffectTransistorTypes();

// The row whose type equals the text exactly (case-sensitive), or nothing; the first match in list
// order wins.
std::optional<BipolarTransistor> findBipolarTransistor(std::string_view typeText);
std::optional<FieldEffectTransistor> findFieldEffectTransistor(std::string_view typeText);

} // namespace kelvra
