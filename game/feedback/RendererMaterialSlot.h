#pragma once
// A renderer's own material copy in one slot, for the components that name
// a slot: an index past the renderer's slots is logged and gives none.
#include <string>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace vandoly {

class RendererMaterialSlot {
 public:
  // `who` names the asking component in the error.
  static engine::Material* find(engine::Renderer& renderer, int materialIndex, const std::string& who);
};

}  // namespace vandoly
