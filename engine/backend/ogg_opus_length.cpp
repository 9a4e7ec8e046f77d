#include "engine/backend/ogg_opus_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "engine/backend/ogg_pages.h"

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
  bool pending = false;  // a packet is begun and not ended
  bool opus = false;     // its first packet was "OpusHead"
  int packets = 0;
  bool sequenced = false;
  std::uint32_t nextSequence = 0;
};

}  // namespace

std::optional<double> oggOpusSeconds(std::span<const unsigned char> bytes) {
  std::map<std::uint32_t, Stream> streams;  // by serial number: a file may chain or interleave streams
  double seconds = 0;
  // Packets are put together as the decoder's Ogg layer does: a page out of sequence drops the packet begun
  // before it, and a continuation that has no begun packet to continue is passed over.
  const bool searched = forEachOggPage(bytes, [&](const OggPage& page) {
    if (page.version != 0) return;  // refused by the decoder, and the sequence then has a gap
    Stream& stream = streams[page.serial];
    if (page.flags & 2) stream = {};  // a stream begins (again) here
    if (stream.sequenced && page.sequence != stream.nextSequence) {
      stream.packet = {};
      stream.pending = false;
    }
    stream.sequenced = true;
    stream.nextSequence = page.sequence + 1;
    std::size_t segment = 0;
    const unsigned char* body = page.body.data();
    if ((page.flags & 1) && !stream.pending) {
      while (segment < page.lacing.size()) {
        const std::size_t length = page.lacing[segment++];
        body += length;
        if (length < 255) break;
      }
    }
    for (; segment < page.lacing.size(); ++segment) {
      const std::size_t length = page.lacing[segment];
      stream.packet.add(body, length);
      body += length;
      stream.pending = length == 255;
      if (stream.pending) continue;
      if (stream.packets == 0) stream.opus = stream.packet.startsWith("OpusHead");
      if (stream.opus && !stream.packet.startsWith("OpusHead") && !stream.packet.startsWith("OpusTags"))
        seconds += stream.packet.seconds();
      ++stream.packets;
      stream.packet = {};
    }
  });
  if (!searched) return std::nullopt;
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
