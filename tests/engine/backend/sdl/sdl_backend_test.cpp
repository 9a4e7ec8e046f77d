// What the SDL backend puts on the screen: the engine's nodes transformed, tinted, faded, blended, batched,
// letterboxed into the window, and drawn again after the render device was reset. CTest runs every case twice:
// drawn in software (the dummy video driver's software renderer only shows the frames) and drawn by SDL's GL
// renderer (HO_TEST_RENDERER=opengl). A case that holds for one drawing only says which in its name.

#include "engine/backend/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "support/sdl_window_fixture.h"
#include "support/test_pictures.h"
#include "tools/allocation_counter/allocation_counter.h"

namespace {

using host_testing::Pixel;
using host_testing::SdlWindowTest;

// A picture whose left half is one colour and right half another, so that a turn shows.
void writeHalves(const std::filesystem::path& file, int w, int h, SDL_Color left, SDL_Color right) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
  SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

class SdlBackendTest : public SdlWindowTest {
 protected:
  // A scene with one layer, shown at once.
  engine::Layer* showLayer() {
    auto scene = engine::Scene::create(*game);
    engine::Layer* layer = scene->addChild(std::make_unique<engine::Layer>(*game));
    game->director().runWithScene(std::move(scene));
    return layer;
  }

  testing_support::TestPictures pictures;
};

void expectNear(Pixel got, Pixel want, const char* where) {
  EXPECT_NEAR(got.r, want.r, 3) << where;
  EXPECT_NEAR(got.g, want.g, 3) << where;
  EXPECT_NEAR(got.b, want.b, 3) << where;
}

// A 20 x 10 picture, red on the left and blue on the right, turned 90 degrees clockwise, doubled and half
// transparent, in a 200 x 100 frame shown three times larger in a 600 x 400 window (bars above and below).
TEST_F(SdlBackendTest, TurnedScaledHalfTransparentPictureLandsOnTheRightPixels) {
  writeHalves(pictures.folder() / "halves.png", 20, 10, {255, 0, 0, 255}, {0, 0, 255, 255});
  open(600, 400, 200, 100, pictures.folder());
  engine::Layer* layer = showLayer();
  auto sprite = engine::Sprite::create(*game, "halves.png");
  sprite->setPosition(100, 50);
  sprite->setRotation(90);
  sprite->setScale(2);
  sprite->setOpacity(128);
  layer->addChild(std::move(sprite));
  frames(1);
  const engine::Image shot = screenshot();
  ASSERT_EQ(shot.width, 600);
  ASSERT_EQ(shot.height, 400);

  // Window point (x, y) is pixel (3x, 50 + 3 (100 - y)). The turned picture covers x 90..110, y 30..70,
  // its left (red) half on top.
  const auto pixel = [&](float x, float y) {
    return at(shot, static_cast<int>(3 * x), static_cast<int>(50 + 3 * (100 - y)));
  };
  struct Case {
    const char* where;
    float x, y;
    Pixel want;
  };
  const Case cases[] = {
      {"upper half is the left (red) half, at half opacity", 106, 66, {128, 0, 0}},
      {"upper half, other side", 94, 66, {128, 0, 0}},
      {"lower half is the right (blue) half", 106, 34, {0, 0, 128}},
      {"beside the turned picture (inside it were it not turned)", 115, 50, {0, 0, 0}},
      {"above it (inside it were it not doubled... nor turned)", 100, 74, {0, 0, 0}},
  };
  for (const Case& c : cases) expectNear(pixel(c.x, c.y), c.want, c.where);
  expectNear(at(shot, 300, 20), {0, 0, 0}, "the bar above the frame");
  expectNear(at(shot, 300, 380), {0, 0, 0}, "the bar below the frame");
}

// A full-window picture, upright at 1:1, is copied pixel for pixel (large triangles are not good enough).
TEST_F(SdlBackendTest, UprightFullWindowPictureIsCopiedExactly) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  auto* bytes = static_cast<std::uint8_t*>(s->pixels);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      std::uint8_t* p = bytes + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(x / 4);
      p[1] = static_cast<std::uint8_t>(y / 3);
      p[2] = static_cast<std::uint8_t>((x ^ y) & 255);
      p[3] = 255;
    }
  ASSERT_EQ(IMG_SavePNG(s, (pictures.folder() / "gradient.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  open(1024, 768, 1024, 768, pictures.folder());
  showLayer()->addChild(engine::Sprite::create(*game, "gradient.png"))->setPosition(512, 384);
  frames(1);
  std::string error;
  const auto picture = engine::loadImageFile((pictures.folder() / "gradient.png").string(), error);
  ASSERT_TRUE(picture) << error;
  const engine::Image shot = screenshot();
  EXPECT_TRUE(shot.rgba == picture->rgba);
}

// The fade to the next scene darkens the old one with a black quad: half way into its first half, half black.
TEST_F(SdlBackendTest, FadeDarkensTheOutgoingSceneThenShowsTheIncomingOne) {
  pictures.write("white.png", 64, 64, 0xffffffffu);
  pictures.write("green.png", 64, 64, 0x00ff00ffu);
  open(64, 64, 64, 64, pictures.folder());
  showLayer()->addChild(engine::Sprite::create(*game, "white.png"))->setPosition(32, 32);
  frames(1);
  expectNear(at(screenshot(), 32, 32), {255, 255, 255}, "before the fade");

  auto next = engine::Scene::create(*game);
  next->addChild(std::make_unique<engine::Layer>(*game))
      ->addChild(engine::Sprite::create(*game, "green.png"))
      ->setPosition(32, 32);
  game->director().replaceScene(std::move(next), 1.0f);
  frames(15);  // a quarter of a second: half way to black
  expectNear(at(screenshot(), 32, 32), {127, 127, 127}, "half way to black");
  frames(15);
  expectNear(at(screenshot(), 32, 32), {0, 0, 0}, "black in the middle of the fade");
  frames(31);
  expectNear(at(screenshot(), 32, 32), {0, 255, 0}, "the incoming scene after the fade");
}

// Particles add their light; plain colour quads need no texture; one call per run of one texture.
TEST_F(SdlBackendTest, AdditiveQuadsAddUpAndEachRunIsOneDrawCall) {
  open(100, 100, 100, 100, pictures.folder());
  const auto quad = [](float x0, float y0, float x1, float y1, std::uint8_t r, std::uint8_t a) {
    return std::vector<engine::Vertex>{
        {x0, y0, 0, 1, r, 0, 0, a}, {x1, y0, 1, 1, r, 0, 0, a}, {x1, y1, 1, 0, r, 0, 0, a}, {x0, y1, 0, 0, r, 0, 0, a}};
  };
  std::vector<engine::Vertex> added = quad(0, 0, 60, 100, 100, 255);
  const auto second = quad(40, 0, 100, 100, 100, 255);
  added.insert(added.end(), second.begin(), second.end());
  const auto dark = quad(0, 80, 100, 100, 0, 128);

  drawing().beginFrame({100, 100});
  drawing().drawQuads(0, engine::Blend::Additive, added);
  drawing().drawQuads(0, engine::Blend::Normal, dark);
  drawing().endFrame();
  const engine::Image shot = screenshot();
  EXPECT_EQ(backend->lastDrawCalls(), 2u);
  expectNear(at(shot, 20, 50), {100, 0, 0}, "one additive quad");
  expectNear(at(shot, 50, 50), {200, 0, 0}, "two additive quads overlapping");
  expectNear(at(shot, 50, 10), {100, 0, 0}, "black at half opacity over the overlap (top rows)");
}

// Pictures and quads handed to the backend directly, as the engine hands them over. A pattern, opaque:
engine::Image picture(int w, int h) {
  engine::Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>(y * 5 + 40);
      p[2] = static_cast<std::uint8_t>((x * 13) ^ (y * 3));
      p[3] = 255;
    }
  return image;
}

engine::Image plain(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  engine::Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

// A w x h quad centred on (cx, cy), turned by `degrees`, corners from the bottom-left, the whole picture on it.
std::vector<engine::Vertex> quadAt(float cx, float cy, float w, float h, float degrees = 0,
                                   engine::Vertex tint = {0, 0, 0, 0, 255, 255, 255, 255}) {
  const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
  const float corners[4][4] = {
      {-w / 2, -h / 2, 0, 1}, {w / 2, -h / 2, 1, 1}, {w / 2, h / 2, 1, 0}, {-w / 2, h / 2, 0, 0}};
  std::vector<engine::Vertex> quad;
  for (const auto& k : corners)
    quad.push_back({cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c, k[2], k[3], tint.r, tint.g, tint.b, tint.a});
  return quad;
}

// The drawing is chosen when the window opens: in software where SDL's renderer is not accelerated (the software
// renderer), through the renderer where it is (GL), or as asked. Each way, a picture at its own size is copied onto
// whole pixels.
TEST_F(SdlBackendTest, EitherDrawingCopiesAPictureAtItsOwnSizeExactly) {
  const engine::Image gradient = picture(97, 61);
  // Automatic draws in software exactly where SDL's renderer is its software one (the dummy driver's only one),
  // whichever drivers the environment names.
  for (const engine::DrawingChoice choice : {engine::DrawingChoice::Software, engine::DrawingChoice::Automatic}) {
    SCOPED_TRACE(testing::Message() << "choice " << static_cast<int>(choice));
    game.reset();
    open(128, 96, 128, 96, pictures.folder(), choice);
    EXPECT_EQ(backend->drawsInSoftware(),
              choice == engine::DrawingChoice::Software || backend->rendererName() == "software")
        << "on SDL's " << backend->rendererName() << " renderer";
    const engine::TextureId id = drawing().createTexture(gradient);
    // Between pixels (x 15.8, y 17.7 from the top-left): it lands on the nearest whole ones, x 16 and y 18.
    const auto quad = quadAt(64.3f, 47.8f, 97, 61);
    drawing().beginFrame({128, 96});
    drawing().drawQuads(id, engine::Blend::Normal, quad);
    drawing().endFrame();
    const engine::Image shot = screenshot();
    int wrong = 0;
    for (int y = 0; y < 61; ++y)
      for (int x = 0; x < 97; ++x)
        for (int k = 0; k < 3; ++k)
          wrong += shot.rgba[((18 + y) * 128 + 16 + x) * 4 + k] != gradient.rgba[(y * 97 + x) * 4 + k] ? 1 : 0;
    EXPECT_EQ(wrong, 0) << "bytes unlike the picture's";
    expectNear(at(shot, 15, 48), {0, 0, 0}, "left of the picture");
    expectNear(at(shot, 113, 48), {0, 0, 0}, "right of it");
  }
}

// A picture stretched and then, in the same frame, copied at its own size: the stretched one is filtered (a ramp
// from black to white), not repeated pixel by pixel, and the copy is the picture's two texels.
TEST_F(SdlBackendTest, APictureStretchedAndCopiedInOneFrameIsFilteredWhereStretched) {
  open(64, 32, 64, 32, pictures.folder());
  const engine::TextureId id = drawing().createTexture({2, 1, {0, 0, 0, 255, 255, 255, 255, 255}});
  const auto stretched = quadAt(32, 24, 64, 16),
             copied = quadAt(32, 4.5f, 2, 1);  // rows 0..16; pixels 31, 32 of row 27
  drawing().beginFrame({64, 32});
  drawing().drawQuads(id, engine::Blend::Normal, stretched);
  drawing().drawQuads(id, engine::Blend::Normal, copied);
  drawing().endFrame();
  const engine::Image shot = screenshot();
  int greys = 0;
  for (int x = 0; x < 64; ++x) greys += at(shot, x, 8).g > 20 && at(shot, x, 8).g < 235 ? 1 : 0;
  EXPECT_GT(greys, 16) << "a ramp between the two texels, not two halves";
  expectNear(at(shot, 31, 27), {0, 0, 0}, "the copy's black texel");
  expectNear(at(shot, 32, 27), {255, 255, 255}, "the copy's white texel");
}

// Letterboxed, the frame shows nothing of what lies outside it: a picture half across the frame's left edge
// leaves the bar beside it black.
TEST_F(SdlBackendTest, NothingIsDrawnInTheBars) {
  pictures.write("white.png", 40, 40, 0xffffffffu);
  open(300, 100, 100, 100, pictures.folder());  // bars of 100 pixels left and right
  showLayer()->addChild(engine::Sprite::create(*game, "white.png"))->setPosition(0, 50);
  frames(1);
  const engine::Image shot = screenshot();
  expectNear(at(shot, 110, 50), {255, 255, 255}, "the picture's half inside the frame");
  expectNear(at(shot, 90, 50), {0, 0, 0}, "its half over the bar");
  expectNear(at(shot, 99, 50), {0, 0, 0}, "the bar's last column");
  expectNear(at(shot, 100, 50), {255, 255, 255}, "the frame's first column");
}

// Two pictures at their own size, one over the other on whole pixels: the window holds exactly the two pictures'
// pixels, on either drawing.
TEST_F(SdlBackendTest, OpaquePictureOverAnotherLandsPixelForPixel) {
  open(64, 64, 64, 64, pictures.folder());
  const engine::Image under = plain(64, 64, 10, 200, 30, 255), over = picture(32, 24);
  const engine::TextureId underId = drawing().createTexture(under), overId = drawing().createTexture(over);
  const auto below = quadAt(32, 32, 64, 64), above = quadAt(24, 36, 32, 24);  // pixels x 8..40, y 16..40
  drawing().beginFrame({64, 64});
  drawing().drawQuads(underId, engine::Blend::Normal, below);
  drawing().drawQuads(overId, engine::Blend::Normal, above);
  drawing().endFrame();
  const engine::Image shot = screenshot();

  engine::Image want = under;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x)
      for (int k = 0; k < 4; ++k) want.rgba[((16 + y) * 64 + 8 + x) * 4 + k] = over.rgba[(y * 32 + x) * 4 + k];
  ASSERT_EQ(shot.rgba.size(), want.rgba.size());
  int wrong = 0;
  for (std::size_t i = 0; i < want.rgba.size(); ++i) wrong += shot.rgba[i] != want.rgba[i] ? 1 : 0;
  EXPECT_EQ(wrong, 0) << "bytes unlike the pictures'";
}

// Stretched and turned, an opaque picture is filtered the same whether it is blended normally over black or its
// light is added to black.
TEST_F(SdlBackendTest, ScaledAndTurnedOpaquePictureBlendsAsItAdds) {
  open(120, 100, 120, 100, pictures.folder());
  const engine::TextureId id = drawing().createTexture(picture(23, 17));
  for (const float degrees : {0.0f, 17.0f}) {
    const auto quad = quadAt(60.3f, 49.6f, 81.7f, 53.2f, degrees);
    drawing().beginFrame({120, 100});
    drawing().drawQuads(id, engine::Blend::Additive, quad);
    drawing().endFrame();
    const engine::Image added = screenshot();
    drawing().beginFrame({120, 100});
    drawing().drawQuads(id, engine::Blend::Normal, quad);
    drawing().endFrame();
    const engine::Image blended = screenshot();
    EXPECT_TRUE(blended.rgba == added.rgba) << "turned " << degrees;
    EXPECT_NE(at(blended, 60, 50).g, 0) << "the picture is drawn at all";
  }
}

// An opaque picture at opacity 128 lets the one below show through, and so do a picture's transparent pixels; a
// tint multiplies the picture's colours.
TEST_F(SdlBackendTest, TranslucentQuadsTintsAndTransparentPixelsBlend) {
  open(64, 64, 64, 64, pictures.folder());
  const engine::TextureId green = drawing().createTexture(plain(64, 64, 0, 200, 0, 255));
  const engine::TextureId red = drawing().createTexture(plain(16, 16, 250, 0, 0, 255));
  // Left half opaque red, right half transparent blue.
  engine::Image halves = plain(16, 16, 250, 0, 0, 255);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) {
      std::uint8_t* p = &halves.rgba[(y * 16 + x) * 4];
      p[0] = 0, p[2] = 255, p[3] = 0;
    }
  const engine::TextureId holed = drawing().createTexture(halves);

  const auto ground = quadAt(32, 32, 64, 64), faded = quadAt(16, 48, 16, 16, 0, {0, 0, 0, 0, 255, 255, 255, 128});
  const auto holedQuad = quadAt(48, 48, 16, 16), magenta = quadAt(16, 16, 16, 16, 0, {0, 0, 0, 0, 255, 0, 255, 255});
  const auto opaque = quadAt(48, 16, 16, 16);
  drawing().beginFrame({64, 64});
  drawing().drawQuads(green, engine::Blend::Normal, ground);
  drawing().drawQuads(red, engine::Blend::Normal, faded);
  drawing().drawQuads(holed, engine::Blend::Normal, holedQuad);
  drawing().drawQuads(red, engine::Blend::Normal, magenta);
  drawing().drawQuads(red, engine::Blend::Normal, opaque);
  drawing().endFrame();
  const engine::Image shot = screenshot();
  EXPECT_EQ(backend->lastDrawCalls(), 5u);

  // Window point (x, y) is pixel (x, 64 - y).
  expectNear(at(shot, 16, 16), {125, 100, 0}, "red at opacity 128 over green");
  expectNear(at(shot, 44, 16), {250, 0, 0}, "the holed picture's opaque half");
  expectNear(at(shot, 52, 16), {0, 200, 0}, "its transparent half shows the green below");
  expectNear(at(shot, 16, 48), {250, 0, 0}, "tinted with red and blue, red stays");
  expectNear(at(shot, 48, 48), {250, 0, 0}, "opaque, untinted red");
  expectNear(at(shot, 4, 32), {0, 200, 0}, "the green around them");
}

