// Contact sheets: the scene is shown exactly as composed, with nothing drawn over it; each object's surroundings
// are centred on it; only the answer view marks the boxes.

#include "tools/assetgen/measure/contact_sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;

// The flush brings pending drawing into memory before the raw read. Rows lie a stride of bytes
// apart, so y is applied to the byte pointer and x only after the cast to whole pixels. Nothing
// checks the range: x and y must lie inside the canvas.
std::uint32_t pixel(const assetgen::Canvas& c, int x, int y) {
  cairo_surface_flush(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(c.surface()))[x];
}

// Two pixels alike to within the rounding of an enlarged picture's smoothing.
bool alike(std::uint32_t p, std::uint32_t q) {
  // Each 8-bit channel is compared by itself, as a step of one in the top channel would be a huge
  // difference between the whole numbers. 0x80 and 0x83 are alike, 0x80 and 0x84 are not.
  for (int shift = 0; shift < 32; shift += 8) {
    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > 3) return false;
  }
  return true;
}

// A 1024 x 768 scene shading from left to right, with a red object and a blue one on it.
assetgen::ComposedLevel fixture() {
  // The shade changes along x, so ground copied from the wrong column tends to show as a different
  // colour. The two empty lists are the objects, filled below, and the decoys, of which there are
  // none.
  assetgen::ComposedLevel level{1,
                                measure_test::picture(1024, 768,
                                                      [](cairo_t* cr) {
                                                        cairo_rectangle(cr, 0, 0, 1024, 768);
                                                        cairo_pattern_t* shade =
                                                            cairo_pattern_create_linear(0, 0, 1024, 0);
                                                        cairo_pattern_add_color_stop_rgb(shade, 0, 0.9, 0.9, 0.6);
                                                        cairo_pattern_add_color_stop_rgb(shade, 1, 0.2, 0.5, 0.3);
                                                        cairo_set_source(cr, shade);
                                                        cairo_fill(cr);
                                                        // The context keeps its own reference to the pattern
                                                        // while it is the source, so this gives up only the
                                                        // local one.
                                                        cairo_pattern_destroy(shade);
                                                      }),
                                {},
                                {}};
  const struct {
    assetgen::PixelRect place;
    std::uint32_t colour;
  } objects[] = {{{100, 120, 80, 80}, 0xE02020}, {{600, 400, 60, 60}, 0x2040E0}};
  int number = 1;
  for (const auto& o : objects) {
    // The shape is centred and stops short of the box's sides, so the middle is the object's
    // colour while ground still shows just inside the edges, where the answers are checked.
    auto draw = [&](cairo_t* cr) {
      assetgen::ellipse(cr, o.place.width / 2.0, o.place.height / 2.0, o.place.width * 0.4, o.place.height * 0.4);
      assetgen::setColor(cr, hex(o.colour));
      cairo_fill(cr);
    };
    assetgen::Canvas picture = measure_test::picture(o.place.width, o.place.height, draw);
    // The scene must be painted from the picture before the picture is moved into the object's
    // record.
    cairo_set_source_surface(level.scene.cr(), picture.surface(), o.place.left, o.place.top);
    cairo_paint(level.scene.cr());
    // Nothing covers these objects, so the picture and the object alone are the same drawing made
    // twice.
    level.objects.push_back({number++, o.place, std::move(picture),
                             measure_test::picture(o.place.width, o.place.height, draw),
                             measure_test::picture(80, 80, [](cairo_t* cr) { cairo_paint(cr); })});
  }
  cairo_surface_flush(level.scene.surface());
  return level;
}

TEST(ContactSheet, ShowsTheSceneUnmarkedAndEachObjectsSurroundingsAroundIt) {
  const assetgen::ComposedLevel level = fixture();
  const assetgen::Canvas sheet = assetgen::paintContactSheet(level);
  // Every seventh pixel each way is compared, and exactly: the scene is only shifted by the
  // margin, not scaled, so no rounding is allowed for.
  for (int y = 0; y < 768; y += 7) {
    for (int x = 0; x < 1024; x += 7) {
      ASSERT_EQ(pixel(sheet, assetgen::kSheetMargin + x, assetgen::kSheetMargin + y), pixel(level.scene, x, y))
          << "scene pixel " << x << ", " << y;
    }
  }
  for (size_t i = 0; i < level.objects.size(); ++i) {
    const assetgen::PixelRect& place = level.objects[i].place;
    // Crops are looked up by position in the list, from 0, not by the object's number, which
    // starts at 1.
    const assetgen::PixelRect crop = assetgen::surroundingsOnSheet(static_cast<int>(i), 1024, 768);
    // This stops the test before pixel() could read below the sheet's last row.
    ASSERT_LE(crop.bottom(), sheet.height());
    // The middle of the crop is the middle of the object; a quarter in from its left, the object's left edge.
    EXPECT_TRUE(alike(pixel(sheet, crop.left + crop.width / 2, crop.top + crop.height / 2),
                      pixel(level.scene, place.left + place.width / 2, place.top + place.height / 2)));
    // The crop spans twice the object's width, so an eighth in from its left is halfway between
    // its edge and the box. For the first object the crop runs from x 60 to 220 and the point is
    // 80, which is 100 - 80 / 4.
    EXPECT_TRUE(alike(pixel(sheet, crop.left + crop.width / 8, crop.top + crop.height / 2),
                      pixel(level.scene, place.left - place.width / 4, place.top + place.height / 2)));
  }
}

TEST(ContactSheet, TheAnswersOutlineEachBoxAndLeaveTheRestAsItIs) {
  const assetgen::ComposedLevel level = fixture();
  const assetgen::Canvas answers = assetgen::paintAnswers(level);
  // The answer view has the scene's own size, so the same coordinates serve for both pictures
  // below.
  ASSERT_EQ(answers.width(), 1024);
  ASSERT_EQ(answers.height(), 768);
  for (const assetgen::ComposedObject& o : level.objects) {
    const assetgen::PixelRect& p = o.place;
    const int midY = p.top + p.height / 2, midX = p.left + p.width / 2;
    // Left + 1 and right - 2 are both the second pixel in from their side: 101 and 178 for the box
    // from 100 to 180.
    EXPECT_NE(pixel(answers, p.left + 1, midY), pixel(level.scene, p.left + 1, midY));
    EXPECT_NE(pixel(answers, p.right() - 2, midY), pixel(level.scene, p.right() - 2, midY));
    EXPECT_NE(pixel(answers, midX, p.bottom() - 2), pixel(level.scene, midX, p.bottom() - 2));
    // The middle keeps its colour, so the box is outlined and not filled or tinted.
    EXPECT_EQ(pixel(answers, midX, midY), pixel(level.scene, midX, midY));
  }
  // Both points lie outside the boxes: one between the two objects, one towards the bottom right
  // corner.
  EXPECT_EQ(pixel(answers, 400, 300), pixel(level.scene, 400, 300));
  EXPECT_EQ(pixel(answers, 1000, 700), pixel(level.scene, 1000, 700));
}

}  // namespace
