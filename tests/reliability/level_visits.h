#pragma once
// Visits levels the way a player does, over and over: from level selection into level n, a find, a miss and
// a hint, then the back key to a new level selection.

namespace testing_support {
class HeadlessGame;
}

// Plays `visits` visits, level 1 to 9 in turn, on a game whose level selection is running; returns how many of
// them reached the level.
int visitLevels(testing_support::HeadlessGame& game, int visits);
