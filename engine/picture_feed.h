#pragma once
// Pictures that arrive from outside rather than being decoded here: the browser build's page downloads each picture
// when the game first asks for it (or earlier, in the background) and decodes it with the browser's own decoder.
// A request tells the host which file is wanted; the host delivers its pixels, or why there are none, later, on the
// game thread. Nothing waits: take() on a picture that has not arrived gives nothing, so the host holds the game's
// frames while a frame would draw one (PictureStore::waitingForPictures).

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/picture_source.h"

namespace engine {

class PictureFeed final : public PictureSource {
 public:
  // `wanted(path)` is called once for each request: the host should fetch and decode the file.
  explicit PictureFeed(std::function<void(const std::string& path)> wanted) : wanted_(std::move(wanted)) {}

  // The pixels of a file, or nothing with the reason, for every request of it that is still open.
  void deliver(const std::string& path, std::optional<Image> image, const std::string& error);

  Ticket request(std::string path) override;
  std::optional<Image> take(const Ticket& ticket, std::string& error) override;
  bool decoded(const Ticket& ticket) override { return ticket->done && ticket->image.has_value(); }
  bool settled(const Ticket& ticket) override { return ticket->done; }
  bool canWait() const override { return false; }
  void cancel(const Ticket& ticket) override;

 private:
  std::function<void(const std::string&)> wanted_;
  std::unordered_map<std::string, std::vector<Ticket>> open_;  // by path, the requests not delivered yet
};

}  // namespace engine
