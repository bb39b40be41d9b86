#pragma once
// One line of a speech cut scene on the canvas: his line of a turn, or one
// of her two answers. When the player picks an answer the cut scene asks the
// bubble how to go on (advanceSpeechBubble):
// - failWhenSelected: a wrong answer. The bubble shows and 1 s later the
//   level fails; after an earlier failure in a row the level is won instead
//   (its completion cut scene plays at once). The dialogue never goes on.
// - advanceEvent bound in the level: the bubble keeps the dialogue's
//   continuation and runs those listeners; one of them continues it later
//   through forceAdvanceSpeechBubble.
// - otherwise the dialogue goes on at once.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "engine/runtime/Routine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vandoly {

class SpeechBubble : public engine::Behaviour {
 public:
  static constexpr float kWrongAnswerSeconds = 1.0f;
  static constexpr int kTextSearchDepth = 5;
  static constexpr int kTitleSearchDepth = 3;
  static constexpr int kCompletionSearchDepth = 5;

  engine::Ref<engine::RectTransform> rectTransform;  // taken on creation
  engine::Ref<engine::Text> text;  // the first text below, inactive ones too; taken on creation
  bool failWhenSelected = false;
  engine::ListenerList<> advanceEvent;
  std::function<void()> lastActionCallbackToAdvanceSpeech;  // run-time

  void onCreate() override;

  virtual void advanceSpeechBubble(std::function<void()> callback);
  void forceAdvanceSpeechBubble();

 private:
  engine::Routine doWrongAnswer();
};

}  // namespace vandoly
