#pragma once
// Plays a script into a game session between its frames: every command up to the next wait runs before the
// next step, so a script lands on the same frames however fast the steps are taken.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/session/game_session.h"
#include "host/session/script.h"

namespace host {

// What a script asks of the program beyond the game's inputs.
struct ScriptOutputs {
  // Prints the scene dump as one line.
  std::function<void()> dump;
  // Writes the current frame as a PNG; false with the reason when it cannot (a write failure: the program then
  // ends with status 1). Empty when the run draws nothing: a screenshot is then skipped with `noScreenshots`.
  std::function<bool(const std::string& file, std::string& error)> screenshot;
  std::string noScreenshots;
};

class ScriptPlayer {
 public:
  // The frames over which a pinch spreads its fingers, one move of both a frame; they lift on the frame after.
  static constexpr int kPinchMoves = 10;

  // The session must outlive the player.
  ScriptPlayer(GameSession& session, std::vector<ScriptCommand> commands, ScriptOutputs outputs);

  // Runs the commands due before the next step. False when the script has ended (its last command ran and a
  // step has followed its last input, or it quit) and no step is to be taken.
  bool beforeStep();
  // True once a screenshot of the script could not be written.
  bool failedWrites() const { return failedWrites_; }

 private:
  void run(const ScriptCommand& command);
  engine::Vec2 toView(const ScriptCommand& command) const;
  // The pinch's two fingers `spread` points apart around its middle, each by one touch of the touch screen.
  void pinchFingers(engine::TouchPhase phase, float spread);
  void continuePinch();

  GameSession& session_;
  std::vector<ScriptCommand> commands_;
  ScriptOutputs outputs_;
  std::size_t next_ = 0;
  long waiting_ = 0;  // frames still to go before the next command
  bool tapEnding_ = false;
  bool inputQueued_ = false;  // since the last step: the game has yet to see it
  engine::Vec2 tapPoint_;
  // A pinch under way: its command, and the step of its moves to come (0: none under way).
  ScriptCommand pinch_;
  int pinchStep_ = 0;
  bool quit_ = false;
  bool failedWrites_ = false;
};

}  // namespace host
