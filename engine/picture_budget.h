#pragma once
// How many bytes of decoded pictures the game holds at once, and the most it may. Pictures legal one by one
// (8192 x 8192 is 256 MB of pixels) could together take all of the machine's memory; each picture's pixels are
// counted from the moment its decode is asked for until the cache lets the picture go.
//
// Pictures larger than any of the game's own (over kLargePictureBytes) may not take the last quarter of the budget:
// that room stays for pictures of the game's sizes, so that a few oversized ones, loaded first, cannot crowd out
// the panel and buttons a screen needs.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Every picture the game ships takes 52 MB of pixels decoded, all of them together; a screen uses a fraction.
inline constexpr std::size_t kPictureBudgetBytes = std::size_t{256} << 20;
// The game's largest pictures are whole screens of 1024 x 768 (3 MB); this is 1024 x 1024.
inline constexpr std::size_t kLargePictureBytes = std::size_t{4} << 20;

class PictureBudget {
 public:
  // A part of the budget, given back when it goes (it may outlive the budget it came from).
  class Share {
   public:
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    ~Share();
    std::size_t bytes() const { return bytes_; }

   private:
    friend class PictureBudget;
    Share(std::shared_ptr<std::size_t> used, std::size_t bytes) : used_(std::move(used)), bytes_(bytes) {}
    std::shared_ptr<std::size_t> used_;
    std::size_t bytes_;
  };

  explicit PictureBudget(std::size_t limit = kPictureBudgetBytes) : limit_(limit) {}

  // `bytes` of the budget for one picture; nothing when they would take the pictures held past ceilingFor(bytes).
  std::optional<Share> take(std::size_t bytes);
  // The most the pictures held may come to once a picture of `bytes` is in: the whole budget, or three quarters of
  // it for a picture over kLargePictureBytes.
  std::size_t ceilingFor(std::size_t bytes) const { return bytes > kLargePictureBytes ? limit_ - limit_ / 4 : limit_; }
  // Why a picture of width x height pixels was refused, for the log.
  std::string refusal(int width, int height) const;
  std::size_t used() const { return *used_; }
  std::size_t limit() const { return limit_; }
  void setLimit(std::size_t limit) { limit_ = limit; }

 private:
  std::size_t limit_;
  std::shared_ptr<std::size_t> used_ = std::make_shared<std::size_t>(0);
};

}  // namespace engine
