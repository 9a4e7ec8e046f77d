/*
 * Keeps one shared count of bytes: take adds to it, and the share that holds them subtracts them
 * once, however often it is moved.
 */
#include "engine/picture_budget.h"

namespace engine {

PictureBudget::Share::Share(Share&& other) noexcept : used_(std::move(other.used_)), bytes_(other.bytes_) {
  other.bytes_ = 0;
}

PictureBudget::Share& PictureBudget::Share::operator=(Share&& other) noexcept {
  if (this == &other) return *this;
  if (used_) *used_ -= bytes_;
  used_ = std::move(other.used_);
  bytes_ = other.bytes_;
  other.bytes_ = 0;
  return *this;
}

PictureBudget::Share::~Share() {
  if (used_) *used_ -= bytes_;
}

std::optional<PictureBudget::Share> PictureBudget::take(std::size_t bytes) {
  const std::size_t ceiling = ceilingFor(bytes);
  // The size is tested first so that the unsigned ceiling - bytes cannot wrap round.
  if (bytes > ceiling || *used_ > ceiling - bytes) return std::nullopt;
  *used_ += bytes;
  return Share(used_, bytes);
}

}  // namespace engine
