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
void HiddenObjectLevel::openPopup(const PopupLayout& layout) {
  popupBackground = addSprite({assets::kPopupBackdrop, "popupBackground", kFillsWindow, layout.backdropZ});
  if (layout.title) {
    popupTitle = addSprite(
        {layout.title->file, "popupTitle", DesignPoint{layout.title->x, layout.title->y}, layout.title->z});
  }
  popupBoard =
      addSprite({layout.board.file, "popupBoard", DesignPoint{layout.board.x, layout.board.y}, layout.board.z});
  if (layout.score) {
    auto score = engine::Label::create(engine(), std::to_string(levelScore), "Arial", 40);
    score->setColor({0, 0, 0});
    score->setPosition(designPosition(layout.score->x, layout.score->y));
    applyDesignScale(*score);
    score->setName("boardScoreLabel");
    boardScoreLabel = addChild(std::move(score), layout.score->z);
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
  popupMenu = addChild(std::move(menu), layout.menuZ);
}

// The nodes stay in the tree at scale 0: nothing is drawn and the buttons take no presses.
void HiddenObjectLevel::hidePopup() {
  for (engine::Node* node : {static_cast<engine::Node*>(popupBackground), static_cast<engine::Node*>(popupTitle),
                             static_cast<engine::Node*>(popupBoard), static_cast<engine::Node*>(popupMenu)}) {
    if (node) node->setScale(0);
  }
}
