/*
 * Keeps names in release order in a list, with an index into it and a running byte total that
 * change together.
 */
#include "engine/kept_pictures.h"

namespace engine {

void KeptPictures::keep(const std::string& name, std::size_t bytes) {
  // A name kept again becomes the newest and its bytes count once.
  forget(name);
  order_.push_back(name);
  index_.emplace(name, Entry{std::prev(order_.end()), bytes});
  bytes_ += bytes;
}

bool KeptPictures::forget(const std::string& name) {
  const auto found = index_.find(name);
  if (found == index_.end()) return false;
  bytes_ -= found->second.bytes;
  order_.erase(found->second.at);
  index_.erase(found);
  return true;
}

std::optional<std::string> KeptPictures::oldestOverLimit() {
  // With a limit of 100, pictures of 60 and then 50 give up the first; the next call returns
  // nothing.
  if (bytes_ <= limit_) return std::nullopt;
  return oldest();
}

std::optional<std::string> KeptPictures::oldest() {
  if (order_.empty()) return std::nullopt;
  // Copied because forget() destroys the list's string.
  std::string name = order_.front();
  forget(name);
  return name;
}

}  // namespace engine
