/*
 * An empty step: addParticleEffects returns without reading or changing its argument.
 */
#include "tools/assetgen/particle_effects.h"

namespace assetgen {

void addParticleEffects(AssetMakers&) {}

}  // namespace assetgen
