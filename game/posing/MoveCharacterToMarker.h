#pragma once
// What moving a character to a marker shares: this component's object is
// the marker. On activation the moved transform tweens to the marker's
// world position over `duration` seconds and, by `rotation`, turns to the
// marker's rotation at the start, over the move, toward where it walks, or
// over 0.5 s once the move is 0.25 s from its end (when the character is
// told to stop). The tweens outlive a deactivation.
#include <array>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldCodec.h"
#include "engine/runtime/Routine.h"
#include "game/posing/MissingReferenceWarning.h"

namespace engine {
class Transform;
}

namespace vandoly {

class MoveCharacterToMarker : public engine::Behaviour {
 public:
  enum class RotationType {
    None = 0,
    RotateAtStart = 1,
    RotateAtEnd = 2,
    RotateForDuration = 3,
    RotateToMovementAndAtEnd = 4,
  };
  static constexpr float kStopBeforeEnd = 0.25f;       // seconds: the stop comes this early
  static constexpr float kStartTurn = 0.25f;           // seconds
  static constexpr float kEndTurn = 0.5f;              // seconds
  static constexpr float kTurnTowardMovement = 0.25f;  // share of the way, each frame

  float duration = 1.0f;  // seconds
  RotationType rotation = RotationType::RotateAtEnd;
  bool moving = false;  // until the stop, 0.25 s before the move ends

  void onActivate() override;
  void onUpdate() override;

 protected:
  // Null (warned once) when the moved character is missing.
  virtual engine::Transform* movedTransform() = 0;
  virtual void onMoveStarted() {}
  virtual void onMoveStopping() {}
  MissingReferenceWarning missing_;

 private:
  engine::Routine stopBeforeTheEnd();
  void turnToMarker(engine::Transform& moved, float seconds);
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::MoveCharacterToMarker::RotationType> {
  using E = vandoly::MoveCharacterToMarker::RotationType;
  static constexpr std::array<std::pair<const char*, E>, 5> names{
      {{"None", E::None},
       {"RotateAtStart", E::RotateAtStart},
       {"RotateAtEnd", E::RotateAtEnd},
       {"RotateForDuration", E::RotateForDuration},
       {"RotateToMovementAndAtEnd", E::RotateToMovementAndAtEnd}}};
};
}  // namespace engine
