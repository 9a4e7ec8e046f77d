#pragma once
// A backend's roles with a record of what the engine asked of them: each frame's draw calls in order, every
// sound call and every link, and how many textures are alive. Tests and automation read it back; over the
// headless backend it is what "headless" records, over the SDL backend it checks the real thing. Text is not
// recorded and goes straight to the inner backend.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/backend/drawing_recorder.h"
#include "engine/backend/link_recorder.h"
#include "engine/backend/sound_recorder.h"

namespace engine {

class RecordingBackend {
 public:
  // The objects behind `inner` must outlive this one.
  explicit RecordingBackend(const Backend& inner)
      : drawing(inner.drawing), sound(inner.sound), links(inner.platform), text_(inner.text) {}
  RecordingBackend(const RecordingBackend&) = delete;
  RecordingBackend& operator=(const RecordingBackend&) = delete;

  // The roles to give an engine: the recorders, and the inner backend's text.
  Backend roles() { return {drawing, text_, sound, links}; }

  DrawingRecorder drawing;
  SoundRecorder sound;
  LinkRecorder links;

  // Shortcuts to what the recorders keep.
  const std::vector<QuadRun>& lastFrameCalls() const { return drawing.lastFrameCalls(); }
  const std::vector<Vertex>& lastFrameVertices() const { return drawing.lastFrameVertices(); }
  std::size_t liveTextures() const { return drawing.liveTextures(); }
  std::uint64_t texturesCreated() const { return drawing.texturesCreated(); }
  const std::vector<SoundRecorder::Call>& soundCalls() const { return sound.calls(); }
  void clearSoundCalls() { sound.clear(); }
  const std::vector<std::string>& linksOpened() const { return links.linksOpened(); }

 private:
  TextBackend& text_;
};

}  // namespace engine
