#pragma once
// A backend with no window and no sound device: it decodes the real picture files (for their sizes, and to
// notice damaged ones), sets text by a fixed metric, hands out texture ids, and draws and plays nothing.

#include "engine/backend.h"

namespace engine {

class NullBackend final : public Backend {
 public:
  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;
  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId) override {}
  // Every character (not byte) is 0.55 em wide and a line 1.2 em high, whatever the font.
  Size measureText(const std::string& text, const std::string& font, float size) override;
  Image renderText(const std::string& text, const std::string& font, float size) override;
  void beginFrame(Size) override {}
  void drawQuads(TextureId, Blend, std::span<const Vertex>) override {}
  void endFrame() override {}
  void playMusic(const std::string&, bool) override {}
  void stopMusic(bool) override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void playEffect(const std::string&) override {}
  void stopAllEffects() override {}
  void resumeAllEffects() override {}
  void openLink(const std::string&) override {}

 private:
  TextureId nextId_ = 1;
};

// A base for backends that forward to a null backend of their own: listed before the forwarding base, it is
// built before it, so the reference the forwarding base keeps is to a live object.
struct NullBackendHolder {
  NullBackend null;
};

}  // namespace engine
