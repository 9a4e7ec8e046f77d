/*
 * Turns the bytes of a property list into a particle description, or into nothing and a reason.
 * Checks on size and binary structure come before the list is parsed, then the format mark and
 * texture name, then the remaining fields through Reader, which remembers the first failure so
 * that one test after the last field is enough. The combined drawing cost is judged last, since it
 * needs fields already known to be in range.
 */
#include "engine/particle_description.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/binary_plist_check.h"

namespace engine {

namespace {

struct PlistDeleter {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Numbers may be written as reals or integers; negative integers come back as two's-complement.
std::optional<double> numberOf(plist_t node) {
  if (!node) return std::nullopt;
  switch (plist_get_node_type(node)) {
    case PLIST_REAL: {
      double v = 0;
      plist_get_real_val(node, &v);
      // NaN would pass the range test in Reader::number, since both its comparisons are false.
      return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }
    case PLIST_UINT: {
      uint64_t v = 0;
      plist_get_uint_val(node, &v);
      // A written -5 arrives as 2^64 - 5, and the signed cast brings -5 back.
      return static_cast<double>(static_cast<int64_t>(v));
    }
    default:
      return std::nullopt;
  }
}

// Read through the pointer and length: copying the value out asserts (and so aborts) on a string that holds
// a NUL, which a damaged file can.
std::optional<std::string> stringOf(plist_t node) {
  if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
  uint64_t length = 0;
  const char* value = plist_get_string_ptr(node, &length);
  if (!value) return std::nullopt;
  std::string result(value, static_cast<std::size_t>(length));
  if (result.find('\0') != std::string::npos) return std::nullopt;
  return result;
}

// Particles alive at once, at the most, times the area of the largest one.
double drawingCost(const ParticleDescription& d) {
  // With maxParticles 500, rate 100 and a lifespan of 2 + 0.5, 250 are alive; at size 30 + 2 the
  // cost is 250 * 32 * 32 = 256000.
  const double alive = std::min<double>(d.maxParticles, std::ceil(d.emissionRate * (d.lifespan + d.lifespanVariance)));
  const double diameter = std::max(d.startSize + d.startSizeVariance, d.endSize + d.endSizeVariance);
  return alive * diameter * diameter;
}

// Reads typed fields of one dictionary, which it borrows and does not free. An empty error means
// no failure so far, so each message must have text.
class Reader {
 public:
  explicit Reader(plist_t dict) : dict_(dict) {}
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  void fail(const std::string& why) {
    // Later failures are dropped, so the reported reason is the first in reading order.
    if (error_.empty()) error_ = why;
  }

  void number(const char* key, double& out, bool required, double min, double max) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (!node) {
      // An absent optional field leaves the output as it was, which is how defaults stay in force.
      if (required) fail(std::string("missing \"") + key + "\"");
      return;
    }
    const auto v = numberOf(node);
    if (!v) return fail(std::string("\"") + key + "\" is not a number");
    if (*v < min || *v > max) return fail(std::string("\"") + key + "\" is out of range");
    out = *v;
  }

  void color(const char* key, std::array<double, 4>& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (!node) return;
    if (plist_get_node_type(node) != PLIST_ARRAY || plist_array_get_size(node) != 4)
      return fail(std::string("\"") + key + "\" is not four numbers");
    for (uint32_t i = 0; i < 4; ++i) {
      const auto v = numberOf(plist_array_get_item(node, i));
      // Components before a bad one are already written; the parser discards the whole description
      // on failure.
      if (!v || *v < 0 || *v > 1) return fail(std::string("\"") + key + "\" has a value outside 0 to 1");
      out[i] = *v;
    }
  }

  void boolean(const char* key, bool& out) {
    plist_t node = plist_dict_get_item(dict_, key);
    if (!node) return;
    if (plist_get_node_type(node) != PLIST_BOOLEAN) return fail(std::string("\"") + key + "\" is not a boolean");
    uint8_t v = 0;
    plist_get_bool_val(node, &v);
    out = v != 0;
  }

