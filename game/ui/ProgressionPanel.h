#pragma once
// A row of progression circles that turn green one by one, with a title.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/LocalizedString.h"

namespace engine {
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class ProgressionCircle;

class ProgressionPanel : public engine::Behaviour {
 public:
  engine::Ref<ProgressionCircle> progressionCircleTemplate;
  engine::Ref<engine::SceneObject> circleContainer;
  engine::Ref<engine::Text> unlockedText;
  engine::Ref<engine::SceneObject> greenLine;
  bool vibrateOnGreenCircle = false;
  engine::Ref<engine::LocalizedStringBinder> unlockedLocalizedString;

  ProgressionCircle* addCircle();
  void addCircles(int count);
  // The first live circle that is not green yet turns green; the vibration
  // comes either way.
  void makeNextCircleGreen();
  // Without a string (empty reference) or without the binder: the fallback.
  void setTitle(const engine::LocalizedString& string, const std::string& fallback);
  void hideGreenLine();
};

}  // namespace vandoly
