#include "level/level_text.h"

#include "engine/engine.h"

void prepareLevelText(engine::Engine& engine) {
  // The heads-up labels (25), the points of a find or a miss (30) and a board's score (40), all in Arial.
  for (const float size : {25.0f, 30.0f, 40.0f}) engine.textureCache().glyphAtlas("Arial", size);
}
