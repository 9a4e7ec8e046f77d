#pragma once
// A button made of pictures: the normal picture, and the selected one shown while a finger holds it. A press
// (a touch that began and ended on the item) calls the item's callback with the item.

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite;

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem&)>;

  // Both pictures from files; either may be missing (reported on the log), leaving an empty picture.
  static std::unique_ptr<MenuItem> create(Engine& engine, const std::string& normalFile,
                                          const std::string& selectedFile, Callback onPress);

  MenuItem(Engine& engine, std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> selected, Callback onPress);
  ~MenuItem() override;
  std::string_view typeName() const override { return "MenuItem"; }

  // A disabled item takes no presses: touches on it go through to the layer.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Replaces the normal picture (the selected one stays); the item takes the new picture's size.
  void setNormalImage(std::unique_ptr<Sprite> normal);
  const Sprite* normalImage() const { return normal_.get(); }
  const Sprite* selectedImage() const { return selected_.get(); }
  // The picture shown now: the selected one while held, when it has one.
  const std::string& imageName() const;

  // Driven by the menu's touch handling.
  void select() { selected_state_ = true; }
  void unselect() { selected_state_ = false; }
  bool isSelected() const { return selected_state_; }
  void activate();
  // True when a window point lies on the item's picture (exact under rotation and scale).
  bool containsWorldPoint(Vec2 windowPoint) const;

 protected:
  void draw(RenderQueue& queue, const Affine& toWorld) const override;
  const Texture* pictureToDraw() const override;

 private:
  // The sprite whose picture is shown now, or none.
  const Sprite* shownSprite() const;
  std::unique_ptr<Sprite> normal_;
  std::unique_ptr<Sprite> selected_;
  Callback onPress_;
  bool enabled_ = true;
  bool selected_state_ = false;
};

}  // namespace engine
