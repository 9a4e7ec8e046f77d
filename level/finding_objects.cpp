// What a tap on the level does: the test chain, a find, a miss, and the panel moving on to the second five.

#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/composite_actions.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scene_view.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/level_layout.h"

namespace {

bool hits(const engine::Node* node, engine::Vec2 point) { return node && node->boundingBox().contains(point); }

}  // namespace

// A found object stays in place until its callback moves it away on a following frame. A second finger on it
// meanwhile must not find it again: counted twice, it would push firstFiveFound past 5 (and then past 1000, which
// shuts the second five out for good) or end the level with an object still hidden. So it drops out of the
// tests at once, as it would once moved.
bool HiddenObjectLevel::isTestable(int objectNumber) const {
  return objectState[static_cast<std::size_t>(objectNumber - 1)] != kFound;
}

// The first test that hits handles the tap. Objects 6-10 are visible from the start but count only once the
// panel shows their thumbnails; until then a tap on one of them is a miss (or nothing, over the panel).
void HiddenObjectLevel::touchesBegan(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  const engine::Vec2 windowPoint = touchPoint;
  // The design point of the scene under the finger: where the labels of a find or a miss go, and what the
  // objects are tested at, so a tap's outcome is that of the same spot of the scene at 1x.
  touchPoint = sceneView()->toScene(windowPoint);
  if (hits(hintButton, windowPoint)) {
    hintTap();
    return;
  }
  // Zoomed in, the scene runs on under the panel, where the player cannot see it: the panel answers first.
  // (At 1x no object lies under the panel, and the chain is as it always was.)
  if (!sceneView()->isAtRest() && hits(panel, windowPoint)) return;
  for (int k = 1; k <= 5; ++k) {
    if (isTestable(k) && hits(objects[static_cast<std::size_t>(k - 1)], touchPoint)) {
      find(k);
      return;
    }
  }
  if (firstFiveFound == kSecondFiveInPlay) {
    for (int k = 6; k <= 10; ++k) {
      if (isTestable(k) && hits(objects[static_cast<std::size_t>(k - 1)], touchPoint)) {
        find(k);
        return;
      }
    }
  }
  if (hits(panel, windowPoint)) return;
  miss();
}

bool HiddenObjectLevel::takesTouchAtOnce(engine::Vec2 windowPoint) const {
  return hits(hintButton, windowPoint) || hits(panel, windowPoint);
}

void HiddenObjectLevel::find(int objectNumber) {
  static constexpr void (HiddenObjectLevel::*kRemovals[10])() = {
      &HiddenObjectLevel::OpacityAnimation1, &HiddenObjectLevel::OpacityAnimation2,
      &HiddenObjectLevel::OpacityAnimation3, &HiddenObjectLevel::OpacityAnimation4,
      &HiddenObjectLevel::OpacityAnimation5, &HiddenObjectLevel::OpacityAnimation6,
      &HiddenObjectLevel::OpacityAnimation7, &HiddenObjectLevel::OpacityAnimation8,
      &HiddenObjectLevel::OpacityAnimation9, &HiddenObjectLevel::OpacityAnimation10};
  const auto index = static_cast<std::size_t>(objectNumber - 1);
  const bool firstFive = objectNumber <= 5;
  if (firstFive) {
    ++firstFiveFound;
    FiveCompleted();
  } else {
    ++secondFiveFound;
  }
  clickedSound();
  engine::Sprite& object = *objects[index];
  pressPop(object, 1.2, 0.2f);
  // Gone before the pop can be seen; the pop only leaves the object at its settled scale.
  object.runAction(engine::FadeOut::create(0));
  scheduleOnce(kRemovals[index], 0);
  // Each find of the second five asks for the check; one already waiting keeps its time, so the board can come
  // sooner than 3.9 s after the last find.
  if (!firstFive) scheduleOnce(&HiddenObjectLevel::LevelCompleted, 3.9);
  isScore();
  objectState[index] = kFound;
}

