#pragma once
// Turns the window's events into the game's: the mouse or a touch screen into touches (one of the two, since
// SDL makes each from the other and a tap would count twice), the back keys, the window hidden and shown, a
// render device reset, the full-screen switch and the window closed. The mouse wheel zooms a level's view at the
// pointer and a drag with the right button moves it.

#include <cstdint>
#include <map>

#include "host/session/game_session.h"

union SDL_Event;

namespace engine {
class SdlBackend;
}

namespace host {

class WindowEvents {
 public:
  // Both must outlive this.
  WindowEvents(GameSession& session, engine::SdlBackend& backend);

  // Handles one event; false once the window was closed.
  bool handle(const SDL_Event& event);
  // Handles every waiting event; false once the window was closed.
  bool pumpAll();

 private:
  engine::Vec2 viewPoint(float pixelX, float pixelY) const;
  bool onFrame(float pixelX, float pixelY) const;
  void mouse(engine::TouchPhase phase, int x, int y);
  void finger(engine::TouchPhase phase, std::int64_t finger, float x, float y);
  void wheel(float notches);
  void rightDrag(int dx, int dy);

  GameSession& session_;
  engine::SdlBackend& backend_;
  bool mouseDown_ = false;
  bool rightDown_ = false;
  bool exposed_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL finger -> the game's touch id
  int nextFinger_ = 1;
};

// View points rounded to 1/64 point: exact in single precision, so a recorded session replays bit for bit.
engine::Vec2 quantiseViewPoint(engine::Vec2 p);

}  // namespace host
