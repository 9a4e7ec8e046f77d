#pragma once
// Hands input events to a scene: menus first, then the layers that take touches or keys.
//
// A touch that begins on an enabled item of a shown, enabled menu belongs to that menu from then on: the item
// is held while the finger stays on it, and pressed when the touch ends on it. Layers see only the other
// touches of each event, and are not called when none is left.
//
// The menus and layers of a scene are collected once, and again only when a menu, a layer or a subtree has been
// added since (Engine::inputTreeVersion), so that the cost of an event does not grow with the size of the tree
// (a level keeps a label for every miss).
//
// A layer with a view of its scene (Layer::useSceneView) gets its touches through its ViewGestures, which keep
// pinches and drags for the view and hand taps on, some of them a few frames later (afterInput); view requests
// (the mouse wheel, a right-button drag, a script's view) go to its view. Both only while its touches are on.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/input.h"
#include "engine/view_gestures.h"

namespace engine {

class Layer;
class Menu;
class MenuItem;
class Node;

class TouchDispatcher {
 public:
  // The claims are plain pointers into `scene`'s tree, which lives until the director releases the scene; it
  // resets the dispatcher whenever the scene changes, and an event for another scene while claims are held is
  // an assertion.
  void dispatch(Node& scene, const InputEvent& event);
  // After the frame's input: hands on the taps whose wait for a second finger is over, and traces the views
  // that moved. dt: the frame's seconds.
  void afterInput(Node& scene, double dt);
  // Forgets the touches held by menus (their scene is going away).
  void reset();

 private:
  struct Claim {
    Menu* menu;
    MenuItem* item;  // the item held now, or null while the finger is off every item
  };
  void collect(Node& node);
  void collectIfChanged(Node& scene);
  void deliver(Layer& layer, TouchPhase phase, const TouchSet& touches);
  void deliverThroughView(Layer& layer, const InputEvent& event);

  std::unordered_map<int, Claim> claims_;
  const Node* claimsScene_ = nullptr;  // the scene the claims' menus are in
  std::vector<Menu*> menus_;
  std::vector<Layer*> layers_;
  const Node* collectedScene_ = nullptr;
  std::uint64_t collectedAt_ = 0;  // Engine::inputTreeVersion() when collected
  TouchSet remaining_;
  std::vector<ViewGestures::Delivery> deliveries_;
};

}  // namespace engine
