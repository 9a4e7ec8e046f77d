/*
 * Plays the level selection screen through the test fixture and checks where its nine level
 * buttons stand, how opaque its two arrows are and which scene follows it. A test shows the scene,
 * taps its sprites and lets game time pass, then reads page, positions and opacities back from the
 * running scene. An arrow press acts after a wait, and the slide it starts lasts longer still, so
 * the helpers split that time: next and previous stop just after the step, and settle runs out the
 * slide. A check between the two sees a slide under way; one after settle sees the row at rest.
 */
#include "levelselect/level_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/globals.h"
#include "engine/sprite.h"
#include "support/screen_fixture.h"

namespace {

// The row on a 1024 x 768 window, where design and window points agree.
constexpr engine::Vec2 kCentre{526.915771f, 333.010773f};
// The parked places lie 1000 design points to either side of the centre, at the same height:
// 526.915771 - 1000 = -473.084229 and 526.915771 + 1000 = 1526.915771. With a design 1024 wide,
// both are outside the window.
constexpr engine::Vec2 kParkedLeft{-473.084229f, 333.010773f};
constexpr engine::Vec2 kParkedRight{1526.91577f, 333.010773f};

// The opacities of both arrow buttons, compared as a pair because one step can change both: going
// from page 1 to page 2 turns 127, 255 into 191, 191.
struct Arrows {
  int previous;
  int next;
  friend bool operator==(const Arrows&, const Arrows&) = default;
  // GoogleTest prints a value through this operator when a comparison fails, so the message shows
  // two named opacities and not raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const Arrows& a) {
    return out << "previous " << a.previous << ", next " << a.next;
  }
};

