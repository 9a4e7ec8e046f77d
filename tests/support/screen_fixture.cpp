#include "support/screen_fixture.h"

#include <filesystem>

#include "app/game_screens.h"
#include "app/globals.h"

void ScreenFixture::SetUp() {
  registerGameScreens();
  MUSIC = 1;
  HINTS = 0;
}

void ScreenFixture::TearDown() {
  MUSIC = 1;
  HINTS = 0;
}

void ScreenFixture::open(float width, float height) {
  game = std::make_unique<testing_support::HeadlessGame>(width, height);
}

engine::Node* ScreenFixture::firstLayer(engine::Scene* scene) {
  if (!scene || scene->children().empty()) return nullptr;
  return scene->children().front().get();
}

std::string ScreenFixture::runningClass() const {
  const engine::Scene* scene = game->director().runningScene();
  return scene ? std::string(scene->className()) : std::string();
}

std::string ScreenFixture::incomingClass() const {
  const engine::Scene* scene = game->director().incomingScene();
  return scene ? std::string(scene->className()) : std::string();
}

engine::Vec2 ScreenFixture::centreOf(const engine::Node& node) {
  const engine::Rect box = node.boundingBox();
  return {(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f};
}

std::vector<std::string> ScreenFixture::soundCalls() const {
  std::vector<std::string> lines;
  for (const auto& call : game->backend.soundCalls()) {
    std::string line = call.what;
    if (!call.path.empty()) line += " " + std::filesystem::path(call.path).filename().string();
    if (call.what == "playMusic") line += call.flag ? " loop" : " once";
    if (call.what == "stopMusic") line += call.flag ? " release" : " keep";
    lines.push_back(line);
  }
  return lines;
}
