#pragma once
// A game engine over the headless backend, for tests: a window of a chosen size, frames stepped by hand at
// 1/60 s, and taps given in window points (origin bottom-left) like the game sees them.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/headless/headless_backend.h"
#include "engine/engine.h"

namespace testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

// The generated assets (the build sets HO_ASSETS for every test).
inline std::filesystem::path generatedAssets() {
  const char* dir = std::getenv("HO_ASSETS");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("assets");
}

class HeadlessGame {
 public:
  explicit HeadlessGame(float width = 1024, float height = 768,
                        std::filesystem::path assets = generatedAssets())
      : engine(backend, engine::EngineConfig{.assetRoot = std::move(assets)}) {
    engine.sharedGLView().setFrameSize(width, height);
    engine.director().setOpenGLView(&engine.sharedGLView());
    engine.log().setKeepLines(true);
  }

  engine::Director& director() { return engine.director(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.director().frame(kFrame);
  }
  // Whole frames covering `seconds`, rounded to the nearest frame.
  void stepSeconds(double seconds) { step(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::Vec2 toView(engine::Vec2 window) const {
    return {window.x, engine.director().winSize().height - window.y};
  }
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

  engine::HeadlessBackend backend;
  engine::Engine engine;
};

}  // namespace testing_support
