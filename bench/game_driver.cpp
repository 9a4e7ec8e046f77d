#include "bench/game_driver.h"

#include "app/game_screens.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "menu/hello_world.h"

namespace bench {

namespace {
const engine::Node* findPictureIn(const engine::Node& node, const std::string& fileName) {
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->fileName() == fileName)
    return sprite;
  if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
      item && item->normalImage() && item->normalImage()->fileName() == fileName)
    return item;
  for (const auto& child : node.children())
    if (const engine::Node* found = findPictureIn(*child, fileName)) return found;
  return nullptr;
}
}  // namespace

GameDriver::GameDriver(engine::Engine& engine, Present present) : engine_(engine), present_(std::move(present)) {
  registerGameScreens();
  if (!engine_.director().openGLView()) {
    engine_.sharedGLView().setFrameSize(1024, 768);
    engine_.director().setOpenGLView(&engine_.sharedGLView());
  }
}

void GameDriver::startAtMainMenu() { start(HelloWorld::scene(engine_)); }

void GameDriver::start(std::unique_ptr<engine::Scene> scene) {
  engine_.director().runWithScene(std::move(scene));
  frame();
}

void GameDriver::frame() {
  const auto begin = std::chrono::steady_clock::now();
  engine_.director().frame(kStep);
  if (present_) present_();
  if (observer_) observer_(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
}

void GameDriver::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void GameDriver::tap(engine::Vec2 windowPoint) {
  const engine::Vec2 view = {windowPoint.x, engine_.director().winSize().height - windowPoint.y};
  engine_.input().pushTouch(engine::TouchPhase::Began, 0, view);
  frame();
  engine_.input().pushTouch(engine::TouchPhase::Ended, 0, view);
  frame();
}

void GameDriver::tapNode(const engine::Node& node) {
  const engine::Rect box = node.worldBoundingBox();
  tap({(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f});
}

void GameDriver::back() {
  engine_.input().pushBackKey();
  frame();
}

engine::Layer* GameDriver::screen() const {
  engine::Scene* scene = engine_.director().runningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->children())
    if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) return layer;
  return nullptr;
}

const engine::Node* GameDriver::findPicture(const std::string& fileName) const {
  engine::Scene* scene = engine_.director().runningScene();
  return scene ? findPictureIn(*scene, fileName) : nullptr;
}

}  // namespace bench
