#pragma once
// Level selection: a row that shows one of the nine level buttons in its centre at a time. Next and previous
// slide the row one level on or back, 0.8 s after their press; the button in the centre opens its level; the
// back button (with a fade) and the back key (at once) return to the main menu. Built afresh on every visit,
// so it always opens on level 1.
//
// The sprites below belong to this layer's node tree; the fields only observe them.

#include <array>
#include <string_view>
#include <vector>

#include "shell/screen.h"

namespace engine {
class Sprite;
}  // namespace engine

// create() builds the screen (nothing when its set-up fails); scene() a new scene holding only the built screen.
class LevelScene : public Screen<LevelScene> {
 public:
  static constexpr int kLevels = 9;
  static constexpr int kLastPage = kLevels - 1;

  explicit LevelScene(engine::Engine& engine) : Screen(engine) {}

  // Places and scales the pictures, level 1 in the centre and the others parked on the left; page 0.
  // False only when the engine layer's set-up fails.
  bool init() override;
  std::string_view className() const override { return "LevelScene"; }

  // Back, next, previous and the nine level buttons are tested independently, in that order.
  void touchesBegan(const engine::TouchSet& touches) override;
  // Back to the main menu at once, without a fade.
  void keyBackClicked() override;
  // currentPage.
  void inspectState(std::vector<engine::StateField>& out) const override;

  // One page on: the next level slides into the centre and the one there is parked on the left.
  // Nothing on the last page.
  void ClickNext();
  // One page back: the previous level slides into the centre and the one there is parked on the right.
  // Nothing on page 0.
  void ClickPrevious();

  engine::Sprite* background = nullptr;
  engine::Sprite* backButton = nullptr;
  engine::Sprite* title = nullptr;
  // Level button k + 1 at index k.
  std::array<engine::Sprite*, kLevels> levelButtons{};
  engine::Sprite* nextButton = nullptr;
  engine::Sprite* previousButton = nullptr;
  // The page shown, 0 to 8: page k has level button k + 1 in the centre.
  int currentPage = 0;

 private:
  void slideIntoCentre(engine::Sprite& button);
  void park(engine::Sprite& button, double designX);
  void openLevel(int levelNumber);
};
