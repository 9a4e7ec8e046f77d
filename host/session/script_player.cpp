/*
 * Feeds parsed commands into a GameSession between its steps. The caller asks beforeStep() ahead
 * of each step and takes the step when it returns true; a call first finishes what an earlier
 * command left under way, then runs commands until one needs time to pass. Waits, taps and pinches
 * span calls through waiting_, tapEnding_ and pinchStep_, and the command loop goes on only while
 * all three are clear. next_ only moves forward, so a player plays its script once.
 */
#include "host/session/script_player.h"

#include "engine/shown_text.h"

namespace host {

using Kind = ScriptCommand::Kind;
using engine::TouchPhase;

ScriptPlayer::ScriptPlayer(GameSession& session, std::vector<ScriptCommand> commands, ScriptOutputs outputs)
    : session_(session), commands_(std::move(commands)), outputs_(std::move(outputs)) {}

// Flips y, since the script counts up from the bottom and the view down from the top: in a frame
// 768 high, y 100 becomes 668.
engine::Vec2 ScriptPlayer::toView(const ScriptCommand& command) const {
  return {command.x, session_.frameSize().height - command.y};
}

// An input is queued for the step after it: the script ends only once a step has followed its last input.
bool ScriptPlayer::beforeStep() {
  // For a wait of 3 frames, the call that runs it takes one off, the next two calls end here, and
  // the fourth goes on to the commands.
  if (waiting_ > 0) {
    --waiting_;
    return true;
  }
  inputQueued_ = false;
  if (tapEnding_) {
    tapEnding_ = false;
    session_.touch(TouchPhase::Ended, 0, tapPoint_);
    inputQueued_ = true;
  }
  if (pinchStep_ > 0) {
    continuePinch();
    inputQueued_ = true;
  }
  while (!quit_ && next_ < commands_.size() && waiting_ == 0 && !tapEnding_ && pinchStep_ == 0) run(commands_[next_++]);
  if (quit_) return false;
  if (waiting_ > 0) {
    --waiting_;
    return true;
  }
  return tapEnding_ || pinchStep_ > 0 || inputQueued_;
}

// Fingers 0 and 1, side by side; the script's y is up, the view's down.
void ScriptPlayer::pinchFingers(TouchPhase phase, float spread) {
  const engine::Vec2 middle = toView(pinch_);
  session_.touch(phase, 0, {middle.x - spread * 0.5f, middle.y}, engine::TouchSource::TouchScreen);
  session_.touch(phase, 1, {middle.x + spread * 0.5f, middle.y}, engine::TouchSource::TouchScreen);
}

// pinchStep_ is 1 to 10 for the moves and 11 for the lift. With spreads 100 to 200, step 1 puts
// the fingers 110 apart and step 10 the full 200, where the next call lifts them.
void ScriptPlayer::continuePinch() {
  if (pinchStep_ > kPinchMoves) {
    pinchFingers(TouchPhase::Ended, pinch_.b);
    pinchStep_ = 0;
    return;
  }
  const float along = static_cast<float>(pinchStep_) / static_cast<float>(kPinchMoves);
  pinchFingers(TouchPhase::Moved, pinch_.a + (pinch_.b - pinch_.a) * along);
  ++pinchStep_;
}

void ScriptPlayer::run(const ScriptCommand& c) {
  switch (c.kind) {
    case Kind::Wait:
      waiting_ = c.frames;
      break;
    case Kind::Tap:
      tapPoint_ = toView(c);
      session_.touch(TouchPhase::Began, 0, tapPoint_);
      tapEnding_ = true;
      break;
    case Kind::Down:
      session_.touch(TouchPhase::Began, c.finger, toView(c));
      inputQueued_ = true;
      break;
    case Kind::Move:
      session_.touch(TouchPhase::Moved, c.finger, toView(c));
      inputQueued_ = true;
      break;
    case Kind::Up:
      session_.touch(TouchPhase::Ended, c.finger, toView(c));
      inputQueued_ = true;
      break;
    case Kind::FingerDown:
      session_.touch(TouchPhase::Began, c.finger, toView(c), engine::TouchSource::TouchScreen);
      inputQueued_ = true;
      break;
    case Kind::FingerMove:
      session_.touch(TouchPhase::Moved, c.finger, toView(c), engine::TouchSource::TouchScreen);
      inputQueued_ = true;
      break;
    case Kind::FingerUp:
      session_.touch(TouchPhase::Ended, c.finger, toView(c), engine::TouchSource::TouchScreen);
      inputQueued_ = true;
      break;
    case Kind::Pinch:
      pinch_ = c;
      pinchFingers(TouchPhase::Began, c.a);
      pinchStep_ = 1;
      inputQueued_ = true;
      break;
    case Kind::View:
      // The point is in scene coordinates, so it goes on without toView's flip.
      session_.requestView({engine::ViewRequest::Kind::Show, c.a, {c.x, c.y}});
      inputQueued_ = true;
      break;
    case Kind::Wheel:
      session_.requestView({engine::ViewRequest::Kind::ZoomAt, c.a, toView(c)});
      inputQueued_ = true;
      break;
    case Kind::Pan:
      // A drag is a distance, not a place: y changes sign, but the frame's height plays no part.
      session_.requestView({engine::ViewRequest::Kind::PanBy, 1, {c.x, -c.y}});
      inputQueued_ = true;
      break;
    case Kind::Back:
      session_.back();
      inputQueued_ = true;
      break;
    case Kind::Background:
      session_.enterBackground();
      inputQueued_ = true;
      break;
    case Kind::Foreground:
      session_.enterForeground();
      inputQueued_ = true;
      break;
    case Kind::Surface:
      session_.recreateSurface();
      inputQueued_ = true;
      break;
    case Kind::Dump:
      if (outputs_.dump) outputs_.dump();
      break;
    case Kind::Screenshot: {
      // Starts as the reason shown when there is no screenshot callback. Such a skip is reported
      // but leaves failedWrites_ alone; a callback that returns false sets it for good.
      std::string error = outputs_.noScreenshots;
      const bool failed = outputs_.screenshot && !outputs_.screenshot(c.file, error);
      failedWrites_ = failedWrites_ || failed;
      if (!outputs_.screenshot || failed)
        std::fprintf(stderr, "hidden-objects: line %d: screenshot \"%s\" not written: %s\n", c.line,
                     engine::shownText(c.file).c_str(), error.c_str());
      break;
    }
    case Kind::Quit:
      quit_ = true;
      break;
  }
}

}  // namespace host
