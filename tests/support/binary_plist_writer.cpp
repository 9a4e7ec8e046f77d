/*
 * Builds a binary property list in memory. Adding an object encodes its marker and payload at once
 * and gives back its index, while references stay plain numbers until the file is written, because
 * their width depends on the final object count. The file is then the header, the objects in the
 * order added, a table of their offsets and a trailer that says how to read the table.
 */
#include "support/binary_plist_writer.h"

#include <cstring>

namespace testing_support {

namespace {

// Most significant byte first: 0x1234 in two bytes gives 12 34. Bytes above the given width are
// dropped, so callers pick a width that fits.
void putBigEndian(std::string& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = bytes; i-- > 0;) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::size_t widthFor(std::uint64_t largest) {
  return largest < (1u << 8) ? 1 : largest < (1u << 16) ? 2 : largest < (1ull << 32) ? 4 : 8;
}

// A marker of type `type` (the high nibble) with a length: in the low nibble, or after it as an integer.
std::string marker(std::uint8_t type, std::uint64_t length) {
  std::string out;
  // A low nibble of 15 means that the length follows, so 14 is the longest that fits inside. An
  // array of 20 items starts AF 10 14.
  if (length < 15) {
    out += static_cast<char>(type << 4 | length);
    return out;
  }
  out += static_cast<char>(type << 4 | 0xF);
  const std::size_t width = widthFor(length);
  // The integer's low nibble holds the power of two of its width: 4 bytes give 2.
  out += static_cast<char>(0x10 | (width == 1 ? 0 : width == 2 ? 1 : width == 4 ? 2 : 3));
  putBigEndian(out, length, width);
  return out;
}

}  // namespace

BinaryPlistWriter::Ref BinaryPlistWriter::add(Object object) {
  objects_.push_back(std::move(object));
  return objects_.size() - 1;
}

BinaryPlistWriter::Ref BinaryPlistWriter::string(const std::string& ascii) {
  return add({marker(0x5, ascii.size()) + ascii, {}});
}

BinaryPlistWriter::Ref BinaryPlistWriter::integer(std::int64_t value) {
  std::string head(1, '\x13');
  putBigEndian(head, static_cast<std::uint64_t>(value), 8);
  return add({head, {}});
}

BinaryPlistWriter::Ref BinaryPlistWriter::real(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  std::string head(1, '\x23');
  putBigEndian(head, bits, 8);
  return add({head, {}});
}

BinaryPlistWriter::Ref BinaryPlistWriter::boolean(bool value) {
  return add({std::string(1, value ? '\x09' : '\x08'), {}});
}

BinaryPlistWriter::Ref BinaryPlistWriter::array(const std::vector<Ref>& items) {
  return add({marker(0xA, items.size()), items});
}

BinaryPlistWriter::Ref BinaryPlistWriter::dictionary(const std::vector<std::pair<Ref, Ref>>& entries) {
  Object object{marker(0xD, entries.size()), {}};
  // All keys come before all values: the pairs (1, 2) and (3, 4) are written as 1, 3, 2, 4.
  for (const auto& entry : entries) object.refs.push_back(entry.first);
  for (const auto& entry : entries) object.refs.push_back(entry.second);
  return add(std::move(object));
}

std::string BinaryPlistWriter::file(Ref top) const {
  // The largest reference is the count less one, so 256 objects still need only one byte each.
  const std::size_t refWidth = widthFor(objects_.empty() ? 0 : objects_.size() - 1);
  std::string out = "bplist00";
  std::vector<std::uint64_t> offsets;
  for (const Object& object : objects_) {
    offsets.push_back(out.size());
    out += object.head;
    for (const Ref ref : object.refs) putBigEndian(out, ref, refWidth);
  }
  const std::uint64_t table = out.size();
  // The table starts after every object, so a width that holds its position holds all the offsets.
  const std::size_t offsetWidth = widthFor(table);
  for (const std::uint64_t offset : offsets) putBigEndian(out, offset, offsetWidth);
  // The trailer is 32 bytes: six zeros, two widths and three 8-byte numbers.
  out += std::string(6, '\0');
  out += static_cast<char>(offsetWidth);
  out += static_cast<char>(refWidth);
  putBigEndian(out, objects_.size(), 8);
  putBigEndian(out, top, 8);
  putBigEndian(out, table, 8);
  return out;
}

std::string doublingArraysPlist(std::uint32_t depth) {
  BinaryPlistWriter plist;
  // Each array points twice at the number after its own. A depth of 0 or 1 leaves just the empty
  // array.
  for (std::uint32_t i = 0; i + 1 < depth; ++i) plist.array({plist.next() + 1, plist.next() + 1});
  plist.array({});
  return plist.file(0);
}

}  // namespace testing_support
