// Leaving a level: the board buttons, the home popup's yes and the back key.

#include "shell/destination.h"
#include "engine/engine.h"
#include "level/numbered_levels.h"

namespace {
constexpr float kButtonFadeSeconds = 1.0f;
}

// The home popup's yes and the back key leave while a popup has paused the director; a fade started then would
// never advance and no input reaches a scene during a fade, so the game would hang. Resuming first costs
// nothing when the director is already running.
void HiddenObjectLevel::leaveFor(std::unique_ptr<engine::Scene> next, float fadeSeconds) {
  resetSceneView();  // the level fades out whole
  engine().director().resume();
  engine().director().replaceScene(std::move(next), fadeSeconds);
}

void HiddenObjectLevel::Restart() { leaveFor(buildLevelScene(engine(), levelNumber_), kButtonFadeSeconds); }

// Continuing always goes back to level selection, never straight to the next level.
void HiddenObjectLevel::goNext() {
  leaveFor(buildDestination(engine(), Destination::LevelSelection), kButtonFadeSeconds);
}

void HiddenObjectLevel::goHome() { leaveFor(buildDestination(engine(), Destination::MainMenu), kButtonFadeSeconds); }

// The home popup paused the director.
void HiddenObjectLevel::clicked_Yes() {
  leaveFor(buildDestination(engine(), Destination::LevelSelection), kButtonFadeSeconds);
}

// Whatever is shown, play, a board or a popup.
void HiddenObjectLevel::keyBackClicked() { leaveFor(buildDestination(engine(), Destination::LevelSelection), 0); }
