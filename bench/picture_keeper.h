#pragma once
// A backend that passes every call to another one and remembers what the engine asked of it: the pixels of
// each texture it made and the picture files it decoded. The benchmarks compare the engine against the bare
// library doing the same work, and this is how they learn what that work was.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/forwarding_backend.h"

namespace bench {

// Unlike engine::RecordingBackend (draw calls, sounds, links), this one keeps what was uploaded and decoded.
class RecordingBackend final : public engine::ForwardingBackend {
 public:
  using engine::ForwardingBackend::ForwardingBackend;

  // The pixels each live texture was made from (only while keepPixels is on).
  const std::unordered_map<engine::TextureId, engine::Image>& textures() const { return images_; }
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // The full paths of the pictures decoded since the last clear, in order.
  const std::vector<std::string>& decodedPaths() const { return decoded_; }
  void clearDecodedPaths() { decoded_.clear(); }

  std::optional<engine::Image> decodeImage(const std::string& path, std::string& error) override;
  engine::TextureId createTexture(const engine::Image& image) override;
  void destroyTexture(engine::TextureId texture) override;

 private:
  bool keepPixels_ = false;
  std::unordered_map<engine::TextureId, engine::Image> images_;
  std::vector<std::string> decoded_;
};

}  // namespace bench
