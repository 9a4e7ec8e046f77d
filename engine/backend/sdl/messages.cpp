#include "engine/backend/sdl/messages.h"

#include <cstdio>

#include "engine/shown_text.h"

namespace engine {

// A message may quote a file's path: escaped, as the game's log lines are.
void writeToStandardError(const std::string& line) {
  std::fprintf(stderr, "hidden-objects: %s\n", shownText(line).c_str());
}

}  // namespace engine
