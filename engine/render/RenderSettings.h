#pragma once
// The scene-wide look that is not on any object: fog, ambient light and the
// skybox material. Each World has its own values (a fresh world starts at the
// defaults below); outside any World one process-wide set is used.
//
//   fog               off
//   fogColor          (0.5, 0.5, 0.5, 1)
//   fogDensity        0.01, exponential fog, 0 or more
//   ambientLight      (0.212, 0.227, 0.259, 1)
//   ambientIntensity  1, 0..8
//   skybox            none
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

class RenderSettings {
 public:
  struct Values {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    Ref<Material> skybox;
  };

  static bool fog() { return values().fog; }
  static void setFog(bool on) { values().fog = on; }
  static Color fogColor() { return values().fogColor; }
  static void setFogColor(const Color& c) { values().fogColor = c; }
  static float fogDensity() { return values().fogDensity; }
  static void setFogDensity(float density);
  static Color ambientLight() { return values().ambientLight; }
  static void setAmbientLight(const Color& c) { values().ambientLight = c; }
  static float ambientIntensity() { return values().ambientIntensity; }
  static void setAmbientIntensity(float intensity);
  // Null when none is set or the material has been destroyed.
  static Material* skybox() { return values().skybox.get(); }
  static void setSkybox(Ref<Material> material) { values().skybox = material; }

  // The current World's values (or the process-wide ones).
  static Values& values();
};

}  // namespace engine
