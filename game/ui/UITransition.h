#pragma once
// The full-screen colour cover of every level change. `transition(action)`
// fades the cover in over `transitionInDuration` (out-sine), runs the routine
// `action()` returns while the view is covered (for as long as it takes),
// fades the cover out over `transitionOutDuration` and destroys the
// transition's object. A transition is never GameManager's current screen:
// it lives beside it. Create one from a template and call `transition` once.
//
// The cover is the first image in the transition's own hierarchy. A template
// without one still runs its action (logged), with plain waits in place of
// the fades, so the level flow never stalls on a broken template.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class UITransition : public UIManager {
 public:
  using Action = std::function<engine::Routine()>;

  // ---- editor-set fields ----
  float transitionInDuration = 0.5f;   // seconds
  float transitionOutDuration = 0.5f;  // seconds
  engine::Color color = engine::Color::white;  // its alpha is the alpha at full cover

  // ---- run-time state ----
  engine::Ref<engine::Image> image;  // looked up by transition
  engine::TweenHandle tween;         // the cover sequence

  // A transition neither stamps nor fades its graphics in as a screen does.
  void onStart() override {}

  virtual void transition(Action action);
  // Runs the action's routine to its end, then plays the held sequence on.
  virtual engine::Routine doAction(Action action);
};

}  // namespace vandoly
