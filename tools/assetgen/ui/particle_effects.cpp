/*
 * Turns a constant table of particle effects into XML property lists and paints the white pictures
 * those effects use as textures. Each table row becomes one plist dictionary, serialised to bytes.
 * The registration function at the end stores a maker for each row and picture under its asset
 * name, so a description is built only when its maker is called. Rows and pictures are linked only
 * by the texture name, which must be the same in both places.
 */
#include "tools/assetgen/ui/particle_effects.h"

#include <plist/plist.h>

#include <array>
#include <cstdlib>
#include <string>

#include "content/asset_names.h"
#include "tools/assetgen/drawing/paint.h"

namespace assetgen {
namespace {

using Colour = std::array<double, 4>;

// One effect, in the terms of the game's particle description (sizes in points, times in seconds, angles in
// degrees with 90 straight up).
struct Effect {
  // The key the description is registered under; it is not written into the plist.
  const char* file;
  const char* texture;
  // In each row this is above emissionRate times duration, so the cap does not cut a single run
  // short: the flames emit about 130 * 1.2 = 156 against a cap of 160.
  int maxParticles;
  double emissionRate;
  double duration;
  double lifespan, lifespanVariance;
  double angle, angleVariance;
  double speed, speedVariance;
  double gravityX, gravityY;
  double sourceVarianceX, sourceVarianceY;
  double startSize, startSizeVariance, endSize, endSizeVariance;
  double startSpin, endSpin;
  Colour startColor, startColorVariance, endColor, endColorVariance;
  bool additive;
};

// Rows are initialised by position, so values must follow the field order of Effect; two swapped
// doubles would still compile. The end colours have zero alpha and zero alpha variance, so
// particles finish fully transparent. The makers keep references to these rows, which therefore
// need static storage.
const Effect kEffects[] = {
    // Flames leaping up from the bottom edge when the second five objects come up on the panel.
    {assets::kNextFiveEffect,
     assets::kFlameTexture,
     160,
     130,
     1.2,
     1.1,
     0.35,
     90,
     28,
     430,
     130,
     0,
     -260,
     230,
     6,
     46,
     12,
     10,
     4,
     0,
     90,
     Colour{1.0, 0.55, 0.12, 1.0},
     Colour{0.0, 0.2, 0.1, 0.0},
     Colour{0.9, 0.1, 0.0, 0.0},
     Colour{0.1, 0.05, 0.0, 0.0},
     true},
    // A quick burst of golden sparks on the thumbnail of a found object.
    {assets::kFoundEffect,
     assets::kSparkTexture,
     48,
     110,
     0.35,
     0.55,
     0.2,
     90,
     180,
     130,
     50,
     0,
     -60,
     10,
     10,
     30,
     8,
     6,
     2,
     0,
     180,
     Colour{1.0, 0.92, 0.45, 1.0},
     Colour{0.0, 0.08, 0.2, 0.0},
     Colour{1.0, 1.0, 1.0, 0.0},
     Colour{0.0, 0.0, 0.0, 0.0},
     true},
    // A soft shimmer over an object the hint gives away, lasting a few seconds.
    {assets::kHintEffect,
     assets::kGlowTexture,
     70,
     22,
     3.0,
     1.3,
     0.3,
     90,
     180,
     28,
     14,
     0,
     12,
     26,
     26,
     44,
     10,
     12,
     4,
     0,
     0,
     Colour{1.0, 1.0, 0.65, 0.95},
     Colour{0.0, 0.0, 0.2, 0.05},
     Colour{1.0, 0.75, 0.3, 0.0},
     Colour{0.0, 0.1, 0.1, 0.0},
     true},
};

// The array owns the appended numbers, and the caller owns the array until it is put into a
// dictionary.
plist_t colourArray(const Colour& c) {
  plist_t array = plist_new_array();
  for (double v : c) plist_array_append_item(array, plist_new_real(v));
  return array;
}

Bytes describe(const Effect& e) {
  plist_t root = plist_new_dict();
  auto real = [&](const char* key, double v) { plist_dict_set_item(root, key, plist_new_real(v)); };
  plist_dict_set_item(root, "format", plist_new_string("hidden-objects-particles-1"));
  plist_dict_set_item(root, "texture", plist_new_string(e.texture));
  // The cast would turn a negative count into a huge one, so the table must hold non-negative
  // values.
  plist_dict_set_item(root, "maxParticles", plist_new_uint(static_cast<uint64_t>(e.maxParticles)));
  real("emissionRate", e.emissionRate);
  real("duration", e.duration);
  real("lifespan", e.lifespan);
  real("lifespanVariance", e.lifespanVariance);
  real("angle", e.angle);
  real("angleVariance", e.angleVariance);
  real("speed", e.speed);
  real("speedVariance", e.speedVariance);
  real("gravityX", e.gravityX);
  real("gravityY", e.gravityY);
  real("sourceVarianceX", e.sourceVarianceX);
  real("sourceVarianceY", e.sourceVarianceY);
  real("startSize", e.startSize);
  real("startSizeVariance", e.startSizeVariance);
  real("endSize", e.endSize);
  real("endSizeVariance", e.endSizeVariance);
  real("startSpin", e.startSpin);
  real("endSpin", e.endSpin);
  plist_dict_set_item(root, "startColor", colourArray(e.startColor));
  plist_dict_set_item(root, "startColorVariance", colourArray(e.startColorVariance));
  plist_dict_set_item(root, "endColor", colourArray(e.endColor));
  plist_dict_set_item(root, "endColorVariance", colourArray(e.endColorVariance));
  plist_dict_set_item(root, "additive", plist_new_bool(e.additive ? 1 : 0));
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  // Copies exactly length bytes, without a terminating null, before the buffer allocated by
  // libplist is released.
  Bytes bytes(xml, xml + length);
  free(xml);
  // The dictionary took ownership of each item set on it, so this one call frees the nested colour
  // arrays too.
  plist_free(root);
  return bytes;
}

// Particle pictures are white so the effect's colours tint them.
Canvas paintFlame() {
  Canvas canvas(64, 64);
  // A radius of 31 around the centre of a 64-pixel canvas leaves a pixel of margin, so the fade is
  // not clipped at the edge.
  paintGlow(canvas.cr(), 32, 32, 31, hex(0xFFFFFF, 1), hex(0xFFFFFF, 0));
  // A smaller second glow on top makes the core denser than the rim.
  paintGlow(canvas.cr(), 32, 32, 14, hex(0xFFFFFF, 0.8), hex(0xFFFFFF, 0));
  return canvas;
}

Canvas paintSpark() {
  Canvas canvas(64, 64);
  drawTwinkle(canvas.cr(), 32, 32, 60, hex(0xFFFFFF));
  paintGlow(canvas.cr(), 32, 32, 8, hex(0xFFFFFF, 1), hex(0xFFFFFF, 0));
  return canvas;
}

Canvas paintGlowDot() {
  Canvas canvas(64, 64);
  cairo_t* cr = canvas.cr();
  paintGlow(cr, 32, 32, 31, hex(0xFFFFFF, 0.55), hex(0xFFFFFF, 0));
  // This only lays down the path; the fill below paints it with the colour set in between, over
  // the fainter glow.
  star(cr, 32, 32, 20, 8, 5);
  setColor(cr, hex(0xFFFFFF, 0.9));
  cairo_fill(cr);
  return canvas;
}

}  // namespace

void addParticleEffects(AssetMakers& makers) {
  for (const Effect& effect : kEffects) {
    // The capture refers to the table row itself, not to the loop variable, so it stays valid
    // after this function returns.
    makers[effect.file] = [&effect] { return describe(effect); };
  }
  addPicture(makers, assets::kFlameTexture, paintFlame);
  addPicture(makers, assets::kSparkTexture, paintSpark);
  addPicture(makers, assets::kGlowTexture, paintGlowDot);
}

}  // namespace assetgen
