#pragma once
// Where the web backend says what went wrong with the browser (no WebGL, a font stood in for another, a sound
// that will not decode). Not the game's log: these must not change its trace.

#include <functional>
#include <string>

namespace engine {

using WebMessages = std::function<void(const std::string& line)>;

}  // namespace engine
