#include "bench/play_script.h"

#include "engine/frame_time.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "levelselect/level_selection.h"
#include "menu/hello_world.h"

namespace bench {

HiddenObjectLevel* openLevel(GameDriver& driver, int levelNumber) {
  if (auto* menu = driver.screenAs<HelloWorld>()) {
    driver.tapNode(*menu->playButton);
  }
  LevelScene* selection = driver.waitFor<LevelScene>();
  if (!selection) return nullptr;
  for (int page = 1; page < levelNumber; ++page) {
    driver.tapNode(*selection->nextButton);
    driver.seconds(1.0);
  }
  driver.seconds(1.2);  // the last slide settles in the centre
  driver.tapNode(*selection->levelButtons[static_cast<std::size_t>(levelNumber - 1)]);
  return driver.waitFor<HiddenObjectLevel>();
}

bool findAllObjects(GameDriver& driver, HiddenObjectLevel& level) {
  driver.seconds(2.0);  // the thumbnails bounce in
  for (std::size_t i = 0; i < 5; ++i) {
    driver.tap(level.objects[i]->position());
    driver.seconds(0.3);
  }
  driver.seconds(3.0);  // the panel moves on to the second five
  for (std::size_t i = 5; i < 10; ++i) {
    driver.tap(level.objects[i]->position());
    driver.seconds(0.3);
  }
  for (int i = 0; i < 6 * 60; ++i) {
    if (driver.findPicture("level_complete_continue_btn.png")) return true;
    driver.frame();
  }
  return false;
}

bool pressBoardButton(GameDriver& driver, const char* fileName) {
  const engine::Node* button = driver.findPicture(fileName);
  if (!button) return false;
  driver.tapNode(*button);
  driver.seconds(1.5);  // the fade out of the level and into the next screen
  return !driver.engine().director().isInTransition();
}

bool playThroughEveryLevel(GameDriver& driver) {
  for (int n = 1; n <= 9; ++n) {
    HiddenObjectLevel* level = openLevel(driver, n);
    if (!level || !findAllObjects(driver, *level)) return false;
    if (n < 9) {
      if (!pressBoardButton(driver, "level_complete_continue_btn.png")) return false;
      continue;
    }
    // The last level tries the other ways out: restart, the back key, then back again to the main menu.
    if (!pressBoardButton(driver, "level_complete_restart_btn.png")) return false;
    if (!driver.waitFor<HiddenObjectLevel>()) return false;
    driver.seconds(2.0);
    driver.back();
    if (!driver.waitFor<LevelScene>()) return false;
    driver.seconds(1.0);
    driver.back();
    if (!driver.waitFor<HelloWorld>()) return false;
    driver.seconds(1.0);
  }
  return driver.screenAs<HelloWorld>() != nullptr;
}

void playScripted(GameDriver& driver, HiddenObjectLevel& level, double seconds) {
  const int total = engine::framesIn(seconds);
  int frame = 0;
  auto wait = [&](double s) {
    const int n = engine::framesIn(s);
    for (int i = 0; i < n && frame < total; ++i, ++frame) driver.frame();
  };
  auto tap = [&](engine::Vec2 p) {
    if (frame + 2 > total) return;
    driver.tap(p);
    frame += 2;
  };
  wait(2.0);
  // A find every few seconds, a miss in the sky between them, and the three hints along the way.
  for (std::size_t i = 0; i < 10 && frame < total; ++i) {
    tap({static_cast<float>(40 + 90 * i), 700});
    wait(1.5);
    tap(level.objects[i]->position());
    wait(i == 4 ? 4.0 : 6.0);
    if (i % 3 == 1) {
      tap(level.hintButton->position());
      wait(2.0);
    }
  }
  wait(static_cast<double>(total - frame) * engine::kFrameStep);
}

}  // namespace bench
