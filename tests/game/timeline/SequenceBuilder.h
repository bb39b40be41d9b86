#pragma once
// A step sequence built in code: an inactive root "Sequence" with a
// StepSequence, steps added in order (each with its record on a child, as
// the sequence's own steps have them), then started.
#include <string>
#include <type_traits>

#include "engine/core/SceneObject.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/DelayStep.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class SequenceBuilder : public engine::testing::WorldTest {
 protected:
  SequenceBuilder() : root(makeObject("Sequence")) {
    root.setActive(false);
    sequence = root.addComponent<StepSequence>();
  }

  // A step whose record plays `clipSeconds` of the state `name`; a
  // DelayStep gets no record.
  template <typename StepType = Step>
  StepType& addStep(const std::string& name, float clipSeconds, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& holder = makeObject(name, parent ? parent : &root);
    if (!std::is_same_v<StepType, DelayStep>) {
      auto* record = makeObject(name + "MetaData", &holder).addComponent<AnimationMetaData>();
      record->animationName = name;
      record->duration = clipSeconds;
    }
    return *holder.addComponent<StepType>();
  }

  // Wakes the sequence and its steps and lets it lay them out.
  void start() {
    root.setActive(true);
    stepFrames(1);
  }

  AnimationMetaData& recordOf(Step& step) { return *step.getAnimationMetaData(false); }

  engine::SceneObject& root;
  StepSequence* sequence = nullptr;
};

}  // namespace vandoly::testing
