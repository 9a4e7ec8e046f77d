/*
 * Builds an engine over recorded backend roles, and turns its log and sound calls into values a
 * test can compare.
 */
#include "support/headless_game.h"

namespace testing_support {

// Members are built in the header's order: the own backend, the recorder over its roles, then the
// engine that draws through the recorder.
HeadlessGameParts::HeadlessGameParts(GameDefinition& definition)
    : ownBackend(definition.backend ? nullptr : std::make_unique<TestBackend>()),
      backend(definition.backend ? *definition.backend : ownBackend->roles()),
      engine(backend.roles(), engine::EngineConfig{.assetRoot = std::move(definition.assets)}) {
  engine.sharedGLView().setFrameSize(definition.width, definition.height);
  engine.director().setOpenGLView(&engine.sharedGLView());
  // Lines are kept from here on, which is what countLogLines counts.
  engine.log().setKeepLines(true);
}

HeadlessGame::HeadlessGame(GameDefinition definition) : HeadlessGameParts(definition), GameHand(engine) {}

int HeadlessGame::countLogLines(const std::string& line) const {
  int n = 0;
  for (const auto& l : engine.log().lines()) n += l == line ? 1 : 0;
  return n;
}

std::vector<std::string> HeadlessGame::soundLines() const {
  std::vector<std::string> lines;
  for (const auto& call : backend.soundCalls()) {
    std::string line = call.what;
    // The folder is dropped, so lines don't depend on where the assets lie.
    if (!call.path.empty()) line += " " + std::filesystem::path(call.path).filename().string();
    if (call.what == "playMusic") line += call.flag ? " loop" : " once";
    if (call.what == "stopMusic") line += call.flag ? " release" : " keep";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace testing_support
