/*
 * Plays the main menu through the test fixture and checks its layout, its sounds and what its
 * buttons and the back key lead to. Each test shows a fresh menu, taps or touches it, lets game
 * time pass and compares what the game recorded: sound calls, opened links, and the running and
 * incoming scenes. The global MUSIC is read while the menu is built, so a test that changes it
 * does so before show. Most tests then clear the recorded sounds, because building the menu makes
 * sound calls of its own.
 */
#include "menu/hello_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/globals.h"
#include "engine/sprite.h"
#include "levelselect/level_selection.h"
#include "support/screen_fixture.h"

namespace {

using MainMenu = ScreenFixture;

struct Placed {
  const char* name;
  const char* fileName;
  engine::Vec2 position;
  int zOrder;
};

// One window size with its scales, window over a design of 1024 x 768, and the pictures expected
// there in window points.
struct WindowPlacements {
  float width, height;
  float scaleX, scaleY;
  // In drawing order: by z-order, then in the order of creation.
  std::vector<Placed> sprites;
};

// Written-out numbers, not computed ones. In the last window the two scales differ, which tells
// them apart: moreGamesButton at 657, 100 comes to 657 * 1.25 = 821.25 and 100 * 0.9375 = 93.75.
const WindowPlacements kPlacements[] = {
    {1024,
     768,
     1,
     1,
     {{"background", "main_bg.png", {512, 384}, 0},
      {"playButton", "PLAY.png", {693.745422f, 255.108292f}, 0},
      {"character", "character.png", {243.516144f, 296.045593f}, 0},
      {"moreGamesButton", "moregame.png", {657, 100}, 0},
      {"title", "main_title.png", {592.901855f, 530.644714f}, 2}}},
    {2048,
     1536,
     2,
     2,
     {{"background", "main_bg.png", {1024, 768}, 0},
      {"playButton", "PLAY.png", {1387.49084f, 510.216583f}, 0},
      {"character", "character.png", {487.032288f, 592.091187f}, 0},
      {"moreGamesButton", "moregame.png", {1314, 200}, 0},
      {"title", "main_title.png", {1185.80371f, 1061.28943f}, 2}}},
    {1280,
     720,
     1.25f,
     0.9375f,
     {{"background", "main_bg.png", {640, 360}, 0},
      {"playButton", "PLAY.png", {867.181763f, 239.164017f}, 0},
      {"character", "character.png", {304.395172f, 277.542755f}, 0},
      {"moreGamesButton", "moregame.png", {821.25f, 93.75f}, 0},
      {"title", "main_title.png", {741.127319f, 497.479431f}, 2}}},
};

TEST_F(MainMenu, PlacesAndScalesItsPicturesInTheDesignSpace) {
  for (const WindowPlacements& w : kPlacements) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    HelloWorld& menu = show<HelloWorld>(w.width, w.height);
    EXPECT_EQ(menu.scaleX, w.scaleX);
    EXPECT_EQ(menu.scaleY, w.scaleY);
    EXPECT_TRUE(menu.isTouchEnabled());
    EXPECT_TRUE(menu.isKeypadEnabled());
    // Ends the test on a mismatch, because the loop pairs children and expected pictures by index.
    ASSERT_EQ(menu.children().size(), w.sprites.size());
    for (std::size_t i = 0; i < w.sprites.size(); ++i) {
      const Placed& expected = w.sprites[i];
      SCOPED_TRACE(expected.name);
      const auto* sprite = dynamic_cast<const engine::Sprite*>(menu.children()[i].get());
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->name(), expected.name);
      EXPECT_EQ(sprite->fileName(), expected.fileName);
      EXPECT_EQ(sprite->position(), expected.position);
      EXPECT_EQ(sprite->zOrder(), expected.zOrder);
      EXPECT_EQ(sprite->scaleX(), w.scaleX);
      EXPECT_EQ(sprite->scaleY(), w.scaleY);
      EXPECT_GT(sprite->contentSize().width, 0) << "the picture loaded";
      // The menu opens at rest, so an action counted in the tests below comes from a press.
      EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    }
    // The loop above checks the children; these lines check that each member points to the picture
    // of its own name and that no two are swapped.
    EXPECT_EQ(menu.background->name(), "background");
    EXPECT_EQ(menu.character->name(), "character");
    EXPECT_EQ(menu.title->name(), "title");
    EXPECT_EQ(menu.playButton->name(), "playButton");
    EXPECT_EQ(menu.moreGamesButton->name(), "moreGamesButton");
  }
}

