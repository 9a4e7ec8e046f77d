#pragma once
// Where a scene may show a look-alike of one of its objects (a recoloured copy of its glyph, or one of its kin):
// only where a tap on it is a plain miss. The game counts any tap inside an object's box (its whole picture) as
// the find, so a look-alike must keep a finger's margin (kDecoyMargin) clear of every box, and stand above the
// panel, where a tap reaches the scene at all. These helpers let a painter fill a place with clutter that reaches
// into the boxes while its look-alikes stay out.

#include <vector>

#include "tools/assetgen/scenes/scene_painting.h"

namespace assetgen {

// True when the glyph could be taken for one of the level's objects: an object's own glyph or one of its kin.
bool isLookAlike(int level, const char* emoji);

// True when the thing, drawn where it is, keeps kDecoyMargin clear of every object's box of its level and its
// centre lies above the panel.
bool keepsClear(int level, const PlacedThing& thing);

// The kinds without the level's look-alikes: for heaps and strews that reach into the objects' boxes.
std::vector<const char*> withoutLookAlikes(int level, const std::vector<const char*>& kinds);

// A look-alike placed by the painter's hand. Where it would not keep clear (see keepsClear), that is a painter's
// error (std::logic_error, naming the place), as a copy too close in colour is.
void lookAlike(SceneContext& s, const char* emoji, double cx, double cy, double size, const EmojiLook& look = {});

// `count` things of the kinds at random places over the area, each where it keeps clear of every box (a place
// that does not is drawn again, a few times, before the thing is left out), turned by up to maxTurn, lower ones
// in front: the look-alikes of a busy field, such as the fish of a sea.
void scatterClear(SceneContext& s, Area area, const std::vector<const char*>& kinds, int count, double minSize,
                  double maxSize, double maxTurn);

}  // namespace assetgen
