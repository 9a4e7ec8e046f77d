// Each kind of asset missing, empty, cut in half and with its signature's bit flipped: one line naming the
// file, an empty node or silence, and the game plays on. Pictures and particle descriptions go through the
// headless backend; sounds and the font through the desktop backend (dummy video and audio drivers).

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_screens.h"
#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/backend/ogg_opus_length.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sound_file_check.h"
#include "engine/backend/sound_kind.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "level/hidden_object_level.h"
#include "level/numbered_levels.h"
#include "menu/hello_world.h"
#include "reliability/damaged_folder.h"
#include "reliability/hostile_files.h"
#include "support/bounded_run.h"
#include "support/globals_guard.h"
#include "support/headless_game.h"
#include "support/test_files.h"

namespace {

constexpr Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::BitFlipped};

std::string caseName(Damage damage) {
  std::string name(damageName(damage));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

int linesNaming(const std::vector<std::string>& lines, const std::string& file) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(file) != std::string::npos; }));
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

template <class Screen>
Screen* runningScreen(testing_support::HeadlessGame& game) {
  return game.running<Screen>();
}

class DamagedAsset : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    registerGameScreens();
    folder = std::make_unique<DamagedFolder>(testing_support::generatedAssets());
  }
  testing_support::ProgramGlobals globals;
  std::unique_ptr<DamagedFolder> folder;
};

using DamagedPicture = DamagedAsset;
using DamagedParticles = DamagedAsset;
using DamagedSound = DamagedAsset;
using DamagedFont = DamagedAsset;

TEST_P(DamagedPicture, TheMenuShowsAnEmptyButtonAndPlaysOn) {
  ASSERT_TRUE(folder->damage("PLAY.png", GetParam()));
  testing_support::HeadlessGame game({.assets = folder->path()});
  game.director().runWithScene(HelloWorld::scene(game.engine));
  const HelloWorld* menu = runningScreen<HelloWorld>(game);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->playButton->contentSize(), engine::Size{});
  EXPECT_EQ(menu->playButton->texture(), nullptr);
  game.tap(menu->playButton->position());
  game.stepSeconds(1.5);
  EXPECT_EQ(runningScreen<HelloWorld>(game), menu) << "an empty button cannot be pressed";
  EXPECT_EQ(linesNaming(game.engine.log().lines(), "\"PLAY.png\""), 1);
  // A second menu reuses the failure without reporting it again.
  game.director().replaceScene(HelloWorld::scene(game.engine));
  game.step(2);
  EXPECT_EQ(linesNaming(game.engine.log().lines(), "\"PLAY.png\""), 1);
}

// What the log says must not depend on how pictures are decoded: the damaged button is named once in a run, with
// decoding at load or on workers, through lost drawing devices and a second menu.
TEST_P(DamagedPicture, IsReportedOncePerRunWhateverTheThreadsAndLostDevices) {
  ASSERT_TRUE(folder->damage("PLAY.png", GetParam()));
  for (const int threads : {0, 1, 4}) {
    SCOPED_TRACE("decode threads " + std::to_string(threads));
    testing_support::HeadlessGame game({.assets = folder->path()});
    game.engine.textureCache().setLoading({.decodeThreads = threads});
    game.director().runWithScene(HelloWorld::scene(game.engine));
    game.step(2);
    for (int lost = 0; lost < 2; ++lost) {
      game.engine.textureCache().reloadAllTextures();
      game.step(2);
    }
    game.director().replaceScene(HelloWorld::scene(game.engine));
    game.step(2);
    game.engine.textureCache().reloadAllTextures();
    game.step(2);
    EXPECT_EQ(linesNaming(game.engine.log().lines(), "\"PLAY.png\""), 1)
        << ::testing::PrintToString(game.engine.log().lines());
  }
}

