#pragma once
// Drawing through SDL_Renderer, whichever renderer SDL picked: each picture a texture, and each run of quads of
// the last finished frame one SDL_RenderGeometryRaw call that reads colours and texture coordinates straight from
// the engine's vertices. Only the positions are moved, into the window's pixels (and pictures shown one texel to a
// pixel onto whole pixels, see whole_pixels.h).

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/backend/kept_frame.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/presented_drawing.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/drawing_backend.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class SdlDrawing final : public KeptFrameDrawing, public PresentedDrawing {
 public:
  // Draws with `renderer`, which must outlive this object.
  SdlDrawing(SDL_Renderer* renderer, MessageSink messages) : renderer_(renderer), messages_(std::move(messages)) {}

  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;

  KeptFrameDrawing& role() override { return *this; }
  bool inSoftware() const override { return false; }
  void show(const Letterbox& box, const SDL_Rect& frame) override;
  // Every texture's pixels are gone. Ids stay valid (destroyTexture accepts them) but draw nothing until the
  // engine makes them again.
  void dropLostTextures() override;

  std::size_t liveTextures() const override { return textures_.size(); }
  std::uint64_t texturesCreated() const override { return created_; }
  // SDL_RenderGeometryRaw calls the last show() made.
  std::size_t lastRuns() const override { return lastRuns_; }

 private:
  SDL_Renderer* renderer_;
  MessageSink messages_;
  struct Texture {
    SdlOwner<SDL_Texture> texture;  // null once lost
    int width, height;
    bool nearest = false;           // the scale mode it has
    std::uint64_t seenInFrame = 0;  // the last render() that drew it
    bool onlyCopies = false;        // in that render, every quad of it one texel to a pixel
  };
  // Moves the last finished frame's corners into the window's pixels (positions_, in the order of its vertices),
  // and finds out which textures it only copies.
  void placeCorners(const Letterbox& box);
  Texture* find(TextureId texture);
  std::unordered_map<TextureId, Texture> textures_;
  TextureId nextId_ = 1;
  std::uint64_t created_ = 0;
  std::vector<float> positions_;  // the frame's corners in pixels, x and y; kept between frames
  std::vector<int> indices_;      // two triangles a quad, for the longest run yet
  std::uint64_t renders_ = 0;
  std::size_t lastRuns_ = 0;
};

}  // namespace engine
