#pragma once
// Stands in for a backend's platform role: passes every call on and records the links handed over.

#include <string>
#include <vector>

#include "engine/platform_backend.h"

namespace engine {

class LinkRecorder final : public PlatformBackend {
 public:
  // `inner` must outlive the recorder.
  explicit LinkRecorder(PlatformBackend& inner) : inner_(inner) {}

  std::optional<Image> decodeImage(const std::string& path, std::string& error) override {
    return inner_.decodeImage(path, error);
  }
  void openLink(const std::string& text) override {
    links_.push_back(text);
    inner_.openLink(text);
  }

  // The texts of every link handed over, in order.
  const std::vector<std::string>& linksOpened() const { return links_; }

 private:
  PlatformBackend& inner_;
  std::vector<std::string> links_;
};

}  // namespace engine
