#include "engine/texture_cache.h"

#include <algorithm>
#include <new>

#include "engine/engine.h"
#include "engine/glyph_atlas.h"
#include "engine/node.h"

namespace engine {

namespace {
// Textures give their backend texture back when the last handle goes (a packed picture has none of its own).
std::shared_ptr<Texture> makeShared(DrawingBackend& backend, Texture texture) {
  return std::shared_ptr<Texture>(new Texture(std::move(texture)), [&backend](Texture* t) {
    if (t->id) backend.destroyTexture(t->id);
    delete t;
  });
}

Texture named(std::string source, int width, int height, TextureId id) {
  Texture texture;
  texture.source = std::move(source);
  texture.width = width;
  texture.height = height;
  texture.id = id;
  return texture;
}

std::size_t pixelBytes(const Texture& texture) { return std::size_t(texture.width) * texture.height * 4; }

// "256 MB", "3 MB", "256 KB": rounded, for a message.
std::string roughly(std::size_t bytes) {
  return bytes >= (std::size_t{1} << 20) ? std::to_string((bytes + (1u << 19)) >> 20) + " MB"
                                         : std::to_string((bytes + (1u << 9)) >> 10) + " KB";
}
}  // namespace

TextureCache::TextureCache(Engine& engine) : engine_(engine) {}

// The workers stop before the textures they would fill go.
TextureCache::~TextureCache() {
  loader_.reset();
  pictures_.clear();
}

TextureCache::Picture* TextureCache::find(const std::string& name) {
  const auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.name == name; });
  return found == pictures_.end() ? nullptr : &*found;
}

const TextureCache::Picture* TextureCache::find(const std::string& name) const {
  return const_cast<TextureCache*>(this)->find(name);
}

TextureCache::Picture* TextureCache::find(const Texture& texture) {
  const auto found =
      std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.texture.get() == &texture; });
  return found == pictures_.end() ? nullptr : &*found;
}

bool TextureCache::waitsForAnyDecode() const {
  return std::any_of(pictures_.begin(), pictures_.end(), [](const Picture& p) { return p.waitsForDecode(); });
}

bool TextureCache::placeInPage(Picture& picture, Texture& texture, const Image& image) {
  if (!picture.place) return false;
  const PagePlace place = std::move(*picture.place);
  picture.place.reset();
  // A picture whose header gave another size than its pixels is drawn alone.
  if (place.width != texture.width || place.height != texture.height) return false;
  const auto w = static_cast<float>(place.page->width()), h = static_cast<float>(place.page->height());
  texture.u0 = static_cast<float>(place.x) / w;
  texture.v0 = static_cast<float>(place.y) / h;
  texture.u1 = static_cast<float>(place.x + place.width) / w;
  texture.v1 = static_cast<float>(place.y + place.height) / h;
  texture.page = place.page;
  if (!image.rgba.empty()) texture.page->place(image, place.x, place.y);
  return true;
}

// A picture a screen shows now (`forUse`) may have the room of pictures kept for reuse; one decoded ahead may not.
bool TextureCache::takePixels(Picture& picture, int width, int height, bool forUse, std::string& error) {
  const std::size_t bytes = std::size_t(width) * height * 4;
  picture.pixels = budget_.take(bytes);
  if (!picture.pixels && forUse) {
    dropKept();
    picture.pixels = budget_.take(bytes);
  }
  if (picture.pixels) return true;
  error = "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels (" + roughly(bytes) +
          ") would take the pictures held past " + roughly(budget_.ceilingFor(bytes)) +
          (budget_.ceilingFor(bytes) < budget_.limit() ? ", the most for pictures over " + roughly(kLargePictureBytes)
                                                       : std::string()) +
          " (" + roughly(budget_.used()) + " now)";
  return false;
}

void TextureCache::dropKept() {
  pictures_.remove_if([this](const Picture& p) {
    if (p.kept() && p.waitsForDecode()) loader_->cancel(p.ticket);
    return p.kept();
  });
}

// A failed allocation fails the picture, like a damaged file: the game goes on without it.
bool TextureCache::decodeNow(Picture& picture, bool forUse, std::string& error) {
  const auto path = engine_.assetPath(picture.name);
  if (!path) {
    error = "not an asset name";
    return false;
  }
  try {
    // Counted from the header before anything is decoded; a file without a readable header is counted once decoded.
    if (const auto size = engine_.backend().platform.pictureSize(path->string());
        size && !takePixels(picture, size->width, size->height, forUse, error))
      return false;
    std::optional<Image> image = engine_.backend().platform.decodeImage(path->string(), error);
    if (!image) return false;
    if (!picture.pixels && !takePixels(picture, image->width, image->height, forUse, error)) return false;
    DrawingBackend& drawing = engine_.backend().drawing;
    if (Texture packed = named(picture.name, image->width, image->height, 0); placeInPage(picture, packed, *image)) {
      picture.texture = makeShared(drawing, std::move(packed));
    } else {
      const TextureId id = drawing.createTexture(*image);
      if (!id) {
        error = "the picture could not be made into a texture";
        return false;
      }
      picture.texture = makeShared(drawing, named(picture.name, image->width, image->height, id));
    }
  } catch (const std::bad_alloc&) {
    error = "there is not enough memory for it";
    return false;
  }
  picture.state = State::Uploaded;
  return true;
}