TEST_P(DamagedParticles, TheHintIsGivenWithAnEmptyEffect) {
  ASSERT_TRUE(folder->damage("particle_hint.plist", GetParam()));
  testing_support::HeadlessGame game({.assets = folder->path()});
  game.director().runWithScene(buildLevelScene(game.engine, 1));
  HiddenObjectLevel* level = runningScreen<HiddenObjectLevel>(game);
  ASSERT_NE(level, nullptr);
  for (int i = 0; i < 2; ++i) {
    game.tap(level->hintButton->position());
    game.stepSeconds(0.5);
  }
  EXPECT_EQ(HINTS, 1);
  std::vector<const engine::ParticleSystem*> effects;
  for (const auto& child : level->children())
    if (child->typeName() == "Particles") effects.push_back(static_cast<const engine::ParticleSystem*>(child.get()));
  ASSERT_EQ(effects.size(), 2u);
  for (const engine::ParticleSystem* effect : effects) {
    EXPECT_FALSE(effect->isValid());
    EXPECT_EQ(effect->particleCount(), 0u);
  }
  EXPECT_EQ(linesNaming(game.engine.log().lines(), "\"particle_hint.plist\""), 1);
  EXPECT_EQ(runningScreen<HiddenObjectLevel>(game), level);
}

// An engine over the desktop backend in a dummy window, over the damaged folder.
struct DesktopGame {
  explicit DesktopGame(const std::filesystem::path& assets) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    std::string error;
    backend = engine::SdlBackend::create(
        {.width = 320, .height = 240, .messages = [this](const std::string& m) { messages.push_back(m); }}, error);
    if (!backend) {
      ADD_FAILURE() << error;
      return;
    }
    played = std::make_unique<testing_support::HeadlessGame>(
        testing_support::GameDefinition{.width = 320, .height = 240, .assets = assets, .backend = backend->roles()});
    engine = &played->engine;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      played->frame();
      backend->present();
    }
  }

  std::vector<std::string> messages;
  std::unique_ptr<engine::SdlBackend> backend;
  std::unique_ptr<testing_support::HeadlessGame> played;  // goes before the backend it plays on
  engine::Engine* engine = nullptr;                       // the played game's
};

struct SoundCase {
  const char* file;
  bool music;
};

void playThreeTimes(DesktopGame& game, const SoundCase& c) {
  for (int i = 0; i < 3; ++i) {
    if (c.music)
      game.engine->sound().playBackgroundMusic(c.file, true);
    else
      game.engine->sound().playEffect(c.file);
    game.frames(2);
  }
  game.engine->sound().pauseBackgroundMusic();
  game.engine->sound().resumeBackgroundMusic();
  game.engine->sound().stopBackgroundMusic(true);
}

// The flipped bit of an MP3 lands in the sync of its first frame, the header frame that holds no sound. As an
// effect the file is then not recognised (and reported); as music the decoder skips to the next frame and plays
// the whole sound, which is right, so nothing is said.
TEST_P(DamagedSound, EachSoundIsSilenceAndOneMessageNamingIt) {
  for (const SoundCase c :
       {SoundCase{"Button Tap.wav", false}, SoundCase{"BGM.mp3", true}, SoundCase{"fire.mp3", false}}) {
    SCOPED_TRACE(c.file);
    const int expected = c.music && GetParam() == Damage::BitFlipped ? 0 : 1;
    ASSERT_TRUE(folder->damage(c.file, GetParam()));
    {
      DesktopGame game(folder->path());
      ASSERT_NE(game.engine, nullptr);
      ASSERT_TRUE(game.backend->hasSoundDevice());
      playThreeTimes(game, c);
      EXPECT_EQ(linesNaming(game.messages, std::string("/") + c.file + "\""), expected)
          << ::testing::PrintToString(game.messages);
    }
    folder->restore(c.file);
    DesktopGame whole(folder->path());
    ASSERT_NE(whole.engine, nullptr);
    playThreeTimes(whole, c);
    EXPECT_EQ(linesNaming(whole.messages, c.file), 0)
        << "the whole file plays: " << ::testing::PrintToString(whole.messages);
  }
}

// fontconfig is told, through FONTCONFIG_FILE, to know only the fonts of one folder for as long as this lives.
class OnlyFontsIn {
 public:
  explicit OnlyFontsIn(const std::filesystem::path& folder) : file_(folder / "fonts.conf") {
    if (const char* old = std::getenv("FONTCONFIG_FILE")) previous_ = old;
    std::ofstream(file_) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << folder.string() << "</dir><cachedir>"
                         << (folder / "cache").string() << "</cachedir></fontconfig>\n";
    setenv("FONTCONFIG_FILE", file_.c_str(), 1);
  }
  ~OnlyFontsIn() {
    if (previous_.empty())
      unsetenv("FONTCONFIG_FILE");
    else
      setenv("FONTCONFIG_FILE", previous_.c_str(), 1);
  }
  OnlyFontsIn(const OnlyFontsIn&) = delete;
  OnlyFontsIn& operator=(const OnlyFontsIn&) = delete;

