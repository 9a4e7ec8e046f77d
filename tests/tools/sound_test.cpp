// The synthesised sounds: well-formed WAV bytes, sensible lengths and loudness, silent edges (no clicks), and a
// background loop that joins up with itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tools/assetgen/music.h"
#include "tools/assetgen/sound_effects.h"
#include "tools/assetgen/wav_file.h"

namespace {

using assetgen::kSampleRate;
using assetgen::Samples;

// Bytes are put together lowest first. The top byte is widened to unsigned before its shift by 24,
// because as a plain int a value of 128 or more would run into the sign bit.
std::uint32_t le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(EncodeWav, WritesA16BitMono44kHeaderAndTheSamples) {
  // Silence, half and full swing on both sides, and one value beyond full scale to force clipping.
  const Samples samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const std::vector<std::uint8_t> wav = assetgen::encodeWav(samples);
  // An assertion, because everything below indexes into the bytes: six samples of two bytes after
  // the header make 56.
  ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  // The RIFF size leaves out the tag and the size field itself, so 56 bytes give 48.
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(le16(wav, 20), 1) << "PCM";
  EXPECT_EQ(le16(wav, 22), 1) << "mono";
  EXPECT_EQ(le32(wav, 24), 44100u);
  // 44100 samples a second, times one channel, times two bytes.
  EXPECT_EQ(le32(wav, 28), 88200u) << "bytes per second";
  EXPECT_EQ(le16(wav, 34), 16) << "bits per sample";
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(le32(wav, 40), samples.size() * 2);
  // These fit a scale of 32767: 0.5 gives 16383.5, which goes to 16384, and -1 gives -32767, not
  // -32768.
  const std::int16_t expected[] = {0, 16384, -16384, 32767, -32767, 32767};  // the last is clipped
  for (size_t i = 0; i < samples.size(); ++i) {
    // le16 returns an unsigned value, so the cast brings the sign back: 49152 becomes -16384.
    EXPECT_EQ(static_cast<std::int16_t>(le16(wav, 44 + 2 * i)), expected[i]) << "sample " << i;
  }
}

// The largest swing to either side of zero; an empty sound gives 0.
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
    EXPECT_LT(std::abs(s.front()), 0.01f) << c.name << " starts with a click";
    EXPECT_LT(std::abs(s.back()), 0.01f) << c.name << " ends with a click";
  }
}

TEST(BackgroundTune, IsAWholeNumberOfBarsBetween8And16Seconds) {
  const Samples tune = assetgen::backgroundTune();
  EXPECT_EQ(tune.size() % assetgen::kTuneSamplesPerBar, 0u);
  EXPECT_EQ(tune.size(), assetgen::kTuneSamplesPerBar * assetgen::kTuneBars);
  const double seconds = static_cast<double>(tune.size()) / kSampleRate;
  EXPECT_GE(seconds, 8.0);
  EXPECT_LE(seconds, 16.0);
  EXPECT_GT(peak(tune), 0.3f);
}

// Playing the loop again and again must not click: the step from the last sample to the first is no bigger than
// the steps inside the tune, and the loop starts where the wave crosses zero.
TEST(BackgroundTune, JoinsItsEndToItsStartSmoothly) {
  const Samples tune = assetgen::backgroundTune();
  // The front and back of an empty tune must not be read, and there must be steps inside it to
  // compare the seam with.
  ASSERT_GT(tune.size(), 2u);
  float largestStep = 0;
  // Starts at 1, as each step needs a sample before it.
  for (size_t i = 1; i < tune.size(); ++i) largestStep = std::max(largestStep, std::abs(tune[i] - tune[i - 1]));
  const float seam = std::abs(tune.front() - tune.back());
  EXPECT_LE(seam, largestStep) << "the seam jumps by " << seam;
  EXPECT_EQ(tune.front(), 0.0f);
  EXPECT_LE(tune.back(), 0.0f) << "the wave should rise through zero at the seam";
  EXPECT_LT(std::abs(tune.back()), 0.05f);
}

}  // namespace
