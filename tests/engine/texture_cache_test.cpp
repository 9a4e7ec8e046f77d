// Pictures load once by name; a damaged or missing one is reported once and leaves an empty node.

#include <gtest/gtest.h>

#include <map>

#include "engine/kept_pictures.h"
#include "engine/menu_item.h"
#include "engine/render_queue.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TestPictures;

TEST(TextureCache, BadPicturesGiveEmptySpritesAndOneLogLineEach) {
  TestPictures pictures;
  pictures.write("good.png", 8, 8);
  pictures.writeBytes("empty.png", "");
  pictures.writeBytes("garbage.png", "\x89PNG\r\n\x1a\n this is not the rest of a picture");
  struct Case {
    const char* name;
  };
  const Case cases[] = {{"missing.png"}, {"empty.png"}, {"garbage.png"}, {"../good.png"}, {"sub/good.png"}};
  HeadlessGame game({.assets = pictures.folder()});
  for (const Case& c : cases) {
    game.engine.log().clearLines();
    for (int i = 0; i < 3; ++i) {
      const auto sprite = engine::Sprite::create(game.engine, c.name);
      EXPECT_EQ(sprite->texture(), nullptr) << c.name;
      EXPECT_EQ(sprite->contentSize(), (engine::Size{0, 0})) << c.name;
    }
    ASSERT_EQ(game.engine.log().lines().size(), 1u) << c.name << ": reported once, however often asked";
    EXPECT_NE(game.engine.log().lines()[0].find(std::string("\"") + c.name + "\""), std::string::npos)
        << game.engine.log().lines()[0];
  }
  EXPECT_NE(engine::Sprite::create(game.engine, "good.png")->texture(), nullptr);
}

TEST(TextureCache, OnePictureIsDecodedOnceAndShared) {
  TestPictures pictures;
  pictures.write("p.png", 8, 8);
  HeadlessGame game({.assets = pictures.folder()});
  const auto a = engine::Sprite::create(game.engine, "p.png");
  const auto b = engine::Sprite::create(game.engine, "p.png");
  EXPECT_EQ(a->texture(), b->texture());
  EXPECT_EQ(game.backend.texturesCreated(), 1u);
}

TEST(TextureCache, ReloadRecreatesEveryTextureForTheNodesThatHoldThem) {
  TestPictures pictures;
  pictures.write("p.png", 8, 8);
  HeadlessGame game({.assets = pictures.folder()});
  const auto sprite = engine::Sprite::create(game.engine, "p.png");
  const auto text = game.engine.textureCache().createText("12", "Arial", 25);
  const auto oldPicture = sprite->texture()->id;
  const auto oldText = text->id;
  game.engine.textureCache().reloadAllTextures();
  EXPECT_NE(sprite->texture()->id, oldPicture);
  EXPECT_NE(text->id, oldText);
  EXPECT_EQ(game.backend.liveTextures(), 2u) << "the lost textures were given back";
}

TEST(TextureCache, UnusedPicturesCanBeDropped) {
  TestPictures pictures;
  pictures.write("p.png", 8, 8);
  pictures.write("q.png", 8, 8);
  HeadlessGame game({.assets = pictures.folder()});
  const auto kept = engine::Sprite::create(game.engine, "p.png");
  engine::Sprite::create(game.engine, "q.png");
  EXPECT_EQ(game.engine.textureCache().bytesHeld(), 2u * 8 * 8 * 4);
  game.engine.textureCache().removeUnusedTextures();
  EXPECT_TRUE(game.engine.textureCache().contains("p.png"));
  EXPECT_FALSE(game.engine.textureCache().contains("q.png"));
  EXPECT_EQ(game.backend.liveTextures(), 1u);
}

