#pragma once
// A game engine for tests: a window of a chosen size, frames stepped by hand at 1/60 s, taps given in window
// points (origin bottom-left) like the game sees them, and a record of what was drawn and played.
//
// It runs over the headless backend, or over the SDL backend (dummy video and audio drivers, drawn in software)
// when HO_TEST_BACKEND=sdl: the engine tests run on both. A test may bring a backend of its own.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/recording_backend.h"
#include "engine/engine.h"
#include "support/game_hand.h"

namespace engine {
class NullBackend;
class SdlBackend;
}  // namespace engine

namespace testing_support {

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

// What a test game is made of; each field has the value most tests want.
struct GameDefinition {
  float width = 1024;
  float height = 768;
  std::filesystem::path assets = generatedAssets();
  // The backend roles to draw and play with, whose objects must outlive the game; none for a TestBackend's.
  std::optional<engine::Backend> backend = std::nullopt;
};

// The engine and its backends, made before the hand that plays them.
struct HeadlessGameParts {
  explicit HeadlessGameParts(GameDefinition& definition);

  std::unique_ptr<TestBackend> ownBackend;  // null when the definition brought one
  engine::RecordingBackend backend;
  engine::Engine engine;
};

class HeadlessGame : public HeadlessGameParts, public GameHand {
 public:
  explicit HeadlessGame(GameDefinition definition = {});

  int countLogLines(const std::string& line) const;
  // The sound calls since the last clear, one line each: "playEffect Button Tap.wav", "playMusic BGM.mp3 loop",
  // "stopMusic keep", "pauseMusic", ...
  std::vector<std::string> soundLines() const;
};

}  // namespace testing_support
