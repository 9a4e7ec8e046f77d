#pragma once
// The fonts and sizes of a level's labels (its clock and score, the finds and misses, the boards' score).

namespace engine {
class Engine;
}

// Draws the glyph atlas of every level label font, so that no label of a level draws one on its first frame;
// the game calls it at start-up.
void prepareLevelText(engine::Engine& engine);
