// Built-in normalised prototype tables of the filter calculators: passive LC ladders (Butterworth,
// 0.1 dB Chebyshev, 0.1 dB Cauer), active single-op-amp ladder coefficients (Bessel, Butterworth,
// 1 dB Chebyshev), stripline coupled-line prototypes, and the substrate materials of the stripline
// calculator. Symmetric tables are stored up to their middle element and mirrored on lookup.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra {

enum class FilterKind { LowPass, HighPass };

// Cells 0..10; a prototype of order n uses cells 1..n, the other cells are 0.
using PrototypeCells = std::array<double, 11>;

enum class PassiveCharacteristic { Butterworth, Chebyshev, Cauer };

struct PassivePrototype {
    PrototypeCells g{};             // ladder values g1..gn
    PrototypeCells resonatingCap{}; // Cauer only: c'(k) across series element k (even k), else 0
};

enum class PrototypeLookup {
    Found,
    OrderNotInTable,         // the order has no row for this characteristic
    CauerBelowFifthOrder,    // Cauer of order 3 is refused (message 10 of the window)
    ChebyshevBelowThirdOrder // stripline Chebyshev of order 2 is refused (message 9 of the window)
};

struct PassivePrototypeResult {
    PrototypeLookup lookup = PrototypeLookup::OrderNotInTable;
    PassivePrototype prototype;
};

// Orders 3, 5, 7, 9.
PassivePrototypeResult passivePrototype(PassiveCharacteristic characteristic, int order);

enum class ActiveCharacteristic { Bessel = 1, Butterworth = 2, Chebyshev = 3 };

struct ActiveCoefficientsResult {
    PrototypeLookup lookup = PrototypeLookup::OrderNotInTable;
    PrototypeCells k{}; // k1..kn in cells 1..n
};

// Orders 2..6. Orders 4, 5, 6 are cascades of the order-2 and order-3 sections (2+2, 3+2,
// 2+2+2): k1,k2 | k3,k4; k1,k2,k3 | k4,k5; k1,k2 | k3,k4 | k5,k6.
ActiveCoefficientsResult activeCoefficients(ActiveCharacteristic characteristic, int order);

enum class StriplineCharacteristic { Butterworth, Chebyshev };

struct StriplinePrototypeResult {
    PrototypeLookup lookup = PrototypeLookup::OrderNotInTable;
    PrototypeCells g{};
};

// Orders 2..9 (Chebyshev from 3).
StriplinePrototypeResult striplinePrototype(StriplineCharacteristic characteristic, int order);

// Circuit drawing (bitmap number) of the passive ladder; 0 when none matches (no order chosen, an
// order without a drawing, Cauer of order 3), in which case the drawing shown stays.
int passiveFilterDrawing(FilterKind kind, PassiveCharacteristic characteristic, int order);

// Circuit drawing of the active filter for orders 2..6; 0 for any other order.
int activeFilterDrawing(FilterKind kind, int order);

struct SubstrateMaterial {
    std::string name;    // list text, exactly as the list shows it
    double permittivity; // relative permittivity
};

// The substrate list in list order.
const std::vector<SubstrateMaterial>& substrateMaterials();

// Exact, case-sensitive match of the list text; nothing for an unknown text.
std::optional<double> substratePermittivity(std::string_view materialName);

} // namespace kelvra