 private:
  std::filesystem::path file_;
  std::string previous_;
};

std::filesystem::path arialStandIn() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  std::filesystem::path path;
  if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
  if (found) FcPatternDestroy(found);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

// The labels' font is found by name, so a damaged font is the file that fontconfig hands over for "Arial".
// fontconfig passes over a file it cannot read; then no font is found, which is said once, and labels keep their
// sizes by the fixed metric but draw nothing. A file cut in half still passes as a font of another name: that is
// said once too, and its glyphs, past the cut, draw nothing.
TEST_P(DamagedFont, ALevelPlaysOnAndTheFontIsReportedOnce) {
  const std::filesystem::path font = arialStandIn();
  ASSERT_FALSE(font.empty()) << "no font for Arial (fonts-liberation)";
  DamagedFolder fonts(font.parent_path());
  for (const auto& entry : std::filesystem::directory_iterator(fonts.path()))
    if (entry.path().filename() != font.filename()) std::filesystem::remove(entry.path());
  ASSERT_TRUE(fonts.damage(font.filename().string(), GetParam()));
  OnlyFontsIn only(fonts.path());

  DesktopGame game(testing_support::generatedAssets());
  ASSERT_NE(game.engine, nullptr);
  MUSIC = 0;
  game.engine->director().runWithScene(buildLevelScene(*game.engine, 1));
  game.frames(5);
  const auto* level = game.played->running<HiddenObjectLevel>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->scoreLabel->text(), "0");
  EXPECT_GT(level->scoreLabel->contentSize().width, 0);
  const int aboutTheFont =
      linesNaming(game.messages, "\"Arial\"") + linesNaming(game.messages, font.filename().string());
  EXPECT_EQ(aboutTheFont, 1) << ::testing::PrintToString(game.messages);
}

// Things a hostile tester puts under an asset's name: never an abort, a hang or gigabytes of memory, but one
// line naming the file and saying what is wrong, and the game plays on as with a damaged file.
struct HostileCase {
  Hostile kind;
  const char* reason;
};

std::string lineNaming(const std::vector<std::string>& lines, const std::string& file) {
  for (const std::string& line : lines)
    if (line.find(file) != std::string::npos) return line;
  return {};
}

// Exactly one of `lines` names `file`, and it gives `reason`.
void expectOneLineSaying(const std::vector<std::string>& lines, const std::string& file, const char* reason) {
  EXPECT_EQ(linesNaming(lines, file), 1) << ::testing::PrintToString(lines);
  EXPECT_NE(lineNaming(lines, file).find(reason), std::string::npos) << ::testing::PrintToString(lines);
}

// What a game played in a child process saw, as it sent it back: a first line of its own, then the log's lines.
struct ChildSaw {
  std::string first;
  std::vector<std::string> lines;
};

ChildSaw childSaw(const std::string& output) {
  std::istringstream seen(output);
  ChildSaw saw;
  std::getline(seen, saw.first);
  for (std::string line; std::getline(seen, line);) saw.lines.push_back(line);
  return saw;
}

TEST(HostileAsset, APictureIsAnEmptyButtonAndOneLine) {
  registerGameScreens();
  testing_support::ProgramGlobals globals;
  const HostileCase cases[] = {
      {Hostile::Folder, "is a folder, not a file"},
      {Hostile::Pipe, "is a pipe, not a file"},
      {Hostile::Socket, "is a socket, not a file"},
      {Hostile::EndlessDevice, "is a device, not a file"},
      {Hostile::HugePicture, "20000 x 20000 pixels, more than 8192 on a side"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(hostileName(c.kind));
    DamagedFolder folder(testing_support::generatedAssets());
    makeHostile(c.kind, folder.clear("PLAY.png"));
    testing_support::HeadlessGame game({.assets = folder.path()});
    game.director().runWithScene(HelloWorld::scene(game.engine));
    const HelloWorld* menu = runningScreen<HelloWorld>(game);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playButton->texture(), nullptr);
    game.tap(menu->playButton->position());
    game.stepSeconds(1.5);
    EXPECT_EQ(runningScreen<HelloWorld>(game), menu);
    expectOneLineSaying(game.engine.log().lines(), "\"PLAY.png\"", c.reason);
  }
}

