/*
 * Runs one game for the page: checks the options and script, wires a session and script player to
 * a browser or headless backend, and turns the page's calls into steps, drawing and input. Both
 * advance() and fastForward() go through step(), which holds the game while a needed picture is
 * missing and marks it finished once the session or script ends. Pictures come back through a feed
 * that the texture cache owns. present() records the canvas size, and letterbox() uses that size
 * to map canvas pixels to points of the game's frame.
 */
#include "host/web/web_game.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/backend/web_url.h"
#include "engine/file_access.h"
#include "engine/shown_text.h"
#include "host/session/number_text.h"
#include "host/session/scene_dump.h"
#include "host/session/script.h"
#include "host/session/script_frame.h"
#include "host/session/trace_output.h"
#include "host/web/input_lines.h"
#include "host/web/web_host_page.h"

namespace host {

namespace {

void toStandardError(const std::string& line) { std::fprintf(stderr, "%s\n", engine::shownText(line).c_str()); }

// Pictures released by every scene kept decoded, as the desktop keeps them (the back key finds the menu ready).
constexpr std::size_t kKeptPictureBytes = std::size_t{24} << 20;

// "name width height" lines; a line that does not read is skipped (its picture is then read when loaded).
void readPictureSizes(const std::string& text, const std::string& folder, engine::WebPlatform& platform) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t last = line.rfind(' ');
    // Split from the right, since names may hold spaces: in "red ball 64 32" the last space is at
    // 11 and the middle one at 8, which leaves "red ball", 64 and 32. A last space at 0 is ruled
    // out first, because last - 1 would wrap and search the whole line again.
    const std::size_t middle = last == std::string::npos || last == 0 ? std::string::npos : line.rfind(' ', last - 1);
    if (middle == std::string::npos || middle == 0) continue;
    const int width = std::atoi(line.c_str() + middle + 1), height = std::atoi(line.c_str() + last + 1);
    if (width > 0 && height > 0) platform.setPictureSize(folder + "/" + line.substr(0, middle), {width, height});
  }
}

}  // namespace

std::optional<int> stepsPerTurnOf(const std::string& text, std::string& error) {
  const std::optional<double> steps = parseNumber(text);
  // The range is checked before the cast, as converting a double that an int cannot hold is
  // undefined. The floor test turns away fractions such as 2.5.
  if (steps && *steps >= 1 && *steps <= kMostStepsPerTurn && *steps == std::floor(*steps))
    return static_cast<int>(*steps);
  error = "steps= takes a whole number of steps a turn from 1 to " + std::to_string(kMostStepsPerTurn) + ", not \"" +
          shownWord(text) + "\"";
  return std::nullopt;
}

std::unique_ptr<WebGame> WebGame::start(const WebGameOptions& options, std::string& error) {
  std::vector<ScriptCommand> script;
  if (options.script.size() > kLongestScript) {
    error = "the script is larger than " + engine::byteSize(kLongestScript);
    return nullptr;
  }
  if (!options.script.empty()) {
    ParsedScript parsed = parseScript(options.script);
    if (!parsed.commands) {
      error = "the script: " + parsed.error;
      return nullptr;
    }
    script = std::move(*parsed.commands);
    // Points are checked against the frame size asked for in these options, so the same script may
    // pass with one width and height and be refused with another.
    if (std::string outside = pointOutsideFrame(script, options.width, options.height); !outside.empty()) {
      error = "the script: " + outside;
      return nullptr;
    }
  }
  std::unique_ptr<WebGame> game(new WebGame(options, std::move(script)));
  // The session starts only after the constructor has set the log sinks, trace, input observer and
  // picture feed, so they are in place from its first moment.
  game->session_.start();
  return game;
}

