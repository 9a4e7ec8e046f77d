#pragma once
// Contact sheets: a level laid out for someone judging its objects as a player would. The sheet shows the whole
// scene as the game draws it, with nothing marked, and under it each object's surroundings (twice its box,
// enlarged) with its number, its name and its thumbnail. The answers show the scene with the ten boxes outlined.

#include <filesystem>
#include <vector>

#include "tools/assetgen/drawing/canvas.h"
#include "tools/assetgen/measure/level_composite.h"

namespace assetgen {

// The sheet of a composed level. The scene sits `kSheetMargin` in from its top-left corner.
inline constexpr int kSheetMargin = 16;
Canvas paintContactSheet(const ComposedLevel& level);
// Where on the sheet of a scene `sceneWidth` x `sceneHeight` the surroundings of the `index`th object (from 0)
// are shown: a square holding twice the object's box.
PixelRect surroundingsOnSheet(int index, int sceneWidth, int sceneHeight);
// The scene with each object's box outlined and numbered.
Canvas paintAnswers(const ComposedLevel& level);

// Writes "L<n>_sheet.png" and "L<n>_answers.png" for each of `levels` into `folder` (made if missing), on
// `threads` threads. Throws std::runtime_error naming the file it could not write.
void writeContactSheets(const std::filesystem::path& folder, const std::vector<int>& levels, unsigned threads);

}  // namespace assetgen
