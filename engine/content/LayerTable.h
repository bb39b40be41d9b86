#pragma once
// Layer names and the physics layer pairs that do not collide, from the
// content file layers.json:
//
//   { "layers": { "Default": 0, "TransparentFX": 1, "Ignore Raycast": 2, "Water": 4, "UI": 5,
//                 "Obstacle": 8, "Trigger": 9, "Character": 10 },
//     "ignoredCollisions": [ ["Trigger", "Trigger"] ] }
//
// Layers are 0..31; several names may not share one layer. Without the file
// the table holds the five built-in names above (0, 1, 2, 4, 5) and every
// pair collides.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/math/LayerMask.h"

namespace engine {

class LayerTable {
 public:
  static constexpr int kLayerCount = LayerMask::kLayerCount;

  LayerTable();  // the built-in names

  // The table of the current content folder, read on first use and again
  // when the folder changes. A broken file is logged once and the built-in
  // table used; `load` reports it instead.
  static const LayerTable& current();
  // Reads layers.json of the content folder (built-in table without one) and
  // makes it current; throws ContentError when the file is broken.
  static const LayerTable& load();
  // Throws ContentError naming `file` when `json` is not a layer table.
  static LayerTable parse(const Json& json, const std::string& file);

  // -1 for a name no layer has.
  static int nameToLayer(std::string_view name) { return current().layerOf(name); }
  // Empty for an unnamed layer or one outside 0..31.
  static std::string layerToName(int layer) { return current().nameOf(layer); }
  // The mask of the named layers; unknown names add nothing.
  static LayerMask getMask(std::initializer_list<std::string_view> names);

  int layerOf(std::string_view name) const;
  std::string nameOf(int layer) const;
  bool collides(int layerA, int layerB) const;

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> ignored_{};  // bit b of entry a: a and b never collide
};

}  // namespace engine
