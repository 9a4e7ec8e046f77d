/*
 * Plays the game with random input drawn from one seeded generator and stops at the first broken
 * rule. play() takes one event at a time through oneEvent(), which picks an action, notes it and
 * then queues touches or back keys, calls the lifecycle or just waits. Time passes only in
 * frames(), which steps the director, asks the rules about the result and counts popups; a text in
 * broken_ ends the run and becomes the report. A Game is one whole run of the program: when its
 * director has ended, startGame() replaces it, while the random sequence and the statistics carry
 * on.
 */
#include "reliability/game_monkey.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/game_application.h"
#include "game/native_entries.h"
#include "content/asset_names.h"
#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "support/game_hand.h"
#include "support/globals_guard.h"

namespace {

constexpr std::size_t kRecentEvents = 24;
// Compared with whole log lines, so it must equal the logged text to the letter, odd spelling
// included, or the miss count stays at zero.
constexpr const char* kMissLine = "faluse no objects found";

// Holds copies rather than a pointer to the node, so a target stays usable if the scene changes
// while the tap is played out.
struct Target {
  engine::Rect box;  // window points
  std::string name;
  int weight;
};

// Goes through the whole tree, parents before children. Children are visited even when their
// parent is no target itself, as a plain node may hold buttons.
void collectTargets(const engine::Node& node, engine::Size window, std::vector<Target>& out) {
  const bool item = node.typeName() == "MenuItem";
  if ((item || node.typeName() == "Sprite") && node.isShownInWorld()) {
    const engine::Rect box = node.worldBoundingBox();
    // A partial overlap is enough, so a point picked inside the box can still fall outside the
    // window.
    const bool onScreen = box.maxX > 0 && box.maxY > 0 && box.minX < window.width && box.minY < window.height;
    // Full-window pictures are scenery: a tap anywhere already lands on them.
    const bool scenery = box.width() * box.height() >= 0.8f * window.width * window.height;
    // In a 960x640 window the scenery limit is 491520 square points: a 900x600 picture (540000) is
    // left out, an 800x600 one (480000) stays a target.
    if (onScreen && !scenery && box.width() > 0 && box.height() > 0) {
      // The cast relies on the type name checked above, and `item &&` keeps sprites away from it.
      // An enabled item weighs three times as much as anything else: beside three sprites it gets
      // 6 of 12, half of the aimed taps.
      const bool live = item && static_cast<const engine::MenuItem&>(node).isEnabled();
      out.push_back({box, node.name(), live ? 6 : 2});
    }
  }
  for (const auto& child : node.children()) collectTargets(*child, window, out);
}

const HiddenObjectLevel* runningLevel(const engine::Director& director) {
  return testing_support::runningScreen<HiddenObjectLevel>(director);
}

std::string pointText(engine::Vec2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f,%.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

// A folder without the game's assets plays a blank game that never reaches a level: that is said first, naming
// the folder, rather than shown as a summary of 0 levels.
std::string assetProblem(const std::filesystem::path& folder) {
  // The error_code overloads do not throw, so a path that cannot be read is reported as a problem
  // instead of ending the test with an exception.
  std::error_code failed;
  if (!std::filesystem::is_directory(folder, failed))
    return "the asset folder \"" + folder.string() + "\" " +
           (std::filesystem::exists(folder, failed) ? "is not a folder" : "does not exist") +
           " (HO_ASSETS names the generated assets, e.g. build/assets)";
  const std::vector<std::string> names = assets::allAssetNames();
  std::size_t missing = 0;
  std::string first;
  for (const std::string& name : names) {
    // Only presence is checked, and links are followed: an empty or damaged file passes, and so
    // does a link to a regular file.
    if (std::filesystem::is_regular_file(folder / name, failed)) continue;
    if (missing++ == 0) first = name;
  }
  if (missing == 0) return {};
  return "the asset folder \"" + folder.string() + "\" lacks " + std::to_string(missing) + " of the game's " +
         std::to_string(names.size()) + " assets (\"" + first + "\" among them)";
}

}  // namespace

std::string MonkeyStats::summary() const {
  char text[512];
  std::snprintf(text, sizeof text,
                "%llu events, %llu frames, %llu games, %llu levels, %llu completion boards, %llu game-over boards, "
                "%llu pause popups, %llu home popups, %llu background trips, %llu surfaces re-created, "
                "%llu events during fades, %llu misses",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(frames),
                static_cast<unsigned long long>(gamesStarted), static_cast<unsigned long long>(levels),
                static_cast<unsigned long long>(completionBoards), static_cast<unsigned long long>(gameOverBoards),
                static_cast<unsigned long long>(pausePopups), static_cast<unsigned long long>(homePopups),
                static_cast<unsigned long long>(backgroundTrips), static_cast<unsigned long long>(surfacesRecreated),
                static_cast<unsigned long long>(eventsDuringFades), static_cast<unsigned long long>(misses));
  return text;
}

// One run of the program: the engine over its backend and the application object the host would make.
struct GameMonkey::Game {
  // The sink is set before the application is made and run, so misses logged during start-up count
  // too. missLines already has its zero by then, since members are initialised before this body.
  Game(RememberingBackend::Memory& pictures, const std::filesystem::path& assets, float width, float height)
      : backend(pictures), engine(backend.roles(), engine::EngineConfig{.assetRoot = assets}) {
    engine.log().setSink([this](const std::string& line) { missLines += line == kMissLine ? 1 : 0; });
    installGameEngine(&engine);
    engine.sharedGLView().setFrameSize(width, height);
    application = std::make_unique<GameApplication>(engine);
    engine.application()->run();
  }
  // The body runs before the members are destroyed, so the global pointer is cleared while the
  // engine still exists. An engine that someone else has installed since is left in place.
  ~Game() {
    if (gameEngine() == &engine) installGameEngine(nullptr);
  }
  // The log sink holds `this`, and the global may hold the engine's address; a copy would leave
  // both pointing at the first object.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  testing_support::ProgramGlobals globals;  // a new process: the sound starts on
  // Must stay above the engine, which is built from its roles and has to be destroyed first.
  RememberingBackend backend;
  engine::Engine engine;
  std::unique_ptr<GameApplication> application;  // before the engine it registered with goes
  std::uint64_t missLines = 0;
};

GameMonkey::GameMonkey(std::uint64_t seed, std::filesystem::path assets, float width, float height)
    : seed_(seed), assets_(std::move(assets)), width_(width), height_(height), random_(seed) {
  startGame();
}

// Defined here because destroying game_ needs the complete Game, which only this file has.
GameMonkey::~GameMonkey() = default;

void GameMonkey::startGame() {
  // The count lives in the Game, so it is saved before the reset takes it away.
  if (game_) earlierMisses_ += game_->missLines;
  // The old run goes before the new one is built. Assignment alone would construct the new Game
  // first, and two engines and two sets of ProgramGlobals would overlap.
  game_.reset();
  rules_.reset();
  // countPopup() tells boards apart by pointer alone, so the one remembered from the old game must
  // not be compared with boards of the new one.
  lastPopupBoard_ = nullptr;
  game_ = std::make_unique<Game>(pictures_, assets_, width_, height_);
  ++stats_.gamesStarted;
}

// Gives an empty string when no rule broke. Once broken_ is set it stays set, so a later call
// plays nothing and returns a report again.
std::string GameMonkey::play(std::uint64_t events) {
  if (std::string missing = assetProblem(assets_); !missing.empty()) return missing;
  for (std::uint64_t i = 0; i < events && broken_.empty(); ++i) {
    if (game_->engine.director().hasEnded()) startGame();
    // Counted before the event is played, so notes are numbered from 1. The count runs on over
    // several calls: two calls of 1000 events with a break in the middle of the second report
    // event 1500, not 500.
    ++stats_.events;
    if (game_->engine.director().isInTransition()) ++stats_.eventsDuringFades;
    oneEvent();
  }
  // Levels and misses are brought up to date only here, so a summary taken before play() returns
  // lacks them.
  stats_.levels = rules_.levelsSeen();
  stats_.misses = earlierMisses_ + game_->missLines;
  if (broken_.empty()) return {};
  std::string report = "rule broken at event " + std::to_string(stats_.events) +
                       " (HO_MONKEY_SEED=" + std::to_string(seed_) +
                       " HO_MONKEY_EVENTS=" + std::to_string(stats_.events) + "): " + broken_ + "\nlast events:";
  for (const std::string& e : recent_) report += "\n  " + e;
  return report;
}

// Called before the event acts, so the event that breaks a rule is itself the last line of the
// report.
void GameMonkey::note(std::string what) {
  recent_.push_back("#" + std::to_string(stats_.events) + " " + std::move(what));
  if (recent_.size() > kRecentEvents) recent_.pop_front();
}

// False means a rule is broken and the caller should drop the rest of its event. A count of 0 runs
// nothing and just tells the present state, which leaves input queued for a later frame.
bool GameMonkey::frames(int count) {
  engine::Director& director = game_->engine.director();
  for (int i = 0; i < count && broken_.empty(); ++i) {
    director.frame(engine::kFrameStep);
    ++stats_.frames;
    broken_ = rules_.afterFrame(director, game_->missLines);
    countPopup();
  }
  return broken_.empty();
}

// Most events press something the screen shows; the rest land anywhere, hold several fingers down, drag, leave
// the game or press back. During a fade the lifecycle and the back key come more often, since that is where a
// half-made scene change would show.
void GameMonkey::oneEvent() {
  const bool fading = game_->engine.director().isInTransition();
  // Rolls are thousandths, not hundredths: each limit below minus the one before it is that
  // action's share, such as 590 - 560 = 30 in 1000 for the double tap.
  std::uniform_int_distribution<int> percent(0, 999);
  const int roll = percent(random_);
  // These 60 rolls come out of the share for taps. They split by remainder into 30 for back, 20
  // for background and 10 for the surface; the later branches still add their usual 4, 8 and 2.
  if (fading && roll < 60) {
    // Re-creating a surface reloads every picture, so it is the rarest of the three.
    const int which = roll % 6;
    if (which < 3)
      backBurst();
    else if (which < 5)
      backgroundTrip();
    else
      recreateSurface();
  } else if (roll < 560) {
    tapSomething();
  } else if (roll < 590) {
    tapTwiceInOneFrame();
  } else if (roll < 680) {
    fingers();
  } else if (roll < 780) {
    drag();
  } else if (roll < 784) {
    backBurst();
  } else if (roll < 792) {
    backgroundTrip();
  } else if (roll < 794) {
    recreateSurface();
  } else if (roll < 800) {
    // Long enough for the countdown to run out.
    const int waited = std::uniform_int_distribution<int>(600, 3000)(random_);
    note("wait " + std::to_string(waited) + " frames");
    frames(waited);
    // The waits return early, so the noted number of frames is exact and no extra ones are added
    // at the end.
    return;
  } else if (roll < 900) {
    const int waited = std::uniform_int_distribution<int>(30, 240)(random_);
    note("wait " + std::to_string(waited) + " frames");
    frames(waited);
    return;
  } else {
    const int waited = std::uniform_int_distribution<int>(1, 6)(random_);
    note("wait " + std::to_string(waited) + " frames");
    frames(waited);
    return;
  }
  // Sometimes the next event comes in the same frame.
  frames(std::uniform_int_distribution<int>(0, 3)(random_));
}

namespace {
// Keeps a tenth of the box free on each side, away from the edges: a box from x = 50 with width
// 100 gives x from 60 to 140.
engine::Vec2 inside(const engine::Rect& box, std::mt19937_64& random) {
  std::uniform_real_distribution<float> u(0.1f, 0.9f);
  return {box.minX + box.width() * u(random), box.minY + box.height() * u(random)};
}
}  // namespace

void GameMonkey::tapSomething() {
  engine::Director& director = game_->engine.director();
  std::vector<Target> targets;
  if (const engine::Scene* scene = director.runningScene()) collectTargets(*scene, {width_, height_}, targets);
  engine::Vec2 at;
  std::string on = "scenery";
  // Four taps in five aim at a target. The check for an empty list comes first, as there would be
  // nothing to choose from.
  if (!targets.empty() && std::uniform_int_distribution<int>(0, 4)(random_) != 0) {
    std::vector<int> weights;
    for (const Target& t : targets) weights.push_back(t.weight);
    const Target& t = targets[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    at = inside(t.box, random_);
    on = t.name;
  } else {
    // Anywhere, a little beyond the edges too.
    std::uniform_real_distribution<float> x(-0.05f * width_, 1.05f * width_), y(-0.05f * height_, 1.05f * height_);
    at = {x(random_), y(random_)};
  }
  note("tap " + pointText(at) + " on " + on);
  // Boxes count y upwards from the bottom and touches count it down from the top: in a window 640
  // high, y = 600 becomes 40.
  const engine::Vec2 view{at.x, height_ - at.y};
  game_->engine.input().pushTouch(engine::TouchPhase::Began, 0, view);
  // With 0 frames the press and the release reach the same frame.
  if (!frames(std::uniform_int_distribution<int>(0, 2)(random_))) return;
  game_->engine.input().pushTouch(engine::TouchPhase::Ended, 0, view);
}

// Two fingers on the same spot within one frame: the second must not count what the first already found.
void GameMonkey::tapTwiceInOneFrame() {
  std::vector<Target> targets;
  if (const engine::Scene* scene = game_->engine.director().runningScene())
    collectTargets(*scene, {width_, height_}, targets);
  // Nothing is pressed or noted here, but the event still counts, so the numbers in the report can
  // skip one.
  if (targets.empty()) return;
  const Target& t = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
  const engine::Vec2 at = inside(t.box, random_);
  note("two taps in one frame " + pointText(at) + " on " + t.name);
  const engine::Vec2 view{at.x, height_ - at.y};
  engine::InputQueue& input = game_->engine.input();
  // Different ids make these two separate touches, and no frames() call between them lets a frame
  // in.
  input.pushTouch(engine::TouchPhase::Began, 1, view);
  input.pushTouch(engine::TouchPhase::Ended, 1, view);
  input.pushTouch(engine::TouchPhase::Began, 2, view);
  input.pushTouch(engine::TouchPhase::Ended, 2, view);
}

void GameMonkey::fingers() {
  const int count = std::uniform_int_distribution<int>(2, 5)(random_);
  std::uniform_real_distribution<float> x(0, width_), y(0, height_);
  engine::TouchSet touches;
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 view{x(random_), y(random_)};
    // Ids 10 to 14 stay clear of the 0, 1, 2 and 7 that the other gestures use. The points are
    // drawn in touch coordinates, so only the note needs them flipped.
    touches.push_back({10 + i, view, view});
  }
  note(std::to_string(count) + " fingers at once, the first at " +
       pointText({touches[0].locationInView.x, height_ - touches[0].locationInView.y}));
  engine::InputQueue& input = game_->engine.input();
  input.pushTouches(engine::TouchPhase::Began, touches);
  if (!frames(std::uniform_int_distribution<int>(0, 3)(random_))) return;
  // The fingers lift together, or one by one.
  if (std::uniform_int_distribution<int>(0, 1)(random_) == 0) {
    input.pushTouches(engine::TouchPhase::Ended, touches);
    return;
  }
  for (const engine::Touch& t : touches) {
    input.pushTouches(engine::TouchPhase::Ended, std::span<const engine::Touch>(&t, 1));
    if (!frames(std::uniform_int_distribution<int>(0, 1)(random_))) return;
  }
}

void GameMonkey::drag() {
  std::uniform_real_distribution<float> x(0, width_), y(0, height_);
  engine::Vec2 from{x(random_), y(random_)};
  const engine::Vec2 to{x(random_), y(random_)};
  const int steps = std::uniform_int_distribution<int>(2, 8)(random_);
  const bool cancelled = std::uniform_int_distribution<int>(0, 5)(random_) == 0;
  note("drag " + pointText({from.x, height_ - from.y}) + " to " + pointText({to.x, height_ - to.y}) +
       (cancelled ? ", cancelled" : ""));
  engine::InputQueue& input = game_->engine.input();
  input.pushTouch(engine::TouchPhase::Began, 7, from);
  for (int i = 1; i <= steps; ++i) {
    // A frame runs before each move, so the press and every step are seen in separate frames.
    if (!frames(1)) return;
    // Ends at exactly 1: four steps from x = 100 to 300 give 150, 200, 250 and 300, and the finger
    // then lifts where the last move left it.
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    input.pushTouch(engine::TouchPhase::Moved, 7, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
  }
  input.pushTouch(cancelled ? engine::TouchPhase::Cancelled : engine::TouchPhase::Ended, 7, to);
}

void GameMonkey::backBurst() {
  const int presses = std::uniform_int_distribution<int>(1, 4)(random_);
  const bool sameFrame = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
  note("back x" + std::to_string(presses) + (sameFrame ? " in one frame" : " a frame apart"));
  for (int i = 0; i < presses; ++i) {
    game_->engine.input().pushBackKey();
    // Presses a frame apart also get a frame after the last one.
    if (!sameFrame && !frames(1)) return;
  }
}

// The host sends no input while the game is away; the surface may be re-created before it comes back.
void GameMonkey::backgroundTrip() {
  // Stays valid across the frames below, since a Game is replaced only between events, in play().
  engine::Application* app = game_->engine.application();
  const int away = std::uniform_int_distribution<int>(0, 90)(random_);
  const bool newSurface = std::uniform_int_distribution<int>(0, 5)(random_) == 0;
  note("background for " + std::to_string(away) + " frames" + (newSurface ? ", new surface" : ""));
  ++stats_.backgroundTrips;
  app->applicationDidEnterBackground();
  // Frames go on while the game is away, so the rules are checked there too. After a break the
  // return to the foreground is skipped, as no further event will be played.
  if (!frames(away)) return;
  if (newSurface) {
    ++stats_.surfacesRecreated;
    nativeInit(static_cast<int>(width_), static_cast<int>(height_));
  }
  app->applicationWillEnterForeground();
}

void GameMonkey::recreateSurface() {
  note("surface re-created");
  ++stats_.surfacesRecreated;
  nativeInit(static_cast<int>(width_), static_cast<int>(height_));
}

// Runs after every frame, while a popup stays up for many; remembering the last board counts it
// once.
void GameMonkey::countPopup() {
  const HiddenObjectLevel* level = runningLevel(game_->engine.director());
  if (!level || !level->popupBoard || level->popupBoard == lastPopupBoard_) return;
  lastPopupBoard_ = level->popupBoard;
  const std::string& board = level->popupBoard->fileName();
  if (board == "level_complete_board.png") {
    ++stats_.completionBoards;
  } else if (board == "game_over_board.png") {
    ++stats_.gameOverBoards;
  } else if (level->popupTitle) {
    // Boards with other pictures are told apart by their title: pause and home are counted,
    // anything else is passed over.
    if (level->popupTitle->fileName() == "pause_label.png") ++stats_.pausePopups;
    if (level->popupTitle->fileName() == "home_label.png") ++stats_.homePopups;
  }
}
