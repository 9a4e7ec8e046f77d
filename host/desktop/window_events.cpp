#include "host/desktop/window_events.h"

#include <SDL.h>

#include <cmath>

#include "engine/backend/sdl/sdl_backend.h"

namespace host {

using engine::TouchPhase;

engine::Vec2 quantiseViewPoint(engine::Vec2 p) {
  return {std::round(p.x * 64.0f) / 64.0f, std::round(p.y * 64.0f) / 64.0f};
}

WindowEvents::WindowEvents(GameSession& session, engine::SdlBackend& backend) : session_(session), backend_(backend) {}

engine::Vec2 WindowEvents::viewPoint(float pixelX, float pixelY) const {
  return quantiseViewPoint(backend_.letterbox().toView({pixelX, pixelY}));
}

bool WindowEvents::onFrame(float pixelX, float pixelY) const { return backend_.letterbox().onFrame({pixelX, pixelY}); }

void WindowEvents::mouse(TouchPhase phase, int x, int y) {
  const float perCoordinate = backend_.pixelsPerCoordinate();
  session_.touch(phase, 0, viewPoint(static_cast<float>(x) * perCoordinate, static_cast<float>(y) * perCoordinate));
}

void WindowEvents::finger(TouchPhase phase, std::int64_t finger, float x, float y) {
  int id = 0;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(backend_.window()), &w, &h);
  if (phase == TouchPhase::Began) {
    // A thumb resting on a bar beside the game is not a touch of the game (a miss would cost points).
    if (!onFrame(x * static_cast<float>(w), y * static_cast<float>(h))) return;
    id = fingers_[finger] = nextFinger_++;
  } else {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;  // went down before the game was listening
    id = found->second;
    if (phase != TouchPhase::Moved) fingers_.erase(found);
  }
  session_.touch(phase, id, viewPoint(x * static_cast<float>(w), y * static_cast<float>(h)),
                 engine::TouchSource::TouchScreen);
}

void WindowEvents::wheel(float notches) {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  const float perCoordinate = backend_.pixelsPerCoordinate();
  session_.requestView({engine::ViewRequest::Kind::ZoomAt, notches,
                        viewPoint(static_cast<float>(x) * perCoordinate, static_cast<float>(y) * perCoordinate)});
}

// The window's pixels to the frame's points by the letterbox's scale (a drag may leave the frame: no clamping).
void WindowEvents::rightDrag(int dx, int dy) {
  const float perPoint = backend_.letterbox().scale / backend_.pixelsPerCoordinate();
  if (perPoint <= 0) return;
  session_.requestView({engine::ViewRequest::Kind::PanBy, 1,
                        quantiseViewPoint({static_cast<float>(dx) / perPoint, static_cast<float>(dy) / perPoint})});
}

bool WindowEvents::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    // The mouse is the first finger; the mouse events SDL makes from real touches are left out, and so is a press
    // on the bars (with what follows it, up to the release).
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_ &&
          onFrame(static_cast<float>(e.button.x) * backend_.pixelsPerCoordinate(),
                  static_cast<float>(e.button.y) * backend_.pixelsPerCoordinate())) {
        mouseDown_ = true;
        mouse(TouchPhase::Began, e.button.x, e.button.y);
      }
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT) rightDown_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) mouse(TouchPhase::Moved, e.motion.x, e.motion.y);
      if (e.motion.which != SDL_TOUCH_MOUSEID && rightDown_ && (e.motion.xrel != 0 || e.motion.yrel != 0))
        rightDrag(e.motion.xrel, e.motion.yrel);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0)
        wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        mouse(TouchPhase::Ended, e.button.x, e.button.y);
      }
      if (e.button.button == SDL_BUTTON_RIGHT) rightDown_ = false;
      break;
    // Real touches; the ones SDL makes from the mouse are left out.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        finger(e.type == SDL_FINGERDOWN ? TouchPhase::Began
               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                        : TouchPhase::Moved,
               e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)
        session_.back();
      else if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
        backend_.toggleFullscreen();
      break;
    case SDL_WINDOWEVENT:
      // X11 shows, hides and shows a new window before it is first drawn: it only leaves once it was exposed.
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) && exposed_)
        session_.enterBackground();
      else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
        session_.enterForeground();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      session_.enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      session_.enterForeground();
      break;
    // The renderer lost its textures (the GL context went): the surface is made again.
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      session_.recreateSurface();
      break;
    default:
      break;
  }
  return true;
}

bool WindowEvents::pumpAll() {
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) open = handle(e) && open;
  return open;
}

}  // namespace host
