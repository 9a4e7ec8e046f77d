// The node tree: boxes from position, size, scale and rotation, and drawing order by z-order and adding.

#include <gtest/gtest.h>

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using engine::Rect;
using testing_support::HeadlessGame;
using testing_support::TestPictures;

// Checks node geometry directly through boundingBox, and drawing through the calls and vertices a
// headless backend recorded for a stepped frame. The drawing tests first write small pictures,
// then make a game whose assets are that folder, build a scene, hand it to the director and step
// once. Pointers or texture ids needed later are taken before the scene is moved away.
TEST(Node, BoundingBoxInTheParentsSpace) {
  struct Case {
    const char* what;
    float scaleX, scaleY, rotation;
    // In the order minX, minY, maxX, maxY.
    Rect expected;
  };
  // A 100 x 40 node centred on (500, 300).
  const Case cases[] = {
      {"plain", 1, 1, 0, {450, 280, 550, 320}},         {"scaled per axis", 2, 0.5f, 0, {400, 290, 600, 310}},
      {"quarter turn", 1, 1, 90, {480, 250, 520, 350}}, {"half turn", 1, 1, 180, {450, 280, 550, 320}},
      {"scale 0", 0, 0, 0, {500, 300, 500, 300}},
  };
  HeadlessGame game;
  for (const Case& c : cases) {
    engine::Node node(game.engine);
    node.setContentSize({100, 40});
    node.setPosition(500, 300);
    node.setScaleX(c.scaleX);
    node.setScaleY(c.scaleY);
    // Degrees. A quarter turn swaps the half extents 50 and 20, so the box runs from 480 to 520
    // across and from 250 to 350 up and down.
    node.setRotation(c.rotation);
    const Rect box = node.boundingBox();
    EXPECT_NEAR(box.minX, c.expected.minX, 1e-3) << c.what;
    EXPECT_NEAR(box.minY, c.expected.minY, 1e-3) << c.what;
    EXPECT_NEAR(box.maxX, c.expected.maxX, 1e-3) << c.what;
    EXPECT_NEAR(box.maxY, c.expected.maxY, 1e-3) << c.what;
  }
}

// Added as c (2), a (0), d (50), b (0). Sorting by z alone leaves a and b tied at 0, and the tie
// must keep the order of adding: a, b, c, d.
TEST(Node, ChildrenDrawByZOrderThenOrderOfAdding) {
  TestPictures pictures;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) pictures.write(name, 10, 10);
  HeadlessGame game({.assets = pictures.folder()});
  auto scene = engine::Scene::create(game.engine);
  auto add = [&](const char* name, int z) {
    auto sprite = engine::Sprite::create(game.engine, name);
    sprite->setPosition(50, 50);
    // The id is read through the pointer addChild returns, since the sprite itself has been moved
    // into the scene.
    return scene->addChild(std::move(sprite), z)->texture()->id;
  };
  const auto c = add("c.png", 2);
  const auto a = add("a.png", 0);
  const auto d = add("d.png", 50);
  const auto b = add("b.png", 0);
  game.director().runWithScene(std::move(scene));
  game.step();
  std::vector<engine::TextureId> drawn;
  // Each sprite has its own texture, so no two share a draw call and the calls list the sprites
  // one by one.
  for (const auto& call : game.backend.lastFrameCalls()) drawn.push_back(call.texture);
  EXPECT_EQ(drawn, (std::vector<engine::TextureId>{a, b, c, d}));
}

TEST(Node, HiddenAndZeroScaleNodesAreNotDrawn) {
  TestPictures pictures;
  pictures.write("p.png", 10, 10);
  HeadlessGame game({.assets = pictures.folder()});
  auto scene = engine::Scene::create(game.engine);
  // The scene owns the sprites; these pointers stay good after the scene's handle is moved to the
  // director.
  auto* shown = scene->addChild(engine::Sprite::create(game.engine, "p.png"));
  auto* hidden = scene->addChild(engine::Sprite::create(game.engine, "p.png"));
  auto* flat = scene->addChild(engine::Sprite::create(game.engine, "p.png"));
  auto* clear = scene->addChild(engine::Sprite::create(game.engine, "p.png"));
  shown->setPosition(20, 20);
  hidden->setVisible(false);
  flat->setScaleY(0);
  clear->setOpacity(0);
  game.director().runWithScene(std::move(scene));
  game.step();
  ASSERT_EQ(game.backend.lastFrameCalls().size(), 1u);
  // The call count alone would not do: four sprites of one texture could share a call of 16
  // vertices. Four vertices mean a single quad.
  EXPECT_EQ(game.backend.lastFrameCalls()[0].vertexCount, 4u);
  // The left edge of the visible sprite: centre 20 minus half of its width 10.
  EXPECT_EQ(game.backend.lastFrameVertices()[0].x, 15.0f);
}

// The run p, p, p, q, p gives calls of 12, 4 and 4 vertices. The last p cannot join the first
// three without being drawn before q.
TEST(Node, ConsecutiveQuadsOfOneTextureShareOneDrawCall) {
  TestPictures pictures;
  pictures.write("p.png", 10, 10);
  pictures.write("q.png", 10, 10);
  HeadlessGame game({.assets = pictures.folder()});
  auto scene = engine::Scene::create(game.engine);
  for (const char* name : {"p.png", "p.png", "p.png", "q.png", "p.png"})
    scene->addChild(engine::Sprite::create(game.engine, name));
  game.director().runWithScene(std::move(scene));
  game.step();
  const auto& calls = game.backend.lastFrameCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].vertexCount, 12u);
  EXPECT_EQ(calls[1].vertexCount, 4u);
}

TEST(Node, SpriteTakesThePicturesSizeAndLabelItsText) {
  TestPictures pictures;
  pictures.write("p.png", 37, 21);
  HeadlessGame game({.assets = pictures.folder()});
  const auto sprite = engine::Sprite::create(game.engine, "p.png");
  EXPECT_EQ(sprite->contentSize(), (engine::Size{37, 21}));
  auto label = engine::Label::create(game.engine, "00:00", "Arial", 25);
  const float wide = label->contentSize().width;
  EXPECT_GT(wide, 0);
  label->setString("-15");
  EXPECT_EQ(label->text(), "-15");
  // Only the order of the widths is checked, because exact ones depend on the font.
  EXPECT_LT(label->contentSize().width, wide);
  label->setString("");
  EXPECT_EQ(label->contentSize(), (engine::Size{0, 0}));
}

}  // namespace
