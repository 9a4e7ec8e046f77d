// The program run headless on scripts, as a test of the whole game would drive it: its trace and its dumps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_program.h"
#include "support/headless_game.h"

namespace {

using host_testing::runProgram;
using nlohmann::json;

// The main menu's play button, level selection's centre button (level 1), in window points.
constexpr const char* kToLevelSelection = "wait 1\ntap 693 255\nwait 2.5\n";
// Each wait outlasts the one-second fade before it. The second tap comes at 3.517, after
// LevelScene has arrived at 2.317, and the prefix ends at 6.033, after LevelScene1 has arrived at
// 4.533. Input added after this prefix therefore reaches a level that is fully in place.
constexpr const char* kToLevelOne = "wait 1\ntap 693 255\nwait 2.5\ntap 512 384\nwait 2.5\n";

// One finished run with its standard output split in two. Trace lines and dumps each keep the
// order in which they were printed, so dumps[1] is what the script's second dump command gave.
struct Output {
  int status;
  std::vector<std::string> trace;
  std::vector<json> dumps;
  std::string err;
};

Output headless(const std::string& script) {
  // The "-" makes the program read its script from standard input, which runProgram fills from its
  // second argument.
  const auto run = runProgram({"--headless", "--script", "-", "--trace"}, script);
  Output out{run.status, {}, {}, run.err};
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // A dump is one JSON object on a single line, while a trace line starts with its time, so the
    // first character tells them apart. A dump spread over several lines would not parse here.
    if (line.starts_with("{"))
      out.dumps.push_back(json::parse(line));
    else
      out.trace.push_back(line);
  }
  return out;
}

// Compares the whole line, time included: an event that comes one frame late is not found.
bool hasLine(const std::vector<std::string>& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

// Every trace line whose event (after the time) starts with `kind`.
std::vector<std::string> events(const std::vector<std::string>& trace, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& line : trace) {
    // Skips the time: "1.000 effect ..." is matched from "effect" on. In a line without a space,
    // find gives npos and npos + 1 wraps to 0, so the whole line is matched.
    const std::string event = line.substr(line.find(' ') + 1);
    // A prefix match, so "scene LevelScene" would also take in "scene LevelScene1". The line is
    // kept with its time, which callers use to compare order.
    if (event.starts_with(kind)) out.push_back(line);
  }
  return out;
}

// Searches depth first, a node before its children, and returns the first match or null. The
// result points into `nodes`, so the dump must outlive it. Every node visited needs both a "name"
// and a "children" entry, since operator[] on a const json may not be given an absent key.
const json* findNode(const json& nodes, const std::string& name) {
  for (const auto& node : nodes) {
    if (node["name"] == name) return &node;
    if (const json* inner = findNode(node["children"], name)) return inner;
  }
  return nullptr;
}

class Automation : public ::testing::Test {
 protected:
  // The scripts need the real screens, so without the generated pictures each test of this fixture
  // is skipped, not failed.
  void SetUp() override {
    if (!std::filesystem::exists(testing_support::generatedAssets() / "main_bg.png"))
      GTEST_SKIP() << "no generated assets";
  }
};

