/*
 * Renders text through the backend and uploads the result as textures. A label's texture is kept
 * here only as a weak pointer beside the text, font and size that made it, so the caller's handle
 * decides how long it lives while a reload can still draw it again. Atlases are held by unique
 * pointer, so references handed out stay valid when the vector grows.
 */
#include "engine/text_textures.h"

#include <algorithm>

#include "engine/glyph_atlas.h"

namespace engine {

namespace {
// An image without area gets id 0, which the deleter and reload take as nothing to destroy.
TextureId upload(DrawingBackend& drawing, const Image& image) {
  return image.width > 0 && image.height > 0 ? drawing.createTexture(image) : 0;
}
}  // namespace

TextTextures::TextTextures(const Backend& backend) : backend_(backend) {}

TextTextures::~TextTextures() = default;

TextureHandle TextTextures::create(const std::string& text, const std::string& font, float size) {
  // Entries of released labels leave the list only here; the other methods skip them.
  std::erase_if(texts_, [](const auto& entry) { return entry.first.expired(); });
  const Image image = backend_.text.renderText(text, font, size);
  DrawingBackend& drawing = backend_.drawing;
  // The id is read when the last handle goes, so the texture destroyed is the one from the latest
  // reload.
  auto texture = std::shared_ptr<Texture>(new Texture, [&drawing](Texture* t) {
    if (t->id) drawing.destroyTexture(t->id);
    delete t;
  });
  texture->source = text;
  texture->width = image.width;
  texture->height = image.height;
  texture->id = upload(drawing, image);
  texts_.push_back({texture, Source{text, font, size}});
  return texture;
}

GlyphAtlas& TextTextures::glyphAtlas(const std::string& font, float size) {
  for (const auto& atlas : atlases_)
    if (atlas->size() == size && atlas->font() == font) return *atlas;
  return *atlases_.emplace_back(std::make_unique<GlyphAtlas>(backend_, font, size));
}

void TextTextures::reload() {
  for (auto& [weak, source] : texts_) {
    std::shared_ptr<Texture> texture = weak.lock();
    if (!texture) continue;
    const TextureId fresh = upload(backend_.drawing, backend_.text.renderText(source.text, source.font, source.size));
    if (texture->id) backend_.drawing.destroyTexture(texture->id);
    texture->id = fresh;
  }
  for (auto& atlas : atlases_) atlas->rebuild();
}

std::size_t TextTextures::count() const {
  const auto texts = std::count_if(texts_.begin(), texts_.end(), [](const auto& e) { return !e.first.expired(); });
  const auto atlases = std::count_if(atlases_.begin(), atlases_.end(), [](const auto& a) { return a->texture() != 0; });
  return static_cast<std::size_t>(texts + atlases);
}

std::size_t TextTextures::bytes() const {
  std::size_t bytes = 0;
  // A held 200 x 30 label adds 200 * 30 * 4 = 24000 bytes.
  for (const auto& entry : texts_)
    if (auto t = entry.first.lock()) bytes += std::size_t(t->width) * t->height * 4;
  for (const auto& atlas : atlases_) bytes += std::size_t(atlas->width()) * atlas->height() * 4;
  return bytes;
}

}  // namespace engine
