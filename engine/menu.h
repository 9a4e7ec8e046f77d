#pragma once
// A node holding menu items. Its position is its bottom-left corner, so a menu at the window origin places its
// items at window positions. An enabled item of a visible menu takes a touch before any layer sees it.

#include <memory>

#include "engine/node.h"

namespace engine {

class MenuItem;

class Menu : public Node {
 public:
  static std::unique_ptr<Menu> create(Engine& engine);
  explicit Menu(Engine& engine);
  std::string_view typeName() const override { return "Menu"; }

  // Adds an item (z-order 0, in order); returns the observer.
  MenuItem* addItem(std::unique_ptr<MenuItem> item);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

  // The enabled, shown item under a window point, topmost first; nothing when no item is there.
  MenuItem* itemAt(Vec2 windowPoint) const;

 private:
  bool enabled_ = true;
};

}  // namespace engine
