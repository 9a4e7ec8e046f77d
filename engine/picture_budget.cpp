/*
 * Counts picture bytes in one total that the budget and its shares own jointly. A granted take()
 * adds to it, and the Share subtracts the same amount when destroyed or assigned over. Moving a
 * Share hands that duty on.
 */
#include "engine/picture_budget.h"

namespace engine {

namespace {
// "256 MB", "3 MB", "256 KB": rounded, for a message.
std::string roughly(std::size_t bytes) {
  return bytes >= (std::size_t{1} << 20) ? std::to_string((bytes + (1u << 19)) >> 20) + " MB"
                                         : std::to_string((bytes + (1u << 9)) >> 10) + " KB";
}
}  // namespace

PictureBudget::Share::Share(Share&& other) noexcept : used_(std::move(other.used_)), bytes_(other.bytes_) {
  other.bytes_ = 0;
}

PictureBudget::Share& PictureBudget::Share::operator=(Share&& other) noexcept {
  if (this == &other) return *this;
  // The old bytes go back while used_ still points at their total.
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
  // Testing bytes first keeps the subtraction from wrapping. Under a 256 MB limit, a 5 MB picture
  // has a 192 MB ceiling, so it is refused once over 187 MB is held.
  if (bytes > ceiling || *used_ > ceiling - bytes) return std::nullopt;
  *used_ += bytes;
  return Share(used_, bytes);
}

}  // namespace engine

namespace engine {

std::string PictureBudget::refusal(int width, int height) const {
  const std::size_t bytes = std::size_t(width) * height * 4;
  // used() is read now, so call this before the total changes.
  return "its " + std::to_string(width) + " x " + std::to_string(height) + " pixels (" + roughly(bytes) +
         ") would take the pictures held past " + roughly(ceilingFor(bytes)) +
         (ceilingFor(bytes) < limit() ? ", the most for pictures over " + roughly(kLargePictureBytes) : std::string()) +
         " (" + roughly(used()) + " now)";
}

}  // namespace engine
