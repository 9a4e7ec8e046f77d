#pragma once
// The clutter of the level scenes: things from the emoji font drawn one by one, in rows on shelves and in heaps,
// each in its scene's style, exactly as the scene's objects are.

#include <vector>

#include "tools/assetgen/drawing/emoji.h"
#include "tools/assetgen/scenes/scene_kit.h"

namespace assetgen {

// Clutter. Every thing is drawn in the scene's style. A thing that is one of the level's own objects must be a
// variant that a player can tell apart from it (clearly recoloured, see isTellableVariant): an identical copy
// would make a wrong tap of a right guess, so it is a painter's error (std::logic_error).
void prop(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look = {});
// A thing standing on a surface: the bottom of its picture at baseY (for things turned a little, roughly).
void standing(SceneContext& s, const char* emoji, double cx, double baseY, double size, const EmojiLook& look = {});
// Things of the kinds, chosen at random, standing side by side on a shelf from x0 to x1, of sizes between
// minSize and maxSize, each turned by up to maxTurn degrees and its hue turned by up to hueSpread.
void shelfRow(SceneContext& s, double x0, double x1, double baseY, const std::vector<const char*>& kinds,
              double minSize, double maxSize, double maxTurn = 0, double hueSpread = 0);
// Things of the kinds hanging side by side from a rail from x0 to x1: the top of each at railY, swinging by up to
// maxTurn degrees.
void hangingRow(SceneContext& s, double x0, double x1, double railY, const std::vector<const char*>& kinds,
                double minSize, double maxSize, double maxTurn = 0, double hueSpread = 0);
// A heap of `count` things of the kinds over the area, lower ones in front, turned any way up to maxTurn.
void heap(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize, double maxSize,
          double maxTurn, double hueSpread = 0);

// Things of the kinds strewn evenly over the area, one in each cell of a grid `spacing` apart (placed anywhere
// in its cell), lower ones in front: a field of clutter without the holes a heap leaves, for the floors, lawns and
// walls that would otherwise be empty.
void strew(SceneContext& s, Area area, const std::vector<const char*>& kinds, double spacing, double minSize,
           double maxSize, double maxTurn, double hueSpread = 0);
// `count` things of the kinds round the point (cx, cy), evenly round it at a distance between inner and outer,
// lower ones in front: a nest for an object, whose neighbours then touch it on every side.
void nest(SceneContext& s, double cx, double cy, double inner, double outer, const std::vector<const char*>& kinds,
          int count, double minSize, double maxSize, double maxTurn, double hueSpread = 0);

// `count` recoloured variants of one thing over the area (hues turned by 60 to 300 degrees, or dyed where that
// is not enough to tell them apart), turned any way up to maxTurn: look-alikes of an object that a player can
// tell from it.
void variants(SceneContext& s, Area area, const char* emoji, int count, double minSize, double maxSize, double maxTurn);

// Looks that the painters give their clutter and objects.
inline EmojiLook turned(double degrees, bool mirrored = false) {
  return {.degrees = degrees, .mirrored = mirrored, .tone = {}};
}
// Turned round the colour wheel by hueTurn degrees.
inline EmojiLook hued(double hueTurn, double degrees = 0, bool mirrored = false) {
  EmojiLook look = turned(degrees, mirrored);
  look.tone.hueTurn = hueTurn;
  return look;
}
// Dyed in a colour (so that even white parts take it).
inline EmojiLook dyed(Rgba colour, double degrees = 0, double strength = 0.75) {
  EmojiLook look = turned(degrees);
  look.tone.dye = withAlpha(colour, strength);
  return look;
}
// With most of its colour taken away.
inline EmojiLook greyed(double degrees = 0) {
  EmojiLook look = turned(degrees);
  look.tone.saturation = 0.15;
  return look;
}

// A look-alike's look: dyed in a colour and made darker (or lighter), so that it differs from its object in
// lightness as well as hue, which a player with red-green colour blindness also sees.
inline EmojiLook dyedDarker(Rgba colour, double degrees, double lightness) {
  EmojiLook look = dyed(colour, degrees, 0.95);
  look.tone.lightness = lightness;
  return look;
}
// Nearly colourless, made lighter (a silver, white or ghostly copy) or darker (an iron one).
inline EmojiLook paled(double degrees, double lightness, bool mirrored = false) {
  EmojiLook look = turned(degrees, mirrored);
  look.tone.saturation = 0.1;
  look.tone.lightness = lightness;
  return look;
}

// How far (mean delta E, see toneDifference) a variant of one of the level's objects must be recoloured.
inline constexpr double kTellableDifference = 30;

// An object's look with its colours moved toward those of its surroundings: its hue and saturation pulled
// toward `toward` by `amount`, its lightness raised or lowered by `lightness` (its thumbnail shows the same).
inline EmojiLook blended(double degrees, Rgba toward, double amount, double lightness = 0, bool mirrored = false) {
  EmojiLook look = turned(degrees, mirrored);
  look.tone.cast = withAlpha(toward, amount);
  look.tone.lightness = lightness;
  return look;
}

// True when the thing drawn with this look cannot be taken for the thing as the font draws it: its colours are
// changed by at least kTellableDifference. Turning and mirroring do not count.
bool isTellableVariant(const char* emoji, const EmojiLook& look);

}  // namespace assetgen
