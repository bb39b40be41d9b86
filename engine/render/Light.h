#pragma once
// A light: its kind, colour and intensity, and for point and spot lights a
// range (world units) and for spots a cone angle (degrees, full width). It
// lights along its object's +z (directional and spot).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

template <>
struct EnumNames<LightType> {
  static constexpr std::array<std::pair<const char*, LightType>, 3> names{
      {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}}};
};

class Light : public Component {
 public:
  // ---- editor-set fields ----
  bool enabled = true;
  LightType type = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;  // 0 or more
  float range = 10.0f;
  float spotAngle = 30.0f;

  // The operation "Light.setColor" listener lists name (a colour argument).
  void setColor(const Color& c) { color = c; }

  // On the render system's list while live.
  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace engine
