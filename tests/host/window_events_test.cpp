// Window events become the game's input: one touch per tap whether it came from the mouse or a finger, in view
// points of the game's frame however the window is scaled, and the back keys.

#include "host/desktop/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/sdl_window_fixture.h"

namespace {

class WindowEventsTest : public host_testing::SdlWindowTest {
 protected:
  // A 1024 x 768 window showing a 512 x 384 frame: every frame point is two window pixels.
  void SetUp() override {
    open(1024, 768, 512, 384, std::filesystem::temp_directory_path());
    session = std::make_unique<host::GameSession>(*game, 512, 384);
    events = std::make_unique<host::WindowEvents>(*session, *backend);
    session->step();  // the backend learns the frame's size from a drawn frame
  }
  std::vector<engine::InputEvent> taken() {
    std::vector<engine::InputEvent> out;
    game->input().takeAll(out);
    return out;
  }
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event finger(Uint32 type, float x, float y, SDL_TouchID device) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
  }

  std::unique_ptr<host::GameSession> session;
  std::unique_ptr<host::WindowEvents> events;
};

TEST_F(WindowEventsTest, AMouseClickIsOneTouchInFramePoints) {
  events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100));
  events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_TOUCH_MOUSEID));  // SDL's copy of a finger
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 301;
  motion.motion.y = 151;
  events->handle(motion);
  events->handle(mouseButton(SDL_MOUSEBUTTONUP, 301, 151));
  events->handle(mouseButton(SDL_MOUSEBUTTONUP, 301, 151));  // no second end without a second press
  const auto input = taken();
  ASSERT_EQ(input.size(), 3u);
  EXPECT_EQ(input[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(input[0].touches.at(0).locationInView, (engine::Vec2{100, 50}));
  EXPECT_EQ(input[1].phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input[2].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(input[2].touches.at(0).locationInView, (engine::Vec2{150.5f, 75.5f}));
}

TEST_F(WindowEventsTest, AFingerIsOneTouchAndTheMouseCopiesOfFingersAreDropped) {
  events->handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 3));
  events->handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
  events->handle(finger(SDL_FINGERUP, 0.25f, 0.5f, 3));
  const auto input = taken();
  ASSERT_EQ(input.size(), 2u);
  EXPECT_EQ(input[0].phase, engine::TouchPhase::Began);
  EXPECT_EQ(input[0].touches.at(0).locationInView, (engine::Vec2{128, 192}));
  EXPECT_EQ(input[1].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(input[1].touches.at(0).id, input[0].touches.at(0).id);
}

// A real finger is a touch screen's (a level's view may take it for a pinch); the mouse's button is a pointer's.
TEST_F(WindowEventsTest, FingersAreTouchScreenTouchesAndTheMouseAPointer) {
  events->handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 3));
  events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100));
  const auto got = taken();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].source, engine::TouchSource::TouchScreen);
  EXPECT_EQ(got[1].source, engine::TouchSource::Pointer);
}

// The wheel zooms at the pointer by its notches; a drag with the right button moves the view by frame points, and
// neither is a touch.
TEST_F(WindowEventsTest, TheWheelAndARightButtonDragAskTheViewToMove) {
  SDL_WarpMouseInWindow(backend->window(), 200, 100);
  SDL_PumpEvents();
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  events->handle(wheel);
  SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 300, 300);
  right.button.button = SDL_BUTTON_RIGHT;
  events->handle(right);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 40;
  motion.motion.yrel = -20;
  events->handle(motion);
  right.type = SDL_MOUSEBUTTONUP;
  events->handle(right);
  events->handle(motion);  // the button is up: no drag
  const auto got = taken();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, engine::InputEvent::Kind::View);
  EXPECT_EQ(got[0].view.kind, engine::ViewRequest::Kind::ZoomAt);
  EXPECT_FLOAT_EQ(got[0].view.zoom, 2);
  EXPECT_EQ(got[1].view.kind, engine::ViewRequest::Kind::PanBy);
  EXPECT_FLOAT_EQ(got[1].view.point.x, 20);  // two window pixels a frame point
  EXPECT_FLOAT_EQ(got[1].view.point.y, -10);
}

TEST_F(WindowEventsTest, EscapeBackspaceAndTheDeviceBackKeyAreTheBackKey) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_SPACE, SDLK_RETURN}) events->handle(key(k));
  const auto input = taken();
  ASSERT_EQ(input.size(), 3u);
  for (const auto& e : input) EXPECT_EQ(e.kind, engine::InputEvent::Kind::BackKey);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_FALSE(events->handle(quit));
}

// A 1024 x 768 window showing a square 384 x 384 frame: scaled by two, with 128-pixel bars left and right.
class WindowBarsTest : public WindowEventsTest {
 protected:
  void SetUp() override {
    open(1024, 768, 384, 384, std::filesystem::temp_directory_path());
    session = std::make_unique<host::GameSession>(*game, 384, 384);
    events = std::make_unique<host::WindowEvents>(*session, *backend);
    session->step();
  }
};

TEST_F(WindowBarsTest, ATouchThatBeginsOnABarIsNotTheGamesUpToItsRelease) {
  // On the left bar, on the right bar, and the frame's own edge pixel (which is the game's).
  struct Case {
    const char* what;
    int x;
    bool game;
  };
  for (const Case& c : {Case{"left bar", 60, false}, Case{"right bar", 1000, false}, Case{"frame edge", 128, true},
                        Case{"frame's last column", 895, true}}) {
    SCOPED_TRACE(c.what);
    events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, 300));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 512;
    motion.motion.y = 300;
    events->handle(motion);
    events->handle(mouseButton(SDL_MOUSEBUTTONUP, 512, 300));
    events->handle(finger(SDL_FINGERDOWN, static_cast<float>(c.x) / 1024.0f, 0.4f, 3));
    events->handle(finger(SDL_FINGERUP, 0.5f, 0.4f, 3));
    EXPECT_EQ(taken().size(), c.game ? 5u : 0u);
  }
}

TEST_F(WindowBarsTest, ATouchThatBeganOnTheFrameAndMovesOntoABarStaysAtTheEdge) {
  events->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 512, 300));
  events->handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 300));
  const auto input = taken();
  ASSERT_EQ(input.size(), 2u);
  EXPECT_EQ(input[1].phase, engine::TouchPhase::Ended);
  EXPECT_EQ(input[1].touches.at(0).locationInView.x, 0.0f);
}

}  // namespace
