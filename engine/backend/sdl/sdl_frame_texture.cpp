#include "engine/backend/sdl/sdl_frame_texture.h"

#include <SDL.h>

namespace engine {

namespace {
// The formats whose pixels are four bytes in the order of ChannelOrder (on a little-endian machine), the fourth
// unused or alpha: a frame drawn in that order goes to the texture as it is.
ChannelOrder orderOf(std::uint32_t format) {
  return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888 ? ChannelOrder::Rgba
                                                                                : ChannelOrder::Bgra;
}

std::uint32_t frameFormatFor(SDL_Window* window) {
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "frames are drawn as little-endian words");
  const std::uint32_t format = SDL_GetWindowPixelFormat(window);
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888:
      return format;
    default:
      return SDL_PIXELFORMAT_ARGB8888;  // the renderer converts
  }
}
}  // namespace

SdlFrameTexture::SdlFrameTexture(SDL_Renderer* renderer, SDL_Window* window, MessageSink messages)
    : renderer_(renderer), messages_(std::move(messages)), format_(frameFormatFor(window)), order_(orderOf(format_)) {}

void SdlFrameTexture::show(const FrameBuffer& frame, const SDL_Rect& where) {
  if (frame.width <= 0 || frame.height <= 0) return;
  if (!texture_ || frame.width != width_ || frame.height != height_) {
    if (failed_ && frame.width == width_ && frame.height == height_) return;
    width_ = frame.width;
    height_ = frame.height;
    texture_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, width_, height_));
    failed_ = !texture_;
    if (failed_) {
      messages_(std::string("cannot make the texture a frame drawn in software is shown through: ") + SDL_GetError());
      return;
    }
    // Shown one pixel to one pixel and opaque: the frame's fourth byte means nothing.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(texture_.get(), nullptr, frame.pixels.data(), frame.width * 4);
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, &where);
}

void SdlFrameTexture::drop() {
  texture_.reset();
  failed_ = false;
}

}  // namespace engine
