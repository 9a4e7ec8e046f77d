#pragma once
// Glossy buttons: a rounded body with a gradient, a shine on its upper half, a dark rim, a soft shadow under it,
// and white words (and an icon) with a dark outline.

#include <string>

#include "tools/assetgen/drawing/canvas.h"
#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/ui/icons.h"

namespace assetgen {

struct ButtonColours {
  Rgba top;
  Rgba bottom;
  Rgba rim;
};

inline constexpr ButtonColours kGreenButton{hex(0x9BEA4C), hex(0x2E9E1F), hex(0x1B5E12)};
inline constexpr ButtonColours kOrangeButton{hex(0xFFCF5A), hex(0xF07C12), hex(0x8A3D05)};
inline constexpr ButtonColours kRedButton{hex(0xFF8A7A), hex(0xD92B2B), hex(0x7A1010)};
inline constexpr ButtonColours kBlueButton{hex(0x7FD3FF), hex(0x1F73D6), hex(0x0D3A78)};
inline constexpr ButtonColours kPurpleButton{hex(0xD39BFF), hex(0x7B3FD1), hex(0x3D1A73)};
inline constexpr ButtonColours kWoodButton{hex(0xE8B872), hex(0x9A5B2A), hex(0x4A2710)};

// A width x height picture holding a rounded button with `words` and, if given, an icon on their left.
Canvas wordButton(int width, int height, const std::string& words, ButtonColours colours, Icon icon = Icon::None);

// A round button of `size` pixels with an icon in its middle.
Canvas roundButton(int size, ButtonColours colours, Icon icon);

// Paints the body of a button (rim, gradient, shine, shadow) into the rectangle; shared by the panel's insets.
void paintButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius, ButtonColours colours);

}  // namespace assetgen
