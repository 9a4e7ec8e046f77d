#include "engine/texture_cache.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/glyph_atlas.h"

namespace engine {

namespace {
// Textures give their backend texture back when the last handle goes.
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
}  // namespace

TextureCache::TextureCache(Engine& engine) : engine_(engine) {}

// The workers stop before the textures they would fill go.
TextureCache::~TextureCache() {
  loader_.reset();
  decoding_.clear();
  for (const TextureId id : retired_) engine_.backend().drawing.destroyTexture(id);
}

bool TextureCache::placeInPage(Texture& texture, const Image& image) {
  const auto found = planned_.find(texture.source);
  if (found == planned_.end()) return false;
  const PagePlace place = std::move(found->second);
  planned_.erase(found);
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

std::shared_ptr<Texture> TextureCache::upload(const std::string& fileName, std::string& error) {
  const auto path = engine_.assetPath(fileName);
  if (!path) {
    error = "not an asset name";
    return nullptr;
  }
  std::optional<Image> image = engine_.backend().platform.decodeImage(path->string(), error);
  if (!image) return nullptr;
  if (Texture packed = named(fileName, image->width, image->height, 0); placeInPage(packed, *image))
    return makeShared(engine_.backend().drawing, std::move(packed));
  const TextureId id = engine_.backend().drawing.createTexture(*image);
  if (!id) {
    error = "the picture could not be made into a texture";
    return nullptr;
  }
  return makeShared(engine_.backend().drawing, named(fileName, image->width, image->height, id));
}

void TextureCache::setLoading(TextureLoading loading, std::unique_ptr<PictureLoader> source) {
  loading_ = loading;
  loader_ = std::move(source);
}

bool TextureCache::waitingForPictures() const {
  if (!loader_ || loader_->canWait()) return false;
  for (const auto& [texture, decoding] : decoding_) {
    if (loader_->settled(decoding.ticket)) continue;
    const std::shared_ptr<Texture> held = decoding.texture.lock();
    if (held && pictures_.contains(held->source) && pictures_.at(held->source) == held) return true;
  }
  return false;
}

void TextureCache::setLoading(TextureLoading loading) {
  loading_ = loading;
  loader_.reset();
  if (loading_.decodeThreads > 0) {
    PlatformBackend& platform = engine_.backend().platform;
    loader_ = std::make_unique<PictureLoader>(
        [&platform](const std::string& path, std::string& error) { return platform.decodeImage(path, error); },
        loading_.decodeThreads);
  }
}

// Only the size is read now; the pixels follow on a worker. Files that are not PNG are loaded at once.
std::shared_ptr<Texture> TextureCache::request(const std::string& fileName, std::string& error) {
  const auto path = engine_.assetPath(fileName);
  if (!path) {
    error = "not an asset name";
    return nullptr;
  }
  const std::optional<PictureSize> size = engine_.backend().platform.pictureSize(path->string());
  if (!size) return upload(fileName, error);
  auto texture = makeShared(engine_.backend().drawing, named(fileName, size->width, size->height, 0));
  placeInPage(*texture, Image{});  // its place only: the pixels go there once decoded
  decoding_.emplace(texture.get(), Decoding{loader_->request(path->string()), texture});
  uploadOrder_.push_back(texture);
  return texture;
}

std::shared_ptr<Texture> TextureCache::takeKept(const std::string& fileName) {
  const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.name == fileName; });
  if (found == kept_.end()) return nullptr;
  std::shared_ptr<Texture> texture = std::move(found->texture);
  kept_.erase(found);
  return texture;
}

void TextureCache::forget(const Texture* texture) {
  if (const auto found = decoding_.find(texture); found != decoding_.end()) {
    loader_->cancel(found->second.ticket);
    decoding_.erase(found);
  }
}

void TextureCache::keep(const std::string& name, std::shared_ptr<Texture> texture) {
  kept_.push_back({name, std::move(texture)});
  std::size_t bytes = bytesKept();
  while (!kept_.empty() && bytes > loading_.keptBytes) {
    const Texture& oldest = *kept_.front().texture;
    bytes -= std::size_t(oldest.width) * oldest.height * 4;
    forget(&oldest);
    kept_.erase(kept_.begin());
  }
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
  if (!loader_) return;
  for (const std::string& name : fileNames) {
    if (pictures_.contains(name) || failed_.contains(name)) continue;
    if (std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.name == name; })) continue;
    std::string error;
    if (std::shared_ptr<Texture> texture = request(name, error)) keep(name, std::move(texture));
  }
}