// Pictures packed together keep their sizes and draw in one call, each from its own rectangle of the page, with
// decoding at load or on threads; a large one stays alone; the page is made again after a device reset.
TEST(TextureCache, PackedPicturesDrawInOneCallFromTheirOwnRectangles) {
  TestPictures pictures;
  pictures.write("a.png", 8, 8, 0xff0000ffu);
  pictures.write("b.png", 6, 4, 0x00ff00ffu);
  pictures.write("c.png", 10, 3, 0x0000ffffu);
  pictures.write("large.png", 200, 10);
  const std::vector<std::string> names = {"a.png", "b.png", "c.png", "large.png"};
  for (const int threads : {0, 2}) {
    SCOPED_TRACE(threads);
    HeadlessGame game({.assets = pictures.folder()});
    game.engine.textureCache().setLoading({.decodeThreads = threads});
    game.engine.textureCache().packTogether(names);
    auto scene = std::make_unique<engine::Scene>(game.engine);
    float x = 10;
    for (const std::string& name : names) {
      auto sprite = engine::Sprite::create(game.engine, name);
      ASSERT_NE(sprite->texture(), nullptr);
      sprite->setAnchorPoint({0, 0});
      sprite->setPosition({x, 100});
      x += 250;
      scene->addChild(std::move(sprite));
    }
    const engine::Node& root = *scene;
    game.engine.director().runWithScene(std::move(scene));
    EXPECT_EQ(root.children()[1]->contentSize(), (engine::Size{6, 4})) << "a packed picture keeps its own size";
    for (int round = 0; round < 2; ++round) {
      game.step();
      const auto& calls = game.backend.lastFrameCalls();
      ASSERT_EQ(calls.size(), 2u) << "the three small pictures in one call, the large one in another";
      EXPECT_EQ(calls[0].vertexCount, 12u);
      EXPECT_NE(calls[0].texture, 0u);
      const auto& v = game.backend.lastFrameVertices();
      // Each quad's texture rectangle, scaled by the page's width (512), is its picture's own size.
      const float sizes[3][2] = {{8, 8}, {6, 4}, {10, 3}};
      for (int q = 0; q < 3; ++q) {
        EXPECT_FLOAT_EQ((v[q * 4 + 1].u - v[q * 4].u) * engine::PicturePage::kWidth, sizes[q][0]) << q;
        EXPECT_GT(v[q * 4].u, 0.0f) << "inside its border";
      }
      EXPECT_EQ(v[12].u, 0.0f) << "the large picture is its own texture";
      EXPECT_EQ(v[13].u, 1.0f);
      // After a device reset the page is made again, and the old texture is given back.
      const std::size_t live = game.backend.liveTextures();
      const engine::TextureId page = calls[0].texture;
      game.engine.textureCache().reloadAllTextures();
      game.step();
      EXPECT_EQ(game.backend.liveTextures(), live);
      EXPECT_NE(game.backend.lastFrameCalls()[0].texture, page);
    }
  }
}

// The frame's step readies what the draw walk is about to draw, so it must find the same pictures in the same
// order: children below the node first, then the node, then the rest, nothing of an invisible subtree, and a
// button's selected picture while it is held.
TEST(TextureCache, TheFramesStepFindsThePicturesTheDrawWalkDrawsInItsOrder) {
  const char* const kNames[] = {"back.png", "body.png", "under.png", "hidden.png", "on.png", "held.png", "top.png"};
  TestPictures pictures;
  for (const char* name : kNames) pictures.write(name, 4, 4);
  HeadlessGame game({.assets = pictures.folder()});
  engine::Engine& engine = game.engine;
  auto scene = std::make_unique<engine::Scene>(engine);
  scene->addChild(engine::Sprite::create(engine, "back.png"), -1);
  engine::Sprite* body = scene->addChild(engine::Sprite::create(engine, "body.png"));
  body->addChild(engine::Sprite::create(engine, "under.png"), -2);
  engine::Sprite* hidden = body->addChild(engine::Sprite::create(engine, "hidden.png"), 1);
  hidden->setVisible(false);
  hidden->addChild(engine::Sprite::create(engine, "top.png"));  // inside the invisible one: not drawn
  engine::MenuItem* button = scene->addChild(engine::MenuItem::create(engine, "on.png", "held.png", nullptr));
  scene->addChild(engine::Sprite::create(engine, "top.png"), 5);

  std::map<engine::TextureId, std::string> nameOf;
  for (const char* name : kNames) nameOf[engine.textureCache().load(name)->id] = name;
  const auto drawnNames = [&](const engine::Scene& root) {
    engine::RenderQueue queue;
    root.visit(queue, engine::Affine{});
    std::vector<std::string> names;
    for (const engine::QuadRun& run : queue.runs())
      for (std::uint32_t v = 0; v < run.vertexCount; v += 4) names.push_back(nameOf.at(run.texture));
    return names;
  };
  const auto collectedNames = [](const engine::Scene& root) {
    std::vector<const engine::Texture*> collected;
    root.collectPictures(collected);
    std::vector<std::string> names;
    for (const engine::Texture* texture : collected) names.push_back(texture->source);
    return names;
  };
  const std::vector<std::string> expected = {"back.png", "under.png", "body.png", "on.png", "top.png"};
  EXPECT_EQ(collectedNames(*scene), expected);
  EXPECT_EQ(drawnNames(*scene), expected);
  button->select();
  const std::vector<std::string> held = {"back.png", "under.png", "body.png", "held.png", "top.png"};
  EXPECT_EQ(collectedNames(*scene), held);
  EXPECT_EQ(drawnNames(*scene), held);
}

