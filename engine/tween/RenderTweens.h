#pragma once
// Tween shortcuts for materials, cameras and lights. Each returns the new
// tween, targeting what it changes (so it dies with it). Colours RGBA 0..1,
// angles in degrees, durations in seconds.
//
//   color / fade (Material)     the main colour "_Color", or a named colour
//                               property; fade changes only its alpha
//   floatProperty (Material)    a named number property
//   fieldOfView (Camera)        the vertical field of view
//   backgroundColor (Camera)
//   color / intensity (Light)
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Camera;
class Light;
class Material;

class RenderTweens {
 public:
  static Tweener<Color>& color(Material& material, Color to, float duration);
  static Tweener<Color>& color(Material& material, const std::string& property, Color to, float duration);
  static Tweener<float>& fade(Material& material, float alpha, float duration);
  static Tweener<float>& fade(Material& material, const std::string& property, float alpha, float duration);
  static Tweener<float>& floatProperty(Material& material, const std::string& property, float to, float duration);

  static Tweener<float>& fieldOfView(Camera& camera, float degrees, float duration);
  static Tweener<Color>& backgroundColor(Camera& camera, Color to, float duration);

  static Tweener<Color>& color(Light& light, Color to, float duration);
  static Tweener<float>& intensity(Light& light, float to, float duration);
};

}  // namespace engine
