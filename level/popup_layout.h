#pragma once
// The parts of a board or popup, as data: the two end-of-attempt boards and the pause and home popups are all
// built from one of these by HiddenObjectLevel::openPopup. Positions are design points; the backdrop always
// fills the window from its centre. The backdrop, title, board and score label take the design scale; the
// buttons keep their pictures' own size on every window.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/hidden_object_level.h"

struct PopupPicture {
  const char* file;
  double x;
  double y;
  int z;
};

// The board's score, in black, as it stood when the board was built.
struct PopupScore {
  double x;
  double y;
  int z;
};

struct PopupButton {
  const char* file;
  double x;
  double y;
  void (HiddenObjectLevel::*onPress)();
};

struct PopupLayout {
  int backdropZ;
  std::optional<PopupPicture> title;
  PopupPicture board;
  std::optional<PopupScore> score;
  // In the menu's order; button n is stored in popupItem<n>.
  std::span<const PopupButton> buttons;
  int menuZ;
};

extern const PopupLayout kCompletionBoard;
extern const PopupLayout kGameOverBoard;
extern const PopupLayout kPausePopup;
extern const PopupLayout kHomePopup;

// Every picture the boards and popups show, each once: a level has them decoded before one can open.
std::vector<std::string> popupPictures();
