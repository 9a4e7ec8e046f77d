#include "engine/picture_store.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "engine/log.h"
#include "engine/node.h"

namespace engine {

namespace {
std::size_t pixelBytes(const Texture& texture) { return std::size_t(texture.width) * texture.height * 4; }
}  // namespace

PictureStore::PictureStore(const Backend& backend, Log& log, const AssetFolder& assets)
    : backend_(backend), log_(log), assets_(assets) {}

// The workers stop before the textures they would fill go.
PictureStore::~PictureStore() {
  source_.reset();
  byName_.clear();
  pictures_.clear();
}

PictureStore::Picture* PictureStore::find(const std::string& name) {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &*found->second;
}

const PictureStore::Picture* PictureStore::find(const std::string& name) const {
  return const_cast<PictureStore*>(this)->find(name);
}

PictureStore::Picture& PictureStore::add(const std::string& name) {
  pictures_.emplace_back(name);
  byName_.emplace(name, std::prev(pictures_.end()));
  return pictures_.back();
}

void PictureStore::forget(Picture& picture) {
  if (picture.withDecoder()) source_->cancel(picture.ticket);
  kept_.forget(picture.name);
  const auto at = byName_.find(picture.name);
  const Records::iterator record = at->second;
  byName_.erase(at);
  pictures_.erase(record);
}

// A failed picture stays in use only while nodes hold it: the store keeps its record (and its empty texture) for
// the rest of the run, so that it is never loaded, or reported, again.
bool PictureStore::inUse(const Picture& picture) const {
  return picture.texture && (picture.state != State::Failed || picture.texture.use_count() > 1) &&
         !kept_.holds(picture.name);
}

std::shared_ptr<Texture> PictureStore::makeTexture(const std::string& name, int width, int height, TextureId id) {
  DrawingBackend& drawing = backend_.drawing;
  // A packed picture has no texture of its own to give back.
  auto texture = std::shared_ptr<Texture>(new Texture, [&drawing](Texture* t) {
    if (t->id) drawing.destroyTexture(t->id);
    delete t;
  });
  texture->source = name;
  texture->width = width;
  texture->height = height;
  texture->id = id;
  return texture;
}

void PictureStore::setLoading(TextureLoading loading, std::unique_ptr<PictureSource> source) {
  loading_ = loading;
  budget_.setLimit(loading.pictureBytes);
  kept_.setLimit(loading.keptBytes);
  source_ = std::move(source);
  if (!source_ && loading_.decodeThreads > 0) {
    PlatformBackend& platform = backend_.platform;
    source_ = std::make_unique<PictureLoader>(
        [&platform](const std::string& path, std::string& error) { return platform.decodeImage(path, error); },
        loading_.decodeThreads);
  }
}

TextureHandle PictureStore::load(const std::string& fileName) {
  Picture* known = find(fileName);
  if (known && known->state != State::Planned) {
    kept_.forget(fileName);  // a kept picture is in use again
    return known->texture;   // a failed one was reported when it failed
  }
  // A picture planned into a page moves to the end: pictures are uploaded ahead in the order they were loaded.
  if (known)
    pictures_.splice(pictures_.end(), pictures_, byName_.at(fileName));
  else
    known = &add(fileName);
  return start(*known, true) ? known->texture : nullptr;
}

bool PictureStore::contains(const std::string& fileName) const {
  const Picture* picture = find(fileName);
  return picture && inUse(*picture);
}

// Without a source, or for a file without a header to count it from, the pixels are decoded now. Otherwise only
// the size is read now, and counted; the pixels follow from the source.
bool PictureStore::start(Picture& picture, bool forUse) {
  if (!source_) return upload(picture, forUse);
  const auto path = assets_.path(picture.name);
  if (!path) return upload(picture, forUse);  // which reports the name
  const std::optional<PictureSize> size = backend_.platform.pictureSize(path->string());
  if (!size) return upload(picture, forUse);
  std::string error;
  if (!takePixels(picture, size->width, size->height, forUse, error)) {
    if (forUse) fail(picture, error);
    return false;
  }
  picture.texture = makeTexture(picture.name, size->width, size->height, 0);
  placeInPage(picture, *picture.texture, Image{});  // its place only: the pixels go there once decoded
  picture.ticket = source_->request(path->string());
  picture.state = State::Decoding;
  return true;
}

// A picture a screen shows now (`forUse`) may have the room of pictures kept for reuse; one decoded ahead may not.
bool PictureStore::takePixels(Picture& picture, int width, int height, bool forUse, std::string& error) {
  const std::size_t bytes = std::size_t(width) * height * 4;
  picture.pixels = budget_.take(bytes);
  if (!picture.pixels && forUse) {
    letGoKept();
    picture.pixels = budget_.take(bytes);
  }
  if (picture.pixels) return true;
  error = budget_.refusal(width, height);
  return false;
}

// The one way pixels reach a picture, at its first load, when its decode is in and after a lost device: decodes
// them (or takes them from the source), puts them in its texture or its page, and reports a failure once. A failed
// allocation fails the picture, like a damaged file: the game goes on without it. A picture decoded ahead
// (`forUse` false) that fails is not reported: a screen that loads it reports it.
bool PictureStore::upload(Picture& picture, bool forUse) {
  std::string error;
  bool placed = false;
  try {
    std::optional<Image> image;
    if (picture.ticket) {
      image = source_->take(picture.ticket, error);
      picture.ticket.reset();
    } else if (const auto path = assets_.path(picture.name); !path) {
      error = "not an asset name";
    } else if (const auto size = picture.pixels ? std::nullopt : backend_.platform.pictureSize(path->string());
               !size || takePixels(picture, size->width, size->height, forUse, error)) {
      // A file without a readable header is counted once decoded.
      image = backend_.platform.decodeImage(path->string(), error);
      if (image && !picture.pixels && !takePixels(picture, image->width, image->height, forUse, error)) image.reset();
    }
    placed = image && putPixels(picture, std::move(image), error);
  } catch (const std::bad_alloc&) {
    error = "there is not enough memory for it";
  }
  if (placed) {
    picture.state = State::Ready;
    return true;
  }
  if (forUse) fail(picture, error);
  return false;
}

bool PictureStore::putPixels(Picture& picture, std::optional<Image> image, std::string& error) {
  DrawingBackend& drawing = backend_.drawing;
  if (!picture.texture) {
    // Decoded at its first load: its texture is made now, alone or in its page.
    auto packed = makeTexture(picture.name, image->width, image->height, 0);
    placeInPage(picture, *packed, *image);
    if (packed->page) {
      picture.texture = std::move(packed);
      return true;
    }
    const TextureId id = drawing.createTexture(*image);
    if (!id) {
      error = "the picture could not be made into a texture";
      return false;
    }
    picture.texture = makeTexture(picture.name, image->width, image->height, id);
    return true;
  }
  Texture& texture = *picture.texture;
  if (image->width != texture.width || image->height != texture.height) {
    error = "the picture's size is not the one its header gives";
    return false;
  }
  if (texture.page) {
    const auto x = static_cast<int>(texture.u0 * static_cast<float>(texture.page->width()));
    const auto y = static_cast<int>(texture.v0 * static_cast<float>(texture.page->height()));
    texture.page->place(*image, x, y);
    return true;
  }
  // The new texture is made before the one it replaces (after a lost device) is given back.
  const TextureId fresh = drawing.createTexture(*image);
  if (!fresh) {
    error = "the picture could not be made into a texture";
    return false;
  }
  if (texture.id) drawing.destroyTexture(texture.id);
  texture.id = fresh;
  return true;
}

// It draws nothing, holds no pixels, and is never loaded again.
void PictureStore::fail(Picture& picture, const std::string& error) {
  const bool again = picture.state == State::Ready;
  if (Texture* texture = picture.texture.get()) {
    if (texture->id) backend_.drawing.destroyTexture(texture->id);
    texture->id = 0;
    texture->page.reset();
  }
  picture.state = State::Failed;
  picture.ticket.reset();
  picture.place.reset();
  picture.pixels.reset();
  log_.problem("cannot %s picture \"%s\": %s", again ? "reload" : "load", picture.name.c_str(), error.c_str());
}

// A picture whose header gave another size than its pixels is drawn alone.
void PictureStore::placeInPage(Picture& picture, Texture& texture, const Image& image) {
  if (!picture.place) return;
  const PagePlace place = std::move(*picture.place);
  picture.place.reset();
  if (place.width != texture.width || place.height != texture.height) return;
  const auto w = static_cast<float>(place.page->width()), h = static_cast<float>(place.page->height());
  texture.u0 = static_cast<float>(place.x) / w;
  texture.v0 = static_cast<float>(place.y) / h;
  texture.u1 = static_cast<float>(place.x + place.width) / w;
  texture.v1 = static_cast<float>(place.y + place.height) / h;
  texture.page = place.page;
  if (!image.rgba.empty()) texture.page->place(image, place.x, place.y);
}

bool PictureStore::waitingForPictures() const {
  if (!source_ || source_->canWait()) return false;
  return std::any_of(pictures_.begin(), pictures_.end(),
                     [this](const Picture& p) { return p.withDecoder() && !source_->settled(p.ticket) && inUse(p); });
}

void PictureStore::preload(const std::vector<std::string>& fileNames) {
  if (!source_) return;
  for (const std::string& name : fileNames) {
    Picture* known = find(name);
    if (known && known->state != State::Planned) continue;  // in use, kept, or reported already
    if (!known) known = &add(name);
    if (!start(*known, false)) {
      forget(*known);  // reported when a screen loads it
      continue;
    }
    kept_.keep(name, pixelBytes(*known->texture));
    trimKept();
  }
}

void PictureStore::packTogether(const std::vector<std::string>& fileNames) {
  std::erase_if(byName_, [](const auto& entry) { return entry.second->state == State::Planned; });
  pictures_.remove_if([](const Picture& p) { return p.state == State::Planned; });
  std::vector<std::string> names;
  std::vector<PictureSize> sizes;
  for (const std::string& name : fileNames) {
    if (find(name)) continue;  // in use or kept: drawn alone; or reported already
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    const auto path = assets_.path(name);
    if (!path) continue;
    const std::optional<PictureSize> size = backend_.platform.pictureSize(path->string());
    if (!size) continue;  // loading it reports why
    names.push_back(name);
    sizes.push_back(*size);
  }
  std::vector<std::optional<PagePlace>> places = planPages(backend_.drawing, sizes);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (places[i]) add(names[i]).place = std::move(places[i]);
}

bool PictureStore::needsFrameWork() const {
  return std::any_of(pictures_.begin(), pictures_.end(), [](const Picture& p) {
    return p.withDecoder() || (p.texture && p.texture->page && p.texture->page->isStale());
  });
}

void PictureStore::prepareFrame(const Node* shown) {
  if (!needsFrameWork()) return;
  drawnNow_.clear();
  if (shown) shown->collectPictures(drawnNow_);
  if (source_ && std::any_of(pictures_.begin(), pictures_.end(), [](const Picture& p) { return p.withDecoder(); }))
    uploadAhead();
  for (const Texture* texture : drawnNow_) {
    Picture* picture = find(texture->source);
    if (!picture || picture->texture.get() != texture) continue;  // a text texture: always ready
    if (texture->page) finishPage(*texture->page);
    finish(*picture);
    if (texture->page) texture->page->makeTexture();
  }
}

// The pictures of a page still with the decoder are all put in it before it is drawn, in load order, so that the
// page is made once and every quad of the frame draws from the same texture.
void PictureStore::finishPage(const PicturePage& page) {
  for (Picture& picture : pictures_)
    if (picture.withDecoder() && picture.texture->page.get() == &page) finish(picture);
}

// One picture a frame, the oldest whose pixels are ready: a screen fading in, or a board preloaded, is uploaded
// over the frames before it shows instead of all on its first frame. Packed pictures ready are all copied into their
// pages at once (a copy of a few kilobytes each), so that a page's texture is made once, when it is first drawn.
void PictureStore::uploadAhead() {
  bool uploaded = false;
  for (Picture& picture : pictures_) {
    if (!picture.withDecoder() || !source_->decoded(picture.ticket)) continue;
    picture.state = State::Decoded;
    const bool packed = picture.texture->page != nullptr;
    if (!packed && uploaded) continue;
    uploaded = uploaded || !packed;
    finish(picture);
  }
}

void PictureStore::finish(Picture& picture) {
  if (picture.withDecoder()) upload(picture, true);
}

void PictureStore::letGoKept() {
  for (auto picture = pictures_.begin(); picture != pictures_.end();) {
    const auto next = std::next(picture);
    if (kept_.holds(picture->name)) forget(*picture);
    picture = next;
  }
}

void PictureStore::trimKept() {
  while (const auto oldest = kept_.oldestOverLimit()) forget(*find(*oldest));
}

void PictureStore::reload() {
  letGoKept();
  std::vector<PicturePage*> pages;
  for (Picture& picture : pictures_) {
    // Pages of pictures only planned have no texture yet.
    PicturePage* page = picture.texture ? picture.texture->page.get() : nullptr;
    if (page && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    // Those still decoding go to the new device; a failed one was reported; a page keeps its pixels.
    if (picture.state != State::Ready || !inUse(picture) || picture.texture->page) continue;
    if (source_ && !source_->canWait()) {
      // A source from outside is asked again: the picture is uploaded once it has arrived, before it is drawn.
      if (const auto path = assets_.path(picture.name)) {
        if (picture.texture->id) backend_.drawing.destroyTexture(picture.texture->id);
        picture.texture->id = 0;
        picture.ticket = source_->request(path->string());
        picture.state = State::Decoding;
        continue;
      }
    }
    upload(picture, true);
  }
  for (PicturePage* page : pages) page->forgetTexture();
}

void PictureStore::removeUnused() {
  // Plans not taken up by a load are dropped with the screen that made them.
  std::erase_if(byName_, [](const auto& entry) { return entry.second->state == State::Planned; });
  pictures_.remove_if([](const Picture& p) { return p.state == State::Planned; });
  for (auto picture = pictures_.begin(); picture != pictures_.end();) {
    const auto next = std::next(picture);
    // A failed picture is not in use once no node holds it; its record stays (it holds nothing).
    if (inUse(*picture) && picture->texture.use_count() == 1) {
      // Packed pictures are not kept: see the header.
      if (kept_.keepsAny() && !picture->texture->page)
        kept_.keep(picture->name, pixelBytes(*picture->texture));
      else
        forget(*picture);
    }
    picture = next;
  }
  trimKept();
}

std::size_t PictureStore::countInUse() const {
  return static_cast<std::size_t>(
      std::count_if(pictures_.begin(), pictures_.end(), [this](const Picture& p) { return inUse(p); }));
}

std::size_t PictureStore::bytesInUse() const {
  std::size_t bytes = 0;
  std::vector<const PicturePage*> pages;  // a packed picture holds its whole page, counted once
  for (const Picture& picture : pictures_) {
    if (!inUse(picture)) continue;
    const Texture& t = *picture.texture;
    if (!t.page) {
      bytes += pixelBytes(t);
    } else if (std::find(pages.begin(), pages.end(), t.page.get()) == pages.end()) {
      pages.push_back(t.page.get());
      bytes += std::size_t(t.page->width()) * t.page->height() * 4;
    }
  }
  return bytes;
}

}  // namespace engine
