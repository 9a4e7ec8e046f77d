#pragma once
// A view (camera) of a screen's scene: how much of the scene the window shows, and where. The scene is as big as
// the window (its points are the window points of the view at 1x); the view magnifies it from 1x to 3x and never
// shows past its edges. Nodes drawn through the view (Node::setDrawnThrough) zoom and move with it; the rest of the
// screen (its buttons, its panel) stays put. A touch's window point becomes a scene point through toScene, so a
// hit test against a node drawn through the view is the one the same spot of the scene would get at 1x.
//
// The view names its changes on the trace ("view ZOOM X Y": the zoom and the scene point at the window's centre),
// once per frame in which it moved (traceChange, called by the touch dispatcher after the frame's input).

#include "engine/geometry.h"

namespace engine {

class Engine;

class SceneView {
 public:
  static constexpr float kLeastZoom = 1;
  static constexpr float kMostZoom = 3;
  // What a notch of the mouse wheel multiplies the zoom by.
  static constexpr float kWheelNotch = 1.25f;

  // `sceneSize` in window points: the layer's size, which is the window's.
  SceneView(Engine& engine, Size sceneSize);

  float zoom() const { return zoom_; }
  bool isAtRest() const { return zoom_ == 1 && offset_.x == 0 && offset_.y == 0; }
  // From scene points to window points: a uniform scale by zoom() and a move.
  Affine transform() const { return {zoom_, 0, 0, zoom_, offset_.x, offset_.y}; }
  Vec2 toScene(Vec2 windowPoint) const;
  Vec2 toWindow(Vec2 scenePoint) const;
  // The scene point at the window's centre.
  Vec2 centre() const;
  // The part of the scene the window shows, in scene points.
  Rect shownPart() const;

  // Zoom (kept within 1x to 3x) with the scene point `scenePoint` under the window point `windowPoint`, as far as
  // the scene's edges allow. What a pinch and a drag do, frame by frame.
  void place(float zoom, Vec2 scenePoint, Vec2 windowPoint);
  // The zoom multiplied by `factor`, the scene point under `windowPoint` kept there (the mouse wheel).
  void zoomAt(float factor, Vec2 windowPoint);
  // The picture moved by `windowDelta` (a drag), as far as the edges allow.
  void panBy(Vec2 windowDelta);
  // The given zoom with `sceneCentre` at the window's centre, as far as the edges allow.
  void show(float zoom, Vec2 sceneCentre);
  // Back to 1x, the whole scene shown.
  void reset() { show(1, {size_.width * 0.5f, size_.height * 0.5f}); }
  // Moves the view (keeping its zoom) so that the scene box is shown whole, centred on it where it was not. The
  // window's lowest `coveredBelow` points are hidden by what the screen draws over its scene (a panel).
  void bringIntoView(Rect sceneBox, float coveredBelow = 0);

  // Writes the "view" trace line when the view has changed since the last one.
  void traceChange();

 private:
  void keepWithinScene();

  Engine& engine_;
  Size size_;
  float zoom_ = 1;
  Vec2 offset_;  // where the scene's origin lies in window points: from (W (1 - zoom), H (1 - zoom)) to (0, 0)
  float tracedZoom_ = 1;
  Vec2 tracedOffset_;
};

}  // namespace engine
