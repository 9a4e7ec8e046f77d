#pragma once
// How the program decodes its pictures. A window decodes on two worker threads and keeps the pictures of the
// screens a level can go back to without a fade; a --headless run decodes each picture when it is loaded.
// HO_DECODE_THREADS (0 for at once, or a number of threads) overrides either; what the game does, its trace and
// its dumps, are the same whichever is chosen.

#include <cstddef>

#include "engine/texture_cache.h"

namespace host {

// The pictures of level selection, the main menu and the boards and popups fit in this, with room to spare.
inline constexpr std::size_t kKeptPictureBytes = std::size_t{40} << 20;

engine::TextureLoading textureLoading(bool windowed);

}  // namespace host
