#pragma once
// The root of what the director shows: a window-sized node with its origin at the window's bottom-left.

#include <memory>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
 public:
  static std::unique_ptr<Scene> create(Engine& engine);
  explicit Scene(Engine& engine);
  std::string_view typeName() const override { return "Scene"; }
  // The class of the scene's first layer, which is what the scene is to the player ("HelloWorld", ...).
  std::string_view className() const override;
};

}  // namespace engine