// Only the size is read now, and counted; the pixels follow on a worker. Files that are not PNG are decoded at once.
bool TextureCache::request(Picture& picture, bool forUse, std::string& error) {
  const auto path = engine_.assetPath(picture.name);
  if (!path) {
    error = "not an asset name";
    return false;
  }
  const std::optional<PictureSize> size = engine_.backend().platform.pictureSize(path->string());
  if (!size) return decodeNow(picture, forUse, error);
  if (!takePixels(picture, size->width, size->height, forUse, error)) return false;
  picture.texture = makeShared(engine_.backend().drawing, named(picture.name, size->width, size->height, 0));
  placeInPage(picture, *picture.texture, Image{});  // its place only: the pixels go there once decoded
  picture.ticket = loader_->request(path->string());
  picture.state = State::Decoding;
  return true;
}

void TextureCache::setLoading(TextureLoading loading, std::unique_ptr<PictureSource> source) {
  loading_ = loading;
  budget_.setLimit(loading.pictureBytes);
  loader_ = std::move(source);
}

bool TextureCache::waitingForPictures() const {
  if (!loader_ || loader_->canWait()) return false;
  return std::any_of(pictures_.begin(), pictures_.end(), [this](const Picture& p) {
    return p.inUse() && p.waitsForDecode() && !loader_->settled(p.ticket);
  });
}

void TextureCache::setLoading(TextureLoading loading) {
  loading_ = loading;
  budget_.setLimit(loading.pictureBytes);
  loader_.reset();
  if (loading_.decodeThreads > 0) {
    PlatformBackend& platform = engine_.backend().platform;
    loader_ = std::make_unique<PictureLoader>(
        [&platform](const std::string& path, std::string& error) { return platform.decodeImage(path, error); },
        loading_.decodeThreads);
  }
}

TextureHandle TextureCache::load(const std::string& fileName) {
  Picture* known = find(fileName);
  if (known && known->inUse()) return known->texture;
  if (known && known->kept()) {
    known->keptSince = 0;
    return known->texture;
  }
  if (known && known->state == State::Failed) return nullptr;  // reported when it first failed
  // A picture planned into a page moves to the end: pictures are uploaded ahead in the order they were loaded.
  if (known) {
    const auto at = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return &p == known; });
    pictures_.splice(pictures_.end(), pictures_, at);
  } else {
    known = &pictures_.emplace_back(fileName);
  }
  Picture& picture = *known;
  std::string error;
  if (!(loader_ ? request(picture, true, error) : decodeNow(picture, true, error))) {
    picture.state = State::Failed;
    picture.place.reset();
    picture.pixels.reset();
    engine_.log().problem("cannot load picture \"%s\": %s", fileName.c_str(), error.c_str());
    return nullptr;
  }
  return picture.texture;
}

bool TextureCache::contains(const std::string& fileName) const {
  const Picture* picture = find(fileName);
  return picture && picture->inUse();
}

void TextureCache::trimKept() {
  std::size_t bytes = bytesKept();
  while (bytes > loading_.keptBytes) {
    auto oldest = pictures_.end();
    for (auto p = pictures_.begin(); p != pictures_.end(); ++p)
      if (p->kept() && (oldest == pictures_.end() || p->keptSince < oldest->keptSince)) oldest = p;
    if (oldest == pictures_.end()) return;
    bytes -= pixelBytes(*oldest->texture);
    if (oldest->waitsForDecode()) loader_->cancel(oldest->ticket);
    pictures_.erase(oldest);
  }
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
  if (!loader_) return;
  for (const std::string& name : fileNames) {
    Picture* known = find(name);
    if (known && known->state != State::HeaderRead) continue;  // in use, kept, or reported already
    if (!known) known = &pictures_.emplace_back(name);
    std::string error;
    if (!request(*known, false, error)) {
      pictures_.remove_if([&](const Picture& p) { return &p == known; });  // reported when a screen loads it
      continue;
    }
    known->keptSince = ++releases_;
    trimKept();
  }
}

