/*
 * Builds one ordered JSON value from the running scene. dumpScene writes the director's clock, the
 * pause flag and the globals, then asks dumpState for the screen's own fields and dumpNode for
 * each child of the scene, which recurses down the tree. Keys keep the order in which they are
 * first assigned, so moving an assignment changes the dumped text. With no running scene the keys
 * stay, holding null, an empty object and an empty array.
 */
#include "host/session/scene_dump.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/globals.h"
#include "engine/engine.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "host/session/number_text.h"

namespace host {

namespace {

// A float as the double its shortest decimal spells: 0.1f dumps as 0.1, not 0.10000000149011612.
double shortest(float value) { return shortestDecimal(value); }

// Children are nested under their parent in the order children() gives them. The casts pick the
// extra keys: a node that is no sprite, menu item or label has just the common ones.
nlohmann::ordered_json dumpNode(const engine::Node& node) {
  nlohmann::ordered_json out;
  out["type"] = std::string(node.typeName());
  out["name"] = node.name().empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(node.name());
  if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) out["image"] = sprite->fileName();
  if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
    out["image"] = item->imageName();
    out["enabled"] = item->isEnabled();
    out["tag"] = item->tag();
  }
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) out["text"] = label->text();
  out["x"] = shortest(node.position().x);
  out["y"] = shortest(node.position().y);
  out["scaleX"] = shortest(node.scaleX());
  out["scaleY"] = shortest(node.scaleY());
  out["rotation"] = shortest(node.rotation());
  out["opacity"] = node.opacity();
  out["visible"] = node.isVisible();
  out["z"] = node.zOrder();
  const engine::Rect box = node.worldBoundingBox();
  out["box"] = {shortest(box.minX), shortest(box.minY), shortest(box.maxX), shortest(box.maxY)};
  out["actions"] = node.numberOfRunningActions();
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  // A menu item draws its pictures itself; they are not children of the tree.
  for (const auto& child : node.children()) children.push_back(dumpNode(*child));
  out["children"] = std::move(children);
  return out;
}

nlohmann::ordered_json dumpState(const engine::Scene& scene) {
  nlohmann::ordered_json state = nlohmann::ordered_json::object();
  for (const auto& child : scene.children()) {
    const auto* layer = dynamic_cast<const engine::Layer*>(child.get());
    // The cast also accepts classes derived from Layer, so the type name is compared as well, and
    // a child reporting another name is passed over.
    if (!layer || child->typeName() != "Layer") continue;
    std::vector<engine::StateField> fields;
    layer->inspectState(fields);
    // A lone value is written bare unless the field is marked as an array: 5 against [5]. A field
    // with no values gives [].
    for (const auto& field : fields)
      state[field.name] = field.isArray || field.values.size() != 1 ? nlohmann::ordered_json(field.values)
                                                                    : nlohmann::ordered_json(field.values.front());
    break;  // the screen is the scene's first layer
  }
  return state;
}

}  // namespace

nlohmann::ordered_json dumpScene(const engine::Engine& engine) {
  const engine::Director& director = engine.director();
  nlohmann::ordered_json out;
  // Rounded to whole milliseconds, so that a time such as 1.2499999 is dumped as 1.25.
  out["t"] = std::round(director.time() * 1000.0) / 1000.0;
  const engine::Scene* scene = director.runningScene();
  out["scene"] = scene ? nlohmann::ordered_json(std::string(scene->className())) : nlohmann::ordered_json(nullptr);
  out["paused"] = director.isPaused();
  out["globals"] = {{"MUSIC", MUSIC}, {"HINTS", HINTS}};
  out["state"] = scene ? dumpState(*scene) : nlohmann::ordered_json::object();
  nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
  if (scene)
    for (const auto& child : scene->children()) nodes.push_back(dumpNode(*child));
  out["nodes"] = std::move(nodes);
  return out;
}

}  // namespace host
