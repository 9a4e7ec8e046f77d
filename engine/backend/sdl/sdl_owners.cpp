/*
 * Gives each kind of library object its matching destroy call, picked by overload on the pointer's
 * type; the unique_ptr that holds the object makes the call, and skips it when it holds null.
 */
#include "engine/backend/sdl/sdl_owners.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

void SdlDestroy::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlDestroy::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDestroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDestroy::operator()(TTF_Font* font) const { TTF_CloseFont(font); }
void SdlDestroy::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
void SdlDestroy::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

}  // namespace engine
