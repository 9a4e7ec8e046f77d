// Taps on a level: the test chain, finds, misses, and the panel moving on to the second five.

#include <cstdio>

#include "engine/particle_system.h"
#include "level/level_fixture.h"

namespace {

using FindingObjects = LevelFixture;

// Works like a search by file name over the level's direct children. Effects stay in child order,
// and checking the type name before the cast keeps other node types out of the static_cast.
std::vector<const engine::ParticleSystem*> effectsFrom(const HiddenObjectLevel& l, const std::string& file) {
  std::vector<const engine::ParticleSystem*> found;
  for (const auto& child : l.children())
    if (child->typeName() == "Particles" && static_cast<const engine::ParticleSystem&>(*child).fileName() == file)
      found.push_back(static_cast<const engine::ParticleSystem*>(child.get()));
  return found;
}

struct RiseCase {
  float width;
  float height;
  float rise;  // 50 plus the vertical scale, not 50 times it
};

class MissLabel : public LevelFixture, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(MissLabel, AMissCostsFiveAndARedMinusFiveRisesFromTheTap) {
  start(1, GetParam().width, GetParam().height);
  // Kept in a variable because the expected log line and the label's final place are both worked
  // out from this same point.
  const engine::Vec2 spot = emptySpot();
  tap(spot);
  const HiddenObjectLevel& l = level();
  EXPECT_EQ(l.levelScore, -5);
  EXPECT_EQ(l.scoreLabel->text(), "-5");
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Wrong_tap.wav"});
  EXPECT_EQ(game->countLogLines("faluse no objects found"), 1);
  char ended[64];
  // The text must match the level's log line to the last digit; %f prints six decimals, so a tap
  // at (100, 200) gives "x==>100.000000,y==>200.000000".
  std::snprintf(ended, sizeof ended, "x==>%f,y==>%f", static_cast<double>(spot.x), static_cast<double>(spot.y));
  EXPECT_EQ(game->countLogLines(ended), 1);

