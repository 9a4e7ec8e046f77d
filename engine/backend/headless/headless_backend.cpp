/*
 * Plays a backend without a device: pictures are really decoded, while drawing, sound and links
 * end up in lists in call order. Textures are reduced to an id and a size. A frame grows between
 * beginFrame and endFrame, which then swaps it into the last-frame buffers.
 */
#include "engine/backend/headless/headless_backend.h"

#include <cmath>

#include "engine/backend/image_file.h"

namespace engine {

std::optional<Image> HeadlessBackend::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

TextureId HeadlessBackend::createTexture(const Image& image) {
  // A picture without area gets id 0 and leaves no entry or count behind.
  if (image.width <= 0 || image.height <= 0) return 0;
  // Ids count up and are not handed out again after destroyTexture, so a stale id cannot name a
  // newer texture.
  const TextureId id = nextId_++;
  textures_[id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
  ++created_;
  return id;
}

void HeadlessBackend::destroyTexture(TextureId texture) { textures_.erase(texture); }

Size HeadlessBackend::measureText(const std::string& text, const std::string& font, float size) {
  (void)font;
  // A fixed metric stands in for a font: every character (not byte) is 0.55 em wide, a line 1.2 em high.
  std::size_t characters = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped: a two-byte letter counts once.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  // Rounded up to whole units: at size 16, three characters measure 26.4 by 19.2 and give 27 by
  // 20.
  return {std::ceil(0.55f * size * static_cast<float>(characters)), std::ceil(1.2f * size)};
}

Image HeadlessBackend::renderText(const std::string& text, const std::string& font, float size) {
  const Size s = measureText(text, font, size);
  // The pixel list stays empty, so code that reads pixels must not rely on width and height alone.
  return Image{static_cast<int>(s.width), static_cast<int>(s.height), {}};
}

void HeadlessBackend::beginFrame(Size) {
  calls_.clear();
  vertices_.clear();
}

void HeadlessBackend::drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
  // The run starts at the vertex count before the append below; reversing the two would point it
  // past its own vertices.
  calls_.push_back({texture, blend, static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertices.size())});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void HeadlessBackend::endFrame() {
  lastCalls_.swap(calls_);
  lastVertices_.swap(vertices_);
  ++frames_;
}

void HeadlessBackend::playMusic(const std::string& path, bool loop) { sounds_.push_back({"playMusic", path, loop}); }
// The entry's one flag holds releaseData here, but loop for playMusic.
void HeadlessBackend::stopMusic(bool releaseData) { sounds_.push_back({"stopMusic", {}, releaseData}); }
void HeadlessBackend::pauseMusic() { sounds_.push_back({"pauseMusic", {}, false}); }
void HeadlessBackend::resumeMusic() { sounds_.push_back({"resumeMusic", {}, false}); }
void HeadlessBackend::playEffect(const std::string& path) { sounds_.push_back({"playEffect", path, false}); }
void HeadlessBackend::stopAllEffects() { sounds_.push_back({"stopAllEffects", {}, false}); }
void HeadlessBackend::resumeAllEffects() { sounds_.push_back({"resumeAllEffects", {}, false}); }
void HeadlessBackend::openLink(const std::string& text) { links_.push_back(text); }

}  // namespace engine
