#pragma once
// A swinging lamp: its object sways about the local z axis between -range and
// +range degrees while the lamp's material colour runs from `fromColor` to
// `toColor` and back, both for ever. The two half-cycles last between
// `speed` and 1.5 × `speed` seconds, drawn once per component, so lamps of
// one speed drift apart.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace vandoly {

class StrobeLightEffect : public engine::Behaviour {
 public:
  engine::Color fromColor = engine::Color::white;
  engine::Color toColor = engine::Color::white;
  engine::Ref<engine::MeshRenderer> light;  // the lamp
  float range = 10.0f;                      // degrees
  float speed = 2.0f;                       // seconds, the shortest half-cycle

  void onStart() override;

  // The drawn half-cycles: out to +range, then back.
  float outSeconds() const { return outSeconds_; }
  float backSeconds() const { return backSeconds_; }

 private:
  float outSeconds_ = 0.0f;
  float backSeconds_ = 0.0f;
};

}  // namespace vandoly