  ASSERT_NE(l.minusFiveLabel, nullptr);
  const engine::Label& label = *l.minusFiveLabel;
  EXPECT_EQ(label.text(), "-5");
  EXPECT_EQ(label.fontSize(), 30);
  EXPECT_EQ(label.color(), (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(label.zOrder(), 2);
  EXPECT_EQ(label.scaleX(), l.scaleX);
  EXPECT_EQ(label.scaleY(), l.scaleY);
  // Long enough for the rise and the fade to finish, so the checks below see their end values.
  seconds(0.6);
  EXPECT_EQ(label.position(), (engine::Vec2{spot.x, spot.y + GetParam().rise}));
  EXPECT_EQ(label.opacity(), 0);
  EXPECT_EQ(label.parent(), &l);  // it stays, invisible
}

// The heights give vertical scales of 1 and 2, hence rises of 51 and 52. A rise multiplied by the
// scale would be 100 in the second window, so that case tells the two rules apart.
INSTANTIATE_TEST_SUITE_P(Windows, MissLabel, ::testing::Values(RiseCase{1024, 768, 51}, RiseCase{2048, 1536, 52}));

TEST_F(FindingObjects, MissesGoOnLoweringTheScoreBelowZero) {
  start();
  for (int i = 0; i < 3; ++i) tap(emptySpot());
  EXPECT_EQ(level().levelScore, -15);
  EXPECT_EQ(level().scoreLabel->text(), "-15");
  // A miss adds a new label and leaves the earlier ones in place, so the count grows by one per
  // miss.
  EXPECT_EQ(childrenOfType("Label").size(), 3u + 3u);  // the three heads-up labels and three "-5"
}

TEST_F(FindingObjects, ATapOnThePanelChangesNothing) {
  start();
  const HiddenObjectLevel& l = level();
  const engine::Vec2 onPanel{l.panel->position().x + 200, l.panel->position().y};
  // Guards the test itself: a point on the hint button would spend a hint and play sounds, and the
  // checks below would then fail for another reason.
  ASSERT_FALSE(l.hintButton->boundingBox().contains(onPanel));
  tap(onPanel);
  EXPECT_EQ(l.levelScore, 0);
  EXPECT_EQ(l.scoreLabel->text(), "0");
  // Silence and the absent log line show that the panel takes the tap before the miss branch is
  // reached.
  EXPECT_TRUE(game->backend.soundCalls().empty());
  EXPECT_EQ(l.minusFiveLabel, nullptr);
  EXPECT_EQ(game->countLogLines("faluse no objects found"), 0);
}

TEST_F(FindingObjects, AFindScoresTenThenTheObjectLeavesAndItsThumbnailDims) {
  start(1, 1280, 720);
  const HiddenObjectLevel& l = level();
  const engine::Vec2 spot = objectCentre(1);
  // The touch is sent in two halves so that the state between the find and the object's callback
  // can be seen. The beginning of the touch alone is enough to score.
  game->touch(engine::TouchPhase::Began, spot);
  frames(1);
  EXPECT_EQ(l.firstFiveFound, 1);
  EXPECT_EQ(l.levelScore, 10);
  EXPECT_EQ(l.scoreLabel->text(), "10");
  EXPECT_EQ(l.objectState[0], 101);
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Button Tap.wav", "Correct_tap.wav"}));
  ASSERT_NE(l.plusTenLabel, nullptr);
  EXPECT_EQ(l.plusTenLabel->text(), "+10");
  EXPECT_EQ(l.plusTenLabel->color(), (engine::Color3B{255, 255, 0}));
  EXPECT_EQ(l.plusTenLabel->zOrder(), 2);
  EXPECT_EQ(l.plusTenLabel->position(), spot);
  // Until its callback has run, the object is still in place.
  EXPECT_EQ(l.objects[0]->position(), spot);

  game->touch(engine::TouchPhase::Ended, spot);
  frames(1);
  // The found object is thrown far outside the window, at 1250000 by 937500 for the scales 1.25
  // and 0.9375 used here, so later taps on the scene cannot hit it.
  EXPECT_EQ(l.objects[0]->position(), (engine::Vec2{l.scaleX * 1000000.0f, l.scaleY * 1000000.0f}));
  EXPECT_EQ(l.objects[0]->opacity(), 0);
  EXPECT_EQ(l.thumbnails[0]->opacity(), 80);
  const auto sparkles = effectsFrom(l, "right.plist");
  ASSERT_EQ(sparkles.size(), 1u);
  // The sparkles belong to the thumbnail in the panel, not to the place where the object was
  // found.
  EXPECT_EQ(sparkles[0]->position(), l.thumbnails[0]->position());
  EXPECT_EQ(sparkles[0]->zOrder(), 0);

  // The pop settles the object at one uniform scale, whatever the window's shape.
  seconds(0.5);
  // For 1280 by 720 the mean is (1.25 + 0.9375) / 2 = 1.09375 on both axes, although the object
  // started with two different scales.
  EXPECT_FLOAT_EQ(l.objects[0]->scaleX(), (l.scaleX + l.scaleY) * 0.5f);
  EXPECT_FLOAT_EQ(l.objects[0]->scaleY(), (l.scaleX + l.scaleY) * 0.5f);
  // The scale is added to 50, giving a rise of 50.9375 here. The parentheses fix the order of the
  // float additions, which can affect the last bit of the sum.
  EXPECT_EQ(l.plusTenLabel->position(), (engine::Vec2{spot.x, (l.scaleY + 50.0f) + spot.y}));
  EXPECT_EQ(l.plusTenLabel->opacity(), 0);
}

// Until its callback has run the found object still stands where it was; a finger landing on it then, in the
// same frame or the next, does not find it again but taps whatever lies under it.
TEST_F(FindingObjects, AFoundObjectCountsOnceEvenBeforeItsCallbackHasRun) {
  // With 0 the second finger lands before any frame has run, with 1 it lands a frame later. Both
  // passes start a new level, so the counts below are per pass.
  for (const int framesApart : {0, 1}) {
    SCOPED_TRACE(std::to_string(framesApart) + " frames apart");
    start();
    const engine::Vec2 spot = objectCentre(2);
    game->touch(engine::TouchPhase::Began, spot, 0);
    frames(framesApart);
    // The last argument gives this touch another finger number, since the first finger has not
    // been lifted.
    game->touch(engine::TouchPhase::Began, spot, 1);
    frames(1);
    EXPECT_EQ(level().firstFiveFound, 1);
    EXPECT_EQ(level().objectState[1], HiddenObjectLevel::kFound);
    EXPECT_EQ(game->countLogLines("faluse no objects found"), 1);
    // One find and one miss: 10 - 5 = 5. A second find would give 20.
    EXPECT_EQ(level().levelScore, 5);
    EXPECT_EQ(level().scoreLabel->text(), "5");
  }
}

// One moment at which object 7 is tapped: whether the first five were found before, how long to
// wait after that, and the score change and object state the tap should lead to. The name becomes
// part of the test's name.
struct SecondFiveCase {
  const char* when;
  bool findFirstFive;
  double wait;
  int scoreChange;
  int objectState;
};

class ObjectSeven : public LevelFixture, public ::testing::WithParamInterface<SecondFiveCase> {};

TEST_P(ObjectSeven, CountsOnlyOnceThePanelHasMovedOn) {
  const SecondFiveCase c = GetParam();
  start();
  if (c.findFirstFive)
    for (int k = 1; k <= 5; ++k) tapObject(k);
  seconds(c.wait);
  // Two of the cases have already earned 50 points, so only the difference made by this tap is
  // compared.
  const int before = level().levelScore;
  tapObject(7);
  EXPECT_EQ(level().levelScore - before, c.scoreChange);
  EXPECT_EQ(level().objectState[6], c.objectState);
  // The counter for the second five must agree with the object's state: 1 after a find (101), 0
  // while it is still unfound (100).
  EXPECT_EQ(level().secondFiveFound, c.objectState == 101 ? 1 : 0);
}

// The waits of 2.3 and 2.6 s lie on either side of the switch at 2.5 s. The lambda names the cases
// by their first field; GoogleTest needs such names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Phases, ObjectSeven,
                         ::testing::Values(SecondFiveCase{"FirstTap", false, 0, -5, 100},
                                           SecondFiveCase{"DuringTheSwitch", true, 2.3, -5, 100},
                                           SecondFiveCase{"SecondFive", true, 2.6, 10, 101}),
                         [](const ::testing::TestParamInfo<SecondFiveCase>& c) { return std::string(c.param.when); });

TEST_F(FindingObjects, WhereTwoBoxesOverlapTheLowerNumberIsFound) {
  start();
  HiddenObjectLevel& l = level();
  // The generated scenes keep the boxes apart, so lay object 3 over object 1.
  l.objects[2]->setPosition(l.objects[0]->position());
  // The point now lies in the boxes of objects 1 and 3. The search stops at the first match in
  // number order, so one tap yields one find and object 3 stays at 100.
  tapObject(1);
  EXPECT_EQ(l.objectState[0], 101);
  EXPECT_EQ(l.objectState[2], 100);
  EXPECT_EQ(l.firstFiveFound, 1);
}

struct OverPanelCase {
  bool secondFiveInPlay;
  int score;
  int state;
};

class ObjectOverThePanel : public LevelFixture, public ::testing::WithParamInterface<OverPanelCase> {};

TEST_P(ObjectOverThePanel, IsFoundWhenInPlayAndOtherwiseThePanelIgnoresTheTap) {
  start();
  if (GetParam().secondFiveInPlay) findFirstFive();
  HiddenObjectLevel& l = level();
  const int before = l.levelScore;
  // Puts object 6 where a tap also hits the panel. Objects in play are tested before the panel, so
  // it is found in the second five. Earlier the object is skipped and the panel swallows the tap,
  // which therefore costs nothing instead of five.
  l.objects[5]->setPosition(l.panel->position().x + 200, l.panel->position().y);
  tapObject(6);
  EXPECT_EQ(l.levelScore - before, GetParam().score);
  EXPECT_EQ(l.objectState[5], GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Phases, ObjectOverThePanel,
                         ::testing::Values(OverPanelCase{false, 0, 100}, OverPanelCase{true, 10, 101}));

TEST_F(FindingObjects, TwoAndAHalfSecondsAfterTheFifthFindThePanelShowsTheSecondFive) {
  start();
  for (int k = 1; k <= 5; ++k) tapObject(k);
  const HiddenObjectLevel& l = level();
  EXPECT_EQ(l.firstFiveFound, 5);
  // Drops the sounds of the five finds, so that the later check sees only what the switch itself
  // plays.
  clearSounds();
  // The fifth find's touch began one frame before the tap ended.
  seconds(2.4);
  // At 60 frames a second 2.4 s is 144 frames. With these four and the one already spent inside
  // the tap, 149 have passed since the find; the next is number 150, or 2.5 s.
  frames(4);
  EXPECT_EQ(l.firstFiveFound, 5);
  EXPECT_EQ(l.thumbnails[5]->opacity(), 0);
  frames(1);
  // The counter doubles as a phase marker: it jumps from 5 to 1000 when the second five come into
  // play, so it is no longer a number of finds.
  EXPECT_EQ(l.firstFiveFound, 1000);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(l.thumbnails[i]->opacity(), 0) << i;
  // Opacity changes at once, while the thumbnails are still on the hidden row; the slide into the
  // panel follows and is checked further down.
  for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(l.thumbnails[i]->opacity(), 255) << i;
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"fire.mp3"});
  ASSERT_NE(l.nextFiveEffect, nullptr);
  EXPECT_EQ(l.nextFiveEffect->fileName(), "Untitled 1.plist");
  EXPECT_EQ(l.nextFiveEffect->name(), "nextFiveEffect");
  EXPECT_EQ(l.nextFiveEffect->position(), (engine::Vec2{570, 0}));
  EXPECT_EQ(l.nextFiveEffect->zOrder(), 0);

