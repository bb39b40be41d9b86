#pragma once
// An animator controller: a shared content asset
// ("asset:Characters/StickFigure/Controller") describing layer 0 of an
// animator's state machine: its parameters, its named states and the
// transitions between them. Animators compile it when they bind it
// (AnimatorStateMachine.h); a controller changed afterwards reaches an
// animator when it is set again.
//
// Content form:
//   { "name": "StickFigure", "defaultState": "Idle",
//     "parameters": [ { "name": "Dance", "type": "Trigger" },
//                     { "name": "Speed", "type": "Float", "defaultFloat": 0 } ],
//     "states": [ { "name": "Idle", "clip": "asset:Characters/StickFigure/Idle" },
//                 { "name": "Dance", "clip": "asset:Characters/StickFigure/Dance", "speed": 1.2 } ],
//     "transitions": [
//       { "to": "Dance", "conditions": [ { "parameter": "Dance" } ], "duration": 0.2 },
//       { "from": "Dance", "to": "Idle", "hasExitTime": true, "exitTime": 0.9 } ] }
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ControllerRecords.h"

namespace engine {

class AnimatorController : public Asset {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // "" = the first state

  // The clips of the states, each once, in state order.
  std::vector<AnimationClip*> animationClips() const;

  // Index of the state whose plain name or "Base Layer." name has this hash;
  // -1 when none.
  int findState(int hash) const;
  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;
  // The default state's index; -1 without states.
  int defaultStateIndex() const;
};

}  // namespace engine
