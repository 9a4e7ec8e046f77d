#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <memory>

#include "engine/backend/image_file.h"

namespace engine {

namespace {
SDL_BlendMode blendMode(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

bool allOpaque(const Image& image, std::size_t bytes) {
  for (std::size_t i = 3; i < bytes; i += 4)
    if (image.rgba[i] != 255) return false;
  return true;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlWindowConfig& config, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config.width, config.height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Any renderer the system offers (SDL_RENDER_DRIVER picks one), synchronised to the display when it can be;
  // the dummy video driver has only the software renderer.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, config.messages));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, MessageSink messages)
    : window_(window), renderer_(renderer), messages_(messages), text_(messages), sound_(messages), links_(messages) {}

SdlBackend::~SdlBackend() {
  for (auto& [id, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::optional<Image> SdlBackend::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

TextureId SdlBackend::createTexture(const Image& image) {
  const std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < bytes) return 0;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    messages_(std::string("cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  // Pictures are stretched to windows of every size: filter them rather than repeat pixels.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const TextureId id = nextId_++;
  textures_.emplace(id, Texture{texture, allOpaque(image, bytes)});
  ++created_;
  return id;
}

void SdlBackend::destroyTexture(TextureId texture) {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  if (found->second.texture) SDL_DestroyTexture(found->second.texture);
  textures_.erase(found);
}

void SdlBackend::dropLostTextures() {
  for (auto& [id, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
}

Size SdlBackend::measureText(const std::string& text, const std::string& font, float size) {
  return text_.measure(text, font, size);
}

Image SdlBackend::renderText(const std::string& text, const std::string& font, float size) {
  return text_.render(text, font, size);
}

void SdlBackend::beginFrame(Size framePoints) {
  building_.size = framePoints;
  building_.runs.clear();
  building_.vertices.clear();
}

void SdlBackend::drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) {
  building_.runs.push_back({texture, blend, static_cast<std::uint32_t>(building_.vertices.size()),
                            static_cast<std::uint32_t>(vertices.size())});
  building_.vertices.insert(building_.vertices.end(), vertices.begin(), vertices.end());
}

void SdlBackend::endFrame() { std::swap(building_, finished_); }

Letterbox SdlBackend::letterbox() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Letterbox::fit(finished_.size, w, h);
}

float SdlBackend::pixelsPerCoordinate() const {
  int pixels = 0, coordinates = 0, unused = 0;
  SDL_GetRendererOutputSize(renderer_, &pixels, &unused);
  SDL_GetWindowSize(window_, &coordinates, &unused);
  return coordinates > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(coordinates) : 1.0f;
}

void SdlBackend::render() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  drawCalls_ = 0;
  copiedCalls_ = 0;
  const Letterbox box = letterbox();
  if (box.scale <= 0) return;
  for (const Run& run : finished_.runs) {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    if (run.texture != 0) {
      const auto found = textures_.find(run.texture);
      if (found == textures_.end() || !found->second.texture) continue;  // lost in a device reset, not re-created yet
      texture = found->second.texture;
      opaque = found->second.opaque && run.blend == Blend::Normal;
    }
    const std::size_t quads = run.vertexCount / 4;
    pixels_.resize(quads * 4);
    indices_.clear();
    for (std::size_t i = 0; i < quads * 4; ++i) {
      const Vertex& v = finished_.vertices[run.firstVertex + i];
      const Vec2 p = box.toPixel({v.x, v.y});
      pixels_[i] = SDL_Vertex{{p.x, p.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
      opaque = opaque && (v.r & v.g & v.b & v.a) == 255;
    }
    // An opaque picture untinted at full opacity blends to exactly its own pixels, so it is copied: the
    // software renderer blends a 1024 x 768 picture in about 1.6 ms and copies it in 0.4 ms.
    if (texture)
      SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : blendMode(run.blend));
    else
      SDL_SetRenderDrawBlendMode(renderer_, blendMode(run.blend));
    for (std::size_t q = 0; q < quads; ++q) {
      // Corners go around each quad from its bottom-left. The two triangles share the diagonal from the
      // bottom-right corner to the top-left one: SDL's software renderer copies such an upright pair as one
      // rectangle, exactly, where its triangle filling smears large pictures. A turned quad's diagonal is
      // another one, and it is drawn as triangles, which keeps the turn. Plain colour rectangles would be
      // filled with normal blending whatever was asked, so additive ones take the other diagonal.
      const int first = static_cast<int>(q * 4);
      if (texture || run.blend == Blend::Normal)
        indices_.insert(indices_.end(), {first, first + 1, first + 3, first + 1, first + 2, first + 3});
      else
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer_, texture, pixels_.data(), static_cast<int>(pixels_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    if (texture && opaque) ++copiedCalls_;
  }
}

void SdlBackend::present() {
  render();
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string& error) {
  render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The alpha of the window's pixels means nothing: the picture is opaque.
  const auto* bytes = static_cast<const std::uint8_t*>(shot->pixels);
  Image picture;
  picture.width = w;
  picture.height = h;
  picture.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c)
        picture.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + c] = c == 3 ? 255 : bytes[y * shot->pitch + x * 4 + c];
  return saveImageFile(picture, path, error);
}

void SdlBackend::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::playMusic(const std::string& path, bool loop) { sound_.playMusic(path, loop); }
void SdlBackend::stopMusic(bool releaseData) { sound_.stopMusic(releaseData); }
void SdlBackend::pauseMusic() { sound_.pauseMusic(); }
void SdlBackend::resumeMusic() { sound_.resumeMusic(); }
void SdlBackend::playEffect(const std::string& path) { sound_.playEffect(path); }
void SdlBackend::stopAllEffects() { sound_.stopAllEffects(); }
void SdlBackend::resumeAllEffects() { sound_.resumeAllEffects(); }
void SdlBackend::openLink(const std::string& text) { links_.open(text); }

}  // namespace engine
