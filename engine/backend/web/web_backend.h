#pragma once
// The browser backend: the engine's Backend interface over four small parts, each doing one job (drawing,
// text, sound, the page's platform services). Pictures are decoded by stb_image, as the headless backend
// of the browser build does too.

#include "engine/backend.h"
#include "engine/backend/web/web_draw.h"
#include "engine/backend/web/web_platform.h"
#include "engine/backend/web/web_sound.h"
#include "engine/backend/web/web_text.h"

namespace engine {

class WebBackend final : public Backend {
 public:
  // `fontFolder` holds the page's TTF files; `messages` gets what goes wrong with the browser.
  WebBackend(const std::string& fontFolder, WebMessages messages);

  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;
  TextureId createTexture(const Image& image) override { return draw_.createTexture(image); }
  void destroyTexture(TextureId texture) override { draw_.destroyTexture(texture); }
  Size measureText(const std::string& text, const std::string& font, float size) override {
    return text_.measure(text, font, size);
  }
  Image renderText(const std::string& text, const std::string& font, float size) override {
    return text_.render(text, font, size);
  }
  void beginFrame(Size framePoints) override { draw_.beginFrame(framePoints); }
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override {
    draw_.drawQuads(texture, blend, vertices);
  }
  void endFrame() override { draw_.endFrame(); }
  void playMusic(const std::string& path, bool loop) override { sound_.playMusic(path, loop); }
  void stopMusic(bool releaseData) override { sound_.stopMusic(releaseData); }
  void pauseMusic() override { sound_.pauseMusic(); }
  void resumeMusic() override { sound_.resumeMusic(); }
  void playEffect(const std::string& path) override { sound_.playEffect(path); }
  void stopAllEffects() override { sound_.stopAllEffects(); }
  void resumeAllEffects() override { sound_.resumeAllEffects(); }
  void openLink(const std::string& text) override { platform_.openLink(text); }

  WebDraw& draw() { return draw_; }
  WebPlatform& platform() { return platform_; }

 private:
  WebDraw draw_;
  WebText text_;
  WebSound sound_;
  WebPlatform platform_;
};

}  // namespace engine
