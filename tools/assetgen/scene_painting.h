#pragma once
// The painted scene of each level: its room or landscape and the clutter among which its objects hide.

#include <cairo.h>

#include "tools/assetgen/scene_kit.h"

namespace assetgen {

// Paints level `level`'s whole 1024 x 768 scene onto cr (which may be scaled, for the level cards), without the
// objects themselves: they are separate pictures the game draws on top.
void paintLevelScene(cairo_t* cr, int level);

// Each theme's painter; paintLevelScene picks one by level and then makes sure no object sits on a dark spot.
void paintLivingRoom(SceneContext& s);
void paintGarden(SceneContext& s);
void paintKitchen(SceneContext& s);
void paintBeach(SceneContext& s);
void paintLibrary(SceneContext& s);
void paintWorkshop(SceneContext& s);
void paintForestCamp(SceneContext& s);
void paintSpaceStation(SceneContext& s);
void paintCastleHall(SceneContext& s);

}  // namespace assetgen
