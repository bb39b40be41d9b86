/*
 * Keeps one process-wide layer table together with the content folder it was read from, and
 * answers name, number and collision queries. The static queries go through `current`, which
 * reuses the stored table while the folder stays the same and otherwise calls `load`, which reads
 * the file and lets `parse` check it and build the table. Both return a reference to the same
 * static table, so a later reload changes what an earlier reference shows.
 */
#include "engine/content/LayerTable.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/JsonText.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

struct Current {
  LayerTable table;
  std::filesystem::path loadedFrom;
  bool loaded = false;
};

Current& state() {
  static Current s;
  return s;
}

}  // namespace

LayerTable::LayerTable() {
  // Index 3 and those from 6 up stay empty, which is how an unnamed layer is stored.
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

const LayerTable& LayerTable::current() {
  Current& s = state();
  if (s.loaded && s.loadedFrom == ContentFiles::root()) return s.table;
  try {
    return load();
  } catch (const ContentError& e) {
    Log::error(std::string("Layer table not loaded, using the built-in layers: ") + e.what());
    // The fallback is recorded as loaded for this folder, so later queries neither read the broken
    // file nor log again.
    s.table = LayerTable();
    s.loadedFrom = ContentFiles::root();
    s.loaded = true;
    return s.table;
  }
}

const LayerTable& LayerTable::load() {
  Current& s = state();
  std::optional<Json> json = ContentFiles::readJson("layers");
  // A throw here leaves the previous table and folder as they were, since the state is assigned
  // only after parsing succeeds.
  s.table = json ? parse(*json, ContentFiles::fileName("layers", ".json")) : LayerTable();
  s.loadedFrom = ContentFiles::root();
  s.loaded = true;
  return s.table;
}

LayerTable LayerTable::parse(const Json& json, const std::string& file) {
  auto fail = [&](const std::string& field, const std::string& detail) -> LayerTable {
    throw ContentError(ContentErrorPlace{file, "", field}, detail);
  };
  if (!json.is_object()) return fail("", "expected an object with \"layers\"");
  LayerTable table;
  // Drops the built-in names: a file that exists must name each layer it wants, "Default"
  // included.
  table.names_ = {};
  for (auto& [key, value] : json.items()) {
    if (key != "layers" && key != "ignoredCollisions") return fail(key, "unknown key");
  }
  auto layers = json.find("layers");
  if (layers == json.end() || !layers->is_object()) return fail("layers", "expected an object of name: layer");
  for (auto& [name, value] : layers->items()) {
    const std::optional<long long> layer = jsonInteger(value);
    if (!layer || *layer < 0 || *layer >= kLayerCount)
      return fail("layers." + name, "expected a layer number 0..31, found " + describeJson(value));
    std::string& slot = table.names_[static_cast<size_t>(*layer)];
    if (!slot.empty()) return fail("layers." + name, "layer " + describeJson(value) + " is already named \"" + slot + "\"");
    if (name.empty()) return fail("layers", "a layer name is empty");
    slot = name;
  }
  // Pairs refer to layers by name, so this has to follow the loop that fills the names.
  if (auto pairs = json.find("ignoredCollisions"); pairs != json.end()) {
    if (!pairs->is_array()) return fail("ignoredCollisions", "expected an array of [layer, layer] pairs");
    for (size_t i = 0; i < pairs->size(); ++i) {
      const Json& pair = (*pairs)[i];
      std::string where = "ignoredCollisions[" + std::to_string(i) + "]";
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        return fail(where, "expected a pair of layer names, found " + describeJson(pair));
      int a = table.layerOf(pair[0].get<std::string>());
      int b = table.layerOf(pair[1].get<std::string>());
      if (a < 0 || b < 0) return fail(where, "unknown layer name in " + describeJson(pair));
      // Set in both directions so that `collides` needs to test only one. With Trigger at 9 and
      // Character at 10, entry 9 gains bit 10 and entry 10 gains bit 9.
      table.ignored_[a] |= 1u << b;
      table.ignored_[b] |= 1u << a;
    }
  }
  return table;
}

LayerMask LayerTable::getMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) mask = mask.with(nameToLayer(name));
  return mask;
}

int LayerTable::layerOf(std::string_view name) const {
  // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::string LayerTable::nameOf(int layer) const {
  return layer >= 0 && layer < kLayerCount ? names_[layer] : std::string();
}

bool LayerTable::collides(int layerA, int layerB) const {
  // Checked first because the numbers serve as array index and shift count below.
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return true;
  return (ignored_[layerA] & (1u << layerB)) == 0;
}

}  // namespace engine
