#pragma once
// A backend that passes every call to another one and remembers what the engine asked of it: the pixels of
// each texture it made and the picture files it decoded. The benchmarks compare the engine against the bare
// library doing the same work, and this is how they learn what that work was.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"

namespace bench {

class RecordingBackend final : public engine::Backend {
 public:
  // The inner backend must outlive this one.
  explicit RecordingBackend(engine::Backend& inner) : inner_(inner) {}

  // The pixels each live texture was made from (only while keepPixels is on).
  const std::unordered_map<engine::TextureId, engine::Image>& textures() const { return images_; }
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // The full paths of the pictures decoded since the last clear, in order.
  const std::vector<std::string>& decodedPaths() const { return decoded_; }
  void clearDecodedPaths() { decoded_.clear(); }

  std::optional<engine::Image> decodeImage(const std::string& path, std::string& error) override;
  engine::TextureId createTexture(const engine::Image& image) override;
  void destroyTexture(engine::TextureId texture) override;
  engine::Size measureText(const std::string& text, const std::string& font, float size) override {
    return inner_.measureText(text, font, size);
  }
  engine::Image renderText(const std::string& text, const std::string& font, float size) override {
    return inner_.renderText(text, font, size);
  }
  void beginFrame(engine::Size framePoints) override { inner_.beginFrame(framePoints); }
  void drawQuads(engine::TextureId texture, engine::Blend blend, std::span<const engine::Vertex> vertices) override {
    inner_.drawQuads(texture, blend, vertices);
  }
  void endFrame() override { inner_.endFrame(); }
  void playMusic(const std::string& path, bool loop) override { inner_.playMusic(path, loop); }
  void stopMusic(bool releaseData) override { inner_.stopMusic(releaseData); }
  void pauseMusic() override { inner_.pauseMusic(); }
  void resumeMusic() override { inner_.resumeMusic(); }
  void playEffect(const std::string& path) override { inner_.playEffect(path); }
  void stopAllEffects() override { inner_.stopAllEffects(); }
  void resumeAllEffects() override { inner_.resumeAllEffects(); }
  void openLink(const std::string& text) override { inner_.openLink(text); }

 private:
  engine::Backend& inner_;
  bool keepPixels_ = false;
  std::unordered_map<engine::TextureId, engine::Image> images_;
  std::vector<std::string> decoded_;
};

}  // namespace bench
