// The level as it stands after its set-up: placement on different windows, initial state, drawing order.

#include "level/hidden_object_level.h"

#include <algorithm>

#include "content/level_content.h"
#include "level/level_fixture.h"

namespace {

struct WindowCase {
  float width;
  float height;
};

class LevelPlacement : public LevelFixture, public ::testing::WithParamInterface<WindowCase> {};

// Maps a design x on a 1024 wide space to the window. The factor is 1/1024, which a float holds
// exactly. The scale is worked out in float, the product in double, and the result is rounded once
// to float. The positions are compared for equality, so this order matters. For a width of 1280
// the scale is 1.25, and 513.134888 lands at about 641.4186.
float placedX(float width, double designX) {
  return static_cast<float>(static_cast<double>(width * 0.0009765625f) * designX);
}
// The vertical counterpart on a 768 high space. It divides instead of multiplying by a reciprocal,
// because 1/768 has no exact float and the rounding could differ. At height 720 the scale is
// 0.9375, which takes 48.47625 to about 45.4465.
float placedY(float height, double designY) {
  return static_cast<float>(static_cast<double>(height / 768.0f) * designY);
}

TEST_P(LevelPlacement, ObjectsThumbnailsAndFoldedMenuStandWhereTheDesignSpaceMapsThem) {
  const WindowCase window = GetParam();
  start(1, window.width, window.height);
  const HiddenObjectLevel& l = level();
  const float sx = window.width * 0.0009765625f;
  const float sy = window.height / 768.0f;
  EXPECT_FLOAT_EQ(l.scaleX, sx);
  EXPECT_FLOAT_EQ(l.scaleY, sy);

  // The expected places come from the level's own content table, so this tests the mapping and not
  // a second copy of the coordinates.
  const LevelContent& content = levelContent(1);
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const engine::Sprite& object = *l.objects[i];
    EXPECT_EQ(object.position().x, placedX(window.width, content.hiddenObjects[i].designX));
    EXPECT_EQ(object.position().y, placedY(window.height, content.hiddenObjects[i].designY));
    EXPECT_EQ(object.scaleX(), sx);
    EXPECT_EQ(object.scaleY(), sy);
    EXPECT_EQ(object.opacity(), 255);
    EXPECT_EQ(object.zOrder(), 2);
  }
  EXPECT_EQ(l.background->position(), (engine::Vec2{window.width * 0.5f, window.height * 0.5f}));
  EXPECT_EQ(l.panel->position(), (engine::Vec2{placedX(window.width, 513.134888), placedY(window.height, 53.502216)}));

  // Thumbnails 1-5 start on the hidden row and have bounced into the panel once the slowest entrance is over.
  const float hiddenY = placedY(window.height, -48.47625);
  const float shownY = placedY(window.height, 48.47625);
  // Checked before any time passes: all ten start below the window's edge, the second five
  // included.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(l.thumbnails[i]->position().y, hiddenY) << i;
  seconds(1.9);
  // Five slots serve ten thumbnails. Index 6 uses slot 6 % 5 = 1 and so shares x 311.447754 with
  // index 1; the two differ in row and opacity.
  const double slotX[5] = {211.57695, 311.447754, 408.238129, 508.108917, 606.844849};
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const engine::Sprite& thumbnail = *l.thumbnails[i];
    EXPECT_EQ(thumbnail.position().x, placedX(window.width, slotX[i % 5]));
    // The second five must stay on the hidden row and transparent, or they would cover the first
    // five in the same slots.
    EXPECT_EQ(thumbnail.position().y, i < 5 ? shownY : hiddenY);
    EXPECT_EQ(thumbnail.opacity(), i < 5 ? 255 : 0);
  }

  // The column has folded under the setting button, which alone takes presses.
  const engine::Vec2 settingPlace{placedX(window.width, 944.395203), placedY(window.height, 49.530083)};
  // The three items share the setting button's place once folded. They have to be disabled there,
  // since otherwise a press on the setting button could reach one of them.
  for (const engine::MenuItem* item : {l.levelItem, l.pauseItem, l.soundItem}) {
    EXPECT_EQ(item->position(), settingPlace) << item->name();
    EXPECT_FALSE(item->isEnabled()) << item->name();
    // A full turn, so the pictures stand upright again although the rotation is not put back to 0.
    EXPECT_FLOAT_EQ(item->rotation(), -360.0f) << item->name();
  }
  EXPECT_EQ(l.settingItem->position(), settingPlace);
  EXPECT_TRUE(l.settingItem->isEnabled());
  EXPECT_EQ(l.settingItem->scaleX(), sx);
  EXPECT_EQ(l.settingItem->scaleY(), sy);
}

