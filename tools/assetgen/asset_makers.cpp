/*
 * Collects the asset makers in one map keyed by file name and runs them on request. Painting is
 * deferred: a picture is drawn and encoded only when its maker is called. Each request for a name
 * runs its maker again.
 */
#include "tools/assetgen/asset_makers.h"

#include "tools/assetgen/files/png_file.h"
#include "tools/assetgen/scenes/level_art.h"
#include "tools/assetgen/sound/sound_assets.h"
#include "tools/assetgen/ui/board_art.h"
#include "tools/assetgen/ui/level_select_art.h"
#include "tools/assetgen/ui/menu_art.h"
#include "tools/assetgen/ui/panel_art.h"
#include "tools/assetgen/ui/particle_effects.h"

namespace assetgen {

void addPicture(AssetMakers& makers, const std::string& name, std::function<Canvas()> paint) {
  // A name added twice keeps only the later maker.
  makers[name] = [paint = std::move(paint)] {
    const Canvas canvas = paint();
    return encodePng(canvas.surface());
  };
}

const AssetMakers& assetMakers() {
  // Static initialisation runs once even if several threads arrive together.
  static const AssetMakers makers = [] {
    AssetMakers all;
    addMenuArt(all);
    addLevelSelectArt(all);
    addPanelArt(all);
    addBoardArt(all);
    addLevelArt(all);
    addParticleEffects(all);
    addSoundAssets(all);
    return all;
  }();
  return makers;
}

std::optional<Bytes> makeAsset(const std::string& name) {
  const AssetMakers& makers = assetMakers();
  auto found = makers.find(name);
  if (found == makers.end()) return std::nullopt;
  return found->second();
}

}  // namespace assetgen
