#pragma once
// How a frame drawn in software reaches the window: one streaming texture of the frame's size, in the window's
// own pixel format where that is one of 8-bit channels (so that showing it is a copy), updated from the frame and
// copied one pixel to one pixel onto the frame's place in the window.

#include <cstdint>
#include <string>

#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/backend/software/frame_buffer.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Window;

namespace engine {

class SdlFrameTexture {
 public:
  // Shows frames through `renderer` (which must outlive this object) into `window`'s pixels.
  SdlFrameTexture(SDL_Renderer* renderer, SDL_Window* window, MessageSink messages);

  // The byte order frames must be drawn in.
  ChannelOrder order() const { return order_; }
  // Copies the frame onto `where` (of its size) in the renderer's output. When no texture can be made for it the
  // reason is said once and nothing is shown.
  void show(const FrameBuffer& frame, const SDL_Rect& where);
  // The render device was reset: the texture is made again on the next show().
  void drop();

 private:
  SDL_Renderer* renderer_;
  MessageSink messages_;
  std::uint32_t format_;
  ChannelOrder order_;
  SdlOwner<SDL_Texture> texture_;
  int width_ = 0, height_ = 0;
  bool failed_ = false;  // for this size: said once
};

}  // namespace engine
