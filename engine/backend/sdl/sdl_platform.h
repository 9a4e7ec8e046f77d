#pragma once
// The desktop's platform role: pictures decoded by the shared reader (header check, then libpng), links opened
// through the configured addresses.

#include "engine/backend/sdl/link_opener.h"
#include "engine/backend/sdl/messages.h"
#include "engine/platform_backend.h"

namespace engine {

class SdlPlatform final : public PlatformBackend {
 public:
  explicit SdlPlatform(MessageSink messages) : links_(std::move(messages)) {}

  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;
  // Opens the address the program configured for the text (see links()).
  void openLink(const std::string& text) override { links_.open(text); }

  LinkOpener& links() { return links_; }

 private:
  LinkOpener links_;
};

}  // namespace engine
