#include "engine/picture_loader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/file_access.h"

namespace engine {

std::optional<PictureSize> readPngSize(const std::string& path) {
  // The signature, then the IHDR chunk: its length, its type, then width and height, big-endian.
  std::array<unsigned char, 24> head{};
  // Only a regular file is opened: a pipe or a device named like a picture would block the game thread. Anything
  // else is left to the full load, which reports it.
  if (!regularFileProblem(path, kLargestPictureFile).empty()) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  const std::size_t got = std::fread(head.data(), 1, head.size(), file);
  std::fclose(file);
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (got != head.size() || std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4))
    return std::nullopt;
  auto word = [&](std::size_t at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  const std::uint32_t width = word(16), height = word(20);
  constexpr auto kLargest = static_cast<std::uint32_t>(kLargestPictureSide);
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// A worker that cannot have the memory a picture needs fails that picture; an exception must not end the thread.
std::optional<Image> PictureLoader::decodeOne(const std::string& path, std::string& error) const {
  try {
    return decode_(path, error);
  } catch (const std::bad_alloc&) {
    error = "there is not enough memory for it";
    return std::nullopt;
  }
}

PictureLoader::PictureLoader(Decode decode, int threads) : decode_(std::move(decode)) {
  for (int i = 0; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

PictureLoader::Ticket PictureLoader::request(std::string path) {
  auto job = std::make_shared<Job>();
  job->path = std::move(path);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  queued_.notify_one();
  return job;
}

std::optional<Image> PictureLoader::take(const Ticket& ticket, std::string& error) {
  std::unique_lock lock(mutex_);
  if (!ticket->started) {
    // Not begun yet: decoding it here is quicker than waiting for a worker to reach it.
    ticket->started = true;
    std::erase(queue_, ticket);
    lock.unlock();
    ticket->image = decodeOne(ticket->path, ticket->error);
    lock.lock();
    ticket->done = true;
  }
  finished_.wait(lock, [&] { return ticket->done; });
  error = std::move(ticket->error);
  return std::move(ticket->image);
}

bool PictureLoader::decoded(const Ticket& ticket) {
  std::lock_guard lock(mutex_);
  return ticket->done && ticket->image.has_value();
}

bool PictureLoader::settled(const Ticket& ticket) {
  std::lock_guard lock(mutex_);
  return ticket->done;
}

void PictureLoader::cancel(const Ticket& ticket) {
  std::lock_guard lock(mutex_);
  ticket->cancelled = true;
  if (!ticket->started) std::erase(queue_, ticket);
}

void PictureLoader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Ticket job = std::move(queue_.front());
    queue_.pop_front();
    job->started = true;
    lock.unlock();
    std::string error;
    std::optional<Image> image = decodeOne(job->path, error);
    lock.lock();
    if (!job->cancelled) {
      job->image = std::move(image);
      job->error = std::move(error);
    }
    job->done = true;
    finished_.notify_all();
  }
}

}  // namespace engine
