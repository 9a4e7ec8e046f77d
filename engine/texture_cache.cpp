/*
 * Joins pictures and text textures: a packed picture draws with its page's id, and a reload
 * remakes the pictures, then the texts.
 */
#include "engine/texture_cache.h"

#include "engine/picture_pages.h"

namespace engine {

TextureCache::TextureCache(const Backend& backend, Log& log, const AssetFolder& assets)
    : texts_(backend), pictures_(backend, log, assets) {}

TextureId TextureCache::idForDrawing(const Texture& texture) {
  return texture.page ? texture.page->texture() : texture.id;
}

void TextureCache::reloadAllTextures() {
  pictures_.reload();
  texts_.reload();
}

}  // namespace engine
