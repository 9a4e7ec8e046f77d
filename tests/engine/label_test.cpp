// Labels of printable ASCII are set from one glyph atlas per font and size: their size and quads, the shared
// draw call, new text without allocating, the fallback for other text, and the atlas after a device reset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/scene.h"
#include "support/headless_game.h"
#include "tools/allocation_counter/allocation_counter.h"

namespace {

using testing_support::HeadlessGame;

// The width the backend gives each character alone, added up: where the atlas puts the pen.
float summedAdvances(engine::TextBackend& backend, const std::string& text, const std::string& font, float size) {
  float width = 0;
  for (char c : text) width += backend.measureText(std::string(1, c), font, size).width;
  return width;
}

engine::Scene* show(HeadlessGame& game) {
  auto scene = engine::Scene::create(game.engine);
  // The pointer is taken before the scene moves into the director, which owns it from then on.
  // Callers may use it only while that scene lives, which here is as long as the game runs.
  engine::Scene* shown = scene.get();
  game.director().runWithScene(std::move(scene));
  return shown;
}

TEST(Label, AsciiTextIsSizedAndPlacedByItsCharacters) {
  struct Case {
    const char* text;
    float size;
  };
  // None of these texts ends in a space, which the check of the last quad's right edge relies on.
  // "Hidden 10" has a space inside, so its quads are fewer than its characters.
  const Case cases[] = {{"00:00", 25}, {"+10", 30}, {"-5", 30}, {"Hidden 10", 30}, {"Wg", 40}, {"7", 25}};
  HeadlessGame game;
  engine::Scene* scene = show(game);
  engine::Label* previous = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // All labels stay in one scene, so the one before is hidden to leave only the current label's
    // vertices in the frame.
    if (previous) previous->setVisible(false);
    auto* label = scene->addChild(engine::Label::create(game.engine, c.text, "Arial", c.size));
    label->setPosition(300, 200);
    previous = label;
    const engine::Size box = label->contentSize();
    // The width must be the sum of the single characters' advances, not the measure of the whole
    // text, which a backend may set tighter or wider.
    EXPECT_EQ(box.width, summedAdvances(game.engine.backend().text, c.text, "Arial", c.size));
    EXPECT_EQ(box.height, game.engine.backend().text.measureText(c.text, "Arial", c.size).height) << "one line high";
    ASSERT_NE(label->atlas(), nullptr);
    EXPECT_EQ(label->texture(), nullptr) << "no texture of its own";

    // One quad a character that shows, each where the advances before it put the pen.
    std::vector<float> pens;
    // The pen moves for every character, but only those with a picture are recorded. In "Hidden
    // 10" the space adds no entry, yet pushes the '1' to the right by its advance.
    float pen = 0;
    for (char ch : std::string(c.text)) {
      if (label->atlas()->glyph(ch).width > 0) pens.push_back(pen);
      pen += label->atlas()->glyph(ch).advance;
    }
    game.step();
    const auto& vertices = game.backend.lastFrameVertices();
    ASSERT_EQ(label->glyphs().size(), pens.size());
    ASSERT_EQ(vertices.size(), 4 * pens.size());
    // The label's position is the middle of its box: a box 60 wide at x 300 would start at 300 -
    // 30 = 270.
    const float left = 300 - box.width / 2, bottom = 200 - box.height / 2;
    for (std::size_t i = 0; i < pens.size(); ++i) {
      const engine::GlyphAtlas::Glyph& g = *label->glyphs()[i].glyph;
      // Each quad has four vertices, with the bottom left corner first and the top right one
      // third. The v checks below pair the bottom with v1 and the top with v0, because v runs down
      // the picture while y runs up the window.
      const engine::Vertex& bottomLeft = vertices[4 * i];
      const engine::Vertex& topRight = vertices[4 * i + 2];
      EXPECT_FLOAT_EQ(bottomLeft.x, left + pens[i]) << "character " << i;
      EXPECT_FLOAT_EQ(topRight.x, left + pens[i] + g.width) << "character " << i;
      EXPECT_FLOAT_EQ(topRight.y, bottom + box.height) << "hangs from the top of the line";
      EXPECT_FLOAT_EQ(bottomLeft.u, g.u0);
      EXPECT_FLOAT_EQ(bottomLeft.v, g.v1);
      EXPECT_FLOAT_EQ(topRight.u, g.u1);
      EXPECT_FLOAT_EQ(topRight.v, g.v0);
    }
    // The glyphs fill the box: the first starts at its left edge and the last ends at its right one.
    EXPECT_FLOAT_EQ(vertices.front().x, left);
    // The last vertex but one is the top right corner of the last quad: five quads make 20
    // vertices, and index 18 is 4 * 4 + 2.
    EXPECT_FLOAT_EQ(vertices[vertices.size() - 2].x, left + box.width);
  }
}

