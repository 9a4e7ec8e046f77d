/*
 * Turns samples into a complete MP3 in memory: convert to 16 bits, set up LAME, encode block by
 * block, flush, then write the header frame over the start. The order is fixed, since the header
 * can be finished only after the flush and must be fetched before the encoder is closed.
 */
#include "tools/assetgen/mp3_file.h"

#include <lame/lame.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

std::vector<std::uint8_t> encodeMp3(const Samples& samples) {
  const std::vector<std::int16_t> pcm = toPcm16(samples);
  lame_global_flags* lame = lame_init();
  if (!lame) throw std::runtime_error("LAME would not start");
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 128);
  lame_set_VBR(lame, vbr_off);
  lame_set_quality(lame, 5);
  lame_set_write_id3tag_automatic(lame, 0);
  lame_set_bWriteVbrTag(lame, 1);
  // The settings above take effect only through this call, so new ones belong before it. The
  // handle is a plain C resource, hence the lame_close before each throw.
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("LAME refused its settings");
  }
  std::vector<std::uint8_t> out;
  // LAME's worst case for one call is 1.25 bytes a sample plus 7200, here 17440 bytes. Raising
  // step means raising this too.
  std::vector<unsigned char> chunk(static_cast<std::size_t>(1.25 * 8192 + 7200));
  const std::size_t step = 8192;
  // 20000 samples go in as 8192, 8192 and 3616. A call may return 0 bytes while LAME is still
  // collecting a frame.
  for (std::size_t at = 0; at < pcm.size(); at += step) {
    const int count = static_cast<int>(std::min(step, pcm.size() - at));
    std::vector<short> block(pcm.begin() + static_cast<long>(at), pcm.begin() + static_cast<long>(at) + count);
    const int written =
        lame_encode_buffer(lame, block.data(), nullptr, count, chunk.data(), static_cast<int>(chunk.size()));
    if (written < 0) {
      lame_close(lame);
      throw std::runtime_error("LAME failed to encode");
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + written);
  }
  const int tail = lame_encode_flush(lame, chunk.data(), static_cast<int>(chunk.size()));
  if (tail > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + tail);
  // LAME left room for its header frame at the start; now that the length is known, fill it in.
  std::vector<unsigned char> header(2880);
  const std::size_t headerSize = lame_get_lametag_frame(lame, header.data(), header.size());
  // The header replaces the reserved frame byte for byte, so nothing after it moves; a size of 0
  // leaves the output as it is.
  if (headerSize > 0 && headerSize <= out.size()) std::copy_n(header.begin(), headerSize, out.begin());
  lame_close(lame);
  return out;
}

}  // namespace assetgen
