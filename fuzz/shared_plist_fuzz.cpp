// Binary property lists whose arrays and dictionaries share their objects, built from the fuzzer's bytes and fed
// to the particle-description reader. Random bytes almost never make a binary list's tables line up, so the
// bytes here say which objects to make and which others each container holds (mostly the next few, so that shared
// objects pile up as they do in a hostile file; sometimes earlier ones, or itself); a few of them then damage the
// finished file. Every run must end, soon (make fuzz gives each a second), with a
// description or one reason.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/particle_description.h"
#include "support/binary_plist_writer.h"

namespace {

// The names the reader looks for, and the one value it must find, so that lists reach past the first check.
const char* const kWords[] = {
    "format",     "texture",  "maxParticles", "emissionRate",
    "duration",   "lifespan", "startSize",    "endSize",
    "startColor", "endColor", "additive",     "speed",
    "angle",      "gravityY", "spark.png",    "hidden-objects-particles-1",
};

// A reference from object `self`: mostly to one of the next few objects, so that chains and diamonds of shared
// objects form (what expands), sometimes to any object at all, itself and earlier ones included (loops).
testing_support::BinaryPlistWriter::Ref referenceFrom(std::size_t self, std::uint8_t byte) {
  return byte < 192 ? self + 1 + byte % 8 : byte;
}

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  testing_support::BinaryPlistWriter plist;
  // At most 256 objects, so that a reference is one byte; a container may name any of them.
  constexpr std::size_t kObjects = 256;
  std::vector<std::pair<std::size_t, std::uint8_t>> damage;
  while (!in.empty() && plist.next() < kObjects) {
    const std::uint8_t op = in.next();
    switch (op % 8) {
      case 0:
        plist.string(kWords[in.next() % std::size(kWords)]);
        break;
      case 1:
        plist.string(std::string(in.next(), static_cast<char>('a' + op % 26)));
        break;
      case 2:
        plist.integer(static_cast<std::int8_t>(in.next()) * 100);
        break;
      case 3:
        plist.real(in.next() / 16.0);
        break;
      case 4:
        plist.boolean(in.next() & 1);
        break;
      case 5: {
        std::vector<testing_support::BinaryPlistWriter::Ref> items(in.next() % 24);
        for (auto& item : items) item = referenceFrom(plist.next(), in.next());
        plist.array(items);
        break;
      }
      case 6: {
        std::vector<std::pair<testing_support::BinaryPlistWriter::Ref, testing_support::BinaryPlistWriter::Ref>>
            entries(in.next() % 24);
        for (auto& [key, value] : entries) {
          key = referenceFrom(plist.next(), in.next());
          value = referenceFrom(plist.next(), in.next());
        }
        plist.dictionary(entries);
        break;
      }
      case 7:
        damage.emplace_back(in.next() | std::size_t{in.next()} << 8, in.next());
        break;
    }
  }
  if (plist.next() == 0) return 0;
  // References past the last object are left as they are: the reader must refuse them. The first object is the
  // top, the head of the chains.
  std::string file = plist.file(0);
  for (const auto& [at, value] : damage) file[at % file.size()] = static_cast<char>(value);

  std::string error;
  const auto description = engine::parseParticleDescription(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), &error);
  if (!description && error.empty()) __builtin_trap();
  if (description && (description->texture.empty() || description->maxParticles < 1)) __builtin_trap();
  return 0;
}
