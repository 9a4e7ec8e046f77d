// The nine entry points: each builds its own level's content, and building one again starts from the same table.

#include "level/numbered_levels.h"

#include <cstdio>

#include "content/level_content.h"
#include "level/level_fixture.h"

namespace {

using LevelScenes = LevelFixture;

// Builds the name of an object or thumbnail picture with a two-digit number: pictureName(3,
// "object", 7) gives "L3_object07.png". The longest name used here, such as "L9_object10.png", has
// 15 characters and fits the buffer easily.
std::string pictureName(int level, const char* kind, int k) {
  char name[32];
  std::snprintf(name, sizeof name, "L%d_%s%02d.png", level, kind, k);
  return name;
}

TEST_F(LevelScenes, EachLevelBuildsItsOwnPicturesAtItsOwnPositions) {
  // Opens the default 1024 x 768 window, where design and window points agree, so the table's
  // positions can be compared without scaling.
  start(1);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    game->director().runWithScene(buildLevelScene(game->engine, n));
    const HiddenObjectLevel& l = level();
    EXPECT_EQ(game->director().runningScene()->className(), "LevelScene" + std::to_string(n));
    EXPECT_EQ(l.background->fileName(), "L" + std::to_string(n) + "_bg.png");
    const LevelContent& content = levelContent(n);
    for (int k = 1; k <= 10; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      EXPECT_EQ(l.objects[i]->fileName(), pictureName(n, "object", k));
      EXPECT_EQ(l.thumbnails[i]->fileName(), pictureName(n, "thum", k));
      EXPECT_EQ(l.objects[i]->position(), (engine::Vec2{static_cast<float>(content.hiddenObjects[i].designX),
                                                        static_cast<float>(content.hiddenObjects[i].designY)}));
      // A real picture: its size is the object's touch box.
      EXPECT_GT(l.objects[i]->contentSize().width, 0);
    }
  }
  // The nine builds must log nothing. The message after the assertion is evaluated just when it
  // fails, so front() is not called on an empty list.
  EXPECT_TRUE(game->engine.log().lines().empty()) << game->engine.log().lines().front();
}

// Goes past buildLevelScene to the classes' own factories: create gives the level layer itself,
// while scene gives a scene holding that layer as its one child and carrying the same class name.
TEST_F(LevelScenes, TheFactoriesOfEachClassBuildTheirOwnLevel) {
  start(1);
  auto third = LevelScene3::create(game->engine);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->className(), "LevelScene3");
  EXPECT_EQ(third->levelNumber(), 3);
  auto scene = LevelScene9::scene(game->engine);
  ASSERT_EQ(scene->children().size(), 1u);
  EXPECT_EQ(scene->className(), "LevelScene9");
}

TEST_F(LevelScenes, AnotherBuildOfTheSameLevelShowsTheSamePositionsAgain) {
  start(6);
  // Finding five objects changes the running level. If those changes reached the shared content
  // table, the builds below would no longer match it.
  for (int k = 1; k <= 5; ++k) tapObject(k);
  frames(2);
  std::vector<engine::Vec2> firstVisit;
  game->director().runWithScene(buildLevelScene(game->engine, 6));
  for (const engine::Sprite* object : level().objects) firstVisit.push_back(object->position());
  game->director().runWithScene(buildLevelScene(game->engine, 6));
  std::vector<engine::Vec2> secondVisit;
  for (const engine::Sprite* object : level().objects) secondVisit.push_back(object->position());
  EXPECT_EQ(firstVisit, secondVisit);
  // Two equal visits could both be wrong in the same way, so the first object is also held against
  // the table.
  const HiddenObject& first = levelContent(6).hiddenObjects[0];
  EXPECT_EQ(firstVisit[0], (engine::Vec2{static_cast<float>(first.designX), static_cast<float>(first.designY)}));
  // Objects 5 and 7 of level 6 share their x, and both stand there.
  EXPECT_EQ(firstVisit[4].x, firstVisit[6].x);
  EXPECT_EQ(level().firstFiveFound, 0);
}

// Level numbers run from 1 to 9; the numbers just outside give a null scene.
TEST_F(LevelScenes, OnlyTheNineLevelsExist) {
  start(1);
  EXPECT_EQ(buildLevelScene(game->engine, 0), nullptr);
  EXPECT_EQ(buildLevelScene(game->engine, 10), nullptr);
}

}  // namespace
