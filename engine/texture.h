#pragma once
// A picture uploaded to the backend, owned by the texture cache and shared by the nodes that show it.

#include <memory>
#include <string>

#include "engine/drawing_backend.h"

namespace engine {

class PicturePage;

struct Texture {
  std::string source;  // the file name, or the text of a label
  int width = 0;       // in pixels, which are points on a 1024 x 768 window
  int height = 0;
  TextureId id = 0;  // changes when the cache re-creates the texture after a device reset; 0 for a packed picture
  // A picture packed with others is drawn from their page's texture (TextureCache::idForDrawing gives it) and shows
  // its own rectangle of it, from (u0, v0) at its top-left to (u1, v1).
  std::shared_ptr<PicturePage> page;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
