// Menus take the touches that land on their enabled, shown items before any layer sees them.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using testing_support::HeadlessGame;
using testing_support::TestPictures;

// Keeps the touches that began, not just their number, so that a test can tell which finger got
// past the menu.
class Counter : public engine::Layer {
 public:
  explicit Counter(engine::Engine& e) : Layer(e) { setTouchEnabled(true); }
  void touchesBegan(const engine::TouchSet& t) override { began.insert(began.end(), t.begin(), t.end()); }
  void touchesEnded(const engine::TouchSet& t) override { ended += static_cast<int>(t.size()); }
  std::vector<engine::Touch> began;
  int ended = 0;
};

// A game with one button, whose menu is a child of a layer that takes touches too: what the menu
// leaves alone shows up in the layer's counts. The raw pointers refer to nodes owned by the
// running scene. The button's callback holds `this`, so a stage must stay where it was built.
struct MenuStage {
  TestPictures pictures;
  // Made in the constructor's body, once the pictures are written. Being declared after
  // `pictures`, it is also destroyed before them.
  std::unique_ptr<HeadlessGame> game;
  Counter* layer = nullptr;
  engine::Menu* menu = nullptr;
  engine::MenuItem* item = nullptr;  // 100 x 50 at (300, 300): x 250..350, y 275..325
  int presses = 0;

  MenuStage() {
    pictures.write("button.png", 100, 50);
    pictures.write("held.png", 100, 50, 0xff0000ffu);
    game = std::make_unique<HeadlessGame>(testing_support::GameDefinition{.assets = pictures.folder()});
    auto scene = engine::Scene::create(game->engine);
    layer = scene->addChild(std::make_unique<Counter>(game->engine));
    auto m = engine::Menu::create(game->engine);
    auto i = engine::MenuItem::create(game->engine, "button.png", "held.png", [this](engine::MenuItem&) { ++presses; });
    i->setPosition(300, 300);
    item = m->addItem(std::move(i));
    menu = layer->addChild(std::move(m), 50);
    game->director().runWithScene(std::move(scene));
  }
};

TEST(Menu, ItemTakesTheTouchAndIsPressedWhenItEndsOnIt) {
  MenuStage s;
  // Near the corner of the button, 40 right of and 20 above its middle, so still within the half
  // sizes of 50 and 25.
  s.game->touch(TouchPhase::Began, {340, 320});
  s.game->step();
  EXPECT_TRUE(s.item->isSelected());
  EXPECT_EQ(s.item->imageName(), "held.png");
  EXPECT_EQ(s.presses, 0) << "a press fires when the finger lifts";
  s.game->touch(TouchPhase::Ended, {340, 320});
  s.game->step();
  EXPECT_EQ(s.presses, 1);
  EXPECT_FALSE(s.item->isSelected());
  EXPECT_TRUE(s.layer->began.empty()) << "the layer never saw the touch";
  EXPECT_EQ(s.layer->ended, 0);
}

TEST(Menu, SlidingOffTheItemBeforeLiftingIsNoPress) {
  MenuStage s;
  s.game->touch(TouchPhase::Began, {300, 300});
  s.game->step();
  // The item is let go as soon as the finger leaves it, but the menu keeps the touch. That is why
  // its end at (600, 600) reaches neither the button nor the layer.
  s.game->touch(TouchPhase::Moved, {600, 600});
  s.game->step();
  EXPECT_FALSE(s.item->isSelected());
  s.game->touch(TouchPhase::Ended, {600, 600});
  s.game->step();
  EXPECT_EQ(s.presses, 0);
  EXPECT_EQ(s.layer->ended, 0) << "the touch stays the menu's to the end";
}

