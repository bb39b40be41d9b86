#pragma once
// A texture on the canvas as it is, such as a render texture a camera draws a
// preview into. `uvRect` is the part of the texture shown (default all of it).
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  Ref<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

 protected:
  void populateMesh(UiMesh& mesh, const Rect& rect) override;
};

}  // namespace engine
