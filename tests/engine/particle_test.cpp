// Particle descriptions are read strictly, and effects run with the director's clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/particle_description.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "support/headless_game.h"
#include "support/test_files.h"
#include "support/test_pictures.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TestPictures;

// Tests particle effects at two levels: the parser on plist text in memory, and effect nodes
// created from files and stepped by a headless game. One valid body serves both: parser cases
// append entries to it or cut it short, and EffectStage writes it out as burst.plist beside a
// spark picture and a broken file. The effect tests then add a system to the running scene, step
// frames, and look at particle counts, recorded vertices or the log.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

// Bare key and value pairs without the enclosing dict, so a case can append more. The angle and
// the additive flag are left out on purpose for the defaults to show. The rate of 100 a second
// over 0.5 seconds gives about 50 particles.
const std::string kValidBody =
    "<key>format</key><string>hidden-objects-particles-1</string>"
    "<key>texture</key><string>spark.png</string>"
    "<key>maxParticles</key><integer>50</integer>"
    "<key>emissionRate</key><real>100</real>"
    "<key>duration</key><real>0.5</real>"
    "<key>lifespan</key><real>0.4</real>"
    "<key>speed</key><real>120</real>"
    "<key>angleVariance</key><real>180</real>"
    "<key>gravityY</key><integer>-10</integer>"
    "<key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>";

