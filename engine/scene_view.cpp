/*
 * Maps between scene and window points with one zoom and one offset (window = scene * zoom +
 * offset), and moves the view by changing that pair. A pan shifts the offset directly and the
 * other moves go through place; both end in keepWithinScene, which clamps the offset for the
 * current zoom. traceChange compares the pair with the last one it recorded, so several moves
 * between two calls give one line.
 */
#include "engine/scene_view.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

SceneView::SceneView(Engine& engine, Size sceneSize) : engine_(engine), size_(sceneSize) {}

// At rest the points are handed back untouched, so that play at 1x is the same to the last bit as without a view.
Vec2 SceneView::toScene(Vec2 windowPoint) const {
  if (isAtRest()) return windowPoint;
  return {(windowPoint.x - offset_.x) / zoom_, (windowPoint.y - offset_.y) / zoom_};
}

Vec2 SceneView::toWindow(Vec2 scenePoint) const {
  if (isAtRest()) return scenePoint;
  return {scenePoint.x * zoom_ + offset_.x, scenePoint.y * zoom_ + offset_.y};
}

Vec2 SceneView::centre() const { return toScene({size_.width * 0.5f, size_.height * 0.5f}); }

Rect SceneView::shownPart() const {
  const Vec2 low = toScene({0, 0});
  const Vec2 high = toScene({size_.width, size_.height});
  return {low.x, low.y, high.x, high.y};
}

void SceneView::keepWithinScene() {
  // At zoom 2 in a window 800 wide the offset may run from -800 to 0. The zoom must be at least 1,
  // or the lower bound would pass the upper one.
  offset_.x = std::clamp(offset_.x, size_.width * (1 - zoom_), 0.0f);
  offset_.y = std::clamp(offset_.y, size_.height * (1 - zoom_), 0.0f);
  // Exactly at rest at 1x, whatever rounding the arithmetic above left.
  if (zoom_ == 1) offset_ = {};
}

void SceneView::place(float zoom, Vec2 scenePoint, Vec2 windowPoint) {
  zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
  offset_ = {windowPoint.x - scenePoint.x * zoom_, windowPoint.y - scenePoint.y * zoom_};
  keepWithinScene();
}

void SceneView::zoomAt(float factor, Vec2 windowPoint) { place(zoom_ * factor, toScene(windowPoint), windowPoint); }

void SceneView::panBy(Vec2 windowDelta) {
  offset_ = {offset_.x + windowDelta.x, offset_.y + windowDelta.y};
  keepWithinScene();
}

void SceneView::show(float zoom, Vec2 sceneCentre) {
  place(zoom, sceneCentre, {size_.width * 0.5f, size_.height * 0.5f});
}

void SceneView::bringIntoView(Rect sceneBox, float coveredBelow) {
  const Vec2 low = toScene({0, coveredBelow});
  const Vec2 high = toScene({size_.width, size_.height});
  if (sceneBox.minX >= low.x && sceneBox.maxX <= high.x && sceneBox.minY >= low.y && sceneBox.maxY <= high.y) return;
  // With a height of 600 and 100 covered, the box's centre goes to y 350, the middle of the
  // uncovered part.
  place(zoom_, {(sceneBox.minX + sceneBox.maxX) * 0.5f, (sceneBox.minY + sceneBox.maxY) * 0.5f},
        {size_.width * 0.5f, (size_.height + coveredBelow) * 0.5f});
}

void SceneView::traceChange() {
  if (zoom_ == tracedZoom_ && offset_.x == tracedOffset_.x && offset_.y == tracedOffset_.y) return;
  // Recorded even with the trace off, so turning it on later does not report an old move.
  tracedZoom_ = zoom_;
  tracedOffset_ = offset_;
  if (!engine_.trace().enabled()) return;
  const Vec2 c = centre();
  engine_.trace().event("view %.2f %.1f %.1f", static_cast<double>(zoom_), static_cast<double>(c.x),
                        static_cast<double>(c.y));
}

}  // namespace engine
