#include "menu/hello_world.h"

#include "shell/destination.h"
#include "shell/globals.h"
#include "content/asset_names.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/sprite.h"

bool HelloWorld::init() {
  if (!ScreenLayer::init()) return false;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  measureWindow();

  // Created in this order so that, at equal z-order, the more-games button is drawn over the character;
  // the title (z-order 2) is drawn over everything.
  background = addSprite({assets::kMenuBackground, "background", kFillsWindow});
  title = addSprite({assets::kMenuTitle, "title", DesignPoint{592.901855, 530.644714}, 2});
  playButton = addSprite({assets::kPlayButton, "playButton", DesignPoint{693.745422, 255.108292}});
  character = addSprite({assets::kMenuCharacter, "character", DesignPoint{243.516144, 296.045593}});
  moreGamesButton = addSprite({assets::kMoreGamesButton, "moreGamesButton", DesignPoint{657, 100}});

  startMusic();
  return true;
}

// Every visit to the menu with the sound on starts the music anew; with the sound off it silences everything
// but keeps the music loaded for when the sound comes back.
void HelloWorld::startMusic() {
  engine::SoundEngine& sound = engine().sound();
  if (MUSIC == 1) {
    sound.resumeAllEffects();
    sound.resumeBackgroundMusic();
    sound.playBackgroundMusic(assets::kBackgroundMusic, true);
  } else {
    sound.stopAllEffects();
    sound.stopBackgroundMusic(false);
  }
}

void HelloWorld::touchesBegan(const engine::TouchSet& touches) {
  storeTouchPoint(touches);
  if (playButton->boundingBox().contains(touchPoint)) {
    clickedSound();
    pressPop(*playButton, 1.2, 0.2f);
    // A second press while this waits keeps the first request, so the screen changes once.
    scheduleOnce(&HelloWorld::newGame, 0.3);
  }
  if (moreGamesButton->boundingBox().contains(touchPoint)) {
    clickedSound();
    pressPop(*moreGamesButton, 1.1, 0.1f);
    engine().openLink("more");
  }
}

void HelloWorld::keyBackClicked() { engine().director().end(); }

void HelloWorld::newGame() {
  engine().director().replaceScene(buildDestination(engine(), Destination::LevelSelection), 1.0f);
}
