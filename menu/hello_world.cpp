#include "menu/hello_world.h"

#include "app/globals.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "levelselect/level_selection.h"

std::unique_ptr<HelloWorld> HelloWorld::create(engine::Engine& engine) {
  auto layer = std::make_unique<HelloWorld>(engine);
  if (!layer->init()) return nullptr;
  return layer;
}

std::unique_ptr<engine::Scene> HelloWorld::scene(engine::Engine& engine) {
  auto scene = engine::Scene::create(engine);
  if (auto layer = create(engine)) scene->addChild(std::move(layer));
  return scene;
}

bool HelloWorld::init() {
  if (!ScreenLayer::init()) return false;
  setTouchEnabled(true);
  setKeypadEnabled(true);
  measureWindow();

  // Created in this order so that, at equal z-order, the more-games button is drawn over the character;
  // the title (z-order 2) is drawn over everything.
  background = addPicture("main_bg.png", "background", windowCentre(), 0);
  title = addPicture("main_title.png", "title", designPosition(592.901855, 530.644714), 2);
  playButton = addPicture("PLAY.png", "playButton", designPosition(693.745422, 255.108292), 0);
  character = addPicture("character.png", "character", designPosition(243.516144, 296.045593), 0);
  moreGamesButton = addPicture("moregame.png", "moreGamesButton", designPositionF(657, 100), 0);

  startMusic();
  return true;
}

engine::Sprite* HelloWorld::addPicture(const char* fileName, const char* name, engine::Vec2 position, int zOrder) {
  auto sprite = engine::Sprite::create(engine(), fileName);
  sprite->setName(name);
  sprite->setPosition(position);
  applyDesignScale(*sprite);
  return addChild(std::move(sprite), zOrder);
}

// Every visit to the menu with the sound on starts the music anew; with the sound off it silences everything
// but keeps the music loaded for when the sound comes back.
void HelloWorld::startMusic() {
  engine::SoundEngine& sound = engine().sound();
  if (MUSIC == 1) {
    sound.resumeAllEffects();
    sound.resumeBackgroundMusic();
    sound.playBackgroundMusic("BGM.mp3", true);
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

void HelloWorld::newGame() { engine().director().replaceScene(LevelScene::scene(engine()), 1.0f); }
