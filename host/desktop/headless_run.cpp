/*
 * Builds an engine on the headless backend with a game session and a script player on top, then
 * lets the player act before each session step until something ends the loop. Trace lines and
 * dumps share one LineOutput on standard output, while log lines go to standard error.
 */
#include "host/desktop/headless_run.h"

#include <cstdio>

#include "engine/backend/headless/headless_backend.h"
#include "host/desktop/texture_loading.h"
#include "host/session/game_session.h"
#include "host/session/scene_dump.h"
#include "host/session/script_player.h"
#include "host/session/trace_output.h"

namespace host {

int runHeadless(const Options& options, const std::filesystem::path& assets, std::vector<ScriptCommand> script) {
  LineOutput out(stdout, "the standard output (trace and dumps)");  // the engine's trace sink holds it
  engine::HeadlessBackend backend;
  engine::Engine engine(backend.roles(), engine::EngineConfig{.assetRoot = assets});
  engine.log().setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  engine.textureCache().setLoading(textureLoading(false));
  if (options.trace) printTrace(engine, out);

  GameSession session(engine, options.width, options.height);
  ScriptPlayer player(session, std::move(script),
                      {.dump = [&engine, &out] { out.line(dumpScene(engine).dump()); },
                       .screenshot = {},
                       .noScreenshots = "a --headless run draws nothing; screenshots need a window"});
  session.start();
  const bool scripted = !options.scriptFile.empty();
  while (!session.ended()) {
    // Asks whether a script was named, not whether it holds commands, so an empty one is still the
    // player's to end. With neither script nor time limit, the loop stops before its first step.
    if (scripted ? !player.beforeStep() : options.quitAfterSeconds <= 0) break;
    session.step();
    if (options.quitAfterSeconds > 0 && engine.director().time() >= options.quitAfterSeconds) break;
  }
  return out.finish();
}

}  // namespace host
