// Pictures fed from outside (the browser's page downloads and decodes them): a sprite has its size when it is made,
// a screen that holds a picture not arrived yet says so (its host holds the frames), a picture that cannot be had is
// reported once when drawn (and never again, whatever devices are lost), and after a lost device the pictures are
// asked for again.

#include <gtest/gtest.h>

#include "engine/picture_feed.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/headless_game.h"
#include "support/test_pictures.h"

namespace {

using testing_support::HeadlessGame;
using testing_support::TestPictures;

// Runs a game whose texture cache gets its pictures from a PictureFeed, with the test in the place
// of the page that downloads them. Making a sprite or preloading sends a path to the feed's
// callback, which only records it in wanted; nothing arrives until the test calls deliver with
// that same path. Between the two steps the tests ask the cache whether a screen is waiting, and
// afterwards they step the game and read the draw calls or the log.
struct FedGame {
  explicit FedGame(const TestPictures& pictures, std::size_t keptBytes = 0) : game({.assets = pictures.folder()}) {
    // The callback holds this object's address, so a FedGame must stay where it was made and not
    // be copied or moved.
    auto owned = std::make_unique<engine::PictureFeed>([this](const std::string& path) { wanted.push_back(path); });
    // Taken before ownership passes to the cache; the pointer is good for as long as the cache
    // keeps the feed.
    feed = owned.get();
    game.engine.textureCache().setLoading({.keptBytes = keptBytes}, std::move(owned));
  }
  // Shows a scene of one sprite of `name`.
  engine::Sprite& show(const std::string& name) {
    auto scene = std::make_unique<engine::Scene>(game.engine);
    auto sprite = engine::Sprite::create(game.engine, name);
    // The reference is taken before the sprite moves into the scene, and is valid while that scene
    // lives.
    engine::Sprite& held = *sprite;
    sprite->setPosition({50, 50});
    scene->addChild(std::move(sprite));
    game.engine.director().runWithScene(std::move(scene));
    return held;
  }
  // The feed knows a picture by this full path, so deliveries must use it and not the bare name.
  std::string path(const std::string& name) const { return (game.engine.assetRoot() / name).string(); }
  int reports(const std::string& start) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this counts
    // lines that begin with the given text.
    for (const std::string& line : game.engine.log().lines()) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }

  HeadlessGame game;
  engine::PictureFeed* feed = nullptr;
  std::vector<std::string> wanted;
};

engine::Image pixels(int width, int height) {
  // Four bytes a pixel, all 200; 40 by 10 gives 1600 bytes. The cast comes first so that the
  // product is computed in size_t rather than int.
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
}

TEST(PictureFeed, ASpriteHasItsSizeAtOnceAndItsPictureWhenDelivered) {
  TestPictures pictures;
  pictures.write("wide.png", 40, 10);
  FedGame fed(pictures);
  engine::TextureCache& cache = fed.game.engine.textureCache();
  const engine::Sprite& sprite = fed.show("wide.png");
  // Nothing has been delivered yet: the size comes from the picture file, not from decoded pixels.
  EXPECT_EQ(sprite.contentSize(), (engine::Size{40, 10}));
  EXPECT_EQ(fed.wanted, std::vector<std::string>{fed.path("wide.png")});
  EXPECT_TRUE(cache.waitingForPictures()) << "its screen holds a picture that has not arrived";
  fed.feed->deliver(fed.path("wide.png"), pixels(40, 10), {});
  EXPECT_FALSE(cache.waitingForPictures());
  fed.game.step();
  ASSERT_EQ(fed.game.backend.lastFrameCalls().size(), 1u);
  EXPECT_NE(fed.game.backend.lastFrameCalls()[0].texture, 0u) << "drawn with its texture";
  EXPECT_EQ(fed.reports("cannot load picture"), 0);
}

TEST(PictureFeed, APictureThatCannotBeHadIsReportedOnceWhenDrawnAndNothingWaitsForIt) {
  TestPictures pictures;
  pictures.write("gone.png", 8, 8);
  pictures.write("other.png", 8, 8);
  // Not arrived, failed, or arrived with another size than its header's: each one line, naming it, once drawn.
  struct Case {
    const char* what;
    std::optional<engine::Image> image;
    std::string error;
    std::string report;
  };
  for (const Case& c : {Case{"failed", std::nullopt, "could not be downloaded: 404",
                             "cannot load picture \"gone.png\": could not be downloaded: 404"},
                        Case{"another size", pixels(4, 4), "",
                             "cannot load picture \"gone.png\": the picture's size is not the one its header gives"}}) {
    SCOPED_TRACE(c.what);
    FedGame fed(pictures);
    fed.show("gone.png");
    fed.feed->deliver(fed.path("gone.png"), c.image, c.error);
    EXPECT_FALSE(fed.game.engine.textureCache().waitingForPictures());
    fed.game.step(3);
    EXPECT_EQ(fed.reports("cannot load picture"), 1);
    EXPECT_EQ(fed.reports(c.report), 1);
    // A lost device neither asks for it again nor reports it again.
    for (int lost = 0; lost < 2; ++lost) {
      fed.game.engine.textureCache().reloadAllTextures();
      fed.game.step(2);
    }
    EXPECT_EQ(fed.wanted.size(), 1u);
    EXPECT_EQ(fed.reports("cannot "), 1);
  }
}

TEST(PictureFeed, OnlyPicturesAScreenHoldsAreWaitedFor) {
  TestPictures pictures;
  pictures.write("shown.png", 8, 8);
  pictures.write("board.png", 8, 8);
  FedGame fed(pictures, std::size_t{1} << 20);
  engine::TextureCache& cache = fed.game.engine.textureCache();
  cache.preload({"board.png"});
  EXPECT_EQ(fed.wanted.size(), 1u) << "a preloaded picture is asked for";
  EXPECT_FALSE(cache.waitingForPictures()) << "but no screen shows it";
  fed.show("shown.png");
  EXPECT_TRUE(cache.waitingForPictures());
  fed.feed->deliver(fed.path("shown.png"), pixels(8, 8), {});
  // board.png is still undelivered here, so the answer depends on what the screen holds and not on
  // every open request.
  EXPECT_FALSE(cache.waitingForPictures());
}

TEST(PictureFeed, AfterALostDeviceThePicturesAreAskedForAgain) {
  TestPictures pictures;
  pictures.write("scene.png", 16, 16);
  FedGame fed(pictures);
  engine::TextureCache& cache = fed.game.engine.textureCache();
  fed.show("scene.png");
  fed.feed->deliver(fed.path("scene.png"), pixels(16, 16), {});
  fed.game.step();
  // Kept so that the check below counts only the textures made after the reload.
  const std::uint64_t created = fed.game.backend.texturesCreated();
  cache.reloadAllTextures();
  // The first request and the new one. The reload asks at once, without a frame being stepped.
  EXPECT_EQ(fed.wanted.size(), 2u) << "asked for again";
  EXPECT_TRUE(cache.waitingForPictures());
  fed.feed->deliver(fed.path("scene.png"), pixels(16, 16), {});
  fed.game.step();
  EXPECT_EQ(fed.game.backend.texturesCreated(), created + 1);
  ASSERT_EQ(fed.game.backend.lastFrameCalls().size(), 1u);
  EXPECT_NE(fed.game.backend.lastFrameCalls()[0].texture, 0u);
}

}  // namespace
