/*
 * Splits a frame's work in two: prepare does the lookups, scaling and index building, and replay
 * then makes just the SDL calls. Pictures must go through addTexture first, which uploads them and
 * notes the opaque ones for prepare. A prepared frame borrows the texture pointers, so it must not
 * be replayed once this object is gone.
 */
#include "bench/sdl_replay.h"

#include <SDL.h>

#include "engine/backend/letterbox.h"

namespace bench {

SdlReplay::~SdlReplay() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

void SdlReplay::addTexture(engine::TextureId id, const engine::Image& image) {
  // A repeated id keeps its first texture. An image refused here has no entry, so prepare leaves
  // out the runs that use it.
  if (textures_.contains(id) || image.width <= 0 || image.rgba.empty()) return;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return;
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_.emplace(id, texture);
  bool opaque = true;
  // Alpha is every fourth byte, from index 3; the first one below 255 ends the scan.
  for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
  if (opaque) opaque_.insert(id);
}

SdlReplay::Frame SdlReplay::prepare(const engine::RenderQueue& queue, engine::Size framePoints) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const engine::Letterbox box = engine::Letterbox::fit(framePoints, w, h);
  Frame frame;
  const auto vertices = queue.vertices();
  for (const engine::QuadRun& run : queue.runs()) {
    Call call{};
    if (run.texture != 0) {
      const auto found = textures_.find(run.texture);
      if (found == textures_.end()) continue;
      call.texture = found->second;
    }
    // The same rule as the backend's: an opaque picture drawn untinted at full opacity is copied, not blended.
    bool copy = run.texture != 0 && run.blend == engine::Blend::Normal && opaque_.contains(run.texture);
    for (std::uint32_t i = 0; i < run.vertexCount; ++i) {
      const engine::Vertex& v = vertices[run.firstVertex + i];
      // The AND is 255 only when all four channels are, so one tinted or faded vertex makes the
      // whole run blend.
      copy = copy && (v.r & v.g & v.b & v.a) == 255;
      const engine::Vec2 p = box.toPixel({v.x, v.y});
      call.vertices.push_back(SDL_Vertex{{p.x, p.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    call.blendMode = copy                                   ? SDL_BLENDMODE_NONE
                     : run.blend == engine::Blend::Additive ? SDL_BLENDMODE_ADD
                                                            : SDL_BLENDMODE_BLEND;
    const bool upright = call.texture || run.blend == engine::Blend::Normal;
    for (int q = 0; q < static_cast<int>(run.vertexCount / 4); ++q) {
      // For q = 1, f is 4: upright gives 4,5,7 and 5,6,7, sharing edge 5-7; otherwise 4,5,6 and
      // 4,6,7 share 4-6.
      const int f = 4 * q;
      if (upright)
        call.indices.insert(call.indices.end(), {f, f + 1, f + 3, f + 1, f + 2, f + 3});
      else
        call.indices.insert(call.indices.end(), {f, f + 1, f + 2, f, f + 2, f + 3});
    }
    frame.push_back(std::move(call));
  }
  return frame;
}

void SdlReplay::replay(const Frame& frame) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Call& call : frame) {
    const auto mode = static_cast<SDL_BlendMode>(call.blendMode);
    // SDL takes the blend mode from the texture, or from the renderer when there is none. It is
    // set for each call because runs sharing a texture can differ.
    if (call.texture)
      SDL_SetTextureBlendMode(call.texture, mode);
    else
      SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                       call.indices.data(), static_cast<int>(call.indices.size()));
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace bench
