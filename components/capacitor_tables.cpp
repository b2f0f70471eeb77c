#include "components/capacitor_tables.h"

#include <array>

namespace kelvra {

namespace {

constexpr std::array<DielectricItem, 10> substrates{{
    {"Оргстекло", "3.5"},
    {"Полистирол", "2.5"},
    {"Сегнетокерамика", "4500"},
    {"Слюда", "5.5"},
    {"Стекло", "5"},
    {"Стеклотекстолит", "4.8"},
    {"Тиконд", "100"},
    {"Ультрафарфор", "8.3"},
    {"Фторопласт 4", "2"},
    {"Другой", ""},
}};

constexpr std::array<DielectricItem, 14> dielectrics{{
    {"Бумага конден.", "3.5"},
    {"Воздух", "1"},
    {"Капрон", "4"},
    {"Оргстекло", "3.5"},
    {"Полистирол", "2.5"},
    {"Полиэтилен", "2.3"},
    {"Сегнетокерамика", "4500"},
    {"Слюда", "5.5"},
    {"Стекло", "5"},
    {"Стеклотекстолит", "4.8"},
    {"Тиконд", "100"},
    {"Ультрафарфор", "8.3"},
    {"Фторопласт 4", "2"},
    {"Другой", ""},
}};

} // namespace

std::span<const DielectricItem> substrateItems() { return substrates; }
std::span<const DielectricItem> dielectricItems() { return dielectrics; }

std::optional<std::string_view> permittivityText(std::span<const DielectricItem> items, std::string_view name) {
    for (const DielectricItem& item : items)
        if (item.name == name)
            return item.permittivityText;
    return std::nullopt;
}

} // namespace kelvra