// The first two windows scale both axes alike, by 1 and by 2. 1280 by 720 gives 1.25 and 0.9375,
// so swapped axes would show.
INSTANTIATE_TEST_SUITE_P(Windows, LevelPlacement,
                         ::testing::Values(WindowCase{1024, 768}, WindowCase{2048, 1536}, WindowCase{1280, 720},
                                           // 1000 / 768 is not a float: the quotient is rounded before the product
                                           WindowCase{1600, 1000}));

using LevelSetUp = LevelFixture;

TEST_F(LevelSetUp, StartsAFreshAttemptWithThreeHintsWhateverWasLeft) {
  // The hint count is global and outlives a level. Starting from 0 proves that the set-up refills
  // it, which a leftover 3 would hide.
  HINTS = 0;
  start();
  const HiddenObjectLevel& l = level();
  EXPECT_EQ(HINTS, 3);
  EXPECT_EQ(l.firstFiveFound, 0);
  EXPECT_EQ(l.secondFiveFound, 0);
  EXPECT_EQ(l.secondsLeft, 120);
  EXPECT_EQ(l.levelScore, 0);
  // 100 marks an object that has not been found; a find turns it into 101.
  EXPECT_TRUE(std::all_of(l.objectState.begin(), l.objectState.end(), [](int s) { return s == 100; }));
  EXPECT_TRUE(l.settingsArmed);
  EXPECT_TRUE(l.menuFolded);
  EXPECT_EQ(l.touchPoint, (engine::Vec2{0, 0}));
  EXPECT_TRUE(l.isTouchEnabled());
  EXPECT_TRUE(l.isKeypadEnabled());
  EXPECT_TRUE(l.isScheduled(&HiddenObjectLevel::Timer));
  // These nodes are made only when needed, so a null field means that none has been shown in this
  // attempt.
  EXPECT_EQ(l.popupBackground, nullptr);
  EXPECT_EQ(l.popupMenu, nullptr);
  EXPECT_EQ(l.plusTenLabel, nullptr);
  EXPECT_EQ(l.nextFiveEffect, nullptr);

  struct LabelCase {
    const engine::Label* label;
    const char* text;
  };
  for (const LabelCase& c :
       {LabelCase{l.hintsLabel, "3"}, LabelCase{l.timeLabel, "00:00"}, LabelCase{l.scoreLabel, "0"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.label->text(), c.text);
    EXPECT_EQ(c.label->fontName(), "Arial");
    EXPECT_EQ(c.label->fontSize(), 25);
    EXPECT_EQ(c.label->color(), (engine::Color3B{255, 255, 255}));
  }
  // Every picture is present in the generated assets: nothing was reported missing.
  EXPECT_TRUE(game->engine.log().lines().empty()) << game->engine.log().lines().front();
}

TEST_F(LevelSetUp, DrawsBackgroundPanelButtonsLabelsThumbnailsThenObjectsThenTheSideMenu) {
  start();
  const HiddenObjectLevel& l = level();
  // Child order is taken as drawing order. The addresses are compared, so a missing, extra or
  // swapped child fails the test, not just a wrong kind of node.
  std::vector<const engine::Node*> expected{l.background, l.panel,     l.hintButton,
                                            l.hintsLabel, l.timeLabel, l.scoreLabel};
  expected.insert(expected.end(), l.thumbnails.begin(), l.thumbnails.end());
  expected.insert(expected.end(), l.objects.begin(), l.objects.end());
  expected.push_back(l.sideMenu);
  std::vector<const engine::Node*> drawn;
  for (const auto& child : l.children()) drawn.push_back(child.get());
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(l.sideMenu->zOrder(), 50);
  EXPECT_EQ(l.sideMenu->position(), (engine::Vec2{0, 0}));

  std::vector<std::string> items;
  for (const auto& child : l.sideMenu->children()) items.push_back(child->name());
  // The setting item comes last, which draws it over the three items folded onto the same place.
  EXPECT_EQ(items, (std::vector<std::string>{"levelItem", "pauseItem", "soundItem", "settingItem"}));
  // Tags do not follow the child order: the setting item has the lowest tag but is the last child.
  EXPECT_EQ(l.settingItem->tag(), 1001);
  EXPECT_EQ(l.levelItem->tag(), 1002);
  EXPECT_EQ(l.pauseItem->tag(), 1003);
  EXPECT_EQ(l.soundItem->tag(), 1004);
}

TEST_F(LevelSetUp, NamesEveryKeptNodeAfterItsFieldForTheDump) {
  start();
  const HiddenObjectLevel& l = level();
  struct NameCase {
    const engine::Node* node;
    const char* name;
  };
  // The first and last elements stand for the whole array, which covers the index in the name at
  // both ends.
  for (const NameCase& c :
       {NameCase{l.objects[0], "objects[0]"}, NameCase{l.objects[9], "objects[9]"},
        NameCase{l.thumbnails[0], "thumbnails[0]"}, NameCase{l.thumbnails[9], "thumbnails[9]"},
        NameCase{l.panel, "panel"}, NameCase{l.background, "background"}, NameCase{l.hintButton, "hintButton"},
        NameCase{l.scoreLabel, "scoreLabel"}, NameCase{l.timeLabel, "timeLabel"}, NameCase{l.hintsLabel, "hintsLabel"},
        NameCase{l.settingItem, "settingItem"}, NameCase{l.levelItem, "levelItem"}, NameCase{l.pauseItem, "pauseItem"},
        NameCase{l.soundItem, "soundItem"}, NameCase{l.sideMenu, "sideMenu"}})
    EXPECT_EQ(c.node->name(), c.name);
}

TEST_F(LevelSetUp, ReportsItsStateFieldsForTheDump) {
  start();
  // A miss moves the score to -5, so the dump is seen to report the current value and not the
  // initial 0.
  tap(emptySpot());
  std::vector<engine::StateField> fields;
  level().inspectState(fields);
  std::vector<std::string> names;
  for (const auto& f : fields) names.push_back(f.name);
  // Names and order are both fixed, and the numbered accesses below rely on that order: 3 is the
  // score, 4 the object states, 6 the folded flag.
  EXPECT_EQ(names, (std::vector<std::string>{"firstFiveFound", "secondFiveFound", "secondsLeft", "levelScore",
                                             "objectState", "settingsArmed", "menuFolded"}));
  EXPECT_EQ(fields[3].values, std::vector<int>{-5});
  EXPECT_TRUE(fields[4].isArray);
  // Parentheses make ten elements of value 100; braces would make a list of the two numbers 10 and
  // 100.
  EXPECT_EQ(fields[4].values, std::vector<int>(10, 100));
  // The flag is reported as an integer, with 1 for a folded menu.
  EXPECT_EQ(fields[6].values, std::vector<int>{1});
}

struct SoundButtonCase {
  int music;
  const char* picture;
};

class SoundButtonPicture : public LevelFixture, public ::testing::WithParamInterface<SoundButtonCase> {};

TEST_P(SoundButtonPicture, FollowsTheSoundSwitchWhenTheLevelIsBuilt) {
  // Must come before the start, because the picture is chosen while the level is being built.
  MUSIC = GetParam().music;
  start();
  EXPECT_EQ(level().soundItem->normalImage()->fileName(), GetParam().picture);
  // The pressed picture is the same as the normal one, so holding the button does not suggest the
  // other state.
  EXPECT_EQ(level().soundItem->selectedImage()->fileName(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Music, SoundButtonPicture,
                         ::testing::Values(SoundButtonCase{1, "sound_on_btn.png"},
                                           SoundButtonCase{0, "sound_off_btn.png"}));

}  // namespace
