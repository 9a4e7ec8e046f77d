#pragma once
// The two static builders every screen of the game has, written once: Screen<HelloWorld> gives HelloWorld its
// create() and scene(). Layer is the class the screen derives from: ScreenLayer, or a class derived from it
// (the nine levels derive from HiddenObjectLevel).

#include <memory>

#include "shell/screen_layer.h"
#include "engine/scene.h"

template <class Self, class Layer = ScreenLayer>
class Screen : public Layer {
 public:
  using Layer::Layer;

  // The built layer; nothing when its set-up (init) fails.
  static std::unique_ptr<Self> create(engine::Engine& engine) {
    auto layer = std::make_unique<Self>(engine);
    if (!layer->init()) return nullptr;
    return layer;
  }
  // A new scene holding only the built layer (an empty scene when the set-up fails).
  static std::unique_ptr<engine::Scene> scene(engine::Engine& engine) {
    auto scene = engine::Scene::create(engine);
    if (auto layer = create(engine)) scene->addChild(std::move(layer));
    return scene;
  }
};
