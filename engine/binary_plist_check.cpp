#include "engine/binary_plist_check.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {

namespace {

// The last 32 bytes of a binary list: 6 unused, the width of an offset and of a reference, then three 8-byte
// numbers: how many objects, which one is the top, and where the table of their offsets starts.
constexpr std::size_t kTrailerBytes = 32;
constexpr std::size_t kSignatureBytes = 8;  // "bplist00"

std::uint64_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
  return value;
}

std::uint64_t saturatingSum(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Object markers: the high nibble is the type, the low one a length (15: the length follows as an integer).
enum : std::uint8_t {
  kData = 0x4,
  kAsciiString = 0x5,
  kUtf16String = 0x6,
  kUtf8String = 0x7,
  kArray = 0xA,
  kOrderedSet = 0xB,
  kSet = 0xC,
  kDictionary = 0xD,
};

class TreeMeasure {
 public:
  TreeMeasure(std::span<const std::uint8_t> bytes, const PlistTreeLimits& limits) : bytes_(bytes), limits_(limits) {}

  std::string problem() {
    const std::size_t trailer = bytes_.size() - kTrailerBytes;
    offsetWidth_ = bytes_[trailer + 6];
    referenceWidth_ = bytes_[trailer + 7];
    const std::uint64_t count = bigEndian(bytes_, trailer + 8, 8);
    const std::uint64_t top = bigEndian(bytes_, trailer + 16, 8);
    const std::uint64_t table = bigEndian(bytes_, trailer + 24, 8);
    if (offsetWidth_ < 1 || offsetWidth_ > 8 || referenceWidth_ < 1 || referenceWidth_ > 8 || count == 0 ||
        top >= count || table < kSignatureBytes || table > trailer || count > (trailer - table) / offsetWidth_)
      return damaged();
    table_ = static_cast<std::size_t>(table);
    measured_.assign(static_cast<std::size_t>(count), Tree{});
    state_.assign(static_cast<std::size_t>(count), State::Unseen);
    measure(static_cast<std::size_t>(top), 1);
    return error_;
  }

 private:
  struct Tree {
    std::uint64_t objects = 0;
    std::uint64_t payloadBytes = 0;
    std::uint32_t height = 0;  // arrays and dictionaries on the longest way down, this one included
  };
  enum class State : std::uint8_t { Unseen, Open, Measured };

  std::string damaged() const { return "the binary property list is damaged (its tables point outside the file)"; }

  bool fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    return false;
  }

  // The length after a marker whose low nibble is `info`, moving `at` past it.
  bool lengthAt(std::size_t& at, std::uint8_t info, std::uint64_t& length) {
    if (info != 0xF) {
      length = info;
      return true;
    }
    if (at >= table_ || bytes_[at] >> 4 != 0x1) return fail(damaged());
    const std::size_t width = std::size_t{1} << (bytes_[at] & 0xF);
    if (width > 8 || table_ - at - 1 < width) return fail(damaged());
    length = bigEndian(bytes_, at + 1, width);
    at += 1 + width;
    return true;
  }

  // Measures object `index`, `depth` arrays and dictionaries down from the top (counting itself if it is one).
  // The recursion never goes deeper than the depth limit, however the file nests.
  bool measure(std::size_t index, std::uint32_t depth) {
    if (state_[index] == State::Open) return fail("the property list holds itself");
    if (state_[index] == State::Measured) return true;
    state_[index] = State::Open;
    const std::uint64_t offset = bigEndian(bytes_, table_ + index * offsetWidth_, offsetWidth_);
    if (offset < kSignatureBytes || offset >= table_) return fail(damaged());
    std::size_t at = static_cast<std::size_t>(offset);
    const std::uint8_t type = bytes_[at] >> 4, info = bytes_[at] & 0xF;
    ++at;
    Tree tree{.objects = 1};
    std::uint64_t length = 0;
    switch (type) {
      case kData:
      case kAsciiString:
      case kUtf8String:
      case kUtf16String: {
        if (!lengthAt(at, info, length)) return false;
        const std::uint64_t width = type == kUtf16String ? 2 : 1;
        if (length > (table_ - at) / width) return fail(damaged());
        tree.payloadBytes = length * width;
        break;
      }
      case kArray:
      case kOrderedSet:
      case kSet:
      case kDictionary: {
        if (depth > limits_.depth)
          return fail("the property list nests more than " + std::to_string(limits_.depth) + " deep");
        if (!lengthAt(at, info, length)) return false;
        const std::uint64_t references = type == kDictionary ? 2 * length : length;
        if (length > table_ || references > (table_ - at) / referenceWidth_) return fail(damaged());
        for (std::uint64_t r = 0; r < references; ++r) {
          const std::uint64_t child = bigEndian(bytes_, at + r * referenceWidth_, referenceWidth_);
          if (child >= measured_.size()) return fail(damaged());
          if (!measure(static_cast<std::size_t>(child), depth + 1)) return false;
          const Tree& inner = measured_[static_cast<std::size_t>(child)];
          // Measured before, from somewhere higher up: its height says how deep it goes from here.
          if (depth + inner.height > limits_.depth)
            return fail("the property list nests more than " + std::to_string(limits_.depth) + " deep");
          tree.objects = saturatingSum(tree.objects, inner.objects);
          tree.payloadBytes = saturatingSum(tree.payloadBytes, inner.payloadBytes);
          tree.height = std::max(tree.height, inner.height);
          if (!withinLimits(tree)) return false;
        }
        ++tree.height;
        break;
      }
      default:  // numbers, booleans, dates, identifiers: a few bytes each, read by the reader itself
        break;
    }
    if (!withinLimits(tree)) return false;
    measured_[index] = tree;
    state_[index] = State::Measured;
    return true;
  }

  bool withinLimits(const Tree& tree) {
    if (tree.objects > limits_.objects)
      return fail("the property list would expand to more than " + std::to_string(limits_.objects) +
                  " objects (its arrays and dictionaries share their contents)");
    if (tree.payloadBytes > limits_.payloadBytes)
      return fail("the property list would expand to more than " + std::to_string(limits_.payloadBytes) +
                  " bytes of strings and data");
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  PlistTreeLimits limits_;
  std::size_t offsetWidth_ = 0, referenceWidth_ = 0, table_ = 0;
  std::vector<Tree> measured_;
  std::vector<State> state_;
  std::string error_;
};

}  // namespace

std::string binaryPlistProblem(std::span<const std::uint8_t> bytes, const PlistTreeLimits& limits) {
  if (bytes.size() < 6 || std::memcmp(bytes.data(), "bplist", 6) != 0) return {};
  if (bytes.size() < kSignatureBytes + kTrailerBytes) return "the binary property list is damaged (it is cut short)";
  return TreeMeasure(bytes, limits).problem();
}

}  // namespace engine
