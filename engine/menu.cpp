/*
 * Sizes a menu to the window and finds the button under a window point.
 */
#include "engine/menu.h"

#include "engine/engine.h"
#include "engine/menu_item.h"

namespace engine {

std::unique_ptr<Menu> Menu::create(Engine& engine) { return std::make_unique<Menu>(engine); }

Menu::Menu(Engine& engine) : Node(engine) {
  setAnchorPoint({0, 0});
  setContentSize(engine.director().winSize());
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item) { return addChild(std::move(item), 0); }

MenuItem* Menu::itemAt(Vec2 windowPoint) const {
  if (!enabled_ || !isShownInWorld()) return nullptr;
  const auto& items = children();
  // Children are in drawing order, so walking backwards meets the topmost item first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item) continue;
    // Ancestors and the menu were checked above; only the item's own state is left.
    if (item->isEnabled() && item->isVisible() && item->scaleX() != 0 && item->scaleY() != 0 &&
        item->containsWorldPoint(windowPoint))
      return item;
  }
  return nullptr;
}

}  // namespace engine