TEST(Menu, ItemsThatCannotBePressedLetTouchesThrough) {
  struct Case {
    const char* what;
    void (*prepare)(MenuStage&);
  };
  const Case cases[] = {
      {"disabled item", [](MenuStage& s) { s.item->setEnabled(false); }},
      {"menu at scale 0", [](MenuStage& s) { s.menu->setScale(0); }},
      {"item at scale 0", [](MenuStage& s) { s.item->setScale(0); }},
      {"hidden menu", [](MenuStage& s) { s.menu->setVisible(false); }},
      {"hidden parent", [](MenuStage& s) { s.layer->setVisible(false); }},
      {"disabled menu", [](MenuStage& s) { s.menu->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    // A fresh stage for each case, so that one preparation cannot hide the effect of the next.
    MenuStage s;
    c.prepare(s);
    s.game->tap({300, 300});
    EXPECT_EQ(s.presses, 0) << c.what;
    // This holds for the hidden parent too: hiding the layer stops the menu inside it from taking
    // touches, but the layer itself still gets them.
    EXPECT_EQ(s.layer->began.size(), 1u) << c.what;
  }
}

TEST(Menu, OnlyTheTouchesOnItemsAreTakenFromASet) {
  MenuStage s;
  // The input queue takes view points, so the window points are converted first. Finger 1 is on
  // the button and finger 2 beside it, and both arrive in one event, which the menu has to split.
  const engine::Touch fingers[] = {{1, s.game->toView({300, 300}), {}}, {2, s.game->toView({700, 100}), {}}};
  s.game->engine.input().pushTouches(TouchPhase::Began, fingers);
  s.game->step();
  ASSERT_EQ(s.layer->began.size(), 1u);
  EXPECT_EQ(s.layer->began[0].id, 2);
}

TEST(Menu, TheBoxFollowsScaleAndRotation) {
  MenuStage s;
  s.item->setRotation(90);  // now 50 wide and 100 tall around (300, 300)
  s.item->setScaleX(2);     // 100 wide along its own x, which now points down: 50 x 200 on screen
  // 90 above the middle, within the new half height of 100; the box as first placed ended at 325
  // and would have missed it.
  s.game->tap({300, 390});
  EXPECT_EQ(s.presses, 1);
  // 40 right of the middle, beyond the new half width of 25 though inside the old one of 50, so
  // this tap goes to the layer.
  s.game->tap({340, 300});
  EXPECT_EQ(s.presses, 1);
  EXPECT_EQ(s.layer->began.size(), 1u);
}

TEST(Menu, NewNormalPictureReplacesOnlyTheNormalOne) {
  MenuStage s;
  s.pictures.write("other.png", 60, 40);
  s.item->setNormalImage(engine::Sprite::create(s.game->engine, "other.png"));
  EXPECT_EQ(s.item->imageName(), "other.png");
  // The item takes its size from the new normal picture, so the box that can be pressed changes
  // with it.
  EXPECT_EQ(s.item->contentSize(), (engine::Size{60, 40}));
  s.game->touch(TouchPhase::Began, {300, 300});
  s.game->step();
  // The held picture was set when the item was made and must survive the change.
  EXPECT_EQ(s.item->imageName(), "held.png");
}

}  // namespace

namespace {

// A layer that runs `onBegan` on the first touch it sees.
class Builder : public engine::Layer {
 public:
  explicit Builder(engine::Engine& e) : Layer(e) { setTouchEnabled(true); }
  void touchesBegan(const engine::TouchSet& t) override {
    began += static_cast<int>(t.size());
    // The function is moved out before it is called, so it runs for the first touch only. The
    // temporary keeps it alive until the call returns, although the member is already empty.
    if (onBegan) std::exchange(onBegan, {})();
  }
  std::function<void()> onBegan;
  int began = 0;
};

// The dispatcher keeps what it collected of the tree between events; a menu that a handler adds, on its own or
// inside a subtree built apart, takes the very next touch, and the labels a level adds on every miss do not
// hide it.
TEST(Menu, AMenuAddedByAHandlerTakesTheNextTouchOfTheSameFrame) {
  for (const bool insideASubtree : {false, true}) {
    SCOPED_TRACE(insideASubtree ? "inside a subtree" : "on its own");
    TestPictures pictures;
    pictures.write("button.png", 100, 50);
    HeadlessGame game(testing_support::GameDefinition{.assets = pictures.folder()});
    auto scene = engine::Scene::create(game.engine);
    Builder* layer = scene->addChild(std::make_unique<Builder>(game.engine));
    game.director().runWithScene(std::move(scene));
    int presses = 0;
    layer->onBegan = [&] {
      // A hundred plain children come before the menu, so that finding it does not depend on it
      // being among the first nodes added.
      for (int i = 0; i < 100; ++i) layer->addChild(engine::Sprite::create(game.engine, "button.png"));
      auto menu = engine::Menu::create(game.engine);
      auto item =
          engine::MenuItem::create(game.engine, "button.png", "button.png", [&](engine::MenuItem&) { ++presses; });
      item->setPosition(300, 300);
      menu->addItem(std::move(item));
      if (!insideASubtree) {
        layer->addChild(std::move(menu), 10);
        return;
      }
      // Here the menu joins its holder while that is still outside the scene. The layer only sees
      // the holder being added, so the menu has to be found below it.
      auto holder = std::make_unique<engine::Node>(game.engine);
      holder->addChild(std::move(menu));
      layer->addChild(std::move(holder), 10);
    };
    // All three events are queued before the one step. The first finger makes the layer build the
    // menu, and the second must already find it: with the tree as it was before, the layer would
    // count 2 touches and the button no press.
    game.touch(TouchPhase::Began, {300, 300}, 1);
    game.touch(TouchPhase::Began, {300, 300}, 2);
    game.touch(TouchPhase::Ended, {300, 300}, 2);
    game.step();
    EXPECT_EQ(layer->began, 1) << "the second finger went to the new menu";
    EXPECT_EQ(presses, 1);
  }
}

}  // namespace
