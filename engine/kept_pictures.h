#pragma once
// Which pictures no scene uses any more are kept, so that a screen shown again (or a board decoded ahead) finds
// them ready, and which go: the kept pictures' pixels stay within a byte limit, the most recently released last to
// go. The picture store asks this policy; it holds names and sizes only, never a texture.

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class KeptPictures {
 public:
  // 0 keeps nothing: pictures go with the last scene that used them.
  void setLimit(std::size_t bytes) { limit_ = bytes; }
  bool keepsAny() const { return limit_ > 0; }

  // A picture released by every scene, or decoded ahead, of `bytes` pixels; the newest kept.
  void keep(const std::string& name, std::size_t bytes);
  // Forgets a kept picture (a screen uses it again, or it is let go); false when it was not kept.
  bool forget(const std::string& name);
  bool holds(const std::string& name) const { return index_.contains(name); }

  // The oldest picture while the kept ones take more than the limit, forgotten; nothing once they fit.
  std::optional<std::string> oldestOverLimit();
  // The oldest kept picture, forgotten; nothing when none is kept.
  std::optional<std::string> oldest();

  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::list<std::string>::iterator at;
    std::size_t bytes;
  };
  std::size_t limit_ = 0;
  std::size_t bytes_ = 0;
  std::list<std::string> order_;  // oldest first
  std::unordered_map<std::string, Entry> index_;
};

}  // namespace engine
