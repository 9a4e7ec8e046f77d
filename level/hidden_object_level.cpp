/*
 * Builds the playing screen of one level, from the background up to the running countdown, and
 * reports its counters for inspection. The constructor only stores the level number; init() does
 * the rest, so the node fields stay null until it has run. It resets the counters first, then
 * creates the nodes from the level's content row and the shared layout, and schedules Timer last.
 * The node tree takes ownership of what is added, while the fields keep plain pointers through
 * which later steps move, dim or disable the nodes.
 */
#include "level/hidden_object_level.h"

#include <cassert>
#include <string>

#include "shell/globals.h"
#include "content/asset_names.h"
#include "content/level_content.h"
#include "engine/composite_actions.h"
#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "level/level_layout.h"
#include "level/popup_layout.h"

namespace {

// Entry n - 1 belongs to level n, so level 1 reads entry 0. The views point at string literals,
// which is why className() can return one without a lifetime concern.
constexpr std::string_view kClassNames[kLevelCount] = {"LevelScene1", "LevelScene2", "LevelScene3",
                                                       "LevelScene4", "LevelScene5", "LevelScene6",
                                                       "LevelScene7", "LevelScene8", "LevelScene9"};

// Takes the array index from 0, not the object number from 1: field "objects" and index 3 give
// "objects[3]".
std::string indexedName(const char* field, int index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

}  // namespace

HiddenObjectLevel::HiddenObjectLevel(engine::Engine& engine, int levelNumber)
    : ScreenLayer(engine), levelNumber_(levelNumber) {
  // className() subtracts 1 and indexes without a check of its own, so it relies on this range.
  assert(levelNumber >= 1 && levelNumber <= kLevelCount);
}

std::string_view HiddenObjectLevel::className() const { return kClassNames[levelNumber_ - 1]; }

bool HiddenObjectLevel::init() {
  if (!ScreenLayer::init()) return false;

  secondsLeft = kSecondsPerAttempt;
  HINTS = kHintsPerAttempt;
  firstFiveFound = 0;
  // The array's initial zeros are neither kHidden nor kFound, so every entry needs a real state
  // before play.
  objectState.fill(kHidden);
  secondFiveFound = 0;
  levelScore = 0;
  // The field starts false, and settings_Action drops every press while it is false.
  settingsArmed = true;

  setTouchEnabled(true);
  setKeypadEnabled(true);
  measureWindow();

  const LevelContent& content = levelContent(levelNumber_);
  // The small pictures drawn every frame share pages, so that a frame draws each group in one call.
  engine().textureCache().packTogether(packedPictures(content));
  background = addSprite({content.backgroundImage, "background", kFillsWindow});
  useSceneView();
  zoomsWithScene(*background);
  // Panel, hint button, labels and thumbnails share z-order 0, where later nodes are drawn over
  // earlier ones. The panel must therefore come before the thumbnails, and the hint button before
  // its count.
  panel = addSprite({assets::kPanel, "panel", level_layout::kPanel});
  buildSideMenu();
  hintButton = addSprite({assets::kHintButton, "hintButton", level_layout::kHintButton});

  buildHeadsUpLabels();
  buildObjectsAndThumbnails(content);
  // A board or popup opens without a fade: its pictures are decoded while the level is played.
  engine().textureCache().preload(popupPictures());

  schedule(&HiddenObjectLevel::Timer, 1.0);
  return true;
}

std::vector<std::string> HiddenObjectLevel::packedPictures(const LevelContent& content) {
  // Both sound pictures are listed because switchSound can swap one for the other during play.
  std::vector<std::string> files = {assets::kHintButton,  assets::kSettingButton, assets::kLevelButton,
                                    assets::kPauseButton, assets::kSoundOnButton, assets::kSoundOffButton};
  for (const HiddenObject& object : content.hiddenObjects) files.push_back(object.image);
  files.insert(files.end(), content.thumbnailImages.begin(), content.thumbnailImages.end());
  return files;
}

// All four buttons share one handler, which tells them apart by tag alone; a tag it does not know
// does nothing.
engine::MenuItem* HiddenObjectLevel::addSideMenuItem(engine::Menu& menu, const SpriteDefinition& definition, int tag) {
  engine::MenuItem* item = addButton(menu, definition, [this](engine::MenuItem& pressed) { settings_Action(pressed); });
  item->setTag(tag);
  return item;
}

void HiddenObjectLevel::buildSideMenu() {
  using namespace level_layout;
  auto menu = engine::Menu::create(engine());
  // With the menu at the origin, the window positions that the fold and unfold movements aim for
  // also hold as item positions.
  menu->setPosition(0, 0);
  menu->setName("sideMenu");
  // The menu holds them bottom button last, so the setting button lies on top of the folded three.
  levelItem = addSideMenuItem(*menu, {assets::kLevelButton, "levelItem", kLevelPlace}, kLevelTag);
  pauseItem = addSideMenuItem(*menu, {assets::kPauseButton, "pauseItem", kPausePlace}, kPauseTag);
  // MUSIC is global and outlasts the level, so a level entered with sound off must start with the
  // off picture.
  const char* soundPicture = MUSIC == 1 ? assets::kSoundOnButton : assets::kSoundOffButton;
  soundItem = addSideMenuItem(*menu, {soundPicture, "soundItem", kSoundPlace}, kSoundTag);
  settingItem = addSideMenuItem(*menu, {assets::kSettingButton, "settingItem", kSettingPlace}, kSettingTag);
  sideMenu = addChild(std::move(menu), kSideMenuZ);
  // Has to follow the item assignments above, since it works through those fields.
  foldColumnAtOnce();
}

// The column starts folded: the three buttons spin down under the setting button while the level appears.
void HiddenObjectLevel::foldColumnAtOnce() {
  using namespace level_layout;
  const engine::Vec2 folded = designPosition(kSettingPlace.x, kSettingPlace.y);
  for (engine::MenuItem* item : {levelItem, pauseItem, soundItem}) {
    item->runAction(engine::Spawn::create(engine::MoveTo::create(kFoldSeconds, folded),
                                          engine::RotateBy::create(kFoldSeconds, -360.0f)));
    // Refused from the start of the movement, so a button cannot be pressed while it is still
    // sliding down.
    item->setEnabled(false);
  }
  // Action passes this flag on as "unfold", so the first press on the setting button opens the
  // column.
  menuFolded = true;
}

engine::Label* HiddenObjectLevel::addHeadsUpLabel(const char* text, double x, double y, const char* fieldName) {
  // prepareLevelText draws the Arial atlas for size 25 ahead of time; a different size here needs
  // adding there too.
  auto label = engine::Label::create(engine(), text, "Arial", 25);
  label->setColor({255, 255, 255});
  label->setPosition(designPosition(x, y));
  applyDesignScale(*label);
  label->setName(fieldName);
  return addChild(std::move(label), 0);
}

void HiddenObjectLevel::buildHeadsUpLabels() {
  using namespace level_layout;
  // The text is a literal that matches kHintsPerAttempt, so the two have to change together.
  hintsLabel = addHeadsUpLabel("3", kHintsLabel.x, kHintsLabel.y, "hintsLabel");
  timeLabel = addHeadsUpLabel("00:00", kTimeLabel.x, kTimeLabel.y, "timeLabel");
  scoreLabel = addHeadsUpLabel("0", kScoreLabel.x, kScoreLabel.y, "scoreLabel");
}

void HiddenObjectLevel::buildObjectsAndThumbnails(const LevelContent& content) {
  using namespace level_layout;
  for (int i = 0; i < kObjectsPerLevel; ++i) {
    const HiddenObject& entry = content.hiddenObjects[static_cast<std::size_t>(i)];
    objects[static_cast<std::size_t>(i)] =
        addSprite({entry.image, indexedName("objects", i), DesignPoint{entry.designX, entry.designY}, kObjectZ});
    zoomsWithScene(*objects[static_cast<std::size_t>(i)]);
  }
  // Thumbnails 1-5 bounce into the panel; 6-10 wait invisible under the same slots for the second round.
  for (int i = 0; i < kObjectsPerLevel; ++i) {
    // For i = 7 the remainder is 2, so thumbnail 8 shares the third slot with thumbnail 3.
    const ThumbnailSlot& slot = kThumbnailSlots[static_cast<std::size_t>(i % 5)];
    engine::Sprite* added = addSprite({content.thumbnailImages[static_cast<std::size_t>(i)],
                                       indexedName("thumbnails", i), DesignPoint{slot.x, kThumbnailHiddenY}});
    if (i < 5) {
      added->runAction(engine::EaseBounceOut::create(
          engine::MoveTo::create(slot.entranceSeconds, designPosition(slot.x, kThumbnailShownY))));
    }
    thumbnails[static_cast<std::size_t>(i)] = added;
  }
  for (std::size_t i = 5; i < thumbnails.size(); ++i) thumbnails[i]->setOpacity(0);
}

// Flags are written as 1 or 0, and after init() each objectState entry is 100 while hidden.
void HiddenObjectLevel::inspectState(std::vector<engine::StateField>& out) const {
  out.push_back({"firstFiveFound", {firstFiveFound}});
  out.push_back({"secondFiveFound", {secondFiveFound}});
  out.push_back({"secondsLeft", {secondsLeft}});
  out.push_back({"levelScore", {levelScore}});
  out.push_back({"objectState", std::vector<int>(objectState.begin(), objectState.end()), true});
  out.push_back({"settingsArmed", {settingsArmed ? 1 : 0}});
  out.push_back({"menuFolded", {menuFolded ? 1 : 0}});
}
