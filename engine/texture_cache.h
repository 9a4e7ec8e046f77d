#pragma once
// Loads pictures by file name once and keeps them; makes the textures of text labels and the glyph atlases
// they are set from; re-creates every texture when the drawing device was lost.
//
// A picture that is missing or unreadable is reported once on the log, by name, and gives an empty handle; so is
// one whose pixels would take the pictures held past their budget (picture_budget.h; pictures kept for reuse are
// let go first to make room for one a screen shows), and one whose memory could not be had.
//
// By default a picture is decoded and uploaded when it is loaded. With decode threads (setLoading), loading a
// PNG reads only its header, for the size, and the pixels are decoded on the workers (picture_loader.h). The
// director's frame runs the cache's step (prepareFrame) after the game's code and before drawing: it uploads one
// picture a frame once its pixels are ready, and finishes every picture the frame is about to draw, waiting for its
// decode if need be. So a screen built in a press handler costs that frame almost nothing, and a screen that
// fades in (the new scene shows at the fade's half-way point) finds its pictures uploaded over the frames before.
// Drawing itself only reads texture ids (idForDrawing).
//
// When a texture is made depends on when its decode finished, but nothing the game sees does: sizes come from
// headers, and a picture whose pixels do not decode keeps its header's size, draws nothing, and is reported on the
// first frame that draws it (tests/host/decode_threads_test.cpp plays scripted sessions with 0, 1 and 4 threads and
// finds their traces, dumps and logs the same to the byte).
//
// Pictures no scene uses any more can be kept, the most recently released last to go, within a byte budget, and
// pictures a screen may show soon without a fade (a board, the screen the back key leads to) can be decoded ahead
// into that store (preload), so that they are ready when shown.
//
// Pictures may also come from outside (setLoading with a PictureFeed: the browser's page downloads and decodes
// them): sizes then come from the platform's list, pixels when the host delivers them, and the host asks
// waitingForPictures() before each frame so that it never draws a picture that has not arrived.
//
// Small pictures a screen draws together can be packed into shared pages (packTogether, picture_pages.h): what the
// game sees of them (size, name) is unchanged; only their texture is shared, so their quads draw as one call. A
// page's texture is made on the first frame that draws one of its pictures (with decode threads, once all of its
// pictures still decoding are in), so it is made once rather than once a picture. Packed pictures are dropped, not
// kept, when no scene uses them: their screens open with a fade, and a page shared with pictures of other screens
// would hold more than the budget counts.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/picture_budget.h"
#include "engine/picture_loader.h"
#include "engine/picture_pages.h"
#include "engine/texture.h"

namespace engine {

class Engine;
class GlyphAtlas;
class Node;

struct TextureLoading {
  int decodeThreads = 0;      // 0: decode and upload at load, on the game thread
  std::size_t keptBytes = 0;  // pictures released by every scene kept up to this many bytes of pixels
  std::size_t pictureBytes = kPictureBudgetBytes;  // the pixels of every picture held at once, at the most
};

class TextureCache {
 public:
  explicit TextureCache(Engine& engine);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture in the asset folder; empty when it cannot be loaded.
  TextureHandle load(const std::string& fileName);
  // True when a scene's node (or a handle) holds the picture; kept and preloaded pictures do not count.
  bool contains(const std::string& fileName) const;
  // How pictures are decoded and kept; set before the first load.
  void setLoading(TextureLoading loading);
  // The same, with pictures from `source` (which may not wait: PictureFeed) instead of decode threads.
  void setLoading(TextureLoading loading, std::unique_ptr<PictureSource> source);
  // True when a picture a scene holds has not arrived from a source that cannot wait: a frame drawing it now would
  // show the screen half-drawn.
  bool waitingForPictures() const;
  const TextureLoading& loading() const { return loading_; }
  // With decode threads: starts decoding pictures a screen may show soon without a fade (a board, a popup), and
  // keeps them as released pictures; without, nothing.
  void preload(const std::vector<std::string>& fileNames);
  // Plans pages for those of these pictures that are small and not loaded yet: loading one of them then puts it in
  // its page. Plans not used by the next removeUnusedTextures are dropped.
  void packTogether(const std::vector<std::string>& fileNames);

