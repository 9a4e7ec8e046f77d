/*
 * Maps a 1024 x 768 design space onto the window and builds a screen's pictures and buttons in it.
 * A screen's init() has to call measureWindow() before adding anything: placing, scaling and
 * popping all read the factors it stores, which are zero until then. Touch handlers convert view
 * locations into touchPoint, which derived screens test against their sprites' boxes.
 */
#include "shell/screen_layer.h"

#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/composite_actions.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"

namespace {

// Every picture and button goes through here, so they are all set up the same way.
template <class Node>
void setUp(const ScreenLayer& layer, Node& node, const SpriteDefinition& definition) {
  node.setPosition(definition.at ? layer.designPosition(definition.at->x, definition.at->y) : layer.windowCentre());
  if (definition.scaled) layer.applyDesignScale(node);
  node.setName(std::string(definition.name));
}

}  // namespace

void ScreenLayer::clickedSound() {
  if (MUSIC == 1) engine().sound().playEffect(assets::kButtonTapSound);
}

void ScreenLayer::pressPop(engine::Node& node, double factor, float stepSeconds) {
  // With scales 1.25 and 0.9375 the sum is 2.1875, so a factor of 1.2 pops to 1.3125 and settles
  // at 1.09375.
  const float sum = scaleX + scaleY;
  const float popped = static_cast<float>(static_cast<double>(sum) * factor * 0.5);
  const float settled = sum * 0.5f;
  node.runAction(engine::Sequence::create(engine::ScaleTo::create(stepSeconds, popped),
                                          engine::ScaleTo::create(stepSeconds, settled)));
}

engine::Vec2 ScreenLayer::designPosition(double x, double y) const {
  return {static_cast<float>(static_cast<double>(scaleX) * x), static_cast<float>(static_cast<double>(scaleY) * y)};
}

engine::Vec2 ScreenLayer::designPositionF(float x, float y) const { return {scaleX * x, scaleY * y}; }

void ScreenLayer::applyDesignScale(engine::Node& node) const {
  node.setScaleX(scaleX);
  node.setScaleY(scaleY);
}

engine::Sprite* ScreenLayer::addSprite(const SpriteDefinition& definition) {
  auto sprite = engine::Sprite::create(engine(), std::string(definition.picture));
  // Has to come before the move below, which leaves the local pointer empty.
  setUp(*this, *sprite, definition);
  return addChild(std::move(sprite), definition.z);
}

engine::MenuItem* ScreenLayer::addButton(engine::Menu& menu, const SpriteDefinition& definition,
                                         std::function<void(engine::MenuItem&)> onPress) {
  const std::string picture(definition.picture);
  auto item = engine::MenuItem::create(engine(), picture, picture, std::move(onPress));
  setUp(*this, *item, definition);
  return menu.addItem(std::move(item));
}

void ScreenLayer::measureWindow() {
  winSize = engine().director().winSize();
  // The constant is 1/1024. A 1280 x 720 window gives 1.25 and 0.9375, so design point (657, 100)
  // lands at (821.25, 93.75).
  scaleX = winSize.width * 0.0009765625f;
  scaleY = winSize.height / 768.0f;
}

void ScreenLayer::storeTouchPoint(const engine::TouchSet& touches) {
  // An empty set keeps the previous point, which touchesEnded() then logs again.
  if (touches.empty()) return;
  touchPoint = engine().director().convertToGL(touches.front().locationInView);
}

void ScreenLayer::touchesMoved(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void ScreenLayer::touchesEnded(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  engine().log().print("x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}