// Members are built in the order the class declares them, and that order matters: the engine takes
// its roles from the backend, the session takes the engine, and the player takes the session.
// Destruction runs the other way, so the engine goes before the output and the backend it uses.
// The callbacks hold `this`, so the object must stay at one address.
WebGame::WebGame(const WebGameOptions& options, std::vector<ScriptCommand> script)
    : options_(options),
      headless_(options.headless ? std::make_unique<engine::HeadlessBackend>() : nullptr),
      web_(options.headless ? nullptr : std::make_unique<engine::WebBackend>(options.fonts, toStandardError)),
      output_(stdout, "the standard output"),
      engine_(std::make_unique<engine::Engine>(web_ ? web_->roles() : headless_->roles(),
                                               engine::EngineConfig{.assetRoot = options.assets})),
      session_(*engine_, options.width, options.height),
      player_(session_, std::move(script),
              {.dump = [this] { output_.line(dumpScene(*engine_).dump()); },
               .screenshot =
                   [this](const std::string& file, std::string& why) {
                     if (!web_) {
                       why = "a headless run draws nothing; screenshots need a canvas";
                       return false;
                     }
                     // Drawn afresh before the capture, because several steps may have run since
                     // the page last called present(). The size is the one given in that last
                     // call.
                     present(pixelWidth_, pixelHeight_);
                     if (hoCaptureCanvas(file.c_str())) return true;
                     why = "the page has no canvas to capture";
                     return false;
                   }}),
      scripted_(!options.script.empty()) {
  engine_->log().setSink([](const std::string& line) { hoLogLine(line.c_str()); });
  // Set before the address check below, so that its problem line reaches standard error.
  engine_->log().setProblemSink(toStandardError);
  if (options.trace) printTrace(*engine_, output_);
  if (options.inputs) {
    inputLines_ = std::make_unique<InputLines>();
    session_.addObserver(inputLines_.get());
  }
  // Checked at start, as the desktop checks its option: the browser would throw on some addresses (a port past
  // 65535, an unclosed "[") where the tab is opened.
  if (!options.moreUrl.empty() && !engine::isWebUrl(options.moreUrl))
    engine_->log().problemLine("more=\"" + options.moreUrl +
                               "\" is not an http or https address of plain characters: the menu's link opens nothing");
  if (web_) {
    if (engine::isWebUrl(options.moreUrl)) web_->platform.setUrl("more", options.moreUrl);
    if (!options.pagePictures.empty()) {
      readPictureSizes(options.pagePictures, options.assets, web_->platform);
      auto feed = std::make_unique<engine::PictureFeed>([](const std::string& path) { hoWantPicture(path.c_str()); });
      // The plain pointer is taken before ownership moves to the texture cache. It stays null in a
      // headless run or without page pictures; waiting() is then false and deliveries are dropped.
      feed_ = feed.get();
      engine_->textureCache().setLoading({.decodeThreads = 0, .keptBytes = kKeptPictureBytes}, std::move(feed));
    }
    session_.setSurfaceLoss([this] { web_->draw.dropLostTextures(); });
  }
}

WebGame::~WebGame() { std::fflush(stdout); }

double WebGame::gameTime() { return engine_->director().time(); }

// Missing pictures alone do not hold the game: while the next show is two steps away or more,
// steps go on and the downloads have time to arrive.
bool WebGame::waiting() {
  // Two steps ahead rather than one: a fade's half-way point may fall inside the next step by a rounding error.
  return feed_ && engine_->textureCache().waitingForPictures() &&
         engine_->director().secondsUntilIncomingShows() < 2 * FrameClock::kStep;
}

void WebGame::pictureArrived(const std::string& name, int width, int height, const std::uint8_t* rgba) {
  if (!feed_) return;
  engine::Image image{width, height, {}};
  // The pixels are copied, so the caller's buffer need only last for this call. It must hold width
  // * height * 4 bytes, 3,145,728 for a picture of 1024 x 768. The cast comes first so that the
  // product is worked out in size_t, not int.
  image.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
  // The page gives the bare name; the folder is put back to match the path it was asked for, as in
  // "/assets" and "a.png" giving "/assets/a.png".
  feed_->deliver(options_.assets + "/" + name, std::move(image), {});
}

