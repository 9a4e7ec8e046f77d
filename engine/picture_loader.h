#pragma once
// Decodes picture files on worker threads, so that a screen built in a press handler does not decode its
// pictures on the frame of the press. The game thread asks for a file and later takes its pixels, waiting only
// if the decode has not finished by then; which worker decoded what, and when, is never visible to the game.
//
// The decode function is called on the workers: it must be safe to call from several threads at once. A decode
// that cannot have its memory (std::bad_alloc) fails its picture, with that reason.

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
#include "engine/picture_source.h"

namespace engine {

// The width and height a PNG file's header states; nothing for a file that is not a readable PNG or says it is
// larger than kLargestPictureSide on a side (the full decode then gives the reason).
std::optional<PictureSize> readPngSize(const std::string& path);

class PictureLoader final : public PictureSource {
 public:
  using Decode = std::function<std::optional<Image>(const std::string& path, std::string& error)>;

  // Starts `threads` workers (at least one).
  PictureLoader(Decode decode, int threads);
  // Waits for the decode under way on each worker; files asked for but not started are dropped.
  ~PictureLoader() override;
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Queues a file; decodes run in the order they were asked for.
  Ticket request(std::string path) override;
  // The pixels of a requested file, waiting for its decode if need be (or decoding it here, if no worker has
  // begun it).
  std::optional<Image> take(const Ticket& ticket, std::string& error) override;
  bool decoded(const Ticket& ticket) override;
  bool settled(const Ticket& ticket) override;
  bool canWait() const override { return true; }
  // Its decode is skipped if it has not started.
  void cancel(const Ticket& ticket) override;
  int threads() const { return static_cast<int>(workers_.size()); }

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
