/*
 * Routes one input event at a time through a scene. The back key goes to layers with the keypad on
 * and view requests to scene views, while touches are offered to the menus first: one that begins
 * on an item leaves a claim under its id, which the later phases look up. What no menu claims
 * gathers in remaining_ and goes to the layers with touches on, directly or through their
 * ViewGestures. Both dispatch and afterInput refresh the collected lists before using them.
 */
#include "engine/touch_dispatcher.h"

#include <cassert>
#include <cmath>

#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene_view.h"

namespace engine {

// The collected lists stay as they are: reset may come from a handler that dispatch is still iterating over.
void TouchDispatcher::reset() {
  claims_.clear();
  // Makes the next collectIfChanged walk the tree even if a new scene sits at the old one's
  // address.
  collectedScene_ = nullptr;
}

// A parent is listed before its children and earlier siblings before later ones; dispatch relies
// on this order when it asks the menus backwards.
void TouchDispatcher::collect(Node& node) {
  if (auto* menu = dynamic_cast<Menu*>(&node)) menus_.push_back(menu);
  if (auto* layer = dynamic_cast<Layer*>(&node)) layers_.push_back(layer);
  for (const auto& child : node.children()) collect(*child);
}

void TouchDispatcher::collectIfChanged(Node& scene) {
  const std::uint64_t adopted = scene.engine().inputTreeVersion();
  if (collectedScene_ == &scene && collectedAt_ == adopted) return;
  menus_.clear();
  layers_.clear();
  collect(scene);
  collectedScene_ = &scene;
  collectedAt_ = adopted;
}

void TouchDispatcher::dispatch(Node& scene, const InputEvent& event) {
  assert((claims_.empty() || claimsScene_ == &scene) && "touch claims outlived their scene");
  claimsScene_ = &scene;
  collectIfChanged(scene);

  if (event.kind == InputEvent::Kind::BackKey) {
    for (Layer* layer : layers_)
      if (layer->isKeypadEnabled()) layer->keyBackClicked();
    return;
  }
  if (event.kind == InputEvent::Kind::View) {
    for (Layer* layer : layers_) {
      SceneView* view = layer->sceneView();
      if (!view || !layer->isTouchEnabled()) continue;
      const ViewRequest& r = event.view;
      Director& director = scene.engine().director();
      switch (r.kind) {
        case ViewRequest::Kind::ZoomAt:
          // The request's zoom is an exponent: 2 multiplies by kWheelNotch twice, and -2 gives the
          // inverse factor.
          view->zoomAt(std::pow(SceneView::kWheelNotch, r.zoom), director.convertToGL(r.point));
          break;
        case ViewRequest::Kind::PanBy:
          // A pan is an offset, not a position, so only its y is turned round: (10, 4) pans by
          // (10, -4).
          view->panBy({r.point.x, -r.point.y});
          break;
        case ViewRequest::Kind::Show:
          view->show(r.zoom, r.point);
          break;
      }
    }
    return;
  }

  Director& director = scene.engine().director();
  remaining_.clear();
  for (const Touch& touch : event.touches) {
    const Vec2 point = director.convertToGL(touch.locationInView);
    auto claim = claims_.find(touch.id);
    switch (event.phase) {
      case TouchPhase::Began: {
        if (claim != claims_.end()) continue;  // the same finger twice: keep the first
        MenuItem* item = nullptr;
        Menu* owner = nullptr;
        // Menus drawn later lie on top, so they are asked first.
        for (auto it = menus_.rbegin(); it != menus_.rend() && !item; ++it) {
          item = (*it)->itemAt(point);
          owner = *it;
        }
        if (item) {
          item->select();
          claims_[touch.id] = {owner, item};
        } else {
          remaining_.push_back(touch);
        }
        break;
      }
      case TouchPhase::Moved: {
        // A finger that began off the menus stays with the layers, even when it slides over an
        // item.
        if (claim == claims_.end()) {
          remaining_.push_back(touch);
          break;
        }
        // Only the claiming menu is asked, so a finger may slide from one of its items to another,
        // but not to another menu's.
        MenuItem* now = claim->second.menu->itemAt(point);
        if (now != claim->second.item) {
          if (claim->second.item) claim->second.item->unselect();
          if (now) now->select();
          claim->second.item = now;
        }
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: {
        if (claim == claims_.end()) {
          remaining_.push_back(touch);
          break;
        }
        MenuItem* held = claim->second.item;
        Menu* menu = claim->second.menu;
        // Erased before activate, with item and menu copied out first: a handler may call reset,
        // which clears claims_ and would leave this iterator dangling.
        claims_.erase(claim);
        if (!held) break;
        held->unselect();
        // Pressed only when the finger lifts on the item it holds, and the item can still take presses.
        if (event.phase == TouchPhase::Ended && menu->itemAt(point) == held) held->activate();
        break;
      }
    }
  }
  if (remaining_.empty()) return;
  for (Layer* layer : layers_) {
    if (!layer->isTouchEnabled()) continue;
    if (layer->viewGestures())
      deliverThroughView(*layer, event);
    else
      deliver(*layer, event.phase, remaining_);
  }
}

void TouchDispatcher::deliver(Layer& layer, TouchPhase phase, const TouchSet& touches) {
  switch (phase) {
    case TouchPhase::Began:
      layer.touchesBegan(touches);
      break;
    case TouchPhase::Moved:
      layer.touchesMoved(touches);
      break;
    case TouchPhase::Ended:
      layer.touchesEnded(touches);
      break;
    case TouchPhase::Cancelled:
      layer.touchesCancelled(touches);
      break;
  }
}

// A handler may switch the layer's touches off (a popup) between two deliveries: the rest then goes nowhere.
void TouchDispatcher::deliverThroughView(Layer& layer, const InputEvent& event) {
  deliveries_.clear();
  layer.viewGestures()->take(event.phase, remaining_, event.source, layer, deliveries_);
  for (const ViewGestures::Delivery& d : deliveries_)
    if (layer.isTouchEnabled()) deliver(layer, d.phase, d.touches);
}

void TouchDispatcher::afterInput(Node& scene, double dt) {
  // This frame's handlers may have added layers since the last dispatch, or no event may have come
  // at all.
  collectIfChanged(scene);
  for (Layer* layer : layers_) {
    ViewGestures* gestures = layer->viewGestures();
    if (!gestures) continue;
    deliveries_.clear();
    gestures->advance(dt, deliveries_);
    // Fingers still held after the advance are swallowed until they lift, so they cannot turn into
    // taps when touches come back on.
    if (!layer->isTouchEnabled()) gestures->forget();
    for (const ViewGestures::Delivery& d : deliveries_)
      if (layer->isTouchEnabled()) deliver(*layer, d.phase, d.touches);
    layer->sceneView()->traceChange();
  }
}

}  // namespace engine