void TextureCache::packTogether(const std::vector<std::string>& fileNames) {
  pictures_.remove_if([](const Picture& p) { return p.state == State::HeaderRead; });
  std::vector<std::string> names;
  std::vector<PictureSize> sizes;
  for (const std::string& name : fileNames) {
    if (find(name)) continue;  // in use or kept: drawn alone; or reported already
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    const auto path = engine_.assetPath(name);
    if (!path) continue;
    const std::optional<PictureSize> size = engine_.backend().platform.pictureSize(path->string());
    if (!size) continue;  // loading it reports why
    names.push_back(name);
    sizes.push_back(*size);
  }
  std::vector<std::optional<PagePlace>> places = planPages(engine_.backend().drawing, sizes);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (places[i]) pictures_.emplace_back(names[i]).place = std::move(places[i]);
}

bool TextureCache::needsFrameWork() const {
  return std::any_of(pictures_.begin(), pictures_.end(), [](const Picture& p) {
    return p.waitsForDecode() || (p.texture && p.texture->page && p.texture->page->isStale());
  });
}

void TextureCache::prepareFrame(const Node* shown) {
  if (!needsFrameWork()) return;
  drawnNow_.clear();
  if (shown) shown->collectPictures(drawnNow_);
  if (loader_ && waitsForAnyDecode()) uploadAhead();
  for (const Texture* texture : drawnNow_) {
    Picture* picture = find(*texture);
    if (!picture) continue;  // not one of the cache's pictures (a text texture): always ready
    if (texture->page) finishPage(*texture->page);
    finishUpload(*picture);
    if (texture->page) texture->page->makeTexture();
  }
}

// The pictures of a page still with the decoder are all put in it before it is drawn, in load order, so that the
// page is made once and every quad of the frame draws from the same texture.
void TextureCache::finishPage(const PicturePage& page) {
  for (Picture& picture : pictures_)
    if (picture.waitsForDecode() && picture.texture->page.get() == &page) finishUpload(picture);
}

// One picture a frame, the oldest whose pixels are ready: a screen fading in, or a board preloaded, is uploaded
// over the frames before it shows instead of all on its first frame. Packed pictures ready are all copied into their
// pages at once (a copy of a few kilobytes each), so that a page's texture is made once, when it is first drawn.
void TextureCache::uploadAhead() {
  bool uploaded = false;
  for (Picture& picture : pictures_) {
    if (!picture.waitsForDecode() || !loader_->decoded(picture.ticket)) continue;
    picture.state = State::Decoded;
    const bool packed = picture.texture->page != nullptr;
    if (!packed && uploaded) continue;
    uploaded = uploaded || !packed;
    finishUpload(picture);
  }
}

void TextureCache::finishUpload(Picture& picture) {
  if (!picture.waitsForDecode()) return;
  Texture& texture = *picture.texture;
  std::string error;
  std::optional<Image> image = loader_->take(picture.ticket, error);
  picture.ticket.reset();
  if (image && (image->width != texture.width || image->height != texture.height)) {
    error = "the picture's size is not the one its header gives";
    image.reset();
  }
  if (texture.page) {
    if (image) {
      const auto x = static_cast<int>(texture.u0 * static_cast<float>(texture.page->width()));
      const auto y = static_cast<int>(texture.v0 * static_cast<float>(texture.page->height()));
      texture.page->place(*image, x, y);
      picture.state = State::Uploaded;
      return;
    }
    texture.page.reset();  // it draws nothing, as an unpacked picture would
  }
  try {
    texture.id = image ? engine_.backend().drawing.createTexture(*image) : 0;
    if (!texture.id && image) error = "the picture could not be made into a texture";
  } catch (const std::bad_alloc&) {
    texture.id = 0;
    error = "there is not enough memory for it";
  }
  if (!texture.id) {
    engine_.log().problem("cannot load picture \"%s\": %s", texture.source.c_str(), error.c_str());
    picture.pixels.reset();  // it draws nothing, and holds no pixels
  }
  picture.state = texture.id ? State::Uploaded : State::Failed;
}

TextureId TextureCache::idForDrawing(const Texture& texture) const {
  return texture.page ? texture.page->texture() : texture.id;
}

TextureHandle TextureCache::createText(const std::string& text, const std::string& font, float size) {
  std::erase_if(texts_, [](const auto& entry) { return entry.first.expired(); });
  const Image image = engine_.backend().text.renderText(text, font, size);
  const TextureId id = image.width > 0 && image.height > 0 ? engine_.backend().drawing.createTexture(image) : 0;
  auto texture = makeShared(engine_.backend().drawing, named(text, image.width, image.height, id));
  texts_.push_back({texture, TextSource{text, font, size}});
  return texture;
}

GlyphAtlas& TextureCache::glyphAtlas(const std::string& font, float size) {
  for (const auto& atlas : atlases_)
    if (atlas->size() == size && atlas->font() == font) return *atlas;
  return *atlases_.emplace_back(std::make_unique<GlyphAtlas>(engine_.backend(), font, size));
}

