#pragma once
// A backend without a window or a sound device, for tests and automation. It decodes the real picture files
// (for their sizes, and to notice damaged ones), sets text by a fixed metric, and records what would have been
// drawn, played and opened.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  struct DrawCall {
    TextureId texture;
    Blend blend;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
  };
  struct SoundCall {
    std::string what;  // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "playEffect", "stopAllEffects", "resumeAllEffects"
    std::string path;  // the file, for play calls
    bool flag = false; // loop for playMusic, releaseData for stopMusic
  };

  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;
  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;
  Size measureText(const std::string& text, const std::string& font, float size) override;
  Image renderText(const std::string& text, const std::string& font, float size) override;
  void beginFrame(Size framePoints) override;
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override;
  void endFrame() override;
  void playMusic(const std::string& path, bool loop) override;
  void stopMusic(bool releaseData) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void playEffect(const std::string& path) override;
  void stopAllEffects() override;
  void resumeAllEffects() override;
  void openLink(const std::string& text) override;

  // What the last finished frame drew, in order.
  const std::vector<DrawCall>& lastFrameCalls() const { return lastCalls_; }
  const std::vector<Vertex>& lastFrameVertices() const { return lastVertices_; }
  std::uint64_t framesDrawn() const { return frames_; }
  const std::vector<SoundCall>& soundCalls() const { return sounds_; }
  void clearSoundCalls() { sounds_.clear(); }
  const std::vector<std::string>& linksOpened() const { return links_; }
  std::size_t liveTextures() const { return textures_.size(); }
  std::uint64_t texturesCreated() const { return created_; }

 private:
  std::vector<DrawCall> calls_, lastCalls_;
  std::vector<Vertex> vertices_, lastVertices_;
  std::uint64_t frames_ = 0;
  std::vector<SoundCall> sounds_;
  std::vector<std::string> links_;
  std::unordered_map<TextureId, Size> textures_;
  TextureId nextId_ = 1;
  std::uint64_t created_ = 0;
};

}  // namespace engine
