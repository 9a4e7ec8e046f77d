#pragma once
// The headless backend with a memory for pictures: each file is decoded once, and later loads (a new game, a
// re-created surface) get its size back at once. The monkey plays hundreds of games, and decoding the same
// pictures for each would take most of its time; the damaged-asset tests decode for real.

#include <map>
#include <optional>
#include <string>

#include "engine/backend/headless/null_backend.h"

// Drawing, text, sound and links are the null backend's, which keeps nothing: a long run leaves no record of
// them behind. Only the platform's picture decoding is this class's own.
class RememberingBackend final : public engine::PlatformBackend {
 public:
  // Sizes of decoded pictures by path (pixels dropped), or the error that the decoding gave.
  struct Memory {
    std::map<std::string, std::optional<engine::Image>> pictures;
    std::map<std::string, std::string> errors;
  };

  // The memory is shared by every backend given it and must outlive them.
  explicit RememberingBackend(Memory& memory) : memory_(memory) {}

  engine::Backend roles() { return {null_.drawing, null_.text, null_.sound, *this}; }

  std::optional<engine::Image> decodeImage(const std::string& path, std::string& error) override;
  void openLink(const std::string& text) override { null_.platform.openLink(text); }

 private:
  engine::NullBackend null_;
  Memory& memory_;
};