// Drawing only reads: a picture still with the decoder draws nothing from a bare draw walk, uploads nothing there,
// and is drawn once the frame's step has made it ready.
TEST(TextureCache, TheDrawWalkUploadsNothingAndTheFramesStepMakesItsPicturesReady) {
  TestPictures pictures;
  pictures.write("alone.png", 16, 16);
  const std::vector<std::string> packed = {pictures.write("a.png", 8, 8), pictures.write("b.png", 6, 4)};
  HeadlessGame game({.assets = pictures.folder()});
  engine::Engine& engine = game.engine;
  engine.textureCache().setLoading({.decodeThreads = 2});
  engine.textureCache().packTogether(packed);
  engine::Scene scene(engine);
  for (const char* name : {"alone.png", "a.png", "b.png"}) scene.addChild(engine::Sprite::create(engine, name));
  engine::RenderQueue queue;
  scene.visit(queue, engine::Affine{});
  EXPECT_EQ(queue.quadCount(), 0u) << "nothing is ready before the step";
  EXPECT_EQ(game.backend.texturesCreated(), 0u);
  engine.textureCache().prepareFrame(&scene);
  EXPECT_EQ(game.backend.texturesCreated(), 2u) << "the lone picture and the page";
  queue.clear();
  scene.visit(queue, engine::Affine{});
  ASSERT_EQ(queue.runs().size(), 2u);
  EXPECT_EQ(queue.runs()[1].vertexCount, 8u) << "both packed pictures from their page";
  engine.textureCache().prepareFrame(&scene);
  EXPECT_EQ(game.backend.texturesCreated(), 2u) << "nothing more to do on a steady frame";
}

// However pictures are decoded, a page whose pictures come in over the frames of a fade is made once, on the first
// frame that shows it, with every picture in it.
TEST(TextureCache, APageIsMadeOnceWhenFirstShown) {
  TestPictures pictures;
  pictures.write("first.png", 16, 16);
  const std::vector<std::string> packed = {pictures.write("a.png", 8, 8, 0xff0000ffu), pictures.write("b.png", 6, 4),
                                           pictures.write("c.png", 10, 3)};
  for (const int threads : {0, 1, 3}) {
    SCOPED_TRACE(threads);
    HeadlessGame game({.assets = pictures.folder()});
    engine::Engine& engine = game.engine;
    engine.textureCache().setLoading({.decodeThreads = threads});
    auto first = std::make_unique<engine::Scene>(engine);
    first->addChild(engine::Sprite::create(engine, "first.png"));
    engine.director().runWithScene(std::move(first));
    game.step();
    engine.textureCache().packTogether(packed);
    auto next = std::make_unique<engine::Scene>(engine);
    for (const std::string& name : packed) next->addChild(engine::Sprite::create(engine, name));
    engine.director().replaceScene(std::move(next), 1.0f);
    game.step(70);  // the fade and a few frames after it
    ASSERT_FALSE(engine.director().isInTransition());
    EXPECT_EQ(game.backend.texturesCreated(), 2u) << "the first picture, then the page once";
    const auto& calls = game.backend.lastFrameCalls();
    ASSERT_EQ(calls.size(), 1u) << "the three packed pictures in one call";
    EXPECT_EQ(calls[0].vertexCount, 12u);
    EXPECT_NE(calls[0].texture, 0u);
  }
}

// The pixels of every picture held count against a budget, from the header on: a picture that would take them past
// it is refused with one line, and pictures let go give their room back; with decoding at load or on threads.
TEST(TextureCache, PicturesHeldTogetherStayWithinTheirBudget) {
  TestPictures pictures;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) pictures.write(name, 256, 256);
  constexpr std::size_t kPicture = 256 * 256 * 4;
  for (const int threads : {0, 2}) {
    SCOPED_TRACE(threads);
    HeadlessGame game({.assets = pictures.folder()});
    engine::TextureCache& cache = game.engine.textureCache();
    cache.setLoading({.decodeThreads = threads, .keptBytes = 0, .pictureBytes = 4 * kPicture});
    std::vector<std::unique_ptr<engine::Sprite>> shown;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
      shown.push_back(engine::Sprite::create(game.engine, name));
    EXPECT_EQ(cache.pictureBytesTaken(), 4 * kPicture);
    game.engine.log().clearLines();
    const auto refused = engine::Sprite::create(game.engine, "e.png");
    EXPECT_EQ(refused->texture(), nullptr);
    ASSERT_EQ(game.engine.log().lines().size(), 1u);
    EXPECT_EQ(game.engine.log().lines()[0],
              "cannot load picture \"e.png\": its 256 x 256 pixels (256 KB) would take the pictures held past 1 MB "
              "(1 MB now)");
    EXPECT_EQ(cache.pictureBytesTaken(), 4 * kPicture) << "a refused picture takes nothing";
    shown.pop_back();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.pictureBytesTaken(), 3 * kPicture);
    EXPECT_NE(engine::Sprite::create(game.engine, "a.png")->texture(), nullptr) << "one held already costs nothing";
  }
}

