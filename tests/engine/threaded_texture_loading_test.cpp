// With decode threads, a picture's size is known when it is loaded and its pixels are uploaded by the time a
// node draws it; a picture whose pixels do not decode is reported once, when drawn; released pictures are kept
// within their byte budget, and preloaded ones are there for a screen that opens without a fade.

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TestPictures;

constexpr engine::TextureLoading kThreads{.decodeThreads = 2, .keptBytes = 0};

TEST(ThreadedTextureLoading, SizeAtOnceAndPixelsBeforeTheFirstFrameThatDrawsThem) {
  TestPictures pictures;
  pictures.write("wide.png", 40, 10);
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    HeadlessGame game({.assets = pictures.folder()});
    game.engine.textureCache().setLoading({.decodeThreads = threads});
    auto scene = std::make_unique<engine::Scene>(game.engine);
    auto sprite = engine::Sprite::create(game.engine, "wide.png");
    EXPECT_EQ(sprite->contentSize(), (engine::Size{40, 10})) << "the size comes from the header";
    sprite->setPosition({100, 100});
    scene->addChild(std::move(sprite));
    game.engine.director().runWithScene(std::move(scene));
    game.step();
    ASSERT_EQ(game.backend.lastFrameCalls().size(), 1u);
    EXPECT_NE(game.backend.lastFrameCalls()[0].texture, 0u) << "drawn with its texture, not as a plain quad";
    EXPECT_EQ(game.backend.texturesCreated(), 1u);
  }
}

TEST(ThreadedTextureLoading, PixelsThatDoNotDecodeAreReportedOnceWhenDrawn) {
  TestPictures pictures;
  pictures.write("good.png", 8, 8);
  // A whole header (signature, IHDR of 8 x 8, a CRC of zeros) and nothing after it: the size reads, the pixels
  // do not.
  const std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0\0\0\0\0", 33);
  pictures.writeBytes("cut.png", header);
  HeadlessGame game({.assets = pictures.folder()});
  game.engine.textureCache().setLoading(kThreads);
  auto scene = std::make_unique<engine::Scene>(game.engine);
  auto cut = engine::Sprite::create(game.engine, "cut.png");
  EXPECT_EQ(cut->contentSize(), (engine::Size{8, 8}));
  scene->addChild(std::move(cut));
  game.engine.director().runWithScene(std::move(scene));
  game.step(3);
  int reports = 0;
  for (const std::string& line : game.engine.log().lines())
    reports += line.rfind("cannot load picture \"cut.png\": ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(reports, 1) << "reported once, on its first frame";
  for (const auto& call : game.backend.lastFrameCalls()) EXPECT_NE(call.texture, 0u) << "no plain quad in its place";
  EXPECT_NE(engine::Sprite::create(game.engine, "good.png")->texture(), nullptr);
}

TEST(ThreadedTextureLoading, ReleasedPicturesAreKeptWithinTheirBudgetAndPreloadedOnesWait) {
  TestPictures pictures;
  for (const char* name : {"a.png", "b.png", "c.png", "board.png"}) pictures.write(name, 16, 16);  // 1 KiB each
  HeadlessGame game({.assets = pictures.folder()});
  engine::TextureCache& cache = game.engine.textureCache();
  cache.setLoading({.decodeThreads = 2, .keptBytes = 2 * 16 * 16 * 4});
  cache.preload({"board.png"});
  EXPECT_FALSE(cache.contains("board.png")) << "preloaded, not in use";
  EXPECT_EQ(cache.bytesKept(), 16u * 16 * 4);
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    game.engine.director().runWithScene(std::make_unique<engine::Scene>(game.engine));
    game.engine.director().runningScene()->addChild(engine::Sprite::create(game.engine, name));
    game.step();
    cache.removeUnusedTextures();  // as the director does when it releases a scene
  }
  // Kept: the newest two of board, a, b and c (the oldest go first).
  EXPECT_EQ(cache.bytesKept(), 2u * 16 * 16 * 4);
  const std::uint64_t created = game.backend.texturesCreated();
  auto again = engine::Sprite::create(game.engine, "c.png");
  EXPECT_EQ(game.backend.texturesCreated(), created) << "c was kept: nothing decoded or made again";
  EXPECT_TRUE(cache.contains("c.png"));
  EXPECT_LE(cache.bytesKept(), 2u * 16 * 16 * 4);
}

}  // namespace
