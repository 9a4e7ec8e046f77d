// The two ends of an attempt. Neither cancels the other: when the clock runs out around the last find both
// boards are built, the later one on top, and the buttons of both stay live.

#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/engine.h"
#include "engine/menu_item.h"
#include "level/popup_layout.h"

// Asked for after every find of the second five; only the request that sees all five found shows the board.
void HiddenObjectLevel::LevelCompleted() {
  if (secondFiveFound != 5) return;
  if (MUSIC == 1) engine().sound().playEffect(assets::kLevelFinishSound);
  openPopup(kCompletionBoard);
  boardMenus_.push_back(popupMenu);
  unschedule(&HiddenObjectLevel::Timer);
  // The side menu stays usable over the board, and the director keeps running.
  setTouchEnabled(false);
}

void HiddenObjectLevel::GameOver() {
  openPopup(kGameOverBoard);
  boardMenus_.push_back(popupMenu);
  unschedule(&HiddenObjectLevel::Timer);
  settingItem->setEnabled(false);
  setTouchEnabled(false);
}
