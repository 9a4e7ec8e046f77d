/*
 * Feeds a list of commands into a session ahead of its steps. The caller asks beforeStep and takes
 * one step after each true; a call either spends a frame of waiting or runs commands in order
 * until a wait, a tap or a quit stops it. A tap spans two calls, as its end is sent by the second.
 */
#include "host/session/script_player.h"

#include "engine/shown_text.h"

namespace host {

using Kind = ScriptCommand::Kind;
using engine::TouchPhase;

ScriptPlayer::ScriptPlayer(GameSession& session, std::vector<ScriptCommand> commands, ScriptOutputs outputs)
    : session_(session), commands_(std::move(commands)), outputs_(std::move(outputs)) {}

// Scripts measure y from the bottom and views from the top: in a frame 768 high, y = 100 becomes
// 668.
engine::Vec2 ScriptPlayer::toView(const ScriptCommand& command) const {
  return {command.x, session_.frameSize().height - command.y};
}

// An input is queued for the step after it: the script ends only once a step has followed its last input.
bool ScriptPlayer::beforeStep() {
  if (waiting_ > 0) {
    --waiting_;
    return true;
  }
  // The inputs of the previous call have had their step by now.
  inputQueued_ = false;
  if (tapEnding_) {
    tapEnding_ = false;
    session_.touch(TouchPhase::Ended, 0, tapPoint_);
    inputQueued_ = true;
  }
  while (!quit_ && next_ < commands_.size() && waiting_ == 0 && !tapEnding_) run(commands_[next_++]);
  if (quit_) return false;
  // The coming step is the first frame of the wait just read: a wait of 3 frames returns true once
  // here and twice at the top.
  if (waiting_ > 0) {
    --waiting_;
    return true;
  }
  // A script of one tap gets two steps: the first call returns true for the end still to come, the
  // second for the end it queued, and the third returns false.
  return tapEnding_ || inputQueued_;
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
      // Starts as the reason for a run without screenshots, which is reported but does not count
      // as a failed write.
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
