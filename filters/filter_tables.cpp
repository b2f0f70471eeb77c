#include "filters/filter_tables.h"

#include <algorithm>
#include <initializer_list>

namespace kelvra {
namespace {

struct Row {
    int order;
    std::vector<double> values; // the stored values, in cell order from cell 1
    bool symmetric;             // stored up to the middle element; the rest mirrors g(n+1-k) = g(k)
};

PrototypeCells fillCells(const Row& row) {
    PrototypeCells cells{};
    const int n = row.order;
    for (int k = 1; k <= int(row.values.size()) && k <= n; ++k)
        cells[k] = row.values[k - 1];
    if (row.symmetric)
        for (int k = int(row.values.size()) + 1; k <= n; ++k)
            cells[k] = cells[n + 1 - k];
    return cells;
}

const Row* findRow(const std::vector<Row>& table, int order) {
    const auto it = std::find_if(table.begin(), table.end(), [order](const Row& r) { return r.order == order; });
    return it == table.end() ? nullptr : &*it;
}

// Passive ladders for equal terminations, normalised to 1 ohm and 1 rad/s.
const std::vector<Row> passiveButterworth = {
    {3, {1, 2}, true},
    {5, {0.618, 1.618, 2}, true},
    {7, {0.445, 1.247, 1.802, 2}, true},
    {9, {0.347, 1, 1.532, 1.879, 2}, true},
};

const std::vector<Row> passiveChebyshev = {
    {3, {1.028, 1.147}, true},
    {5, {1.144, 1.371, 1.972}, true},
    {7, {1.178, 1.423, 2.094, 1.574}, true},
    {9, {1.193, 1.443, 2.132, 1.617, 2.202}, true},
};

const std::vector<Row> passiveCauer = {
    {5, {1.085, 1.293, 1.791, 1.143, 0.974}, false},
    {7, {1.066, 1.274, 1.553, 0.912, 1.375, 0.941, 0.806}, false},
    {9, {1.078, 1.301, 1.534, 0.874, 1.113, 0.725, 1.244, 0.959, 0.82}, false},
};

// Capacitors c'(k) across the series inductors g(k) of the same 0.1 dB Cauer prototypes; each pair
// resonates at the stop-band notch 1 / sqrt(g(k) c'(k)) above the cutoff. Odd cells are unused.
const std::vector<Row> passiveCauerResonatingCaps = {
    {5, {0, 0.0768, 0, 0.1979}, false},
    {7, {0, 0.1385, 0, 0.6788, 0, 0.490}, false},
    {9, {0, 0.1316, 0, 0.7738, 0, 1.0616, 0, 0.4803}, false},
};

// Single-op-amp ladder sections (equal resistors, capacitors k * 1/(2 pi f R)); the order-2 section
// gives 1 + 3 k2 s + k1 k2 s^2, the order-3 section (1 + (k1 + 5 k3)/2 s + (3 k1 k3 + 2 k2 k3)/2 s^2
// + k1 k2 k3 / 2 s^3). Butterworth is normalised to its 3 dB frequency, Chebyshev to its 1 dB ripple
// band edge. Each coefficient agrees within 0.5 % with the one solved from the poles of its
// characteristic (in the fifth order the order-3 section keeps the pole pair its row has always
// given it); those written with four digits were further off at two or three.
// Bessel is normalised to its 3 dB frequency as well, so the cutoff typed is where the filter is 3 dB
// down: the unit-delay coefficients solved from the reverse Bessel polynomial theta_n(s), all of one
// order multiplied by the one frequency w3 where |theta_n(0) / theta_n(j w3)| = 1 / sqrt(2) (every
// term of degree m carries m coefficients, so the filter's response D(s) becomes D(w3 s)): w3 =
// 1.36165, 1.75567, 2.11392, 2.42741, 2.70340 for orders 2..6. The cascades are scaled as a whole,
// so a single section of orders 4..6 is not 3 dB down at the cutoff; the group delay at low
// frequencies is w3 / (2 pi f). Four significant digits.
const std::vector<Row> activeBessel = {
    {2, {1.362, 0.4539}, false},
    {3, {2.099, 1.217, 0.2824}, false},
    {4, {1.095, 0.4466, 1.507, 0.2581}, false},
    {5, {2.227, 0.8912, 0.2769, 1.566, 0.2072}, false},
    {6, {0.9545, 0.4072, 1.085, 0.3229, 1.612, 0.171}, false},
};

const std::vector<Row> activeButterworth = {
    {2, {2.12, 0.47}, false},
    {3, {2.37, 2.59, 0.325}, false},
    {4, {3.92, 0.255, 1.62, 0.6159}, false},
    {5, {2.16, 4.31, 0.2138, 1.85, 0.54}, false},
    {6, {5.79, 0.1726, 2.12, 0.47, 1.55, 0.644}, false},
};

const std::vector<Row> activeChebyshev = {
    {2, {2.73, 0.3319}, false},
    {3, {4.21, 5.84, 0.165}, false},
    {4, {10.75, 0.094, 4.45, 0.8}, false},
    {5, {6.96, 16.56, 0.06065, 6.4, 0.3637}, false},
    {6, {24.12, 0.04184, 8.82, 0.2031, 6.46, 1.24}, false},
};

// Low-pass prototypes of the coupled-line band-pass filter.
const std::vector<Row> striplineButterworth = {
    {2, {1.414}, true},
    {3, {1, 2}, true},
    {4, {0.7654, 1.848}, true},
    {5, {0.618, 1.618, 2}, true},
    {6, {0.517, 1.414, 1.932}, true},
    {7, {0.445, 1.247, 1.802, 2}, true},
    {8, {0.3902, 1.111, 1.663, 1.962}, true},
    {9, {0.3473, 1, 1.532, 1.879, 2}, true},
};

const std::vector<Row> striplineChebyshev = {
    {3, {1.3451, 1.1412}, true},
    {4, {1.146, 1.513}, true},
    {5, {1.456, 1.307, 2.283}, true},
    {6, {1.277, 1.528, 1.878}, true},
    {7, {1.448, 1.343, 2.388, 1.451}, true},
    {8, {1.34, 1.508, 2.019, 1.844}, true},
    {9, {1.502, 1.357, 2.42, 1.481, 2.48}, true},
};

const std::vector<Row>& passiveTable(PassiveCharacteristic characteristic) {
    switch (characteristic) {
    case PassiveCharacteristic::Butterworth:
        return passiveButterworth;
    case PassiveCharacteristic::Chebyshev:
        return passiveChebyshev;
    case PassiveCharacteristic::Cauer:
        break;
    }
    return passiveCauer;
}

const std::vector<Row>& activeTable(ActiveCharacteristic characteristic) {
    switch (characteristic) {
    case ActiveCharacteristic::Bessel:
        return activeBessel;
    case ActiveCharacteristic::Butterworth:
        return activeButterworth;
    case ActiveCharacteristic::Chebyshev:
        break;
    }
    return activeChebyshev;
}

} // namespace

PassivePrototypeResult passivePrototype(PassiveCharacteristic characteristic, int order) {
    PassivePrototypeResult result;
    if (characteristic == PassiveCharacteristic::Cauer && order == 3) {
        result.lookup = PrototypeLookup::CauerBelowFifthOrder;
        return result;
    }
    const Row* row = findRow(passiveTable(characteristic), order);
    if (!row)
        return result;
    result.lookup = PrototypeLookup::Found;
    result.prototype.g = fillCells(*row);
    if (characteristic == PassiveCharacteristic::Cauer)
        result.prototype.resonatingCap = fillCells(*findRow(passiveCauerResonatingCaps, order));
    return result;
}

ActiveCoefficientsResult activeCoefficients(ActiveCharacteristic characteristic, int order) {
    ActiveCoefficientsResult result;
    if (const Row* row = findRow(activeTable(characteristic), order)) {
        result.lookup = PrototypeLookup::Found;
        result.k = fillCells(*row);
    }
    return result;
}

StriplinePrototypeResult striplinePrototype(StriplineCharacteristic characteristic, int order) {
    StriplinePrototypeResult result;
    if (characteristic == StriplineCharacteristic::Chebyshev && order == 2) {
        result.lookup = PrototypeLookup::ChebyshevBelowThirdOrder;
        return result;
    }
    const auto& table =
        characteristic == StriplineCharacteristic::Butterworth ? striplineButterworth : striplineChebyshev;
    if (const Row* row = findRow(table, order)) {
        result.lookup = PrototypeLookup::Found;
        result.g = fillCells(*row);
    }
    return result;
}

int passiveFilterDrawing(FilterKind kind, PassiveCharacteristic characteristic, int order) {
    if (order != 3 && order != 5 && order != 7 && order != 9)
        return 0;
    const bool cauer = characteristic == PassiveCharacteristic::Cauer;
    if (cauer && order == 3)
        return 0;
    // Low-pass ladders are 73..79 (Cauer 55..59), high-pass 63..69 (Cauer 45..49), by order.
    const int base = kind == FilterKind::LowPass ? (cauer ? 50 : 70) : (cauer ? 40 : 60);
    return base + order;
}

int activeFilterDrawing(FilterKind kind, int order) {
    if (order < 2 || order > 6)
        return 0;
    return (kind == FilterKind::LowPass ? 90 : 80) + order;
}

const std::vector<SubstrateMaterial>& substrateMaterials() {
    static const std::vector<SubstrateMaterial> materials = {
        {"Стеклотекстолит", 4.8},
        {"Фторопласт", 2.3},
        {"Керамика", 6.8},
        {"Сапфирит", 10},
    };
    return materials;
}

std::optional<double> substratePermittivity(std::string_view materialName) {
    for (const SubstrateMaterial& m : substrateMaterials())
        if (m.name == materialName)
            return m.permittivity;
    return std::nullopt;
}

} // namespace kelvra
