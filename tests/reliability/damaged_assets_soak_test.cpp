// Every generated asset file, damaged every way (missing, empty, cut and bit-flipped, the cut and the flip at
// a place picked from the file's name as well as the plain ones), with the screen that loads it built and played.
// A file is reported at most once, by name, and always when nothing of it is left; a reported picture leaves
// no texture behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/asset_names.h"
#include "engine/backend/sdl/sdl_sound.h"
#include "engine/engine.h"
#include "reliability/damaged_folder.h"
#include "reliability/remembering_backend.h"
#include "reliability/screen_tour.h"
#include "support/globals_guard.h"
#include "support/headless_game.h"

namespace {

struct Way {
  // How the file is damaged.
  Damage damage;
  // 0 cuts or flips at the plain place; another value picks a different place.
  std::uint64_t variant;
};

// Six ways for each file. Missing and Empty come once, since there is no place to vary; the cut
// and the flip come at the plain place and at the picked one.
std::vector<Way> waysFor(const std::string& name) {
  // Setting the lowest bit makes the number odd: a hash of 8 gives 9, and a hash of 0 gives 1.
  const std::uint64_t picked = std::hash<std::string>{}(name) | 1;  // never 0, the plain variant
  return {{Damage::Missing, 0},    {Damage::Empty, 0},          {Damage::Truncated, 0},
          {Damage::BitFlipped, 0}, {Damage::Truncated, picked}, {Damage::BitFlipped, picked}};
}

// Carries the variant's number, so that a failure names the exact damage to repeat.
std::string wayText(const std::string& name, const Way& way) {
  return name + " " + std::string(damageName(way.damage)) + " variant " + std::to_string(way.variant);
}

// Counts lines, not occurrences. The callers pass the name within its quotes, so a longer name
// that contains it is not counted.
int linesNaming(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// A cut or flipped file may still load, so silence is accepted for it; with these two there is
// nothing to load and a report is required.
bool nothingLeft(const Way& way) { return way.damage == Damage::Missing || way.damage == Damage::Empty; }

// The tour of the screen that loads the file: its own level for a level's pictures, the menu or level
// selection for theirs, level 1 for everything a level shares.
void playTheScreenThatLoads(const std::string& name, ScreenTour& tour) {
  static const std::vector<std::string> kMenu = {"main_bg.png", "main_title.png", "PLAY.png", "character.png",
                                                 "moregame.png"};
  static const std::vector<std::string> kLevelSelection = {"popup_bg2.png", "back.png", "Level-Screen.png", "next.png",
                                                           "pre.png"};
  // Tells "L1.png", a button of six characters on the level selection, from "L1_bg.png", a picture
  // of level 1 itself.
  const bool levelButton = name.size() == 6 && name[0] == 'L' && name.ends_with(".png");
  if (std::find(kMenu.begin(), kMenu.end(), name) != kMenu.end()) {
    tour.mainMenu();
  } else if (levelButton || std::find(kLevelSelection.begin(), kLevelSelection.end(), name) != kLevelSelection.end()) {
    tour.levelSelection();
  } else if (name.size() > 3 && name[0] == 'L' && name[2] == '_') {
    // The digit after the L is the level: '3' - '0' = 3.
    tour.level(name[1] - '0');
  } else {
    tour.level(1);
  }
}

TEST(DamagedAssetSoak, EveryPictureAndParticleDescriptionDamagedEveryWay) {
  DamagedFolder folder(testing_support::generatedAssets());
  // Outlives the backends, each of which is built over it, so entries last from one case to the
  // next.
  RememberingBackend::Memory pictures;
  std::vector<std::string> names = assets::pictureNames();
  for (const std::string& n : assets::particleEffectNames()) names.push_back(n);
  int cases = 0;
  for (const std::string& name : names) {
    const std::string path = (folder.path() / name).string();
    for (const Way& way : waysFor(name)) {
      SCOPED_TRACE(wayText(name, way));
      ASSERT_TRUE(folder.damage(name, way.damage, way.variant));
      // Forgets the entry for this path, so that the damaged file is read and not an earlier copy
      // of it.
      pictures.pictures.erase(path);
      {
        // Declared first and so destroyed last, after the game has gone. The backend likewise
        // comes before the game that plays on it, and all of them are gone before the file is
        // restored.
        const testing_support::ProgramGlobals globals;
        RememberingBackend backend(pictures);
        testing_support::HeadlessGame played({.assets = folder.path(), .backend = backend.roles()});
        engine::Engine& game = played.engine;
        ScreenTour tour(game);
        playTheScreenThatLoads(name, tour);
        const int reports = linesNaming(game.log().lines(), "\"" + name + "\"");
        EXPECT_LE(reports, 1);
        if (nothingLeft(way)) {
          EXPECT_EQ(reports, 1);
        }
        // Particle descriptions are left out, as this check is about textures.
        if (reports == 1 && name.ends_with(".png")) {
          EXPECT_FALSE(game.textureCache().contains(name));
        }
        EXPECT_NE(game.director().runningScene(), nullptr);
        ++cases;
      }
      folder.restore(name);
      // Forgets what came of the damaged file, or later cases that show this picture would get it
      // in place of the restored one.
      pictures.pictures.erase(path);
    }
  }
  std::printf("%d damaged pictures and particle descriptions played\n", cases);
}

TEST(DamagedAssetSoak, EverySoundDamagedEveryWayAsEffectAndAsMusic) {
  // The last argument 0 keeps a driver that the environment already names.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  DamagedFolder folder(testing_support::generatedAssets());
  std::vector<std::string> names = assets::soundEffectNames();
  for (const std::string& n : assets::musicNames()) names.push_back(n);
  int cases = 0;
  for (const std::string& name : names) {
    const std::string path = (folder.path() / name).string();
    for (const Way& way : waysFor(name)) {
      SCOPED_TRACE(wayText(name, way));
      ASSERT_TRUE(folder.damage(name, way.damage, way.variant));
      // Every file is tried in both roles, effects as music and music as an effect.
      for (const bool music : {false, true}) {
        std::vector<std::string> messages;
        // A new player for each case, so a failure it remembers cannot hide the report of the next
        // one. The messages are declared before it because its callback writes to them.
        engine::SdlSound sound([&](const std::string& m) { messages.push_back(m); });
        ASSERT_TRUE(sound.hasDevice());
        // The second round shows that playing a bad file again does not report it again.
        for (int i = 0; i < 2; ++i) {
          if (music) {
            sound.playMusic(path, true);
            sound.pauseMusic();
            sound.resumeMusic();
          } else {
            sound.playEffect(path);
          }
        }
        sound.stopMusic(true);
        // Sounds are played by full path, so that is what the message is searched for, unlike the
        // bare name of a picture.
        const int reports = linesNaming(messages, "\"" + path + "\"");
        EXPECT_LE(reports, 1) << ::testing::PrintToString(messages);
        if (nothingLeft(way)) {
          EXPECT_EQ(reports, 1);
        }
        ++cases;
      }
      folder.restore(name);
    }
  }
  std::printf("%d damaged sounds played\n", cases);
}

}  // namespace
