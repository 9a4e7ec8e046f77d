#pragma once
// Where the texture cache gets a picture's pixels when they are not decoded at once: the game thread asks for a
// file and later takes its pixels. Two kinds answer: PictureLoader decodes on worker threads and can wait for a
// decode; PictureFeed (the browser build) is handed pixels the page downloaded and decoded, and cannot wait, so
// its host holds the game's frames until what a frame draws has arrived. Which way, and when pixels came, is never
// visible to the game.

#include <memory>
#include <optional>
#include <string>

#include "engine/image.h"

namespace engine {

class PictureSource {
 public:
  // One file asked for. Its fields belong to the source that made it.
  struct Job {
    std::string path;
    bool started = false;
    bool done = false;
    bool cancelled = false;
    std::optional<Image> image;
    std::string error;
  };
  using Ticket = std::shared_ptr<Job>;

  virtual ~PictureSource() = default;

  // Asks for a file; files are dealt with in the order they were asked for.
  virtual Ticket request(std::string path) = 0;
  // The pixels of a requested file (waiting for them where the source can); nothing, with the reason in `error`,
  // when there are none. Each ticket is taken once.
  virtual std::optional<Image> take(const Ticket& ticket, std::string& error) = 0;
  // True when the file's pixels are there: take() would not wait.
  virtual bool decoded(const Ticket& ticket) = 0;
  // True when the file is dealt with, with pixels or without.
  virtual bool settled(const Ticket& ticket) = 0;
  // True when take() can wait for pixels still to come.
  virtual bool canWait() const = 0;
  // Forgets a file nobody will take.
  virtual void cancel(const Ticket& ticket) = 0;
};

}  // namespace engine