TEST_F(SdlBackendTest, TheEnginesSameTextureRunsBecomeTheDrawCalls) {
  pictures.write("a.png", 8, 8, 0xff0000ffu);
  pictures.write("b.png", 8, 8, 0x0000ffffu);
  open(64, 64, 64, 64, pictures.folder());
  engine::Layer* layer = showLayer();
  for (const char* name : {"a.png", "a.png", "b.png", "a.png", "a.png"})
    layer->addChild(engine::Sprite::create(*game, name))->setPosition(10, 10);
  frames(1);
  backend->present();
  EXPECT_EQ(backend->lastDrawCalls(), 3u) << "a a | b | a a";
}

// A scene of a picture and a text, and what a reset of the render device does to it.
class DeviceResetTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    pictures.write("red.png", 32, 32, 0xff0000ffu);
    open(64, 64, 64, 64, pictures.folder());
    layer = showLayer();
    layer->addChild(engine::Sprite::create(*game, "red.png"))->setPosition(16, 32);
    layer->addChild(engine::Label::create(*game, "Wg", "Arial", 40))->setPosition(48, 32);
    frames(1);
    before = screenshot();
    expectNear(at(before, 16, 32), {255, 0, 0}, "before the reset");
    ASSERT_EQ(backend->liveTextures(), 2u);
  }

  engine::Layer* layer = nullptr;
  engine::Image before;
};

