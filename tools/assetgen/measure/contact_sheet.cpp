/*
 * Draws two pictures of a composed level and writes them as PNG files. paintContactSheet puts the
 * unmarked scene on top and a grid of three columns below it, one cell per object. cellCorner
 * fixes that grid, and both the painter and surroundingsOnSheet go through it, so the two stay in
 * step when the layout changes. writeContactSheets composes a level once and paints both pictures
 * from it, with runInParallel handing out the levels.
 */
#include "tools/assetgen/measure/contact_sheet.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/assetgen/drawing/paint.h"
#include "tools/assetgen/drawing/text.h"
#include "tools/assetgen/files/png_file.h"
#include "tools/assetgen/parallel.h"
#include "tools/assetgen/scenes/level_objects.h"

namespace assetgen {
namespace {

constexpr int kMargin = kSheetMargin;
constexpr int kColumns = 3;
constexpr int kCropSide = 224;  // each object's surroundings, twice its box, shown this large
constexpr int kThumbnailSide = 96;
constexpr int kLabelHeight = 28;
// 224 + 8 + 96 = 328; the same gap of 8 stands in paintContactSheet, where the thumbnail is
// placed.
constexpr int kCellWidth = kCropSide + 8 + kThumbnailSide;
constexpr int kCellHeight = kLabelHeight + kCropSide + kMargin;
// Where the scene does not reach (an object near the window's edge), the crop shows a neutral grey.
constexpr Rgba kBeyondScene = hex(0x808080);
constexpr Rgba kSheetColour = hex(0x303030);

void paintScene(cairo_t* cr, const ComposedLevel& level, double x, double y) {
  cairo_set_source_surface(cr, level.scene.surface(), x, y);
  cairo_paint(cr);
}

// The square twice the object's box around its centre, scaled to fill kCropSide.
void paintSurroundings(cairo_t* cr, const ComposedLevel& level, const ComposedObject& object, double x, double y) {
  // The width serves for both directions, so the box is taken to be square. A box 100 wide at left
  // 300 gives a side of 200 from 250 on, enlarged 1.12 times.
  const double side = 2.0 * object.place.width;
  const double left = object.place.left + object.place.width / 2.0 - side / 2.0;
  const double top = object.place.top + object.place.height / 2.0 - side / 2.0;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, kCropSide, kCropSide);
  cairo_clip(cr);
  // Painted before the scene: cairo draws nothing beyond the edge of a source surface, so the grey
  // stays there.
  setColor(cr, kBeyondScene);
  cairo_paint(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, kCropSide / side, kCropSide / side);
  // The offset counts in scene pixels because the scaling is already set; it brings the corner of
  // the crop to the corner of the square.
  cairo_set_source_surface(cr, level.scene.surface(), -left, -top);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void paintThumbnail(cairo_t* cr, const ComposedObject& object, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, static_cast<double>(kThumbnailSide) / object.thumbnail.width(),
              static_cast<double>(kThumbnailSide) / object.thumbnail.height());
  cairo_set_source_surface(cr, object.thumbnail.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

void paintLabel(cairo_t* cr, const std::string& text, double x, double y, double width) {
  const double size = 18;
  // Text is drawn around a centre, so a left-aligned label needs that centre half its own width
  // in: a text 100 wide is centred at x + 50. A longer text counts as no wider than the cell.
  const double ink = std::min(width, textWidth(cr, text, size));
  drawCentredText(cr, text, x + ink / 2, y + kLabelHeight / 2.0, {.size = size}, width);
}

std::string objectLabel(int level, const ComposedObject& object) {
  // levelObject counts from 1, so the object's own number is passed, not its index on the sheet.
  return std::to_string(object.number) + "  " + levelObject(level, object.number).name;
}

void writePng(const Canvas& canvas, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = encodePng(canvas.surface());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened leaves the stream failed as well, so this test reports that
  // too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The top-left corner of the `index`th object's cell: its label, then its surroundings and its thumbnail.
std::pair<int, int> cellCorner(int index, int sceneWidth, int sceneHeight) {
  // Spreads the columns so that the last one ends where the scene does: a scene 1280 wide gives a
  // gap of 148 and columns at 16, 492 and 968. The scene must be at least 984 wide, or the gap
  // turns negative and the cells overlap.
  const int gap = (sceneWidth - kColumns * kCellWidth) / (kColumns - 1);
  return {kMargin + (index % kColumns) * (kCellWidth + gap),
          2 * kMargin + sceneHeight + (index / kColumns) * kCellHeight};
}

}  // namespace

PixelRect surroundingsOnSheet(int index, int sceneWidth, int sceneHeight) {
  const auto [x, y] = cellCorner(index, sceneWidth, sceneHeight);
  return {x, y + kLabelHeight, kCropSide, kCropSide};
}

Canvas paintContactSheet(const ComposedLevel& level) {
  const int sceneWidth = level.scene.width(), sceneHeight = level.scene.height();
  // Rounded up, so ten objects take four rows, the last with one cell.
  const int rows = (static_cast<int>(level.objects.size()) + kColumns - 1) / kColumns;
  Canvas sheet(sceneWidth + 2 * kMargin, kMargin + sceneHeight + kMargin + rows * kCellHeight);
  cairo_t* cr = sheet.cr();
  setColor(cr, kSheetColour);
  cairo_paint(cr);
  paintScene(cr, level, kMargin, kMargin);
  for (size_t i = 0; i < level.objects.size(); ++i) {
    const ComposedObject& object = level.objects[i];
    const auto [x, y] = cellCorner(static_cast<int>(i), sceneWidth, sceneHeight);
    paintLabel(cr, objectLabel(level.level, object), x, y, kCellWidth);
    const PixelRect crop = surroundingsOnSheet(static_cast<int>(i), sceneWidth, sceneHeight);
    paintSurroundings(cr, level, object, crop.left, crop.top);
    paintThumbnail(cr, object, crop.right() + 8, crop.top);
  }
  // Flushed so that code reading the pixels directly finds the finished drawing.
  cairo_surface_flush(sheet.surface());
  return sheet;
}

Canvas paintAnswers(const ComposedLevel& level) {
  Canvas answers(level.scene.width(), level.scene.height());
  cairo_t* cr = answers.cr();
  paintScene(cr, level, 0, 0);
  for (const ComposedObject& object : level.objects) {
    const PixelRect& r = object.place;
    // A dark line under a bright one, so the box shows on light and dark scenes alike.
    cairo_rectangle(cr, r.left + 1.5, r.top + 1.5, r.width - 3, r.height - 3);
    setColor(cr, hex(0x000000, 0.8));
    cairo_set_line_width(cr, 4);
    // Keeps the path, so the bright line below follows the very same box.
    cairo_stroke_preserve(cr);
    setColor(cr, hex(0xFF2BD6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const std::string number = std::to_string(object.number);
    // The number's dark tag sits over the corner of the outline, so it is drawn after it.
    roundedRect(cr, r.left, r.top, 26, 22, 4);
    setColor(cr, hex(0x000000, 0.8));
    cairo_fill(cr);
    drawCentredText(cr, number, r.left + 13, r.top + 11, {.size = 15, .top = hex(0xFF2BD6), .bottom = hex(0xFF2BD6)});
  }
  cairo_surface_flush(answers.surface());
  return answers;
}

void writeContactSheets(const std::filesystem::path& folder, const std::vector<int>& levels, unsigned threads) {
  // Made before the threads start, as they write straight into it.
  std::filesystem::create_directories(folder);
  runInParallel(levels.size(), threads, [&](std::size_t i) {
    const ComposedLevel level = composeLevel(levels[i]);
    const std::string stem = "L" + std::to_string(levels[i]);
    writePng(paintContactSheet(level), folder / (stem + "_sheet.png"));
    writePng(paintAnswers(level), folder / (stem + "_answers.png"));
  });
}

}  // namespace assetgen
