// The side menu. Its buttons are built folded; what they do comes with the popups.

#include "level/hidden_object_level.h"

void HiddenObjectLevel::settings_Action(engine::MenuItem& sender) { (void)sender; }
void HiddenObjectLevel::Action() {}
void HiddenObjectLevel::TouchSet() { settingsArmed = true; }
void HiddenObjectLevel::PausePopup() {}
void HiddenObjectLevel::ResumeBtnClicked() {}
void HiddenObjectLevel::HomePopup() {}
void HiddenObjectLevel::clicked_No() {}
void HiddenObjectLevel::keyBackClicked() {}
