/*
 * Places emoji clutter in a scene: single pieces, rows on a shelf, loose heaps and recoloured
 * copies of one emoji. Each of these ends in prop, which refuses a piece that could pass for one
 * of the level's own objects, then draws and counts it. Positions, sizes and looks come from the
 * scene's one random stream, so an added or dropped draw shifts whatever is painted after it.
 */
#include "tools/assetgen/scene_clutter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/assetgen/level_objects.h"

namespace assetgen {

bool isTellableVariant(const char* emoji, const EmojiLook& look) {
  return toneDifference(emoji, look.tone) >= kTellableDifference;
}

void prop(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look) {
  // Objects are numbered from 1 to 10. A level of 0 or below skips the check, so any emoji can be
  // painted.
  for (int k = 1; k <= 10 && s.level > 0; ++k) {
    // The string_view makes this compare the characters; two bare pointers would compare
    // addresses.
    if (levelObject(s.level, k).emoji == std::string_view(emoji) && !isTellableVariant(emoji, look)) {
      throw std::logic_error("level " + std::to_string(s.level) + " paints a copy of its object " +
                             levelObject(s.level, k).name + " as clutter (recoloured by " +
                             std::to_string(toneDifference(emoji, look.tone)) + ", too little to tell apart)");
    }
  }
  drawEmoji(s.cr, emoji, cx, cy, size, look, s.style);
  ++s.propCount;
}

void standing(SceneContext& s, const char* emoji, double cx, double baseY, double size, const EmojiLook& look) {
  const double aspect = emojiAspect(emoji);
  // The aspect is height over width, and size is the longer side: at size 40, aspect 2 gives a
  // height of 40 and aspect 0.5 gives 20.
  const double height = size * aspect / std::max(1.0, aspect);
  prop(s, emoji, cx, baseY - height / 2, size, look);
}

void shelfRow(SceneContext& s, double x0, double x1, double baseY, const std::vector<const char*>& kinds,
              double minSize, double maxSize, double maxTurn, double hueSpread) {
  // A positive size keeps x moving right, which is what ends the loop below.
  assert(minSize > 0 && minSize <= maxSize);
  double x = x0;
  while (true) {
    const char* emoji = kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))];
    const double size = s.random.range(minSize, maxSize);
    const double aspect = emojiAspect(emoji);
    const double width = size / std::max(1.0, aspect);
    // The first piece that would cross x1 ends the row, even if a narrower kind would still fit.
    if (x + width > x1) break;
    EmojiLook look;
    look.degrees = s.random.range(-maxTurn, maxTurn);
    look.mirrored = s.random.uniform() < 0.3;
    look.tone.hueTurn = s.random.range(-hueSpread, hueSpread);
    standing(s, emoji, x + width / 2, baseY, size, look);
    // Neighbours touch or stand a little in front of one another, as things crowd on a shelf.
    x += width * s.random.range(0.72, 1.0);
  }
}

void heap(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize, double maxSize,
          double maxTurn, double hueSpread) {
  struct Piece {
    const char* emoji;
    double x, y, size;
    EmojiLook look;
  };
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, which fixes the order of the random draws. The area bounds
    // the centres only, so pieces can stick out past its edges.
    Piece p{kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))],
            s.random.range(area.x, area.x + area.w),
            s.random.range(area.y, area.y + area.h),
            s.random.range(minSize, maxSize),
            {}};
    p.look.degrees = s.random.range(-maxTurn, maxTurn);
    p.look.mirrored = s.random.uniform() < 0.4;
    p.look.tone.hueTurn = s.random.range(-hueSpread, hueSpread);
    pieces.push_back(p);
  }
  // Drawn from the back: what lies lower on the picture is nearer and overlaps what is behind it.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
  for (const Piece& p : pieces) prop(s, p.emoji, p.x, p.y, p.size, p.look);
}

void variants(SceneContext& s, Area area, const char* emoji, int count, double minSize, double maxSize,
              double maxTurn) {
  // Pale things hardly change when their hue turns; those are dyed instead.
  const Rgba dyes[] = {hex(0xE05A4A), hex(0x4A8AD8), hex(0x5AB05A), hex(0xE0A030), hex(0xB060C0)};
  for (int i = 0; i < count; ++i) {
    const double x = s.random.range(area.x, area.x + area.w), y = s.random.range(area.y, area.y + area.h);
    const double size = s.random.range(minSize, maxSize);
    // A turn of 60 to 300 degrees stays at least 60 away from the original hue in both directions.
    EmojiLook look = hued(s.random.range(60, 300), s.random.range(-maxTurn, maxTurn), s.random.uniform() < 0.4);
    if (!isTellableVariant(emoji, look)) {
      look.tone.hueTurn = 0;
      // The bound must match the number of dyes. If even the dyed copy is too close to a level
      // object, prop throws.
      look.tone.dye = withAlpha(dyes[s.random.below(5)], 0.8);
    }
    prop(s, emoji, x, y, size, look);
  }
}

}  // namespace assetgen
