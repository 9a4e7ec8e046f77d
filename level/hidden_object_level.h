#pragma once
// The playing screen shared by the nine levels: a painted scene with ten hidden objects, a panel showing five
// thumbnails at a time, a two-minute countdown, three hints, a folding side menu, and the boards and popups
// that end or interrupt an attempt. A level differs from another only in its content row (level_content.h);
// LevelScene1 ... LevelScene9 (numbered_levels.h) are thin entry points over this class.
//
// Every node in a field below is owned by this layer's node tree; the fields only observe. A field that holds
// "the latest" label or "the open" popup is overwritten by the next one, and the node it held stays in the tree.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/screen_layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

struct LevelContent;
struct PopupLayout;

class HiddenObjectLevel : public ScreenLayer {
 public:
  static constexpr int kHidden = 100;
  static constexpr int kFound = 101;
  // firstFiveFound takes this value once the panel has moved on: only then are objects 6 to 10 tested.
  static constexpr int kSecondFiveInPlay = 1000;
  static constexpr int kSecondsPerAttempt = 120;
  static constexpr int kHintsPerAttempt = 3;

  // levelNumber is 1 to 9; the layer is built by init().
  HiddenObjectLevel(engine::Engine& engine, int levelNumber);

  // Builds the level: background, panel, folded side menu, hint button, heads-up labels, objects, thumbnails,
  // and starts the countdown. False only when the engine layer's own set-up fails.
  bool init() override;
  // "LevelScene1" ... "LevelScene9".
  std::string_view className() const override;
  int levelNumber() const { return levelNumber_; }

  // The tap chain: hint button, objects 1-5, then (once in play) objects 6-10, the panel, else a miss. The
  // objects are tested at the scene point under the finger (through the view of the scene), the hint button
  // and the panel, which do not zoom, at the window point.
  void touchesBegan(const engine::TouchSet& touches) override;
  // The hint button and the panel answer a finger at once: they do not zoom, and a pinch does not start on them.
  bool takesTouchAtOnce(engine::Vec2 windowPoint) const override;
  // Back to level selection at once, whatever is shown.
  void keyBackClicked() override;
  void inspectState(std::vector<engine::StateField>& out) const override;

  // Finding objects.
  void isScore();
  void FiveCompleted();
  void ShowNextFive();
  // One callback per object, each its own scheduled method: the found object leaves and its thumbnail dims.
  void OpacityAnimation1();
  void OpacityAnimation2();
  void OpacityAnimation3();
  void OpacityAnimation4();
  void OpacityAnimation5();
  void OpacityAnimation6();
  void OpacityAnimation7();
  void OpacityAnimation8();
  void OpacityAnimation9();
  void OpacityAnimation10();

  // The countdown tick, every second; it never stops itself (a board unschedules it).
  void Timer();
  // Marks the first object still hidden, by object number.
  void ShowHints();

  // Ends of an attempt and the buttons that leave the level.
  void LevelCompleted();
  void GameOver();
  void Restart();
  void goNext();
  void goHome();
  void clicked_Yes();

  // The side menu and its popups.
  void settings_Action(engine::MenuItem& sender);
  void Action();
  void TouchSet();
  void PausePopup();
  void ResumeBtnClicked();
  void HomePopup();
  void clicked_No();

  int firstFiveFound = 0;
  int secondFiveFound = 0;
  int secondsLeft = 0;
  int levelScore = 0;
  std::array<int, 10> objectState{};
  bool settingsArmed = false;

  engine::Label* timeLabel = nullptr;
  engine::Label* scoreLabel = nullptr;
  engine::Label* plusTenLabel = nullptr;
  engine::Label* boardScoreLabel = nullptr;
  engine::Label* minusFiveLabel = nullptr;
  engine::Label* hintsLabel = nullptr;
  engine::Sprite* popupTitle = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Sprite* background = nullptr;
  engine::MenuItem* levelItem = nullptr;
  engine::MenuItem* pauseItem = nullptr;
  engine::MenuItem* soundItem = nullptr;
  engine::Sprite* hintButton = nullptr;
  engine::MenuItem* settingItem = nullptr;
  std::array<engine::Sprite*, 10> thumbnails{};
  std::array<engine::Sprite*, 10> objects{};
  engine::ParticleSystem* nextFiveEffect = nullptr;
  engine::Sprite* popupBackground = nullptr;
  engine::Sprite* popupBoard = nullptr;
  engine::MenuItem* popupItem1 = nullptr;
  engine::MenuItem* popupItem2 = nullptr;
  engine::MenuItem* popupItem3 = nullptr;
  engine::Menu* popupMenu = nullptr;
  engine::Menu* sideMenu = nullptr;
  bool menuFolded = false;

 private:
  void buildSideMenu();
  static std::vector<std::string> packedPictures(const LevelContent& content);
  engine::MenuItem* addSideMenuItem(engine::Menu& menu, const SpriteDefinition& definition, int tag);
  void foldColumnAtOnce();
  void buildHeadsUpLabels();
  engine::Label* addHeadsUpLabel(const char* text, double x, double y, const char* fieldName);
  void buildObjectsAndThumbnails(const LevelContent& content);
  // What zooms with the scene: the background, the objects, the labels of a find or a miss, the hint's sparkles.
  void zoomsWithScene(engine::Node& node);

  // False once the object is found, even while it still stands in its place.
  bool isTestable(int objectNumber) const;
  void find(int objectNumber);
  void miss();
  void floatLabel(engine::Label& label);
  void showScore();
  void removeFoundObject(int objectNumber);
  void hintTap();

  // Builds a board or popup from its table, storing its nodes in the popup fields it has; zLift raises every
  // part above the table's z-orders.
  void openPopup(const PopupLayout& layout, int zLift = 0);
  void hidePopup();
  // The pause and home popups: drawn above any board, whose buttons then wait; closing gives back the touches,
  // setting button and board buttons as they were.
  void openPausingPopup(const PopupLayout& layout);
  void closePausingPopup();
  void switchSound();
  void moveColumn(bool unfold);
  // Leaves the level for another scene, with the director running so that the fade can play.
  void leaveFor(std::unique_ptr<engine::Scene> next, float fadeSeconds);

  int levelNumber_;
  // The menus of the boards built so far, and what a pausing popup took away.
  std::vector<engine::Menu*> boardMenus_;
  bool touchesBeforePopup_ = true;
  bool settingBeforePopup_ = true;
};