TEST(Label, OneAtlasPerFontAndSizeIsMadeOnceAndShared) {
  HeadlessGame game;
  const auto a = engine::Label::create(game.engine, "12", "Arial", 25);
  // Both figures are taken while only the first label exists, so `held` covers its atlas alone and
  // `created` is the base for the later ones. Creating another label before this point would spoil
  // both checks.
  const std::uint64_t created = game.backend.texturesCreated();
  const std::size_t held = game.engine.textureCache().bytesHeld();
  const auto b = engine::Label::create(game.engine, "Hidden 3", "Arial", 25);
  const auto c = engine::Label::create(game.engine, "12", "Arial", 30);
  const auto d = engine::Label::create(game.engine, "12", "Courier", 25);
  ASSERT_NE(a->atlas(), nullptr);
  EXPECT_EQ(a->atlas(), b->atlas());
  EXPECT_NE(a->atlas(), c->atlas()) << "another size";
  EXPECT_NE(a->atlas(), d->atlas()) << "another font";
  EXPECT_NE(c->atlas(), d->atlas());
  // The second label shares the first one's atlas; the third and fourth need one each, hence two
  // more textures.
  EXPECT_EQ(game.backend.texturesCreated(), created + 2) << "only the two new atlases";
  EXPECT_EQ(held, std::size_t(a->atlas()->width()) * a->atlas()->height() * 4) << "the atlas is counted as held";
}

TEST(Label, LabelsOfOneFontAndSizeInARowAreOneDrawCall) {
  HeadlessGame game;
  engine::Scene* scene = show(game);
  auto* layer = scene->addChild(std::make_unique<engine::Node>(game.engine));
  const char* texts[] = {"01:54", "5", "+10"};
  std::size_t quads = 0;
  for (const char* text : texts) {
    auto* label = layer->addChild(engine::Label::create(game.engine, text, "Arial", 25));
    // The quads so far serve only to spread the labels out: with 0, 5 and 6 of them, x is 100,
    // 1100 and 1300.
    label->setPosition(100.0f + 200.0f * static_cast<float>(quads), 50);
    quads += label->glyphs().size();
  }
  // Added last so that the three labels sharing an atlas stay next to each other. Between them it
  // would switch textures in the middle of the row and split their draw call.
  const auto* other = layer->addChild(engine::Label::create(game.engine, "2", "Arial", 40));
  game.step();
  const auto& calls = game.backend.lastFrameCalls();
  ASSERT_EQ(calls.size(), 2u) << "one for the three labels, one for the other size";
  // A label made just for this check gets the shared atlas, so its texture is the one the three
  // labels must have used.
  EXPECT_EQ(calls[0].texture, engine::Label::create(game.engine, "x", "Arial", 25)->atlas()->texture());
  // The three texts show 5, 1 and 3 characters: 9 quads, so 36 vertices in the one call.
  EXPECT_EQ(calls[0].vertexCount, 4 * quads);
  EXPECT_EQ(calls[1].texture, other->atlas()->texture());
}

