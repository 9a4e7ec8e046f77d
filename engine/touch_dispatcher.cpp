/*
 * Turns one input event into calls on menu items and layers. Each dispatch first brings the flat
 * lists of menus and layers up to date, then sends a back key straight to the layers that accept
 * keys. Touches are checked one by one against claims_, which ties a finger to its menu from one
 * event to the next. Those without a claim gather in remaining_ and reach the layers only after
 * the menu items' handlers have run.
 */
#include "engine/touch_dispatcher.h"

#include <cassert>

#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/menu_item.h"

namespace engine {

// The collected lists stay as they are: reset may come from a handler that dispatch is still iterating over.
void TouchDispatcher::reset() {
  claims_.clear();
  // Makes the next dispatch collect again even if a new scene happens to sit at the old one's
  // address.
  collectedScene_ = nullptr;
}

// Visits parents before children and siblings in order, which the backwards search through menus_
// in dispatch relies on. A node of both types enters both lists.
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
        if (claim == claims_.end()) {
          remaining_.push_back(touch);
          break;
        }
        MenuItem* now = claim->second.menu->itemAt(point);
        if (now != claim->second.item) {
          if (claim->second.item) claim->second.item->unselect();
          if (now) now->select();
          // The claim stays even when this is null, so the finger can slide back or on to another
          // item of the same menu, and its moves still don't reach the layers.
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
        // Erased before activate, since the handler may call reset, which clears claims_; the two
        // pointers are copied first because erasing invalidates the iterator.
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
    switch (event.phase) {
      case TouchPhase::Began:
        layer->touchesBegan(remaining_);
        break;
      case TouchPhase::Moved:
        layer->touchesMoved(remaining_);
        break;
      case TouchPhase::Ended:
        layer->touchesEnded(remaining_);
        break;
      case TouchPhase::Cancelled:
        layer->touchesCancelled(remaining_);
        break;
    }
  }
}

}  // namespace engine
