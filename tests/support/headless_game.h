#pragma once
// A game engine for tests: a window of a chosen size, frames stepped by hand at 1/60 s, taps given in window
// points (origin bottom-left) like the game sees them, and a record of what was drawn and played.
//
// It runs over the headless backend, or over the SDL backend (dummy video and audio drivers, software
// renderer) when HO_TEST_BACKEND=sdl: the engine tests run on both.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/headless/null_backend.h"
#include "engine/backend/recording_backend.h"
#include "engine/engine.h"
#include "engine/frame_time.h"

namespace engine {
class SdlBackend;
}

namespace testing_support {

inline constexpr double kFrame = engine::kFrameStep;

// The generated assets (the build sets HO_ASSETS for every test).
inline std::filesystem::path generatedAssets() {
  const char* dir = std::getenv("HO_ASSETS");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("assets");
}

// The backend the tests' engines draw with: NullBackend, or SdlBackend with HO_TEST_BACKEND=sdl.
class TestBackend {
 public:
  TestBackend();
  ~TestBackend();
  TestBackend(const TestBackend&) = delete;
  TestBackend& operator=(const TestBackend&) = delete;
  engine::Backend roles();

 private:
  std::unique_ptr<engine::NullBackend> null_;
  std::unique_ptr<engine::SdlBackend> sdl_;
};

class HeadlessGame {
 public:
  explicit HeadlessGame(float width = 1024, float height = 768,
                        std::filesystem::path assets = generatedAssets())
      : backend(inner_.roles()), engine(backend.roles(), engine::EngineConfig{.assetRoot = std::move(assets)}) {
    engine.sharedGLView().setFrameSize(width, height);
    engine.director().setOpenGLView(&engine.sharedGLView());
    engine.log().setKeepLines(true);
  }

  engine::Director& director() { return engine.director(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.director().frame(kFrame);
  }
  // Whole frames covering `seconds`, rounded to the nearest frame.
  void stepSeconds(double seconds) { step(engine::framesIn(seconds)); }

  engine::Vec2 toView(engine::Vec2 window) const { return engine.director().convertToView(window); }
  void touch(engine::TouchPhase phase, engine::Vec2 window, int id = 0) {
    engine.input().pushTouch(phase, id, toView(window));
  }
  // A touch that begins, is delivered in the next frame, and ends in the frame after.
  void tap(engine::Vec2 window, int id = 0) {
    touch(engine::TouchPhase::Began, window, id);
    step();
    touch(engine::TouchPhase::Ended, window, id);
    step();
  }
  void back() { engine.input().pushBackKey(); }

  int countLogLines(const std::string& line) const {
    int n = 0;
    for (const auto& l : engine.log().lines()) n += l == line ? 1 : 0;
    return n;
  }

 private:
  TestBackend inner_;

 public:
  engine::RecordingBackend backend;
  engine::Engine engine;
};

}  // namespace testing_support