void WebGame::pictureFailed(const std::string& name, const std::string& why) {
  if (feed_) feed_->deliver(options_.assets + "/" + name, std::nullopt, why);
}

bool WebGame::soundArrived(const std::string& name) {
  return !web_ || web_->sound.arrived(options_.assets + "/" + name);
}

// False means either held or finished. A held step leaves finished_ unset, so a later call tries
// again.
bool WebGame::step() {
  if (finished_) return false;
  // Held before the script's commands run: a screenshot among them must find the frame whole.
  if (!session_.ended() && waiting()) return false;
  // beforeStep() is not called once the session has ended. When it returns false the script is
  // over, and finished_ then stops every later step at the top.
  if (session_.ended() || (scripted_ && !player_.beforeStep())) {
    finished_ = true;
    std::fflush(stdout);
    return false;
  }
  session_.step();
  return true;
}

int WebGame::advance(double elapsedSeconds) {
  // Steps that are due but held are not made up here: if 3 are due and the second is held, 1 is
  // returned and the other 2 are dropped.
  const int due = clock_.stepsFor(elapsedSeconds);
  int ran = 0;
  while (ran < due && step()) ++ran;
  return ran;
}

// Leaves clock_ alone, so these steps do not count against the real time that advance() measures.
int WebGame::fastForward(int steps) {
  int ran = 0;
  while (ran < steps && step()) ++ran;
  return ran;
}

void WebGame::present(int pixelWidth, int pixelHeight) {
  // Recorded even when nothing is drawn, since letterbox() needs the size in a headless run or
  // while the surface is lost.
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  if (web_ && !surfaceLost_) web_->draw.present(pixelWidth, pixelHeight);
}

engine::Letterbox WebGame::letterbox() const {
  // Before the first frame is drawn the canvas size is not known yet: the frame stands in for it.
  const int w = pixelWidth_ > 0 ? pixelWidth_ : options_.width;
  const int h = pixelHeight_ > 0 ? pixelHeight_ : options_.height;
  return engine::Letterbox::fit(session_.frameSize(), w, h);
}

void WebGame::wheel(float pixelX, float pixelY, float notches) {
  session_.requestView({engine::ViewRequest::Kind::ZoomAt, notches, letterbox().toView({pixelX, pixelY})});
}

void WebGame::pan(float pixelDX, float pixelDY) {
  // By the letterbox's scale: a drag may leave the frame, where its points would be clamped.
  const float scale = letterbox().scale;
  // Pixels become points by division: at scale 2 a drag of 30 pixels moves the view 15 points. A
  // scale of 0 is left out, as it cannot divide.
  if (scale > 0) session_.requestView({engine::ViewRequest::Kind::PanBy, 1, {pixelDX / scale, pixelDY / scale}});
}

void WebGame::touch(engine::TouchPhase phase, int id, float pixelX, float pixelY, engine::TouchSource source) {
  const engine::Letterbox box = letterbox();
  // A finger that lands on a bar (a thumb holding the phone) is not the game's, up to its lifting.
  if (phase == engine::TouchPhase::Began && !box.onFrame({pixelX, pixelY})) {
    offFrame_.insert(id);
    return;
  }
  if (offFrame_.contains(id)) {
    // The id is forgotten when the touch ends, so that a later touch with the same id can begin on
    // the frame.
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) offFrame_.erase(id);
    return;
  }
  // The letterbox is worked out anew for each event, so a touch that is still down follows a
  // canvas resize from the next present().
  session_.touch(phase, id, box.toView({pixelX, pixelY}), source);
}

void WebGame::surfaceRestored() {
  surfaceLost_ = false;
  session_.recreateSurface();
}

std::size_t WebGame::liveTextures() const { return web_ ? web_->draw.liveTextures() : 0; }

}  // namespace host
