#pragma once
// The scene graph's element: a node with a place, a size, a scale, a rotation and an opacity, children drawn in
// z-order, actions that animate it and timed callbacks.
//
// The tree owns its nodes: addChild takes ownership and hands back a plain observer. A node's actions and
// scheduled callbacks belong to it and end when it is destroyed. Everything here runs on the game thread.
//
// Nodes live until their scene is released: a node cannot be taken out of its tree, and a scene is released
// only between frames (see Director). The director's walk over the tree in a frame, the touch dispatcher's
// claims on menus and a screen's fields all hold plain pointers that rely on this; a node destroyed while its
// own actions are stepped is an assertion.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/misuse.h"
#include "engine/scheduled_calls.h"

namespace engine {

class Action;
class Engine;
class RenderQueue;
class SceneView;
struct Texture;

class Node {
 public:
  explicit Node(Engine& engine);
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Engine& engine() const { return *engine_; }

  // What kind of node this is, for inspection ("Node", "Sprite", "Label", ...).
  virtual std::string_view typeName() const { return "Node"; }
  // The class that made it; screens answer with their own class name.
  virtual std::string_view className() const { return typeName(); }

  // Children, kept in drawing order: by z-order, equal z-orders in the order they were added.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int zOrder = 0) {
    T* observer = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), zOrder);
    return observer;
  }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }
  int zOrder() const { return zOrder_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Placement. The position is that of the anchor point (the centre, unless a node type says otherwise),
  // in the parent's space. Rotation is in degrees, clockwise.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }

  // 0 (transparent) to 255 (opaque); applies to this node's own drawing, not to its children.
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  // An invisible node draws neither itself nor its children.
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  // Draws the node and its subtree through a screen's view of its scene (SceneView): they zoom and move with
  // it. The view belongs to a layer the node is in, which outlives it; null (the default) draws it as placed.
  void setDrawnThrough(const SceneView* view) { view_ = view; }
  const SceneView* drawnThrough() const { return view_; }

  // Transform from this node's space to its parent's, and to the window (through the view of the node's scene
  // it or an ancestor is drawn through).
  Affine nodeToParentTransform() const;
  Affine nodeToWorldTransform() const;
  // The axis-aligned box of the node's content in its parent's space (position, size, scale, rotation).
  Rect boundingBox() const;
  // The same box in window points.
  Rect worldBoundingBox() const;
  // True when this node and every ancestor is visible and none has a scale of 0 on either axis.
  bool isShownInWorld() const;

  // Actions start on the frame after they are run, and are dropped when they finish or the node goes.
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  std::size_t numberOfRunningActions() const { return actions_.size(); }

  // Cancelling and asking after a timed callback (see schedule below). A method of a class that is not a node
  // does not compile.
  template <std::derived_from<Node> T>
  void unschedule(void (T::*method)()) {
    calls_.cancel(MethodKey::of(method));
  }
  template <std::derived_from<Node> T>
  bool isScheduled(void (T::*method)()) const {
    return calls_.contains(MethodKey::of(method));
  }
  void unscheduleAll() { calls_.cancelAll(); }
  std::size_t numberOfScheduledCalls() const { return calls_.size(); }

  // The view whose nodes among this node's children are drawn before all its other children, while it is not at
  // rest (a zoomed scene lies beneath the screen's panel and buttons, which stay put); none by default.
  virtual const SceneView* viewDrawnFirst() const { return nullptr; }

  // Per-frame work of a node type (particles); called while the director runs, after the actions.
  virtual void update(float dt) { (void)dt; }

  // Frame hooks, called by the director (not by screens).
  void advanceActions(double dt, std::uint64_t frame);
  void advanceScheduledCalls(double dt, std::uint64_t frame) { calls_.advance(*this, dt, frame); }
  // Draws this node and its subtree into the queue, back to front.
  void visit(RenderQueue& queue, const Affine& parentToWorld) const;
  // Adds the cached pictures that visit would draw now, in the order it would draw them: what the texture cache
  // makes ready in the frame's step, before the frame draws.
  void collectPictures(std::vector<const Texture*>& out) const;

 protected:
  // Timed callbacks of a method of this node's class (see ScheduledCalls for the rules). A node schedules its
  // own methods from its own code, so these are protected: a request through a pointer to another node (a
  // plain Node*, where the method's class cannot be checked) does not compile. A method of a class that is not
  // a node does not compile either; one of a node class this node is not stops the program (the call would run
  // on an object of the wrong type). A test that drives a node from outside makes them public in its own
  // class with a using-declaration.
  template <std::derived_from<Node> T>
  void schedule(void (T::*method)(), double interval) {
    requireMethodOfThisNode<T>();
    calls_.every(MethodKey::of(method), interval, currentFrame());
  }
  template <std::derived_from<Node> T>
  void scheduleOnce(void (T::*method)(), double delay) {
    requireMethodOfThisNode<T>();
    calls_.once(MethodKey::of(method), delay, currentFrame());
  }

  // What the node itself draws, in its own space transformed by `toWorld`. It only reads: the pictures it draws
  // were made ready before the frame's drawing began (pictureToDraw).
  virtual void draw(RenderQueue& queue, const Affine& toWorld) const {
    (void)queue;
    (void)toWorld;
  }
  // The picture from the texture cache that draw would draw now; none by default. A node type that draws a cached
  // picture answers with it, so that the cache has its pixels uploaded by the time draw runs.
  virtual const Texture* pictureToDraw() const { return nullptr; }
  std::uint64_t currentFrame() const;

 private:
  void adopt(std::unique_ptr<Node> child, int zOrder);
  // The children's visits in drawing order, this node's own draw among them; `first`, when given, the view whose
  // nodes go before all the rest.
  void visitChildren(RenderQueue& queue, const Affine& toWorld, const SceneView* first) const;
  // The node's class is known only when it runs (a screen schedules through a Node pointer, its own this).
  template <class T>
  void requireMethodOfThisNode() const {
    ENGINE_REQUIRE(dynamic_cast<const T*>(this) != nullptr, "a node scheduled a method of a class it is not");
  }

  Engine* engine_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  int zOrder_ = 0;
  std::string name_;
  int tag_ = -1;
  const SceneView* view_ = nullptr;
  Vec2 position_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  std::uint8_t opacity_ = 255;
  bool visible_ = true;

  struct RunningAction {
    std::unique_ptr<Action> action;
    std::uint64_t startFrame;
    bool started = false;
  };
  std::vector<RunningAction> actions_;
  bool advancingActions_ = false;
  ScheduledCalls calls_;
};

}  // namespace engine
