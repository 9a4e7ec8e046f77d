#pragma once
// Stands in for a backend's drawing and platform roles, passes every call on, and keeps what the engine asked of
// them: the pixels of each texture it made and the picture files it decoded. The benchmarks compare the engine
// against the bare library doing the same work, and this is how they learn what that work was.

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
  // The full paths of the pictures decoded since the last clear, in order.
  const std::vector<std::string>& decodedPaths() const { return decoded_; }
  void clearDecodedPaths() { decoded_.clear(); }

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
  std::unordered_map<engine::TextureId, engine::Image> images_;
  std::vector<std::string> decoded_;
};

}  // namespace bench
