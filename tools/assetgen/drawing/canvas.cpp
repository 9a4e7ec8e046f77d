/*
 * Creates the surface before the context drawing on it, as the members' declaration order
 * dictates.
 */
#include "tools/assetgen/drawing/canvas.h"

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {}

}  // namespace assetgen
