#include "engine/backend/sdl/messages.h"

#include <cstdio>

namespace engine {

void writeToStandardError(const std::string& line) { std::fprintf(stderr, "hidden-objects: %s\n", line.c_str()); }

}  // namespace engine
