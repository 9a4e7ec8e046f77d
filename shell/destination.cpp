/*
 * Keeps one process-wide table of scene builders, indexed by the enum's value. Start-up fills it,
 * and a screen changing scenes calls through it without knowing the next screen's class.
 */
#include "shell/destination.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "engine/scene.h"

namespace {

// Zero-initialised, so an unset slot reads as null; the size must match the enum's count.
std::array<DestinationBuilder, 3> builders{};

std::size_t slotOf(Destination destination) { return static_cast<std::size_t>(destination); }

}  // namespace

void setDestinationBuilder(Destination destination, DestinationBuilder builder) {
  builders[slotOf(destination)] = builder;
}

std::unique_ptr<engine::Scene> buildDestination(engine::Engine& engine, Destination destination, int levelNumber) {
  const DestinationBuilder builder = builders[slotOf(destination)];
  assert(builder && "no screen registered for this destination: call registerGameScreens() at start-up");
  if (!builder) return nullptr;
  return builder(engine, levelNumber);
}
