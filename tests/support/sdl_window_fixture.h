#pragma once
// An engine over the SDL backend in a window with a frame of its own size, and the pixels of its screenshots read
// back. The window is the dummy video driver's, drawn in software, unless HO_TEST_RENDERER names a renderer: then
// it is the offscreen driver's (no display needed) and that renderer's, GL through llvmpipe where there is no GPU.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/image_file.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/frame_time.h"

namespace host_testing {

struct Pixel {
  int r, g, b;
};

// Sets SDL's drivers for the tests' windows, as the header says; the renderer asked for, or "" for the default.
// Their renderers queue draws as the game's does: SDL stops queuing when a test names its renderer, unless asked.
inline std::string useTestDrivers() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_BATCHING", "1", 1);
  const char* renderer = std::getenv("HO_TEST_RENDERER");
  if (renderer && *renderer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    return renderer;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return "";
}

// The window as it would be shown now.
inline engine::Image screenshotOf(engine::SdlBackend& window) {
  const auto path = std::filesystem::temp_directory_path() / ("ho-shot-" + std::to_string(::getpid()) + ".png");
  std::string error;
  EXPECT_TRUE(window.saveScreenshot(path.string(), error)) << error;
  auto image = engine::loadImageFile(path.string(), error);
  std::filesystem::remove(path);
  EXPECT_TRUE(image.has_value()) << error;
  return image.value_or(engine::Image{});
}

// A window of the test drivers with the drawing asked for; fails the test when it cannot be opened or SDL
// picked another renderer than the one asked for.
inline std::unique_ptr<engine::SdlBackend> openTestWindow(engine::SdlWindowConfig config) {
  const std::string renderer = useTestDrivers();
  std::string error;
  auto backend = engine::SdlBackend::create(config, error);
  EXPECT_NE(backend, nullptr) << error;
  if (backend && !renderer.empty()) {
    EXPECT_EQ(backend->rendererName(), renderer) << "SDL fell back to another renderer";
  }
  return backend;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  // A window of w x h screen pixels showing a game frame of frameW x frameH points.
  void open(int w, int h, float frameW, float frameH, const std::filesystem::path& assets,
            engine::DrawingChoice drawing = engine::DrawingChoice::Automatic) {
    backend = openTestWindow({.width = w, .height = h, .drawing = drawing, .messages = [this](const std::string& m) {
                                messages.push_back(m);
                              }});
    ASSERT_NE(backend, nullptr);
    game = std::make_unique<engine::Engine>(backend->roles(), engine::EngineConfig{.assetRoot = assets});
    game->sharedGLView().setFrameSize(frameW, frameH);
    game->director().setOpenGLView(&game->sharedGLView());
  }

  void TearDown() override {
    game.reset();
    backend.reset();
  }

  engine::DrawingBackend& drawing() { return backend->drawing(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game->director().frame(engine::kFrameStep);
  }

  // The window as it would be shown now.
  engine::Image screenshot() { return screenshotOf(*backend); }

  static Pixel at(const engine::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }

  std::vector<std::string> messages;
  std::unique_ptr<engine::SdlBackend> backend;
  std::unique_ptr<engine::Engine> game;
};

}  // namespace host_testing
