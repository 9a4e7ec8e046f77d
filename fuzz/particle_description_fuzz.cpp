// Feeds arbitrary bytes to the particle-description reader: it must answer with a description or nothing,
// never crash, hang or read outside the bytes it was given.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/particle_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto description = engine::parseParticleDescription(std::span<const std::uint8_t>(data, size), &error);
  // What the reader accepts is what the particle system may rely on.
  if (description) {
    if (description->maxParticles < 1 || description->maxParticles > 5000) __builtin_trap();
    if (!(description->lifespan > 0) || !(description->emissionRate > 0)) __builtin_trap();
    if (description->texture.empty()) __builtin_trap();
    for (double c : description->startColor)
      if (!(c >= 0 && c <= 1)) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
