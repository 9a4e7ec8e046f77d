/*
 * Two tests carry the rest: one matches a glyph by kind against the level's objects, the other
 * measures a thing's extent against their boxes. On these rest a filter for lists of kinds, a hand
 * placement that throws, and a random scatter that retries. Both painting helpers end in prop,
 * which applies its own check on copies too close in colour and records what it drew.
 */
#include "tools/assetgen/scenes/scene_clearance.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/level_content.h"
#include "tools/assetgen/scenes/level_objects.h"
#include "tools/assetgen/ui/ui_layout.h"

namespace assetgen {
namespace {

// The comparisons are strict, so a gap of exactly `margin` is clear: with margin 10, a box ending
// at x = 100 is near one starting at 109, not 110.
bool near(const Area& a, const Area& b, double margin) {
  return a.x < b.x + b.w + margin && b.x < a.x + a.w + margin && a.y < b.y + b.h + margin && b.y < a.y + a.h + margin;
}

// The top of the panel the game draws over the bottom of the scene, in scene pixels (y down).
constexpr double kPanelTop = kDesignHeight - kPanelHeight;

}  // namespace

bool isLookAlike(int level, const char* emoji) {
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    if (isOfKind(levelObject(level, k), emoji)) return true;
  }
  return false;
}

bool keepsClear(int level, const PlacedThing& thing) {
  const Area extent = extentOf(thing);
  // The centre must be at least kDecoyMargin above the panel's top; the lower edge is not tested.
  if (thing.cy > kPanelTop - kDecoyMargin) return false;
  for (int k = 1; k <= kObjectsPerLevel; ++k) {
    if (near(extent, objectBox(level, k), kDecoyMargin)) return false;
  }
  return true;
}

std::vector<const char*> withoutLookAlikes(int level, const std::vector<const char*>& kinds) {
  std::vector<const char*> kept;
  for (const char* kind : kinds) {
    if (!isLookAlike(level, kind)) kept.push_back(kind);
  }
  // Heaps and strews pick by random index, so they need at least one kind left.
  assert(!kept.empty());
  return kept;
}

void lookAlike(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look) {
  if (!keepsClear(s.level, {emoji, cx, cy, size, look})) {
    throw std::logic_error("level " + std::to_string(s.level) + " paints a look-alike at (" +
                           std::to_string(std::lround(cx)) + ", " + std::to_string(std::lround(cy)) +
                           ") that touches an object's box or lies under the panel");
  }
  prop(s, emoji, cx, cy, size, look);
}

void scatterClear(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize,
                  double maxSize, double maxTurn) {
  assert(!kinds.empty() && minSize > 0 && minSize <= maxSize);
  std::vector<PlacedThing> things;
  for (int i = 0; i < count; ++i) {
    // Every attempt redraws kind, size and turn too, and rejected ones still advance s.random, so
    // moving an object's box can change whatever is drawn from it afterwards.
    for (int attempt = 0; attempt < 12; ++attempt) {
      PlacedThing t{kinds[static_cast<size_t>(s.random.below(static_cast<int>(kinds.size())))],
                    s.random.range(area.x, area.x + area.w), s.random.range(area.y, area.y + area.h),
                    s.random.range(minSize, maxSize),
                    turned(s.random.range(-maxTurn, maxTurn), s.random.uniform() < 0.4)};
      if (keepsClear(s.level, t)) {
        things.push_back(t);
        break;
      }
    }
  }
  std::stable_sort(things.begin(), things.end(),
                   [](const PlacedThing& a, const PlacedThing& b) { return a.cy < b.cy; });
  for (const PlacedThing& t : things) prop(s, t.emoji, t.cx, t.cy, t.size, t.look);
}

}  // namespace assetgen
