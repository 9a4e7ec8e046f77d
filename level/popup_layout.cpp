#include "level/popup_layout.h"

#include <algorithm>

namespace {

using L = HiddenObjectLevel;

constexpr PopupButton kCompletionButtons[] = {
    {"level_complete_home_btn.png", 263, 228, &L::goHome},
    {"level_complete_restart_btn.png", 771, 229, &L::Restart},
    {"level_complete_continue_btn.png", 517, 230, &L::goNext},
};

constexpr PopupButton kGameOverButtons[] = {
    {"game_over_home_btn.png", 348, 230, &L::goHome},
    {"game_over_restar_btn.png", 673, 228, &L::Restart},
};

constexpr PopupButton kPauseButtons[] = {
    {"continue_btn.png", 508, 189, &L::ResumeBtnClicked},
};

constexpr PopupButton kHomeButtons[] = {
    {"yes_btn.png", 320, 192.283722, &L::clicked_Yes},
    {"no_btn.png", 688, 192.283722, &L::clicked_No},
};

}  // namespace

// The completion board lies wholly above the backdrop; the game-over board shares the backdrop's z and shows
// above it only because it is added later, with its score on top.
const PopupLayout kCompletionBoard{
    .backdropZ = 50,
    .title = std::nullopt,
    .board = {"level_complete_board.png", 512, 447, 51},
    .score = PopupScore{544, 418, 51},
    .buttons = kCompletionButtons,
    .menuZ = 51,
};

const PopupLayout kGameOverBoard{
    .backdropZ = 50,
    .title = std::nullopt,
    .board = {"game_over_board.png", 512, 449, 50},
    .score = PopupScore{530, 419, 51},
    .buttons = kGameOverButtons,
    .menuZ = 50,
};

const PopupLayout kPausePopup{
    .backdropZ = 50,
    .title = PopupPicture{"pause_label.png", 510, 468, 51},
    .board = {"board.png", 507, 446, 50},
    .score = std::nullopt,
    .buttons = kPauseButtons,
    .menuZ = 50,
};

const PopupLayout kHomePopup{
    .backdropZ = 50,
    .title = PopupPicture{"home_label.png", 517, 520, 51},
    .board = {"board.png", 507, 446, 50},
    .score = std::nullopt,
    .buttons = kHomeButtons,
    .menuZ = 50,
};

std::vector<std::string> popupPictures() {
  std::vector<std::string> files = {"popup_bg.png"};
  for (const PopupLayout* layout : {&kCompletionBoard, &kGameOverBoard, &kPausePopup, &kHomePopup}) {
    if (layout->title) files.emplace_back(layout->title->file);
    files.emplace_back(layout->board.file);
    for (const PopupButton& button : layout->buttons) files.emplace_back(button.file);
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}
