#pragma once
// A cairo image surface with its drawing context, freed together.

#include <cairo.h>

#include <memory>

namespace assetgen {

class Canvas {
 public:
  // A transparent ARGB picture of width x height pixels.
  Canvas(int width, int height);

  cairo_t* cr() const { return context_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
  };
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
  std::unique_ptr<cairo_t, ContextFree> context_;
};

}  // namespace assetgen
