#pragma once
// A bubble with a titled progress bar. The fill's right edge stands back by
// the provider's remaining fraction of the bar: empty at 1, full at 0, so the
// bar fills as the remaining fraction falls.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class ProgressProvider;

class ProgressBarSpeechBubbleSprite : public OverheadSpeechSprite {
 public:
  engine::Ref<engine::RectTransform> progressBarContainer;
  engine::Ref<engine::RectTransform> progressBarFill;
  float progressBarWidth = 0.0f;  // taken from the fill on creation
  engine::Ref<ProgressProvider> progressProvider;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::LocalizedStringBinder> localizeStringEvent;
  engine::Color color = engine::Color::white;
  std::string title;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onActivate() override;
  void onDeactivate() override;

  void setMessage(std::int64_t keyId, const std::string& fallback) { setMessage("Levels", keyId, fallback); }
  // The text keeps what it shows until a localised entry arrives.
  void setMessage(const std::string& table, std::int64_t keyId, const std::string& fallback);
  void onUpdateString(std::string s);
  void updateText();
};

}  // namespace vandoly
