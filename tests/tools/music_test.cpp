// The background music: its notation, its score (long enough, with sections that are not copies of one another
// and instruments that change), the rendered loop, and the MP3 as the desktop plays it: SDL_mixer decodes it (with
// the same decoder library the game uses) to exactly the loop's length, and looping it goes round without a gap or
// a click.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/assetgen/files/mp3_file.h"
#include "tools/assetgen/sound/music.h"
#include "tools/assetgen/sound/music_score.h"
#include "tools/assetgen/sound/score_notation.h"

namespace {

using assetgen::kSampleRate;
using assetgen::ScoreNote;

TEST(ScoreNotation, ReadsPitchesLengthsRestsAndChords) {
  struct Case {
    const char* line;
    std::vector<ScoreNote> notes;
    int length;
  };
  const Case cases[] = {
      {"C4q", {{60, 0, 4}}, 4},
      {"A4e Bb3s F#5h", {{69, 0, 2}, {58, 2, 1}, {78, 3, 8}}, 11},
      {"D5q. E5e", {{74, 0, 6}, {76, 6, 2}}, 8},
      {"rh G2w.", {{43, 8, 24}}, 32},
      {"D4+F4+A4w | C#4e", {{62, 0, 16}, {65, 0, 16}, {69, 0, 16}, {61, 16, 2}}, 18},
      {"Cb4q B#3q", {{59, 0, 4}, {60, 4, 4}}, 8},
      {"", {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(assetgen::readNotes(c.line), c.notes) << c.line;
    EXPECT_EQ(assetgen::lineLength(c.line), c.length) << c.line;
  }
}

TEST(ScoreNotation, RefusesWhatIsNotANoteAndBarsOfTheWrongLength) {
  for (const char* line :
       {"H4q", "C4", "Cq", "C4x", "C4q..", "C4s.", "C4q+", "r", "C4qq", "C4e | D4q", "D4h | D4q |"}) {
    EXPECT_THROW(assetgen::readNotes(line), std::invalid_argument) << line;
  }
}

// The notes of each section's first part (its melody), as pitches.
std::vector<int> melodyPitches(const assetgen::ScoreSection& section) {
  std::vector<int> pitches;
  for (const ScoreNote& note : assetgen::readNotes(section.parts.at(0).notes)) pitches.push_back(note.pitch);
  return pitches;
}

// Steps from note to note: the same tune moved up or down gives the same steps.
std::vector<int> steps(const std::vector<int>& pitches) {
  std::vector<int> out;
  for (std::size_t i = 1; i < pitches.size(); ++i) out.push_back(pitches[i] - pitches[i - 1]);
  return out;
}

std::set<std::string> instruments(const assetgen::ScoreSection& section) {
  std::set<std::string> names;
  for (const assetgen::ScorePart& part : section.parts) names.insert(part.instrument->name);
  return names;
}

// A theme, a second part, a bridge and the theme again: each melody its own (not a copy, moved or not, of another's),
// the last opening as the first does, the instruments changing from one section to the next.
TEST(BackgroundScore, HasSectionsThatDifferAndAThemeThatReturns) {
  const std::vector<assetgen::ScoreSection>& score = assetgen::backgroundScore();
  ASSERT_GE(score.size(), 4u);
  for (std::size_t a = 0; a < score.size(); ++a) {
    for (std::size_t b = a + 1; b < score.size(); ++b) {
      EXPECT_NE(melodyPitches(score[a]), melodyPitches(score[b])) << score[a].name << " and " << score[b].name;
      EXPECT_NE(steps(melodyPitches(score[a])), steps(melodyPitches(score[b])))
          << score[b].name << " moves the melody of the " << score[a].name;
    }
    EXPECT_NE(instruments(score[a]), instruments(score[(a + 1) % score.size()]))
        << "the " << score[a].name << " and the next section have the same instruments";
  }
  // The first and last sections carry the theme: the last opens with the first's first half.
  const std::vector<ScoreNote> theme = assetgen::readNotes(score.front().parts.at(0).notes);
  const std::vector<ScoreNote> again = assetgen::readNotes(score.back().parts.at(0).notes);
  const int half = score.front().bars * assetgen::kSixteenthsPerBar / 2;
  auto opening = [half](const std::vector<ScoreNote>& notes) {
    std::vector<ScoreNote> out;
    for (const ScoreNote& n : notes)
      if (n.start < half) out.push_back(n);
    return out;
  };
  EXPECT_FALSE(opening(theme).empty());
  EXPECT_EQ(opening(theme), opening(again));
  // The middle sections are other ideas: a bridge may quote the theme's turn, but at most a quarter of their runs
  // of six steps (about a bar) are found in the theme.
  const std::vector<int> themeSteps = steps(melodyPitches(score.front()));
  for (std::size_t s = 1; s + 1 < score.size(); ++s) {
    const std::vector<int> own = steps(melodyPitches(score[s]));
    const std::size_t run = 6;
    ASSERT_GT(own.size(), run) << score[s].name;
    std::size_t shared = 0;
    for (std::size_t i = 0; i + run <= own.size(); ++i) {
      const auto from = own.begin() + static_cast<long>(i);
      if (std::search(themeSteps.begin(), themeSteps.end(), from, from + static_cast<long>(run)) != themeSteps.end())
        ++shared;
    }
    EXPECT_LE(4 * shared, own.size() - run + 1)
        << "the " << score[s].name << " repeats the theme " << shared << " times";
  }
}

float largestStep(const std::vector<float>& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

TEST(BackgroundTune, IsAtLeast64SecondsOfWholeBarsAndJoinsUpSmoothly) {
  const assetgen::Samples tune = assetgen::backgroundTune();
  EXPECT_EQ(tune.size(), assetgen::kTuneSamplesPerBar * static_cast<std::size_t>(assetgen::tuneBars()));
  EXPECT_GE(static_cast<double>(tune.size()) / kSampleRate, 64.0);
  float peak = 0;
  for (float s : tune) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.3f);
  EXPECT_LE(peak, 0.9f);
  // The step from the last sample to the first is no bigger than the steps inside, at a rising zero crossing.
  EXPECT_LE(std::abs(tune.front() - tune.back()), largestStep(tune));
  EXPECT_EQ(tune.front(), 0.0f);
  EXPECT_LE(tune.back(), 0.0f);
  EXPECT_LT(std::abs(tune.back()), 0.05f);
}

// What the desktop hears, taken from SDL_mixer's output: the music played looping as the game plays it, on SDL's
// disk audio driver writing nowhere and waiting for nothing, so a minute of music takes a fraction of a second.
class DesktopDecoder : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_ERROR);
    // Over the tests' own choice of driver (SDL_AUDIODRIVER=dummy, which plays in real time).
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  // The file decoded once, whole, as the left channel of the mixer's output.
  static std::vector<float> decodeOnce(const std::vector<std::uint8_t>& file) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    std::vector<float> left = leftChannel(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 4);
    Mix_FreeChunk(chunk);
    return left;
  }

