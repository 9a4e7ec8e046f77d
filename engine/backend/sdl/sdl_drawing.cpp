#include "engine/backend/sdl/sdl_drawing.h"

#include <SDL.h>

#include <cstddef>
#include <optional>

#include "engine/backend/whole_pixels.h"

// SDL_RenderGeometryRaw came with SDL 2.0.18.
#if !SDL_VERSION_ATLEAST(2, 0, 18)
#error "the SDL backend draws with SDL_RenderGeometryRaw, which needs SDL 2.0.18 or newer"
#endif

namespace engine {

namespace {
SDL_BlendMode blendMode(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// SDL reads a vertex's colour as an SDL_Color: the engine's four bytes in the same order.
static_assert(sizeof(SDL_Color) == 4 && offsetof(Vertex, g) == offsetof(Vertex, r) + 1 &&
              offsetof(Vertex, b) == offsetof(Vertex, r) + 2 && offsetof(Vertex, a) == offsetof(Vertex, r) + 3);
}  // namespace

TextureId SdlDrawing::createTexture(const Image& image) {
  const std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < bytes) return 0;
  SdlOwner<SDL_Texture> texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture) {
    messages_(std::string("cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4);
  const TextureId id = nextId_++;
  // Pictures are filtered until a frame only copies them.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  textures_.emplace(id, Texture{std::move(texture), image.width, image.height});
  ++created_;
  return id;
}

void SdlDrawing::destroyTexture(TextureId texture) { textures_.erase(texture); }

void SdlDrawing::dropLostTextures() {
  for (auto& [id, entry] : textures_) entry.texture.reset();
}

SdlDrawing::Texture* SdlDrawing::find(TextureId texture) {
  const auto found = textures_.find(texture);
  return found == textures_.end() || !found->second.texture ? nullptr : &found->second;
}

void SdlDrawing::placeCorners(const Letterbox& box) {
  std::size_t vertices = 0;
  for (const KeptRun& run : keptRuns()) vertices += run.vertices.size() / 4 * 4;
  positions_.resize(vertices * 2);
  float* out = positions_.data();
  for (const KeptRun& run : keptRuns()) {
    Texture* entry = run.texture != 0 ? find(run.texture) : nullptr;
    if (entry && entry->seenInFrame != renders_) {
      entry->seenInFrame = renders_;
      entry->onlyCopies = true;
    }
    for (std::size_t q = 0; q + 4 <= run.vertices.size(); q += 4, out += 8) {
      Vec2 corners[4];
      for (std::size_t i = 0; i < 4; ++i) corners[i] = box.toPixel({run.vertices[q + i].x, run.vertices[q + i].y});
      const std::optional<Vec2> move =
          entry ? wholePixelMove(corners, &run.vertices[q], entry->width, entry->height) : std::nullopt;
      if (entry) entry->onlyCopies = entry->onlyCopies && move;
      for (std::size_t i = 0; i < 4; ++i) {
        out[i * 2] = corners[i].x + (move ? move->x : 0);
        out[i * 2 + 1] = corners[i].y + (move ? move->y : 0);
      }
    }
  }
}

void SdlDrawing::show(const Letterbox& box, const SDL_Rect& frame) {
  lastRuns_ = 0;
  if (box.scale <= 0) return;
  ++renders_;
  placeCorners(box);
  SDL_RenderSetClipRect(renderer_, &frame);
  const float* corners = positions_.data();
  for (const KeptRun& run : keptRuns()) {
    const std::size_t count = run.vertices.size() / 4 * 4;
    const float* runCorners = corners;
    corners += count * 2;
    Texture* entry = run.texture != 0 ? find(run.texture) : nullptr;
    if ((run.texture != 0 && !entry) || count == 0) continue;  // gone, or lost in a device reset
    // Corners go around each quad: its two triangles share the diagonal from corner 0 to corner 2.
    for (std::size_t q = indices_.size() / 6; q < count / 4; ++q) {
      const int c = static_cast<int>(q * 4);
      indices_.insert(indices_.end(), {c, c + 1, c + 2, c, c + 2, c + 3});
    }
    SDL_Texture* texture = entry ? entry->texture.get() : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blendMode(run.blend));
      // Pictures stretched to the window or turned are filtered rather than repeated pixel by pixel. A texture the
      // frame only shows one texel to a pixel takes each pixel's own texel: filtering, computed in floats, could let
      // a neighbour in by a step here and there. The mode is the texture's for the whole frame, set before its first
      // draw: with SDL 2.26's batching a queued draw takes the mode its texture has when the batch is carried out.
      if (entry->nearest != entry->onlyCopies) {
        entry->nearest = entry->onlyCopies;
        SDL_SetTextureScaleMode(texture, entry->nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      }
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blendMode(run.blend));
    }
    const Vertex& first = run.vertices.front();
    SDL_RenderGeometryRaw(renderer_, texture, runCorners, 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), texture ? &first.u : nullptr,
                          sizeof(Vertex), static_cast<int>(count), indices_.data(), static_cast<int>(count / 4 * 6),
                          sizeof(int));
    ++lastRuns_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
