// The functions the page calls (its modules, through the program's hoStart, ccall and exports); one game at a time.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "host/web/start_record.h"
#include "host/web/web_game.h"

namespace {
std::unique_ptr<host::WebGame> game;
int stepsPerTurn = 0;
}  // namespace

extern "C" {

// Starts the game from the page's options, one record of named fields in the heap (start_record.h; the page's
// copy: a string argument would be copied onto the stack, which a script of a megabyte overruns). 0 when it runs,
// 2 when an option or the script is refused (the reason on standard error).
EMSCRIPTEN_KEEPALIVE int ho_start(const char* record, double recordLength) {
  host::WebGameOptions options;
  std::string error;
  const std::string fields =
      record && recordLength > 0 ? std::string(record, static_cast<std::size_t>(recordLength)) : std::string();
  if (!host::readStartRecord(fields, options, error) || !(game = host::WebGame::start(options, error))) {
    std::fprintf(stderr, "hidden-objects: %s\n", error.c_str());
    return 2;
  }
  stepsPerTurn = options.stepsPerTurn;
  return 0;
}

// The steps a turn of the page takes, from steps=; 0 for real time.
EMSCRIPTEN_KEEPALIVE int ho_steps_per_turn() { return game ? stepsPerTurn : 0; }
EMSCRIPTEN_KEEPALIVE int ho_advance(double elapsedSeconds) { return game ? game->advance(elapsedSeconds) : 0; }
EMSCRIPTEN_KEEPALIVE int ho_fast_forward(int steps) { return game ? game->fastForward(steps) : 0; }
// 1 while the next step waits for a picture the page has not delivered.
EMSCRIPTEN_KEEPALIVE int ho_waiting() { return game && game->waiting() ? 1 : 0; }
// The page's deliveries: a picture's pixels (straight RGBA), a picture that could not be had and why, a sound file
// written after the game asked for it (0: do not play it).
EMSCRIPTEN_KEEPALIVE void ho_picture_arrived(const char* name, int width, int height, const std::uint8_t* rgba) {
  if (game && name && rgba && width > 0 && height > 0) game->pictureArrived(name, width, height, rgba);
}
EMSCRIPTEN_KEEPALIVE void ho_picture_failed(const char* name, const char* why) {
  if (game && name) game->pictureFailed(name, why ? why : "");
}
EMSCRIPTEN_KEEPALIVE int ho_sound_arrived(const char* name) {
  return !game || !name || game->soundArrived(name) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int ho_finished() { return !game || game->finished() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double ho_game_time() { return game ? game->gameTime() : 0; }
EMSCRIPTEN_KEEPALIVE double ho_frame_number() { return game ? static_cast<double>(game->frameNumber()) : 0; }
EMSCRIPTEN_KEEPALIVE int ho_live_textures() { return game ? static_cast<int>(game->liveTextures()) : 0; }
EMSCRIPTEN_KEEPALIVE void ho_present(int pixelWidth, int pixelHeight) {
  if (game) game->present(pixelWidth, pixelHeight);
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; the point in canvas pixels from the top-left.
EMSCRIPTEN_KEEPALIVE void ho_touch(int phase, int id, float pixelX, float pixelY) {
  if (game && phase >= 0 && phase <= 3) game->touch(static_cast<engine::TouchPhase>(phase), id, pixelX, pixelY);
}
// The same by a finger on a touch screen, which a level may take as a pinch or a drag of its view.
EMSCRIPTEN_KEEPALIVE void ho_finger(int phase, int id, float pixelX, float pixelY) {
  if (game && phase >= 0 && phase <= 3)
    game->touch(static_cast<engine::TouchPhase>(phase), id, pixelX, pixelY, engine::TouchSource::TouchScreen);
}
// The mouse wheel turned `notches` (up positive) with the pointer at a canvas pixel; a right-button drag by pixels.
EMSCRIPTEN_KEEPALIVE void ho_wheel(float pixelX, float pixelY, float notches) {
  if (game) game->wheel(pixelX, pixelY, notches);
}
EMSCRIPTEN_KEEPALIVE void ho_pan(float pixelDX, float pixelDY) {
  if (game) game->pan(pixelDX, pixelDY);
}
EMSCRIPTEN_KEEPALIVE void ho_back() {
  if (game) game->back();
}
EMSCRIPTEN_KEEPALIVE void ho_background() {
  if (game) game->background();
}
EMSCRIPTEN_KEEPALIVE void ho_foreground() {
  if (game) game->foreground();
}
EMSCRIPTEN_KEEPALIVE void ho_surface_lost() {
  if (game) game->surfaceLost();
}
EMSCRIPTEN_KEEPALIVE void ho_surface_restored() {
  if (game) game->surfaceRestored();
}
EMSCRIPTEN_KEEPALIVE void ho_flush() {
  std::fflush(stdout);
  std::fflush(stderr);
}
}
