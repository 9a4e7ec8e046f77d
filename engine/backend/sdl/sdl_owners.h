#pragma once
// Owners of the SDL, SDL_ttf and SDL_mixer objects the backend makes: a unique_ptr that destroys its object with the
// library's own function. The header needs no SDL header; sdl_owners.cpp calls the destroy functions.

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

struct SdlDestroy {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(_TTF_Font* font) const;
  void operator()(_Mix_Music* music) const;
  void operator()(Mix_Chunk* chunk) const;
};

template <class T>
using SdlOwner = std::unique_ptr<T, SdlDestroy>;

}  // namespace engine
