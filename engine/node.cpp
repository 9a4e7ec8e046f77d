#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/render_queue.h"
#include "engine/scene_view.h"

namespace engine {

Node::Node(Engine& engine) : engine_(&engine) {}

// Destroyed by one of its own actions' steps, the step would go on in freed memory.
Node::~Node() { assert(!advancingActions_ && "a node is destroyed while its actions are stepped"); }

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
  assert(child && !child->parent_);
  child->parent_ = this;
  child->zOrder_ = zOrder;
  // After every child of the same or lower z: equal z-orders draw in the order they were added.
  auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                             [](int z, const std::unique_ptr<Node>& c) { return z < c->zOrder_; });
  const Node& added = **children_.insert(at, std::move(child));
  // A child that already has children may bring menus or layers with it, so it counts as a change
  // too.
  if (!added.children_.empty() || dynamic_cast<const Menu*>(&added) || dynamic_cast<const Layer*>(&added))
    engine_->noteInputTreeChanged();
}

Affine Node::nodeToParentTransform() const {
  const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;  // clockwise on a y-up plane
  const float cosR = std::cos(radians);
  const float sinR = std::sin(radians);
  const float ax = anchor_.x * contentSize_.width;
  const float ay = anchor_.y * contentSize_.height;
  // translate(position) * rotate * scale * translate(-anchor)
  Affine t;
  t.a = cosR * scaleX_;
  t.b = sinR * scaleX_;
  t.c = -sinR * scaleY_;
  t.d = cosR * scaleY_;
  // Puts the anchor point exactly on the position. Unrotated, with size 100 x 50, anchor 0.5,
  // scale 2 and position (200, 100): tx = 200 - 2 * 50 = 100, ty = 100 - 2 * 25 = 50.
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  const SceneView* view = view_;
  for (const Node* p = parent_; p; p = p->parent_) {
    t = p->nodeToParentTransform() * t;
    if (!view) view = p->view_;
  }
  // A view at rest changes nothing; leaving it out keeps the arithmetic of play at 1x as it was.
  if (view && !view->isAtRest()) t = view->transform() * t;
  return t;
}

Rect Node::boundingBox() const { return transformedBox(nodeToParentTransform(), contentSize_); }

Rect Node::worldBoundingBox() const { return transformedBox(nodeToWorldTransform(), contentSize_); }

bool Node::isShownInWorld() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_ || n->scaleX_ == 0 || n->scaleY_ == 0) return false;
  return true;
}

Action* Node::runAction(std::unique_ptr<Action> action) {
  assert(action);
  Action* observer = action.get();
  actions_.push_back({std::move(action), currentFrame(), false});
  return observer;
}

void Node::stopAllActions() {
  if (advancingActions_) {
    // Stopped from inside an action's step: drop them once the step is over.
    for (RunningAction& r : actions_) r.startFrame = UINT64_MAX;
    // Clearing now would free the action whose step is still running. One run later in the same
    // step keeps its own frame number, so this stop does not drop it.
    return;
  }
  actions_.clear();
}

std::uint64_t Node::currentFrame() const { return engine_->director().frameNumber(); }

void Node::advanceActions(double dt, std::uint64_t frame) {
  if (actions_.empty()) return;
  advancingActions_ = true;
  // A step may append actions and reallocate the vector, so the count is taken once and elements
  // are reached by index. The reference below stays good because the action itself is on the heap.
  const std::size_t count = actions_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (actions_[i].startFrame >= frame) continue;  // run in this frame (or stopped): starts on the next
    Action& action = *actions_[i].action;
    if (!actions_[i].started) {
      actions_[i].started = true;
      action.start(*this);
    }
    action.step(dt);
  }
  advancingActions_ = false;
  std::erase_if(actions_, [](const RunningAction& r) { return r.startFrame == UINT64_MAX || r.action->isDone(); });
}

void Node::visit(RenderQueue& queue, const Affine& parentToWorld) const {
  if (!visible_) return;
  // The view applies last, in the window: the subtree keeps it through parentToWorld.
  const Affine toWorld = view_ && !view_->isAtRest() ? view_->transform() * (parentToWorld * nodeToParentTransform())
                                                     : parentToWorld * nodeToParentTransform();
  const SceneView* first = viewDrawnFirst();
  visitChildren(queue, toWorld, first && !first->isAtRest() ? first : nullptr);
}

void Node::visitChildren(RenderQueue& queue, const Affine& toWorld, const SceneView* first) const {
  if (first) {
    for (const auto& child : children_)
      if (child->view_ == first) child->visit(queue, toWorld);
  }
  const auto later = [first](const Node& child) { return !first || child.view_ != first; };
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
    if (later(*children_[i])) children_[i]->visit(queue, toWorld);
  draw(queue, toWorld);
  for (; i < children_.size(); ++i)
    if (later(*children_[i])) children_[i]->visit(queue, toWorld);
}

void Node::collectPictures(std::vector<const Texture*>& out) const {
  if (!visible_) return;
  const SceneView* view = viewDrawnFirst();
  const SceneView* first = view && !view->isAtRest() ? view : nullptr;
  if (first) {
    for (const auto& child : children_)
      if (child->view_ == first) child->collectPictures(out);
  }
  const auto later = [first](const Node& child) { return !first || child.view_ != first; };
  std::size_t i = 0;
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i)
    if (later(*children_[i])) children_[i]->collectPictures(out);
  if (const Texture* picture = pictureToDraw()) out.push_back(picture);
  for (; i < children_.size(); ++i)
    if (later(*children_[i])) children_[i]->collectPictures(out);
}

}  // namespace engine
