#pragma once
// What the engine talks to the outside world through: a backend's four roles, drawing, text, sound and the
// platform. A program picks its backend by the target it links (the SDL one or the headless one) and hands the
// engine its roles; the engine core never sees more than these. Each role is a small interface of its own, so a
// backend implements it where it has it, a recorder stands in for just the roles it records, and the roles of
// one backend may be played by several objects.

#include "engine/drawing_backend.h"
#include "engine/platform_backend.h"
#include "engine/sound_backend.h"
#include "engine/text_backend.h"

namespace engine {

// The roles of one backend, each an observer: the objects behind them must outlive every engine given them.
struct Backend {
  DrawingBackend& drawing;
  TextBackend& text;
  SoundBackend& sound;
  PlatformBackend& platform;
};

}  // namespace engine
