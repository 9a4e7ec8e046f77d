// Pictures load once by name; a damaged or missing one is reported once and leaves an empty node.

#include <gtest/gtest.h>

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

}  // namespace
