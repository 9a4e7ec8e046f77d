#pragma once
// A backend that hands every call to another one. Backends that only watch or change a few calls (recording,
// remembering decoded pictures) derive from it and override just those.

#include "engine/backend.h"

namespace engine {

class ForwardingBackend : public Backend {
 public:
  // The inner backend must outlive this one; it is not touched while this one is being built.
  explicit ForwardingBackend(Backend& inner) : inner_(inner) {}

  std::optional<Image> decodeImage(const std::string& path, std::string& error) override {
    return inner_.decodeImage(path, error);
  }
  TextureId createTexture(const Image& image) override { return inner_.createTexture(image); }
  void destroyTexture(TextureId texture) override { inner_.destroyTexture(texture); }
  Size measureText(const std::string& text, const std::string& font, float size) override {
    return inner_.measureText(text, font, size);
  }
  Image renderText(const std::string& text, const std::string& font, float size) override {
    return inner_.renderText(text, font, size);
  }
  void beginFrame(Size framePoints) override { inner_.beginFrame(framePoints); }
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override {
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

 protected:
  Backend& inner() const { return inner_; }

 private:
  Backend& inner_;
};

}  // namespace engine