  // The frame's step, before it draws `shown` (the scene on show; none draws nothing): uploads the oldest picture
  // whose pixels are ready (and every ready picture of a page), finishes each picture `shown` is about to draw that
  // is still with the decoder, and makes again the pages those pictures changed, giving back the textures they
  // replace. Steady frames, with nothing decoding and every page made, return at once.
  void prepareFrame(const Node* shown);
  // The texture to draw a picture with (a packed picture's page's); 0 for one that draws nothing (its pixels did not
  // decode). Only reads: the frame's prepareFrame made ready every picture the frame draws.
  TextureId idForDrawing(const Texture& texture) const;

  // A texture of white text, owned by the caller's handle; the cache re-creates it after a device reset.
  TextureHandle createText(const std::string& text, const std::string& font, float size);
  // The atlas of a font and size, made on first use and kept as long as the cache.
  GlyphAtlas& glyphAtlas(const std::string& font, float size);

  // Re-uploads every picture and re-draws every text texture and atlas (after the drawing device lost them).
  void reloadAllTextures();
  // Drops the pictures that no node uses any more (keeping them within the budget when one is set).
  void removeUnusedTextures();

  std::size_t textureCount() const;
  // Bytes of pixels held by all live textures, atlases included (width * height * 4 each); kept pictures not.
  std::size_t bytesHeld() const;
  // Bytes of pixels of the pictures kept after their scenes released them (at most TextureLoading::keptBytes).
  std::size_t bytesKept() const;
  // Bytes of pixels counted against the pictures' budget: those of every picture loaded, kept or decoding.
  std::size_t pictureBytesTaken() const { return budget_.used(); }

 private:
  // Where a picture is on its way from file to texture.
  enum class State {
    HeaderRead,  // planned into a page from its header; not loaded yet, so no texture
    Decoding,    // with the decoder
    Decoded,     // its pixels are ready on a worker, waiting for their turn to be uploaded
    Uploaded,    // its texture is made, or its pixels are in its page
    Failed,      // it could not be read (no texture) or decoded (a texture that draws nothing); reported once
  };
  // One record per picture the cache knows, in the order they were loaded.
  struct Picture {
    explicit Picture(std::string fileName) : name(std::move(fileName)) {}
    std::string name;
    State state = State::HeaderRead;
    std::shared_ptr<Texture> texture;  // shared with the nodes; none while only planned, or when it did not load
    PictureSource::Ticket ticket;      // while Decoding or Decoded
    std::optional<PagePlace> place;    // its planned place in a page, until it is loaded
    std::uint64_t keptSince = 0;       // 0 while in use; else when it was released, to drop the oldest first
    std::optional<PictureBudget::Share> pixels;  // its pixels' part of the budget, from its decode on
    bool waitsForDecode() const { return state == State::Decoding || state == State::Decoded; }
    bool inUse() const { return texture && keptSince == 0; }
    bool kept() const { return keptSince != 0; }
  };
  struct TextSource {
    std::string text;
    std::string font;
    float size;
  };

  Picture* find(const std::string& name);
  const Picture* find(const std::string& name) const;
  Picture* find(const Texture& texture);
  bool takePixels(Picture& picture, int width, int height, bool forUse, std::string& error);
  void dropKept();
  bool decodeNow(Picture& picture, bool forUse, std::string& error);
  bool request(Picture& picture, bool forUse, std::string& error);
  bool placeInPage(Picture& picture, Texture& texture, const Image& image);
  void finishUpload(Picture& picture);
  void finishPage(const PicturePage& page);
  void uploadAhead();
  void trimKept();
  bool waitsForAnyDecode() const;
  bool needsFrameWork() const;

  Engine& engine_;
  std::list<Picture> pictures_;  // a list: records are added and dropped while others are being worked on
  std::vector<std::pair<std::weak_ptr<Texture>, TextSource>> texts_;
  std::vector<std::unique_ptr<GlyphAtlas>> atlases_;  // a handful: one per font and size in use
  TextureLoading loading_;
  std::unique_ptr<PictureSource> loader_;
  PictureBudget budget_;
  std::uint64_t releases_ = 0;            // counts the pictures kept, for their keptSince
  std::vector<const Texture*> drawnNow_;  // the pictures the frame being prepared draws, kept for its capacity
};

}  // namespace engine
