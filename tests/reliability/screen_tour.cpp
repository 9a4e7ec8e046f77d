/*
 * Plays the game's screens with simulated touches, counts the frames played and notes which popups
 * came up. Each tour puts its own scene in the director, then alternates taps with stretches of
 * frames long enough for fades, locks and timers to pass. Frames advance through step alone, which
 * is also where popups are looked for. In the level tour the running screen is looked up again for
 * each tap, because the tap before may have replaced it.
 */
#include "reliability/screen_tour.h"

#include <string>

#include "engine/engine.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"

namespace {

template <class Screen>
Screen* running(engine::Engine& engine) {
  return testing_support::runningScreen<Screen>(engine.director());
}

constexpr int kFade = 70;  // frames: a 1 s fade and a little more

}  // namespace

void ScreenTour::step(int frames) {
  hand_.step(frames);
  frames_ += static_cast<std::uint64_t>(frames);
  notePopup();
}

// Flags are only ever set here, so what was reached adds up over several levels. The look comes
// once per step call, after its last frame: a popup that opens and closes within one call goes
// unnoticed.
void ScreenTour::notePopup() {
  const HiddenObjectLevel* level = running<HiddenObjectLevel>(engine_);
  // A board scaled to zero width counts as not showing, even though the node exists.
  if (!level || !level->popupBoard || level->popupBoard->scaleX() == 0) return;
  const std::string& board = level->popupBoard->fileName();
  const std::string title = level->popupTitle ? level->popupTitle->fileName() : "";
  reached_.completionBoard |= board == "level_complete_board.png";
  reached_.gameOverBoard |= board == "game_over_board.png";
  // The pause and home popups share one board picture, so the title tells them apart.
  reached_.pausePopup |= board == "board.png" && title == "pause_label.png";
  reached_.homePopup |= board == "board.png" && title == "home_label.png";
}

void ScreenTour::tapAt(engine::Vec2 window) {
  hand_.touch(engine::TouchPhase::Began, window);
  // The frame between press and release lets the press be handled on its own; a tap therefore
  // costs two frames.
  step(1);
  hand_.touch(engine::TouchPhase::Ended, window);
  step(1);
}

void ScreenTour::tap(const engine::Node* node) {
  if (!node) return;
  const engine::Rect box = node->worldBoundingBox();
  if (box.width() <= 0 || box.height() <= 0) return;
  tapAt(testing_support::windowCentreOf(*node));
}

void ScreenTour::mainMenu() {
  engine_.director().runWithScene(HelloWorld::scene(engine_));
  step(2);
  if (HelloWorld* menu = running<HelloWorld>(engine_)) {
    tap(menu->moreGamesButton);
    tap(menu->playButton);
  }
  step(30 + kFade);
}

void ScreenTour::levelSelection() {
  engine_.director().runWithScene(LevelScene::scene(engine_));
  step(2);
  for (int page = 0; page < LevelScene::kLastPage; ++page) {
    if (LevelScene* select = running<LevelScene>(engine_)) tap(select->nextButton);
    step(60);
  }
  for (int page = 0; page < LevelScene::kLastPage; ++page) {
    if (LevelScene* select = running<LevelScene>(engine_)) tap(select->previousButton);
    step(60);
  }
  if (LevelScene* select = running<LevelScene>(engine_)) tap(select->levelButtons[0]);
  step(kFade);
}

void ScreenTour::level(int levelNumber) {
  engine_.director().runWithScene(buildLevelScene(engine_, levelNumber));
  step(2);
  auto level = [this] { return running<HiddenObjectLevel>(engine_); };
  if (!level()) return;

  tap(level()->hintButton);
  // The screen is checked before each object, since a tap may have ended the level.
  for (int k = 0; k < 5 && level(); ++k) tap(level()->objects[static_cast<std::size_t>(k)]);
  // At 60 frames a second this is about 2.67 s.
  step(160);  // the panel moves on after 2.5 s
  for (int k = 5; k < 10 && level(); ++k) tap(level()->objects[static_cast<std::size_t>(k)]);
  // 240 frames are 4 s, just past the check.
  step(240);  // the completion check, 3.9 s after a find
  if (!level()) return;
  if (level()->popupBoard) tap(level()->popupItem2);  // restart
  step(kFade);
  if (!level()) return;

  auto openSideMenu = [&] {
    tap(level()->settingItem);
    step(45);  // past the side menu's lock
  };
  openSideMenu();
  tap(level()->pauseItem);
  step(10);
  tap(level()->popupItem1);  // continue
  step(45);
  openSideMenu();
  tap(level()->levelItem);
  step(10);
  tap(level()->popupItem2);  // no
  step(45);
  openSideMenu();
  tap(level()->soundItem);
  tap(level()->soundItem);

  // The clock is wound forward rather than waited out: the game-over board is what is being played here.
  level()->secondsLeft = 1;
  // 150 frames are 2.5 s, more than the one second left on the clock.
  step(150);
  tap(level()->popupItem1);  // home
  step(kFade);
}