// The span only views the text's bytes, so the text must live until the call returns, which a
// temporary argument does. The error pointer may be null when the caller does not want the
// message.
std::optional<engine::ParticleDescription> parse(const std::string& text, std::string* error = nullptr) {
  return engine::parseParticleDescription(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

TEST(ParticleDescription, ReadsTheKeysItKnows) {
  const auto d = parse(plist(kValidBody));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->texture, "spark.png");
  EXPECT_EQ(d->maxParticles, 50);
  EXPECT_EQ(d->duration, 0.5);
  EXPECT_EQ(d->gravityY, -10) << "negative integers read as numbers";
  EXPECT_EQ(d->startColor[1], 0.5);
  EXPECT_EQ(d->angle, 90) << "defaults fill what is left out";
  EXPECT_TRUE(d->additive);
}

TEST(ParticleDescription, RejectsWhatIsNotADescription) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The truncated case ends after 120 characters, inside the closing tag of the format string, so
  // the XML itself is incomplete. The endColor cases add a key the valid body lacks, which leaves
  // the colour as the one thing that differs.
  const Case cases[] = {
      {"empty", ""},
      {"not a plist", "hello"},
      {"truncated", plist(kValidBody).substr(0, 120)},
      {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
      {"wrong format", plist("<key>format</key><string>other</string>")},
      {"no texture", plist("<key>format</key><string>hidden-objects-particles-1</string>"
                           "<key>maxParticles</key><integer>5</integer>")},
      {"too many particles", plist(kValidBody + "<key>maxParticles</key><integer>100000</integer>")},
      {"text for a number", plist(kValidBody + "<key>lifespan</key><string>long</string>")},
      {"colour out of range", plist(kValidBody + "<key>endColor</key><array><real>2</real><real>0</real>"
                                                 "<real>0</real><real>0</real></array>")},
      {"short colour", plist(kValidBody + "<key>endColor</key><array><real>1</real></array>")},
  };
  for (const Case& c : cases) {
    // A new string for each case, so a message left from an earlier one cannot satisfy the check
    // below.
    std::string error;
    EXPECT_FALSE(parse(c.text, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Inputs that once broke the reader (found by fuzzing): each must be refused cleanly.
TEST(ParticleDescription, RefusesTheInputsThatOnceBrokeIt) {
  const std::filesystem::path cases = std::filesystem::path(HO_SOURCE_DIR) / "tests/engine/particle_cases";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cases)) {
    const std::string bytes = testing_support::readWholeFile(entry.path());
    std::string error;
    EXPECT_FALSE(parse(bytes, &error)) << entry.path().filename();
    EXPECT_FALSE(error.empty()) << entry.path().filename();
    ++seen;
  }
  // An empty folder would otherwise let the test pass without parsing anything.
  EXPECT_GT(seen, 0);
}

// The pictures are declared before the game, so their folder outlives it. The game sits behind a
// pointer because it is made only after the files are written. The scene pointer does not own: the
// director holds the scene.
struct EffectStage {
  TestPictures pictures;
  std::unique_ptr<HeadlessGame> game;
  engine::Scene* scene = nullptr;
  EffectStage() {
    pictures.write("spark.png", 8, 8);
    pictures.writeBytes("burst.plist", plist(kValidBody));
    pictures.writeBytes("broken.plist", "not at all");
    game = std::make_unique<HeadlessGame>(testing_support::GameDefinition{.assets = pictures.folder()});
    auto s = engine::Scene::create(game->engine);
    scene = s.get();
    game->director().runWithScene(std::move(s));
  }
};

TEST(ParticleSystem, EmitsForItsDurationThenFinishesAndStays) {
  EffectStage s;
  auto* effect = s.scene->addChild(engine::ParticleSystem::create(s.game->engine, "burst.plist"));
  effect->setPosition(570, 0);
  // At 60 frames a second this is 0.25 seconds: about 25 particles emitted, none yet at the 0.4
  // second lifespan. Asking for more than 10 leaves room for rounding.
  s.game->step(15);
  EXPECT_GT(effect->particleCount(), 10u);
  EXPECT_GT(s.game->backend.lastFrameCalls().size(), 0u);
  EXPECT_EQ(s.game->backend.lastFrameCalls()[0].blend, engine::Blend::Additive);
  // Now at 1.25 seconds. Emission ended at 0.5 and the last particles lived until about 0.9.
  s.game->step(60);
  EXPECT_FALSE(effect->isActive());
  EXPECT_EQ(effect->particleCount(), 0u);
  EXPECT_EQ(s.scene->children().size(), 1u) << "a finished effect stays in the tree";
}

TEST(ParticleSystem, FreezesWhileTheDirectorIsPaused) {
  EffectStage s;
  auto* effect = s.scene->addChild(engine::ParticleSystem::create(s.game->engine, "burst.plist"));
  s.game->step(10);
  const auto count = effect->particleCount();
  // A copy, so the frames drawn during the pause cannot change what they are compared with.
  const auto vertices = s.game->backend.lastFrameVertices();
  s.game->director().pause();
  // More than 1.6 seconds of frames, enough to finish the effect if its time still ran; the count
  // would then be 0.
  s.game->step(100);
  EXPECT_EQ(effect->particleCount(), count);
  EXPECT_EQ(s.game->backend.lastFrameVertices().size(), vertices.size());
  EXPECT_EQ(s.game->backend.lastFrameVertices()[0].x, vertices[0].x);
}

TEST(ParticleSystem, TheSameRunGivesTheSameParticles) {
  // Each run builds its own game and scene, so equal positions mean the particles' randomness
  // depends neither on the wall clock nor on what an earlier run left behind.
  auto run = [] {
    EffectStage s;
    s.scene->addChild(engine::ParticleSystem::create(s.game->engine, "burst.plist"));
    s.game->step(20);
    std::vector<float> xs;
    for (const auto& v : s.game->backend.lastFrameVertices()) xs.push_back(v.x);
    return xs;
  };
  EXPECT_EQ(run(), run());
}

TEST(ParticleSystem, ABrokenDescriptionGivesAnEmptyEffectAndOneLogLine) {
  EffectStage s;
  // The same broken file twice must give one log line, not two. With the missing file that makes
  // the two lines expected below, in the order of the first requests.
  for (int i = 0; i < 2; ++i) {
    auto* effect = s.scene->addChild(engine::ParticleSystem::create(s.game->engine, "broken.plist"));
    EXPECT_FALSE(effect->isValid());
    EXPECT_EQ(effect->typeName(), "Particles");
  }
  auto* missing = s.scene->addChild(engine::ParticleSystem::create(s.game->engine, "missing.plist"));
  EXPECT_FALSE(missing->isValid());
  // Running and drawing the invalid effects must add no further lines.
  s.game->step(5);
  ASSERT_EQ(s.game->engine.log().lines().size(), 2u);
  EXPECT_NE(s.game->engine.log().lines()[0].find("\"broken.plist\""), std::string::npos);
  EXPECT_NE(s.game->engine.log().lines()[1].find("\"missing.plist\""), std::string::npos);
}

}  // namespace
