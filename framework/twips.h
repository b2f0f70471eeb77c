// Window layouts are measured in twips; this turns a measure into pixels.
#pragma once

namespace kelvra {

// 15 twips to a pixel at 96 dpi; Qt scales the pixels on high-DPI screens.
constexpr int twips(int value) { return value / 15; }

} // namespace kelvra
