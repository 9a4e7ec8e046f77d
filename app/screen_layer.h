#pragma once
// What every screen of the game shares: the window measured when the screen is built, the 1024 x 768 design
// space mapped onto it, the button sound and the press feedback.
//
// Screens derive from this class, so these four fields come first in each of them.

#include <string>

#include "engine/layer.h"

namespace engine {
class Node;
}

class ScreenLayer : public engine::Layer {
 public:
  explicit ScreenLayer(engine::Engine& engine) : engine::Layer(engine) {}

  // Plays the button tap sound when the sound is on.
  void clickedSound();
  // The press feedback: a uniform pop to (scaleX + scaleY) * factor / 2, then back to (scaleX + scaleY) / 2,
  // each step taking stepSeconds. The node keeps that uniform scale afterwards.
  void pressPop(engine::Node& node, double factor, float stepSeconds);

  // The window point of a design point: scaleX * x and scaleY * y, each product formed in double precision from
  // the float scale factors and rounded to a float.
  engine::Vec2 designPosition(double x, double y) const;
  // The same with single-precision products, for design constants without a fraction.
  engine::Vec2 designPositionF(float x, float y) const;
  // The centre of the window, where full-screen pictures go.
  engine::Vec2 windowCentre() const { return {winSize.width * 0.5f, winSize.height * 0.5f}; }
  // Gives a node the design scale: scaleX across, scaleY up.
  void applyDesignScale(engine::Node& node) const;

  // Stores the location of a touch, in window coordinates, in touchPoint.
  void storeTouchPoint(const engine::TouchSet& touches);
  // The default for moved and ended touches: store the point; ended also logs it.
  void touchesMoved(const engine::TouchSet& touches) override;
  void touchesEnded(const engine::TouchSet& touches) override;

  engine::Vec2 touchPoint;
  engine::Size winSize;
  float scaleX = 0;
  float scaleY = 0;

 protected:
  // Reads the director's window size into winSize and works out scaleX and scaleY from it.
  void measureWindow();
};