  // The first `frames` samples of the file played looping (Mix_PlayMusic, as the game's backend plays it).
  static std::vector<float> playLooping(const std::vector<std::uint8_t>& file, std::size_t frames) {
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!music) throw std::runtime_error(Mix_GetError());
    Heard heard;
    heard.wanted = frames * 2;
    SDL_PauseAudio(1);  // so that the first sample taken is the music's first
    Mix_SetPostMix(&Heard::take, &heard);
    Mix_PlayMusic(music, -1);
    SDL_PauseAudio(0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!heard.full && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SDL_PauseAudio(1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    std::lock_guard<std::mutex> lock(heard.guard);
    heard.samples.resize(std::min(heard.samples.size(), heard.wanted));
    return leftChannel(heard.samples.data(), heard.samples.size() / 2);
  }

 private:
  struct Heard {
    std::mutex guard;
    std::vector<Sint16> samples;  // interleaved stereo
    std::size_t wanted = 0;
    std::atomic<bool> full{false};
    static void take(void* self, Uint8* stream, int bytes) {
      auto& heard = *static_cast<Heard*>(self);
      std::lock_guard<std::mutex> lock(heard.guard);
      if (heard.samples.size() >= heard.wanted) return;
      const auto* s = reinterpret_cast<const Sint16*>(stream);
      heard.samples.insert(heard.samples.end(), s, s + bytes / 2);
      if (heard.samples.size() >= heard.wanted) heard.full = true;
    }
  };

  static std::vector<float> leftChannel(const Sint16* interleaved, std::size_t frames) {
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) left[i] = interleaved[2 * i] / 32768.0f;
    return left;
  }
};

TEST_F(DesktopDecoder, PlaysTheMusicFileAsASeamlessLoop) {
  const assetgen::Samples tune = assetgen::backgroundTune();
  const std::vector<std::uint8_t> file = assetgen::encodeMp3Loop(tune, assetgen::kTuneKbps);
  const std::size_t n = tune.size();

  // Decoded to the sample: the encoder's delay and padding (and the loop's own ends given it as context) are cut.
  const std::vector<float> once = decodeOnce(file);
  ASSERT_EQ(once.size(), n) << "decoded " << once.size() << " samples of a loop of " << n;
  // In its place: the decoded loop follows the rendered one (a shift of even one sample would show).
  double error = 0, signal = 0;
  for (std::size_t i = 0; i < n; ++i) {
    error += (once[i] - tune[i]) * (once[i] - tune[i]);
    signal += tune[i] * tune[i];
  }
  EXPECT_LT(10 * std::log10(error / signal), -15.0) << "the decoded loop is not the rendered one";

  // Played looping, the second time round begins at once, on the first sample, and goes on as the first did.
  const std::size_t heardFrames = n + static_cast<std::size_t>(kSampleRate);
  const std::vector<float> heard = playLooping(file, heardFrames);
  ASSERT_EQ(heard.size(), heardFrames);
  for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(heard[i], once[i]) << "first time round, sample " << i;
  // (mpg123 goes back to the start with the state the end left it, which the loop's context makes the state the
  // start had, to a rounding: the odd sample differs in its last bit.)
  const float lastBit = 1.0f / 32768;
  for (std::size_t i = n; i < heardFrames; ++i)
    ASSERT_NEAR(heard[i], once[i - n], 2 * lastBit) << "second time round, sample " << i;

  // No click at the wrap: its step is no larger than the piece's own largest, nor than the largest step in the
  // 10 ms either side of it.
  const float wrapStep = std::abs(heard[n] - heard[n - 1]);
  EXPECT_LE(wrapStep, largestStep(once));
  const std::size_t near = static_cast<std::size_t>(kSampleRate / 100);
  const std::vector<float> before(heard.begin() + static_cast<long>(n - near), heard.begin() + static_cast<long>(n));
  const std::vector<float> after(heard.begin() + static_cast<long>(n), heard.begin() + static_cast<long>(n + near));
  EXPECT_LE(wrapStep, std::max(largestStep(before), largestStep(after)))
      << "the wrap steps by " << wrapStep << ", more than the music around it";
}

}  // namespace
