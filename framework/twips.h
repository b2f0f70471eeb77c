// Window layouts are measured in twips; this turns a measure into pixels.
#pragma once

namespace kelvra {

// 15 twips to a pixel at 96 dpi, to the nearest pixel; Qt scales the pixels on high-DPI screens.
constexpr int twips(int value) { return value >= 0 ? (value + 7) / 15 : -((-value + 7) / 15); }

} // namespace kelvra