class LevelSelection : public ScreenFixture {
 protected:
  // Looks the scene up anew on each call, so the helpers below follow whatever show has put up
  // last. The level selection must be running when a helper is used.
  LevelScene& screen() {
    LevelScene* shown = runningAs<LevelScene>();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
  // Levels count from 1 and the vector from 0: level 1 is levelButtons[0], level 9 is
  // levelButtons[8].
  engine::Sprite& levelButton(int level) { return *screen().levelButtons[static_cast<std::size_t>(level - 1)]; }
  engine::Vec2 at(int level) { return levelButton(level).position(); }
  Arrows arrows() { return {screen().previousButton->opacity(), screen().nextButton->opacity()}; }

  // A press, then the wait until its step has run (0.8 s after the press); the slide is still going.
  void next() {
    tapOn(*screen().nextButton);
    seconds(0.85);
  }
  // The previous step has also run by 0.85 s after its press, so the same wait serves both
  // directions.
  void previous() {
    tapOn(*screen().previousButton);
    seconds(0.85);
  }
  // The rest of a slide (1 s from its step).
  void settle() { seconds(1.1); }
};

struct Placed {
  const char* name;
  const char* fileName;
  engine::Vec2 position;
  int opacity;
};

// What one window size should give. The scales are window over design: 1280 / 1024 = 1.25 across
// and 720 / 768 = 0.9375 up.
struct WindowPlacements {
  float width, height;
  float scaleX, scaleY;
  std::vector<Placed> sprites;  // in drawing order
};

// Builds the expected table for the opening page from positions already in window points, so the
// tests compare against written numbers and do not repeat the screen's arithmetic. Six sprites are
// listed and eight more appended, 14 in all; their order matters, because the test pairs them with
// the scene's children by index.
WindowPlacements placements(float width, float height, float scaleX, float scaleY, engine::Vec2 centre,
                            engine::Vec2 back, engine::Vec2 title, engine::Vec2 next, engine::Vec2 previous,
                            engine::Vec2 rowCentre, engine::Vec2 parkedLeft) {
  WindowPlacements w{width,
                     height,
                     scaleX,
                     scaleY,
                     {{"background", "popup_bg2.png", centre, 255},
                      {"backButton", "back.png", back, 255},
                      {"title", "Level-Screen.png", title, 255},
                      {"nextButton", "next.png", next, 255},
                      {"previousButton", "pre.png", previous, 63},
                      {"levelButtons[0]", "L1.png", rowCentre, 255}}};
  static const char* const names[] = {"levelButtons[1]", "levelButtons[2]", "levelButtons[3]", "levelButtons[4]",
                                      "levelButtons[5]", "levelButtons[6]", "levelButtons[7]", "levelButtons[8]"};
  static const char* const files[] = {"L2.png", "L3.png", "L4.png", "L5.png", "L6.png", "L7.png", "L8.png", "L9.png"};
  // Levels 2 to 9 share one place until they are first shown: k = 0 adds levelButtons[1] with
  // L2.png, k = 7 adds levelButtons[8] with L9.png.
  for (int k = 0; k < 8; ++k) w.sprites.push_back({names[k], files[k], parkedLeft, 255});
  return w;
}

TEST_F(LevelSelection, OpensOnLevelOneWithTheRowPlacedInTheDesignSpace) {
  // The third window has another shape than the design, so a mix-up of the two scales would show:
  // the centre is 526.915771 * 1.25 = 658.6447 across but 333.010773 * 0.9375 = 312.1976 up.
  const WindowPlacements windows[] = {
      placements(1024, 768, 1, 1, {512, 384}, {84.6307755f, 610.492737f}, {521.889832f, 613.492065f},
                 {873.383179f, 345.00824f}, {183.528809f, 345.00824f}, kCentre, kParkedLeft),
      placements(2048, 1536, 2, 2, {1024, 768}, {169.261551f, 1220.98547f}, {1043.77966f, 1226.98413f},
                 {1746.76636f, 690.016479f}, {367.057617f, 690.016479f}, {1053.83154f, 666.021545f},
                 {-946.168457f, 666.021545f}),
      placements(1280, 720, 1.25f, 0.9375f, {640, 360}, {105.788467f, 572.336914f}, {652.362305f, 575.148804f},
                 {1091.729f, 323.445221f}, {229.411011f, 323.445221f}, {658.644714f, 312.197601f},
                 {-591.355286f, 312.197601f}),
  };
  for (const WindowPlacements& w : windows) {
    SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
    LevelScene& shown = show<LevelScene>(w.width, w.height);
    EXPECT_EQ(shown.currentPage, 0);
    EXPECT_TRUE(shown.isTouchEnabled());
    EXPECT_TRUE(shown.isKeypadEnabled());
    // An assertion that ends the test, since the loop below indexes both lists by the same i.
    ASSERT_EQ(shown.children().size(), w.sprites.size());
    for (std::size_t i = 0; i < w.sprites.size(); ++i) {
      const Placed& expected = w.sprites[i];
      SCOPED_TRACE(expected.name);
      const auto* sprite = dynamic_cast<const engine::Sprite*>(shown.children()[i].get());
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->name(), expected.name);
      EXPECT_EQ(sprite->fileName(), expected.fileName);
      EXPECT_EQ(sprite->position(), expected.position);
      EXPECT_EQ(sprite->opacity(), expected.opacity);
      EXPECT_EQ(sprite->zOrder(), 0);
      EXPECT_EQ(sprite->scaleX(), w.scaleX);
      EXPECT_EQ(sprite->scaleY(), w.scaleY);
      EXPECT_GT(sprite->contentSize().width, 0) << "the picture loaded";
    }
    // Parked buttons lie wholly outside the window, so no tap can reach them.
    for (int level = 2; level <= 9; ++level) EXPECT_LT(levelButton(level).boundingBox().maxX, 0) << level;
  }
}

