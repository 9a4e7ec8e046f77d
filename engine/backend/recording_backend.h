#pragma once
// Passes every call on to another backend and records what the engine asked of it: each frame's draw calls in
// order, every sound call and every link, and how many textures are alive. Tests and automation read it back;
// over the headless backend it is what "headless" records, over the SDL backend it checks the real thing.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backend/forwarding_backend.h"

namespace engine {

class RecordingBackend : public ForwardingBackend {
 public:
  struct DrawCall {
    TextureId texture;
    Blend blend;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;
  };
  struct SoundCall {
    std::string what;   // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "playEffect", "stopAllEffects", "resumeAllEffects"
    std::string path;   // the file, for play calls
    bool flag = false;  // loop for playMusic, releaseData for stopMusic
  };

  using ForwardingBackend::ForwardingBackend;

  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;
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
  // Sound calls pile up over a long run; a program that does not read them can switch the keeping off.
  void setKeepSoundCalls(bool keep) { keepSounds_ = keep; }
  const std::vector<std::string>& linksOpened() const { return links_; }
  std::size_t liveTextures() const { return live_.size(); }
  std::uint64_t texturesCreated() const { return created_; }

 private:
  void sound(const char* what, const std::string& path, bool flag);

  std::vector<DrawCall> calls_, lastCalls_;
  std::vector<Vertex> vertices_, lastVertices_;
  std::uint64_t frames_ = 0;
  std::vector<SoundCall> sounds_;
  bool keepSounds_ = true;
  std::vector<std::string> links_;
  std::unordered_set<TextureId> live_;
  std::uint64_t created_ = 0;
};

}  // namespace engine