 private:
  plist_t dict_;
  std::string error_;
};

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(std::span<const std::uint8_t> bytes, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<ParticleDescription> {
    // The caller's string is written only on failure, and may be null.
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.empty()) return fail("the file is empty");
  if (bytes.size() > kLargestParticleDescription)
    return fail("the file is larger than " + std::to_string(kLargestParticleDescription / 1024) + " KB");
  // The reader would build the whole tree a binary list stands for before this code sees any of it.
  if (std::string why = binaryPlistProblem(bytes); !why.empty()) return fail(why);
  plist_t raw = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), &raw);
  // Owns the tree before the first check, so each return below frees it; raw is only a view.
  PlistPtr root(raw);
  if (!raw) return fail("not a property list");
  if (plist_get_node_type(raw) != PLIST_DICT) return fail("the property list is not a dictionary");

  const auto format = stringOf(plist_dict_get_item(raw, "format"));
  if (!format || *format != kParticleFormat) return fail("not a particle description (\"format\")");

  ParticleDescription d;
  const auto texture = stringOf(plist_dict_get_item(raw, "texture"));
  if (!texture || texture->empty()) return fail("missing \"texture\"");
  d.texture = *texture;

  constexpr double big = 1e6;
  Reader r(raw);
  double maxParticles = 0;
  r.number("maxParticles", maxParticles, true, 1, 5000);
  // 12.5 is refused here, not cut to 12 by the cast below.
  if (!r.failed() && maxParticles != std::floor(maxParticles)) r.fail("\"maxParticles\" is not a whole number");
  d.maxParticles = static_cast<int>(maxParticles);
  r.number("emissionRate", d.emissionRate, true, 1e-6, big);
  r.number("duration", d.duration, false, -1, big);
  r.number("lifespan", d.lifespan, true, 1e-6, 3600);
  r.number("lifespanVariance", d.lifespanVariance, false, 0, 3600);
  r.number("angle", d.angle, false, -big, big);
  r.number("angleVariance", d.angleVariance, false, 0, big);
  r.number("speed", d.speed, false, -big, big);
  r.number("speedVariance", d.speedVariance, false, 0, big);
  r.number("gravityX", d.gravityX, false, -big, big);
  r.number("gravityY", d.gravityY, false, -big, big);
  r.number("sourceVarianceX", d.sourceVarianceX, false, 0, big);
  r.number("sourceVarianceY", d.sourceVarianceY, false, 0, big);
  r.number("startSize", d.startSize, false, 0, 4096);
  // Must stand between the two reads: a file that gives startSize 16 and no endSize gets 16 for
  // both.
  d.endSize = d.startSize;
  r.number("startSizeVariance", d.startSizeVariance, false, 0, 4096);
  r.number("endSize", d.endSize, false, 0, 4096);
  r.number("endSizeVariance", d.endSizeVariance, false, 0, 4096);
  r.number("startSpin", d.startSpin, false, -big, big);
  r.number("endSpin", d.endSpin, false, -big, big);
  r.color("startColor", d.startColor);
  r.color("startColorVariance", d.startColorVariance);
  r.color("endColor", d.endColor);
  r.color("endColorVariance", d.endColorVariance);
  r.boolean("additive", d.additive);
  // The range above lets -0.5 through; of the negative values only -1 is accepted.
  if (d.duration < 0 && d.duration != -1) r.fail("\"duration\" must be -1 or at least 0");
  if (r.failed()) return fail(r.error());
  // Fields in range can still multiply to a huge area: 5000 particles of size 4096 + 4096 make
  // 5000 * 8192 * 8192.
  if (drawingCost(d) > kLargestParticleArea) return fail("the effect is too costly to draw (particles x size)");
  return d;
}

}  // namespace engine
