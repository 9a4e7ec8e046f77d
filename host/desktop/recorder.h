#pragma once
// Writes a session's inputs as a script: each input on its frame, with waits between, so that a headless run
// of the script gives the game the same inputs on the same frames, and so the same trace. Every line is written
// and flushed as it happens; the first write that fails is kept, to end the program with its reason.

#include <cstdint>
#include <cstdio>
#include <string>

#include "host/desktop/file_owner.h"
#include "host/session/game_session.h"

namespace host {

class Recorder final : public InputObserver {
 public:
  // Opens `file` for writing; check isOpen() (error() says why not: "another program is recording into it"
  // when another recorder holds the file). The session must outlive the recorder.
  Recorder(const std::string& file, const GameSession& session);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool isOpen() const { return out_ != nullptr; }
  // Waits out the frames after the last input, so that the replay runs as long as the session did.
  void finish();
  // Finishes and closes the file. False when any write, flush or the close failed; error() says why.
  bool close();
  // The reason (strerror) of the first failure; empty while all is written.
  const std::string& error() const { return error_; }

  void touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) override;
  void screenTouch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) override;
  void view(const engine::ViewRequest& request) override;
  void back() override;
  void background() override;
  void foreground() override;
  void surface() override;

 private:
  void line(const std::string& text);
  void touchLine(const char* prefix, engine::TouchPhase phase, int id, engine::Vec2 viewPoint);
  void waitUntilNow();
  void write(const std::string& text);

  FileOwner out_;
  const GameSession& session_;
  std::uint64_t lastFrame_ = 0;
  bool finished_ = false;
  std::string error_;
};

// "wait S" for a number of frames, with enough decimals for the script to round back to the same frames; a wait
// longer than a script's longest (a million seconds) is split over lines.
std::string waitLine(std::uint64_t frames);

}  // namespace host
