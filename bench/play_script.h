#pragma once
// Scripted play: the routes a player takes through the screens, built on GameDriver. Each returns null or
// false when the screen it waits for does not come in time, so a benchmark never measures a broken run.

#include "bench/game_driver.h"

class HiddenObjectLevel;
class LevelScene;

namespace bench {

// From the main menu or level selection, through the carousel, into level `levelNumber` (1 to 9).
HiddenObjectLevel* openLevel(GameDriver& driver, int levelNumber);
// Taps the ten objects in order, five at a time, until the completion board shows.
bool findAllObjects(GameDriver& driver, HiddenObjectLevel& level);
// From a shown board, presses the button with picture `fileName` and waits for the screen it leads to.
bool pressBoardButton(GameDriver& driver, const char* fileName);
// Every level once from the main menu, with every kind of scene change: fades into level selection and the
// levels, the completion board's continue, restart and home, and the back key from a level and from level
// selection. Ends on the main menu.
bool playThroughEveryLevel(GameDriver& driver);
// `seconds` of a level with scripted taps: finds spread over the two minutes, misses, hints, the panel
// moving on, and whatever board ends the attempt.
void playScripted(GameDriver& driver, HiddenObjectLevel& level, double seconds);

}  // namespace bench