TEST(Label, NewTextAllocatesNothingOnceItsLongestTextWasSet) {
  HeadlessGame game;
  engine::Scene* scene = show(game);
  // This first text has 17 characters, as many as the longest one set below, so the room it needs
  // is already there when counting starts.
  auto* label = scene->addChild(engine::Label::create(game.engine, "Score: 0000000000", "Arial", 25));
  // Made before counting; longer than a string keeps without the heap, so the text's room is tested too.
  std::vector<std::string> texts;
  // Long and short texts alternate, from "01:10" to "Score: 1000000001" and back, so a label that
  // gave up its room for a short text would have to allocate again for the next long one.
  for (int i = 0; i < 60; ++i)
    texts.push_back(i % 2 ? "Score: " + std::to_string(1000000000 + i) : "01:" + std::to_string(10 + i % 50));
  // Draws one frame first, so that its work stays out of the figures taken next.
  game.step();
  const std::uint64_t created = game.backend.texturesCreated();
  const allocation_counter::AllocationWindow allocations;
  for (const std::string& text : texts) label->setString(text);
  // The count is read straight after the loop; what the later checks allocate themselves comes too
  // late to matter.
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(game.backend.texturesCreated(), created);
  EXPECT_EQ(label->text(), texts.back());
  EXPECT_EQ(label->contentSize().width, summedAdvances(game.engine.backend().text, texts.back(), "Arial", 25));
}

TEST(Label, OtherTextHasATextureOfItsOwn) {
  HeadlessGame game;
  engine::Scene* scene = show(game);
  // A euro sign, an accented letter and a tab: two kinds of bytes beyond ASCII and one control
  // character. A single one of them takes the whole text off the atlas.
  const std::string texts[] = {"100\xE2\x82\xAC", "caf\xC3\xA9", "tab\there"};
  engine::Label* previous = nullptr;
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    if (previous) previous->setVisible(false);
    auto* label = scene->addChild(engine::Label::create(game.engine, text, "Arial", 25));
    previous = label;
    EXPECT_EQ(label->atlas(), nullptr);
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_TRUE(label->glyphs().empty());
    EXPECT_EQ(label->contentSize(), game.engine.backend().text.measureText(text, "Arial", 25)) << "measured as a whole";
    game.step();
    ASSERT_EQ(game.backend.lastFrameVertices().size(), 4u) << "one quad of its own texture";
    EXPECT_EQ(game.backend.lastFrameCalls()[0].texture, label->texture()->id);

    // The choice between atlas and own texture is made again for each new text, so the same label
    // must be able to switch back.
    label->setString("12");
    EXPECT_EQ(label->texture(), nullptr) << "back to the atlas";
    EXPECT_NE(label->atlas(), nullptr);
  }
}

TEST(Label, AtlasIsMadeAgainAfterTheDeviceLostItsTextures) {
  HeadlessGame game;
  engine::Scene* scene = show(game);
  auto* label = scene->addChild(engine::Label::create(game.engine, "12", "Arial", 25));
  // The id is kept as a number because the reload replaces the texture behind it. Afterwards the
  // atlas is asked for again through the label.
  const engine::TextureId old = label->atlas()->texture();
  ASSERT_NE(old, 0u);
  const std::size_t live = game.backend.liveTextures();
  game.engine.textureCache().reloadAllTextures();
  const engine::TextureId fresh = label->atlas()->texture();
  EXPECT_NE(fresh, 0u);
  EXPECT_NE(fresh, old);
  // One texture made and one released leaves the number as it was; a lost atlas that was kept
  // would show as one more.
  EXPECT_EQ(game.backend.liveTextures(), live) << "the lost atlas was given back";
  game.step();
  ASSERT_EQ(game.backend.lastFrameCalls().size(), 1u);
  EXPECT_EQ(game.backend.lastFrameCalls()[0].texture, fresh) << "the label draws from the new one";
}

}  // namespace
