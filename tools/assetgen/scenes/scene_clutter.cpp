#include "tools/assetgen/scenes/scene_clutter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/assetgen/scenes/level_objects.h"

namespace assetgen {
namespace {

// A hue turn at random within the spread, in whole steps of 10 degrees: each thing's recoloured glyph is made once
// for each of its looks, and a few looks are made much sooner than one for every thing.
double randomHueTurn(Random& random, double spread) { return 10 * std::round(random.range(-spread, spread) / 10); }

struct Piece {
  const char* emoji;
  double x, y, size;
  EmojiLook look;
};

Piece randomPiece(SceneContext& s, const std::vector<const char*>& kinds, double x, double y, double minSize,
                  double maxSize, double maxTurn, double hueSpread) {
  Piece p{kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))],
          x,
          y,
          s.random.range(minSize, maxSize),
          {}};
  p.look.degrees = s.random.range(-maxTurn, maxTurn);
  p.look.mirrored = s.random.uniform() < 0.4;
  p.look.tone.hueTurn = randomHueTurn(s.random, hueSpread);
  return p;
}

// Drawn from the back: what lies lower on the picture is nearer and overlaps what is behind it.
void drawFromTheBack(SceneContext& s, std::vector<Piece>& pieces) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
  for (const Piece& p : pieces) prop(s, p.emoji, p.x, p.y, p.size, p.look);
}

}  // namespace

bool isTellableVariant(const char* emoji, const EmojiLook& look) {
  return toneDifference(emoji, look.tone) >= kTellableDifference;
}

void prop(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look) {
  for (int k = 1; k <= 10 && s.level > 0; ++k) {
    if (levelObject(s.level, k).emoji == std::string_view(emoji) && !isTellableVariant(emoji, look)) {
      throw std::logic_error("level " + std::to_string(s.level) + " paints a copy of its object " +
                             levelObject(s.level, k).name + " as clutter at (" + std::to_string(std::lround(cx)) +
                             ", " + std::to_string(std::lround(cy)) + ") (recoloured by " +
                             std::to_string(toneDifference(emoji, look.tone)) + ", too little to tell apart)");
    }
  }
  drawEmoji(s.cr, emoji, cx, cy, size, look, s.style);
  s.placed.push_back({emoji, cx, cy, size, look});
}

void standing(SceneContext& s, const char* emoji, double cx, double baseY, double size, const EmojiLook& look) {
  const double aspect = emojiAspect(emoji);
  const double height = size * aspect / std::max(1.0, aspect);
  prop(s, emoji, cx, baseY - height / 2, size, look);
}

namespace {

// Things of `kinds` side by side from x0 until the next would pass x1, each of a size, turn, mirroring and hue at
// random; `place` gets each one's emoji, centre x, size, height and look. Each step moves on by a share of the
// thing's width between `stepLow` and `stepHigh`: under 1, neighbours overlap.
template <class Place>
void alongARow(SceneContext& s, double x0, double x1, const std::vector<const char*>& kinds, double minSize,
               double maxSize, double maxTurn, double hueSpread, double stepLow, double stepHigh, const Place& place) {
  assert(minSize > 0 && minSize <= maxSize);
  double x = x0;
  while (true) {
    const char* emoji = kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))];
    const double size = s.random.range(minSize, maxSize);
    const double aspect = emojiAspect(emoji);
    const double width = size / std::max(1.0, aspect), height = size * aspect / std::max(1.0, aspect);
    if (x + width > x1) break;
    EmojiLook look;
    look.degrees = s.random.range(-maxTurn, maxTurn);
    look.mirrored = s.random.uniform() < 0.3;
    look.tone.hueTurn = randomHueTurn(s.random, hueSpread);
    place(emoji, x + width / 2, size, height, look);
    x += width * s.random.range(stepLow, stepHigh);
  }
}

}  // namespace

