#pragma once
// A window-sized node that can receive touches and the back key. Screens derive from it.
//
// Touches arrive as sets: every touch of an event that began, moved or ended at once. A touch taken by a menu
// never reaches a layer. Touch and key delivery are off until a layer switches them on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

class SceneView;
class ViewGestures;

// One named integer field (or row of them) of a screen's state, for inspection.
struct StateField {
  std::string name;
  std::vector<int> values;
  bool isArray = false;
};

class Layer : public Node {
 public:
  explicit Layer(Engine& engine);
  ~Layer() override;
  std::string_view typeName() const override { return "Layer"; }

  // The layer's own set-up; false when it fails. Screens call it first from theirs.
  virtual bool init();

  void setTouchEnabled(bool on) { touchEnabled_ = on; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
  bool isKeypadEnabled() const { return keypadEnabled_; }

  virtual void touchesBegan(const TouchSet& touches) { (void)touches; }
  virtual void touchesMoved(const TouchSet& touches) { (void)touches; }
  virtual void touchesEnded(const TouchSet& touches) { (void)touches; }
  virtual void touchesCancelled(const TouchSet& touches) { (void)touches; }
  // The device's back key (Escape or Backspace on a desktop keyboard).
  virtual void keyBackClicked() {}

  // A screen's own state fields, for the automation dump.
  virtual void inspectState(std::vector<StateField>& out) const { (void)out; }

  // A view of the layer's scene that pinches, drags, the mouse wheel and scripts move (SceneView), with the
  // gestures that tell taps from pinches and drags (ViewGestures): touches then reach the layer only when they
  // are taps. Nodes that zoom with the scene are drawn through it (Node::setDrawnThrough). Made once; the view
  // and the gestures belong to the layer.
  SceneView& useSceneView();
  // The view, or null when the layer has none.
  SceneView* sceneView() const { return sceneView_.get(); }
  ViewGestures* viewGestures() const { return viewGestures_.get(); }
  // While zoomed the nodes drawn through the view are drawn first, beneath the layer's other nodes.
  const SceneView* viewDrawnFirst() const override { return sceneView_.get(); }
  // Back to 1x, and the fingers of any gesture or wait forgotten (a popup opens, the screen is left).
  void resetSceneView();
  // Window points where the layer answers a landing finger at once, without waiting to see whether a second
  // follows (its own buttons); none by default.
  virtual bool takesTouchAtOnce(Vec2 windowPoint) const {
    (void)windowPoint;
    return false;
  }

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  std::unique_ptr<SceneView> sceneView_;
  std::unique_ptr<ViewGestures> viewGestures_;
};

}  // namespace engine