void TextureCache::packTogether(const std::vector<std::string>& fileNames) {
  planned_.clear();
  std::vector<std::string> names;
  std::vector<PictureSize> sizes;
  for (const std::string& name : fileNames) {
    if (pictures_.contains(name) || failed_.contains(name)) continue;
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    if (std::any_of(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.name == name; })) continue;  // alone
    const auto path = engine_.assetPath(name);
    if (!path) continue;
    const std::optional<PictureSize> size = engine_.backend().platform.pictureSize(path->string());
    if (!size) continue;  // loading it reports why
    names.push_back(name);
    sizes.push_back(*size);
  }
  std::vector<std::optional<PagePlace>> places = planPages(engine_.backend().drawing, sizes);
  std::erase_if(pages_, [](const std::weak_ptr<PicturePage>& page) { return page.expired(); });
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!places[i]) continue;
    if (pages_.empty() || pages_.back().lock() != places[i]->page) pages_.push_back(places[i]->page);
    planned_.emplace(names[i], std::move(*places[i]));
  }
}

TextureId TextureCache::idForDrawing(const Texture& texture) {
  if (decoding_.empty() && !texture.page) return texture.id;
  startFrame();
  // The pictures of a page still with the decoder are all put in it before it is drawn, in load order, so that the
  // page is made once and every quad of the frame draws from the same texture.
  if (texture.page && !decoding_.empty()) {
    for (const std::weak_ptr<Texture>& weak : uploadOrder_)
      if (const std::shared_ptr<Texture> other = weak.lock(); other && other->page == texture.page)
        finishUpload(*other);
  }
  finishUpload(texture);
  return texture.page ? texture.page->textureForDrawing(retired_) : texture.id;
}

// Page textures replaced on the frame before are no longer drawn; decoded pictures are uploaded ahead.
void TextureCache::startFrame() {
  const std::uint64_t frame = engine_.director().frameNumber();
  if (frame == lastAheadFrame_) return;
  lastAheadFrame_ = frame;
  for (const TextureId id : retired_) engine_.backend().drawing.destroyTexture(id);
  retired_.clear();
  if (!decoding_.empty()) uploadAhead();
}

// One picture a frame, the oldest whose pixels are ready: a screen fading in, or a board preloaded, is uploaded
// over the frames before it shows instead of all on its first frame. Packed pictures ready are all copied into their
// pages at once (a copy of a few kilobytes each), so that a page's texture is made once, when it is first drawn.
void TextureCache::uploadAhead() {
  std::erase_if(uploadOrder_, [this](const std::weak_ptr<Texture>& weak) {
    const std::shared_ptr<Texture> texture = weak.lock();
    return !texture || !decoding_.contains(texture.get());
  });
  bool uploaded = false;
  for (const std::weak_ptr<Texture>& weak : uploadOrder_) {
    const std::shared_ptr<Texture> texture = weak.lock();
    // A picture asked for again (after a lost device) may stand twice in the order; it is uploaded once.
    const auto found = decoding_.find(texture.get());
    if (found == decoding_.end() || !loader_->decoded(found->second.ticket)) continue;
    if (!texture->page && uploaded) continue;
    uploaded = uploaded || !texture->page;
    finishUpload(*texture);
  }
}

void TextureCache::finishUpload(const Texture& texture) {
  const auto found = decoding_.find(&texture);
  if (found == decoding_.end()) return;
  const Decoding decoding = std::move(found->second);
  decoding_.erase(found);
  const std::shared_ptr<Texture> owned = decoding.texture.lock();
  std::string error;
  std::optional<Image> image = loader_->take(decoding.ticket, error);
  if (image && (image->width != texture.width || image->height != texture.height)) {
    error = "the picture's size is not the one its header gives";
    image.reset();
  }
  if (texture.page) {
    const auto x = static_cast<int>(texture.u0 * static_cast<float>(texture.page->width()));
    const auto y = static_cast<int>(texture.v0 * static_cast<float>(texture.page->height()));
    if (image) {
      texture.page->place(*image, x, y);
      return;
    }
    if (owned) owned->page.reset();  // it draws nothing, as an unpacked picture would
  }
  const TextureId id = image && !texture.page ? engine_.backend().drawing.createTexture(*image) : 0;
  if (!id) {
    if (image) error = "the picture could not be made into a texture";
    engine_.log().print("cannot load picture \"%s\": %s", texture.source.c_str(), error.c_str());
  }
  if (owned) owned->id = id;
}

