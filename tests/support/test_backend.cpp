/*
 * Chooses one backend at construction; roles() then hands out that one's roles.
 */
#include <cstring>

#include "engine/backend/headless/null_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "support/headless_game.h"

namespace testing_support {

TestBackend::TestBackend() {
  const char* choice = std::getenv("HO_TEST_BACKEND");
  // Anything but exactly "sdl" gives the null backend.
  if (!choice || std::strcmp(choice, "sdl") != 0) {
    null_ = std::make_unique<engine::NullBackend>();
    return;
  }
  std::string error;
  sdl_ = engine::SdlBackend::create(engine::SdlWindowConfig{}, error);
  if (!sdl_) throw std::runtime_error("no SDL backend for the tests: " + error);
}

// Defined here because unique_ptr needs both backend types complete to delete them.
TestBackend::~TestBackend() = default;

engine::Backend TestBackend::roles() { return sdl_ ? sdl_->roles() : null_->roles(); }

}  // namespace testing_support
