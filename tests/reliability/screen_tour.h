#pragma once
// Plays each screen of the game briefly along its main paths, pressing what the screen shows: what every
// window size and every damaged asset has to survive. A button whose picture is missing has no size and
// cannot be pressed; the tour then simply goes on.

#include <cstdint>

#include "game/game_screens.h"
#include "support/game_hand.h"

class ScreenTour {
 public:
  // The engine's director must have its GL view.
  explicit ScreenTour(engine::Engine& engine) : engine_(engine), hand_(engine) { registerGameScreens(); }

  // The main menu: more games, play, and on into level selection.
  void mainMenu();
  // Level selection: next through all nine pages and back, then level 1.
  void levelSelection();
  // Level n: a hint, all ten objects and the completion board; restart; the pause and home popups and the
  // sound switch; the clock run out and the game-over board; home.
  void level(int levelNumber);

  // What the level tours got to see.
  struct Reached {
    bool completionBoard = false;
    bool gameOverBoard = false;
    bool pausePopup = false;
    bool homePopup = false;
    friend bool operator==(const Reached&, const Reached&) = default;
  };
  const Reached& reached() const { return reached_; }
  std::uint64_t framesPlayed() const { return frames_; }

 private:
  void step(int frames);
  void tapAt(engine::Vec2 window);
  // Taps the centre of a node's box in the window; nothing when the node is missing or has no size.
  void tap(const engine::Node* node);

  void notePopup();

  engine::Engine& engine_;
  testing_support::GameHand hand_;
  Reached reached_;
  std::uint64_t frames_ = 0;
};
