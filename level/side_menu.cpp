// The folding side menu: setting (fold/unfold), level (home popup), pause (pause popup) and sound switch.

#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/composite_actions.h"
#include "engine/engine.h"
#include "engine/interval_actions.h"
#include "engine/menu_item.h"
#include "engine/sprite.h"
#include "level/level_layout.h"
#include "level/popup_layout.h"

// A press on the setting button locks the whole column for 0.7 s, a little longer than the 0.5 s movement, so
// a quick second press cannot turn it back halfway. The level and pause buttons do not lock it.
void HiddenObjectLevel::settings_Action(engine::MenuItem& sender) {
  if (!settingsArmed) return;
  switch (sender.tag()) {
    case level_layout::kSettingTag:
      settingsArmed = false;
      scheduleOnce(&HiddenObjectLevel::TouchSet, level_layout::kSideMenuLockSeconds);
      clickedSound();
      Action();
      break;
    case level_layout::kLevelTag:
      clickedSound();
      HomePopup();
      menuFolded = false;  // so that Action folds the column
      Action();
      break;
    case level_layout::kPauseTag:
      clickedSound();
      PausePopup();
      menuFolded = false;
      Action();
      break;
    case level_layout::kSoundTag:
      switchSound();
      break;
    default:
      break;
  }
}

void HiddenObjectLevel::Action() { moveColumn(menuFolded); }

// The items take or refuse presses at once, when the movement starts, not when it ends.
void HiddenObjectLevel::moveColumn(bool unfold) {
  using namespace level_layout;
  settingItem->runAction(engine::RotateBy::create(kFoldSeconds, unfold ? 180.0f : -180.0f));
  struct Place {
    engine::MenuItem* item;
    DesignPoint unfolded;
  };
  for (const Place& p : {Place{levelItem, kLevelPlace}, Place{pauseItem, kPausePlace}, Place{soundItem, kSoundPlace}}) {
    const DesignPoint to = unfold ? p.unfolded : kSettingPlace;
    p.item->runAction(engine::Spawn::create(engine::MoveTo::create(kFoldSeconds, designPosition(to.x, to.y)),
                                            engine::RotateBy::create(kFoldSeconds, unfold ? 360.0f : -360.0f)));
    p.item->setEnabled(unfold);
  }
  menuFolded = !unfold;
}

void HiddenObjectLevel::TouchSet() { settingsArmed = true; }

// Only the normal picture changes; the picture shown while the button is held stays the one it was built with.
void HiddenObjectLevel::switchSound() {
  engine::SoundEngine& sound = engine().sound();
  if (MUSIC == 1) {
    soundItem->setNormalImage(engine::Sprite::create(engine(), assets::kSoundOffButton));
    MUSIC = 0;
    sound.stopAllEffects();
    sound.stopBackgroundMusic(false);
  } else {
    soundItem->setNormalImage(engine::Sprite::create(engine(), assets::kSoundOnButton));
    MUSIC = 1;
    sound.resumeAllEffects();
    sound.resumeBackgroundMusic();
    sound.playBackgroundMusic(assets::kBackgroundMusic, true);
  }
}

// Touches and the back key still arrive while the director is paused, so the popup switches the scene's own
// touches off itself.
void HiddenObjectLevel::PausePopup() { openPausingPopup(kPausePopup); }

void HiddenObjectLevel::ResumeBtnClicked() { closePausingPopup(); }

void HiddenObjectLevel::HomePopup() { openPausingPopup(kHomePopup); }

void HiddenObjectLevel::clicked_No() { closePausingPopup(); }
