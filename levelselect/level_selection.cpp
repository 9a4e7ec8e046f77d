#include "levelselect/level_selection.h"

#include <cstdint>
#include <string>

#include "shell/destination.h"
#include "content/asset_names.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace {
// The row, in design coordinates. The parked slots lie a whole window width off either side.
constexpr double kRowY = 333.010773;
constexpr double kCentreX = 526.915771;
constexpr double kParkedLeftX = -473.084229;
constexpr double kParkedRightX = 1526.915771;

constexpr std::uint8_t kDimmest = 63;
constexpr std::uint8_t kFullyLit = 255;

struct ArrowOpacities {
  std::uint8_t previous;
  std::uint8_t next;
};

// The arrows dim by how far the row has gone, but not symmetrically: the way back lights them differently
// from the way there.
ArrowOpacities opacitiesAfterNext(int page) {
  if (page == 1) return {127, 255};
  if (page == 2) return {191, 191};
  return {255, 127};
}

ArrowOpacities opacitiesAfterPrevious(int page) {
  if (page == 0) return {kDimmest, kFullyLit};
  if (page == 1) return {127, 191};
  return {191, 191};
}
}  // namespace

bool LevelScene::init() {
  if (!ScreenLayer::init()) return false;
  currentPage = 0;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  measureWindow();

  // All at z-order 0: each picture is drawn over the ones created before it.
  background = addSprite({assets::kSelectionBackground, "background", kFillsWindow});
  backButton = addSprite({assets::kBackButton, "backButton", DesignPoint{84.630775, 610.492737}});
  title = addSprite({assets::kSelectionTitle, "title", DesignPoint{521.889832, 613.492065}});
  nextButton = addSprite({assets::kNextButton, "nextButton", DesignPoint{873.383179, 345.00824}});
  previousButton = addSprite({assets::kPreviousButton, "previousButton", DesignPoint{183.528809, 345.00824}});
  previousButton->setOpacity(kDimmest);
  for (int k = 0; k < kLevels; ++k) {
    const double x = k == 0 ? kCentreX : kParkedLeftX;
    levelButtons[k] =
        addSprite({assets::levelButton(k + 1), "levelButtons[" + std::to_string(k) + "]", DesignPoint{x, kRowY}});
  }
  // The back key shows the main menu at once, without a fade.
  engine().textureCache().preload(assets::kMenuPictures);
  return true;
}

// From wherever the button stands: parked left, or parked right if the way back put it there.
void LevelScene::slideIntoCentre(engine::Sprite& button) {
  button.runAction(
      engine::EaseElasticInOut::create(engine::MoveTo::create(1.0f, designPosition(kCentreX, kRowY)), 0.3f));
}

// A button that is still sliding in (a step taken before the last one's slide ended) would otherwise carry on
// into the centre and sit there beside the new one.
void LevelScene::park(engine::Sprite& button, double designX) {
  button.stopAllActions();
  button.setPosition(designPosition(designX, kRowY));
}

void LevelScene::ClickNext() {
  const int page = currentPage + 1;
  if (page > kLastPage) return;
  currentPage = page;
  slideIntoCentre(*levelButtons[page]);
  park(*levelButtons[page - 1], kParkedLeftX);
  const ArrowOpacities lit = opacitiesAfterNext(page);
  previousButton->setOpacity(lit.previous);
  nextButton->setOpacity(lit.next);
}

void LevelScene::ClickPrevious() {
  const int page = currentPage - 1;
  if (page < 0) return;
  currentPage = page;
  slideIntoCentre(*levelButtons[page]);
  park(*levelButtons[page + 1], kParkedRightX);
  const ArrowOpacities lit = opacitiesAfterPrevious(page);
  previousButton->setOpacity(lit.previous);
  nextButton->setOpacity(lit.next);
}

// Only what is on screen can be hit: the parked buttons' boxes lie outside the window, and a button sliding in
// is hit wherever it is at that moment.
void LevelScene::touchesBegan(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  if (backButton->boundingBox().contains(touchPoint)) {
    clickedSound();
    pressPop(*backButton, 1.2, 0.2f);
    engine().director().replaceScene(buildDestination(engine(), Destination::MainMenu), 1.0f);
  }
  if (nextButton->boundingBox().contains(touchPoint)) {
    engine().log().print("Touch");
    clickedSound();
    pressPop(*nextButton, 1.2, 0.2f);
    scheduleOnce(&LevelScene::ClickNext, 0.8);
  }
  if (previousButton->boundingBox().contains(touchPoint)) {
    clickedSound();
    pressPop(*previousButton, 1.2, 0.2f);
    scheduleOnce(&LevelScene::ClickPrevious, 0.8);
  }
  for (int k = 0; k < kLevels; ++k) {
    if (levelButtons[k]->boundingBox().contains(touchPoint)) {
      clickedSound();
      pressPop(*levelButtons[k], 1.2, 0.2f);
      openLevel(k + 1);
    }
  }
}

void LevelScene::openLevel(int levelNumber) {
  engine().director().replaceScene(buildDestination(engine(), Destination::Level, levelNumber), 1.0f);
}

void LevelScene::keyBackClicked() {
  engine().director().replaceScene(buildDestination(engine(), Destination::MainMenu));
}

void LevelScene::inspectState(std::vector<engine::StateField>& out) const {
  out.push_back({.name = "currentPage", .values = {currentPage}});
}
