/*
 * Lets a test act as a player on a running engine: it presses at window points, advances frames
 * and asks which scene or picture is up. Touches are converted from window to view coordinates and
 * queued on the engine's input, and tap plays a frame after each one.
 */
#include "support/game_hand.h"

#include "engine/menu_item.h"
#include "engine/sprite.h"

namespace testing_support {

namespace {
// Searches depth first, a node before its children, and returns the first match. A menu item
// matches by its normal image and is itself returned, so the caller gets the node to press.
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

// The first child that is a layer counts as the screen; later layers are ignored.
engine::Layer* screenLayerOf(const engine::Scene* scene) {
  if (!scene) return nullptr;
  for (const auto& child : scene->children())
    if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) return layer;
  return nullptr;
}

engine::Vec2 viewPointOf(const engine::Director& director, engine::Vec2 window) {
  return director.convertToView(window);
}

engine::Vec2 windowCentreOf(const engine::Node& node) {
  const engine::Rect box = node.worldBoundingBox();
  return {(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f};
}

void GameHand::step(int frames) {
  for (int i = 0; i < frames; ++i) frame();
}

void GameHand::touch(engine::TouchPhase phase, engine::Vec2 window, int id) {
  engine_.input().pushTouch(phase, id, toView(window));
}

// Press and release carry the same id, which makes them one touch.
void GameHand::tap(engine::Vec2 window, int id) {
  touch(engine::TouchPhase::Began, window, id);
  frame();
  touch(engine::TouchPhase::Ended, window, id);
  frame();
}

// An empty string means that no scene is running.
std::string GameHand::runningClass() const {
  const engine::Scene* scene = director().runningScene();
  return scene ? std::string(scene->className()) : std::string();
}

std::string GameHand::incomingClass() const {
  const engine::Scene* scene = director().incomingScene();
  return scene ? std::string(scene->className()) : std::string();
}

const engine::Node* GameHand::findPicture(const std::string& fileName) const {
  const engine::Scene* scene = director().runningScene();
  return scene ? findPictureIn(*scene, fileName) : nullptr;
}

}  // namespace testing_support
