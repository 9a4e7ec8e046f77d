/*
 * Notes each overridden call and then passes it to the inner backend through ForwardingBackend, so
 * recording does not replace the real effect. Frames are built in one pair of buffers and swapped
 * into another at endFrame, which keeps the last finished frame readable while the next is under
 * way. Sounds and links collect across frames, in call order.
 */
#include "engine/backend/recording_backend.h"

namespace engine {

TextureId RecordingBackend::createTexture(const Image& image) {
  // The base class is named explicitly because a plain call would come back to this override
  // without end.
  const TextureId id = ForwardingBackend::createTexture(image);
  // A failed creation returns 0, which must not enter the live set or the count.
  if (id) {
    live_.insert(id);
    ++created_;
  }
  return id;
}

void RecordingBackend::destroyTexture(TextureId texture) {
  live_.erase(texture);
  ForwardingBackend::destroyTexture(texture);
}

void RecordingBackend::beginFrame(Size framePoints) {
  // Since endFrame swaps rather than copies, these still hold an older frame; without clearing,
  // its runs would show up again in this one.
  calls_.clear();
  vertices_.clear();
  ForwardingBackend::beginFrame(framePoints);
}

void RecordingBackend::drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
  // Records where the run begins before its vertices are appended: after a first run of 8
  // vertices, the second starts at 8.
  calls_.push_back({texture, blend, static_cast<std::uint32_t>(vertices_.size()),
                    static_cast<std::uint32_t>(vertices.size())});
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  ForwardingBackend::drawQuads(texture, blend, vertices);
}

void RecordingBackend::endFrame() {
  // Swapping keeps both buffers' memory, so a steady frame records without allocating.
  lastCalls_.swap(calls_);
  lastVertices_.swap(vertices_);
  ++frames_;
  ForwardingBackend::endFrame();
}

void RecordingBackend::sound(const char* what, const std::string& path, bool flag) {
  // Turning this off drops the record alone; the callers forward the sound either way.
  if (keepSounds_) sounds_.push_back({what, path, flag});
}

void RecordingBackend::playMusic(const std::string& path, bool loop) {
  sound("playMusic", path, loop);
  ForwardingBackend::playMusic(path, loop);
}
void RecordingBackend::stopMusic(bool releaseData) {
  // The flag's meaning depends on the call: releaseData here, loop for playMusic, and a plain
  // false where there is no argument.
  sound("stopMusic", {}, releaseData);
  ForwardingBackend::stopMusic(releaseData);
}
void RecordingBackend::pauseMusic() {
  sound("pauseMusic", {}, false);
  ForwardingBackend::pauseMusic();
}
void RecordingBackend::resumeMusic() {
  sound("resumeMusic", {}, false);
  ForwardingBackend::resumeMusic();
}
void RecordingBackend::playEffect(const std::string& path) {
  sound("playEffect", path, false);
  ForwardingBackend::playEffect(path);
}
void RecordingBackend::stopAllEffects() {
  sound("stopAllEffects", {}, false);
  ForwardingBackend::stopAllEffects();
}
void RecordingBackend::resumeAllEffects() {
  sound("resumeAllEffects", {}, false);
  ForwardingBackend::resumeAllEffects();
}
void RecordingBackend::openLink(const std::string& text) {
  // Links are kept whatever keepSounds_ says.
  links_.push_back(text);
  ForwardingBackend::openLink(text);
}

}  // namespace engine