// Each case plays in a child process within a gigabyte and twenty seconds: a description that expands inside the
// property-list reader would otherwise take the machine's memory with it.
// A level's 21 pictures of its own (scene, objects, thumbnails), each an 8192 x 8192 PNG of 256 KB: legal one by
// one, 5.4 GB of pixels together, held twice over by the window's renderer. Played in a window in a child
// process within 2 GB: each is refused by the pictures' budget with one line, the panel and its buttons load,
// and the level plays on.
TEST(HostileAsset, PicturesLegalOneByOneStayWithinTheBudgetTogether) {
  testing_support::TempFolder huge;
  const std::string picture = huge.write("huge.png", blankPng(8192, 8192));
  std::vector<std::string> names{"L1_bg.png"};
  for (int i = 1; i <= 10; ++i) {
    char object[32], thumbnail[32];
    std::snprintf(object, sizeof object, "L1_object%02d.png", i);
    std::snprintf(thumbnail, sizeof thumbnail, "L1_thum%02d.png", i);
    names.insert(names.end(), {object, thumbnail});
  }
  DamagedFolder folder(testing_support::generatedAssets());
  for (const std::string& name : names) std::filesystem::create_symlink(picture, folder.clear(name));
  const testing_support::BoundedRun run = testing_support::runBounded(
      [&folder] {
        registerGameScreens();
        testing_support::ProgramGlobals globals;
        MUSIC = 0;
        DesktopGame game(folder.path());
        if (!game.engine) return std::string("no window");
        game.engine->director().runWithScene(buildLevelScene(*game.engine, 1));
        game.frames(5);
        const auto* level = game.played->running<HiddenObjectLevel>();
        if (!level) return std::string("no level");
        game.played->tap(level->hintButton->position());
        game.frames(30);
        std::string seen = std::to_string(HINTS);
        for (const std::string& line : game.engine->log().lines()) seen += "\n" + line;
        return game.played->running<HiddenObjectLevel>() == level ? seen : "the level went away";
      },
      {.memoryBytes = std::size_t{2} << 30, .seconds = 60});
  ASSERT_EQ(run.end, testing_support::BoundedRun::End::Finished) << "the game " << run.what();
  const auto [hints, lines] = childSaw(run.output);
  EXPECT_EQ(hints, "2") << "the hint was given";
  for (const std::string& name : names)
    expectOneLineSaying(lines, "\"" + name + "\"",
                        "its 8192 x 8192 pixels (256 MB) would take the pictures held past 192 MB, the most for "
                        "pictures over 4 MB");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("cannot"); }),
            static_cast<std::ptrdiff_t>(names.size()))
      << "the level's other pictures load: " << ::testing::PrintToString(lines);
}

// Memory that cannot be had for a picture fails that picture only: one line, and the menu plays on. The child
// may take 32 MB more address space than it has; the picture needs 64 MB. (AddressSanitizer reserves its address
// space up front, so under it the limit cannot be set.)
TEST(HostileAsset, APictureWithoutMemoryIsAnEmptyButtonAndOneLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit does not work under AddressSanitizer";
#else
  registerGameScreens();
  DamagedFolder folder(testing_support::generatedAssets());
  std::ofstream(folder.clear("PLAY.png"), std::ios::binary) << blankPng(4096, 4096);
  const testing_support::BoundedRun run = testing_support::runBounded([&folder] {
    testing_support::ProgramGlobals globals;
    testing_support::HeadlessGame game({.assets = folder.path()});
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    const bool read = statm && std::fscanf(statm, "%ld", &pages) == 1;
    if (statm) std::fclose(statm);
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (32u << 20);
    const rlimit limit{room, room};
    if (!read || setrlimit(RLIMIT_AS, &limit) != 0) return std::string("no limit");
    game.director().runWithScene(HelloWorld::scene(game.engine));
    const HelloWorld* menu = runningScreen<HelloWorld>(game);
    if (!menu) return std::string("no menu");
    game.tap(menu->playButton->position());
    game.stepSeconds(1.5);
    std::string seen = runningScreen<HelloWorld>(game) == menu && !menu->playButton->texture() ? "menu" : "?";
    for (const std::string& line : game.engine.log().lines()) seen += "\n" + line;
    return seen;
  });
  ASSERT_EQ(run.end, testing_support::BoundedRun::End::Finished) << "the game " << run.what();
  const auto [screen, lines] = childSaw(run.output);
  EXPECT_EQ(screen, "menu") << run.output;
  expectOneLineSaying(lines, "\"PLAY.png\"", "not enough memory");
#endif
}

