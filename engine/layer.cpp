/*
 * Sizes a layer to the window, with its position at the bottom-left corner.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace engine {

Layer::Layer(Engine& engine) : Node(engine) {
  setAnchorPoint({0, 0});
  setContentSize(engine.director().winSize());
}

bool Layer::init() { return true; }

}  // namespace engine
