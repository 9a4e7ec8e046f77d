/*
 * Holds the boards and popups as constant tables for openPopup, which adds backdrop, title, board,
 * score and menu in that order, so of two parts with equal z the later is drawn on top. The button
 * arrays are static, so the spans viewing them stay valid.
 */
#include "level/popup_layout.h"

#include "content/asset_names.h"

namespace {

using L = HiddenObjectLevel;

// Order picks the field: continue stands in the middle but becomes popupItem3. openPopup ignores
// entries past the third.
constexpr PopupButton kCompletionButtons[] = {
    {assets::kCompletionHomeButton, 263, 228, &L::goHome},
    {assets::kCompletionRestartButton, 771, 229, &L::Restart},
    {assets::kCompletionContinueButton, 517, 230, &L::goNext},
};

constexpr PopupButton kGameOverButtons[] = {
    {assets::kGameOverHomeButton, 348, 230, &L::goHome},
    {assets::kGameOverRestartButton, 673, 228, &L::Restart},
};

constexpr PopupButton kPauseButtons[] = {
    {assets::kContinueButton, 508, 189, &L::ResumeBtnClicked},
};

constexpr PopupButton kHomeButtons[] = {
    {assets::kYesButton, 320, 192.283722, &L::clicked_Yes},
    {assets::kNoButton, 688, 192.283722, &L::clicked_No},
};

}  // namespace

// The completion board lies wholly above the backdrop; the game-over board shares the backdrop's z and shows
// above it only because it is added later, with its score on top.
const PopupLayout kCompletionBoard{
    .backdropZ = 50,
    .title = std::nullopt,
    .board = {assets::kCompletionBoard, 512, 447, 51},
    .score = PopupScore{544, 418, 51},
    .buttons = kCompletionButtons,
    .menuZ = 51,
};

const PopupLayout kGameOverBoard{
    .backdropZ = 50,
    .title = std::nullopt,
    .board = {assets::kGameOverBoard, 512, 449, 50},
    .score = PopupScore{530, 419, 51},
    .buttons = kGameOverButtons,
    .menuZ = 50,
};

// The title needs 51 because it is added before the board, which would cover it at an equal 50.
const PopupLayout kPausePopup{
    .backdropZ = 50,
    .title = PopupPicture{assets::kPauseLabel, 510, 468, 51},
    .board = {assets::kPopupBoard, 507, 446, 50},
    .score = std::nullopt,
    .buttons = kPauseButtons,
    .menuZ = 50,
};

// Opened over a board, every part rises by 2: the backdrop to 52, above the board's 51, and the
// title to 53.
const PopupLayout kHomePopup{
    .backdropZ = 50,
    .title = PopupPicture{assets::kHomeLabel, 517, 520, 51},
    .board = {assets::kPopupBoard, 507, 446, 50},
    .score = std::nullopt,
    .buttons = kHomeButtons,
    .menuZ = 50,
};
