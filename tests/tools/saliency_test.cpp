// Centre-surround saliency: a lone bright patch is the most salient place of a plain scene, a plain scene has no
// place more salient than another.

#include "tools/assetgen/measure/saliency.h"

#include <gtest/gtest.h>

#include "tools/measure_fixtures.h"

namespace {

using assetgen::hex;

assetgen::LabImage sceneWith(const std::function<void(cairo_t*)>& draw) {
  return assetgen::labImageOf(measure_test::picture(200, 160, [&](cairo_t* cr) {
                                assetgen::setColor(cr, hex(0x4060A0));
                                cairo_paint(cr);
                                draw(cr);
                              }).surface());
}

TEST(Saliency, ALonePatchIsAmongTheMostSalientPlaces) {
  const assetgen::LabImage scene =
      sceneWith([](cairo_t* cr) { measure_test::fillRect(cr, 100, 60, 24, 24, hex(0xFFE040)); });
  const assetgen::LabSums sums(scene);
  const assetgen::Saliency patch = assetgen::saliencyOf(sums, {100, 60, 24, 24});
  EXPECT_GT(patch.contrast, 40);
  EXPECT_LT(patch.rank, 0.02);
  // A place of plain field far from the patch.
  const assetgen::Saliency plain = assetgen::saliencyOf(sums, {8, 120, 24, 24});
  EXPECT_LT(plain.contrast, 0.5);
  EXPECT_GT(plain.rank, 0.8);
}

TEST(Saliency, OnAPlainSceneEveryPlaceIsAsSalient) {
  const assetgen::LabSums sums(sceneWith([](cairo_t*) {}));
  EXPECT_DOUBLE_EQ(assetgen::saliencyOf(sums, {50, 50, 30, 30}).rank, 1);
}

TEST(Saliency, ContrastIsAgainstTheSquareTwiceTheSize) {
  // A patch inside a frame of its own colour twice its size reads as plain, though the scene around differs.
  const assetgen::LabImage scene =
      sceneWith([](cairo_t* cr) { measure_test::fillRect(cr, 40, 40, 60, 60, hex(0xFFE040)); });
  const assetgen::LabSums sums(scene);
  EXPECT_LT(assetgen::placeContrast(sums, {55, 55, 30, 30}), 0.5);
  EXPECT_GT(assetgen::placeContrast(sums, {45, 45, 30, 30}), 20);
}

}  // namespace
