/*
 * Gathers the makers of the pictures and sounds into one table keyed by file name, and runs one on
 * request. The art modules fill the table when it is first asked for; a picture is painted and
 * encoded only when its maker is called.
 */
#include "tools/assetgen/asset_makers.h"

#include "tools/assetgen/board_art.h"
#include "tools/assetgen/level_art.h"
#include "tools/assetgen/level_select_art.h"
#include "tools/assetgen/menu_art.h"
#include "tools/assetgen/panel_art.h"
#include "tools/assetgen/particle_effects.h"
#include "tools/assetgen/png_file.h"
#include "tools/assetgen/sound_assets.h"

namespace assetgen {

void addPicture(AssetMakers& makers, const std::string& name, std::function<Canvas()> paint) {
  // A second maker under the same name replaces the first.
  makers[name] = [paint = std::move(paint)] {
    const Canvas canvas = paint();
    return encodePng(canvas.surface());
  };
}

const AssetMakers& assetMakers() {
  // A static local is initialised once even if several threads arrive together, and as a const
  // table it can then be read by all of them.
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
