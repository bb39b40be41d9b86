/*
 * Holds the process-wide list of file extensions and their decoders.
 */
#include "engine/content/ResourceFileLoaders.h"

namespace engine {

namespace {
std::vector<std::pair<std::string, ResourceFileDecoder>>& loaders() {
  // Created on first call, so static initialisers in other modules can register in whatever order
  // they run.
  static std::vector<std::pair<std::string, ResourceFileDecoder>> list;
  return list;
}
}  // namespace

bool ResourceFileLoaders::add(std::string extension, ResourceFileDecoder decoder) {
  for (auto& [ext, fn] : loaders())
    if (ext == extension) {
      // Registering an extension again replaces its decoder but keeps its place in the lookup
      // order.
      fn = std::move(decoder);
      return true;
    }
  loaders().emplace_back(std::move(extension), std::move(decoder));
  return true;
}

const std::vector<std::pair<std::string, ResourceFileDecoder>>& ResourceFileLoaders::all() { return loaders(); }

}  // namespace engine
