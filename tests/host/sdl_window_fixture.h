#pragma once
// An engine over the SDL backend in a window of the dummy video driver, with a frame of its own size, and the
// pixels of its screenshots read back.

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

class SdlWindowTest : public ::testing::Test {
 protected:
  // A window of w x h screen pixels showing a game frame of frameW x frameH points.
  void open(int w, int h, float frameW, float frameH, const std::filesystem::path& assets) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::string error;
    backend = engine::SdlBackend::create(
        {.width = w, .height = h, .messages = [this](const std::string& m) { messages.push_back(m); }}, error);
    ASSERT_NE(backend, nullptr) << error;
    game = std::make_unique<engine::Engine>(backend->roles(), engine::EngineConfig{.assetRoot = assets});
    game->sharedGLView().setFrameSize(frameW, frameH);
    game->director().setOpenGLView(&game->sharedGLView());
  }

  void TearDown() override {
    game.reset();
    backend.reset();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game->director().frame(engine::kFrameStep);
  }

  // The window as it would be shown now.
  engine::Image screenshot() {
    const auto path = std::filesystem::temp_directory_path() / ("ho-shot-" + std::to_string(::getpid()) + ".png");
    std::string error;
    EXPECT_TRUE(backend->saveScreenshot(path.string(), error)) << error;
    auto image = engine::loadImageFile(path.string(), error);
    std::filesystem::remove(path);
    EXPECT_TRUE(image.has_value()) << error;
    return image.value_or(engine::Image{});
  }

  static Pixel at(const engine::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }

  std::vector<std::string> messages;
  std::unique_ptr<engine::SdlBackend> backend;
  std::unique_ptr<engine::Engine> game;
};

}  // namespace host_testing