  const float hiddenY = -48.47625f;
  EXPECT_EQ(l.thumbnails[9]->position().y, hiddenY);
  // Chosen between the two entrance times: slot 1 has arrived after 1.0 s, slot 5 needs until 1.8
  // s. The 0.8 s that follow make 1.9 s, past the slowest.
  seconds(1.1);
  EXPECT_EQ(l.thumbnails[5]->position().y, 48.47625f);  // slot 1 comes in over 1.0 s
  EXPECT_LT(l.thumbnails[9]->position().y, 48.47625f);  // slot 5 takes 1.8 s
  seconds(0.8);
  for (std::size_t i = 5; i < 10; ++i) EXPECT_EQ(l.thumbnails[i]->position().y, 48.47625f) << i;
  // Thumbnails 1-5 stay where they were, invisible.
  EXPECT_EQ(l.thumbnails[0]->position().y, 48.47625f);
}

TEST_F(FindingObjects, TenFindsGiveAHundredAndAskForTheCompletionCheck) {
  start();
  findFirstFive();
  for (int k = 6; k <= 10; ++k) tapObject(k);
  const HiddenObjectLevel& l = level();
  EXPECT_EQ(l.levelScore, 100);
  EXPECT_EQ(l.scoreLabel->text(), "100");
  EXPECT_EQ(l.secondFiveFound, 5);
  EXPECT_EQ(l.objectState, (std::array<int, 10>{101, 101, 101, 101, 101, 101, 101, 101, 101, 101}));
  // Only the request is checked here; the check itself has not run yet.
  EXPECT_TRUE(l.isScheduled(&HiddenObjectLevel::LevelCompleted));
  // The first five were dimmed, then hidden when the panel moved on; the second five stay dimmed.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(+l.thumbnails[i]->opacity(), i < 5 ? 0 : 80) << i;
  // Effects of earlier finds stay among the children, those of the hidden first five included, so
  // ten finds leave ten.
  EXPECT_EQ(effectsFrom(l, "right.plist").size(), 10u);
}

TEST_F(FindingObjects, WithTheSoundOffEverythingHappensSilently) {
  // Set before the level is built, so that the set-up runs with the sound off too.
  MUSIC = 0;
  start();
  findFirstFive();
  tap(emptySpot());
  tapObject(6);
  tap(centreOf(*level().hintButton));
  EXPECT_TRUE(game->backend.soundCalls().empty());
  // Five finds, one miss and a sixth find make 55: the same score as with sound.
  EXPECT_EQ(level().levelScore, 5 * 10 - 5 + 10);
  EXPECT_EQ(level().firstFiveFound, 1000);
  EXPECT_EQ(HINTS, 2);
}

}  // namespace
