// Permittivities of the materials the two capacitor calculators offer, in the order of their lists;
// the value is the text the permittivity field receives when the item is chosen. The names are the
// list texts, translated where the window shows them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kelvra {

struct DielectricItem {
    std::string_view name;             // list item text
    std::string_view permittivityText; // empty for the item that lets the user type it
};

// Substrates of the planar (comb) capacitor, in list order.
std::span<const DielectricItem> substrateItems();
// Dielectrics of the flat-plate and cylindrical capacitors, in list order.
std::span<const DielectricItem> dielectricItems();

// The permittivity text of the item whose name matches exactly; none for text of no item.
std::optional<std::string_view> permittivityText(std::span<const DielectricItem> items, std::string_view name);
// The permittivity text of the item at `index` in list order; empty outside the list.
std::string_view permittivityTextAt(std::span<const DielectricItem> items, int index);

} // namespace kelvra
