#pragma once
// Decodes picture files on worker threads, so that a screen built in a press handler does not decode its
// pictures on the frame of the press. The game thread asks for a file and later takes its pixels, waiting only
// if the decode has not finished by then; which worker decoded what, and when, is never visible to the game.
//
// The decode function is called on the workers: it must be safe to call from several threads at once. A decode
// that cannot have its memory (std::bad_alloc) fails its picture, with that reason.
//
// Where pictures come from outside instead (the browser build's page downloads and decodes them: PictureFeed), a
// derived loader without workers answers the same calls; it cannot wait, so its host holds the game's frames
// until what a frame draws has arrived.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/image.h"
#include "engine/picture_header.h"

namespace engine {

// The width and height a PNG file's header states; nothing for a file that is not a readable PNG or says it is
// larger than kLargestPictureSide on a side (the full decode then gives the reason).
std::optional<PictureSize> readPngSize(const std::string& path);

class PictureLoader {
 public:
  using Decode = std::function<std::optional<Image>(const std::string& path, std::string& error)>;
  struct Job {
    std::string path;
    bool started = false;
    bool done = false;
    bool cancelled = false;
    std::optional<Image> image;
    std::string error;
  };
  using Ticket = std::shared_ptr<Job>;

  // Starts `threads` workers (at least one).
  PictureLoader(Decode decode, int threads);
  // Waits for the decode under way on each worker; files asked for but not started are dropped.
  virtual ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Queues a file; decodes run in the order they were asked for.
  virtual Ticket request(std::string path);
  // The pixels of a requested file, waiting for its decode if need be; nothing, with the reason in `error`,
  // when it could not be decoded. Each ticket is taken once.
  virtual std::optional<Image> take(const Ticket& ticket, std::string& error);
  // True when the file's decode has finished and gave pixels: take() would not wait.
  virtual bool decoded(const Ticket& ticket);
  // True when the file's decode has finished, with pixels or without.
  virtual bool settled(const Ticket& ticket);
  // True when take() can wait for a decode; false for a loader fed from outside.
  virtual bool canWait() const { return true; }
  // Forgets a file nobody will take: its decode is skipped if it has not started.
  virtual void cancel(const Ticket& ticket);
  int threads() const { return static_cast<int>(workers_.size()); }

 protected:
  PictureLoader() = default;  // no workers: a derived loader answers every call itself

 private:
  void work();
  std::optional<Image> decodeOne(const std::string& path, std::string& error) const;

  Decode decode_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<Ticket> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
