#pragma once
// Switches a standard-shader material between its four blend modes: its
// blend factors, depth writing, alpha keywords and render queue.
namespace engine {
class Material;
}

namespace vandoly {

class StandardShaderUtils {
 public:
  enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

  // Any other mode value changes nothing.
  static void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode);
};

}  // namespace vandoly
