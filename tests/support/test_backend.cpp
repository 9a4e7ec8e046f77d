#include <cstring>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/headless/null_backend.h"
#include "support/headless_game.h"

namespace testing_support {

std::unique_ptr<engine::Backend> makeTestBackend() {
  const char* choice = std::getenv("HO_TEST_BACKEND");
  if (!choice || std::strcmp(choice, "sdl") != 0) return std::make_unique<engine::NullBackend>();
  std::string error;
  auto sdl = engine::SdlBackend::create(engine::SdlWindowConfig{}, error);
  if (!sdl) throw std::runtime_error("no SDL backend for the tests: " + error);
  return sdl;
}

}  // namespace testing_support
