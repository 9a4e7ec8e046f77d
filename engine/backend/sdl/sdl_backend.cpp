#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/backend/image_file.h"

namespace engine {

namespace {
SDL_BlendMode blendMode(Blend blend) { return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Corners in the order the engine gives them: bottom-left, bottom-right, top-right, top-left.
bool isUpright(const SDL_Vertex* q) {
  return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
         q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x &&
         q[0].position.x < q[1].position.x && q[3].position.y < q[0].position.y;
}

// True when the quad shows the texture's pixels one to one (within a hundredth of a pixel).
bool atOwnSize(const SDL_Vertex* q, int width, int height) {
  const float w = (q[1].tex_coord.x - q[0].tex_coord.x) * static_cast<float>(width);
  const float h = (q[0].tex_coord.y - q[3].tex_coord.y) * static_cast<float>(height);
  return std::fabs(q[1].position.x - q[0].position.x - w) < 0.01f &&
         std::fabs(q[0].position.y - q[3].position.y - h) < 0.01f;
}

// Texture coordinate c of a texture `size` texels across, moved to the middle of the texel it starts; the far
// edge stays 1 (SDL refuses coordinates beyond), which comes back as the whole size exactly.
float toTexelMiddle(float c, int size) {
  const float texels = static_cast<float>(size);
  return std::min(1.0f, (std::round(c * texels) + 0.5f) / texels);
}

void snapToWholePixels(SDL_Vertex* q, int width, int height) {
  if (!isUpright(q) || !atOwnSize(q, width, height)) return;
  // The top-left corner goes to the pixel it lies in, as SDL's own copy of a rectangle truncates it.
  const float dx = std::floor(q[0].position.x) - q[0].position.x;
  const float dy = std::floor(q[3].position.y) - q[3].position.y;
  for (int i = 0; i < 4; ++i) {
    q[i].position.x = std::floor(q[i].position.x + dx + 0.5f);
    q[i].position.y = std::floor(q[i].position.y + dy + 0.5f);
    // SDL turns the texture rectangle into whole texels by truncating coordinate x size: a glyph's edge at
    // texel 2 of an atlas 237 texels high comes back as 1.9999999, the rectangle loses a texel, no longer
    // matches the quad and takes the scaled blit. The middle of the edge's texel truncates to the texel itself.
    q[i].tex_coord.x = toTexelMiddle(q[i].tex_coord.x, width);
    q[i].tex_coord.y = toTexelMiddle(q[i].tex_coord.y, height);
  }
}

// Whether a textured quad is given to SDL as a rectangle to copy, or not. SDL copies a rectangle through the
// texture's own tint, which it sets to the quad's colour, and rebuilds the texture's blit (allocating) whenever
// the tint switches on or off: a page's faded thumbnails beside its buttons, a black score beside white labels,
// every frame. So a tinted quad at its own size is not: the backend blends it itself from the picture's kept
// pixels, or gives it to SDL as two triangles, which carry their tint in their corners and leave the texture's
// alone. Nor is a quad turned by half a turn, which SDL would copy through its rotating copy, making temporary
// surfaces each time. A tinted quad scaled stays a rectangle, for SDL's filtering.
bool copiedAsRectangle(const SDL_Vertex* q, int width, int height) {
  if (!isUpright(q)) return false;
  bool tinted = false;
  for (int i = 0; i < 4; ++i) tinted = tinted || (q[i].color.r & q[i].color.g & q[i].color.b & q[i].color.a) != 255;
  return !tinted || !atOwnSize(q, width, height);
}

// The same colour at every corner: a sprite's or a glyph's tint, which the backend can draw itself.
bool evenlyTinted(const SDL_Vertex* q) {
  for (int i = 1; i < 4; ++i)
    if (std::memcmp(&q[i].color, &q[0].color, sizeof q[0].color) != 0) return false;
  return true;
}

// SDL's software renderer takes two triangles for a rectangle to copy when they share a diagonal from the top
// left to the bottom right, whatever their texture coordinates say: a quad to be drawn as triangles must share
// the other one, from the top right to the bottom left, or a quarter-turned quad would be copied unturned.
bool sharesRisingDiagonal(const SDL_Vertex& a, const SDL_Vertex& b) {
  return (a.position.x - b.position.x) * (a.position.y - b.position.y) < 0;
}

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
  SdlOwner<SDL_Window> window(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               config.width, config.height, flags));
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // Any renderer the system offers (SDL_RENDER_DRIVER picks one), synchronised to the display when it can be;
  // the dummy video driver has only the software renderer.
  SdlOwner<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(window), std::move(renderer), config.messages));
}

