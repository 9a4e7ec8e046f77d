#pragma once
// PNG bytes of a cairo picture, written with libpng at a fast compression level: the game loads a couple of
// hundred pictures, and cairo's own writer would take most of the generator's time.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

// Fully opaque pictures are written as RGB, the others as straight (not premultiplied) RGBA.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

}  // namespace assetgen