TEST(HostileAsset, AParticleDescriptionIsAnEmptyEffectAndOneLine) {
  registerGameScreens();
  testing_support::ProgramGlobals globals;
  const HostileCase cases[] = {
      {Hostile::Folder, "is a folder, not a file"},
      {Hostile::Pipe, "is a pipe, not a file"},
      {Hostile::Socket, "is a socket, not a file"},
      {Hostile::RandomDevice, "is a device, not a file"},
      {Hostile::DeepXml, "larger than 16 KB"},
      {Hostile::DeepBinary, "larger than 16 KB"},
      {Hostile::DoublingBinary, "would expand to more than 4096 objects"},
      {Hostile::CostlyParticles, "too costly to draw"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(hostileName(c.kind));
    DamagedFolder folder(testing_support::generatedAssets());
    makeHostile(c.kind, folder.clear("particle_hint.plist"));
    // What the child saw: the hints left, the effects and how many of them are valid, then the log's lines.
    const testing_support::BoundedRun run = testing_support::runBounded([&folder] {
      HINTS = 0;
      testing_support::HeadlessGame game({.assets = folder.path()});
      game.director().runWithScene(buildLevelScene(game.engine, 1));
      HiddenObjectLevel* level = runningScreen<HiddenObjectLevel>(game);
      if (!level) return std::string("no level");
      for (int i = 0; i < 2; ++i) {
        game.tap(level->hintButton->position());
        game.stepSeconds(0.5);
      }
      int effects = 0, valid = 0;
      for (const auto& child : level->children()) {
        if (child->typeName() != "Particles") continue;
        ++effects;
        valid += static_cast<const engine::ParticleSystem*>(child.get())->isValid() ? 1 : 0;
      }
      std::string seen = std::to_string(HINTS) + " " + std::to_string(effects) + " " + std::to_string(valid);
      for (const std::string& line : game.engine.log().lines()) seen += "\n" + line;
      const bool stillThere = runningScreen<HiddenObjectLevel>(game) == level;
      return stillThere ? seen : "the level went away";
    });
    ASSERT_EQ(run.end, testing_support::BoundedRun::End::Finished) << "the game " << run.what();
    const auto [counts, lines] = childSaw(run.output);
    EXPECT_EQ(counts, "1 2 0") << "one hint left, and both effects of the hint empty";
    expectOneLineSaying(lines, "\"particle_hint.plist\"", c.reason);
  }
}

// Each case plays in a child process within 640 MB: an effect that got past its bound would decode to gigabytes.
TEST(HostileAsset, ASoundIsSilenceAndOneLine) {
  testing_support::ProgramGlobals globals;
  constexpr const char* kTooLong = "the effect could play for 300 s, more than the 180 s an effect may";
  constexpr const char* kNotBound = "so it must be a WAV, MP3 or Ogg Opus file, whose bytes bound how long it plays";
  const HostileCase cases[] = {
      {Hostile::Folder, "is a folder, not a file"},
      {Hostile::Pipe, "is a pipe, not a file"},
      {Hostile::EndlessDevice, "is a device, not a file"},
      {Hostile::RandomDevice, "is a device, not a file"},
      {Hostile::Socket, "is a socket, not a file"},
      {Hostile::WavAtOneHertz, "the sample rate 1 Hz is outside 8 to 192 kHz"},
      {Hostile::LongWav, kTooLong},
      {Hostile::LongOpus, kTooLong},
      // The bound holds whatever comes before the format chunk, between pages, or which kind the bytes are.
      {Hostile::StrayByteOpus, kTooLong},
      {Hostile::LongWavLateFormat, "the effect could play for 301 s, more than the 180 s an effect may"},
      {Hostile::SlowWavLateFormat, "the sample rate 1000 Hz is outside 8 to 192 kHz"},
      {Hostile::HourOfFlac, kNotBound},
      {Hostile::LongModule, kNotBound},
      {Hostile::SilentVoc, kNotBound},
      {Hostile::HourOfVorbis, kNotBound},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(hostileName(c.kind));
    DamagedFolder folder(testing_support::generatedAssets());
    makeHostile(c.kind, folder.clear("Button Tap.wav"));
    // What the child saw: whether it had a sound device, then the messages.
    const testing_support::BoundedRun run = testing_support::runBounded(
        [&folder] {
          DesktopGame game(folder.path());
          if (!game.engine) return std::string("no game");
          std::string seen = game.backend->hasSoundDevice() ? "sound" : "no sound device";
          playThreeTimes(game, {"Button Tap.wav", false});
          for (const std::string& message : game.messages) seen += "\n" + message;
          return seen;
        },
        {.memoryBytes = std::size_t{640} << 20, .seconds = 20});
    EXPECT_EQ(run.end, testing_support::BoundedRun::End::Finished) << "the game " << run.what();
    if (run.end != testing_support::BoundedRun::End::Finished) continue;
    const auto [sound, lines] = childSaw(run.output);
    ASSERT_EQ(sound, "sound");
    expectOneLineSaying(lines, "/Button Tap.wav\"", c.reason);
  }
}

// Sample rates sound hardware plays pass; the check reads the rate wherever the "fmt " chunk is.
TEST(HostileAsset, WavSampleRatesAreReadFromTheFormatChunk) {
  EXPECT_EQ(engine::wavSampleRate(bytesOf(wavFile(8000, 4))), 8000u);
  EXPECT_EQ(engine::wavSampleRate(bytesOf(wavFile(1, 4))), 1u);
  std::string withList = wavFile(44100, 4);
  withList.insert(12, std::string("LIST\x03\0\0\0abc\0", 12));
  EXPECT_EQ(engine::wavSampleRate(bytesOf(withList)), 44100u);
  EXPECT_FALSE(engine::wavSampleRate(bytesOf("RIFF\0\0\0\0WAVE")));
  EXPECT_FALSE(engine::wavSampleRate(bytesOf("ID3 not a wav")));
  // However long the chunks before it, as the loader walks them; also in a file without its RIFF header.
  EXPECT_EQ(engine::wavSampleRate(bytesOf(wavFile(1000, 4, 16, 5000))), 1000u);
  EXPECT_EQ(engine::wavSampleRate(bytesOf(wavFile(1000, 4, 16, 1'000'001))), 1000u);
  EXPECT_EQ(engine::wavSampleRate(bytesOf(wavFile(22050, 4).substr(8))), 22050u);
  // A format after the sound is refused by the loader: no rate is read from it.
  std::string dataFirst = wavFile(44100, 4);
  dataFirst.insert(12, std::string("data\x02\0\0\0\0\0", 10));
  EXPECT_FALSE(engine::wavSampleRate(bytesOf(dataFirst)));
}

// An effect is told by its first bytes as the loader tells it; only the kinds whose bytes bound their playing
// time may be effects. Music may be any kind: it streams.
TEST(HostileAsset, AnEffectOfAKindWithoutABoundIsRefused) {
  struct Case {
    std::string head;
    engine::SoundKind kind;
  };
  using namespace std::string_literals;
  const std::string ogg = "OggS" + std::string(24, '\0');
  const Case cases[] = {
      {"RIFF\0\0\0\0WAVEfmt "s, engine::SoundKind::Wav},
      {"WAVEfmt \0\0\0\0"s, engine::SoundKind::Wav},
      {"FORM\0\0\0\0AIFFCOMM"s, engine::SoundKind::Aiff},
      {"Creative Voice File\x1A"s, engine::SoundKind::Voc},
      {ogg + "OpusHead\x01\x01", engine::SoundKind::OggOpus},
      {ogg + "\x01vorbis\0\0\0\0", engine::SoundKind::OggVorbis},
      {"OggS" + std::string(25, '\0') + "OpusHead", engine::SoundKind::OggVorbis},
      {"fLaC\0\0\0\x22\x10\0\x10\0"s, engine::SoundKind::Flac},
      {"MThd\0\0\0\x06\0\0\0\x01"s, engine::SoundKind::Midi},
      {"ID3\x03\0\0\0\0\0\0\0\0"s, engine::SoundKind::Mp3},
      {"\xFF\xFB\x90\x64\0\0\0\0\0\0\0\0"s, engine::SoundKind::Mp3},
      {"\xFF\xF3\x90\x64\0\0\0\0\0\0\0\0"s, engine::SoundKind::Mp3},
      // Frame syncs the loader does not take for MP3 (layer bits 00), and text: tried as a tracker module.
      {"\xFF\xF9\x90\x64\0\0\0\0\0\0\0\0"s, engine::SoundKind::Module},
      {"Extended Module: "s, engine::SoundKind::Module},
      {"abc"s, engine::SoundKind::Empty},
      {"OggS1234"s, engine::SoundKind::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.head));
    const auto bytes = bytesOf(c.head);
    EXPECT_EQ(engine::soundKind(bytes), c.kind) << engine::soundKindName(engine::soundKind(bytes));
    const std::string problem = engine::effectProblem(bytes);
    const bool bound = c.kind == engine::SoundKind::Wav || c.kind == engine::SoundKind::Mp3 ||
                       c.kind == engine::SoundKind::OggOpus || c.kind == engine::SoundKind::Empty;
    if (!bound) {
      EXPECT_NE(problem.find(std::string("; this is ") + engine::soundKindName(c.kind)), std::string::npos);
    }
  }
  EXPECT_NE(engine::effectProblem(bytesOf(silentFlac(8000, 1))).find("; this is a FLAC file"), std::string::npos);
  EXPECT_EQ(engine::effectProblem(bytesOf(wavFile(44100, 44100))), "") << "a second of WAV is an effect";
}

