#pragma once
// Binary property lists written object by object, for tests and the fuzzer: arrays and dictionaries refer to
// other objects by number, so one object can be held in many places (or in itself), as a hostile file would.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class BinaryPlistWriter {
 public:
  using Ref = std::size_t;

  Ref string(const std::string& ascii);
  Ref integer(std::int64_t value);
  Ref real(double value);
  Ref boolean(bool value);
  // Items and entries may name objects added later (or the array itself).
  Ref array(const std::vector<Ref>& items);
  Ref dictionary(const std::vector<std::pair<Ref, Ref>>& entries);
  // The next object's number, for an array that holds objects not added yet.
  Ref next() const { return objects_.size(); }

  // The file, with `top` as its root; references and offsets as wide as the count and the size need.
  std::string file(Ref top) const;

 private:
  struct Object {
    std::string head;       // marker and any bytes that are not references
    std::vector<Ref> refs;  // written after the head, in order
  };
  Ref add(Object object);

  std::vector<Object> objects_;
};

// The chain a hostile file is made of: `depth` arrays, each holding the next one twice, the last one empty.
// 30 arrays take 158 bytes and stand for 2^30 arrays once read.
std::string doublingArraysPlist(std::uint32_t depth);

}  // namespace testing_support
