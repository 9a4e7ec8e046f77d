#pragma once
// Pages of small pictures that a screen draws together (a level's objects, their thumbnails, its buttons). A page
// is one texture, so the quads of its pictures, drawn one after another, make one draw call instead of one each.
// Each picture lies in its page with a one-pixel border that repeats its own edge pixels, so that a picture
// filtered while scaled never shows its neighbour's pixels.
//
// The cache plans the pages from the pictures' headers before they are decoded, copies each picture's pixels into
// its place once decoded, and makes the page's texture again on the next frame that draws it after pixels were added
// (or after the drawing device lost it). A page lives as long as a picture in it does.

#include <memory>
#include <optional>
#include <vector>

#include "engine/drawing_backend.h"
#include "engine/image.h"
#include "engine/picture_header.h"

namespace engine {

class PicturePage {
 public:
  // The largest picture side that is packed; larger pictures are drawn alone (and cost a call each anyway).
  static constexpr int kLargestPacked = 128;
  static constexpr int kWidth = 512;
  static constexpr int kMostHeight = 512;

  PicturePage(DrawingBackend& backend, int height);
  ~PicturePage();  // gives its texture back
  PicturePage(const PicturePage&) = delete;
  PicturePage& operator=(const PicturePage&) = delete;

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  // Copies a picture (its border included) to the place whose top-left picture pixel is at (x, y).
  void place(const Image& picture, int x, int y);
  // The page's texture as last made; 0 before it is first made, or when the backend could not make it.
  TextureId texture() const { return id_; }
  // True when pixels were added since its texture was made (or the device lost it).
  bool isStale() const { return stale_; }
  // Makes the texture again if the page is stale, giving back the one it replaces. The texture cache calls it in
  // the frame's step, before anything of the frame is drawn, so no quad still refers to the old texture.
  void makeTexture();
  // The device lost every texture: the next frame that draws the page makes it again.
  void forgetTexture();

 private:
  DrawingBackend& backend_;
  Image pixels_;
  TextureId id_ = 0;
  bool stale_ = true;
};

// Where a picture of a given size goes: its page and the top-left corner of its own pixels in it.
struct PagePlace {
  std::shared_ptr<PicturePage> page;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Shelves the pictures, tallest first, into as few pages as they need, each page as low as its shelves allow (a power
// of two). A picture larger than kLargestPacked on a side gets no place.
std::vector<std::optional<PagePlace>> planPages(DrawingBackend& backend, const std::vector<PictureSize>& sizes);

}  // namespace engine
