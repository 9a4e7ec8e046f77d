#pragma once
// A backend with no window and no sound device: it decodes the real picture files (for their sizes, and to
// notice damaged ones), sets text by a fixed metric, hands out texture ids, and draws, plays and opens nothing.

#include "engine/backend.h"

namespace engine {

// Hands out texture ids (for pictures with a size) and draws nothing.
class NullDrawing final : public DrawingBackend {
 public:
  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId) override {}
  void beginFrame(Size) override {}
  void drawQuads(TextureId, Blend, std::span<const Vertex>) override {}
  void endFrame() override {}

 private:
  TextureId nextId_ = 1;
};

// Every character (not byte) is 0.55 em wide and a line 1.2 em high, whatever the font; the images it renders
// have that size and no pixels.
class NullText final : public TextBackend {
 public:
  Size measureText(const std::string& text, const std::string& font, float size) override;
  Image renderText(const std::string& text, const std::string& font, float size) override;
};

// Silence.
class NullSound final : public SoundBackend {
 public:
  void playMusic(const std::string&, bool) override {}
  void stopMusic(bool) override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  void playEffect(const std::string&) override {}
  void stopAllEffects() override {}
  void resumeAllEffects() override {}
};

// Decodes picture files as every backend does; opens no link.
class NullPlatform final : public PlatformBackend {
 public:
  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;
  void openLink(const std::string&) override {}
};

class NullBackend {
 public:
  Backend roles() { return {drawing, text, sound, platform}; }

  NullDrawing drawing;
  NullText text;
  NullSound sound;
  NullPlatform platform;
};

}  // namespace engine