TEST_F(MainMenu, SetsTheMusicBySoundSwitchWhenBuilt) {
  struct Case {
    int music;
    std::vector<std::string> calls;
  };
  // The value 1 alone of these three turns sound on; 7 behaves like 0, so the switch is not a
  // plain test for nonzero.
  const Case cases[] = {
      {1, {"resumeAllEffects", "resumeMusic", "playMusic BGM.mp3 loop"}},
      {0, {"stopAllEffects", "stopMusic keep"}},
      {7, {"stopAllEffects", "stopMusic keep"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("MUSIC " + std::to_string(c.music));
    MUSIC = c.music;
    show<HelloWorld>();
    // The sounds are not cleared after show here, since the calls made during building are the
    // ones under test.
    EXPECT_EQ(soundCalls(), c.calls);
  }
}

TEST_F(MainMenu, PlayChangesToLevelSelectionThroughAFadeAfterAThirdOfASecond) {
  HelloWorld& menu = show<HelloWorld>();
  clearSounds();
  tapOn(*menu.playButton);
  EXPECT_EQ(soundCalls(), std::vector<std::string>{"playEffect Button Tap.wav"});
  EXPECT_TRUE(game->backend.linksOpened().empty());
  EXPECT_EQ(menu.playButton->numberOfRunningActions(), 1u);

  // The two waits bracket the change: nothing is incoming 0.25 s after the tap, and the fade has
  // begun another 0.1 s later.
  seconds(0.25);
  EXPECT_EQ(incomingClass(), "");
  seconds(0.1);
  EXPECT_EQ(runningClass(), "HelloWorld");
  EXPECT_EQ(incomingClass(), "LevelScene");
  // The fade lasts about 1 s: still on after these 0.8 s, over after 0.3 s more.
  seconds(0.8);
  EXPECT_TRUE(game->director().isInTransition());
  seconds(0.3);
  EXPECT_EQ(runningClass(), "LevelScene");
  EXPECT_FALSE(game->director().isInTransition());
}

TEST_F(MainMenu, SecondPressOfPlayKeepsTheFirstScheduledChange) {
  HelloWorld& menu = show<HelloWorld>();
  clearSounds();
  tapOn(*menu.playButton);
  seconds(0.15);
  tapOn(*menu.playButton);
  EXPECT_EQ(soundCalls(), (std::vector<std::string>{"playEffect Button Tap.wav", "playEffect Button Tap.wav"}));

  // 0.37 s after the first press, 0.15 s after the second.
  seconds(0.15);
  const engine::Scene* incoming = game->director().incomingScene();
  ASSERT_NE(incoming, nullptr) << "the change waits for the first press only";
  EXPECT_EQ(incomingClass(), "LevelScene");
  // A second change would have been asked for 0.3 s after the second press, cutting this fade short.
  seconds(0.5);
  // Comparing the pointer and not the class name matters: a second change would also bring in a
  // LevelScene, but another object.
  EXPECT_EQ(game->director().incomingScene(), incoming);
}

TEST_F(MainMenu, PressedButtonSettlesAtTheUniformMeanScale) {
  struct Case {
    // A pointer to member, not to a sprite, because each case builds its own menu and picks the
    // button from that one.
    engine::Sprite* HelloWorld::*button;
    const char* name;
  };
  for (const Case c : {Case{&HelloWorld::playButton, "play"}, Case{&HelloWorld::moreGamesButton, "more games"}}) {
    SCOPED_TRACE(c.name);
    // A window with unequal scales is needed: the mean of 1.25 and 0.9375 is 1.09375, while at
    // 1024 x 768 all three would be 1 and the test could not tell them apart.
    HelloWorld& menu = show<HelloWorld>(1280, 720);
    engine::Sprite& button = *(menu.*c.button);
    tapOn(button);
    // Built 0.9375 high: only the pop takes it above the mean.
    seconds(0.1);
    EXPECT_GT(button.scaleY(), 1.09375f);
    // By now play has started its change of scene, but the menu stays alive as the outgoing scene
    // of the fade, so the reference to the button still holds.
    seconds(0.35);
    EXPECT_EQ(button.scaleX(), 1.09375f);
    EXPECT_EQ(button.scaleY(), 1.09375f);
  }
}

TEST_F(MainMenu, MoreGamesOpensTheLinkAtOnce) {
  HelloWorld& menu = show<HelloWorld>();
  clearSounds();
  // A touch that begins and is not lifted: the link opens on the press, within one frame.
  game->touch(engine::TouchPhase::Began, centreOf(*menu.moreGamesButton));
  game->step();
  EXPECT_EQ(game->backend.linksOpened(), std::vector<std::string>{"more"});
  EXPECT_EQ(soundCalls(), std::vector<std::string>{"playEffect Button Tap.wav"});
  // Well past the third of a second after which play changes scene, so a scheduled change would
  // have shown.
  seconds(2);
  EXPECT_EQ(runningClass(), "HelloWorld");
  EXPECT_FALSE(game->director().isInTransition());
}

TEST_F(MainMenu, SoundOffSilencesThePressesButNotWhatTheyDo) {
  MUSIC = 0;
  HelloWorld& menu = show<HelloWorld>();
  clearSounds();
  // More games goes first because it leaves the menu in place; play then starts the wait that ends
  // in another scene.
  tapOn(*menu.moreGamesButton);
  tapOn(*menu.playButton);
  EXPECT_TRUE(soundCalls().empty());
  EXPECT_EQ(game->backend.linksOpened(), std::vector<std::string>{"more"});
  seconds(0.4);
  EXPECT_EQ(incomingClass(), "LevelScene");
}

TEST_F(MainMenu, TouchOutsideBothButtonsOnlyMovesTheTouchPoint) {
  HelloWorld& menu = show<HelloWorld>();
  clearSounds();
  const engine::Vec2 corner{5, 760};
  // Confirms that the chosen point misses both buttons, without which the checks below would prove
  // nothing.
  ASSERT_FALSE(menu.playButton->boundingBox().contains(corner));
  ASSERT_FALSE(menu.moreGamesButton->boundingBox().contains(corner));
  game->tap(corner);
  EXPECT_EQ(menu.touchPoint, corner);
  EXPECT_TRUE(soundCalls().empty());
  EXPECT_TRUE(game->backend.linksOpened().empty());
  // No delayed change of scene is waiting either, so there is no need to let time pass.
  EXPECT_EQ(menu.numberOfScheduledCalls(), 0u);
  // The counts are unsigned, so a sum of 0 means that neither button has an action.
  EXPECT_EQ(menu.playButton->numberOfRunningActions() + menu.moreGamesButton->numberOfRunningActions(), 0u);
}

TEST_F(MainMenu, BackKeyEndsTheGameAtOnce) {
  show<HelloWorld>();
  game->back();
  game->step(2);
  // The main menu is where the back key leaves the game: the director has ended and no scene is
  // left running.
  EXPECT_TRUE(game->director().hasEnded());
  EXPECT_EQ(game->director().runningScene(), nullptr);
}

}  // namespace
