#pragma once
// What a binary property list would become once read, measured before the property-list reader sees it.
//
// A binary list names its objects by number, so an array may hold the same array twice, and that one the next
// twice again: a file of a few hundred bytes then stands for a tree of billions of objects, and the reader, which
// copies each object wherever it is referred to, builds all of them. Counting the tree on the file's own tables
// costs one visit per object, whatever it would expand to.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// The most a list may stand for: about what the largest XML description the game reads (16 KB) could hold.
struct PlistTreeLimits {
  std::uint64_t objects = 4096;        // objects in the tree, each counted as often as it is referred to
  std::uint64_t payloadBytes = 65536;  // bytes of strings and data in the tree, counted the same way
  std::uint32_t depth = 32;            // arrays and dictionaries inside one another
};

// Empty when `bytes` are not a binary property list (no "bplist" signature: an XML one has no references) or
// when the tree they stand for is within `limits`; otherwise one short reason: the tree is too large or too
// deep, an object holds itself, or the file's tables point outside it.
std::string binaryPlistProblem(std::span<const std::uint8_t> bytes, const PlistTreeLimits& limits = {});

}  // namespace engine
