#pragma once
// What every screen of the game shares: the window measured when the screen is built, the 1024 x 768 design
// space mapped onto it, pictures and buttons made from small definitions, the button sound and the press feedback.
//
// Screens derive from this class, so these four fields come first in each of them.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/design_point.h"
#include "engine/layer.h"

namespace engine {
class Menu;
class MenuItem;
class Node;
class Sprite;
}  // namespace engine

// The `at` of a picture that fills the window: it goes to the window's centre (half the window's size).
inline constexpr std::optional<DesignPoint> kFillsWindow = std::nullopt;

// One picture of a screen, or one button, as data. The views need only outlive the call that makes the node.
struct SpriteDefinition {
  std::string_view picture;
  // The node's name, which the scene dumps and the tests find it by.
  std::string_view name;
  // Where its centre goes, in design points (designPosition); kFillsWindow for the window's centre.
  std::optional<DesignPoint> at;
  // Among the layer's children; a button's place in its menu is the order it was added in instead.
  int z = 0;
  // True: the design scale (applyDesignScale). False: the picture's own size on every window.
  bool scaled = true;
};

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

  // Makes the picture, places, scales and names it, and adds it to this layer at its z-order. The sprite
  // belongs to the layer; the pointer observes it.
  engine::Sprite* addSprite(const SpriteDefinition& definition);
  // The same as a button of `menu`, showing the same picture while held, added after the menu's other items;
  // the definition's z is not used. The item belongs to the menu; the pointer observes it.
  engine::MenuItem* addButton(engine::Menu& menu, const SpriteDefinition& definition,
                              std::function<void(engine::MenuItem&)> onPress);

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