// How long a sound can play is read from its header and the fewest bits a second its format spends, so that a
// small file that would decode to gigabytes is caught before the decoder runs; the game's own sounds all pass as
// effects, the music too.
TEST(HostileAsset, AnEffectsLengthIsBoundFromItsHeader) {
  std::string adpcm = wavFile(8000, 8000, 8);
  adpcm[34] = 4;  // 4 bits a sample: twice as long as the same bytes of 8-bit sound
  const std::string mpeg1 = std::string("\xFF\xFB\x90\x64", 4) + std::string(31996, '\0');
  const std::string mpeg2 = std::string("\xFF\xF3\x90\x64", 4) + std::string(31996, '\0');
  const std::string tagged = std::string("ID3\x03\0\0\0\0\x7F\x7F", 10) + std::string(31990, '\0');
  struct Case {
    const char* what;
    std::string head;
    double seconds;  // 0: no length read
  };
  const Case cases[] = {
      {"a second of 16-bit mono at 44.1 kHz", wavFile(44100, 44100), 88244.0 / 88200},
      {"five minutes of 8-bit mono at 8 kHz", wavFile(8000, 300 * 8000, 8), (300 * 8000 + 44) / 8000.0},
      {"a second of 4-bit mono at 8 kHz", adpcm, (8000 + 44) / 4000.0},
      {"32,000 bytes of an MPEG-1 stream, at its lowest 32 kbit/s", mpeg1, 8},
      {"32,000 bytes of an MPEG-2 stream, at its lowest 8 kbit/s", mpeg2, 32},
      {"32,000 bytes after an ID3 tag longer than the head, at 8 kbit/s", tagged, 32},
      {"not a sound", "OggS\0\x02", 0},
  };
  for (const Case& c : cases) {
    const auto seconds = engine::longestPlayingSeconds(bytesOf(c.head.substr(0, 4096)), c.head.size());
    if (c.seconds == 0) {
      EXPECT_FALSE(seconds) << c.what;
      continue;
    }
    ASSERT_TRUE(seconds) << c.what;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.what;
  }
  std::vector<std::string> sounds = assets::soundEffectNames();
  for (const std::string& music : assets::musicNames()) sounds.push_back(music);
  for (const std::string& sound : sounds)
    EXPECT_EQ(engine::effectFileProblem((testing_support::generatedAssets() / sound).string()), "") << sound;
}

