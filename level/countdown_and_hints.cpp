// The two-minute countdown and the three hints of an attempt.

#include <cstdio>
#include <string>

#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scene_view.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/level_layout.h"

namespace {

// Minutes and seconds with C's truncating division: the tick after zero shows "00:-1".
std::string clockText(int secondsLeft) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (secondsLeft / 60) % 60, secondsLeft % 60);
  return text;
}

}  // namespace

// The tick does not stop at zero: it keeps counting below it until a board unschedules it, and every tick at
// or below zero asks for the game-over board again (the waiting request keeps its time).
void HiddenObjectLevel::Timer() {
  --secondsLeft;
  timeLabel->setString(clockText(secondsLeft));
  if (secondsLeft < 1) scheduleOnce(&HiddenObjectLevel::GameOver, 1.0);
}

void HiddenObjectLevel::hintTap() {
  clickedSound();
  if (HINTS < 1) return;
  ShowHints();
  // Used up even when nothing was left to mark.
  --HINTS;
  hintsLabel->setString(std::to_string(HINTS));
}

// The hint goes by object number only, whichever five the panel shows, so once objects 1-5 are found it points
// at object 6 even before the panel has moved on.
void HiddenObjectLevel::ShowHints() {
  if (MUSIC == 1) engine().sound().playEffect(assets::kHintSound);
  for (std::size_t i = 0; i < objectState.size(); ++i) {
    if (objectState[i] != kHidden) continue;
    auto sparkles = engine::ParticleSystem::create(engine(), assets::kHintEffect);
    sparkles->setPosition(objects[i]->position());
    zoomsWithScene(*addChild(std::move(sparkles), level_layout::kObjectZ));
    // Zoomed in elsewhere, the player would not see the mark: the view moves to it.
    sceneView()->bringIntoView(objects[i]->boundingBox(), panel->boundingBox().maxY);
    return;
  }
}
