/*
 * Builds tweens that read and write one property of a material, camera or light through a pair of
 * lambdas. The material overloads without a property name forward to the named ones with
 * Material::kMainColor. Each lambda holds a raw pointer, and the same object is handed to makeOn
 * as the tween's target.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tweener<Color>& RenderTweens::color(Material& material, Color to, float duration) {
  return color(material, Material::kMainColor, to, duration);
}

Tweener<Color>& RenderTweens::color(Material& material, const std::string& property, Color to, float duration) {
  Material* m = &material;
  // The property name is captured by copy, because the caller's string may be gone when the tween
  // later runs.
  return Tweens::makeOn<Color>(
      material, [m, property] { return m->getColor(property); },
      [m, property](const Color& c) { m->setColor(property, c); }, to, duration);
}

Tweener<float>& RenderTweens::fade(Material& material, float alpha, float duration) {
  return fade(material, Material::kMainColor, alpha, duration);
}

Tweener<float>& RenderTweens::fade(Material& material, const std::string& property, float alpha, float duration) {
  Material* m = &material;
  // The setter reads the colour afresh at each step and replaces only its alpha, so red, green and
  // blue changed meanwhile are kept. A colour tween on the same property writes alpha as well, so
  // the two would overwrite each other's alpha.
  return Tweens::makeOn<float>(
      material, [m, property] { return m->getColor(property).a; },
      [m, property](const float& a) { m->setColor(property, m->getColor(property).withAlpha(a)); }, alpha, duration);
}

Tweener<float>& RenderTweens::floatProperty(Material& material, const std::string& property, float to, float duration) {
  Material* m = &material;
  return Tweens::makeOn<float>(
      material, [m, property] { return m->getFloat(property); },
      [m, property](const float& v) { m->setFloat(property, v); }, to, duration);
}

Tweener<float>& RenderTweens::fieldOfView(Camera& camera, float degrees, float duration) {
  Camera* c = &camera;
  // Writes the field directly with no clamp, so an overshooting ease passes beyond `degrees` for a
  // while.
  return Tweens::makeOn<float>(
      camera, [c] { return c->fieldOfView; }, [c](const float& v) { c->fieldOfView = v; }, degrees, duration);
}

Tweener<Color>& RenderTweens::backgroundColor(Camera& camera, Color to, float duration) {
  Camera* c = &camera;
  return Tweens::makeOn<Color>(
      camera, [c] { return c->backgroundColor; }, [c](const Color& v) { c->backgroundColor = v; }, to, duration);
}

Tweener<Color>& RenderTweens::color(Light& light, Color to, float duration) {
  Light* l = &light;
  return Tweens::makeOn<Color>(
      light, [l] { return l->color; }, [l](const Color& v) { l->color = v; }, to, duration);
}

Tweener<float>& RenderTweens::intensity(Light& light, float to, float duration) {
  Light* l = &light;
  // Eases such as InBack can go below the start: from 0 to 2 at a fifth of the time gives about
  // -0.09, which is stored as 0.
  return Tweens::makeOn<float>(
      light, [l] { return l->intensity; }, [l](const float& v) { l->intensity = std::max(0.0f, v); }, to, duration);
}

}  // namespace engine