// After a reset the engine makes every texture again; the same scene then shows as before, with none left over.
TEST_F(DeviceResetTest, TheSceneIsDrawnAsBeforeOnceEveryTextureIsMadeAgain) {
  const std::size_t live = backend->liveTextures();
  const std::uint64_t created = backend->texturesCreated();
  backend->dropLostTextures();
  game->textureCache().reloadAllTextures();
  frames(1);
  const engine::Image after = screenshot();
  EXPECT_EQ(backend->liveTextures(), live);
  EXPECT_EQ(backend->texturesCreated(), created + live);
  EXPECT_EQ(after.rgba, before.rgba) << "the picture and the text are back as they were";
  EXPECT_EQ(game->director().runningScene()->children().front().get(), layer);
}

// SDL's renderer loses its textures' pixels: until the engine makes them again, they draw nothing, not garbage.
TEST_F(DeviceResetTest, OnSdlsRendererLostTexturesDrawNothingUntilMadeAgain) {
  if (backend->drawsInSoftware()) GTEST_SKIP() << "drawn in software: the pictures are not the device's";
  backend->dropLostTextures();
  frames(1);
  expectNear(at(screenshot(), 16, 32), {0, 0, 0}, "lost: drawn as nothing");
}

// Drawn in software, pictures live in the backend, not on the device: only the texture frames are shown through
// is lost, and the next frame shows everything as before.
TEST_F(DeviceResetTest, InSoftwareAResetLosesNoPicture) {
  if (!backend->drawsInSoftware()) GTEST_SKIP() << "drawn by SDL's renderer";
  backend->dropLostTextures();
  frames(1);
  EXPECT_EQ(screenshot().rgba, before.rgba);
}