TEST_F(LevelSelection, NextEightTimesReachesLevelNineAndANinthChangesNothing) {
  // Indexed by page; entry 0 is a filler that the loop, starting at page 1, does not read. From
  // page 3 on the pair stays at 255, 127.
  const Arrows afterNext[] = {{},         {127, 255}, {191, 191}, {255, 127}, {255, 127},
                              {255, 127}, {255, 127}, {255, 127}, {255, 127}};
  show<LevelScene>();
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    next();
    EXPECT_EQ(screen().currentPage, page);
    EXPECT_EQ(arrows(), afterNext[page]);
    // Checked about 0.05 s after the step, when a slide of 1 s could not have ended: the level
    // leaving the centre is put in its parked place at once, and just the arriving one slides.
    EXPECT_EQ(at(page), kParkedLeft) << "the level that was in the centre";
  }
  settle();
  EXPECT_EQ(at(9), kCentre);
  for (int level = 1; level <= 8; ++level) EXPECT_EQ(at(level), kParkedLeft) << level;

  // Drops the sounds of the eight earlier presses, so that the list below holds the ninth alone.
  clearSounds();
  tapOn(*screen().nextButton);
  EXPECT_EQ(soundCalls(), std::vector<std::string>{"playEffect Button Tap.wav"});
  EXPECT_EQ(screen().nextButton->numberOfRunningActions(), 1u) << "the press pops";
  // Longer than the 0.8 s wait and the 1 s slide together, so a ninth step would have finished and
  // been seen.
  seconds(2);
  EXPECT_EQ(screen().currentPage, 8);
  EXPECT_EQ(at(9), kCentre);
  EXPECT_EQ(at(8), kParkedLeft);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(arrows(), (Arrows{255, 127}));
  // Eight presses that turned a page and one that did not: the press is logged either way.
  EXPECT_EQ(game->countLogLines("Touch"), 9);

  std::vector<engine::StateField> state;
  // The page is the one field this scene reports about itself, as a list with a single number.
  screen().inspectState(state);
  ASSERT_EQ(state.size(), 1u);
  EXPECT_EQ(state[0].name, "currentPage");
  EXPECT_EQ(state[0].values, std::vector<int>{8});
}

TEST_F(LevelSelection, PreviousOnTheFirstPageChangesNothing) {
  show<LevelScene>();
  previous();
  settle();
  EXPECT_EQ(screen().currentPage, 0);
  EXPECT_EQ(at(1), kCentre);
  EXPECT_EQ(at(2), kParkedLeft);
  EXPECT_EQ(arrows(), (Arrows{63, 255}));
  EXPECT_EQ(game->countLogLines("Touch"), 0) << "only next logs its press";
}

TEST_F(LevelSelection, NextNextPreviousBringsLevelTwoBackFromTheLeft) {
  show<LevelScene>();
  next();
  next();
  settle();
  previous();
  EXPECT_LT(at(2).x, 0) << "level 2 starts its way back from the left";
  // Turning back parks the leaving level on the right, the opposite side from next, so where a
  // level waits depends on the direction in which it was left.
  EXPECT_EQ(at(3), kParkedRight);
  settle();
  EXPECT_EQ(screen().currentPage, 1);
  EXPECT_EQ(at(2), kCentre);
  EXPECT_EQ(at(3), kParkedRight);
  EXPECT_EQ(at(1), kParkedLeft);
  // Opacities depend on the way taken, not just on the page: from 191, 191 on page 2, previous
  // lowers its own arrow to 127 and leaves the next arrow at 191.
  EXPECT_EQ(arrows(), (Arrows{127, 191})) << "not the 127 / 255 the first next gave";
}

TEST_F(LevelSelection, NextAfterPreviousSlidesInFromTheRight) {
  show<LevelScene>();
  next();
  settle();
  previous();
  settle();
  EXPECT_EQ(at(2), kParkedRight);
  EXPECT_EQ(arrows(), (Arrows{63, 255}));
  next();
  // On its first showing level 2 came from the left, where the whole row is parked at the start;
  // now it starts from where previous left it.
  EXPECT_GT(at(2).x, 1024) << "level 2 comes back from the right";
  settle();
  EXPECT_EQ(at(2), kCentre);
  EXPECT_EQ(at(1), kParkedLeft);
  EXPECT_EQ(arrows(), (Arrows{127, 255}));
}

TEST_F(LevelSelection, TwoNextsWithinTheWaitMoveOnePage) {
  show<LevelScene>();
  tapOn(*screen().nextButton);
  seconds(0.3);
  tapOn(*screen().nextButton);
  seconds(0.55);  // 0.88 s after the first press
  // Had the second press restarted the wait, the step would come about 1.1 s after the first press
  // and the page would still be 0 here.
  EXPECT_EQ(screen().currentPage, 1) << "the step keeps the time of the first press";
  seconds(2);
  EXPECT_EQ(screen().currentPage, 1);
  EXPECT_EQ(at(2), kCentre);
  EXPECT_EQ(at(3), kParkedLeft);
  // The second press is taken and logged, though it adds no page.
  EXPECT_EQ(game->countLogLines("Touch"), 2);
}

