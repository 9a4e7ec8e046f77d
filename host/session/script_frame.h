#pragma once
// A script's touches must be ones a device could make. A window clamps every touch to the game's frame (its
// letterbox bars touch the frame's edge), so a point outside the frame is a wrong line, found before anything
// runs.

#include <string>
#include <vector>

#include "host/session/script.h"

namespace host {

// "line N: tap X Y lies outside the WxH frame" for the first touch (tap, down, move, up) outside the frame
// from (0, 0) to (width, height), edges included; empty when every point lies inside.
std::string pointOutsideFrame(const std::vector<ScriptCommand>& commands, int width, int height);

}  // namespace host