// Text comes from the installed fonts: white glyphs of exactly the measured size, which the label tints.
TEST_F(SdlBackendTest, TextIsMeasuredAndDrawnInWhite) {
  open(64, 64, 64, 64, pictures.folder());
  const engine::Size size = backend->text().measureText("Hidden 10", "Arial", 30);
  const engine::Image image = backend->text().renderText("Hidden 10", "Arial", 30);
  ASSERT_GT(image.width, 0);
  EXPECT_EQ(image.width, static_cast<int>(size.width));
  EXPECT_EQ(image.height, static_cast<int>(size.height));
  EXPECT_GT(size.width, backend->text().measureText("10", "Arial", 30).width);
  int solid = 0, clear = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    if (image.rgba[i + 3] == 255) {
      ++solid;
      EXPECT_EQ(image.rgba[i], 255);
      EXPECT_EQ(image.rgba[i + 2], 255);
    }
    clear += image.rgba[i + 3] == 0 ? 1 : 0;
  }
  EXPECT_GT(solid, 50);
  EXPECT_GT(clear, solid) << "glyphs on transparency";
  EXPECT_TRUE(backend->text().renderText("", "Arial", 30).rgba.empty());
}

TEST_F(SdlBackendTest, ArialIsSetInItsStandInWithoutComplaint) {
  open(64, 64, 64, 64, pictures.folder());
  backend->text().measureText("x", "Arial", 20);
  backend->text().measureText("x", "Arial", 20);
  EXPECT_TRUE(messages.empty()) << messages.front();
  backend->text().measureText("x", "No Such Font Family", 20);
  backend->text().measureText("y", "No Such Font Family", 24);
  ASSERT_EQ(messages.size(), 1u) << "a stand-in is named once per font";
  EXPECT_NE(messages[0].find("\"No Such Font Family\" is not installed"), std::string::npos) << messages[0];
}

}  // namespace

