#pragma once
// Material setters of a renderer for listener lists: the main colour, the
// emission colour (plain, doubled or tripled on all four channels) and a
// float property.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace vandoly {

class ScriptableRenderer : public engine::Behaviour {
 public:
  static constexpr const char* kEmissionColor = "_EmissionColor";

  engine::Ref<engine::Renderer> renderer;  // none: the own object's, found on creation

  void onCreate() override;

  void setMaterialColor(engine::Color c);
  void setEmissionColor(engine::Color c);
  void setEmissionColorWithDoubleIntensity(engine::Color c);
  void setEmissionColorWithTripleIntensity(engine::Color c);
  void setMaterialPropertyValue(const std::string& propertyName, float value);

 private:
  engine::Material* material();
};

}  // namespace vandoly
