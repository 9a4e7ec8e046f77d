#pragma once
// Stands in for a backend's drawing and platform roles, passes every call on, and keeps what the engine asked of
// them: the pixels of each texture it made and the picture files it decoded. The benchmarks compare the engine
// against the bare library doing the same work, and this is how they learn what that work was.

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"

namespace bench {

class PictureKeeper final : public engine::DrawingBackend, public engine::PlatformBackend {
 public:
  // The objects behind `inner` must outlive this one.
  explicit PictureKeeper(const engine::Backend& inner) : inner_(inner) {}

  // The inner backend's roles with this one's drawing and platform in place of its own.
  engine::Backend roles() { return {*this, inner_.text, inner_.sound, *this}; }

  // The pixels each live texture was made from (only while keepPixels is on).
  const std::unordered_map<engine::TextureId, engine::Image>& textures() const { return images_; }
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // The full paths of the pictures decoded since the last clear, in order, while recording is on (decode threads
  // add to it too: read it only when no decode is under way). Off by default: a long run would grow the list
  // by every picture it decodes, and the memory figures would count it as the game's.
  void setRecordDecodedPaths(bool record) { recordDecoded_ = record; }
  const std::vector<std::string>& decodedPaths() const { return decoded_; }
  void clearDecodedPaths() {
    const std::lock_guard lock(decodedMutex_);
    decoded_.clear();
  }

  engine::TextureId createTexture(const engine::Image& image) override;
  void destroyTexture(engine::TextureId texture) override;
  void beginFrame(engine::Size framePoints) override { inner_.drawing.beginFrame(framePoints); }
  void drawQuads(engine::TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices) override {
    inner_.drawing.drawQuads(texture, blend, vertices);
  }
  void endFrame() override { inner_.drawing.endFrame(); }
  std::optional<engine::Image> decodeImage(const std::string& path, std::string& error) override;
  void openLink(const std::string& text) override { inner_.platform.openLink(text); }

 private:
  engine::Backend inner_;
  bool keepPixels_ = false;
  std::atomic<bool> recordDecoded_ = false;
  std::unordered_map<engine::TextureId, engine::Image> images_;
  std::mutex decodedMutex_;
  std::vector<std::string> decoded_;
};

}  // namespace bench