TextureHandle TextureCache::load(const std::string& fileName) {
  if (auto found = pictures_.find(fileName); found != pictures_.end()) return found->second;
  if (failed_.contains(fileName)) return nullptr;
  if (std::shared_ptr<Texture> kept = takeKept(fileName)) return pictures_.emplace(fileName, kept).first->second;
  std::string error;
  std::shared_ptr<Texture> texture = loader_ ? request(fileName, error) : upload(fileName, error);
  if (!texture) {
    failed_.insert(fileName);
    engine_.log().print("cannot load picture \"%s\": %s", fileName.c_str(), error.c_str());
    return nullptr;
  }
  pictures_.emplace(fileName, texture);
  return texture;
}

bool TextureCache::contains(const std::string& fileName) const { return pictures_.contains(fileName); }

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
  for (const Kept& k : kept_) forget(k.texture.get());
  kept_.clear();
  for (auto& [name, texture] : pictures_) {
    if (decoding_.contains(texture.get())) continue;  // uploaded when first drawn, on the new device
    if (texture->page) continue;                      // its page keeps its pixels
    if (loader_ && !loader_->canWait()) {
      // A source from outside is asked again; the picture is uploaded when it has arrived and is drawn.
      if (const auto path = engine_.assetPath(name)) {
        if (texture->id) backend.drawing.destroyTexture(texture->id);
        texture->id = 0;
        decoding_.emplace(texture.get(), Decoding{loader_->request(path->string()), texture});
        uploadOrder_.push_back(texture);
        continue;
      }
    }
    std::string error;
    std::optional<Image> image;
    if (const auto path = engine_.assetPath(name)) image = backend.platform.decodeImage(path->string(), error);
    const TextureId fresh = image ? backend.drawing.createTexture(*image) : 0;
    if (!fresh) engine_.log().print("cannot reload picture \"%s\": %s", name.c_str(), error.c_str());
    if (texture->id) backend.drawing.destroyTexture(texture->id);
    texture->id = fresh;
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
  for (const TextureId id : retired_) backend.drawing.destroyTexture(id);
  retired_.clear();
  std::erase_if(pages_, [](const std::weak_ptr<PicturePage>& page) { return page.expired(); });
  for (const std::weak_ptr<PicturePage>& weak : pages_)
    if (const std::shared_ptr<PicturePage> page = weak.lock()) page->forgetTexture();
}

void TextureCache::removeUnusedTextures() {
  for (auto entry = pictures_.begin(); entry != pictures_.end();) {
    if (entry->second.use_count() != 1) {
      ++entry;
      continue;
    }
    // Packed pictures are not kept: their screens open with a fade, and a page shared with pictures of other
    // screens would hold more than the budget counts.
    if (loading_.keptBytes > 0 && !entry->second->page) {
      keep(entry->first, std::move(entry->second));
    } else {
      forget(entry->second.get());
    }
    entry = pictures_.erase(entry);
  }
  planned_.clear();
  std::erase_if(pages_, [](const std::weak_ptr<PicturePage>& page) { return page.expired(); });
}

std::size_t TextureCache::bytesKept() const {
  std::size_t bytes = 0;
  for (const Kept& k : kept_) bytes += std::size_t(k.texture->width) * k.texture->height * 4;
  return bytes;
}

std::size_t TextureCache::textureCount() const {
  std::size_t texts = 0;
  for (const auto& entry : texts_) texts += entry.first.expired() ? 0 : 1;
  const auto atlases = std::count_if(atlases_.begin(), atlases_.end(), [](const auto& a) { return a->texture() != 0; });
  return pictures_.size() + texts + static_cast<std::size_t>(atlases);
}

std::size_t TextureCache::bytesHeld() const {
  std::size_t bytes = 0;
  std::vector<const PicturePage*> pages;  // a packed picture holds its whole page, counted once
  for (const auto& entry : pictures_) {
    const Texture& t = *entry.second;
    if (!t.page) {
      bytes += std::size_t(t.width) * t.height * 4;
    } else if (std::find(pages.begin(), pages.end(), t.page.get()) == pages.end()) {
      pages.push_back(t.page.get());
      bytes += std::size_t(t.page->width()) * t.page->height() * 4;
    }
  }
  for (const auto& entry : texts_)
    if (auto t = entry.first.lock()) bytes += std::size_t(t->width) * t->height * 4;
  for (const auto& atlas : atlases_) bytes += std::size_t(atlas->width()) * atlas->height() * 4;
  return bytes;
}

}  // namespace engine
