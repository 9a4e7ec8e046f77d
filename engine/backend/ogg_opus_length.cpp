#include "engine/backend/ogg_opus_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace engine {

namespace {

// The length of one Opus frame, from the packet's configuration (the first byte's top five bits): SILK modes
// 10 to 60 ms, hybrid 10 or 20 ms, CELT 2.5 to 20 ms.
double frameSeconds(unsigned char toc) {
  static constexpr double kSilk[] = {0.010, 0.020, 0.040, 0.060}, kHybrid[] = {0.010, 0.020},
                          kCelt[] = {0.0025, 0.005, 0.010, 0.020};
  const int config = toc >> 3;
  if (config < 12) return kSilk[config & 3];
  if (config < 16) return kHybrid[config & 1];
  return kCelt[config & 3];
}

// What is kept of a packet while its segments come in: its first bytes and how many there were.
struct PacketStart {
  unsigned char bytes[8] = {};
  std::size_t length = 0;

  void add(const unsigned char* data, std::size_t count) {
    for (std::size_t i = 0; i < count && length + i < sizeof bytes; ++i) bytes[length + i] = data[i];
    length += count;
  }
  bool startsWith(const char* tag) const {
    const std::size_t n = std::strlen(tag);
    return length >= n && std::memcmp(bytes, tag, n) == 0;
  }
  // The packet's playing time: frames of one length, one frame (code 0), two (codes 1 and 2), or as many as the
  // second byte's low six bits say (code 3). An empty packet plays nothing.
  double seconds() const {
    if (length == 0) return 0;
    const int code = bytes[0] & 3;
    const int frames = code == 0 ? 1 : code < 3 ? 2 : (length >= 2 ? bytes[1] & 0x3F : 0);
    return frames * frameSeconds(bytes[0]);
  }
};

struct Stream {
  PacketStart packet;
  bool opus = false;  // its first packet was "OpusHead"
  int packets = 0;
};

}  // namespace

std::optional<double> oggOpusSeconds(std::span<const unsigned char> bytes) {
  std::map<std::uint32_t, Stream> streams;  // by serial number: a file may chain or interleave streams
  double seconds = 0;
  std::size_t at = 0;
  // A page: "OggS", version, flags, granule position (8 bytes), serial (4), sequence (4), checksum (4), the
  // number of segments, their lengths, then the segments. A segment shorter than 255 bytes ends its packet.
  while (at + 27 <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
    const unsigned char* page = bytes.data() + at;
    const std::uint32_t serial = page[14] | page[15] << 8 | page[16] << 16 | static_cast<std::uint32_t>(page[17]) << 24;
    const std::size_t segments = page[26];
    if (at + 27 + segments > bytes.size()) break;
    Stream& stream = streams[serial];
    std::size_t body = at + 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) {
      const std::size_t length = page[27 + s];
      const std::size_t available = body < bytes.size() ? std::min(length, bytes.size() - body) : 0;
      stream.packet.add(bytes.data() + body, available);
      body += length;
      if (length == 255) continue;
      if (stream.packets == 0) stream.opus = stream.packet.startsWith("OpusHead");
      if (stream.opus && !stream.packet.startsWith("OpusHead") && !stream.packet.startsWith("OpusTags"))
        seconds += stream.packet.seconds();
      ++stream.packets;
      stream.packet = {};
    }
    at = body;
  }
  bool anyOpus = false;
  for (const auto& [serial, stream] : streams) anyOpus = anyOpus || stream.opus;
  if (!anyOpus) return std::nullopt;
  return seconds;
}

std::optional<double> oggOpusFileSeconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return oggOpusSeconds(bytes);
}

}  // namespace engine