namespace {

// A picture red on its left half and blue on its right, for telling turns apart.
engine::Image halves(int w, int h) {
  engine::Image image = plain(w, h, 255, 0, 0, 255);
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = 0, p[2] = 255;
    }
  return image;
}

// Quads at a picture's own size, turned by quarter turns, faded or not: each half lands where the turn puts it.
TEST_F(SdlBackendTest, QuarterTurnedQuadsAtOwnSizeKeepTheirTurn) {
  open(200, 100, 200, 100, pictures.folder());
  const engine::TextureId id = drawing().createTexture(halves(20, 10));
  struct Case {
    float degrees;
    float redX, redY, blueX, blueY;  // window points (y up) where each half lands
  };
  const Case cases[] = {{0, 96, 50, 104, 50}, {90, 100, 46, 100, 54}, {180, 104, 50, 96, 50}, {270, 100, 54, 100, 46}};
  for (const Case& c : cases)
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{128}}) {
      SCOPED_TRACE(testing::Message() << "turned " << c.degrees << ", alpha " << int{alpha});
      const auto quad = quadAt(100, 50, 20, 10, c.degrees, {0, 0, 0, 0, 255, 255, 255, alpha});
      drawing().beginFrame({200, 100});
      drawing().drawQuads(id, engine::Blend::Normal, quad);
      drawing().endFrame();
      const engine::Image shot = screenshot();
      const int strength = alpha;
      expectNear(at(shot, static_cast<int>(c.redX), static_cast<int>(100 - c.redY)), {strength, 0, 0}, "red half");
      expectNear(at(shot, static_cast<int>(c.blueX), static_cast<int>(100 - c.blueY)), {0, 0, strength}, "blue half");
    }
}

