#include "engine/backend/web/web_draw.h"

#include "engine/backend/web/web_page.h"

namespace engine {

static_assert(sizeof(Vertex) == 20, "web_backend.js reads vertices as 20 bytes: x y u v floats, r g b a bytes");

TextureId WebDraw::createTexture(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return 0;
  const TextureId id = nextId_++;
  // While the context is lost the id is handed out all the same, and draws nothing, like the textures the loss
  // took: the game makes every texture it holds again once the context is back, this one with them. Failing it
  // instead would leave the picture failed for good (the hint's glow, a find's sparks).
  if (hoGlTexture(id, image.width, image.height, image.rgba.data()) == 0) return 0;
  live_.insert(id);
  return id;
}

void WebDraw::destroyTexture(TextureId texture) {
  if (live_.erase(texture) > 0) hoGlDeleteTexture(texture);
}

void WebDraw::beginFrame(Size framePoints) {
  building_.size = framePoints;
  building_.runs.clear();
  building_.vertices.clear();
}

void WebDraw::drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  const auto first = static_cast<std::uint32_t>(building_.vertices.size());
  building_.vertices.insert(building_.vertices.end(), vertices.begin(), vertices.end());
  building_.runs.push_back(
      {texture, blend == Blend::Additive ? 1u : 0u, first, static_cast<std::uint32_t>(vertices.size())});
}

void WebDraw::endFrame() { std::swap(building_, finished_); }

Letterbox WebDraw::letterbox(int pixelWidth, int pixelHeight) const {
  return Letterbox::fit(finished_.size, pixelWidth, pixelHeight);
}

void WebDraw::present(int pixelWidth, int pixelHeight) {
  const Letterbox box = letterbox(pixelWidth, pixelHeight);
  if (box.scale <= 0) return;
  drawCalls_ = static_cast<std::size_t>(hoGlDraw(box.frame.width, box.frame.height, box.scale, box.offsetX, box.offsetY,
                                                 pixelWidth, pixelHeight, finished_.vertices.data(),
                                                 static_cast<int>(finished_.vertices.size()), finished_.runs.data(),
                                                 static_cast<int>(finished_.runs.size())));
}

void WebDraw::dropLostTextures() { hoGlForgetTextures(); }

}  // namespace engine
