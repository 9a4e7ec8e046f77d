#include "level/hidden_object_level.h"

#include <cassert>
#include <string>

#include "app/globals.h"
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

namespace {

constexpr std::string_view kClassNames[kLevelCount] = {"LevelScene1", "LevelScene2", "LevelScene3",
                                                       "LevelScene4", "LevelScene5", "LevelScene6",
                                                       "LevelScene7", "LevelScene8", "LevelScene9"};

std::string indexedName(const char* field, int index) { return std::string(field) + "[" + std::to_string(index) + "]"; }

}  // namespace

HiddenObjectLevel::HiddenObjectLevel(engine::Engine& engine, int levelNumber)
    : ScreenLayer(engine), levelNumber_(levelNumber) {
  assert(levelNumber >= 1 && levelNumber <= kLevelCount);
}

std::string_view HiddenObjectLevel::className() const { return kClassNames[levelNumber_ - 1]; }

bool HiddenObjectLevel::init() {
  if (!ScreenLayer::init()) return false;

  secondsLeft = kSecondsPerAttempt;
  HINTS = kHintsPerAttempt;
  firstFiveFound = 0;
  objectState.fill(kHidden);
  secondFiveFound = 0;
  levelScore = 0;
  settingsArmed = true;

  setTouchEnabled(true);
  setKeypadEnabled(true);
  measureWindow();

  const LevelContent& content = levelContent(levelNumber_);
  auto backdrop = engine::Sprite::create(engine(), content.backgroundImage);
  backdrop->setPosition(windowCentre());
  applyDesignScale(*backdrop);
  backdrop->setName("background");
  background = addChild(std::move(backdrop), 0);

  auto thumbnailPanel = engine::Sprite::create(engine(), "pnl.png");
  thumbnailPanel->setPosition(designPosition(level_layout::kPanel.x, level_layout::kPanel.y));
  applyDesignScale(*thumbnailPanel);
  thumbnailPanel->setName("panel");
  panel = addChild(std::move(thumbnailPanel), 0);

  buildSideMenu();

  auto hint = engine::Sprite::create(engine(), "HINT.png");
  hint->setPosition(designPosition(level_layout::kHintButton.x, level_layout::kHintButton.y));
  applyDesignScale(*hint);
  hint->setName("hintButton");
  hintButton = addChild(std::move(hint), 0);

  buildHeadsUpLabels();
  buildObjectsAndThumbnails(content);

  schedule(&HiddenObjectLevel::Timer, 1.0);
  return true;
}

engine::MenuItem* HiddenObjectLevel::addSideMenuItem(engine::Menu& menu, const char* picture, int tag, double x,
                                                     double y, const char* fieldName) {
  auto item = engine::MenuItem::create(engine(), picture, picture,
                                       [this](engine::MenuItem& pressed) { settings_Action(pressed); });
  item->setTag(tag);
  item->setPosition(designPosition(x, y));
  applyDesignScale(*item);
  item->setName(fieldName);
  return menu.addItem(std::move(item));
}

void HiddenObjectLevel::buildSideMenu() {
  using namespace level_layout;
  auto menu = engine::Menu::create(engine());
  menu->setPosition(0, 0);
  menu->setName("sideMenu");
  // The menu holds them bottom button last, so the setting button lies on top of the folded three.
  levelItem = addSideMenuItem(*menu, "level_btn.png", kLevelTag, kLevelPlace.x, kLevelPlace.y, "levelItem");
  pauseItem = addSideMenuItem(*menu, "pause_btn.png", kPauseTag, kPausePlace.x, kPausePlace.y, "pauseItem");
  soundItem = addSideMenuItem(*menu, MUSIC == 1 ? "sound_on_btn.png" : "sound_off_btn.png", kSoundTag,
                              kSoundPlace.x, kSoundPlace.y, "soundItem");
  settingItem =
      addSideMenuItem(*menu, "setting_btn.png", kSettingTag, kSettingPlace.x, kSettingPlace.y, "settingItem");
  sideMenu = addChild(std::move(menu), kSideMenuZ);
  foldColumnAtOnce();
}

