/*
 * Turns the window size into two scale factors, which positions, node scales and the press
 * animation then use, and keeps the latest touch point. measureWindow has to run before the
 * scaling methods: until then both factors are zero and design positions collapse to the origin.
 * The touch handlers work apart from the scaling.
 */
#include "app/screen_layer.h"

#include "app/globals.h"
#include "engine/composite_actions.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"

void ScreenLayer::clickedSound() {
  if (MUSIC == 1) engine().sound().playEffect("Button Tap.wav");
}

// With scaleX 1, scaleY 1.5 and factor 1.2 the node goes to 1.5, then settles at 1.25, the mean of
// the two scales.
void ScreenLayer::pressPop(engine::Node& node, double factor, float stepSeconds) {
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

void ScreenLayer::measureWindow() {
  winSize = engine().director().winSize();
  // The factor is exactly 1/1024: a 2048-wide window gives 2.
  scaleX = winSize.width * 0.0009765625f;
  scaleY = winSize.height / 768.0f;
}

void ScreenLayer::storeTouchPoint(const engine::TouchSet& touches) {
  if (touches.empty()) return;
  touchPoint = engine().director().convertToGL(touches.front().locationInView);
}

void ScreenLayer::touchesMoved(const engine::TouchSet& touches) { storeTouchPoint(touches); }

void ScreenLayer::touchesEnded(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  engine().log().print("x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}
