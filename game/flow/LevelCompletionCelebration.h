#pragma once
// A celebration spot in a level: when the level is won it spawns a confetti
// effect as its child, the normal or the love one, or nothing.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

class LevelCompletionCelebration : public CutScene {
 public:
  enum class CelebrationType { Normal = 0, Love = 1, None = 2 };

  engine::Ref<engine::SceneObject> normalEffectTemplate;
  engine::Ref<engine::SceneObject> loveEffectTemplate;

  // A spot is not a segment of its own: starting it does nothing.
  void onStart() override {}
  void celebrate(CelebrationType type);
};

}  // namespace vandoly

namespace engine {
template <>
struct EnumNames<vandoly::LevelCompletionCelebration::CelebrationType> {
  using E = vandoly::LevelCompletionCelebration::CelebrationType;
  static constexpr std::array<std::pair<const char*, E>, 3> names{
      {{"Normal", E::Normal}, {"Love", E::Love}, {"None", E::None}}};
};
}  // namespace engine
