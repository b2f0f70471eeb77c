// Windows of the frequency ratio F1/F2 in which combination products of a mixer's two input
// frequencies fall on its output frequency (the sum or the difference), with the label that
// names those products and their order.
#pragma once

#include <span>
#include <string_view>

namespace kelvra {

struct ProductWindow {
    double lower; // lower <= F1/F2 <= upper
    double upper;
    std::string_view label; // appended to the product list as it stands
};

// Products that fall on F1 + F2, in list order.
std::span<const ProductWindow> sumProductWindows();
// Products that fall on F2 - F1, in list order.
std::span<const ProductWindow> differenceProductWindows();

} // namespace kelvra
