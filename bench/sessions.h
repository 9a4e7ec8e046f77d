#pragma once
// A whole game in the bench process over one of the two backends, with its driver, ready to start a screen.
// SDL runs on whatever drivers the environment names; the bench program defaults to the offscreen video
// driver with the software renderer and the dummy audio driver.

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

struct HeadlessSession {
  HeadlessSession();
  engine::HeadlessBackend backend;
  engine::Engine engine;
  GameDriver driver;
};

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
