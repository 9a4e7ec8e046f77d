#pragma once
// The backend of tests and automation: no window, no sound device, and a record of what would have been drawn,
// played and opened (the null backend's roles, recorded).

#include "engine/backend/headless/null_backend.h"
#include "engine/backend/recording_backend.h"

namespace engine {

class HeadlessBackend final {
 public:
  HeadlessBackend() = default;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  Backend roles() { return recorder.roles(); }

  NullBackend null;  // declared first, so built before the recorder that wraps it
  RecordingBackend recorder{null.roles()};
};

}  // namespace engine
