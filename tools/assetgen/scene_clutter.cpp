#include "tools/assetgen/scene_clutter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/assetgen/level_objects.h"

namespace assetgen {

bool isTellableVariant(const EmojiLook& look) {
  const EmojiTone& t = look.tone;
  const double turn = std::fmod(std::abs(t.hueTurn), 360);
  const double dyeChroma = std::max({t.dye.r, t.dye.g, t.dye.b}) - std::min({t.dye.r, t.dye.g, t.dye.b});
  return std::min(turn, 360 - turn) >= 60 || t.saturation <= 0.3 || (t.dye.a >= 0.6 && dyeChroma >= 0.4);
}

void prop(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look) {
  for (int k = 1; k <= 10 && s.level > 0; ++k) {
    if (levelObject(s.level, k).emoji == std::string_view(emoji) && !isTellableVariant(look)) {
      throw std::logic_error("level " + std::to_string(s.level) + " paints a copy of its object " +
                             levelObject(s.level, k).name + " as clutter");
    }
  }
  drawEmoji(s.cr, emoji, cx, cy, size, look, s.style);
  ++s.propCount;
}

void standing(SceneContext& s, const char* emoji, double cx, double baseY, double size, const EmojiLook& look) {
  const double aspect = emojiAspect(emoji);
  const double height = size * aspect / std::max(1.0, aspect);
  prop(s, emoji, cx, baseY - height / 2, size, look);
}

void shelfRow(SceneContext& s, double x0, double x1, double baseY, const std::vector<const char*>& kinds,
              double minSize, double maxSize, double maxTurn, double hueSpread) {
  double x = x0;
  while (true) {
    const char* emoji = kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))];
    const double size = s.random.range(minSize, maxSize);
    const double aspect = emojiAspect(emoji);
    const double width = size / std::max(1.0, aspect);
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

void heap(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize,
          double maxSize, double maxTurn, double hueSpread) {
  struct Piece {
    const char* emoji;
    double x, y, size;
    EmojiLook look;
  };
  std::vector<Piece> pieces;
  for (int i = 0; i < count; ++i) {
    Piece p{kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))],
            s.random.range(area.x, area.x + area.w), s.random.range(area.y, area.y + area.h),
            s.random.range(minSize, maxSize), {}};
    p.look.degrees = s.random.range(-maxTurn, maxTurn);
    p.look.mirrored = s.random.uniform() < 0.4;
    p.look.tone.hueTurn = s.random.range(-hueSpread, hueSpread);
    pieces.push_back(p);
  }
  // Drawn from the back: what lies lower on the picture is nearer and overlaps what is behind it.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.y < b.y; });
  for (const Piece& p : pieces) prop(s, p.emoji, p.x, p.y, p.size, p.look);
}

}  // namespace assetgen
namespace assetgen {
void oldClutter(SceneContext& s, int level, const std::vector<Area>& areas) {
  std::vector<const char*> kinds;
  for (const Thing& t : levelDecoys(level)) kinds.push_back(t.emoji);
  for (const Area& a : areas) heap(s, a, kinds, 12, 46, 84, 25);
}
}  // namespace assetgen