void HiddenObjectLevel::isScore() {
  levelScore += 10;
  if (MUSIC == 1) engine().sound().playEffect(assets::kCorrectTapSound);
  auto label = engine::Label::create(engine(), "+10", "Arial", 30);
  label->setPosition(touchPoint);
  applyDesignScale(*label);
  label->setColor({255, 255, 0});
  label->setName("plusTenLabel");
  plusTenLabel = addChild(std::move(label), level_layout::kObjectZ);
  zoomsWithScene(*plusTenLabel);
  floatLabel(*plusTenLabel);
  showScore();
}

void HiddenObjectLevel::miss() {
  if (MUSIC == 1) engine().sound().playEffect(assets::kWrongTapSound);
  auto label = engine::Label::create(engine(), "-5", "Arial", 30);
  label->setPosition(touchPoint);
  applyDesignScale(*label);
  label->setColor({255, 0, 0});
  label->setName("minusFiveLabel");
  minusFiveLabel = addChild(std::move(label), level_layout::kObjectZ);
  zoomsWithScene(*minusFiveLabel);
  floatLabel(*minusFiveLabel);
  engine().log().print("faluse no objects found");
  levelScore -= 5;
  showScore();
}

// The label rises 50 points plus the vertical scale (51 on a 1024 x 768 window), then vanishes and stays.
void HiddenObjectLevel::floatLabel(engine::Label& label) {
  const float risenY = (scaleY + 50.0f) + touchPoint.y;
  label.runAction(
      engine::Sequence::create(engine::MoveTo::create(0.5f, {touchPoint.x, risenY}), engine::FadeOut::create(0)));
}

void HiddenObjectLevel::showScore() { scoreLabel->setString(std::to_string(levelScore)); }

void HiddenObjectLevel::FiveCompleted() {
  if (firstFiveFound == 5) scheduleOnce(&HiddenObjectLevel::ShowNextFive, 2.5);
}

void HiddenObjectLevel::ShowNextFive() {
  using namespace level_layout;
  for (std::size_t i = 0; i < 5; ++i) thumbnails[i]->setOpacity(0);
  for (std::size_t i = 5; i < 10; ++i) thumbnails[i]->setOpacity(255);
  for (std::size_t i = 5; i < 10; ++i) {
    const ThumbnailSlot& slot = kThumbnailSlots[i - 5];
    thumbnails[i]->runAction(engine::EaseBounceOut::create(
        engine::MoveTo::create(slot.entranceSeconds, designPosition(slot.x, kThumbnailShownY))));
  }
  firstFiveFound = kSecondFiveInPlay;
  auto effect = engine::ParticleSystem::create(engine(), assets::kNextFiveEffect);
  effect->setName("nextFiveEffect");
  effect->setPosition(designPositionF(kNextFiveEffectX, kNextFiveEffectY));
  nextFiveEffect = addChild(std::move(effect), 0);
  if (MUSIC == 1) engine().sound().playEffect(assets::kFireSound);
}

void HiddenObjectLevel::removeFoundObject(int objectNumber) {
  const auto index = static_cast<std::size_t>(objectNumber - 1);
  thumbnails[index]->setOpacity(80);
  objects[index]->setPosition(designPositionF(level_layout::kFarAway, level_layout::kFarAway));
  auto sparkle = engine::ParticleSystem::create(engine(), assets::kFoundEffect);
  sparkle->setPosition(thumbnails[index]->position());
  addChild(std::move(sparkle), 0);
}

void HiddenObjectLevel::OpacityAnimation1() { removeFoundObject(1); }
void HiddenObjectLevel::OpacityAnimation2() { removeFoundObject(2); }
void HiddenObjectLevel::OpacityAnimation3() { removeFoundObject(3); }
void HiddenObjectLevel::OpacityAnimation4() { removeFoundObject(4); }
void HiddenObjectLevel::OpacityAnimation5() { removeFoundObject(5); }
void HiddenObjectLevel::OpacityAnimation6() { removeFoundObject(6); }
void HiddenObjectLevel::OpacityAnimation7() { removeFoundObject(7); }
void HiddenObjectLevel::OpacityAnimation8() { removeFoundObject(8); }
void HiddenObjectLevel::OpacityAnimation9() { removeFoundObject(9); }
void HiddenObjectLevel::OpacityAnimation10() { removeFoundObject(10); }

void HiddenObjectLevel::zoomsWithScene(engine::Node& node) { node.setDrawnThrough(sceneView()); }
