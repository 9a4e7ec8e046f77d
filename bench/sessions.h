#pragma once
// A whole game in the bench process over one of the two backends, with its driver, ready to start a screen.
// SDL runs on whatever drivers the environment names; the bench program defaults to the dummy video driver,
// whose only renderer is SDL's software renderer (so the game draws in software), and the dummy audio driver.

#include <filesystem>
#include <memory>
#include <string>

#include "bench/game_driver.h"
#include "bench/picture_keeper.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace bench {

// The generated assets: HO_ASSETS, else the folder this build generated.
std::filesystem::path assetFolder();

// What draws the window's frames, for the table: "in software, shown by SDL's software renderer, dummy driver",
// "SDL's opengl renderer, offscreen driver".
std::string drawingOf(const engine::SdlBackend& window);
// For figures of a window whose frames are built but not drawn: the drawing its textures are made for.
inline std::string builtFor(const engine::SdlBackend& window) { return "none; textures " + drawingOf(window); }
// What the figures of headless games draw with.
inline constexpr const char* kNothingDrawn = "nothing (headless)";

struct HeadlessSession {
  HeadlessSession();
  engine::HeadlessBackend backend;
  engine::Engine engine;
  GameDriver driver;
};

// Pictures as the game program loads them in a window: decoded on two threads, the reachable screens' kept.
inline constexpr engine::TextureLoading kGameLoading{.decodeThreads = 2, .keptBytes = std::size_t{40} << 20};

struct SdlSession {
  // Null, with the reason in `error`, when SDL has no display. With `present` off the frames are built and
  // kept by the backend but never rasterised, for figures that do not measure drawing.
  static std::unique_ptr<SdlSession> open(std::string& error, bool present = true);
  explicit SdlSession(std::unique_ptr<engine::SdlBackend> window, bool present);

  std::unique_ptr<engine::SdlBackend> sdl;
  // Off, frames are built but not drawn: for the set-up of a measurement.
  bool presenting = true;
  PictureKeeper pictures;  // between the window and the engine
  engine::Engine engine;
  GameDriver driver;
};

}  // namespace bench
