/*
 * Sizes a layer to the window and makes its scene view and gestures together on first request, so
 * resetSceneView need check only the view.
 */
#include "engine/layer.h"

#include "engine/engine.h"
#include "engine/scene_view.h"
#include "engine/view_gestures.h"

namespace engine {

Layer::Layer(Engine& engine) : Node(engine) {
  setAnchorPoint({0, 0});
  setContentSize(engine.director().winSize());
}

// Defined here because the unique_ptr members need the complete SceneView and ViewGestures types
// to delete them.
Layer::~Layer() = default;

bool Layer::init() { return true; }

SceneView& Layer::useSceneView() {
  if (!sceneView_) {
    sceneView_ = std::make_unique<SceneView>(engine(), contentSize());
    viewGestures_ = std::make_unique<ViewGestures>(*sceneView_, engine().director());
  }
  return *sceneView_;
}

void Layer::resetSceneView() {
  if (!sceneView_) return;
  sceneView_->reset();
  viewGestures_->forget();
}

}  // namespace engine