SdlBackend::SdlBackend(SdlOwner<SDL_Window> window, SdlOwner<SDL_Renderer> renderer, MessageSink messages)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      messages_(messages),
      text_(messages),
      sound_(messages),
      platform_(messages) {
  SDL_RendererInfo info{};
  plainDrawing_ = std::getenv("HO_SDL_PLAIN_DRAWING") != nullptr;
  drawsDirectly_ =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

// The textures go before their renderer, the renderer before its window, and all of them before the video
// subsystem they were made with; text and sound close their own libraries afterwards.
SdlBackend::~SdlBackend() {
  textures_.clear();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

TextureId SdlBackend::createTexture(const Image& image) {
  const std::size_t bytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < bytes) return 0;
  SdlOwner<SDL_Texture> texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
  if (!texture) {
    messages_(std::string("cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4);
  // Pictures are stretched to windows of every size: filter them rather than repeat pixels.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  const TextureId id = nextId_++;
  const bool opaque = allOpaque(image, bytes);
  std::shared_ptr<PremultipliedPicture> translucent;
  // A quarter of a window or more: the pictures whose blending through SDL costs a frame milliseconds.
  // (Pictures the backend keeps as pixels, a level's page among them, are drawn from those instead.)
  if (drawsDirectly_ && !opaque && image.width * image.height >= 512 * 384 &&
      (image.width > kKeptSide || image.height > kKeptSide))
    if (const SDL_Surface* window = SDL_GetWindowSurface(window_.get()); canDrawDirectly(window))
      translucent = std::make_shared<PremultipliedPicture>(PremultipliedPicture::start(image, *window));
  if (translucent) premultiplying_.push_back(id);
  std::shared_ptr<const SmallPicture> small;
  if (drawsDirectly_ && image.width <= kKeptSide && image.height <= kKeptSide)
    small = std::make_shared<const SmallPicture>(SmallPicture{image.width, image.height, image.rgba});
  textures_.emplace(
      id, Texture{std::move(texture), opaque, image.width, image.height, std::move(translucent), std::move(small)});
  ++created_;
  return id;
}

void SdlBackend::destroyTexture(TextureId texture) {
  const auto found = textures_.find(texture);
  if (found == textures_.end()) return;
  textures_.erase(found);
}

void SdlBackend::dropLostTextures() {
  for (auto& [id, entry] : textures_) entry.texture.reset();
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
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return Letterbox::fit(finished_.size, w, h);
}

float SdlBackend::pixelsPerCoordinate() const {
  int pixels = 0, coordinates = 0, unused = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, &unused);
  SDL_GetWindowSize(window_.get(), &coordinates, &unused);
  return coordinates > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(coordinates) : 1.0f;
}

// A slice a frame of the large translucent pictures not laid out yet, oldest first: a whole-window backdrop is
// ready six frames after it was made (a board's or popup's, made ahead of its screen, long before it is shown).
void SdlBackend::premultiplyAhead() {
  std::erase_if(premultiplying_, [this](TextureId id) {
    const auto found = textures_.find(id);
    return found == textures_.end() || found->second.translucent->ready();
  });
  if (!premultiplying_.empty()) textures_.at(premultiplying_.front()).translucent->premultiplyRows(kRowsAFrame);
}

void SdlBackend::render() {
  premultiplyAhead();
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  drawCalls_ = 0;
  copiedCalls_ = 0;
  const Letterbox box = letterbox();
  if (box.scale <= 0) return;
  for (const QuadRun& run : finished_.runs) {
    SDL_Texture* texture = nullptr;
    const Texture* entry = nullptr;
    bool opaque = false;
    if (run.texture != 0) {
      const auto found = textures_.find(run.texture);
      if (found == textures_.end() || !found->second.texture) continue;  // lost in a device reset, not re-created yet
      entry = &found->second;
      texture = entry->texture.get();
      opaque = entry->opaque && run.blend == Blend::Normal;
    }
    if (drawsDirectly_ && !plainDrawing_ &&
        (drawDirectly(run, entry, box) || (entry && entry->small && entry->width <= kParticleSide &&
                                           entry->height <= kParticleSide && drawSmallPictureRun(run, *entry, box)))) {
      ++drawCalls_;
      continue;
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
      SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(run.blend));
    // The window's pixels, when this run's tinted quads at their own size are drawn into them here.
    SDL_Surface* direct = entry && entry->small && !plainDrawing_ ? surfaceToDrawInto() : nullptr;
    for (std::size_t q = 0; q < quads; ++q) {
      // Corners go around each quad from its bottom-left. The two triangles share the diagonal from the
      // bottom-right corner to the top-left one: SDL's software renderer copies such an upright pair as one
      // rectangle, exactly, where its triangle filling smears large pictures. A turned quad's diagonal is
      // another one, and it is drawn as triangles, which keeps the turn. Plain colour rectangles would be
      // filled with normal blending whatever was asked, so additive ones take the other diagonal.
      const int first = static_cast<int>(q * 4);
      SDL_Vertex* corners = &pixels_[q * 4];
      const bool asTriangles = texture && !plainDrawing_ && !copiedAsRectangle(corners, entry->width, entry->height);
      if (asTriangles && direct && isUpright(corners) && evenlyTinted(corners)) {
        // What SDL has been given so far goes first.
        if (!indices_.empty())
          SDL_RenderGeometry(renderer_.get(), texture, pixels_.data(), static_cast<int>(pixels_.size()),
                             indices_.data(), static_cast<int>(indices_.size()));
        indices_.clear();
        SDL_RenderFlush(renderer_.get());
        drawTintedQuad(direct, *entry->small, corners, run.blend);
        continue;
      }
      // An upright picture at its own size but at a fractional pixel position would take SDL's scaled blit
      // (slower, and it allocates); moved by less than half a pixel onto whole pixels it is copied one to one.
      if (texture && !plainDrawing_) snapToWholePixels(corners, entry->width, entry->height);
      if (asTriangles ? sharesRisingDiagonal(corners[1], corners[3]) : texture || run.blend == Blend::Normal)
        indices_.insert(indices_.end(), {first, first + 1, first + 3, first + 1, first + 2, first + 3});
      else
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!indices_.empty())
      SDL_RenderGeometry(renderer_.get(), texture, pixels_.data(), static_cast<int>(pixels_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
    ++drawCalls_;
    if (texture && opaque) ++copiedCalls_;
  }
}

bool SdlBackend::drawDirectly(const QuadRun& run, const Texture* texture, const Letterbox& box) {
  if (run.vertexCount != 4 || run.blend != Blend::Normal) return false;
  if (texture && !texture->translucent) return false;
  SDL_Vertex q[4];
  for (int i = 0; i < 4; ++i) {
    const Vertex& v = finished_.vertices[run.firstVertex + static_cast<std::uint32_t>(i)];
    const Vec2 p = box.toPixel({v.x, v.y});
    q[i] = SDL_Vertex{{p.x, p.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    if (std::memcmp(&q[i].color, &q[0].color, sizeof q[0].color) != 0) return false;
  }
  if (!isUpright(q)) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  if (!texture) {
    // A grey or black over the whole window: the fade.
    const SDL_Color& c = q[0].color;
    if (c.r != c.g || c.g != c.b) return false;
    if (q[0].position.x > 0 || q[3].position.y > 0 || q[1].position.x < static_cast<float>(w) ||
        q[0].position.y < static_cast<float>(h))
      return false;
  } else {
    const SDL_Color& c = q[0].color;
    if ((c.r & c.g & c.b & c.a) != 255 || !atOwnSize(q, texture->width, texture->height)) return false;
    if (q[0].tex_coord.x != 0 || q[3].tex_coord.y != 0 || q[1].tex_coord.x != 1 || q[0].tex_coord.y != 1) return false;
  }
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!canDrawDirectly(surface) || surface->w != w || surface->h != h) return false;
  SDL_RenderFlush(renderer_.get());  // what SDL has queued goes first
  if (!texture) {
    blendGreyOverSurface(surface, q[0].color.r, q[0].color.a);
  } else {
    texture->translucent->premultiplyRows(texture->height);  // the rows not done yet, if drawn that soon
    blendPictureOverSurface(surface, *texture->translucent, static_cast<int>(std::lround(q[3].position.x)),
                            static_cast<int>(std::lround(q[3].position.y)));
  }
  return true;
}

bool SdlBackend::drawSmallPictureRun(const QuadRun& run, const Texture& texture, const Letterbox& box) {
  // A particle effect: several quads, none a plain copy (those SDL does as well).
  const std::uint32_t quads = run.vertexCount / 4;
  if (quads < 4) return false;
  for (std::uint32_t k = 0; k < quads; ++k) {
    SDL_Vertex q[4];
    for (std::uint32_t i = 0; i < 4; ++i) {
      const Vertex& v = finished_.vertices[run.firstVertex + k * 4 + i];
      const Vec2 p = box.toPixel({v.x, v.y});
      q[i] = SDL_Vertex{{p.x, p.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    if (isUpright(q) && atOwnSize(q, texture.width, texture.height)) return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!canDrawDirectly(surface) || surface->w != w || surface->h != h) return false;
  SDL_RenderFlush(renderer_.get());
  for (std::uint32_t k = 0; k < quads; ++k) {
    PixelCorner corners[4];
    const Vertex& first = finished_.vertices[run.firstVertex + k * 4];
    for (std::uint32_t i = 0; i < 4; ++i) {
      const Vertex& v = finished_.vertices[run.firstVertex + k * 4 + i];
      const Vec2 p = box.toPixel({v.x, v.y});
      corners[i] = {p.x, p.y, v.u, v.v};
    }
    const std::uint8_t tint[4] = {first.r, first.g, first.b, first.a};
    drawPictureQuad(surface, *texture.small, corners, tint, run.blend == Blend::Additive);
  }
  return true;
}

SDL_Surface* SdlBackend::surfaceToDrawInto() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  return drawsDirectly_ && canDrawDirectly(surface) && surface->w == w && surface->h == h ? surface : nullptr;
}

void SdlBackend::drawTintedQuad(SDL_Surface* surface, const SmallPicture& picture, const SDL_Vertex* q, Blend blend) {
  // Corner 3 is the top-left one; the corner lands on the pixel it lies in, as SDL's copy puts it.
  const TexelRectangle from{static_cast<int>(std::lround(q[3].tex_coord.x * static_cast<float>(picture.width))),
                            static_cast<int>(std::lround(q[3].tex_coord.y * static_cast<float>(picture.height))),
                            static_cast<int>(std::lround(q[1].position.x - q[3].position.x)),
                            static_cast<int>(std::lround(q[1].position.y - q[3].position.y))};
  const std::uint8_t tint[4] = {q[0].color.r, q[0].color.g, q[0].color.b, q[0].color.a};
  blendTintedRectangle(surface, picture, from, static_cast<int>(std::floor(q[3].position.x)),
                       static_cast<int>(std::floor(q[3].position.y)), tint, blend == Blend::Additive);
}

void SdlBackend::present() {
  render();
  SDL_RenderPresent(renderer_.get());
}

bool SdlBackend::saveScreenshot(const std::string& path, std::string& error) {
  render();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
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
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