// A steady frame of the kinds of quads a screen draws: a page of pictures, one faded, one turned by half a turn, a
// glyph atlas whose height is no power of two, a text tinted black; presented each time.
class SteadyFrameTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    open(200, 100, 200, 100, pictures.folder());
    page = drawing().createTexture(halves(20, 10));
    atlas = drawing().createTexture(plain(32, 237, 255, 255, 255, 200));
    quads = quadAt(20, 20, 20, 10);
    for (const auto& more : {quadAt(50, 20, 20, 10, 0, {0, 0, 0, 0, 255, 255, 255, 80}), quadAt(80, 20, 20, 10),
                             quadAt(110, 20, 20, 10, 180)})
      quads.insert(quads.end(), more.begin(), more.end());
    white = glyph(130, 40, 255);
    black = glyph(160, 40, 0);
    for (int i = 0; i < 3; ++i) frame();  // buffers grow to the frame's size
  }

  // A glyph 22 x 45 texels from texel row 2 of the atlas, at its own size.
  static std::vector<engine::Vertex> glyph(float x, float y, std::uint8_t grey) {
    const float top = 2.0f / 237, bottom = 47.0f / 237, right = 22.0f / 32;
    return {{x, y, 0, bottom, grey, grey, grey, 255},
            {x + 22, y, right, bottom, grey, grey, grey, 255},
            {x + 22, y + 45, right, top, grey, grey, grey, 255},
            {x, y + 45, 0, top, grey, grey, grey, 255}};
  }

  void frame() {
    drawing().beginFrame({200, 100});
    drawing().drawQuads(page, engine::Blend::Normal, quads);
    drawing().drawQuads(atlas, engine::Blend::Normal, white);
    drawing().drawQuads(atlas, engine::Blend::Normal, black);
    drawing().endFrame();
    backend->present();
  }

  engine::TextureId page = 0, atlas = 0;
  std::vector<engine::Vertex> quads, white, black;
};

