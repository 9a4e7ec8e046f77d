#include "host/desktop/recorder.h"

#include "engine/frame_time.h"

namespace host {

std::string waitLine(std::uint64_t frames) {
  char text[48];
  std::snprintf(text, sizeof text, "wait %.6f", static_cast<double>(frames) / engine::kFramesPerSecond);
  return text;
}

Recorder::Recorder(const std::string& file, const GameSession& session)
    : out_(std::fopen(file.c_str(), "w")), session_(session) {
  if (out_) std::fputs("# recorded by hidden-objects --record; replay with --headless --script FILE\n", out_.get());
}

Recorder::~Recorder() { finish(); }

void Recorder::line(const std::string& text) {
  if (!out_ || finished_) return;
  const std::uint64_t now = session_.frameNumber();
  if (now > lastFrame_) std::fputs((waitLine(now - lastFrame_) + "\n").c_str(), out_.get());
  lastFrame_ = now;
  std::fputs((text + "\n").c_str(), out_.get());
}

void Recorder::finish() {
  if (!out_ || finished_) return;
  const std::uint64_t now = session_.frameNumber();
  if (now > lastFrame_) std::fputs((waitLine(now - lastFrame_) + "\n").c_str(), out_.get());
  lastFrame_ = now;
  finished_ = true;
  std::fflush(out_.get());
}

void Recorder::touch(engine::TouchPhase phase, int, engine::Vec2 viewPoint) {
  // Scripts speak window points (origin bottom-left); view points count from the top. Touches recorded from
  // the window are on a 1/64 point grid, so this and the replay's conversion back are exact.
  const char* kind = phase == engine::TouchPhase::Began ? "down" : phase == engine::TouchPhase::Moved ? "move" : "up";
  char text[96];
  std::snprintf(text, sizeof text, "%s %.6f %.6f", kind, static_cast<double>(viewPoint.x),
                static_cast<double>(session_.frameSize().height - viewPoint.y));
  line(text);
}

void Recorder::back() { line("back"); }
void Recorder::background() { line("background"); }
void Recorder::foreground() { line("foreground"); }
void Recorder::surface() { line("surface"); }

}  // namespace host
