/*
 * Makes a root node that takes its size from the director's window when it is constructed.
 */
#include "engine/scene.h"

#include "engine/engine.h"
#include "engine/layer.h"

namespace engine {

std::unique_ptr<Scene> Scene::create(Engine& engine) { return std::make_unique<Scene>(engine); }

Scene::Scene(Engine& engine) : Node(engine) {
  setAnchorPoint({0, 0});
  setContentSize(engine.director().winSize());
}

std::string_view Scene::className() const {
  // Only direct children are searched, in child order; a layer nested deeper is not found.
  for (const auto& child : children())
    if (dynamic_cast<const Layer*>(child.get())) return child->className();
  return typeName();
}

}  // namespace engine
