// Building a board or popup from its table, and hiding the open one.

#include "content/asset_names.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "level/popup_layout.h"

// Only the fields this popup has are overwritten; the others keep what an earlier board or popup left there.
// The design constants of the boards are whole numbers, for which single- and double-precision products agree.
void HiddenObjectLevel::openPopup(const PopupLayout& layout, int zLift) {
  // Boards and popups are read at their own size, over the whole scene.
  resetSceneView();
  popupBackground = addSprite({assets::kPopupBackdrop, "popupBackground", kFillsWindow, layout.backdropZ + zLift});
  if (layout.title) {
    popupTitle = addSprite(
        {layout.title->file, "popupTitle", DesignPoint{layout.title->x, layout.title->y}, layout.title->z + zLift});
  }
  popupBoard =
      addSprite({layout.board.file, "popupBoard", DesignPoint{layout.board.x, layout.board.y}, layout.board.z + zLift});
  if (layout.score) {
    auto score = engine::Label::create(engine(), std::to_string(levelScore), "Arial", 40);
    score->setColor({0, 0, 0});
    score->setPosition(designPosition(layout.score->x, layout.score->y));
    applyDesignScale(*score);
    score->setName("boardScoreLabel");
    boardScoreLabel = addChild(std::move(score), layout.score->z + zLift);
  }

  auto menu = engine::Menu::create(engine());
  menu->setPosition(0, 0);
  menu->setName("popupMenu");
  engine::MenuItem** itemFields[] = {&popupItem1, &popupItem2, &popupItem3};
  static const char* const kItemNames[] = {"popupItem1", "popupItem2", "popupItem3"};
  for (std::size_t i = 0; i < layout.buttons.size() && i < std::size(itemFields); ++i) {
    const PopupButton& button = layout.buttons[i];
    *itemFields[i] = addButton(*menu, {button.file, kItemNames[i], DesignPoint{button.x, button.y}, 0, false},
                               [this, press = button.onPress](engine::MenuItem&) { (this->*press)(); });
  }
  popupMenu = addChild(std::move(menu), layout.menuZ + zLift);
}

// A board's parts reach z-order 51; a popup opened over one is lifted whole above it, so that its backdrop
// covers the board and its buttons are asked for touches first. The board's buttons wait meanwhile: a tap on
// the popup's backdrop must not press a button that the backdrop hides.
void HiddenObjectLevel::openPausingPopup(const PopupLayout& layout) {
  constexpr int kAboveTheBoards = 2;
  touchesBeforePopup_ = isTouchEnabled();
  settingBeforePopup_ = settingItem->isEnabled();
  openPopup(layout, boardMenus_.empty() ? 0 : kAboveTheBoards);
  for (engine::Menu* menu : boardMenus_) menu->setEnabled(false);
  settingItem->setEnabled(false);
  engine().director().pause();
  setTouchEnabled(false);
}

// Back to what was shown: play, or a board as it was, with its buttons live and the scene's taps still off.
void HiddenObjectLevel::closePausingPopup() {
  engine().director().resume();
  settingItem->setEnabled(settingBeforePopup_);
  hidePopup();
  for (engine::Menu* menu : boardMenus_) menu->setEnabled(true);
  setTouchEnabled(touchesBeforePopup_);
}

// The nodes stay in the tree at scale 0: nothing is drawn and the buttons take no presses.
void HiddenObjectLevel::hidePopup() {
  for (engine::Node* node : {static_cast<engine::Node*>(popupBackground), static_cast<engine::Node*>(popupTitle),
                             static_cast<engine::Node*>(popupBoard), static_cast<engine::Node*>(popupMenu)}) {
    if (node) node->setScale(0);
  }
}
