#pragma once
// The headless backend with a memory for pictures: each file is decoded once, and later loads (a new game, a
// re-created surface) get its size back at once. The monkey plays hundreds of games, and decoding the same
// pictures for each would take most of its time; the damaged-asset tests decode for real.

#include <map>
#include <optional>
#include <string>

#include "engine/backend.h"
#include "engine/backend/headless/headless_backend.h"

class RememberingBackend final : public engine::Backend {
 public:
  // Sizes of decoded pictures by path (pixels dropped), or the error that the decoding gave.
  struct Memory {
    std::map<std::string, std::optional<engine::Image>> pictures;
    std::map<std::string, std::string> errors;
  };

  // The memory is shared by every backend given it and must outlive them.
  explicit RememberingBackend(Memory& memory) : memory_(memory) {}

  std::optional<engine::Image> decodeImage(const std::string& path, std::string& error) override;
  engine::TextureId createTexture(const engine::Image& image) override { return inner_.createTexture(image); }
  void destroyTexture(engine::TextureId texture) override { inner_.destroyTexture(texture); }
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
  // Sound and links are only counted: a long run would otherwise keep a record of every call.
  void playMusic(const std::string&, bool) override { ++soundCalls_; }
  void stopMusic(bool) override { ++soundCalls_; }
  void pauseMusic() override { ++soundCalls_; }
  void resumeMusic() override { ++soundCalls_; }
  void playEffect(const std::string&) override { ++soundCalls_; }
  void stopAllEffects() override { ++soundCalls_; }
  void resumeAllEffects() override { ++soundCalls_; }
  void openLink(const std::string&) override { ++linksOpened_; }

  std::size_t liveTextures() const { return inner_.liveTextures(); }
  std::uint64_t soundCalls() const { return soundCalls_; }
  std::uint64_t linksOpened() const { return linksOpened_; }

 private:
  Memory& memory_;
  engine::HeadlessBackend inner_;
  std::uint64_t soundCalls_ = 0;
  std::uint64_t linksOpened_ = 0;
};
