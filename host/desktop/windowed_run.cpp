/*
 * Plays the game in a window, from making the backend to choosing the exit status. Each turn of
 * the loop takes the waiting events, runs as many fixed steps as the real time asks for, with the
 * script's commands ahead of each step, and then shows the picture. The backend and the line
 * output are declared before the engine and session that use them, and so are destroyed after
 * them.
 */
#include "host/desktop/windowed_run.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/shown_text.h"
#include "host/desktop/recorder.h"
#include "host/desktop/texture_loading.h"
#include "host/desktop/window_events.h"
#include "host/session/frame_clock.h"
#include "host/session/game_session.h"
#include "host/session/scene_dump.h"
#include "host/session/script_player.h"
#include "host/session/trace_output.h"

namespace host {

int runWindowed(const Options& options, const std::filesystem::path& assets, std::vector<ScriptCommand> script) {
  LineOutput out(stdout, "the standard output (trace and dumps)");  // the engine's trace sink holds it
  std::string error;
  auto backend = engine::SdlBackend::create(
      {.width = options.width,
       .height = options.height,
       .fullscreen = options.fullscreen,
       .drawing = options.softwareDrawing ? engine::DrawingChoice::Software : engine::DrawingChoice::Automatic},
      error);
  if (!backend) {
    std::fprintf(stderr, "hidden-objects: %s\n", error.c_str());
    return 2;
  }
  backend->links().setUrl("more", options.moreGamesUrl);
  engine::Engine engine(backend->roles(), engine::EngineConfig{.assetRoot = assets});
  engine.log().setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  engine.textureCache().setLoading(textureLoading(true));
  if (options.trace) printTrace(engine, out);

  GameSession session(engine, options.width, options.height);
  session.setSurfaceLoss([&backend] { backend->dropLostTextures(); });
  std::unique_ptr<Recorder> recorder;
  const std::string recordName = engine::shownText(options.recordFile);
  if (!options.recordFile.empty()) {
    recorder = std::make_unique<Recorder>(options.recordFile, session);
    if (!recorder->isOpen()) {
      std::fprintf(stderr, "hidden-objects: cannot write the recording \"%s\": %s\n", recordName.c_str(),
                   recorder->error().c_str());
      return 1;
    }
    // Added before start(), so that the recording misses no input.
    session.addObserver(recorder.get());
  }
  // The player is asked only when a script file was named; otherwise its answer cannot end the
  // game.
  const bool scripted = !options.scriptFile.empty();
  ScriptPlayer player(session, std::move(script),
                      {.dump = [&engine, &out] { out.line(dumpScene(engine).dump()); },
                       .screenshot = [&backend](const std::string& file,
                                                std::string& why) { return backend->saveScreenshot(file, why); },
                       .noScreenshots = {}});
  WindowEvents events(session, *backend);
  session.start();

  FrameClock clock;
  // Read after start(), so the time the game took to start is not caught up as steps.
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool open = true;
  while (open && !session.ended()) {
    // Events come before the steps, so an input reaches the first step that follows it.
    open = events.pumpAll();
    const Uint64 now = SDL_GetPerformanceCounter();
    // At 144 Hz a turn is about 0.42 of a step, so the first three turns give 0, 0 and 1; a
    // two-second stall gives 5, not 120.
    const int steps = clock.stepsFor(static_cast<double>(now - last) / ticksPerSecond);
    last = now;
    for (int i = 0; i < steps && open && !session.ended(); ++i) {
      // False means the script is over: the loop ends without running this step, though the
      // picture is still presented once more.
      if (scripted && !player.beforeStep()) {
        open = false;
        break;
      }
      session.step();
    }
    // Measured in the game's time, not the real clock, so time dropped after a stall does not
    // count. Zero or less sets no limit.
    if (options.quitAfterSeconds > 0 && engine.director().time() >= options.quitAfterSeconds) open = false;
    if (session.ended()) break;
    backend->present();
    // Without a display's vertical sync (the dummy driver) the loop would spin: wait for the next step instead.
    if (steps == 0) SDL_Delay(static_cast<Uint32>(clock.untilNextStep() * 1000.0));
  }
  // Every output is finished, and each failure said, before the status is chosen.
  int status = player.failedWrites() ? 1 : 0;
  // close() also writes the wait after the last input, which it takes from the session's frame
  // number, so the session must still be alive here.
  if (recorder && !recorder->close()) {
    std::fprintf(stderr, "hidden-objects: cannot write the recording \"%s\": %s\n", recordName.c_str(),
                 recorder->error().c_str());
    status = 1;
  }
  if (out.finish() != 0) status = 1;
  // Tried even when an earlier output failed; a failure here sets the status but undoes nothing
  // already written.
  if (!options.screenshotAtExit.empty() && !backend->saveScreenshot(options.screenshotAtExit, error)) {
    std::fprintf(stderr, "hidden-objects: cannot write the screenshot \"%s\": %s\n",
                 engine::shownText(options.screenshotAtExit).c_str(), error.c_str());
    status = 1;
  }
  return status;
}

}  // namespace host
