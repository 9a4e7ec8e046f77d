// The game's start-up as the desktop program does it: the SDL backend (window, renderer, text, sound), the
// engine over the generated assets, the native-init that launches the application and its main menu, and
// the first frame presented. Says so on standard output, with what drew it, and leaves.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/native_entries.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/frame_time.h"
#include "host/desktop/heap_settings.h"

int main(int, char**) {
  host::keepFreedPictureMemory();  // as the desktop program
  const char* assets = std::getenv("HO_ASSETS");
  std::string error;
  auto backend = engine::SdlBackend::create(engine::SdlWindowConfig{.messages = [](const std::string&) {}}, error);
  if (!backend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  engine::Engine engine(backend->roles(), engine::EngineConfig{.assetRoot = assets ? assets : HO_BENCH_ASSETS});
  installGameEngine(&engine);
  nativeInit(1024, 768);
  engine.director().frame(engine::kFrameStep);
  backend->present();
  std::printf("presented %s SDL's %s renderer\n", backend->drawsInSoftware() ? "in software, shown by" : "by",
              backend->rendererName().c_str());
  std::fflush(stdout);
  // The application object lives until the process ends, as on the device.
  std::_Exit(0);
}