void shelfRow(SceneContext& s, double x0, double x1, double baseY, const std::vector<const char*>& kinds,
              double minSize, double maxSize, double maxTurn, double hueSpread) {
  // Neighbours touch or stand a little in front of one another, as things crowd on a shelf.
  alongARow(s, x0, x1, kinds, minSize, maxSize, maxTurn, hueSpread, 0.72, 1.0,
            [&](const char* emoji, double cx, double size, double, const EmojiLook& look) {
              standing(s, emoji, cx, baseY, size, look);
            });
}

void hangingRow(SceneContext& s, double x0, double x1, double railY, const std::vector<const char*>& kinds,
                double minSize, double maxSize, double maxTurn, double hueSpread) {
  alongARow(s, x0, x1, kinds, minSize, maxSize, maxTurn, hueSpread, 0.8, 1.05,
            [&](const char* emoji, double cx, double size, double height, const EmojiLook& look) {
              prop(s, emoji, cx, railY + height / 2, size, look);
            });
}

void heap(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize, double maxSize,
          double maxTurn, double hueSpread) {
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    const double x = s.random.range(area.x, area.x + area.w), y = s.random.range(area.y, area.y + area.h);
    pieces.push_back(randomPiece(s, kinds, x, y, minSize, maxSize, maxTurn, hueSpread));
  }
  drawFromTheBack(s, pieces);
}

void strew(SceneContext& s, Area area, const std::vector<const char*>& kinds, double spacing, double minSize,
           double maxSize, double maxTurn, double hueSpread) {
  assert(spacing > 0 && minSize > 0 && minSize <= maxSize);
  std::vector<Piece> pieces;
  const int columns = std::max(1, static_cast<int>(std::lround(area.w / spacing)));
  const int rows = std::max(1, static_cast<int>(std::lround(area.h / spacing)));
  const double cellW = area.w / columns, cellH = area.h / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const double x = area.x + (column + s.random.uniform()) * cellW, y = area.y + (row + s.random.uniform()) * cellH;
      pieces.push_back(randomPiece(s, kinds, x, y, minSize, maxSize, maxTurn, hueSpread));
    }
  }
  drawFromTheBack(s, pieces);
}

void nest(SceneContext& s, double cx, double cy, double inner, double outer, const std::vector<const char*>& kinds,
          int count, double minSize, double maxSize, double maxTurn, double hueSpread) {
  assert(count > 0 && inner <= outer);
  std::vector<Piece> pieces;
  const double start = s.random.range(0, 2 * std::numbers::pi);
  for (int i = 0; i < count; ++i) {
    const double angle = start + (i + s.random.range(-0.3, 0.3)) * 2 * std::numbers::pi / count;
    const double r = s.random.range(inner, outer);
    pieces.push_back(randomPiece(s, kinds, cx + r * std::cos(angle), cy + r * std::sin(angle), minSize, maxSize,
                                 maxTurn, hueSpread));
  }
  drawFromTheBack(s, pieces);
}

void variants(SceneContext& s, Area area, const char* emoji, int count, double minSize, double maxSize,
              double maxTurn) {
  // Pale things hardly change when their hue turns; those are dyed instead.
  const Rgba dyes[] = {hex(0xE05A4A), hex(0x4A8AD8), hex(0x5AB05A), hex(0xE0A030), hex(0xB060C0)};
  for (int i = 0; i < count; ++i) {
    const double x = s.random.range(area.x, area.x + area.w), y = s.random.range(area.y, area.y + area.h);
    const double size = s.random.range(minSize, maxSize);
    EmojiLook look = hued(s.random.range(60, 300), s.random.range(-maxTurn, maxTurn), s.random.uniform() < 0.4);
    if (!isTellableVariant(emoji, look)) {
      look.tone.hueTurn = 0;
      look.tone.dye = withAlpha(dyes[s.random.below(5)], 0.8);
    }
    prop(s, emoji, x, y, size, look);
  }
}

}  // namespace assetgen
