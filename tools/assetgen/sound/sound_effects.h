#pragma once
// The game's short sounds, as samples.

#include "tools/assetgen/sound/synth.h"

namespace assetgen {

Samples buttonTap();     // a soft click for any button
Samples correctTap();    // a bright two-note chime: an object found
Samples wrongTap();      // a low bonk: a tap on nothing
Samples fireWhoosh();    // the rush of flames at the bottom of the screen
Samples magicalStars();  // twinkling as a hint shows where an object is
Samples levelFinish();   // a short fanfare for a cleared level

}  // namespace assetgen