void TextureCache::reloadAllTextures() {
  const Backend& backend = engine_.backend();
  pictures_.remove_if([this](const Picture& p) {
    if (p.kept() && p.waitsForDecode()) loader_->cancel(p.ticket);
    return p.kept();
  });
  std::vector<PicturePage*> pages;
  for (Picture& picture : pictures_) {
    // Pages of pictures only planned have no texture yet.
    PicturePage* page = picture.texture ? picture.texture->page.get() : nullptr;
    if (page && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    if (!picture.inUse() || picture.waitsForDecode()) continue;  // those still decoding go to the new device
    if (picture.texture->page) continue;                         // its page keeps its pixels
    if (loader_ && !loader_->canWait()) {
      // A source from outside is asked again: the picture is uploaded once it has arrived, before it is drawn.
      if (const auto path = engine_.assetPath(picture.name)) {
        if (picture.texture->id) backend.drawing.destroyTexture(picture.texture->id);
        picture.texture->id = 0;
        picture.ticket = loader_->request(path->string());
        picture.state = State::Decoding;
        continue;
      }
    }
    std::string error;
    TextureId fresh = 0;
    try {
      std::optional<Image> image;
      if (const auto path = engine_.assetPath(picture.name))
        image = backend.platform.decodeImage(path->string(), error);
      fresh = image ? backend.drawing.createTexture(*image) : 0;
    } catch (const std::bad_alloc&) {
      error = "there is not enough memory for it";
    }
    if (!fresh) engine_.log().problem("cannot reload picture \"%s\": %s", picture.name.c_str(), error.c_str());
    if (picture.texture->id) backend.drawing.destroyTexture(picture.texture->id);
    picture.texture->id = fresh;
  }
  for (auto& [weak, source] : texts_) {
    std::shared_ptr<Texture> texture = weak.lock();
    if (!texture) continue;
    const Image image = backend.text.renderText(source.text, source.font, source.size);
    const TextureId fresh = image.width > 0 && image.height > 0 ? backend.drawing.createTexture(image) : 0;
    if (texture->id) backend.drawing.destroyTexture(texture->id);
    texture->id = fresh;
  }
  for (auto& atlas : atlases_) atlas->rebuild();
  for (PicturePage* page : pages) page->forgetTexture();
}

void TextureCache::removeUnusedTextures() {
  // Plans not taken up by a load are dropped with the screen that made them.
  pictures_.remove_if([](const Picture& p) { return p.state == State::HeaderRead; });
  for (auto picture = pictures_.begin(); picture != pictures_.end();) {
    if (!picture->inUse() || picture->texture.use_count() != 1) {
      ++picture;
      continue;
    }
    // Packed pictures are not kept: their screens open with a fade, and a page shared with pictures of other
    // screens would hold more than the budget counts.
    if (loading_.keptBytes > 0 && !picture->texture->page) {
      picture->keptSince = ++releases_;
      ++picture;
      continue;
    }
    if (picture->waitsForDecode()) loader_->cancel(picture->ticket);
    picture = pictures_.erase(picture);
  }
  trimKept();
}

std::size_t TextureCache::bytesKept() const {
  std::size_t bytes = 0;
  for (const Picture& picture : pictures_)
    if (picture.kept()) bytes += pixelBytes(*picture.texture);
  return bytes;
}

std::size_t TextureCache::textureCount() const {
  const auto pictures = std::count_if(pictures_.begin(), pictures_.end(), [](const Picture& p) { return p.inUse(); });
  std::size_t texts = 0;
  for (const auto& entry : texts_) texts += entry.first.expired() ? 0 : 1;
  const auto atlases = std::count_if(atlases_.begin(), atlases_.end(), [](const auto& a) { return a->texture() != 0; });
  return static_cast<std::size_t>(pictures) + texts + static_cast<std::size_t>(atlases);
}

std::size_t TextureCache::bytesHeld() const {
  std::size_t bytes = 0;
  std::vector<const PicturePage*> pages;  // a packed picture holds its whole page, counted once
  for (const Picture& picture : pictures_) {
    if (!picture.inUse()) continue;
    const Texture& t = *picture.texture;
    if (!t.page) {
      bytes += pixelBytes(t);
    } else if (std::find(pages.begin(), pages.end(), t.page.get()) == pages.end()) {
      pages.push_back(t.page.get());
      bytes += std::size_t(t.page->width()) * t.page->height() * 4;
    }
  }
  for (const auto& entry : texts_)
    if (auto t = entry.first.lock()) bytes += pixelBytes(*t);
  for (const auto& atlas : atlases_) bytes += std::size_t(atlas->width()) * atlas->height() * 4;
  return bytes;
}

}  // namespace engine
