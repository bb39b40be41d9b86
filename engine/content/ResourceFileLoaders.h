#pragma once
// Decoders for resource files that are not JSON content (textures from .png,
// for one). A module registers its kind once, from a static initialiser:
//
//   const bool registered = engine::ResourceFileLoaders::add(".png",
//       [](const std::vector<unsigned char>& bytes, const std::string& file) {
//         return std::unique_ptr<engine::Object>(Texture::decodePng(bytes, file));   // throws on bad bytes
//       });
//
// A resource path is looked up as .json first, then with each registered
// extension in registration order. The decoded object is cached per path
// like an asset. A decoder throws (any std::exception) for a broken file; the
// load then fails with a ContentError naming the file.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using ResourceFileDecoder =
    std::function<std::unique_ptr<Object>(const std::vector<unsigned char>& bytes, const std::string& file)>;

class ResourceFileLoaders {
 public:
  // `extension` with its dot. Returns true, for use in a static initialiser.
  static bool add(std::string extension, ResourceFileDecoder decoder);
  static const std::vector<std::pair<std::string, ResourceFileDecoder>>& all();
};

}  // namespace engine
