#pragma once
// The bare library doing the engine's drawing: a frame's recorded quad runs, turned into SDL geometry ahead of
// time, drawn straight into the same renderer with copies of the same textures. Its cost is what the engine's
// frame is measured against.

#include <SDL_render.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend.h"
#include "engine/render_queue.h"

namespace bench {

class SdlReplay {
 public:
  struct Call {
    SDL_Texture* texture;  // observed; null draws plain colour
    int blendMode;         // an SDL_BlendMode
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  using Frame = std::vector<Call>;

  // Draws into `renderer`, which must outlive this object.
  explicit SdlReplay(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlReplay();
  SdlReplay(const SdlReplay&) = delete;
  SdlReplay& operator=(const SdlReplay&) = delete;

  // A texture made the way the engine's backend makes it (static RGBA, linear filtering), under the engine's id.
  void addTexture(engine::TextureId id, const engine::Image& image);
  bool hasTexture(engine::TextureId id) const { return textures_.contains(id); }

  // The SDL calls for one recorded frame, of `framePoints` drawn into the renderer's whole output: SDL at its best
  // on its own, an opaque picture copied rather than blended, and the two triangles of an upright textured quad
  // sharing the diagonal from its bottom-right corner to its top-left one (with which SDL 2.26's software renderer
  // copies the pair as one rectangle).
  Frame prepare(const engine::RenderQueue& queue, engine::Size framePoints) const;
  // Clears, draws the frame and presents it.
  void replay(const Frame& frame);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<engine::TextureId, SDL_Texture*> textures_;  // owned
  std::unordered_set<engine::TextureId> opaque_;                  // every pixel fully opaque, as the backend decides it
};

}  // namespace bench
