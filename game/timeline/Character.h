#pragma once
// The figure of a step level (the player, an enemy) whose StepSequence one
// updater drives. Declared here with what the timelines and step points read;
// success, failure and their behaviours come with the characters themselves.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class StepTimelineUpdater;

class Character : public engine::Behaviour {
 public:
  bool dead = false;  // from a failure until the resume or resurrection
  // Drives this character's sequence; the gameplay capabilities reassign it.
  engine::Ref<StepTimelineUpdater> updater;
};

}  // namespace vandoly
