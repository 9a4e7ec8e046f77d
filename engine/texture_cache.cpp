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
}  // namespace

TextureCache::TextureCache(Engine& engine) : engine_(engine) {}

TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::upload(const std::string& fileName, std::string& error) {
  const auto path = engine_.assetPath(fileName);
  if (!path) {
    error = "not an asset name";
    return nullptr;
  }
  std::optional<Image> image = engine_.backend().platform.decodeImage(path->string(), error);
  if (!image) return nullptr;
  const TextureId id = engine_.backend().drawing.createTexture(*image);
  if (!id) {
    error = "the picture could not be made into a texture";
    return nullptr;
  }
  return makeShared(engine_.backend().drawing, Texture{fileName, image->width, image->height, id});
}

TextureHandle TextureCache::load(const std::string& fileName) {
  if (auto found = pictures_.find(fileName); found != pictures_.end()) return found->second;
  if (failed_.contains(fileName)) return nullptr;
  std::string error;
  std::shared_ptr<Texture> texture = upload(fileName, error);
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
  auto texture = makeShared(engine_.backend().drawing, Texture{text, image.width, image.height, id});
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
  for (auto& [name, texture] : pictures_) {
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
}

void TextureCache::removeUnusedTextures() {
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t TextureCache::textureCount() const {
  std::size_t texts = 0;
  for (const auto& entry : texts_) texts += entry.first.expired() ? 0 : 1;
  const auto atlases = std::count_if(atlases_.begin(), atlases_.end(), [](const auto& a) { return a->texture() != 0; });
  return pictures_.size() + texts + static_cast<std::size_t>(atlases);
}

std::size_t TextureCache::bytesHeld() const {
  std::size_t bytes = 0;
  for (const auto& entry : pictures_) bytes += std::size_t(entry.second->width) * entry.second->height * 4;
  for (const auto& entry : texts_)
    if (auto t = entry.first.lock()) bytes += std::size_t(t->width) * t->height * 4;
  for (const auto& atlas : atlases_) bytes += std::size_t(atlas->width()) * atlas->height() * 4;
  return bytes;
}

}  // namespace engine