// The backend's own code allocates nothing on a steady frame, on either drawing: no operator new, and no malloc of
// its own. What SDL and the GL driver allocate inside their calls is theirs, and only reported.
TEST_F(SteadyFrameTest, TheBackendItselfAllocatesNothing) {
  if (!allocation_counter::countsCAllocations()) GTEST_SKIP() << "malloc is not counted in this build";
  const allocation_counter::AllocationWindow window;
  for (int i = 0; i < 10; ++i) frame();
  const std::uint64_t newCalls = window.count(), own = window.ownCCount(), libraries = window.cCount() - own;
  EXPECT_EQ(newCalls, 0u) << "operator new calls over 10 frames";
  EXPECT_EQ(own, 0u) << "malloc, calloc or realloc calls of the program's own over 10 frames";
  std::printf("%s: the libraries' malloc, calloc and realloc calls over 10 frames: %llu\n",
              backend->rendererName().c_str(), static_cast<unsigned long long>(libraries));
}

// Drawn in software, SDL only copies each frame into a texture and shows it: nothing on a steady frame allocates,
// SDL's own work included.
TEST_F(SteadyFrameTest, InSoftwareNothingAllocatesSdlIncluded) {
  if (!backend->drawsInSoftware()) GTEST_SKIP() << "drawn by SDL's renderer";
  if (!allocation_counter::countsCAllocations()) GTEST_SKIP() << "malloc is not counted in this build";
  const allocation_counter::AllocationWindow window;
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(window.cCount(), 0u) << "malloc, calloc or realloc calls over 10 frames";
  EXPECT_EQ(window.count(), 0u) << "operator new calls over 10 frames";
}

}  // namespace

namespace {

// A whole-window translucent picture (a board's backdrop), drawn the frame after it was made: every pixel blends as
// its alpha says.
TEST_F(SdlBackendTest, WholeWindowTranslucentPictureBlendsEveryPixelByItsAlpha) {
  open(1024, 768, 1024, 768, pictures.folder());
  engine::Image veil = plain(1024, 768, 200, 100, 50, 0);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) veil.rgba[(static_cast<std::size_t>(y) * 1024 + x) * 4 + 3] = (y * 7 + x) % 256;
  const engine::TextureId id = drawing().createTexture(veil);
  const auto quad = quadAt(512, 384, 1024, 768);
  drawing().beginFrame({1024, 768});
  drawing().drawQuads(id, engine::Blend::Normal, quad);
  drawing().endFrame();
  const engine::Image shot = screenshot();
  int wrong = 0;
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) {
      const int a = (y * 7 + x) % 256;
      const Pixel got = at(shot, x, y);
      wrong += std::abs(got.r - 200 * a / 255) > 1 || std::abs(got.g - 100 * a / 255) > 1 ||
                       std::abs(got.b - 50 * a / 255) > 1
                   ? 1
                   : 0;
    }
  EXPECT_EQ(wrong, 0) << "pixels not blended as the picture's alpha says";
}

}  // namespace