// The previous step starts while level 2 is still sliding in: the slide must not carry it back to the centre.
TEST_F(LevelSelection, NextThenPreviousWithinTheWaitRunEachOnItsOwnTime) {
  show<LevelScene>();
  tapOn(*screen().nextButton);
  seconds(0.2);
  tapOn(*screen().previousButton);
  seconds(0.6);  // 0.83 s after next, 0.6 s after previous
  EXPECT_EQ(screen().currentPage, 1);
  // Now about 1.1 s after next and 0.9 s after previous, so both steps have run, in the order of
  // their presses.
  seconds(0.3);
  EXPECT_EQ(screen().currentPage, 0);
  EXPECT_EQ(at(2), kParkedRight);
  settle();
  EXPECT_EQ(at(1), kCentre);
  EXPECT_EQ(at(2), kParkedRight);
  EXPECT_EQ(arrows(), (Arrows{63, 255}));
}

// The second next steps while level 2 is still sliding in: it must stop where it is parked, not go on into the
// centre beside level 3.
TEST_F(LevelSelection, NextThenNextWhileTheFirstSlideRunsParksLevelTwoOnTheLeft) {
  show<LevelScene>();
  tapOn(*screen().nextButton);
  seconds(0.85);  // level 2 has set off: its slide runs until 1.8 s
  tapOn(*screen().nextButton);
  seconds(0.8);  // the second step, 1.65 s after the first press
  EXPECT_EQ(screen().currentPage, 2);
  EXPECT_EQ(at(2), kParkedLeft);
  // Its position alone could match by chance of timing; no running action shows that the slide
  // itself was stopped.
  EXPECT_EQ(levelButton(2).numberOfRunningActions(), 0u);
  settle();
  EXPECT_EQ(at(2), kParkedLeft);
  EXPECT_EQ(at(3), kCentre);
  EXPECT_EQ(at(1), kParkedLeft);
  EXPECT_EQ(arrows(), (Arrows{191, 191}));
}

TEST_F(LevelSelection, BackKeyGoesHomeAtOnceAndTheBackButtonThroughAFade) {
  // The sounds of building the main menu. The back button's case puts the tap sound before them,
  // as the press comes before the new scene.
  const std::vector<std::string> menuMusic = {"resumeAllEffects", "resumeMusic", "playMusic BGM.mp3 loop"};
  struct Case {
    const char* name;
    bool key;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"back key", true, menuMusic},
      {"back button", false, {"playEffect Button Tap.wav", menuMusic[0], menuMusic[1], menuMusic[2]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show<LevelScene>();
    clearSounds();
    if (c.key) {
      game->back();
      // Two frames are enough for the change by key, with no fade to wait for.
      game->step(2);
      EXPECT_EQ(runningClass(), "HelloWorld");
      EXPECT_FALSE(game->director().isInTransition());
    } else {
      tapOn(*screen().backButton);
      // During a fade the old scene is still the running one and the new one is incoming. The fade
      // takes about 1 s: it is on after 0.9 s and over after 1.1 s.
      EXPECT_EQ(runningClass(), "LevelScene");
      EXPECT_EQ(incomingClass(), "HelloWorld");
      seconds(0.9);
      EXPECT_TRUE(game->director().isInTransition());
      seconds(0.2);
      EXPECT_EQ(runningClass(), "HelloWorld");
    }
    EXPECT_EQ(soundCalls(), c.sounds);
  }
}

TEST_F(LevelSelection, LevelButtonInTheCentreOpensItsLevelThroughAFade) {
  // The first level, one in the middle and the last. Level n needs n - 1 presses of next, so level
  // 4 takes three and level 1 none.
  for (const int level : {1, 4, 9}) {
    SCOPED_TRACE("level " + std::to_string(level));
    show<LevelScene>();
    for (int page = 1; page < level; ++page) next();
    // The tap goes to the button's position, so the slide must have ended for it to land in the
    // centre of the row.
    settle();
    clearSounds();
    tapOn(levelButton(level));
    EXPECT_EQ(soundCalls(), std::vector<std::string>{"playEffect Button Tap.wav"});
    // Read without any wait: unlike an arrow, a level button asks for its scene during the tap
    // itself.
    EXPECT_EQ(incomingClass(), "LevelScene" + std::to_string(level));
    seconds(1.1);
    EXPECT_EQ(runningClass(), "LevelScene" + std::to_string(level));
  }
}

}  // namespace
