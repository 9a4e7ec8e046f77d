#include "host/desktop/recorder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/frame_time.h"

namespace host {

namespace {
// The longest wait a script takes, a million seconds, in frames.
constexpr std::uint64_t kLongestWaitFrames = 60'000'000;
}  // namespace

std::string waitLine(std::uint64_t frames) {
  std::string lines;
  do {
    const std::uint64_t part = frames > kLongestWaitFrames ? kLongestWaitFrames : frames;
    frames -= part;
    char text[48];
    std::snprintf(text, sizeof text, "wait %.6f", static_cast<double>(part) / engine::kFramesPerSecond);
    lines += lines.empty() ? text : std::string("\n") + text;
  } while (frames > 0);
  return lines;
}

Recorder::Recorder(const std::string& file, const GameSession& session) : session_(session) {
  // Not truncated yet: a recording that another program is writing must be left to it.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);  // as fopen's "w" makes it
  if (fd < 0) {
    error_ = std::strerror(errno);
    return;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // A regular file is held with an exclusive lock for as long as the session records (pipes and devices have
  // no contents to mix up). The lock goes with the descriptor, whatever way the program ends.
  if (regular && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno == EWOULDBLOCK ? "another program is recording into it" : std::strerror(errno);
    ::close(fd);
    return;
  }
  if (regular && ::ftruncate(fd, 0) != 0) {
    error_ = std::strerror(errno);
    ::close(fd);
    return;
  }
  out_.reset(::fdopen(fd, "w"));
  if (!out_) {
    error_ = std::strerror(errno);
    ::close(fd);
    return;
  }
  write("# recorded by hidden-objects --record; replay with --headless --script FILE\n");
}

Recorder::~Recorder() { close(); }

// Each line goes to the file as it happens, so that a session that ends in a crash is there to replay.
void Recorder::write(const std::string& text) {
  if (!out_ || !error_.empty()) return;
  if (std::fputs(text.c_str(), out_.get()) == EOF || std::fflush(out_.get()) != 0) error_ = std::strerror(errno);
}

void Recorder::waitUntilNow() {
  const std::uint64_t now = session_.frameNumber();
  if (now > lastFrame_) write(waitLine(now - lastFrame_) + "\n");
  lastFrame_ = now;
}

void Recorder::line(const std::string& text) {
  if (!out_ || finished_) return;
  waitUntilNow();
  write(text + "\n");
}

void Recorder::finish() {
  if (!out_ || finished_) return;
  waitUntilNow();
  finished_ = true;
}

bool Recorder::close() {
  finish();
  if (out_) {
    // Closed here rather than by the owner, to learn whether the last of the buffer reached the disk.
    if (std::fclose(out_.release()) != 0 && error_.empty()) error_ = std::strerror(errno);
  }
  return error_.empty();
}

void Recorder::touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) { touchLine("", phase, id, viewPoint); }

void Recorder::screenTouch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) {
  touchLine("f", phase, id, viewPoint);
}

void Recorder::touchLine(const char* prefix, engine::TouchPhase phase, int id, engine::Vec2 viewPoint) {
  // Scripts speak window points (origin bottom-left); view points count from the top. Touches recorded from
  // the window are on a 1/64 point grid, so this and the replay's conversion back are exact. The mouse is
  // finger 0, which a script need not name.
  const char* kind = phase == engine::TouchPhase::Began ? "down" : phase == engine::TouchPhase::Moved ? "move" : "up";
  char text[96];
  const int length = std::snprintf(text, sizeof text, "%s%s %.6f %.6f", prefix, kind, static_cast<double>(viewPoint.x),
                                   static_cast<double>(session_.frameSize().height - viewPoint.y));
  if (id != 0 && length > 0 && static_cast<std::size_t>(length) < sizeof text)
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), " %d", id);
  line(text);
}

// The wheel as its notches, a drag as its move in window points (y up).
void Recorder::view(const engine::ViewRequest& request) {
  char text[128];
  switch (request.kind) {
    case engine::ViewRequest::Kind::ZoomAt:
      std::snprintf(text, sizeof text, "wheel %.6f %.6f %.6f", static_cast<double>(request.point.x),
                    static_cast<double>(session_.frameSize().height - request.point.y),
                    static_cast<double>(request.zoom));
      break;
    case engine::ViewRequest::Kind::PanBy:
      std::snprintf(text, sizeof text, "pan %.6f %.6f", static_cast<double>(request.point.x),
                    static_cast<double>(-request.point.y));
      break;
    case engine::ViewRequest::Kind::Show:
      std::snprintf(text, sizeof text, "view %.6f %.6f %.6f", static_cast<double>(request.zoom),
                    static_cast<double>(request.point.x), static_cast<double>(request.point.y));
      break;
  }
  line(text);
}

void Recorder::back() { line("back"); }
void Recorder::background() { line("background"); }
void Recorder::foreground() { line("foreground"); }
void Recorder::surface() { line("surface"); }

}  // namespace host