// The column starts folded: the three buttons spin down under the setting button while the level appears.
void HiddenObjectLevel::foldColumnAtOnce() {
  using namespace level_layout;
  const engine::Vec2 folded = designPosition(kSettingPlace.x, kSettingPlace.y);
  for (engine::MenuItem* item : {levelItem, pauseItem, soundItem}) {
    item->runAction(engine::Spawn::create(engine::MoveTo::create(kFoldSeconds, folded),
                                          engine::RotateBy::create(kFoldSeconds, -360.0f)));
    item->setEnabled(false);
  }
  menuFolded = true;
}

engine::Label* HiddenObjectLevel::addHeadsUpLabel(const char* text, double x, double y, const char* fieldName) {
  auto label = engine::Label::create(engine(), text, "Arial", 25);
  label->setColor({255, 255, 255});
  label->setPosition(designPosition(x, y));
  applyDesignScale(*label);
  label->setName(fieldName);
  return addChild(std::move(label), 0);
}

void HiddenObjectLevel::buildHeadsUpLabels() {
  using namespace level_layout;
  hintsLabel = addHeadsUpLabel("3", kHintsLabel.x, kHintsLabel.y, "hintsLabel");
  timeLabel = addHeadsUpLabel("00:00", kTimeLabel.x, kTimeLabel.y, "timeLabel");
  scoreLabel = addHeadsUpLabel("0", kScoreLabel.x, kScoreLabel.y, "scoreLabel");
}

void HiddenObjectLevel::buildObjectsAndThumbnails(const LevelContent& content) {
  using namespace level_layout;
  for (int i = 0; i < kObjectsPerLevel; ++i) {
    const HiddenObject& entry = content.hiddenObjects[static_cast<std::size_t>(i)];
    auto object = engine::Sprite::create(engine(), entry.image);
    object->setPosition(designPosition(entry.designX, entry.designY));
    applyDesignScale(*object);
    object->setName(indexedName("objects", i));
    objects[static_cast<std::size_t>(i)] = addChild(std::move(object), kObjectZ);
  }
  // Thumbnails 1-5 bounce into the panel; 6-10 wait invisible under the same slots for the second round.
  for (int i = 0; i < kObjectsPerLevel; ++i) {
    const ThumbnailSlot& slot = kThumbnailSlots[static_cast<std::size_t>(i % 5)];
    auto thumbnail = engine::Sprite::create(engine(), content.thumbnailImages[static_cast<std::size_t>(i)]);
    thumbnail->setPosition(designPosition(slot.x, kThumbnailHiddenY));
    applyDesignScale(*thumbnail);
    thumbnail->setName(indexedName("thumbnails", i));
    engine::Sprite* added = addChild(std::move(thumbnail), 0);
    if (i < 5) {
      added->runAction(engine::EaseBounceOut::create(
          engine::MoveTo::create(slot.entranceSeconds, designPosition(slot.x, kThumbnailShownY))));
    }
    thumbnails[static_cast<std::size_t>(i)] = added;
  }
  for (std::size_t i = 5; i < thumbnails.size(); ++i) thumbnails[i]->setOpacity(0);
}

void HiddenObjectLevel::inspectState(std::vector<engine::StateField>& out) const {
  out.push_back({"firstFiveFound", {firstFiveFound}});
  out.push_back({"secondFiveFound", {secondFiveFound}});
  out.push_back({"secondsLeft", {secondsLeft}});
  out.push_back({"levelScore", {levelScore}});
  out.push_back({"objectState", std::vector<int>(objectState.begin(), objectState.end()), true});
  out.push_back({"settingsArmed", {settingsArmed ? 1 : 0}});
  out.push_back({"menuFolded", {menuFolded ? 1 : 0}});
}
