#pragma once
// A text bubble. A message of more than 11 characters gets one line break
// near its middle (always past 18 characters, below that only while
// allowAutomaticLineBreak); a broken message is set at font size 40, and the
// background is as wide as the text plus a margin.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
class LocalizedStringBinder;
class Text;
}  // namespace engine

namespace vandoly {

class TextSpeechBubbleSprite : public OverheadSpeechSprite {
 public:
  static constexpr int kShortMessage = 11;      // characters that never break
  static constexpr int kLongMessage = 18;       // characters that always break
  static constexpr int kTwoLineFontSize = 40;
  static constexpr float kBackgroundMargin = 75.0f;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::LocalizedStringBinder> localizeStringEvent;
  std::string message;
  float originalFontSize = 0.0f;  // taken on creation; a one-line message keeps it
  bool allowAutomaticLineBreak = true;

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;

  // keyId 0: the fallback alone; otherwise the fallback until the entry of
  // `table` arrives.
  void setMessage(std::int64_t keyId, const std::string& fallback) { setMessage("Levels", keyId, fallback); }
  void setMessage(const std::string& table, std::int64_t keyId, const std::string& fallback);
  void onUpdateString(std::string s);
  void updateText();

  // `message` with at most one line break, by the rule above; counts
  // characters, not bytes.
  static std::string withLineBreak(std::string_view message, bool allowAutomaticLineBreak);
};

}  // namespace vandoly
