#pragma once
// Where a screen can send the player. A screen asks for a destination and never names another screen: the game
// sets a builder for each destination at start-up (registerGameScreens, game/game_screens.h), so menu/,
// levelselect/ and level/ stand side by side on shell/ and engine/ and none of them includes another.

#include <memory>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

enum class Destination {
  MainMenu,
  LevelSelection,
  // One of the nine levels, picked by number.
  Level,
};

// Builds a new scene of a destination; levelNumber is the level's (1 to 9) for Destination::Level and 0 for the
// others. Nothing for a level number the game has no level for.
using DestinationBuilder = std::unique_ptr<engine::Scene> (*)(engine::Engine& engine, int levelNumber);

// Sets, or replaces, the builder of a destination. Builders are the process's: every engine uses the same.
void setDestinationBuilder(Destination destination, DestinationBuilder builder);

// A new scene of the destination from its builder. Asking for a destination whose builder was never set is a
// programming error (asserted; nothing is built when assertions are off).
std::unique_ptr<engine::Scene> buildDestination(engine::Engine& engine, Destination destination, int levelNumber = 0);
