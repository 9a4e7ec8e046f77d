#pragma once
// The main menu: the title artwork with its character, a play button that leads to level selection and a
// more-games button that hands the host the link "more". It sets the background music by MUSIC when built,
// and the back key ends the game.
//
// The sprites below belong to this layer's node tree; the fields only observe them.

#include <string_view>

#include "shell/screen.h"

namespace engine {
class Sprite;
}  // namespace engine

// create() builds the menu (nothing when its set-up fails); scene() a new scene holding only the built menu.
class HelloWorld : public Screen<HelloWorld> {
 public:
  explicit HelloWorld(engine::Engine& engine) : Screen(engine) {}

  // Places and scales the five pictures and sets the music; false only when the engine layer's set-up fails.
  bool init() override;
  std::string_view className() const override { return "HelloWorld"; }

  // Play and more-games are tested independently: a touch on both presses both.
  void touchesBegan(const engine::TouchSet& touches) override;
  // Ends the game at once.
  void keyBackClicked() override;

  // Fades (1 s) into a new level selection; scheduled 0.3 s after a press on play.
  void newGame();

  engine::Sprite* background = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* title = nullptr;
  engine::Sprite* playButton = nullptr;
  engine::Sprite* moreGamesButton = nullptr;

 private:
  void startMusic();
};