// Pictures kept for a screen the back key may bring again give way to the pictures a screen shows now; pictures
// decoded ahead never push out kept ones.
TEST(TextureCache, KeptPicturesMakeRoomForTheOnesShownNow) {
  TestPictures pictures;
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) pictures.write(name, 256, 256);
  constexpr std::size_t kPicture = 256 * 256 * 4;
  HeadlessGame game({.assets = pictures.folder()});
  engine::TextureCache& cache = game.engine.textureCache();
  cache.setLoading({.decodeThreads = 1, .keptBytes = 4 * kPicture, .pictureBytes = 2 * kPicture});
  engine::Sprite::create(game.engine, "a.png");
  engine::Sprite::create(game.engine, "b.png");
  cache.removeUnusedTextures();
  EXPECT_EQ(cache.bytesKept(), 2 * kPicture);
  cache.preload({"c.png"});
  EXPECT_EQ(cache.bytesKept(), 2 * kPicture) << "the preload was not let in";
  game.engine.log().clearLines();
  const auto shown = engine::Sprite::create(game.engine, "d.png");
  EXPECT_NE(shown->texture(), nullptr);
  EXPECT_TRUE(game.engine.log().lines().empty()) << game.engine.log().lines().front();
  EXPECT_EQ(cache.bytesKept(), 0u);
  EXPECT_EQ(cache.pictureBytesTaken(), kPicture);
}

// Pictures larger than the game's own may not take the budget's last quarter: it stays for pictures of the game's
// sizes, whatever oversized ones came first.
TEST(TextureCache, OversizedPicturesLeaveAQuarterOfTheBudgetToTheGamesSizes) {
  TestPictures pictures;
  for (const char* name : {"big1.png", "big2.png", "big3.png"}) pictures.write(name, 1100, 1000);  // 4.2 MB each
  for (const char* name : {"small1.png", "small2.png"}) pictures.write(name, 1024, 768);           // 3 MB each
  HeadlessGame game({.assets = pictures.folder()});
  game.engine.textureCache().setLoading({.decodeThreads = 0, .keptBytes = 0, .pictureBytes = 16u << 20});
  std::vector<std::unique_ptr<engine::Sprite>> shown;
  for (const char* name : {"big1.png", "big2.png", "big3.png", "small1.png", "small2.png"})
    shown.push_back(engine::Sprite::create(game.engine, name));
  const auto loaded = [&](std::size_t i) { return shown[i]->texture() != nullptr; };
  EXPECT_TRUE(loaded(0) && loaded(1));
  EXPECT_FALSE(loaded(2)) << "three would pass 12 MB, three quarters of the budget";
  EXPECT_TRUE(loaded(3) && loaded(4)) << "the last quarter holds the pictures of the game's sizes";
  ASSERT_EQ(game.engine.log().lines().size(), 1u);
  EXPECT_NE(game.engine.log().lines()[0].find("\"big3.png\": its 1100 x 1000 pixels (4 MB) would take the pictures "
                                              "held past 12 MB, the most for pictures over 4 MB"),
            std::string::npos)
      << game.engine.log().lines()[0];
}

}  // namespace

namespace {

// The policy alone: the kept pictures' bytes stay within the limit, the oldest released going first, and a
// picture kept again (released, used, released) counts once, as the newest.
TEST(KeptPictures, TheOldestGoFirstUntilTheKeptFitTheirLimit) {
  engine::KeptPictures kept;
  kept.setLimit(100);
  kept.keep("a.png", 40);
  kept.keep("b.png", 40);
  kept.keep("a.png", 40);
  EXPECT_EQ(kept.bytes(), 80u) << "kept again, counted once";
  EXPECT_FALSE(kept.oldestOverLimit());
  kept.keep("c.png", 40);
  EXPECT_EQ(kept.oldestOverLimit(), "b.png") << "a.png was kept again after it";
  EXPECT_FALSE(kept.oldestOverLimit());
  EXPECT_TRUE(kept.forget("c.png"));
  EXPECT_FALSE(kept.forget("c.png"));
  EXPECT_TRUE(kept.holds("a.png"));
  EXPECT_EQ(kept.bytes(), 40u);
  EXPECT_EQ(kept.oldest(), "a.png");
  EXPECT_FALSE(kept.oldest());
  EXPECT_EQ(kept.bytes(), 0u);
}

}  // namespace
