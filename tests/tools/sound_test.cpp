// The synthesised effects: well-formed WAV bytes, sensible lengths and loudness, silent edges (no clicks). The
// music has music_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/assetgen/sound/sound_effects.h"
#include "tools/assetgen/files/wav_file.h"

namespace {

using assetgen::kSampleRate;
using assetgen::Samples;

// Builds the number lowest byte first, whatever the machine's own order. The top byte is widened
// to unsigned first, because shifting a promoted int by 24 could reach its sign bit. The caller
// must make sure that four bytes exist at the offset.
std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(EncodeWav, WritesA16BitMono44kHeaderAndTheSamples) {
  const Samples samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const std::vector<std::uint8_t> wav = assetgen::encodeWav(samples);
  // Six samples give 44 + 12 = 56 bytes. A wrong size stops the test here, before the fixed
  // offsets below are read.
  ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out its own first 8 bytes: 56 - 8 = 48.
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(le16(wav, 20), 1) << "PCM";
  EXPECT_EQ(le16(wav, 22), 1) << "mono";
  EXPECT_EQ(le32(wav, 24), 44100u);
  EXPECT_EQ(le32(wav, 28), 88200u) << "bytes per second";
  EXPECT_EQ(le16(wav, 34), 16) << "bits per sample";
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(le32(wav, 40), samples.size() * 2);
  // Full scale is 32767 both ways, so -1 gives -32767. Half of it, 16383.5, rounds away from zero
  // to 16384.
  const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767};  // the last is clipped
  for (size_t i = 0; i < samples.size(); ++i) {
    // The cast brings back the sign: -16384 is read as 49152 by le16.
    EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 44 + 2 * i)), expected[i]) << "sample " << i;
  }
}

// Takes absolute values, so a deep negative swing counts as loud too; no samples give 0.
float peak(const Samples& s) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::abs(v));
  return loudest;
}

TEST(SoundEffects, HaveTheirLengthLoudnessAndQuietEdges) {
  struct Case {
    const char* name;
    Samples (*make)();
    double shortest, longest;  // seconds
  };
  const Case cases[] = {
      {"button tap", assetgen::buttonTap, 0.03, 0.2},    {"correct tap", assetgen::correctTap, 0.3, 1.2},
      {"wrong tap", assetgen::wrongTap, 0.15, 0.6},      {"fire", assetgen::fireWhoosh, 0.8, 3},
      {"magical stars", assetgen::magicalStars, 0.8, 3}, {"level finish", assetgen::levelFinish, 1.5, 4},
  };
  for (const Case& c : cases) {
    const Samples s = c.make();
    const double seconds = static_cast<double>(s.size()) / kSampleRate;
    EXPECT_GE(seconds, c.shortest) << c.name;
    EXPECT_LE(seconds, c.longest) << c.name;
    EXPECT_GT(peak(s), 0.3f) << c.name << " is too quiet";
    EXPECT_LE(peak(s), 0.95f) << c.name << " would clip";
    // A sound that jumps from silence to a far value is heard as a click; 0.01 is about 328 of
    // 32767.
    EXPECT_LT(std::abs(s.front()), 0.01f) << c.name << " starts with a click";
    EXPECT_LT(std::abs(s.back()), 0.01f) << c.name << " ends with a click";
  }
}

}  // namespace
