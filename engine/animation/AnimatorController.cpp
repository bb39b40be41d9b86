/*
 * Registers the controller's fields and answers lookups over its lists by linear search, where the
 * first match wins. State names are compared by hash, in plain or "Base Layer." form, and
 * parameter names by text.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimatorHash.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<AnimatorController, Asset> registration("AnimatorController", [](auto& t) {
  t.field("name", &AnimatorController::name)
      .field("defaultState", &AnimatorController::defaultState)
      .field("parameters", &AnimatorController::parameters)
      .field("states", &AnimatorController::states)
      .field("transitions", &AnimatorController::transitions);
});

}  // namespace

std::vector<AnimationClip*> AnimatorController::animationClips() const {
  std::vector<AnimationClip*> clips;
  for (const AnimatorState& s : states) {
    AnimationClip* clip = s.clip.get();
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) {
      // Each distinct clip is prepared once per call. A clip shared by two states fills one slot,
      // so slots can differ from state indices.
      clip->prepare();
      clips.push_back(clip);
    }
  }
  return clips;
}

int AnimatorController::findState(int hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (animatorHash(states[i].name) == hash || baseLayerHash(states[i].name) == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findState(std::string_view name) const { return findState(animatorHash(name)); }

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  if (defaultState.empty()) return 0;
  const int found = findState(defaultState);
  // An unknown default name falls back to state 0, so the result alone does not reveal the miss.
  return found >= 0 ? found : 0;
}

}  // namespace engine
