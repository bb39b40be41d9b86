#include "fuzz/entries/FuzzEntries.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/LayerTable.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/World.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/StringTable.h"

namespace vandoly::fuzz {
namespace {

std::string_view text(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Templates may name other files; here there are none to find.
class NoOtherFiles : public engine::ReferenceResolver {
 public:
  engine::Object* resolveOutside(const engine::ReferenceText&) override {
    throw engine::FieldError("no other content files here");
  }
};

// Reads a template, scene or asset file in both passes, then writes what it
// built back (the writer walks the same trees).
void contentFile(Bytes bytes) {
  static engine::World world;
  try {
    engine::ContentReader reader("Fuzz/Input", "Fuzz/Input.json", engine::ContentFiles::parse(text(bytes), "Fuzz/Input.json"));
    reader.build();
    NoOtherFiles outside;
    reader.readFields(outside);
    engine::ContentWriter writer;
    for (engine::SceneObject* root : reader.roots()) (void)writer.writeTemplate(*root);
    if (reader.asset()) (void)writer.writeAsset(*reader.asset());
  } catch (const engine::ContentError&) {
  } catch (const engine::FieldError&) {
    // The writer refuses references it cannot express.
  }
}

void layerTable(Bytes bytes) {
  try {
    (void)engine::LayerTable::parse(engine::ContentFiles::parse(text(bytes), "layers.json"), "layers.json");
  } catch (const engine::ContentError&) {
  }
}

void stringTable(Bytes bytes) {
  try {
    (void)engine::StringTable::parse(engine::ContentFiles::parse(text(bytes), "UI.json"), "UI", "UI.json");
  } catch (const engine::ContentError&) {
  }
}

void remoteConfig(Bytes bytes) {
  try {
    (void)engine::RemoteConfig::parse(text(bytes), "remote-config.json");
  } catch (const engine::RemoteConfigError&) {
  }
}

void inputScript(Bytes bytes) {
  try {
    (void)engine::InputScript::parse(text(bytes), "input.txt");
  } catch (const engine::InputScriptError&) {
  }
}

void image(Bytes bytes) {
  // Smaller than the game's limit so that each run stays quick; the limit
  // itself is tested on its own.
  engine::Texture2D::maxImagePixels = 2048 * 2048;
  try {
    (void)engine::Texture2D::decode(bytes, "Fuzz/Input.png");
  } catch (const engine::ContentError&) {
  }
}

constexpr FuzzEntry kEntries[] = {
    {"content_file", contentFile}, {"layer_table", layerTable},     {"string_table", stringTable},
    {"remote_config", remoteConfig}, {"input_script", inputScript}, {"image", image},
};

}  // namespace

std::span<const FuzzEntry> fuzzEntries() { return kEntries; }

const FuzzEntry* findFuzzEntry(std::string_view name) {
  auto it = std::find_if(std::begin(kEntries), std::end(kEntries), [&](const FuzzEntry& e) { return e.name == name; });
  return it == std::end(kEntries) ? nullptr : &*it;
}

}  // namespace vandoly::fuzz
