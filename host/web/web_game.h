#pragma once
// The game as the page runs it: the desktop's game session, script player and trace over the web backend
// (or the headless one, for runs that draw nothing, as under node). The page calls in through web_entries.cpp:
// once per animation frame with the real time passed, and with each input as it comes.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/web/web_backend.h"
#include "engine/engine.h"
#include "engine/picture_feed.h"
#include "host/session/frame_clock.h"
#include "host/session/game_session.h"
#include "host/session/script_player.h"
#include "host/session/trace_output.h"

namespace host {

struct WebGameOptions {
  int width = 1024;  // the game's frame in points; the canvas may have any size
  int height = 768;
  bool headless = false;  // no drawing or sound at all (node, trace runs)
  bool trace = false;     // the trace on standard output, as --trace prints it
  bool inputs = false;    // each input the session passes on, as a line on standard output
  std::string script;     // the text of a script to play, empty for none (at most kLongestScript bytes)
  std::string moreUrl;    // the address the menu's "more" link opens; one that is not a web address opens none
  int stepsPerTurn = 0;   // steps= : steps a turn of the page takes as fast as they go; 0 for real time
  // The pictures the page downloads and decodes itself, one "name width height" a line (names may hold spaces):
  // they come through a feed, in tiers, and a frame that would draw one not arrived yet is held. Empty: every
  // picture is read from the asset folder when loaded (under node).
  std::string pagePictures;
  std::string assets = "/assets";
  std::string fonts = "/fonts";
};

// The largest steps= the page takes: some four and a half hours of game time a turn. A turn stops early once it
// has run for a while, so even this many cannot hold the page.
inline constexpr int kMostStepsPerTurn = 1'000'000;

// steps= read as the desktop reads numbers ("1e3" is 1000): a whole number from 1 to kMostStepsPerTurn.
// Nothing, with the reason in `error`, for anything else.
std::optional<int> stepsPerTurnOf(const std::string& text, std::string& error);

class WebGame {
 public:
  // Nothing, with the reason in `error`, when the script is too long or does not parse. A more-games address
  // that is not a plain web address is said once on standard error, and the link then opens nothing.
  static std::unique_ptr<WebGame> start(const WebGameOptions& options, std::string& error);
  ~WebGame();

  // Runs the fixed steps `elapsedSeconds` of real time call for (a few at most after a stall); the steps run.
  int advance(double elapsedSeconds);
  // Runs up to `steps` steps at once, as fast as they go (tests and scripted runs); the steps run.
  int fastForward(int steps);
  // The game has ended, or the script played to its end: no more steps are taken.
  bool finished() const { return finished_; }
  // The next frame would draw a picture the page has not delivered yet: steps wait for it (game time stands
  // still, so the trace is the same however slowly the pictures come).
  bool waiting();
  // The page's side of the feed: the pixels of a picture it was asked for (straight RGBA, width * height * 4
  // bytes), or why there are none.
  void pictureArrived(const std::string& name, int width, int height, const std::uint8_t* rgba);
  void pictureFailed(const std::string& name, const std::string& why);
  // The page wrote a sound file it was still downloading; false when it must not be played.
  bool soundArrived(const std::string& name);
  double gameTime();
  std::uint64_t frameNumber() const { return session_.frameNumber(); }

  // Draws the last finished frame into the canvas, which is `pixelWidth` x `pixelHeight` now.
  void present(int pixelWidth, int pixelHeight);
  // A touch at a canvas pixel (from the top-left). One that begins on a bar is left out with all that follows it;
  // one that began on the frame and moves onto a bar stays at the frame's edge, as on the desktop.
  void touch(engine::TouchPhase phase, int id, float pixelX, float pixelY,
             engine::TouchSource source = engine::TouchSource::Pointer);
  // The mouse wheel at a canvas pixel (notches up zoom a level's view in), and a right-button drag by pixels.
  void wheel(float pixelX, float pixelY, float notches);
  void pan(float pixelDX, float pixelDY);
  void back() { session_.back(); }
  void background() { session_.enterBackground(); }
  void foreground() { session_.enterForeground(); }
  // The WebGL context was lost (nothing is drawn until it is back) and restored (every texture re-created).
  void surfaceLost() { surfaceLost_ = true; }
  void surfaceRestored();

  std::size_t liveTextures() const;

 private:
  WebGame(const WebGameOptions& options, std::vector<ScriptCommand> script);
  bool step();
  engine::Letterbox letterbox() const;

  WebGameOptions options_;
  std::unique_ptr<engine::HeadlessBackend> headless_;  // one of the two
  std::unique_ptr<engine::WebBackend> web_;
  LineOutput output_;  // the trace and dumps; the engine's trace sink holds it
  std::unique_ptr<engine::Engine> engine_;
  engine::PictureFeed* feed_ = nullptr;  // owned by the engine's texture cache
  GameSession session_;
  std::unique_ptr<InputObserver> inputLines_;
  ScriptPlayer player_;
  FrameClock clock_;
  bool scripted_;
  bool finished_ = false;
  bool surfaceLost_ = false;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  std::set<int> offFrame_;  // touches that began on a bar
};

}  // namespace host
