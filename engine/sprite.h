#pragma once
// A picture from a file. Its content size is the picture's size in points.

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
 public:
  // A sprite of a picture in the asset folder. A missing or unreadable picture gives an empty sprite
  // (size 0, draws nothing) and one log line naming the file.
  static std::unique_ptr<Sprite> create(Engine& engine, const std::string& fileName);

  Sprite(Engine& engine, TextureHandle texture, std::string fileName);
  std::string_view typeName() const override { return "Sprite"; }

  const std::string& fileName() const { return fileName_; }
  const TextureHandle& texture() const { return texture_; }
  // Colour that tints the picture (white keeps it as drawn).
  void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }

 protected:
  void draw(RenderQueue& queue, const Affine& toWorld) const override;
  const Texture* pictureToDraw() const override { return texture_.get(); }

 private:
  TextureHandle texture_;
  std::string fileName_;
  Color3B color_;
};

}  // namespace engine
