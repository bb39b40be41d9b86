#pragma once
// Settings for every canvas element at and below its object: a shared alpha,
// whether controls there react, whether they can be hit at all. Groups nest:
// alphas multiply and either switch off wins, up to and including a group
// with `ignoreParentGroups`.
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;          // 0..1, multiplies the graphics' alpha
  bool interactable = true;    // false: buttons, toggles, sliders, fields below ignore input
  bool blocksRaycasts = true;  // false: pointers pass through everything below
  bool ignoreParentGroups = false;

  // The combined effect of the live groups at and above `object`.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect effectOn(const SceneObject& object);

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace engine
