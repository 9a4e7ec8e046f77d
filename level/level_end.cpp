// The ends of an attempt. The boards themselves are still to come; until then the countdown simply stops.

#include "level/hidden_object_level.h"

void HiddenObjectLevel::LevelCompleted() {
  if (secondFiveFound != 5) return;
  unschedule(&HiddenObjectLevel::Timer);
}

void HiddenObjectLevel::GameOver() { unschedule(&HiddenObjectLevel::Timer); }
void HiddenObjectLevel::Restart() {}
void HiddenObjectLevel::goNext() {}
void HiddenObjectLevel::goHome() {}
void HiddenObjectLevel::clicked_Yes() {}
