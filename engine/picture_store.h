#pragma once
// The pictures of the asset folder, each loaded once by name and shared by the nodes that show it: one record a
// picture, found by its name, whose state says where it is on its way from file to texture.
//
// A picture that is missing or unreadable is reported once a run on the log, by name, and gives an empty handle
// (with decode threads, a texture of its header's size that draws nothing); so is one the budget refuses
// (picture_budget.h) and one whose memory could not be had. Which pictures stay once no scene uses them is asked of
// KeptPictures (kept_pictures.h); kept pictures are let go first when a picture a screen shows needs room.
//
// By default a picture is decoded and uploaded when it is loaded. With decode threads (setLoading), loading a PNG
// reads only its header, for the size, and the pixels are decoded on the workers (picture_loader.h). The
// director's frame runs prepareFrame after the game's code and before drawing: it uploads one picture a frame once
// its pixels are ready, and finishes every picture the frame is about to draw, waiting for its decode if need be.
// So a screen built in a press handler costs that frame almost nothing, and a screen that fades in finds its
// pictures uploaded over the frames before. When a texture is made depends on when its decode finished, but
// nothing the game sees does: sizes come from headers (tests/host/decode_threads_test.cpp plays scripted sessions
// with 0, 1 and 4 threads and finds their traces, dumps and logs the same to the byte).
//
// Pictures may also come from outside (setLoading with a PictureFeed: the browser's page downloads and decodes
// them): sizes then come from the platform's list, pixels when the host delivers them, and the host asks
// waitingForPictures() before each frame so that it never draws a picture that has not arrived.
//
// Small pictures a screen draws together can be packed into shared pages (packTogether, picture_pages.h): only
// their texture is shared, so their quads draw as one call. A page's texture is made on the first frame that draws
// one of its pictures, once all of its pictures still decoding are in. Packed pictures are not kept: their screens
// open with a fade, and a page shared with pictures of other screens would hold more than the budget counts.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/asset_folder.h"
#include "engine/backend.h"
#include "engine/kept_pictures.h"
#include "engine/picture_budget.h"
#include "engine/picture_pages.h"
#include "engine/picture_source.h"
#include "engine/texture.h"

namespace engine {

class Log;
class Node;

struct TextureLoading {
  int decodeThreads = 0;      // 0: decode and upload at load, on the game thread
  std::size_t keptBytes = 0;  // pictures released by every scene kept up to this many bytes of pixels
  std::size_t pictureBytes = kPictureBudgetBytes;  // the pixels of every picture held at once, at the most
};

class PictureStore {
 public:
  // The backend's objects, the log and the folder must outlive the store.
  PictureStore(const Backend& backend, Log& log, const AssetFolder& assets);
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // How pictures are decoded and kept; set before the first load. With a source that may not wait (PictureFeed),
  // pictures come from it instead of decode threads.
  void setLoading(TextureLoading loading, std::unique_ptr<PictureSource> source = nullptr);
  const TextureLoading& loading() const { return loading_; }

  // The texture of a picture; empty when it cannot be loaded.
  TextureHandle load(const std::string& fileName);
  // True when a scene's node (or a handle) holds the picture; kept and preloaded pictures do not count.
  bool contains(const std::string& fileName) const;
  // With decode threads: starts decoding pictures a screen may show soon without a fade, kept as released ones.
  void preload(const std::vector<std::string>& fileNames);
  // Plans pages for those of these pictures that are small and not loaded yet. Plans not used by the next
  // removeUnused are dropped.
  void packTogether(const std::vector<std::string>& fileNames);
  // True when a picture a scene holds has not arrived from a source that cannot wait.
  bool waitingForPictures() const;

  // The frame's step before it draws `shown`: uploads the oldest picture whose pixels are ready (and every ready
  // picture of a page), finishes each picture `shown` draws, and makes again the pages those changed. Steady
  // frames, with nothing decoding and every page made, return at once.
  void prepareFrame(const Node* shown);
  // Uploads every picture again after the drawing device lost them; kept pictures are let go.
  void reload();
  // Drops the pictures no node uses any more, or keeps them as KeptPictures says.
  void removeUnused();

  // Pictures in use, and the bytes of their pixels (a packed picture's whole page, counted once).
  std::size_t countInUse() const;
  std::size_t bytesInUse() const;
  std::size_t bytesKept() const { return kept_.bytes(); }
  std::size_t bytesTaken() const { return budget_.used(); }

 private:
  // Where a picture is on its way from file to texture.
  enum class State {
    Planned,   // a place in a page from its header; not loaded, no texture
    Decoding,  // with the decoder; its texture has its header's size and draws nothing yet
    Decoded,   // its pixels are ready on a worker, waiting for their turn to be uploaded
    Ready,     // its texture is made, or its pixels are in its page
    Failed,    // reported; its texture, if it has one, draws nothing and holds no pixels. Never loaded again
  };
  struct Picture {
    explicit Picture(std::string fileName) : name(std::move(fileName)) {}
    std::string name;
    State state = State::Planned;
    std::shared_ptr<Texture> texture;            // shared with the nodes; none while planned or when never made
    PictureSource::Ticket ticket;                // while Decoding or Decoded
    std::optional<PagePlace> place;              // while Planned, and from a load until the picture is placed
    std::optional<PictureBudget::Share> pixels;  // its pixels' part of the budget, from its decode on
    bool withDecoder() const { return state == State::Decoding || state == State::Decoded; }
  };
  using Records = std::list<Picture>;  // in load order: pictures are uploaded ahead in that order

  Picture* find(const std::string& name);
  const Picture* find(const std::string& name) const;
  Picture& add(const std::string& name);
  void forget(Picture& picture);
  bool inUse(const Picture& picture) const;

  bool start(Picture& picture, bool forUse);
  bool takePixels(Picture& picture, int width, int height, bool forUse, std::string& error);
  bool upload(Picture& picture, bool forUse);
  bool putPixels(Picture& picture, std::optional<Image> image, std::string& error);
  void fail(Picture& picture, const std::string& error);
  void placeInPage(Picture& picture, Texture& texture, const Image& image);
  std::shared_ptr<Texture> makeTexture(const std::string& name, int width, int height, TextureId id);

  void finish(Picture& picture);
  void finishPage(const PicturePage& page);
  void uploadAhead();
  void letGoKept();
  void trimKept();
  bool needsFrameWork() const;

  Backend backend_;
  Log& log_;
  const AssetFolder& assets_;
  Records pictures_;  // a list: records are added and dropped while others are being worked on
  std::unordered_map<std::string, Records::iterator> byName_;
  TextureLoading loading_;
  std::unique_ptr<PictureSource> source_;
  PictureBudget budget_;
  KeptPictures kept_;
  std::vector<const Texture*> drawnNow_;  // the pictures the frame being prepared draws, kept for its capacity
};

}  // namespace engine
