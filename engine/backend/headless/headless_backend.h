#pragma once
// The backend of tests and automation: no window, no sound device, and a record of what would have been drawn,
// played and opened (see RecordingBackend and NullBackend).

#include "engine/backend/headless/null_backend.h"
#include "engine/backend/recording_backend.h"

namespace engine {

class HeadlessBackend final : private NullBackendHolder, public RecordingBackend {
 public:
  HeadlessBackend() : RecordingBackend(null) {}
};

}  // namespace engine