// An Ogg file with one zero byte at `at`.
std::string withStrayByte(std::string file, std::size_t at) { return file.insert(at, 1, '\0'); }

// The file with the last byte of its last page changed, and so that page's checksum wrong.
std::string withDamagedBody(std::string file) {
  file.back() = static_cast<char>(file.back() ^ 0x01);
  return file;
}

// The file without its page number `page` (from 0).
std::string withoutPage(const std::string& file, std::size_t page) {
  std::vector<std::size_t> starts;
  for (std::size_t at = file.find("OggS"); at != std::string::npos; at = file.find("OggS", at + 1))
    starts.push_back(at);
  starts.push_back(file.size());
  return file.substr(0, starts[page]) + file.substr(starts[page + 1]);
}

// An Ogg Opus stream plays as long as its packets say, each by its first bytes (how many frames, how long each):
// its size bounds nothing, and a page may end in the middle of a packet. Streams of another codec give no length.
TEST(HostileAsset, AnOggOpusEffectsLengthIsTheSumOfItsPackets) {
  const std::string head("OpusHead\x01\x01\0\0\x80\xBB\0\0\0\0\0", 19), tags = "OpusTags";
  const std::string celt20(1, '\xF8'), silk60Twice("\x19\0", 2), celt20Six("\xFB\x06", 2);
  struct Case {
    const char* what;
    std::string file;
    double seconds;  // below 0: no length
  };
  const Case cases[] = {
      {"ten packets of one 20 ms frame",
       oggFile({head, tags, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20}), 0.2},
      {"two 60 ms frames and six 20 ms frames", oggFile({head, tags, silk60Twice, celt20Six}), 0.24},
      {"a 600-byte packet over three pages", oggFile({head, tags, celt20 + std::string(599, 'x'), celt20}, 1), 0.04},
      {"the header packets alone", oggFile({head, tags}), 0},
      // Pages found as the decoder finds them: after bytes that are not pages, never in one whose checksum fails.
      {"ten 20 ms packets after a stray byte",
       withStrayByte(
           oggFile({head, tags, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20, celt20}),
           oggFile({head, tags}).size()),
       0.2},
      {"a page with a damaged checksum", withDamagedBody(oggFile({head, tags, celt20Six, celt20Six})), 0},
      // A page lost between two drops the packet it left unfinished: the next page's packets count on their own.
      {"a packet cut by a lost page, then six 20 ms frames",
       withoutPage(oggFile({head, tags, std::string(1, '\x80') + std::string(299, 'x'), celt20Six}, 1), 3), 0.12},
      {"a Vorbis stream", oggFile({std::string("\x01vorbis") + std::string(22, '\0'), celt20}), -1},
      {"not an Ogg file", "RIFF....WAVE", -1},
  };
  for (const Case& c : cases) {
    const auto seconds =
        engine::oggOpusSeconds(std::span(reinterpret_cast<const unsigned char*>(c.file.data()), c.file.size()));
    if (c.seconds < 0) {
      EXPECT_FALSE(seconds) << c.what;
      continue;
    }
    ASSERT_TRUE(seconds) << c.what;
    EXPECT_NEAR(*seconds, c.seconds, 1e-9) << c.what;
  }
  // A real encoder's file, where the machine has one: the game's tap made Opus plays as long as the tap.
  if (std::system("command -v opusenc > /dev/null 2>&1") != 0) GTEST_SKIP() << "no opusenc";
  const testing_support::TempFolder folder;
  const std::filesystem::path opus = folder.path() / "tap.opus";
  const std::string command = "opusenc --quiet '" + (testing_support::generatedAssets() / "Button Tap.wav").string() +
                              "' '" + opus.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto wav = bytesOf(testing_support::readWholeFile(testing_support::generatedAssets() / "Button Tap.wav"));
  const auto format = engine::wavFormat(wav);
  ASSERT_TRUE(format);
  const double wavSeconds =
      (static_cast<double>(wav.size()) - 44) / (format->sampleRate * format->channels * (format->bitsPerSample / 8));
  const auto seconds = engine::oggOpusFileSeconds(opus.string());
  ASSERT_TRUE(seconds);
  // The encoder pads the end to whole 20 ms frames and adds its own look-ahead (under 7 ms).
  EXPECT_GE(*seconds, wavSeconds);
  EXPECT_LE(*seconds, wavSeconds + 0.030);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPicture, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return caseName(param.param); });
INSTANTIATE_TEST_SUITE_P(Damages, DamagedParticles, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return caseName(param.param); });
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSound, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return caseName(param.param); });
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFont, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return caseName(param.param); });

}  // namespace
