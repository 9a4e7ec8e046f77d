#pragma once
// A picture uploaded to the backend, owned by the texture cache and shared by the nodes that show it.

#include <memory>
#include <string>

#include "engine/drawing_backend.h"

namespace engine {

struct Texture {
  std::string source;  // the file name, or the text of a label
  int width = 0;       // in pixels, which are points on a 1024 x 768 window
  int height = 0;
  TextureId id = 0;  // changes when the cache re-creates the texture after a device reset
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
