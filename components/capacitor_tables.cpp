#include "components/capacitor_tables.h"

#include "framework/translatable.h"

#include <array>

namespace kelvra {

namespace {

// The names are shown in the window's list, so each table is marked in the context of its window.
constexpr std::array<DielectricItem, 10> substrates{{
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Оргстекло"), "3.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Полистирол"), "2.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Сегнетокерамика"), "4500"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Слюда"), "5.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Стекло"), "5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Стеклотекстолит"), "4.8"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Тиконд"), "100"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Ультрафарфор"), "8.3"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Фторопласт 4"), "2"},
    {QT_TRANSLATE_NOOP("kelvra::Cplan", "Другой"), ""},
}};

constexpr std::array<DielectricItem, 14> dielectrics{{
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Бумага конден."), "3.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Воздух"), "1"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Капрон"), "4"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Оргстекло"), "3.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Полистирол"), "2.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Полиэтилен"), "2.3"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Сегнетокерамика"), "4500"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Слюда"), "5.5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Стекло"), "5"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Стеклотекстолит"), "4.8"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Тиконд"), "100"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Ультрафарфор"), "8.3"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Фторопласт 4"), "2"},
    {QT_TRANSLATE_NOOP("kelvra::Cplos", "Другой"), ""},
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

std::string_view permittivityTextAt(std::span<const DielectricItem> items, int index) {
    if (index < 0 || std::size_t(index) >= items.size())
        return {};
    return items[std::size_t(index)].permittivityText;
}

} // namespace kelvra
