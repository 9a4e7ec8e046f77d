#pragma once
// How each asset is made: one maker per file name, each deterministic and independent of the others,
// so that they can run in any order on any number of threads.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/drawing/canvas.h"

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;
using AssetMaker = std::function<Bytes()>;
using AssetMakers = std::map<std::string, AssetMaker>;

// Every maker the generator has, by file name.
const AssetMakers& assetMakers();

// The bytes of the named file, or nothing for a name the generator does not make.
std::optional<Bytes> makeAsset(const std::string& name);

// Adds a maker of a picture, written as PNG.
void addPicture(AssetMakers& makers, const std::string& name, std::function<Canvas()> paint);

}  // namespace assetgen