TEST_F(Automation, AWrongScriptLineStopsTheRunBeforeAnythingHappens) {
  // The faulty line is the second one. If lines were checked only as they were reached, the first
  // wait would already have run a second of the game and left trace lines in run.out.
  const auto run = runProgram({"--headless", "--script", "-", "--trace"}, "wait 1\ntap 1\ndump\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 2: tap takes two numbers X Y"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << "nothing ran: " << run.out;
  const auto missing = runProgram({"--headless", "--script", "/no/such/script"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read the script \"/no/such/script\""), std::string::npos) << missing.err;
}

// A script that ends with an input (a recording cut short by a crash does) still gives it to the game: the back
// key at level selection starts the menu's music again; the lifted finger of a press on play is logged.
TEST_F(Automation, AScriptsLastInputActsBeforeTheRunEnds) {
  struct Case {
    std::string script;
    const char* line;
  };
  // The times count frames of 1/60 s. Before "back" there are 60 for the first wait, 1 for the tap
  // and 150 for the second wait: 211 / 60 = 3.517. "down" takes no frame of its own, so the lifted
  // finger is logged after 60 + 6 frames, at 1.100.
  const Case cases[] = {
      {std::string(kToLevelSelection) + "back\n", "3.517 music play \"BGM.mp3\" loop"},
      {"wait 1\ndown 693 255\nwait 0.1\nup 693 255\n", "1.100 log \"x==>693.000000,y==>255.000000\""},
      {"wait 1\ndown 693 255\n", "1.000 effect \"Button Tap.wav\""},
  };
  for (const Case& c : cases) {
    const Output out = headless(c.script);
    ASSERT_EQ(out.status, 0) << out.err;
    EXPECT_TRUE(hasLine(out.trace, c.line)) << c.script << ::testing::PrintToString(out.trace);
  }
}

TEST_F(Automation, MainMenuToLevelSelectionToALevel) {
  const Output out = headless(std::string(kToLevelSelection) + "dump\ntap 512 384\nwait 2.5\ndump\n");
  ASSERT_EQ(out.status, 0) << out.err;
  // The tap presses at 1.000 and lifts a frame later, at 1.017. The fade starts 0.3 s after that,
  // and the new scene is reported when its 1.0 s is over: 1.317 + 1.0 = 2.317.
  const std::vector<std::string> expected{
      "0.000 effects resume",
      "0.000 music resume",
      "0.000 music play \"BGM.mp3\" loop",
      "0.000 scene HelloWorld",
      "1.000 effect \"Button Tap.wav\"",
      "1.017 log \"x==>693.000000,y==>255.000000\"",
      "1.317 transition fade 1.0",
      "2.317 scene LevelScene",
  };
  // Must stop the test when it fails: the next line takes the first eight entries by iterator,
  // which a shorter trace does not have.
  ASSERT_GE(out.trace.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(out.trace.begin(), out.trace.begin() + 8), expected);
  EXPECT_TRUE(hasLine(out.trace, "4.533 scene LevelScene1")) << ::testing::PrintToString(out.trace);

  ASSERT_EQ(out.dumps.size(), 2u);
  EXPECT_EQ(out.dumps[0]["scene"], "LevelScene");
  EXPECT_DOUBLE_EQ(out.dumps[0]["t"].get<double>(), 3.517) << "60 + 1 (the tap) + 150 frames";
  EXPECT_EQ(out.dumps[0]["state"]["currentPage"], 0);
  EXPECT_EQ(out.dumps[1]["scene"], "LevelScene1");
  EXPECT_EQ(out.dumps[1]["globals"]["HINTS"], 3);
  EXPECT_EQ(out.dumps[1]["globals"]["MUSIC"], 1);
  EXPECT_EQ(out.dumps[1]["state"]["secondsLeft"], 118) << "two ticks since the level was built, 2.5 s ago";
  EXPECT_EQ(out.dumps[1]["state"]["objectState"].size(), 10u);
  const json* object = findNode(out.dumps[1]["nodes"], "objects[0]");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ((*object)["type"], "Sprite");
  EXPECT_EQ((*object)["image"], "L1_object01.png");
  EXPECT_EQ((*object)["box"].size(), 4u);
  const json* item = findNode(out.dumps[1]["nodes"], "settingItem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ((*item)["type"], "MenuItem");
  EXPECT_EQ((*item)["tag"], 1001);
  EXPECT_TRUE((*item)["enabled"].is_boolean());
}

// A level played to its completion board by tapping the centre of each object's box, read from a dump.
TEST_F(Automation, ALevelPlayedToTheCompletionBoard) {
  // This first run only reads where the objects are. The second run starts from the beginning with
  // the same opening, so the boxes still hold only because equal scripts give equal runs.
  const Output first = headless(std::string(kToLevelOne) + "dump\n");
  ASSERT_EQ(first.dumps.size(), 1u) << first.err;
  std::string script = kToLevelOne;
  for (int k = 0; k < 10; ++k) {
    const json* object = findNode(first.dumps[0]["nodes"], "objects[" + std::to_string(k) + "]");
    ASSERT_NE(object, nullptr) << k;
    // The box holds two opposite corners, not a corner and a size: a box of 100, 200, 140, 260 is
    // tapped at 120, 230.
    const json& box = (*object)["box"];
    const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
    const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
    script += "tap " + std::to_string(x) + " " + std::to_string(y) + "\nwait 0.5\n";
    if (k == 4) script += "wait 3\n";  // the panel moves on to the second five
  }
  script += "wait 5\ndump\n";
  const Output out = headless(script);
  ASSERT_EQ(out.status, 0) << out.err;
  // Ten correct sounds and no wrong one mean that each tap hit an object still to be found. A tap
  // sent before the panel had moved on would upset these counts.
  EXPECT_EQ(events(out.trace, "effect \"Correct_tap.wav\"").size(), 10u) << ::testing::PrintToString(out.trace);
  EXPECT_TRUE(events(out.trace, "effect \"Wrong_tap.wav\"").empty());
  EXPECT_EQ(events(out.trace, "effect \"fire.mp3\"").size(), 1u);
  EXPECT_EQ(events(out.trace, "effect \"Level_Finish.mp3\"").size(), 1u);
  ASSERT_EQ(out.dumps.size(), 1u);
  const json& state = out.dumps[0]["state"];
  EXPECT_EQ(state["firstFiveFound"], 1000) << "the sign that the second five were in play";
  EXPECT_EQ(state["secondFiveFound"], 5);
  EXPECT_EQ(state["levelScore"], 100);
  EXPECT_NE(findNode(out.dumps[0]["nodes"], "popupBoard"), nullptr) << "the completion board is up";
}

// Played zoomed in by a script: the view set on an object, a tap at the window's centre finds it, a pinch costs
// nothing, and the trace names each move of the view on a line of its own.
TEST_F(Automation, ALevelPlayedZoomedInFindsWhatTheViewShows) {
  const Output first = headless(std::string(kToLevelOne) + "dump\n");
  ASSERT_EQ(first.dumps.size(), 1u) << first.err;
  const json* object = findNode(first.dumps[0]["nodes"], "objects[0]");
  ASSERT_NE(object, nullptr);
  const json& box = (*object)["box"];
  const double width = box[2].get<double>() - box[0].get<double>();
  const double x = (box[0].get<double>() + box[2].get<double>()) / 2;
  const double y = (box[1].get<double>() + box[3].get<double>()) / 2;
  // At 2x the view's centre lies between a quarter and three quarters of the scene; the object is shown at
  // 512 + 2 (x - centre).
  const double cx = std::clamp(x, 256.0, 768.0), cy = std::clamp(y, 192.0, 576.0);
  char lines[256];
  std::snprintf(lines, sizeof lines,
                "view 2 %f %f\nwait 0.1\ndump\ntap %f %f\nwait 0.5\npinch 512 500 60 120\nwait 0.5\n", x, y,
                512 + 2 * (x - cx), 384 + 2 * (y - cy));
  const Output out = headless(std::string(kToLevelOne) + lines + "dump\n");
  ASSERT_EQ(out.status, 0) << out.err;
  const auto views = events(out.trace, "view ");
  ASSERT_GE(views.size(), 2u) << ::testing::PrintToString(out.trace);
  char shown[64];
  std::snprintf(shown, sizeof shown, "view 2.00 %.1f %.1f", cx, cy);
  EXPECT_NE(views[0].find(shown), std::string::npos) << views[0];
  EXPECT_NE(views.back().find("view 3.00"), std::string::npos) << "60 to 120 apart: twice the zoom, kept to 3x";
  EXPECT_EQ(events(out.trace, "effect \"Correct_tap.wav\"").size(), 1u) << ::testing::PrintToString(out.trace);
  EXPECT_TRUE(events(out.trace, "effect \"Wrong_tap.wav\"").empty());
  ASSERT_EQ(out.dumps.size(), 2u);
  const json* zoomed = findNode(out.dumps[0]["nodes"], "objects[0]");
  ASSERT_NE(zoomed, nullptr);
  EXPECT_NEAR((*zoomed)["box"][2].get<double>() - (*zoomed)["box"][0].get<double>(), 2 * width, 0.01)
      << "the dump's boxes are where the nodes are drawn";
  EXPECT_EQ(out.dumps[1]["state"]["levelScore"], 10);
}

TEST_F(Automation, TheCountdownRunsOutToTheGameOverBoard) {
  // The opening leaves 118 seconds on the clock, as the dump in MainMenuToLevelSelectionToALevel
  // shows, so 122 more run it out with a few to spare for the board to appear.
  const Output out = headless(std::string(kToLevelOne) + "wait 122\ndump\n");
  ASSERT_EQ(out.status, 0) << out.err;
  ASSERT_EQ(out.dumps.size(), 1u);
  EXPECT_LE(out.dumps[0]["state"]["secondsLeft"], 0);
  EXPECT_EQ(out.dumps[0]["state"]["secondFiveFound"], 0);
  const json* board = findNode(out.dumps[0]["nodes"], "popupBoard");
  ASSERT_NE(board, nullptr) << "the game-over board is up";
  // Both boards are named "popupBoard", so finding that node does not tell which one is up. The
  // missing finish sound rules out the completion board.
  EXPECT_TRUE(events(out.trace, "effect \"Level_Finish.mp3\"").empty());
}

TEST_F(Automation, TheBackKeyOnEachScreen) {
  struct Case {
    const char* what;
    std::string script;
    const char* lastScene;  // the scene after the back key, at once and without a fade
  };
  const Case cases[] = {
      {"level selection goes home", std::string(kToLevelSelection) + "back\nwait 0.1\n", "HelloWorld"},
      {"a level goes to level selection", std::string(kToLevelOne) + "back\nwait 0.1\n", "LevelScene"},
  };
  for (const Case& c : cases) {
    const Output out = headless(c.script);
    ASSERT_EQ(out.status, 0) << c.what << out.err;
    const auto scenes = events(out.trace, "scene ");
    const auto fades = events(out.trace, "transition ");
    ASSERT_FALSE(scenes.empty()) << c.what;
    EXPECT_EQ(scenes.back().substr(scenes.back().find(' ') + 1), std::string("scene ") + c.lastScene) << c.what;
    // Compares whole lines as text, which follows their times as long as these have equally many
    // digits before the point; here they stay below 10 s. For level selection it is "1.317
    // transition ..." against "3.517 scene ...". The opening taps always fade, so `fades` has a
    // last entry.
    EXPECT_LT(fades.back(), scenes.back()) << c.what << ": no fade after the back key";
  }
  // On the main menu the back key ends the game, and the program with it, before the script is over.
  const Output menu = headless("wait 0.5\nback\nwait 5\ndump\n");
  EXPECT_EQ(menu.status, 0) << menu.err;
  EXPECT_TRUE(hasLine(menu.trace, "0.500 director end")) << ::testing::PrintToString(menu.trace);
  EXPECT_TRUE(menu.dumps.empty()) << "the program ended with the game";
}

TEST_F(Automation, LifecycleAndSurfaceCommands) {
  // The four dumps are taken in the level, after three seconds in the background, one second after
  // the return with a new surface, and right after the screenshot attempt.
  const Output out = headless(std::string(kToLevelOne) +
                              "dump\nbackground\nwait 3\ndump\nforeground\nsurface\nwait 1\ndump\n"
                              "screenshot x.png\ndump\n");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(events(out.trace, "director pause").size(), 1u);
  EXPECT_EQ(events(out.trace, "music pause").size(), 1u);
  EXPECT_EQ(events(out.trace, "director resume").size(), 1u);
  EXPECT_EQ(events(out.trace, "notify \"event_come_to_foreground\"").size(), 1u);
  ASSERT_EQ(out.dumps.size(), 4u) << "a screenshot that cannot be made does not stop the script";
  EXPECT_FALSE(out.dumps[0]["paused"].get<bool>());
  EXPECT_TRUE(out.dumps[1]["paused"].get<bool>());
  EXPECT_EQ(out.dumps[1]["state"]["secondsLeft"], out.dumps[0]["state"]["secondsLeft"])
      << "the countdown stood still in the background";
  EXPECT_FALSE(out.dumps[2]["paused"].get<bool>());
  EXPECT_EQ(out.dumps[2]["scene"], "LevelScene1") << "the surface came back under the same scene";
  // The whole dump is compared, its time included, so the failed screenshot may neither change the
  // game nor let a frame pass.
  EXPECT_EQ(out.dumps[3], out.dumps[2]);
  EXPECT_NE(out.err.find("screenshot \"x.png\" not written"), std::string::npos) << out.err;
}

TEST_F(Automation, OneScriptGivesTheSameTraceAndDumpsEveryRun) {
  const std::string script = std::string(kToLevelOne) + "tap 100 600\nwait 1\ntap 575 155\nwait 3\ndump\n";
  const auto a = runProgram({"--headless", "--script", "-", "--trace"}, script);
  const auto b = runProgram({"--headless", "--script", "-", "--trace"}, script);
  ASSERT_EQ(a.status, 0) << a.err;
  // Two runs that both printed nothing would also be equal, so this keeps the comparison below
  // from passing on empty output.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

// Every build type, the sanitizer build included, gives exactly the recorded output. When a screen changes what
// it does on purpose, record it again:
//   cd tests/host/golden && ../../../build/bin/hidden-objects --headless --script level_one.script --trace >
//   level_one.out
TEST_F(Automation, EveryBuildGivesTheRecordedTraceAndDumps) {
  const std::filesystem::path golden = std::filesystem::path(HO_SOURCE_DIR) / "tests/host/golden";
  std::ifstream in(golden / "level_one.out", std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  // A recording that cannot be opened reads as an empty string, and the test stops here instead of
  // blaming the program's output.
  ASSERT_FALSE(expected.str().empty());
  const auto run = runProgram({"--headless", "--script", (golden / "level_one.script").string(), "--trace"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Comparing inside EXPECT_TRUE keeps a failure to the file's name; EXPECT_EQ would print both
  // texts in full.
  EXPECT_TRUE(run.out == expected.str()) << "the output differs from " << (golden / "level_one.out");
}

// The leave-level popup opened from the side menu over each board, read from a dump: the level's nodes above
// the scenery in drawing order, each as its name and picture (a menu by its first button's).
std::vector<std::string> topOfTheLevel(const json& dump) {
  const json* sideMenu = nullptr;
  const json* layer = nullptr;
  // Looks for the side menu among the direct children of the top nodes only. Both pointers refer
  // into `dump`, and the layer is kept because the side menu's siblings are what gets listed.
  for (const auto& node : dump["nodes"])
    for (const auto& child : node["children"])
      if (child["name"] == "sideMenu") sideMenu = &child, layer = &node;
  std::vector<std::string> order;
  // With no side menu the list is empty, so the caller's comparison fails with a readable
  // difference.
  if (!layer) return order;
  bool above = false;
  for (const auto& child : (*layer)["children"]) {
    // Once the side menu itself is reached, by address and not by name, this stays true. The side
    // menu is thus the first entry, and everything before it is left out as scenery.
    above = above || &child == sideMenu;
    if (!above) continue;
    // A menu has no picture of its own, so its first button stands for it; a menu listed here must
    // have at least one. A node without an image gives its type instead, as in "boardScoreLabel
    // Label".
    const json& pictured = child["type"] == "Menu" ? child["children"][0] : child;
    const json& picture = pictured.contains("image") ? pictured["image"] : child["type"];
    order.push_back(child["name"].get<std::string>() + " " + picture.get<std::string>());
  }
  return order;
}

TEST_F(Automation, TheLeaveLevelPopupOverEachBoardIsDrawnAboveItAndItsYesLeaves) {
  // Unfold the side menu, then its level button; then the popup's yes.
  constexpr const char* kLeaveLevel =
      "tap 944 50\nwait 0.75\ntap 944 119\nwait 0.1\ndump\ntap 320 192\nwait 1.2\ndump\n";
  const Output first = headless(std::string(kToLevelOne) + "dump\n");
  ASSERT_EQ(first.dumps.size(), 1u) << first.err;
  // Plays the level to its end as ALevelPlayedToTheCompletionBoard does, but without a dump, so
  // that the dumps of the finished script are just the two in kLeaveLevel.
  std::string toCompletion = kToLevelOne;
  for (int k = 0; k < 10; ++k) {
    const json* object = findNode(first.dumps[0]["nodes"], "objects[" + std::to_string(k) + "]");
    ASSERT_NE(object, nullptr) << k;
    const json& box = (*object)["box"];
    toCompletion += "tap " + std::to_string((box[0].get<double>() + box[2].get<double>()) / 2) + " " +
                    std::to_string((box[1].get<double>() + box[3].get<double>()) / 2) + "\nwait 0.5\n";
    if (k == 4) toCompletion += "wait 3\n";
  }
  toCompletion += "wait 5\n";
  // The popup's nodes reuse the boards' names, popupBackground, popupBoard and popupMenu. Only the
  // picture beside each name shows which of the two a node belongs to.
  const std::vector<std::string> popup{"popupBackground popup_bg.png", "popupBoard board.png", "popupMenu yes_btn.png",
                                       "popupTitle home_label.png"};
  struct Case {
    const char* board;
    std::string script;
    std::vector<std::string> boardOrder;
  };
  const Case cases[] = {
      {"completion",
       toCompletion + kLeaveLevel,
       {"sideMenu level_btn.png", "popupBackground popup_bg.png", "popupBoard level_complete_board.png",
        "boardScoreLabel Label", "popupMenu level_complete_home_btn.png"}},
      // The column is unfolded before the time runs out: the game-over board disables the setting button.
      {"game over",
       std::string(kToLevelOne) + "tap 944 50\nwait 0.75\nwait 122\n" + kLeaveLevel,
       {"sideMenu level_btn.png", "popupBackground popup_bg.png", "popupBoard game_over_board.png",
        "popupMenu game_over_home_btn.png", "boardScoreLabel Label"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    const Output out = headless(c.script);
    ASSERT_EQ(out.status, 0) << out.err;
    ASSERT_EQ(out.dumps.size(), 2u);
    // The popup must come wholly after the board: five entries from the side menu to the board's
    // last node, then the popup's four, nine in all. A popup node drawn beneath the board would
    // change the order and fail.
    std::vector<std::string> expected = c.boardOrder;
    expected.insert(expected.end(), popup.begin(), popup.end());
    EXPECT_EQ(topOfTheLevel(out.dumps[0]), expected);
    EXPECT_EQ(out.dumps[1]["scene"], "LevelScene") << ::testing::PrintToString(out.trace);
    // The run starts on HelloWorld, which gives one such line. A yes that led to the main menu,
    // even in passing, would add a second.
    EXPECT_TRUE(events(out.trace, "scene HelloWorld").size() == 1u) << "only the start's main menu";
  }
}

}  // namespace
